// The whole parser-combinator library under one name: the character parsers,
// 完整解析, then the types and the combinators. The same entities, nothing
// added.
#pragma once

#include "拓展库/文本解析组合子/基础组合子.hpp"
#include "拓展库/文本解析组合子/复杂组合子.hpp"
#include "拓展库/文本解析组合子/组合组合子.hpp"
#include "拓展库/文本解析组合子/组合子数据结构.hpp"

namespace 棠舟::拓展库::文本解析组合子::总集 {

using 棠舟::不是字符们之一;
using 棠舟::任意字符;
using 棠舟::包裹空格;
using 棠舟::单个字符;
using 棠舟::单个字符串;
using 棠舟::单个字符条件;
using 棠舟::单个空格;
using 棠舟::单个阿拉伯数字;
using 棠舟::字符们之一;
using 棠舟::完整解析;
using 棠舟::文件结束;
using 棠舟::零或多个空格;

using 棠舟::失败解析;
using 棠舟::成功解析;
using 棠舟::构造解析器;
using 棠舟::解析器;
using 棠舟::解析结果;
using 棠舟::运行解析器;

using 棠舟::一或多个;
using 棠舟::以分割;
using 棠舟::以分割至少一个;
using 棠舟::失败解析器;
using 棠舟::尝试解析;
using 棠舟::成功解析器;
using 棠舟::结果变换;
using 棠舟::继续解析;
using 棠舟::选择解析;
using 棠舟::零或多个;
using 棠舟::顺序包裹;
using 棠舟::顺序组合;
using 棠舟::顺序组合取前;
using 棠舟::顺序组合取后;

}  // namespace 棠舟::拓展库::文本解析组合子::总集
