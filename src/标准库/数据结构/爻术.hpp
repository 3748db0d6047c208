// 非, 且, 或者, 爻表示, 爻相等. 且 and 或者 are ordinary functions: both operands
// are computed before the call.
#pragma once

#include "标准库/语言核心/内建类型.hpp"

namespace 棠舟 {

constexpr 爻 非(爻 b) { return !b; }
constexpr 爻 且(爻 a, 爻 b) { return a && b; }
constexpr 爻 或者(爻 a, 爻 b) { return a || b; }
inline 字符串 爻表示(爻 b) { return b ? "阳" : "阴"; }
constexpr 爻 爻相等(爻 a, 爻 b) { return a == b; }

}  // namespace 棠舟
