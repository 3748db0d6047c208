// 近似类型占位式, 内部匿名顶层表达式名, 结构名末位, 添加文件操作近似定义,
// 表达式分析后名称表达式转字符串, 表达式分析后转换顶层表达式, 带注释声明列转文件定义列,
// 抽象语法解析带注释声明列及语义标记, 抽象语法解析声明列及语义标记, 抽象语法解析声明列,
// 归并类型声明文件定义列, 需要自动递归的类型, 需要自动递归的定义, 需要自动递归,
// 去除顶层绑定, 按需自动递归定义, 尝试解析标识符为内建常量, 解析标识符字面量,
// 解析文件定义列标识符字面量, 解析语义标记草稿标识符字面量, 抽象语法解析编译单元,
// 抽象语法解析编译单元带注释, 抽象语法解析编译单元及语义标记, 抽象语法解析编译单元顶层,
// 抽象语法解析编译单元顶层及语义标记; 可能是数字; the oracles 带注释声明列转文件定义列_参照,
// 归并类型声明文件定义列_参照, 解析标识符字面量_参照, 解析文件定义列标识符字面量_参照,
// 抽象语法解析编译单元_参照, 抽象语法解析编译单元带注释_参照,
// 抽象语法解析编译单元及语义标记_参照.
//
// The front end's last stage: a file's lexemes become its top-level file
// definitions. Statements are split, their comments attached, each parsed with
// the default operators, converted into zero to three definitions, type
// declarations merged into the definitions after them, and identifiers that
// denote literals resolved. The package reader's entry is
// 抽象语法解析编译单元顶层.
#pragma once

#include <utility>

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// 式节点(近似类型占位节点, 罄): the type of a definition without a declared type.
表达式 近似类型占位式();

// "《《内部匿名顶层表达式_" + a fresh counter value + "》》".
字符串 内部匿名顶层表达式名(有 = 元);

const 字符串& 结构名末位(const 列<字符串>& 列);

文件定义列 添加文件操作近似定义(爻 需导入, 爻 需打开, 爻 需导出, const 列<字符串>& 结构名, const 字符串& 目标文件名,
                                const 文件定义列& 定义列);

字符串 表达式分析后名称表达式转字符串(const 表达式& 式);
// The definitions of one parsed statement, comments removed.
文件定义列 表达式分析后转换顶层表达式(const 字符串& 文件名, const 表达式& 式);
文件定义列 带注释声明列转文件定义列(const 字符串& 文件名, const 带注释声明列& 声明列);
// The same, every declaration through 去除表达式注释 and the one-statement
// conversion as first written: the oracle.
文件定义列 带注释声明列转文件定义列_参照(const 字符串& 文件名, const 带注释声明列& 声明列);

// Statements parsed in source order; the first failure ends the analysis.
std::pair<带注释编译单元, 列<语义标记草稿>> 抽象语法解析带注释声明列及语义标记(const 字符串& 文件名,
                                                                               const 列<列<表达式>>& 语句列);
std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析声明列及语义标记(const 字符串& 文件名,
                                                                     const 列<列<表达式>>& 语句列);
文件定义列 抽象语法解析声明列(const 字符串& 文件名, const 列<列<表达式>>& 语句列);

// Type declarations joined with the definitions that must follow them.
文件定义列 归并类型声明文件定义列(const 文件定义列& 定义列);
// The merge as first written, every definition copied: the oracle.
文件定义列 归并类型声明文件定义列_参照(const 文件定义列& 定义列);
爻 需要自动递归的类型(const 表达式& 类型);
爻 需要自动递归的定义(const 表达式& 定义);
爻 需要自动递归(const 表达式& 类型, const 表达式& 定义);
表达式 去除顶层绑定(const 表达式& 式);
表达式 按需自动递归定义(const 表达式& 类型, const 表达式& 定义);

// Identifiers that denote literals: 阳, 阴, 元, built-in constants, numerals.
或可有<内建常量> 尝试解析标识符为内建常量(const 字符串& 串);
// The same answer by the plain search over every constant's text; the tests'
// oracle for the table the form above looks in.
或可有<内建常量> 尝试解析标识符为内建常量_参照(const 字符串& 串);
// 阴 when 尝试解析字符串为数字 surely gives 可无: some character of 串, as it
// splits them, is not within its digit text (or 串 is empty). Unlike its byte
// filter it turns away identifiers such as 包 and 典, whose bytes all occur
// in the digits' texts.
爻 可能是数字(const 字符串& 串);
表达式 解析标识符字面量(const 表达式& 式);
文件定义列 解析文件定义列标识符字面量(const 文件定义列& 定义列);
// The same by a whole-tree rebuild (树操作细节::深度重建) of every definition:
// the oracles.
表达式 解析标识符字面量_参照(const 表达式& 式);
文件定义列 解析文件定义列标识符字面量_参照(const 文件定义列& 定义列);
语义标记草稿 解析语义标记草稿标识符字面量(const 语义标记草稿& 草稿);

// The entry points.
文件定义列 抽象语法解析编译单元(const 字符串& 文件名, const 列<表达式>& 词法列);
带注释编译单元 抽象语法解析编译单元带注释(const 字符串& 文件名, const 列<表达式>& 词法列);
std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析编译单元及语义标记(const 字符串& 文件名, const 列<表达式>& 词法列);
文件定义列 抽象语法解析编译单元顶层(const 字符串& 文件名, const 列<表达式>& 词法列);
std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析编译单元顶层及语义标记(const 字符串& 文件名,
                                                                           const 列<表达式>& 词法列);

// Stores the plain entry into 抽象语法解析编译单元引用. Runs at start-up after
// the parser.
void 初始化抽象语法分析();

// The oracles of the entry points: every step in the form first written (each
// statement through every comment step, the unit folded from the back, every
// declaration stripped, every list copied, every tree rebuilt).
文件定义列 抽象语法解析编译单元_参照(const 字符串& 文件名, const 列<表达式>& 词法列);
带注释编译单元 抽象语法解析编译单元带注释_参照(const 字符串& 文件名, const 列<表达式>& 词法列);
std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析编译单元及语义标记_参照(const 字符串& 文件名,
                                                                            const 列<表达式>& 词法列);

}  // namespace 棠舟
