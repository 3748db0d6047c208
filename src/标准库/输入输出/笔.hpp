// 打印, 打印行, 标准错误打印行, 尝试读取标准输入行, 标准输入是终端, 标准输出是终端,
// 进入终端原始输入模式, 退出终端原始输入模式, 读取终端按键, 写, 调试打印.
#pragma once

#include <utility>

#include "运行时支持库/原生/控制台.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

inline 有 打印(const 字符串& 文字) { return 棠舟_打印字符串(文字); }
inline 有 打印行(const 字符串& 文字) { return 棠舟_打印行(文字); }
inline 有 标准错误打印行(const 字符串& 文字) { return 棠舟_标准错误打印行(文字); }
inline std::pair<爻, 字符串> 尝试读取标准输入行(有 = 元) { return 棠舟_尝试读取标准输入行(); }
inline 爻 标准输入是终端(有 = 元) { return 棠舟_标准输入是终端(); }
inline 爻 标准输出是终端(有 = 元) { return 棠舟_标准输出是终端(); }
inline 爻 进入终端原始输入模式(有 = 元) { return 棠舟_进入终端原始输入模式(); }
inline 有 退出终端原始输入模式(有 = 元) { return 棠舟_退出终端原始输入模式(); }
inline std::pair<爻, 字符串> 读取终端按键(有 = 元) { return 棠舟_读取终端按键(); }

// A second definition over the same primitive as 打印行.
inline 有 写(const 字符串& 文字) { return 棠舟_打印行(文字); }

// 调试打印 label v: the debug line of v on standard error.
template <class T>
有 调试打印(const 字符串& 标签, const T& 值) {
  return 棠舟_打印通用值(标签, 值);
}

}  // namespace 棠舟
