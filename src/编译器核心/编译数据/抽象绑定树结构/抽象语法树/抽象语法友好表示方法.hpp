// 换行, 缩进长度, 抽象语法友好表示, 抽象语法友好表示顶层, 表达式树组友好表示.
//
// The indented, multi-line text of trees, for reading the large trees of the
// later stages. Binding forms, pattern matches, conditionals, inline lets,
// sequences and the continuation forms have layouts of their own; any other
// node is its one-line text (表达式表示) while it holds fewer than ten
// operator nodes, and a bracketed block of its children otherwise.
//
// A level n is n copies of two spaces. Binders are opened with 解构抽象, so
// printing draws fresh names, in the order the text is written. The printer
// keeps its pending work on an explicit stack, so any depth prints.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// "\n" followed by n copies of two spaces; "\n" alone for n of 0 or below.
字符串 换行(整数 n);

// The step, in levels, of a binding form's body, a branch or a match arm.
inline constexpr 整数 缩进长度 = 2;

// 新行 阳: a tree without a layout of its own begins with 换行(层).
字符串 抽象语法友好表示(爻 新行, 整数 层, const 表达式& 式);

// 抽象语法友好表示(阳, 0, 式).
字符串 抽象语法友好表示顶层(const 表达式& 式);

// name "（" 阳/阴 "）的定义是：" and the tree's top-level text, per entry, the
// entries joined by "\n".
字符串 表达式树组友好表示(const 文件定义列& 树组);

}  // namespace 棠舟
