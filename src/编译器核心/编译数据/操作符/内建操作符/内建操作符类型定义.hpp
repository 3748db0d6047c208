// 过期的不动点操作符, 拉姆达操作符, 有类型的拉姆达操作符, 隐拉姆达操作符,
// 普通函数类型操作符, 旧类型参数定义域检查, 派函数类型操作符, 隐派函数类型操作符,
// 隐派函数无类型类型操作符.
//
// The operators that introduce function values and function types. Built right
// after 内建操作符对象定义, they draw the ids 34 to 41 in the order above. Every
// elaboration ignores the file name, checks its count first, always answers
// 可有, and hands the binder's surface comments to the result.
#pragma once

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

const 操作符& 过期的不动点操作符();    // 循□以〇: the body alone, nothing bound
const 操作符& 拉姆达操作符();          // 会□而〇
const 操作符& 有类型的拉姆达操作符();  // 遇〇者□而〇
const 操作符& 隐拉姆达操作符();        // 受□而〇
const 操作符& 普通函数类型操作符();    // 化〇而〇

// 元 when 定义域 is the meta-type (the name 元类型 or the built-in node, through
// comment wrappers); otherwise raises 符名 + "已不再支持非元类型的依赖函数类型参数".
有 旧类型参数定义域检查(const 表达式& 定义域, const 字符串& 符名);

const 操作符& 派函数类型操作符();          // 化〇者□而〇
const 操作符& 隐派函数类型操作符();        // 承〇者□而〇
const 操作符& 隐派函数无类型类型操作符();  // 承□而〇

// Builds the eight operators in the order above, drawing 34 to 41. Runs at
// start-up right after 初始化内建操作符对象定义.
void 初始化内建操作符类型定义();

}  // namespace 棠舟
