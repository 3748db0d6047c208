// 癸象空解析器, 癸象爻解析器, 阿拉伯整数字符串解析器, 癸象小数解析器,
// 癸象整数解析器, 癸象字符串转义解析器, 癸象字符串单体解析器, 癸象字符串解析器,
// 结构操作字符, 癸象总解析器, 癸象递归下降解析.
//
// The second JSON reader, a grammar of parser combinators: every piece is a
// parser value that can be run on its own. Its string syntax is exactly the
// inverse of 癸象字符串转义 (backslash, n, t and double quote escapes only);
// numbers are digits with an optional point and digits, no sign, no exponent.
// Failures are the combinators' texts, raised by 完整解析. White space between
// tokens is the combinators' white space and the carriage return.
//
// The value parser runs the grammar's containers over an explicit stack, so
// nesting of any depth costs no call stack; its results are those of the
// choice and repetitions it stands for.
#pragma once

#include "拓展库/文本解析组合子/组合子数据结构.hpp"
#include "拓展库/癸象工具/癸象数据结构.hpp"

namespace 棠舟 {

namespace 癸象递归下降解析_值 {
inline 解析器<癸象> 癸象空解析器, 癸象爻解析器;
inline 解析器<字符串> 阿拉伯整数字符串解析器;
inline 解析器<癸象> 癸象小数解析器, 癸象整数解析器;
inline 解析器<字符串> 癸象字符串转义解析器, 癸象字符串单体解析器;
inline 解析器<癸象> 癸象字符串解析器, 癸象总解析器;
}  // namespace 癸象递归下降解析_值

// "null".
inline const 解析器<癸象>& 癸象空解析器 = 癸象递归下降解析_值::癸象空解析器;
// "true" or "false".
inline const 解析器<癸象>& 癸象爻解析器 = 癸象递归下降解析_值::癸象爻解析器;
// One or more ASCII digits, as read.
inline const 解析器<字符串>& 阿拉伯整数字符串解析器 = 癸象递归下降解析_值::阿拉伯整数字符串解析器;
// digits "." digits, read with 理解小数.
inline const 解析器<癸象>& 癸象小数解析器 = 癸象递归下降解析_值::癸象小数解析器;
// digits, read with 理解整数 (too many give the largest 整数).
inline const 解析器<癸象>& 癸象整数解析器 = 癸象递归下降解析_值::癸象整数解析器;
// A backslash and n, t, backslash or double quote: the character it stands for.
inline const 解析器<字符串>& 癸象字符串转义解析器 = 癸象递归下降解析_值::癸象字符串转义解析器;
// A quoted literal, decoded; every character but the quote and an escape
// stands for itself.
inline const 解析器<字符串>& 癸象字符串单体解析器 = 癸象递归下降解析_值::癸象字符串单体解析器;
inline const 解析器<癸象>& 癸象字符串解析器 = 癸象递归下降解析_值::癸象字符串解析器;

// The character c with the reader's white space on either side.
解析器<字符串> 结构操作字符(字符串 c);

// Any value: null, boolean, decimal (tried), integer, string, array, object.
inline const 解析器<癸象>& 癸象总解析器 = 癸象递归下降解析_值::癸象总解析器;

// The one value that 文本 holds, with white space around it; raises the
// failing parser's text + "。剩余输入：" + the rest of the text.
癸象 癸象递归下降解析(const 字符串& 文本);

void 初始化癸象递归下降解析();

}  // namespace 棠舟
