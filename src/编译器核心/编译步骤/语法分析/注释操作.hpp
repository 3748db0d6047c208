// 表达式表层前置注释, 表达式表层后置注释, 添加注释列到表达式, 转移表达式表层注释.
//
// Comments travel in the tree as 带注释节点(前置列, 后置列) wrappers around the
// expression they belong to. A wrapper node counts as one only with exactly one
// child. An operand that an operator consumes as data (a binder, a member
// name, a tuple position) hands its surface comments to the node built in its
// place, so no comment of the source is lost.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

namespace 棠舟 {

// The leading, or trailing, comments of the outermost 带注释节点 wrapper; none
// when the outermost node is not one (a top-level wrapper included).
列<字符串> 表达式表层前置注释(const 表达式& 式);
列<字符串> 表达式表层后置注释(const 表达式& 式);

// 式 carrying the added comments after those already on its outermost
// 带注释节点; 式 itself when both lists are empty.
表达式 添加注释列到表达式(const 表达式& 式, const 列<字符串>& 前置列, const 列<字符串>& 后置列);

// 目标 carrying the surface comments of 来源.
表达式 转移表达式表层注释(const 表达式& 来源, const 表达式& 目标);

}  // namespace 棠舟
