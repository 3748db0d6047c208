// File natives: whole files read and written as text or bytes, deletion and
// folder listings. Paths are handed to the system up to their first NUL.
// Every failure ends the process: a line naming the path (where there is
// one), then the message.
#pragma once

#include <cstddef>
#include <optional>

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Every byte of the file, NUL bytes included.
字符串 棠舟_同步读取文件(const 字符串& 路径);
// The same read of a file of at most 上限 bytes. A larger one, by the size that
// fstat (or, for what is not a plain file, the seek to its end) gives, is
// not read: nothing. The failures are those of the whole read, in its order.
std::optional<字符串> 棠舟_同步读取有限文件(const 字符串& 路径, std::size_t 上限);
// remove: a file or an empty folder.
有 棠舟_同步删除文件(const 字符串& 路径);
// Creates the missing parent folders, then writes the text up to its first NUL.
有 棠舟_同步写入文件(const 字符串& 路径, const 字符串& 文本);
字符串 棠舟_同步读取文件字节串(const 字符串& 路径);
// Creates the missing parent folders, then writes every byte.
有 棠舟_同步写入文件字节串(const 字符串& 路径, const 字符串& 字节);
// The entry names in the order the system reads them, "." and ".." included,
// as a counted array.
混合数组引用类 棠舟_同步列出文件夹(const 字符串& 路径);

}  // namespace 棠舟
