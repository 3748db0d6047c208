// 柯里化, 逆柯里化.
#pragma once

#include <utility>

namespace 棠舟 {

// 柯里化 f a b: f called once with the pair (a, b).
template <class F, class A, class B>
auto 柯里化(F&& f, A a, B b) {
  return std::forward<F>(f)(std::pair<A, B>(std::move(a), std::move(b)));
}

// 逆柯里化 f (a, b): f applied to a, then the result applied to b.
template <class F, class A, class B>
auto 逆柯里化(F&& f, const std::pair<A, B>& 对) {
  auto 部分 = std::forward<F>(f)(对.first);
  return 部分(对.second);
}

}  // namespace 棠舟
