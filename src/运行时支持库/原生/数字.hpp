// Number natives: wrapping integer arithmetic, IEEE decimals, the "%lld"/"%lf"
// texts, strtol/strtod reading, and the process's random generator.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Wrap-around: computed in unsigned, so overflow is defined.
constexpr 整数 棠舟_整数加(整数 a, 整数 b) {
  return static_cast<整数>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr 整数 棠舟_整数乘(整数 a, 整数 b) {
  return static_cast<整数>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
// Division by zero gives 0; the smallest integer divided by −1 gives itself.
constexpr 整数 棠舟_整数除(整数 a, 整数 b) {
  if (b == 0) return 0;
  if (b == -1) return static_cast<整数>(0 - static_cast<std::uint64_t>(a));
  return a / b;
}

字符串 棠舟_整数转字符串(整数 n);
字符串 棠舟_小数转字符串(小数 x);

constexpr 小数 棠舟_小数加(小数 a, 小数 b) { return a + b; }
constexpr 小数 棠舟_小数减(小数 a, 小数 b) { return a - b; }
constexpr 小数 棠舟_小数乘(小数 a, 小数 b) { return a * b; }
constexpr 小数 棠舟_小数除(小数 a, 小数 b) { return a / b; }

整数 棠舟_小数转整数(小数 x);
小数 棠舟_整数转小数(整数 n);

// Both read the text up to its first NUL and never fail.
整数 棠舟_字符串转整数(const 字符串& 文字);
小数 棠舟_字符串转小数(const 字符串& 文字);

// Seeds the process's generator; the start-up calls it once with the time in seconds.
void 播种随机数(unsigned 种子);
整数 棠舟_获取随机整数(整数 n);
小数 棠舟_获取随机小数();

}  // namespace 棠舟
