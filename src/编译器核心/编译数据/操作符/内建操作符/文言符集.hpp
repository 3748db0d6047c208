// 文言符集, 文言优先级关系.
//
// The built-in operators in their fixed order, the larger part of the default
// operator table: the order decides the order of candidates for a shared
// keyword and which one a diagnostic names first. And the precedence relation
// between a stacked operator and an incoming one, decided by their names.
#pragma once

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// The 41 operators, "〇【〇，】" first and "〇附〇" last: the very records of
// 内建操作符对象定义 and 内建操作符类型定义.
const 列<操作符>& 文言符集();

// For the name A of the stacked operator whose last hole the expression would
// fill and the name B of the incoming operator whose first hole it would fill:
// 左规约 (reduce A first), 右规约 (shift B), or 可无 when no relation is
// defined. Looks at the two texts only; never fails.
//
// An incoming "〇【〇，】" is ruled as "〇【〇】": the parser offers both for
// the keyword "【" and asks about each, so a gap for the trailing-comma form
// would refuse every "【" after an infix operator.
或可有<优先级关系> 文言优先级关系(const 字符串& A, const 字符串& B);

// Builds 文言符集. Runs at start-up after 内建操作符类型定义.
void 初始化文言符集();

}  // namespace 棠舟
