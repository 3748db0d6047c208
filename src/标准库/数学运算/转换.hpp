// 整数转小数, 小数转整数.
#pragma once

#include "运行时支持库/原生/数字.hpp"

namespace 棠舟 {

inline 小数 整数转小数(整数 n) { return 棠舟_整数转小数(n); }
inline 整数 小数转整数(小数 x) { return 棠舟_小数转整数(x); }

}  // namespace 棠舟
