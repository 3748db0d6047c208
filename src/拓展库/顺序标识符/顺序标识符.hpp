// 内部存储, 下个序数, 下个字符序数.
//
// One counter for the whole process, from 1. Operator ids, anonymous
// definitions and fresh variable names all draw from it, so a caller sees
// values that are unique within the run but depend on every earlier draw.
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Creates 内部存储 holding 1. Called once, from the start-up sequence, before
// any module that draws.
void 初始化顺序标识符();

// The counter's current value; the counter moves on by one.
整数 下个序数(有 = 元);

// The value the next draw will give; draws nothing.
整数 待发序数(有 = 元);

// 名 followed directly by the decimal text of one fresh number.
字符串 下个字符序数(const 字符串& 名);

}  // namespace 棠舟
