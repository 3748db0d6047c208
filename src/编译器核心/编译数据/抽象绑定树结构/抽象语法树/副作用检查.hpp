// 表达式无副作用.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Whether an expanded tree is free of side effects. It knows the kinds of the
// later compilation stages at their child counts and opens the binders that
// sit where those kinds keep them (with 解构抽象, so it may draw fresh names);
// anything else raises "未有副作用检查310：" with the subtree's one-line text,
// and a binder met anywhere else prints "「发生事故」60" and raises
// "不应当出现绑定".
爻 表达式无副作用(const 表达式& 式);

}  // namespace 棠舟
