// 可索引字符串, 字符流, 字节长度 (字符流术_字节长度), 创建字符流, 字符流获取剩余字符串,
// 字符流匹配字符串, 字符流前进字符串, 字符流位置相等, 字符流已经结束, 字符流获取下个字符,
// 字符流获取癸象字符串.
//
// A stream is (text, byte length, byte position). Streams are values: each step
// gives a new one sharing the text, and an old stream stays valid. Nothing here
// counts characters; a character read is the byte at the position and the
// continuation bytes after it.
#pragma once

#include <tuple>
#include <utility>

#include "运行时支持库/原生/字符串.hpp"

namespace 棠舟 {

// 可索引字符串 is the shared text of a stream (运行时支持库/原生/字符串.hpp).
using 字符流 = std::tuple<可索引字符串, 整数, 整数>;

inline 整数 字符流术_字节长度(const 字符串& 文字) { return 棠舟_字符串字节数组长度(文字); }

// At position 0.
字符流 创建字符流(字符串 文字);

// The bytes from the position to the end; a position outside the text is fatal.
字符串 字符流获取剩余字符串(const 字符流& 流);

// The bytes of s stand at the position; never fails ("" matches up to the end).
爻 字符流匹配字符串(const 字符流& 流, const 字符串& s);

// Moved on by the byte length of s, without looking at the text.
字符流 字符流前进字符串(const 字符流& 流, const 字符串& s);

// The positions only; the texts are not compared.
爻 字符流位置相等(const 字符流& 甲, const 字符流& 乙);

// The position equals the byte length (a position beyond it is not the end).
爻 字符流已经结束(const 字符流& 流);

// (the character at the position, the stream past it); at or beyond the end fatal.
std::pair<字符串, 字符流> 字符流获取下个字符(const 字符流& 流);

// (the decoded JSON string literal at the position, the stream past its closing
// quote). "\uXXXX" escapes, surrogate pairs included, become UTF-8. A literal
// that is not closed raises "JSON字符串必须以引号结束"; an escape outside the
// table, a malformed "\u" or a lone surrogate raises "JSON字符串中的转义字符不合法".
// A position outside the text or not at a double quote is the caller's fault
// and fatal.
std::pair<字符串, 字符流> 字符流获取癸象字符串(const 字符流& 流);

}  // namespace 棠舟
