// The message a body raises with 发生事故, for tests of raised errors.
#pragma once

#include <string>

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

}  // namespace 测试
