// 顶层匹配, 顶层匹配_参照.
//
// Matching a keyword against the front of a statement's lexemes: a keyword of
// several characters is spelled by as many single-character lexemes.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

namespace 棠舟 {

// 可有 the input after the characters of 字列 (one-character strings), when
// the input begins with exactly those character lexemes (具体字符节点 without
// children, compared byte for byte); 可无 otherwise. An empty 字列 matches
// and consumes nothing.
或可有<列<表达式>> 顶层匹配(const 列<表达式>& 输入, const 列<字符串>& 字列);
// The same by stepping a list handle along: the oracle of the tests.
或可有<列<表达式>> 顶层匹配_参照(const 列<表达式>& 输入, const 列<字符串>& 字列);

}  // namespace 棠舟
