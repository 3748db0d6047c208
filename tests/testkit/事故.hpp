// The message a body raises with 发生事故, for tests of raised errors.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "标准库/语言核心/异常.hpp"

namespace 测试 {

// The raised message, or "<none>" when the body returned normally.
template <class F>
棠舟::字符串 事故(F&& 体) {
  return 棠舟::尝试运行(
      [&]() -> 棠舟::字符串 {
        体();
        return "<none>";
      },
      [](const 棠舟::字符串& 消息) { return 消息; });
}

// For tests where every body must raise: one that returns is a test failure,
// reported at once, and yields "".
namespace 必抛 {

template <class F>
棠舟::字符串 事故(F&& 体) {
  return 棠舟::尝试运行(
      [&]() -> 棠舟::字符串 {
        体();
        ADD_FAILURE() << "expected a raise";
        return "";
      },
      [](const 棠舟::字符串& 消息) { return 消息; });
}

}  // namespace 必抛

}  // namespace 测试
