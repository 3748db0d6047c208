// Real paths and symbolic links: realpath and lstat. Paths are handed to the
// system up to their first NUL.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// The canonical absolute path; a path that cannot be resolved ends the
// process with "无法取得真实路径".
字符串 棠舟_取得真实路径(const 字符串& 路径);
// 阳 when the path itself is a symbolic link; a missing path gives 阴, any
// other lstat failure ends the process with "无法检查路径的符号链接状态".
爻 棠舟_路径为符号链接(const 字符串& 路径);

}  // namespace 棠舟
