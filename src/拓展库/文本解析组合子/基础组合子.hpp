// 文件结束, 单个字符条件, 字符们之一, 不是字符们之一, 单个空格, 单个字符,
// 单个字符串, 任意字符, 单个阿拉伯数字, 零或多个空格, 包裹空格.
//
// The parsers that look at the text. A character is one UTF-8 sequence as
// 字符流获取下个字符 reads it. Every failure here carries the stream it was
// given, so none consumes input when it fails. The five parser values are made
// by 初始化基础组合子.
#pragma once

#include <utility>

#include "拓展库/文本解析组合子/组合组合子.hpp"
#include "拓展库/文本解析组合子/组合子数据结构.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/字符流术.hpp"

namespace 棠舟 {

namespace 基础组合子_值 {
inline 解析器<有> 文件结束;
inline 解析器<字符串> 单个空格, 任意字符, 单个阿拉伯数字;
inline 解析器<有> 零或多个空格;
}  // namespace 基础组合子_值

// 元 at the end of the text; otherwise "期待文件结尾".
inline const 解析器<有>& 文件结束 = 基础组合子_值::文件结束;

// One character that the predicate accepts. At the end: 描述 +
// "23不期待的文件结尾"; a rejected c: 描述 + "，不期待的字符：" + c. The end is
// tested first, so no character is read there.
template <class 条件>
解析器<字符串> 单个字符条件(条件 谓词, 字符串 描述) {
  return 解析器<字符串>([谓词 = std::move(谓词), 描述 = std::move(描述)](const 字符流& 输入) -> 解析结果<字符串> {
    if (字符流已经结束(输入)) return 失败解析(字符串拼接(描述, "23不期待的文件结尾"), 输入);
    auto [c, 此后] = 字符流获取下个字符(输入);
    const 爻 接受 = 谓词(c);
    if (接受) return 解析结果<字符串>::成功(std::move(c), std::move(此后));
    return 失败解析(合并片段({描述, "，不期待的字符：", c}), 输入);
  });
}

// A character equal, byte for byte, to an element of the set (an element of
// more than one character never matches).
解析器<字符串> 字符们之一(const 列<字符串>& 字符们);
解析器<字符串> 不是字符们之一(const 列<字符串>& 字符们);

// Line feed, space or tab; carriage return is not white space.
inline const 解析器<字符串>& 单个空格 = 基础组合子_值::单个空格;

解析器<字符串> 单个字符(字符串 字符);

// The bytes of 文本 at the position; otherwise "期待：" + 文本, also at the end.
解析器<字符串> 单个字符串(字符串 文本);

// Any character; only the end fails ("不应该出错！23不期待的文件结尾").
inline const 解析器<字符串>& 任意字符 = 基础组合子_值::任意字符;

// "0" to "9".
inline const 解析器<字符串>& 单个阿拉伯数字 = 基础组合子_值::单个阿拉伯数字;

// A run, maybe empty, of white space; never fails.
inline const 解析器<有>& 零或多个空格 = 基础组合子_值::零或多个空格;

// White space, 器, white space: 器's value. When white space was skipped
// before 器 fails, the failure counts as having consumed input.
template <class 甲>
解析器<甲> 包裹空格(解析器<甲> 器) {
  return 顺序包裹(零或多个空格, std::move(器), 零或多个空格);
}

void 初始化基础组合子();

}  // namespace 棠舟
