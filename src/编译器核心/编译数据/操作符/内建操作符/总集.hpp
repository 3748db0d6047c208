// 内建符, 默认操作符.
//
// The operator table of every parse: the classical set followed by one
// single-keyword operator per built-in constant, whose keyword is the
// constant's text and which reads as that constant's built-in node.
#pragma once

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// One operator per element of 所有内建常量, in that order, with ids 42 to 57.
const 列<操作符>& 内建符();

// 文言符集 followed by 内建符: 57 operators.
const 列<操作符>& 默认操作符();

// Builds 内建符 (16 draws) and then 默认操作符. Runs at start-up after 文言符集.
void 初始化总集();

}  // namespace 棠舟
