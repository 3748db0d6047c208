// 获取环境变量.
#pragma once

#include "运行时支持库/原生/环境.hpp"

namespace 棠舟 {

// (阳, the value), an empty value included, or (阴, "") for an unset variable.
// Read when asked, so a value the process set itself is seen.
inline std::pair<爻, 字符串> 获取环境变量(const 字符串& 名称) { return 棠舟_获取环境变量(名称); }

}  // namespace 棠舟
