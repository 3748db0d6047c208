// 获取随机整数, 获取随机小数.
#pragma once

#include "运行时支持库/原生/数字.hpp"

namespace 棠舟 {

inline 整数 获取随机整数(整数 n) { return 棠舟_获取随机整数(n); }
inline 小数 获取随机小数(有 = 元) { return 棠舟_获取随机小数(); }

}  // namespace 棠舟
