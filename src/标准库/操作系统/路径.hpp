// 路径分隔符, 获取文件夹名, 获取文件名, 路径合并, 路径名是绝对路径.
//
// Path names are split and joined as texts; nothing here asks the file
// system. Every test is on characters (a character starts at each byte that
// is not 0x80–0xBF): the operations scan bytes, which gives the same results,
// since the separators and the other characters they look for are single
// ASCII bytes that count only when no continuation byte follows them.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

namespace 路径_值 {
inline 字符串 路径分隔符;
}  // namespace 路径_值

// "\\" on Windows, otherwise "/"; made once by the module's initialiser.
inline const 字符串& 路径分隔符 = 路径_值::路径分隔符;

void 初始化路径();

// Everything before the last separator; "" when there is none.
字符串 获取文件夹名(const 字符串& 路径);

// Everything after the last separator; the whole path when 获取文件夹名 gives
// "" (so "/abc" comes back whole).
字符串 获取文件名(const 字符串& 路径);

// Joins two paths: leading "./" of 后 are dropped, "." alone gives 前, and of
// a separator on both sides one is dropped. Nothing tests 前 for "." or "",
// and ".." is never resolved: "" with b gives "/b", a with "" gives "a/".
字符串 路径合并(const 字符串& 前, const 字符串& 后);

// A first character "/", a second ":" with a third "/" (a drive, whatever the
// first is), or the start "file://". A backslash is never a separator here.
爻 路径名是绝对路径(const 字符串& 路径);

}  // namespace 棠舟
