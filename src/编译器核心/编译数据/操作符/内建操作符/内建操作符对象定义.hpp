// 操作符近似类型占位式, 解析元组解构序数, 顺序执行操作符, 内联虑操作符,
// 递归内联虑操作符, 类型判断操作符, 顶层文件操作符, 顶层寻操作符, 顶层寻观操作符,
// 顶层寻诵操作符, 顶层寻观诵操作符, 顶层观操作符, 顶层观诵操作符, 顶层诵操作符,
// 顶层构造声明操作符, 顶层类型声明操作符, 顶层定义声明操作符, 顶层不透明定义声明操作符,
// 顶层透明定义声明操作符, 获取结构投影名称, 结构投影符, 括号表达式操作符,
// 字符串拼接操作符, 函数调用操作符, 隐函数调用操作符, 对子构造操作符, 对子类型操作符,
// 读取逗号序列项, 构造多态列表达式, 构造外部调用参数容器, 阐述通用序列,
// 通用序列逗号操作符, 通用序列非空操作符, 通用序列尾逗号操作符, 通用序列空操作符,
// 对子解构操作符, 模式匹配分支符, 模式匹配分支汇总符, 模式匹配符, 爻分支符, 外部调用符,
// 外部调用头符.
//
// The built-in operators of expressions and top-level declarations. Each record
// draws its id when the initialiser builds it, in the order above ("〇之〇" and
// "〇于〇" take the two reserved ids), so the ids are 3 to 33 in a run.
//
// Every elaboration takes the file name (only "〇立〇也" uses it) and the hole
// arguments, checks their exact count, and gives 可有 a tree, 可无 to decline
// the reading, or raises. An operand consumed as data (a binder, a member
// name, a tuple position) hands its surface comments to the node built.
#pragma once

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// 式节点(近似类型占位节点, 罄): the missing type of a definition.
const 表达式& 操作符近似类型占位式();

// A tuple position: an integer numeral, as a name or an integer node, looked
// for through comment wrappers; anything else raises "中后必须是整数：" + text.
整数 解析元组解构序数(const 表达式& 式);

const 操作符& 顺序执行操作符();    // 〇；〇
const 操作符& 内联虑操作符();      // 虑□者〇而〇
const 操作符& 递归内联虑操作符();  // 递归虑□其〇者〇而〇
const 操作符& 类型判断操作符();    // 〇也〇

// 关键词 〇 "之书", elaborating its path into 文件操作近似类型节点(作); a new id
// each time it is applied.
操作符 顶层文件操作符(const 字符串& 关键词, 结构名称操作 作);
const 操作符& 顶层寻操作符();
const 操作符& 顶层寻观操作符();
const 操作符& 顶层寻诵操作符();
const 操作符& 顶层寻观诵操作符();
const 操作符& 顶层观操作符();
const 操作符& 顶层观诵操作符();
const 操作符& 顶层诵操作符();
const 操作符& 顶层构造声明操作符();  // 〇立〇也
const 操作符& 顶层类型声明操作符();  // 〇乃〇也
// 〇 关键词 〇 "也", elaborating into 定义声明近似类型节点(透明性); a new id each time.
操作符 顶层定义声明操作符(const 字符串& 关键词, 定义透明性 透明性);
const 操作符& 顶层不透明定义声明操作符();  // 〇者〇也
const 操作符& 顶层透明定义声明操作符();    // 〇即〇也

// 可有 结构投影(名)[体] for a member operand 式 that is a free variable, the
// comments of every wrapper around it moved onto the projection; raises for
// any other operand. Never 可无.
或可有<表达式> 获取结构投影名称(const 表达式& 体, const 表达式& 式);
const 操作符& 结构投影符();        // 〇之〇
const 操作符& 括号表达式操作符();  // （〇）
const 操作符& 字符串拼接操作符();  // 〇附〇
const 操作符& 函数调用操作符();    // 〇于〇
const 操作符& 隐函数调用操作符();  // 〇授以〇
const 操作符& 对子构造操作符();    // 〇与〇
const 操作符& 对子类型操作符();    // 〇合〇

// The children of a comma sequence, or [式].
列<表达式> 读取逗号序列项(const 表达式& 式);
// 缀 applied to each item and the rest, ending in 「罄」.
表达式 构造多态列表达式(const 列<表达式>& 项们);
// 「元」, the one argument, or a tuple of them.
表达式 构造外部调用参数容器(const 列<表达式>& 参数们);
// A generic sequence by its head: an external call, a static list (「列」), the
// node itself (「典」), or 可无 for any other head.
或可有<表达式> 阐述通用序列(const 表达式& 序列);
const 操作符& 通用序列逗号操作符();    // 〇，〇
const 操作符& 通用序列非空操作符();    // 〇【〇】
const 操作符& 通用序列尾逗号操作符();  // 〇【〇，】
const 操作符& 通用序列空操作符();      // 〇【】

const 操作符& 对子解构操作符();      // 〇中〇
const 操作符& 模式匹配分支符();      // 有〇则〇
const 操作符& 模式匹配分支汇总符();  // 〇或〇
const 操作符& 模式匹配符();          // 鉴〇而〇
const 操作符& 爻分支符();            // 若〇则〇否则〇
const 操作符& 外部调用符();          // 〇传〇
const 操作符& 外部调用头符();        // 《《C调用》》名〇

// Builds the module's definitions in the order above, drawing 31 ids. Runs at
// start-up after the operator data model and before 内建操作符类型定义.
void 初始化内建操作符对象定义();

}  // namespace 棠舟
