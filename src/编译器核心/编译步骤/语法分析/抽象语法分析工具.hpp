// 需要导入, 需要打开, 需要导出, 添加非空顶层语句, 切分顶层语句, 切分顶层语句带注释标志,
// 表达式结构名称转字符串列, 解结构名.
//
// Small tools of the top-level analysis: cutting a file's lexemes into
// statements at "。" (full stops inside full-width parentheses do not count),
// what each file operation asks for, and structure names read from a parsed
// path or straight from lexemes.
#pragma once

#include <vector>

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// The keyword of a file operation spells its flags: 寻 names (imports), 观
// opens, 诵 exports.
爻 需要导入(结构名称操作 操作);
爻 需要打开(结构名称操作 操作);
爻 需要导出(结构名称操作 操作);

// 反当前 (newest first) put in source order in front of 反句们; nothing when empty.
列<列<表达式>> 添加非空顶层语句(const 列<列<表达式>>& 反句们, const 列<表达式>& 反当前);

// The statements in source order; the "。" that end them belong to none.
列<列<表达式>> 切分顶层语句(const 列<表达式>& 词法列);
// The same statements; with 含注释, one flag per statement is appended to it:
// whether the statement holds a lexical comment (as 词法列含注释 says).
列<列<表达式>> 切分顶层语句带注释标志(const 列<表达式>& 词法列, std::vector<bool>* 含注释);
// The same by the literal reading (reversed statements, reversed at the end).
列<列<表达式>> 切分顶层语句_参照(const 列<表达式>& 词法列);

// The names of a path 甲之乙之丙, outermost first.
列<字符串> 表达式结构名称转字符串列(const 表达式& 式);

// Identifiers separated by "之", read from lexemes; 栈 is empty to start.
列<字符串> 解结构名(const 列<操作符数据结构_栈素>& 栈, const 列<表达式>& 输入);

}  // namespace 棠舟
