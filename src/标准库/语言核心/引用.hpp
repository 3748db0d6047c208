// 引用类, 数组引用类, 新引用, 读引用, 写引用, 新数组引用, 新数组引用不初始化,
// 读数组引用, 写数组引用, 混合数组引用类, 新混合数组引用, 读混合数组引用,
// 写混合数组引用.
#pragma once

#include "运行时支持库/原生/引用.hpp"

namespace 棠舟 {

template <class T>
引用类<T> 新引用(T 初值) {
  return 棠舟_新建引用(std::move(初值));
}
template <class T>
const T& 读引用(const 引用类<T>& 格) {
  return 棠舟_读取引用(格);
}
template <class T, class U>
有 写引用(const 引用类<T>& 格, U&& 值) {
  return 棠舟_写入引用(T(std::forward<U>(值)), 格);
}

// The value comes before the length.
template <class T>
数组引用类<T> 新数组引用(T 初值, 整数 长度) {
  return 棠舟_新建引用数组(std::move(初值), 长度);
}
template <class T>
数组引用类<T> 新数组引用不初始化(整数 长度) {
  return 棠舟_新建未初始化引用数组<T>(长度);
}
template <class T>
const T& 读数组引用(const 数组引用类<T>& 数组, 整数 序数) {
  return 棠舟_读取引用数组(数组, 序数);
}
template <class T, class U>
有 写数组引用(const 数组引用类<T>& 数组, 整数 序数, U&& 值) {
  return 棠舟_写入引用数组(T(std::forward<U>(值)), 序数, 数组);
}

inline 混合数组引用类 新混合数组引用(整数 长度) { return 混合数组引用类(长度); }
template <class T>
const T& 读混合数组引用(const 混合数组引用类& 数组, 整数 序数) {
  return 数组.读<T>(序数);
}
template <class T>
有 写混合数组引用(const 混合数组引用类& 数组, 整数 序数, T 值) {
  数组.写(序数, std::move(值));
  return 元;
}

}  // namespace 棠舟
