// 单字解析结果, 整数解析, 小数解析, 解析单个字符, 转换单个字符, 编译整数, 编译小数,
// 尝试解析字符串为数字.
//
// Numerals in Arabic digits, Chinese digits (零一二三四五六七八九, one decimal
// digit each, read positionally) or a mix, with at most one point "." or "点".
// No sign, exponent, grouping or unit characters. Pure.
#pragma once

#include <utility>

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 整数解析 值 (1) or 小数解析 值 (整部, 小部) (2): the digits before and after
// the point, rewritten in Arabic digits, zeros kept, either may be empty.
class 单字解析结果 {
 public:
  整数 构造器号() const { return 是整数_ ? 1 : 2; }
  bool 是整数解析() const { return 是整数_; }
  整数 整数值() const { return 整数值_; }
  小数 小数值() const { return 小数值_; }
  const std::pair<字符串, 字符串>& 整部小部() const { return 整部小部_; }
  friend bool operator==(const 单字解析结果&, const 单字解析结果&) = default;

 private:
  friend 单字解析结果 整数解析(整数 值);
  friend 单字解析结果 小数解析(小数 值, std::pair<字符串, 字符串> 整部小部);
  单字解析结果() = default;
  bool 是整数_ = true;
  整数 整数值_ = 0;
  小数 小数值_ = 0;
  std::pair<字符串, 字符串> 整部小部_;
};

单字解析结果 整数解析(整数 值);
单字解析结果 小数解析(小数 值, std::pair<字符串, 字符串> 整部小部);

// The value 0–9 of one digit character; anything else raises "无法解析单个字符".
整数 解析单个字符(const 字符串& 字);
// The digit's value as decimal text: "七" gives "7".
字符串 转换单个字符(const 字符串& 字);
// A run of digits, value × 10 + digit from the left, wrapping on overflow; [] is 0.
整数 编译整数(const 列<字符串>& 数字列);
// A run of fraction digits, folded from the right: (acc × 0.1) + (digit × 0.1),
// one double operation each, so 333 gives 0.3330000000000001; [] is 0.0.
小数 编译小数(const 列<字符串>& 数字列);

// 可有 the value when the whole text is a numeral, otherwise 可无. A text
// with a byte that no digit character holds is turned away before it is
// split into characters.
或可有<单字解析结果> 尝试解析字符串为数字(const 字符串& 文字);
// The same by the definition alone, every text split first: the tests' oracle.
或可有<单字解析结果> 尝试解析字符串为数字_参照(const 字符串& 文字);

template <>
struct 值转储<单字解析结果> {
  static void 写(std::string& 出, const 单字解析结果& r, 整数 深度) {
    if (r.是整数解析()) {
      转储构造器(出, 深度, 1, r.整数值());
    } else {
      转储构造器(出, 深度, 2, r.小数值(), r.整部小部());
    }
  }
};

}  // namespace 棠舟
