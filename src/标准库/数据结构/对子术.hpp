// 二对子取零, 二对子取一, 三对子取零, 三对子取一, 三对子取二, 解构二对子, 二对子操作,
// 二对子操作零, 二对子操作一, 二对子相等, 二对子表示.
//
// Pairs are std::pair, triples std::tuple. Operations take the tuple first,
// except 二对子相等 and 二对子表示, whose per-component functions come first.
// Passed functions run in the order written below; an error in one stops the rest.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "标准库/数据结构/字符串术.hpp"

namespace 棠舟 {

template <class A, class B>
const A& 二对子取零(const std::pair<A, B>& 对) {
  return 对.first;
}
template <class A, class B>
const B& 二对子取一(const std::pair<A, B>& 对) {
  return 对.second;
}

template <class A, class B, class C>
const A& 三对子取零(const std::tuple<A, B, C>& 组) {
  return std::get<0>(组);
}
template <class A, class B, class C>
const B& 三对子取一(const std::tuple<A, B, C>& 组) {
  return std::get<1>(组);
}
template <class A, class B, class C>
const C& 三对子取二(const std::tuple<A, B, C>& 组) {
  return std::get<2>(组);
}

// f a b.
template <class A, class B, class F>
decltype(auto) 解构二对子(const std::pair<A, B>& 对, F&& f) {
  return std::forward<F>(f)(对.first, 对.second);
}

// (f a, g b): f first.
template <class A, class B, class F, class G>
auto 二对子操作(const std::pair<A, B>& 对, F&& f, G&& g) {
  auto 零 = f(对.first);
  auto 一 = g(对.second);
  return std::pair<decltype(零), decltype(一)>(std::move(零), std::move(一));
}

template <class A, class B, class F>
auto 二对子操作零(const std::pair<A, B>& 对, F&& f) {
  auto 零 = f(对.first);
  return std::pair<decltype(零), B>(std::move(零), 对.second);
}

template <class A, class B, class F>
auto 二对子操作一(const std::pair<A, B>& 对, F&& f) {
  auto 一 = f(对.second);
  return std::pair<A, decltype(一)>(对.first, std::move(一));
}

// 且 (e0 p.0 q.0) (e1 p.1 q.1): both always run, p's component first.
template <class E0, class E1, class A, class B, class C, class D>
爻 二对子相等(E0&& e0, E1&& e1, const std::pair<A, B>& p, const std::pair<C, D>& q) {
  const 爻 零 = e0(p.first, q.first);
  const 爻 一 = e1(p.second, q.second);
  return 零 && 一;
}

// "（" s0 a "与" s1 b "）", s0 first.
template <class S0, class S1, class A, class B>
字符串 二对子表示(S0&& s0, S1&& s1, const std::pair<A, B>& 对) {
  const 字符串 零 = s0(对.first);
  const 字符串 一 = s1(对.second);
  return 合并片段({"（", 零, "与", 一, "）"});
}

}  // namespace 棠舟
