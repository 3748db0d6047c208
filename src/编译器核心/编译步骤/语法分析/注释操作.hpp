// 表达式是词法注释, 词法注释文字, 词法注释方向, 去除表达式表层注释,
// 表达式表层前置注释, 表达式表层后置注释, 添加注释列到表达式, 添加单个注释到表达式,
// 转移表达式表层注释, 去除表达式注释, 去除词法注释列, 表达式可承载词法注释;
// 向词法列最近承载元素添加注释, 附着后置词法注释, 附着前置词法注释,
// 附着语句内部注释, 分离语句开头注释, 分离语句末尾注释, 词法列含注释; 添加顶层注释到表达式,
// 带注释编译单元声明列, 带注释编译单元文件尾注释, 带注释编译单元添加待定顶层注释.
//
// Comments travel in the tree as 带注释节点(前置列, 后置列) wrappers around the
// expression they belong to, and as 顶层注释节点(前置列, 后置列) around a whole
// top-level declaration. A wrapper node of either kind counts as one only with
// exactly one child. An operand that an operator consumes as data (a binder, a
// member name, a tuple position) hands its surface comments to the node built
// in its place, so no comment of the source is lost; only the top-level
// analysis strips them, at the end.
//
// Inside a statement, comments attach to carriers: string lexemes and free
// variables, under any wrappers. Trailing comments look left for the nearest
// one, leading comments right.
#pragma once

#include <tuple>
#include <utility>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

namespace 棠舟 {

// ---------------------------------------------------------------------------
// Wrappers on expressions.

// 式节点(词法注释节点(text, direction), []) exactly, as the lexer makes it.
爻 表达式是词法注释(const 表达式& 式);
// The text and the direction of a lexical comment; anything else raises
// "期待词法注释节点".
字符串 词法注释文字(const 表达式& 式);
注释方向 词法注释方向(const 表达式& 式);

// 式 with every outer wrapper of either kind peeled.
表达式 去除表达式表层注释(const 表达式& 式);

// The leading, or trailing, comments of the outermost 带注释节点 wrapper; none
// when the outermost node is not one (a top-level wrapper included).
列<字符串> 表达式表层前置注释(const 表达式& 式);
列<字符串> 表达式表层后置注释(const 表达式& 式);

// 式 carrying the added comments after those already on its outermost
// 带注释节点; 式 itself when both lists are empty.
表达式 添加注释列到表达式(const 表达式& 式, const 列<字符串>& 前置列, const 列<字符串>& 后置列);
// One comment, as a leading or a trailing one by its direction.
表达式 添加单个注释到表达式(const 表达式& 式, const 字符串& 文字, 注释方向 方向);

// 目标 carrying the surface comments of 来源.
表达式 转移表达式表层注释(const 表达式& 来源, const 表达式& 目标);

// 式 without a comment wrapper at any depth; a lexical comment anywhere in it
// raises "词法注释尚未归属表达式".
表达式 去除表达式注释(const 表达式& 式);

// The list without its lexical comments.
列<表达式> 去除词法注释列(const 列<表达式>& 式们);

// 式 is a carrier: under its wrappers, a childless 字符串节点 or a 自由变量.
爻 表达式可承载词法注释(const 表达式& 式);

// ---------------------------------------------------------------------------
// The comments of a statement.

// The first carrier from the head gets the comment: (阳, the list with it
// changed), or (阴, the list unchanged) when there is none.
std::pair<爻, 列<表达式>> 向词法列最近承载元素添加注释(const 列<表达式>& 式们, const 字符串& 文字, 注释方向 方向);

// Each trailing comment goes onto the nearest carrier to its left and leaves
// the list: (the list, the texts of those that found none).
std::pair<列<表达式>, 列<字符串>> 附着后置词法注释(const 列<表达式>& 式们);
// Each leading comment goes onto the nearest carrier to its right and leaves
// the list: (the list, the texts of those that found none). A trailing comment
// raises "后置词法注释未在前一步处理".
std::pair<列<表达式>, 列<字符串>> 附着前置词法注释(const 列<表达式>& 式们);
// Trailing comments first, then leading ones: (the list without lexical
// comments, unattached leading texts, unattached trailing texts).
std::tuple<列<表达式>, 列<字符串>, 列<字符串>> 附着语句内部注释(const 列<表达式>& 式们);

// (the texts of the comments that open the statement, the rest).
std::pair<列<字符串>, 列<表达式>> 分离语句开头注释(const 列<表达式>& 式们);
// (the lexemes up to the last that is not a comment, the texts of the comments
// after it). Note the order: lexemes first.
std::pair<列<表达式>, 列<字符串>> 分离语句末尾注释(const 列<表达式>& 式们);

// Whether any lexeme of the list is a lexical comment. A statement without one
// goes through the three steps above unchanged (no texts, the same list), and
// the parse of such a list makes no comment node of any kind: every wrapper
// comes from a lexical comment.
爻 词法列含注释(const 列<表达式>& 式们);

// ---------------------------------------------------------------------------
// Top-level comments and annotated compilation units.

// 式 carrying top-level comments: added leading ones go in front of those on
// its outermost 顶层注释节点, added trailing ones after; 式 itself when both
// lists are empty.
表达式 添加顶层注释到表达式(const 表达式& 式, const 列<字符串>& 前置列, const 列<字符串>& 后置列);

const 带注释声明列& 带注释编译单元声明列(const 带注释编译单元& 单元);
const 列<字符串>& 带注释编译单元文件尾注释(const 带注释编译单元& 单元);

// Comments waiting for a declaration: they lead the unit's first declaration,
// or, with none, go in front of its file-tail comments.
带注释编译单元 带注释编译单元添加待定顶层注释(const 带注释编译单元& 单元, const 列<字符串>& 注释们);

}  // namespace 棠舟
