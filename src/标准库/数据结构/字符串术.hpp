// 串转通字符, 获取字符, 通字符转串, 合并, 串组合并, 字符串拼接, 间合, 字符串相等吗,
// 串相等, 字符串相等, 串组相等, 是子字符串吗, 串结尾是它吗, 串开头是它吗, 去除串结尾,
// 去除串开头, 表示串, 获取子字符串, 串长度, 搜索单个, 串从左搜索单个, 串从右搜索单个,
// 字节长度 (字符串术_字节长度), 字符转整数, 字节转字符串, 字符串转无调拼音,
// 字符串转拼音首字母, 串是模糊子序列吗, 串含非阿斯基字符吗, 串查找替换, 多态列表示,
// 串列表示, 可选值表示.
//
// Positions and lengths named for characters count characters of the 通字符
// view (see 运行时支持库/原生/字符串.hpp for the rule). The operations scan
// bytes under that rule instead of building character lists: each result is
// the one the walk over the character lists gives, in linear time and without
// recursion. Joins check the length limit with the messages of the list join
// (通字符拼接) or of the two-string concatenation (字符串拼接).
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/字符串.hpp"

namespace 棠舟 {

// The text's one-character strings in order; "" gives 罄.
列<字符串> 串转通字符(const 字符串& 文字);
inline constexpr 列<字符串> (&获取字符)(const 字符串&) = 串转通字符;

// Any strings, concatenated in order; 罄 gives "".
字符串 通字符转串(const 列<字符串>& 各串);
inline constexpr 字符串 (&合并)(const 列<字符串>&) = 通字符转串;
inline constexpr 字符串 (&串组合并)(const 列<字符串>&) = 通字符转串;

// Plumbing: joins pieces exactly as 通字符转串 joins a list of them.
字符串 合并片段(std::initializer_list<std::string_view> 片段);

字符串 字符串拼接(const 字符串& 甲, const 字符串& 乙);

// The separator between each two neighbours, never at either end.
字符串 间合(const 字符串& 分隔符, const 列<字符串>& 各串);

// Equal byte lengths and equal bytes.
inline 爻 字符串相等吗(const 字符串& 甲, const 字符串& 乙) { return 棠舟_字符串相等(甲, 乙); }
inline constexpr 爻 (&串相等)(const 字符串&, const 字符串&) = 字符串相等吗;
inline constexpr 爻 (&字符串相等)(const 字符串&, const 字符串&) = 字符串相等吗;

爻 串组相等(const 列<字符串>& 甲, const 列<字符串>& 乙);

// On bytes: the needle may match inside a character; "" is in every text.
inline 爻 是子字符串吗(const 字符串& 针, const 字符串& 草堆) { return 棠舟_是子字符串(针, 草堆); }

爻 串结尾是它吗(const 字符串& 后缀, const 字符串& 文字);
爻 串开头是它吗(const 字符串& 前缀, const 字符串& 文字);

// Only the number of the affix's characters counts, not what they are; more
// characters than the text has raises "索引异常".
字符串 去除串结尾(const 字符串& 后缀, const 字符串& 文字);
字符串 去除串开头(const 字符串& 前缀, const 字符串& 文字);

// The literal form: "『" text "』" with newline, tab, "』" and the pair "「："
// escaped.
字符串 表示串(const 字符串& 文字);

// Characters 起 up to 止. 起 < 0 or beyond the text raises "索引异常"; 止
// beyond the text, and 止 < 起, give everything from 起 on.
字符串 获取子字符串(整数 起, 整数 止, const 字符串& 文字);

整数 串长度(const 字符串& 文字);

// The first (from the left) or last matching character position among
// 0 … 串长度 − 1; occurrences may overlap.
或可有<整数> 搜索单个(爻 从左, const 字符串& 针, const 字符串& 文字);
inline 或可有<整数> 串从左搜索单个(const 字符串& 针, const 字符串& 文字) { return 搜索单个(阳, 针, 文字); }
inline 或可有<整数> 串从右搜索单个(const 字符串& 针, const 字符串& 文字) { return 搜索单个(阴, 针, 文字); }

inline 整数 字符串术_字节长度(const 字符串& 文字) { return 棠舟_字符串字节长度(文字); }

// The byte at offset i, 0 for i equal to the byte length; beyond it raises
// "序数超出范围", below 0 the native fails.
整数 字符转整数(const 字符串& 文字, 整数 i);
inline 字符串 字节转字符串(整数 n) { return 棠舟_字节转字符串(n); }

字符串 字符串转无调拼音(const 字符串& 文字);
字符串 字符串转拼音首字母(const 字符串& 文字);

爻 串是模糊子序列吗(const 字符串& 查询, const 字符串& 目标);
爻 串含非阿斯基字符吗(const 字符串& 文字);

// Leftmost first, without overlap; the replacement is never searched again.
// An empty find text on a non-empty text raises "查找内容不可为空".
字符串 串查找替换(const 字符串& 文字, const 字符串& 查找, const 字符串& 替换);

// Plumbing: "【" 中 "】" with the checks of two concatenations.
字符串 列括起(const 字符串& 中);

// "【" f x1 "，" … "，" f xn "】": f on every element first, in order.
template <class F, class T>
字符串 多态列表示(F&& f, const 列<T>& l) {
  const 列<字符串> 各文字 = 态射(l, std::forward<F>(f));
  return 列括起(间合("，", 各文字));
}

字符串 串列表示(const 列<字符串>& 各串);

// "可无", or "可有（" f x "）".
template <class F, class T>
字符串 可选值表示(F&& f, const 或可有<T>& o) {
  if (!o.是可有()) return "可无";
  const 字符串 内 = std::forward<F>(f)(o.内容());
  return 合并片段({"可有（", 内, "）"});
}

}  // namespace 棠舟
