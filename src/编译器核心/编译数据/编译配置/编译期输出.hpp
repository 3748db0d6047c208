// 时间格式, 详细调试打印行, 非常详细调试打印行, 粗略调试打印行, 非常粗略调试打印行,
// 编译调试打印行, 编译调试条件检查.
//
// The compile-time log: time-stamped lines on standard error, each family
// gated by a setting of 全局配置 that is read anew on every call. Messages
// come as functions of 元 (or nullary), called only when the line is written,
// so a closed gate builds no text.
#pragma once

#include <utility>

#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "标准库/操作系统/时间.hpp"
#include "标准库/语言核心/引用.hpp"
#include "标准库/输入输出/笔.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// The strftime format of the line prefix (20 bytes, ending in a space).
inline constexpr char 时间格式[] = "[%Y-%m-%d %H:%M:%S] ";

namespace 编译期输出细节 {

// An open gate: the time stamp is taken before the message is computed, then
// both go out as one line. A raise in the message leaves nothing written.
template <class F>
有 写一行(F&& 消息) {
  const 字符串 前缀 = 当前日期时间格式表示(时间格式);
  const 字符串 文字 = 以元调用(std::forward<F>(消息));
  return 标准错误打印行(前缀 + 文字);
}

爻 已列出(const 引用类<列<字符串>>& 标识符列, const 字符串& 标识符);

}  // namespace 编译期输出细节

template <class F>
有 详细调试打印行(F&& 消息) {
  if (!读引用(打印详细调试信息())) return 元;
  return 编译期输出细节::写一行(std::forward<F>(消息));
}

template <class F>
有 非常详细调试打印行(F&& 消息) {
  if (!读引用(打印非常详细调试信息())) return 元;
  return 编译期输出细节::写一行(std::forward<F>(消息));
}

template <class F>
有 粗略调试打印行(F&& 消息) {
  if (!读引用(打印粗略调试信息())) return 元;
  return 编译期输出细节::写一行(std::forward<F>(消息));
}

// Open by default: 打印非常粗略调试信息 starts as 阳.
template <class F>
有 非常粗略调试打印行(F&& 消息) {
  if (!读引用(打印非常粗略调试信息())) return 元;
  return 编译期输出细节::写一行(std::forward<F>(消息));
}

// Open when the identifier is, byte for byte, in 编译调试打印标识符.
template <class F>
有 编译调试打印行(const 字符串& 标识符, F&& 消息) {
  if (!编译期输出细节::已列出(编译调试打印标识符(), 标识符)) return 元;
  return 编译期输出细节::写一行(std::forward<F>(消息));
}

// Runs the check, and gives its result, when the identifier is in
// 编译调试条件检查标识符; writes nothing itself.
template <class F>
有 编译调试条件检查(const 字符串& 标识符, F&& 检查) {
  if (!编译期输出细节::已列出(编译调试条件检查标识符(), 标识符)) return 元;
  return 以元调用(std::forward<F>(检查));
}

}  // namespace 棠舟
