// 小数操作_加, 小数操作_乘, 小数操作_除以, 小数操作_减, 小数表示, 小数操作_表示, 理解小数.
#pragma once

#include "标准库/语言核心/内建类型.hpp"
#include "运行时支持库/原生/数字.hpp"

namespace 棠舟 {

constexpr 小数 小数操作_加(小数 a, 小数 b) { return 棠舟_小数加(a, b); }
constexpr 小数 小数操作_乘(小数 a, 小数 b) { return 棠舟_小数乘(a, b); }
constexpr 小数 小数操作_除以(小数 a, 小数 b) { return 棠舟_小数除(a, b); }
constexpr 小数 小数操作_减(小数 a, 小数 b) { return 棠舟_小数减(a, b); }
inline 字符串 小数表示(小数 x) { return 棠舟_小数转字符串(x); }
// A second, separate definition that behaves exactly like 小数表示.
inline 字符串 小数操作_表示(小数 x) { return 棠舟_小数转字符串(x); }
inline 小数 理解小数(const 字符串& 文字) { return 棠舟_字符串转小数(文字); }

}  // namespace 棠舟
