// 参式相等, 表达式相等, 内建常量相等.
//
// The library's own equalities: narrower than structural equality (operator==
// of the data model), and part of what later compilation stages rely on.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 阳 for two 隐式, two 显式 or two 合并式; the counted forms never compare
// equal, not even to themselves.
爻 参式相等(参数形式 a, 参数形式 b);

// Only free variables can be compared (by their names' bytes); any other pair
// raises with both trees' one-line texts, a's first.
爻 表达式相等(const 表达式& a, const 表达式& b);

// The same constructor.
爻 内建常量相等(内建常量 a, 内建常量 b);

}  // namespace 棠舟
