// 大小, 大于关系, 小于关系, 等于关系. No operation of the library makes or reads it.
#pragma once

#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

enum class 大小 { 大于关系 = 1, 小于关系, 等于关系 };
inline constexpr 大小 大于关系 = 大小::大于关系;
inline constexpr 大小 小于关系 = 大小::小于关系;
inline constexpr 大小 等于关系 = 大小::等于关系;

template <>
struct 值转储<大小> {
  static void 写(std::string& 出, const 大小& v, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(v)); }
};

}  // namespace 棠舟
