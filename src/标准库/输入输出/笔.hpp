// 打印, 打印行, 标准错误打印行, 尝试读取标准输入行, 标准输入是终端, 标准输出是终端,
// 进入终端原始输入模式, 退出终端原始输入模式, 读取终端按键, 写, 调试打印.
#pragma once

#include "运行时支持库/原生/控制台.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

inline 有 打印(const 字符串& 文字) { return 棠舟_打印字符串(文字); }
inline 有 打印行(const 字符串& 文字) { return 棠舟_打印行(文字); }
inline 有 标准错误打印行(const 字符串& 文字) { return 棠舟_标准错误打印行(文字); }

// 调试打印 label v: the debug line of v on standard error.
template <class T>
有 调试打印(const 字符串& 标签, const T& 值) { return 棠舟_打印通用值(标签, 值); }

}  // namespace 棠舟
