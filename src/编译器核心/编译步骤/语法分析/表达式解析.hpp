// 结构操作符们, 类型操作符们, 控制操作符们, 操作符在集合中, 操作符标记种类,
// 规约组件语义标记, 匹配组件获取参数, 进行一次栈尾规约, 进行操作符规约, 移位或规约一步,
// 所有步骤, 单一步骤, 进行解析及语义标记, 进行解析及标记串, 进行解析, 解表达式默认操作符及语义标记,
// 解表达式默认操作符, 解表达式.
//
// The expression parser: a nondeterministic shift/reduce parser over the mixfix
// operators of the default table. A worklist of (stack, remaining lexemes)
// alternatives is advanced breadth first; every completed operator becomes a
// tree through its elaboration, and every keyword, binder and atom read leaves
// a semantic mark. A statement parses only when exactly one reading survives.
#pragma once

#include <cstddef>
#include <utility>

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

using 解析栈 = 列<操作符数据结构_栈素>;
// A finished parse: the tree and its marks in source order.
using 表达式解析结果 = std::pair<表达式, 列<语义标记草稿>>;
// A pending alternative: a stack and the lexemes not yet read.
using 待处理理解项 = std::pair<解析栈, 列<表达式>>;

// ---------------------------------------------------------------------------
// Semantic marks of reduced operators.

// The operator groups whose keywords get their own mark kinds; membership is
// by id. Built by the module's initialiser.
const 列<操作符>& 结构操作符们();
const 列<操作符>& 类型操作符们();
const 列<操作符>& 控制操作符们();

爻 操作符在集合中(const 操作符& 符, const 列<操作符>& 集合);

// The kind of the mark of a keyword of 符 whose text is 文字.
语义标记种类 操作符标记种类(const 操作符& 符, const 字符串& 文字);

// The marks of one reduction: each keyword one mark, each binder one, each
// operand its own marks, in reading order. Lists of different lengths raise
// "规约组件与栈素数量不一致".
列<语义标记草稿> 规约组件语义标记(const 操作符& 顶栈整符, const 解析栈& 栈素们, const 列<操作符数据结构_组件>& 组件们);

// ---------------------------------------------------------------------------
// Stack-end reduction.

// The hole arguments when the elements (reading order) spell the operator 标号
// component by component; 可无 otherwise.
或可有<列<表达式>> 匹配组件获取参数(整数 标号, const 解析栈& 栈素们, const 列<操作符数据结构_组件>& 组件们);

// One new stack for every candidate of the top keyword element that reduces.
列<解析栈> 进行一次栈尾规约(const 字符串& 文件名, const 解析栈& 栈);

// ---------------------------------------------------------------------------
// Shift step and operator precedence.

// The stacks after the reductions that must precede pushing the keyword
// 元素, each with the keyword element to push (possibly narrowed).
列<std::pair<解析栈, 操作符数据结构_栈素>> 进行操作符规约(const 字符串& 文件名, const 解析栈& 栈,
                                                          const 操作符数据结构_栈素& 元素);

// Every stack that pushing 待移入 (reading order) onto 栈 can give.
列<解析栈> 移位或规约一步(const 字符串& 文件名, const 解析栈& 栈, const 解析栈& 待移入);

// The three steps above by the reference road (the definitions' own lists,
// marks copied at every reduction), that the tests hold the parser's road to.
列<解析栈> 进行一次栈尾规约_参照(const 字符串& 文件名, const 解析栈& 栈);
列<std::pair<解析栈, 操作符数据结构_栈素>> 进行操作符规约_参照(const 字符串& 文件名, const 解析栈& 栈,
                                                               const 操作符数据结构_栈素& 元素);
列<解析栈> 移位或规约一步_参照(const 字符串& 文件名, const 解析栈& 栈, const 解析栈& 待移入);

// ---------------------------------------------------------------------------
// Parse driver and entry points.

// A failed branch: the message and the stack it died at.
using 失败回调类型 = std::function<有(const 字符串& 消息, const 解析栈& 栈)>;

