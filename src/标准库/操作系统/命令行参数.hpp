// 获取程序名, 获取参数.
#pragma once

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/命令行.hpp"

namespace 棠舟 {

// The program name exactly as invoked, not resolved to a path.
inline 字符串 获取程序名(有 = 元) { return 棠舟_获取命令行程序名(); }

// The arguments after the program name, without the profiling markers.
inline 列<字符串> 获取参数(有 = 元) { return 数组转多态列<字符串>(棠舟_获取命令行参数()); }

}  // namespace 棠舟
