// 获取当前纳秒时间, 用时秒数表示, 当前日期时间格式表示, 当前日期时间表示.
#pragma once

#include "标准库/数据结构/小数操作.hpp"
#include "运行时支持库/原生/时间.hpp"

namespace 棠舟 {

// The monotonic clock in nanoseconds, from an arbitrary origin.
inline 小数 获取当前纳秒时间(有 = 元) { return 棠舟_获取当前纳秒时间(); }

// The seconds between two clock readings, with six decimals.
inline 字符串 用时秒数表示(小数 开始, 小数 结束) {
  const 小数 纳秒 = 小数操作_减(结束, 开始);
  return 小数操作_表示(小数操作_乘(纳秒, 1e-9));
}

// The local date and time through a strftime format.
inline 字符串 当前日期时间格式表示(const 字符串& 格式) { return 棠舟_格式化当前本地日期时间(格式); }

// The local date and time in the fixed form "Www Mmm dd hh:mm:ss yyyy\n".
inline 字符串 当前日期时间表示(有 = 元) { return 棠舟_获取当前本地日期时间字符串(); }

}  // namespace 棠舟
