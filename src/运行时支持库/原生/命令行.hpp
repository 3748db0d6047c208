// The command line, read once at start-up with the profiling markers removed.
#pragma once

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// The marker an argument begins with when it belongs to the run-time support.
inline constexpr char 性能分析标记[] = "@棠舟:启用性能分析=1";

// Keeps the program name and the arguments, without the leading run of
// markers that stands directly after the program name. An argument that merely
// looks like a marker after an ordinary argument is the program's own.
void 记录命令行(int 个数, const char* const* 参数);

字符串 棠舟_获取命令行程序名();
// The arguments as a counted array (slot 0: 数组引用类<字符串>, slot 1: count).
混合数组引用类 棠舟_获取命令行参数();

}  // namespace 棠舟
