// 求和, 小数列求和.
#pragma once

#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/小数操作.hpp"
#include "标准库/数据结构/整数操作.hpp"

namespace 棠舟 {

inline 整数 求和(const 列<整数>& l) {
  return 从左折叠([](整数 x, 整数 s) { return 整数操作_加(x, s); }, 整数{0}, l);
}

// Added one element at a time in list order, from +0.0.
inline 小数 小数列求和(const 列<小数>& l) {
  return 从左折叠([](小数 x, 小数 s) { return 小数操作_加(x, s); }, 小数{+0.0}, l);
}

}  // namespace 棠舟
