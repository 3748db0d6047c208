// 列, 罄, 缀, 态射, 打表态射, 从右折叠, 从左折叠, 滤, 滤debug, 附加, 从左态射折叠,
// 结尾多, 反转, 串联, 长度, 取, 放, 结尾放, 以起否, 以终否, 存在吗, 全部符合,
// 打表, 第N个.
//
// 列<T> is an immutable singly linked list with shared tails. Nodes carry a plain
// reference count (one thread). Nothing here recurses on the length of a list:
// results are built front to back by 列构造器, which writes the tail of its own
// fresh, unshared last node, and destruction walks the chain in a loop.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/输入输出/笔.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

template <class T>
class 列构造器;

// The empty list, convertible to a list of any element type.
struct 罄型 {};
inline constexpr 罄型 罄{};

template <class T>
class 列 {
  struct 节点 {
    std::size_t 计数;
    T 头;
    列 尾;
  };

 public:
  using value_type = T;

  列() noexcept = default;
  列(罄型) noexcept {}
  列(std::initializer_list<T> 元素);
  列(const 列& 另) noexcept : 首_(另.首_) {
    if (首_) ++首_->计数;
  }
  列(列&& 另) noexcept : 首_(std::exchange(另.首_, nullptr)) {}
  列& operator=(const 列& 另) noexcept {
    列(另).交换(*this);
    return *this;
  }
  列& operator=(列&& 另) noexcept {
    列(std::move(另)).交换(*this);
    return *this;
  }
  ~列() { 释放(首_); }

  // 缀 head tail: the tail is shared.
  static 列 缀(T 头, 列 尾) {
    列 l;
    l.首_ = new 节点{1, std::move(头), std::move(尾)};
    return l;
  }

  bool 是罄() const noexcept { return 首_ == nullptr; }
  const T& 头() const { return 首_->头; }
  const 列& 尾() const { return 首_->尾; }
  // Two lists are the same cells (sharing is otherwise invisible).
  bool 同一(const 列& 另) const noexcept { return 首_ == 另.首_; }

  class 迭代器 {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    迭代器() = default;
    explicit 迭代器(const 节点* n) : 当前_(n) {}
    const T& operator*() const { return 当前_->头; }
    const T* operator->() const { return &当前_->头; }
    迭代器& operator++() {
      当前_ = 当前_->尾.首_;
      return *this;
    }
    迭代器 operator++(int) {
      迭代器 旧 = *this;
      ++*this;
      return 旧;
    }
    friend bool operator==(迭代器 a, 迭代器 b) { return a.当前_ == b.当前_; }
    // The rest of the list from here on, shared.
    列 余下() const {
      列 l;
      l.首_ = const_cast<节点*>(当前_);
      if (l.首_) ++l.首_->计数;
      return l;
    }

   private:
    const 节点* 当前_ = nullptr;
  };
  迭代器 begin() const { return 迭代器(首_); }
  迭代器 end() const { return 迭代器(nullptr); }

  void 交换(列& 另) noexcept { std::swap(首_, 另.首_); }

 private:
  friend class 列构造器<T>;

  // Frees a chain iteratively: a node's tail is taken out before the node dies,
  // so no destructor runs on a long tail.
  static void 释放(节点* n) noexcept {
    while (n && --n->计数 == 0) {
      节点* 下个 = std::exchange(n->尾.首_, nullptr);
      delete n;
      n = 下个;
    }
  }

  节点* 首_ = nullptr;
};

// Builds a list front to back in constant stack space.
template <class T>
class 列构造器 {
 public:
  列构造器() = default;
  列构造器(const 列构造器&) = delete;
  列构造器& operator=(const 列构造器&) = delete;

  void 加(T 值) {
    auto* n = new typename 列<T>::节点{1, std::move(值), 列<T>()};
    *末_ = n;
    末_ = &n->尾.首_;
  }
  // The list built so far, ending in the given (shared) tail.
  列<T> 完成(列<T> 尾 = 列<T>()) {
    *末_ = std::exchange(尾.首_, nullptr);
    末_ = &结果_.首_;
    return std::move(结果_);
  }

 private:
  列<T> 结果_;
  typename 列<T>::节点** 末_ = &结果_.首_;
};

template <class T>
列<T>::列(std::initializer_list<T> 元素) {
  列构造器<T> b;
  for (const T& x : 元素) b.加(x);
  *this = b.完成();
}

template <class T>
列<T> 缀(T 头, 列<T> 尾) {
  return 列<T>::缀(std::move(头), std::move(尾));
}
template <class T>
列<T> 缀(T 头, 罄型) {
  return 列<T>::缀(std::move(头), 列<T>());
}

// Element-wise equality, for tests and plain values (not a library operation).
template <class T>
bool operator==(const 列<T>& a, const 列<T>& b) {
  auto i = a.begin(), j = b.begin();
  for (; i != a.end() && j != b.end(); ++i, ++j) {
    if (!(*i == *j)) return false;
  }
  return i == a.end() && j == b.end();
}

template <class T>
struct 值转储<列<T>> {
  // 罄 is constructor 1, 缀 constructor 2 (head, tail). The dump stops after ten
  // levels, so this recursion is bounded whatever the list's length.
  static void 写(std::string& 出, const 列<T>& l, 整数 深度) {
    if (l.是罄()) {
      转储构造器(出, 深度, 1);
    } else {
      转储构造器(出, 深度, 2, l.头(), l.尾());
    }
  }
};

// 态射 l f: f once per element, first to last.
template <class T, class F>
auto 态射(const 列<T>& l, F&& f) {
  using 结果 = std::decay_t<std::invoke_result_t<F&, const T&>>;
  列构造器<结果> b;
  for (const T& x : l) b.加(f(x));
  return b.完成();
}

