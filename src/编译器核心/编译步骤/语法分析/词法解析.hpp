// 令符, 令符开始, 词法解析_栈素, 令符表示, 词法栈素表示, 解析转义序列,
// 扫描词法转义序列, 扫描词法字符串, 扫描词法标识符, 扫描词法注释, 词法解析,
// 词法解析顶层.
//
// The lexer turns a whole source text into one flat list of lexemes:
//   「name」        自由变量(name)
//   『text』        式节点(字符串节点(text), []), escapes resolved
//   「：text：」    式节点(词法注释节点(text, 前置注释 or 后置注释), []), nestable
//   any other char  式节点(具体字符节点(c), []); " ", "\t" and "\n" are dropped
// It knows no keyword and no numeral. A comment is 后置注释 exactly when an
// identifier, string or character lexeme precedes it on the line where it
// begins.
//
// Every function here compares whole characters (a lead byte with the
// continuation bytes after it). 词法解析顶层 scans the text's bytes under that
// rule instead of building the character list first; the list-taking entries
// give the same results on the list 串转通字符 makes.
#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 令符: the open token of a lexer stack element; one constructor, 令符开始 (1).
enum class 令符 : std::uint8_t { 令符开始 = 1 };
inline constexpr 令符 令符开始 = 令符::令符开始;

// An open token and the lexemes gathered under it, in source order.
using 词法解析_栈素 = std::pair<令符, 列<表达式>>;

// "（开始符）".
字符串 令符表示(令符 符);
// 令符表示 of the token, "++", then 表达式列表示 of its lexemes.
字符串 词法栈素表示(const 词法解析_栈素& 素);

// The meaning of one string escape: "』", "「：", "换行" (line feed), "制表"
// (tab); anything else raises "无法识别的转义序列：（开始）" 序列 "（结束）".
字符串 解析转义序列(const 字符串& 序列);

// Each scan takes the characters after its opening mark and gives what it read
// with the characters after its closing mark.
// After "「：" inside a string, up to "：」".
std::pair<字符串, 列<字符串>> 扫描词法转义序列(const 列<字符串>& 输入);
// After "『", up to "』".
std::pair<表达式, 列<字符串>> 扫描词法字符串(const 列<字符串>& 输入);
// After "「", up to the first "」"; no escapes.
std::pair<表达式, 列<字符串>> 扫描词法标识符(const 列<字符串>& 输入);
// After "「：", up to the matching "：」": (text, rest, 含换行). The text keeps
// nested markers verbatim.
std::tuple<字符串, 列<字符串>, 爻> 扫描词法注释(const 列<字符串>& 输入);

// The lexing loop over a stack (top first), the remaining characters and
// 本行已有词素. Before each step it offers its trace line to 非常详细调试打印行.
列<表达式> 词法解析(const 列<词法解析_栈素>& 栈, const 列<字符串>& 输入, 爻 本行已有词素);

// 词法解析([], 串转通字符(文本), 阴).
列<表达式> 词法解析顶层(const 字符串& 文本);

template <>
struct 值转储<令符> {
  static void 写(std::string& 出, const 令符& 符, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(符)); }
};

}  // namespace 棠舟
