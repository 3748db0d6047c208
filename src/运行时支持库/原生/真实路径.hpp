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
// The canonical absolute path, or "" when it cannot be resolved (a part is
// missing or cannot be searched); never fails.
字符串 棠舟_尝试取得真实路径(const 字符串& 路径);
// 阳 when lstat succeeds: something, a dangling link too, is at the path;
// never fails.
爻 棠舟_路径有项(const 字符串& 路径);
// 阳 when the folder named by the real, absolute path 文件夹, or a folder
// above it, holds an entry 名 (not followed), and also when a folder on the
// way cannot be opened, so a caller that guards on it errs on the safe side.
// One open per folder, from "/" down, so the cost is linear in the path.
爻 棠舟_本层或上层有项(const 字符串& 文件夹, const 字符串& 名);

}  // namespace 棠舟
