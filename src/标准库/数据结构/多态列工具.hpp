// 一元素列, 二元素列, 三元素列, 头一个, 最后一个, 更新第N个, 移除重复, 找到重复,
// 出现重复, 拉链合并, 态射二, 全部符合二, 列相等, 整数范围, 态射序号, 滤出可有, 滤态射,
// 滤态射二, 滤态射序号, 是子集, 互为子集, 数出现次数, 元素分隔, 列减, 查找元素序数,
// 查找元素序数条件, 找到元素序数, 列查找替换, 条件分类, 列引用前衔, 以分隔符合并列,
// 从右折叠带序数, 从左折叠带序数.
//
// How often, in what order and with which argument first a passed function is
// called is part of each operation; the comments say it where it is not plain
// first-to-last. Everything is a loop (lists can be as long as whole texts);
// results are built front to back with 列构造器.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {

template <class T>
列<T> 一元素列(T x) {
  return 列<T>::缀(std::move(x), 罄);
}
template <class T>
列<T> 二元素列(T x, T y) {
  return 列<T>::缀(std::move(x), 一元素列(std::move(y)));
}
template <class T>
列<T> 三元素列(T x, T y, T z) {
  return 列<T>::缀(std::move(x), 二元素列(std::move(y), std::move(z)));
}

template <class T>
const T& 头一个(const 列<T>& l) {
  if (l.是罄()) 发生事故("索引异常");
  return l.头();
}

template <class T>
const T& 最后一个(const 列<T>& l) {
  if (l.是罄()) 发生事故("索引异常");
  auto i = l.begin(), 末 = i;
  for (; i != l.end(); ++i) 末 = i;
  return *末;
}

// The element is fetched (and the index checked) before f runs; f runs once.
// The part after the index is shared.
template <class F, class T>
列<T> 更新第N个(整数 n, F&& f, const 列<T>& l) {
  const 列<T> 前 = 取(n, l);
  const T& x = 第N个(n, l);
  T 新 = f(x);
  列<T> 后 = 放(整数操作_加(n, 1), l);
  列构造器<T> 构造;
  for (const T& y : 前) 构造.加(y);
  构造.加(std::move(新));
  return 构造.完成(std::move(后));
}

namespace 多态列工具_内部 {
template <class T>
std::vector<const T*> 元素指针(const 列<T>& l) {
  std::vector<const T*> 出;
  for (const T& x : l) 出.push_back(&x);
  return 出;
}
}  // namespace 多态列工具_内部

// Keeps each head h and drops every later x with e x h (later element first),
// testing the whole rest for each kept element.
template <class E, class T>
列<T> 移除重复(E&& e, const 列<T>& l) {
  std::vector<const T*> 余 = 多态列工具_内部::元素指针(l);
  列构造器<T> 构造;
  while (!余.empty()) {
    const T& h = *余.front();
    构造.加(h);
    std::vector<const T*> 留;
    for (std::size_t k = 1; k < 余.size(); ++k) {
      if (!e(*余[k], h)) 留.push_back(余[k]);
    }
    余 = std::move(留);
  }
  return 构造.完成();
}

// For each head h: e h y on the whole rest (head first, no early exit); when
// some y matched, h is reported and the rest is filtered with e x h (later
// element first).
template <class E, class T>
列<T> 找到重复(E&& e, const 列<T>& l) {
  std::vector<const T*> 余 = 多态列工具_内部::元素指针(l);
  列构造器<T> 构造;
  while (!余.empty()) {
    const T& h = *余.front();
    bool 重复 = false;
    for (std::size_t k = 1; k < 余.size(); ++k) {
      if (e(h, *余[k])) 重复 = true;
    }
    std::vector<const T*> 留;
    if (重复) {
      构造.加(h);
      for (std::size_t k = 1; k < 余.size(); ++k) {
        if (!e(*余[k], h)) 留.push_back(余[k]);
      }
    } else {
      留.assign(余.begin() + 1, 余.end());
    }
    余 = std::move(留);
  }
  return 构造.完成();
}

template <class E, class T>
爻 出现重复(E&& e, const 列<T>& l) {
  const 整数 全长 = 长度(l);
  const 整数 去重长 = 长度(移除重复(std::forward<E>(e), l));
  return 不等于(全长, 去重长);
}

