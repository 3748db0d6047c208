// 等, 整数相等, 等于, 大于, 不等于, 小于, 整数操作_加, 整数操作_乘, 整数操作_除以,
// 整数操作_表示, 整数表示, 整数操作_减, 等零, 理解整数, 整数最大值.
#pragma once

#include "标准库/数据结构/爻术.hpp"
#include "运行时支持库/原生/数字.hpp"

namespace 棠舟 {

constexpr 爻 等(整数 a, 整数 b) { return a == b; }
// The very same function as 等.
inline constexpr 爻 (&整数相等)(整数, 整数) = 等;
inline constexpr 爻 (&等于)(整数, 整数) = 等;
constexpr 爻 大于(整数 a, 整数 b) { return a > b; }
constexpr 爻 不等于(整数 a, 整数 b) { return !等(a, b); }
constexpr 爻 小于(整数 a, 整数 b) { return 且(非(大于(a, b)), 非(等(a, b))); }
constexpr 整数 整数操作_加(整数 a, 整数 b) { return 棠舟_整数加(a, b); }
constexpr 整数 整数操作_乘(整数 a, 整数 b) { return 棠舟_整数乘(a, b); }
constexpr 整数 整数操作_除以(整数 a, 整数 b) { return 棠舟_整数除(a, b); }
inline 字符串 整数操作_表示(整数 n) { return 棠舟_整数转字符串(n); }
// The very same function as 整数操作_表示.
inline constexpr 字符串 (&整数表示)(整数) = 整数操作_表示;
constexpr 整数 整数操作_减(整数 a, 整数 b) {
  return static_cast<整数>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr 爻 等零(整数 n) { return 等(n, 0); }
inline 整数 理解整数(const 字符串& 文字) { return 棠舟_字符串转整数(文字); }
constexpr 整数 整数最大值(整数 a, 整数 b) { return 小于(a, b) ? b : a; }

}  // namespace 棠舟