列<待处理理解项> 单一步骤(const 字符串& 文件名, const 解析栈& 栈, const 列<表达式>& 输入, const 失败回调类型& 失败回调);
列<表达式解析结果> 所有步骤(const 字符串& 文件名, 列<表达式解析结果> 已有结果, 列<待处理理解项> 待处理理解,
                            const 失败回调类型& 失败回调);

// At most this many readings are alive at once, pending and finished
// together; a statement that needs more raises
// "无法解析，可能的理解过多（超过 N 种）" with N this bound.
inline constexpr 整数 理解数上限 = 100000;

// The work of a parse (or of the parses under one 分析步数共享范围), bounded
// so that its time and memory are: every pass of the driver (a pending
// reading taken off the worklist, to read its next piece or to be finished
// at the end of the input) and every elaboration that a reduction calls count
// one unit, and what an elaboration builds one more unit per 每步节点数 tree
// nodes, less 每词素免计步数 units for each lexeme of the statement. One
// reading needs fewer than that, however long its statement; many readings,
// or readings that reduce the same deep stack one after another, need more.
// Past 分析步数上限 units the parse raises "无法解析，分析步数超过上限（N）"
// with N the bound.
inline constexpr 整数 每词素免计步数 = 4;
inline constexpr 整数 每步节点数 = 8;
inline constexpr 整数 分析步数上限 = 250000;

// The bound that parses on this thread use: 分析步数上限, or the one of the
// innermost 分析步数上限替换 alive.
整数 当前分析步数上限();

// While it lives, parses on this thread take 上限 as their bound (for tests
// that reach it with small inputs).
class 分析步数上限替换 {
 public:
  explicit 分析步数上限替换(整数 上限);
  分析步数上限替换(const 分析步数上限替换&) = delete;
  分析步数上限替换& operator=(const 分析步数上限替换&) = delete;
  ~分析步数上限替换();

 private:
  整数 原来_;
};

// While it lives, the parses on this thread draw on one count of work
// against the bound instead of one count each, so that a text of many
// statements costs no more than a single statement may: the reader of a
// package file holds one for the whole file. Scopes nest; the innermost counts.
class 分析步数共享范围 {
 public:
  分析步数共享范围();
  分析步数共享范围(const 分析步数共享范围&) = delete;
  分析步数共享范围& operator=(const 分析步数共享范围&) = delete;
  ~分析步数共享范围();

 private:
  整数 步数_ = 0;
  整数* 原来_;
};

// Diagnostics that list a stack or a tree per reading are built to at most
// this many bytes and cut there, at a character boundary: the global handler
// prints no more than their first 65,536 bytes, so the rest is never shown.
inline constexpr std::size_t 诊断文字上限 = 65536 + 4096;

表达式解析结果 进行解析及语义标记(const 字符串& 文件名, const 列<表达式>& 词法元素);
// The same parse, its marks left joined, for a caller that walks them once
// (标记串::逐个) instead of keeping their list.
std::pair<表达式, 标记串> 进行解析及标记串(const 字符串& 文件名, const 列<表达式>& 词法元素);
// The same parse by the definitions' own algorithms step by step: keyword
// tables and the continuation search derived afresh at every step, marks
// copied at every reduction. Slow; the oracle that the tests hold the parser to.
表达式解析结果 进行解析及语义标记_参照(const 字符串& 文件名, const 列<表达式>& 词法元素);
表达式 进行解析(const 字符串& 文件名, const 列<表达式>& 词法元素);
inline 表达式解析结果 解表达式默认操作符及语义标记(const 字符串& 文件名, const 列<表达式>& 词法元素) {
  return 进行解析及语义标记(文件名, 词法元素);
}
inline 表达式 解表达式默认操作符(const 字符串& 文件名, const 列<表达式>& 词法元素) {
  return 进行解析(文件名, 词法元素);
}
表达式 解表达式(const 列<表达式>& 词法元素);

// Builds the three operator groups, then stores 解表达式 and
// 解表达式默认操作符 into their forward-reference cells. Runs at start-up after
// the default operator table and the input analysis.
void 初始化表达式解析();

}  // namespace 棠舟