template <class A, class B>
列<std::pair<A, B>> 拉链合并(const 列<A>& 甲, const 列<B>& 乙) {
  列构造器<std::pair<A, B>> 构造;
  auto i = 甲.begin();
  auto j = 乙.begin();
  for (; i != 甲.end() && j != 乙.end(); ++i, ++j) 构造.加(std::pair<A, B>(*i, *j));
  if (i != 甲.end() || j != 乙.end()) 发生事故("拉链合并于不同长度的两个列");
  return 构造.完成();
}

// f on every pair of the common part before a length difference raises.
template <class F, class A, class B>
auto 态射二(F&& f, const 列<A>& 甲, const 列<B>& 乙) {
  using 结果 = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
  列构造器<结果> 构造;
  auto i = 甲.begin();
  auto j = 乙.begin();
  for (; i != 甲.end() && j != 乙.end(); ++i, ++j) 构造.加(f(*i, *j));
  if (i != 甲.end() || j != 乙.end()) 发生事故("态射二中的长度不一致！！");
  return 构造.完成();
}

// Stops at the first 阴, before a length difference behind it is seen.
template <class P, class A, class B>
爻 全部符合二(P&& t, const 列<A>& 甲, const 列<B>& 乙) {
  auto i = 甲.begin();
  auto j = 乙.begin();
  for (; i != 甲.end() && j != 乙.end(); ++i, ++j) {
    if (!t(*i, *j)) return 阴;
  }
  if (i != 甲.end() || j != 乙.end()) 发生事故("态射二中的长度不一致！！");
  return 阳;
}

// Lengths first: lists of different lengths never reach e.
template <class E, class A, class B>
爻 列相等(E&& e, const 列<A>& 甲, const 列<B>& 乙) {
  const 整数 甲长 = 长度(甲);
  const 整数 乙长 = 长度(乙);
  if (不等于(甲长, 乙长)) return 阴;
  return 全部符合二(std::forward<E>(e), 甲, 乙);
}

// s, s+1, …, t−1.
inline 列<整数> 整数范围(整数 s, 整数 t) {
  列构造器<整数> 构造;
  for (; !或者(大于(s, t), 等(s, t)); s = 整数操作_加(s, 1)) 构造.加(s);
  return 构造.完成();
}

// f i xi.
template <class F, class T>
auto 态射序号(F&& f, const 列<T>& l) {
  using 结果 = std::decay_t<std::invoke_result_t<F&, 整数, const T&>>;
  列构造器<结果> 构造;
  整数 i = 0;
  for (const T& x : l) 构造.加(f(i++, x));
  return 构造.完成();
}

template <class T>
列<T> 滤出可有(const 列<或可有<T>>& l) {
  列构造器<T> 构造;
  for (const 或可有<T>& o : l) {
    if (o.是可有()) 构造.加(o.内容());
  }
  return 构造.完成();
}

template <class F, class T>
auto 滤态射(F&& f, const 列<T>& l) {
  return 滤出可有(态射(l, std::forward<F>(f)));
}

template <class F, class A, class B>
auto 滤态射二(F&& f, const 列<A>& 甲, const 列<B>& 乙) {
  return 滤出可有(态射二(std::forward<F>(f), 甲, 乙));
}

template <class F, class T>
auto 滤态射序号(F&& f, const 列<T>& l) {
  return 滤出可有(态射序号(std::forward<F>(f), l));
}

// For each a in turn: e b a on every b (b first); the first a without a match
// ends the test with 阴.
template <class E, class A, class B>
爻 是子集(E&& e, const 列<A>& 甲, const 列<B>& 乙) {
  for (const A& a : 甲) {
    if (!存在吗([&](const B& b) { return e(b, a); }, 乙)) return 阴;
  }
  return 阳;
}

// Both directions always run, 甲 in 乙 first.
template <class E, class A, class B>
爻 互为子集(E&& e, const 列<A>& 甲, const 列<B>& 乙) {
  const 爻 前 = 是子集(e, 甲, 乙);
  const 爻 后 = 是子集(e, 乙, 甲);
  return 且(前, 后);
}

template <class P, class T>
整数 数出现次数(P&& p, const 列<T>& l) {
  return 长度(滤(std::forward<P>(p), l));
}

