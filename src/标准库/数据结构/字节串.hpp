// 字节串, 空字节串, 字节串长度, 字节串取字节, 字符串转字节串, 单字节串, 拼接字节串.
#pragma once

#include "运行时支持库/原生/字节串.hpp"

namespace 棠舟 {

inline 字节串 空字节串() { return 棠舟_字节串_空(); }
inline 整数 字节串长度(const 字节串& b) { return 棠舟_字节串_长度(b); }
inline 整数 字节串取字节(const 字节串& b, 整数 序数) { return 棠舟_字节串_取字节(b, 序数); }
inline const 字节串& 字符串转字节串(const 字符串& s) { return 棠舟_字节串_从字符串(s); }
inline 字节串 单字节串(整数 n) { return 棠舟_字节串_单字节(n); }
inline 字节串 拼接字节串(const 字节串& a, const 字节串& b) { return 棠舟_字节串_拼接(a, b); }

}  // namespace 棠舟
