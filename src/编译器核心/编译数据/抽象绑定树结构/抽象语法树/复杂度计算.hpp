// 计算表达式复杂度.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// The number of 式节点 in the tree; binders and variables count nothing.
整数 计算表达式复杂度(const 表达式& 式);

}  // namespace 棠舟