template <class T, class F>
auto 打表态射(const 列<T>& l, F&& f) {
  return 态射(l, std::forward<F>(f));
}

// 从右折叠 g z l: g xn z first, g x1 (…) last.
template <class G, class Z, class T>
Z 从右折叠(G&& g, Z z, const 列<T>& l) {
  std::vector<const T*> 元素;
  for (const T& x : l) 元素.push_back(&x);
  for (auto i = 元素.rbegin(); i != 元素.rend(); ++i) z = g(**i, std::move(z));
  return z;
}

// 从左折叠 g z l: a := z; a := g x a for each x, first to last.
template <class G, class Z, class T>
Z 从左折叠(G&& g, Z z, const 列<T>& l) {
  for (const T& x : l) z = g(x, std::move(z));
  return z;
}

// 滤 p l: p once per element, first to last; only kept elements are copied.
template <class P, class T>
列<T> 滤(P&& p, const 列<T>& l) {
  列构造器<T> b;
  for (const T& x : l) {
    if (p(x)) b.加(x);
  }
  return b.完成();
}

template <class P, class T>
列<T> 滤debug(P&& p, const 列<T>& l) {
  列<T> 结果 = 滤(std::forward<P>(p), l);
  打印行("过滤完成，结果是");
  return 结果;
}

// 附加 a b: a's cells copied onto b; b is shared.
template <class T>
列<T> 附加(const 列<T>& a, const 列<T>& b) {
  if (a.是罄()) return b;
  列构造器<T> 构造;
  for (const T& x : a) 构造.加(x);
  return 构造.完成(b);
}

// 从左态射折叠 f s l: (outputs in element order, final state); f x s gives (output, state).
template <class F, class S, class T>
auto 从左态射折叠(F&& f, S s, const 列<T>& l) {
  using 对 = std::decay_t<std::invoke_result_t<F&, const T&, const S&>>;
  using 输出 = typename 对::first_type;
  列构造器<输出> b;
  for (const T& x : l) {
    对 r = f(x, s);
    b.加(std::move(r.first));
    s = std::move(r.second);
  }
  return std::pair<列<输出>, S>(b.完成(), std::move(s));
}

template <class T, class U>
列<T> 结尾多(const 列<T>& l, U&& x) {
  return 附加(l, 列<T>::缀(T(std::forward<U>(x)), 列<T>()));
}

template <class T>
列<T> 反转(const 列<T>& l) {
  列<T> 结果;
  for (const T& x : l) 结果 = 列<T>::缀(x, std::move(结果));
  return 结果;
}

// 串联 ls: every inner list is copied; the result ends in a fresh 罄.
template <class T>
列<T> 串联(const 列<列<T>>& ls) {
  列构造器<T> b;
  for (const 列<T>& 内 : ls) {
    for (const T& x : 内) b.加(x);
  }
  return b.完成();
}

template <class T>
整数 长度(const 列<T>& l) {
  整数 n = 0;
  for (auto i = l.begin(); i != l.end(); ++i) ++n;
  return n;
}

// 取 n l: a negative n never reaches 0, so the whole list is copied. The count
// steps down with wrap-around, so even the smallest 整数 is a plain negative count.
template <class T>
列<T> 取(整数 n, const 列<T>& l) {
  列构造器<T> b;
  for (const T& x : l) {
    if (n == 0) break;
    b.加(x);
    n = 整数操作_减(n, 1);
  }
  return b.完成();
}

// 放 n l: the remaining part of l itself; too short a list or a negative n raises.
template <class T>
列<T> 放(整数 n, const 列<T>& l) {
  auto i = l.begin();
  for (; n != 0; n = 整数操作_减(n, 1), ++i) {
    if (i == l.end()) 发生事故("索引异常");
  }
  return i.余下();
}

template <class T>
列<T> 结尾放(整数 n, const 列<T>& l) {
  return 反转(放(n, 反转(l)));
}

// 以起否 e p l: e on every position where both lists have an element, no early exit.
template <class E, class T, class U>
爻 以起否(E&& e, const 列<T>& 前缀, const 列<U>& l) {
  爻 结果 = 阳;
  auto i = 前缀.begin();
  auto j = l.begin();
  for (; i != 前缀.end() && j != l.end(); ++i, ++j) {
    爻 这个 = e(*i, *j);
    结果 = 结果 && 这个;
  }
  return 结果 && i == 前缀.end();
}

template <class E, class T, class U>
爻 以终否(E&& e, const 列<T>& 后缀, const 列<U>& l) {
  return 以起否(std::forward<E>(e), 反转(后缀), 反转(l));
}

// No early exit: p runs on every element.
template <class P, class T>
爻 存在吗(P&& p, const 列<T>& l) {
  return !滤(std::forward<P>(p), l).是罄();
}

template <class P, class T>
爻 全部符合(P&& p, const 列<T>& l) {
  return 长度(滤(std::forward<P>(p), l)) == 长度(l);
}

// 打表 n f: f 0 … f (n−1) in that order. A negative count gives 罄.
template <class F>
auto 打表(整数 n, F&& f) {
  using 结果 = std::decay_t<std::invoke_result_t<F&, 整数>>;
  列构造器<结果> b;
  for (整数 i = 0; i < n; ++i) b.加(f(i));
  return b.完成();
}

template <class T>
const T& 第N个(整数 n, const 列<T>& l) {
  auto i = l.begin();
  for (; n != 0; n = 整数操作_减(n, 1), ++i) {
    if (i == l.end()) 发生事故("索引异常");
  }
  if (i == l.end()) 发生事故("索引异常");
  return *i;
}

}  // namespace 棠舟
