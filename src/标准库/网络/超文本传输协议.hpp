// 按字符串分隔. The HTTP client of this module comes later; the splitter is
// here already because the publisher cuts file lists and paths with it.
#pragma once

#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// The pieces between the occurrences of 分隔符 (characters, leftmost first,
// not overlapping); joining them with 分隔符 gives 内容 back. Never empty. An
// empty separator raises "分隔符不可为空".
列<字符串> 按字符串分隔(const 字符串& 分隔符, const 字符串& 内容);

}  // namespace 棠舟
