// 当前系统是微软Windows, 当前系统是苹果MacOS, 当前系统是Linux: the system the
// program was built for.
#pragma once

#include "运行时支持库/原生/环境.hpp"

namespace 棠舟 {

constexpr 爻 当前系统是微软Windows(有 = 元) { return 棠舟_运行于Windows(); }
constexpr 爻 当前系统是苹果MacOS(有 = 元) { return 棠舟_运行于MacOS(); }
constexpr 爻 当前系统是Linux(有 = 元) { return 棠舟_运行于Linux(); }

}  // namespace 棠舟
