// Time natives: the monotonic clock and the local wall-clock date and time.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Whole nanoseconds of the monotonic clock, as the nearest double.
小数 棠舟_获取当前纳秒时间();

// The current local time through strftime, in room of twice the format's byte
// length. A text that does not fit (or an empty format) gives "".
字符串 棠舟_格式化当前本地日期时间(const 字符串& 格式);

// The current local time in the 24-character form of ctime, and "\n".
字符串 棠舟_获取当前本地日期时间字符串();

}  // namespace 棠舟
