/*
 * Reads the monotonic clock for nanosecond counts and the wall clock for local date texts,
 * converting the latter through the C library's static buffers.
 */
#include "运行时支持库/原生/时间.hpp"

#include <ctime>
#include <string>

namespace 棠舟 {

小数 棠舟_获取当前纳秒时间() {
  timespec 此刻{};
  ::clock_gettime(CLOCK_MONOTONIC, &此刻);
  const std::int64_t 纳秒 = static_cast<std::int64_t>(此刻.tv_sec) * 1000000000 + 此刻.tv_nsec;
  return static_cast<小数>(纳秒);
}

字符串 棠舟_格式化当前本地日期时间(const 字符串& 格式) {
  const std::time_t 秒 = std::time(nullptr);
  const std::tm* 本地 = std::localtime(&秒);
  if (本地 == nullptr) return 字符串();
  // The terminating NUL needs room too: "%Y" gets 4 bytes, a four-digit year needs 5, so strftime
  // returns 0.
  std::string 缓冲(2 * 格式.size(), '\0');
  if (缓冲.empty()) return 字符串();
  const std::size_t 长 = std::strftime(缓冲.data(), 缓冲.size(), 格式.c_str(), 本地);
  缓冲.resize(长);
  return 缓冲;
}

字符串 棠舟_获取当前本地日期时间字符串() {
  const std::time_t 秒 = std::time(nullptr);
  // "Www Mmm dd hh:mm:ss yyyy\n"
  const char* 文字 = std::ctime(&秒);
  return 文字 ? 字符串(文字) : 字符串();
}

}  // namespace 棠舟
