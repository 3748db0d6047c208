// 解表达式类型, 解表达式引用, 解表达式默认操作符类型, 解表达式默认操作符引用,
// 抽象语法解析编译单元类型, 抽象语法解析编译单元引用, 编译全局主模块类型,
// 编译全局主模块引用.
//
// Forward-reference cells: front-end functions reached without depending on
// the modules that define them. Each cell holds a placeholder that raises
// "尚未设置具体值" (the main-module cell: "尚未设置具体值41") when it is
// finally applied, until the defining module stores the real function at
// start-up with 写引用. The curried types take their first argument and give
// a function of the second; their placeholders accept the first argument and
// raise only on the second:
//
//   写引用(解表达式默认操作符引用(), 解表达式默认操作符类型([](const 字符串& 文件名) {
//     return std::function<表达式(const 列<表达式>&)>(
//         [文件名](const 列<表达式>& 词法元素) { return 解表达式默认操作符(文件名, 词法元素); });
//   }));
#pragma once

#include <functional>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/引用.hpp"

namespace 棠舟 {

// 词法元素 → 表达式.
using 解表达式类型 = std::function<表达式(const 列<表达式>&)>;
const 引用类<解表达式类型>& 解表达式引用();

// 文件名 → 词法元素 → 表达式.
using 解表达式默认操作符类型 = std::function<std::function<表达式(const 列<表达式>&)>(const 字符串&)>;
const 引用类<解表达式默认操作符类型>& 解表达式默认操作符引用();

// 文件名 → 词法列 → 文件定义列.
using 抽象语法解析编译单元类型 = std::function<std::function<文件定义列(const 列<表达式>&)>(const 字符串&)>;
const 引用类<抽象语法解析编译单元类型>& 抽象语法解析编译单元引用();

// Never stored: its placeholder is all it ever holds.
using 编译全局主模块类型 = std::function<有(const 字符串&)>;
const 引用类<编译全局主模块类型>& 编译全局主模块引用();

// Makes the four cells, in the order above, each holding its placeholder.
void 初始化函数合集();

}  // namespace 棠舟
