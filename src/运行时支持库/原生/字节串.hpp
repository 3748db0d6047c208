// Byte-string natives and the byte order of texts. A 字符串 is already a valid
// byte string, so nothing converts.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

using 字节串 = 字符串;

inline 字节串 棠舟_字节串_空() { return 字节串(); }
inline 整数 棠舟_字节串_长度(const 字节串& b) { return static_cast<整数>(b.size()); }
整数 棠舟_字节串_取字节(const 字节串& b, 整数 序数);
inline const 字节串& 棠舟_字节串_从字符串(const 字符串& s) { return s; }
字节串 棠舟_字节串_单字节(整数 n);
字节串 棠舟_字节串_拼接(const 字节串& a, const 字节串& b);

// The length test of a concatenation, apart so that it is testable without
// 4 GiB buffers: fatal when la + lb exceeds the run-time limit.
void 检查拼接长度(std::uint64_t 甲长, std::uint64_t 乙长, const char* 超限消息);

// a sorts strictly before b, bytes compared unsigned, each text up to its first NUL.
爻 棠舟_字符串按字节在前(const 字符串& a, const 字符串& b);

}  // namespace 棠舟
