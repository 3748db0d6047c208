/*
 * Reads, builds and joins byte strings, and orders texts by their bytes. The length check runs
 * before a join allocates anything, and the caller supplies the message for exceeding the limit.
 */
#include "运行时支持库/原生/字节串.hpp"

#include <cstring>
#include <string_view>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {

整数 棠舟_字节串_取字节(const 字节串& b, 整数 序数) {
  if (序数 < 0 || 序数 >= static_cast<整数>(b.size())) 原生失败("字节串取字节：序数越界");
  return static_cast<unsigned char>(b[static_cast<std::size_t>(序数)]);
}

字节串 棠舟_字节串_单字节(整数 n) {
  if (n < 0 || n > 255) 原生失败("构造单字节串：字节必须在零至二百五十五之间");
  return 字节串(1, static_cast<char>(n));
}

void 检查拼接长度(std::uint64_t 甲长, std::uint64_t 乙长, const char* 超限消息) {
  std::uint64_t 总长 = 甲长 + 乙长;
  // A total of exactly 4294967295 gets the second message, so the longest accepted result is
  // 4294967294 bytes.
  if (总长 >= 4294967296u) 原生失败(超限消息);
  if (总长 == 4294967295u) 原生失败("字节串长度超过运行时上限");
}

字节串 棠舟_字节串_拼接(const 字节串& a, const 字节串& b) {
  检查拼接长度(a.size(), b.size(), "拼接字节串：结果长度超过运行时上限");
  字节串 结果;
  结果.reserve(a.size() + b.size());
  结果 += a;
  结果 += b;
  return 结果;
}

爻 棠舟_字符串按字节在前(const 字符串& a, const 字符串& b) {
  std::string_view x(a.c_str()), y(b.c_str());  // each up to its first NUL
  std::size_t n = x.size() < y.size() ? x.size() : y.size();
  int 比较 = std::memcmp(x.data(), y.data(), n);  // memcmp compares as unsigned char
  if (比较 != 0) return 比较 < 0;
  // With a common prefix the shorter text comes first: "ab" precedes "abc", and equal texts give
  // 阴.
  return x.size() < y.size();
}

}  // namespace 棠舟
