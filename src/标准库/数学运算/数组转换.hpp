// 多态列转数组, 数组转多态列, 对子转数组, 数组转对子.
//
// A counted array (数组) is a two-slot mixed array: slot 0 the element array
// (数组引用类<T>), slot 1 the count. A pair array holds a pair's two components.
// Natives pass sequences and pair answers in these forms.
#pragma once

#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {

using 数组 = 混合数组引用类;

template <class T>
数组 多态列转数组(const 列<T>& l) {
  数组 结果 = 新混合数组引用(2);
  const 整数 n = 长度(l);
  数组引用类<T> 元素 = 新数组引用不初始化<T>(n);
  整数 位置 = 0;
  for (const T& x : l) 写数组引用(元素, 位置++, x);
  写混合数组引用(结果, 0, 元素);
  写混合数组引用(结果, 1, n);
  return 结果;
}

template <class T>
列<T> 数组转多态列(const 数组& a) {
  const 数组引用类<T>& 元素 = 读混合数组引用<数组引用类<T>>(a, 0);
  const 整数 n = 读混合数组引用<整数>(a, 1);
  return 打表(n, [&](整数 i) { return 读数组引用(元素, i); });
}

template <class A, class B>
数组 对子转数组(const std::pair<A, B>& 对) {
  数组 结果 = 新混合数组引用(2);
  写混合数组引用(结果, 0, 对.first);
  写混合数组引用(结果, 1, 对.second);
  return 结果;
}

template <class A, class B>
std::pair<A, B> 数组转对子(const 数组& a) {
  const A& 零 = 读混合数组引用<A>(a, 0);
  const B& 一 = 读混合数组引用<B>(a, 1);
  return {零, 一};
}

}  // namespace 棠舟
