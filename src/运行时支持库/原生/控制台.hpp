// Console natives. Writers write their text up to its first NUL byte; standard
// output is flushed after every write, standard error is unbuffered.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

有 棠舟_打印字符串(const 字符串& 文字);
有 棠舟_打印行(const 字符串& 文字);
有 棠舟_标准错误打印行(const 字符串& 文字);

}  // namespace 棠舟
