// The built-in types: 字符串, 整数, 小数, 动态分类值, 有, 爻, 元类型, 类型.
// They carry no run-time value of their own; the representation lives with the
// natives.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// No operation of this program makes a dynamically classified value.
struct 动态分类值 {};
// Types of types exist only for the type checker.
struct 元类型 {};
struct 类型 {};

}  // namespace 棠舟
