// 或可有, 可有, 可无, 获取可有内容, 可有态射, 有吗, 可选值相等.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "标准库/语言核心/异常.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

// The empty option, convertible to an option of any content type.
struct 可无型 {};
inline constexpr 可无型 可无{};

// 可有 (constructor 1, the content) or 可无 (constructor 2).
template <class T>
class 或可有 {
 public:
  或可有() = default;
  或可有(可无型) {}
  static 或可有 有内容(T 值) {
    或可有 o;
    o.内容_.emplace(std::move(值));
    return o;
  }
  bool 是可有() const { return 内容_.has_value(); }
  const T& 内容() const { return *内容_; }
  friend bool operator==(const 或可有& a, const 或可有& b) { return a.内容_ == b.内容_; }

 private:
  std::optional<T> 内容_;
};

template <class T>
或可有<std::decay_t<T>> 可有(T&& 值) {
  return 或可有<std::decay_t<T>>::有内容(std::forward<T>(值));
}

template <class T>
struct 值转储<或可有<T>> {
  static void 写(std::string& 出, const 或可有<T>& o, 整数 深度) {
    if (o.是可有()) {
      转储构造器(出, 深度, 1, o.内容());
    } else {
      转储构造器(出, 深度, 2);
    }
  }
};

template <class T>
const T& 获取可有内容(const 或可有<T>& o) {
  if (!o.是可有()) 发生事故("试图从可无中获取信息");
  return o.内容();
}

// 可有态射 o f: f is not called for 可无.
template <class T, class F>
auto 可有态射(const 或可有<T>& o, F&& f) {
  using 结果 = std::decay_t<std::invoke_result_t<F&, const T&>>;
  if (!o.是可有()) return 或可有<结果>();
  return 或可有<结果>::有内容(f(o.内容()));
}

template <class T>
爻 有吗(const 或可有<T>& o) {
  return o.是可有();
}

// 可选值相等 e a b: e x y only when both hold a value, a's content first.
template <class E, class T, class U>
爻 可选值相等(E&& e, const 或可有<T>& a, const 或可有<U>& b) {
  if (a.是可有() && b.是可有()) return e(a.内容(), b.内容());
  return a.是可有() == b.是可有();
}

}  // namespace 棠舟