// The segments between separators; k separators give k + 1 segments, and an
// empty list gives none.
template <class P, class T>
列<列<T>> 元素分隔(P&& p, const 列<T>& l) {
  if (l.是罄()) return 罄;
  列构造器<列<T>> 各段;
  列构造器<T> 当前;
  for (const T& x : l) {
    if (p(x)) {
      各段.加(当前.完成());
    } else {
      当前.加(x);
    }
  }
  各段.加(当前.完成());
  return 各段.完成();
}

// Keeps each a for which no b gives e b a; e runs on every pair, b first.
template <class E, class A, class B>
列<A> 列减(E&& e, const 列<A>& 甲, const 列<B>& 乙) {
  return 滤([&](const A& a) { return 非(存在吗([&](const B& b) { return e(b, a); }, 乙)); }, 甲);
}

// e x v, element first, up to the first match.
template <class E, class V, class T>
或可有<整数> 查找元素序数(E&& e, const V& v, const 列<T>& l) {
  整数 i = 0;
  for (const T& x : l) {
    if (e(x, v)) return 可有(i);
    ++i;
  }
  return 可无;
}

template <class P, class T>
或可有<整数> 查找元素序数条件(P&& p, const 列<T>& l) {
  整数 i = 0;
  for (const T& x : l) {
    if (p(x)) return 可有(i);
    ++i;
  }
  return 可无;
}

// Raises the message m itself when v is absent.
template <class E, class V, class T>
整数 找到元素序数(const 字符串& m, E&& e, const V& v, const 列<T>& l) {
  const 或可有<整数> 序数 = 查找元素序数(std::forward<E>(e), v, l);
  if (!序数.是可有()) 发生事故(m);
  return 序数.内容();
}

// At each position 以起否 e q (the rest): e on every common position, q's
// element first. A match emits r and skips len q elements; r is never searched.
// An empty q on a non-empty list would never end: it raises "查找内容不可为空".
template <class E, class T>
列<T> 列查找替换(E&& e, const 列<T>& l, const 列<T>& q, const 列<T>& r) {
  if (l.是罄()) return 罄;
  if (q.是罄()) 发生事故("查找内容不可为空");
  const 整数 q长 = 长度(q);
  列构造器<T> 构造;
  列<T> 余 = l;
  while (!余.是罄()) {
    if (以起否(e, q, 余)) {
      for (const T& x : r) 构造.加(x);
      余 = 放(q长, 余);
    } else {
      构造.加(余.头());
      余 = 余.尾();
    }
  }
  return 构造.完成();
}

// The list first, then the predicate: (the elements that pass, the others).
template <class T, class P>
std::pair<列<T>, 列<T>> 条件分类(const 列<T>& l, P&& p) {
  列构造器<T> 是, 否;
  for (const T& x : l) {
    if (p(x)) {
      是.加(x);
    } else {
      否.加(x);
    }
  }
  列<T> 是列 = 是.完成();
  return {std::move(是列), 否.完成()};
}

template <class T, class U>
有 列引用前衔(const 引用类<列<T>>& c, U&& x) {
  const 列<T> 旧 = 读引用(c);
  return 写引用(c, 列<T>::缀(T(std::forward<U>(x)), 旧));
}

template <class T>
列<T> 以分隔符合并列(const T& s, const 列<T>& l) {
  列构造器<T> 构造;
  bool 首个 = true;
  for (const T& x : l) {
    if (!首个) 构造.加(s);
    构造.加(x);
    首个 = false;
  }
  return 构造.完成();
}

// g (i+k) xk (the fold of the rest): the last element's call runs first.
template <class G, class Z, class T>
Z 从右折叠带序数(整数 i, G&& g, Z z, const 列<T>& l) {
  const std::vector<const T*> 元素 = 多态列工具_内部::元素指针(l);
  for (std::size_t k = 元素.size(); k-- > 0;) {
    z = g(整数操作_加(i, static_cast<整数>(k)), *元素[k], std::move(z));
  }
  return z;
}

// a := g (i+k) xk a, first to last.
template <class G, class Z, class T>
Z 从左折叠带序数(整数 i, G&& g, Z z, const 列<T>& l) {
  for (const T& x : l) {
    z = g(i, x, std::move(z));
    i = 整数操作_加(i, 1);
  }
  return z;
}

}  // namespace 棠舟
