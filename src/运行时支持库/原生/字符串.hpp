// String natives: the byte work behind 字符串术 and 字符流术, and the
// character rule they share.
//
// A continuation byte is 0x80 to 0xBF. Every other byte begins a character that
// runs up to the next such byte; a run of continuation bytes at the very start
// of a text is one character of its own. Nothing is validated, so joining the
// characters of any byte string gives it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

constexpr bool 是续字节(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// A character starts at byte p of t (p < t.size()).
inline bool 是字符起点(std::string_view t, std::size_t p) {
  return p == 0 || !是续字节(static_cast<unsigned char>(t[p]));
}

// The offset just past the character that starts at p (p < t.size()).
inline std::size_t 字符终点(std::string_view t, std::size_t p) {
  std::size_t q = p + 1;
  while (q < t.size() && 是续字节(static_cast<unsigned char>(t[q]))) ++q;
  return q;
}

// The number of characters of t.
std::size_t 字符个数(std::string_view t);

// The running byte total of a join, checked as each piece is added, so that
// the limits are testable without 4 GiB of text: fatal with 超限消息 as soon as
// the total passes 4294967295, and with "字节串长度超过运行时上限" at the end
// when it is exactly 4294967295.
class 拼接长度计 {
 public:
  explicit 拼接长度计(const char* 超限消息) : 超限消息_(超限消息) {}
  void 加(std::uint64_t 长);
  std::uint64_t 结束() const;

 private:
  const char* 超限消息_;
  std::uint64_t 总长_ = 0;
};

inline constexpr char 通字符拼接超限[] = "通字符拼接结果超过运行时长度上限";

爻 棠舟_字符串相等(const 字符串& a, const 字符串& b);
爻 棠舟_是子字符串(const 字符串& 针, const 字符串& 草堆);
整数 棠舟_字符串字节长度(const 字符串& s);
// The byte at offset i as 0 … 255; i equal to the byte length gives 0.
整数 棠舟_字符转整数(const 字符串& s, 整数 i);
字符串 棠舟_字节转字符串(整数 n);
// A counted array of the text's one-character strings.
混合数组引用类 棠舟_获取通字符(const 字符串& s);
字符串 棠舟_字符串拼接(const 字符串& a, const 字符串& b);
// The strings of a counted array, joined in order.
字符串 棠舟_通字符拼接(const 混合数组引用类& 数组);

// The text of a character stream: one string shared by every stream made from it.
class 可索引字符串 {
 public:
  explicit 可索引字符串(字符串 文字) : 文字_(std::make_shared<const 字符串>(std::move(文字))) {}
  const 字符串& 文字() const { return *文字_; }

 private:
  std::shared_ptr<const 字符串> 文字_;
};

template <>
struct 值转储<可索引字符串> {
  static void 写(std::string& 出, const 可索引字符串& s, 整数 深度) { 值转储<字符串>::写(出, s.文字(), 深度); }
};

整数 棠舟_字符串字节数组长度(const 字符串& s);
可索引字符串 棠舟_字符串获取字节数组(字符串 s);
字符串 棠舟_子字符串从字节序数开始(const 字符串& s, 整数 i);
爻 棠舟_字符串匹配(const 字符串& s, 整数 i, const 字符串& 片段);
字符串 棠舟_字符串获取字节序数当前字符(const 字符串& s, 整数 i);
// The JSON string literal that starts at i, as a pair array: (decoded text,
// bytes read from the opening through the closing quote). A literal whose
// content is bad is reported, not fatal: the count is 0 and slot 0 holds the
// message, for the caller to raise. A position outside the text or not at a
// double quote is a caller's fault and fatal.
混合数组引用类 棠舟_字符串获取JSON字符串(const 字符串& s, 整数 i);

}  // namespace 棠舟
