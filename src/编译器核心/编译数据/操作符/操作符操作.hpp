// 组件表示, 操作符表示, 获取标号, 获取所有组件, 获取阐述, 获取符名, 操作符是开放的,
// 获取组件, 获取符序组件, 组件是字符串组件, 读取组件字符串, 获取操作符组件字符串,
// 获取操作符的所有关键字, 获取操作符的开始关键字, 获取所有开始关键词,
// 获取操作符的继续关键字, 获取所有继续关键词, 获取绑定字符串, 获取随后的绑定信息,
// 操作符操作_栈素表示, 栈表示.
//
// Field and component access, the keyword tables from which the parser
// recognises operator keywords, and the debug texts of operators and parser
// stacks that its trace lines and messages quote. Pure; failures are raised.
#pragma once

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// A keyword's text, "〇" for 元素组件, "□" for 绑定组件.
字符串 组件表示(const 操作符数据结构_组件& 组件);

// 符名 "(" the components' texts ")(" 级 ")", as 若〇则〇否则〇(若〇则〇否则〇)(31).
字符串 操作符表示(const 操作符& 符);

整数 获取标号(const 操作符& 符);
const 列<操作符数据结构_组件>& 获取所有组件(const 操作符& 符);
const 操作符阐述& 获取阐述(const 操作符& 符);
const 字符串& 获取符名(const 操作符& 符);

// 阳 when the first or the last component is an expression hole. Looks at the
// two ends only; a binder hole at an end that is not decided by the other is
// refused.
爻 操作符是开放的(const 操作符& 符);

// The component at the 0-based 序数: beyond the last raises
// "获取组件序数超出范围！"; a negative one is refused by the list access.
操作符数据结构_组件 获取组件(const 操作符& 符, 整数 序数);
操作符数据结构_组件 获取符序组件(const 符序& 符序);

爻 组件是字符串组件(const 操作符数据结构_组件& 组件);
// The keyword; a hole raises "不是字符串组件".
字符串 读取组件字符串(const 操作符数据结构_组件& 组件);
// The keyword at 序数; a hole there raises "不是字符串".
字符串 获取操作符组件字符串(const 操作符& 符, 整数 序数);

// Keyword tables: one (operator, index) pair per keyword component.
// Every keyword of 符, in ascending index.
列<符序> 获取操作符的所有关键字(const 操作符& 符);
// [(符, 0)] when 符 begins with a keyword, else [].
列<符序> 获取操作符的开始关键字(const 操作符& 符);
列<符序> 获取所有开始关键词(const 列<操作符>& 操作符们);
// [(符, 跳过数)] when the first 跳过数 components are holes and the next is a keyword.
列<符序> 获取操作符的继续关键字(整数 跳过数, const 操作符& 符);
列<符序> 获取所有继续关键词(整数 跳过数, const 列<操作符>& 操作符们);

// The name in a binder-hole argument: a free variable, looked for through any
// number of one-child comment wrappers; anything else raises "绑定的主体不是一个变量".
字符串 获取绑定字符串(const 表达式& 式);
// The same name as the variable holds it, shared, not copied.
共享名 获取绑定名(const 表达式& 式);

// For the keyword at 组序数: 可有 the keyword that must follow a one-lexeme
// binder right after it, when the operator has □ and then a keyword there.
或可有<操作符数据结构_组件> 获取随后的绑定信息(const 操作符& 符, 整数 组序数);

// "操作符(" candidates ")：" component "|", "绑定：" 名称 "|", "式：" tree "|", "EOF".
字符串 操作符操作_栈素表示(const 操作符数据结构_栈素& 素);

// "（已反转）" and the elements from the bottom of the stack up, joined by "··".
字符串 栈表示(const 列<操作符数据结构_栈素>& 栈);

}  // namespace 棠舟
