// 癸象解析: the public name of the JSON reader.
#pragma once

#include "拓展库/癸象工具/癸象移位规约解析.hpp"

namespace 棠舟 {

// The very same function as 癸象移位规约解析.
inline constexpr 癸象 (&癸象解析)(const 字符串&) = 癸象移位规约解析;

}  // namespace 棠舟
