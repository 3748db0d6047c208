// Path natives: what a path names (stat, links followed), the working
// directory and the search for an executable. Paths are handed to the system
// up to their first NUL.
#pragma once

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Both end the process when stat fails, a missing path included.
爻 棠舟_路径是文件夹(const 字符串& 路径);
爻 棠舟_路径是普通文件(const 字符串& 路径);
// stat succeeds; never fails.
爻 棠舟_路径存在(const 字符串& 路径);
// Whole seconds since 1970-01-01 00:00 UTC.
整数 棠舟_获取文件修改时间(const 字符串& 路径);
// getcwd into a 1024-byte buffer.
字符串 棠舟_获取当前工作目录();
// chdir: a pair array (0, "") or (the error number, its text).
混合数组引用类 棠舟_切换当前工作目录(const 字符串& 路径);
// A regular file that access(X_OK) accepts; never fails.
爻 棠舟_路径可执行(const 字符串& 路径);
// A pair array (阳, the path found) or (阴, "").
混合数组引用类 棠舟_查找可执行程序(const 字符串& 名称);

}  // namespace 棠舟
