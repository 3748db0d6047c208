#include "编译器核心/编译步骤/语法分析/整数小数解析.hpp"

#include <array>
#include <cstdint>

#include "标准库/数学运算/转换.hpp"
#include "标准库/数据结构/多态列工具.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"

namespace 棠舟 {

单字解析结果 整数解析(整数 值) {
  单字解析结果 r;
  r.是整数_ = true;
  r.整数值_ = 值;
  return r;
}

单字解析结果 小数解析(小数 值, std::pair<字符串, 字符串> 整部小部) {
  单字解析结果 r;
  r.是整数_ = false;
  r.小数值_ = 值;
  r.整部小部_ = std::move(整部小部);
  return r;
}

整数 解析单个字符(const 字符串& 字) {
  // The Arabic column first, "1" to "9" then "0", then the Chinese one.
  static constexpr const char* 阿拉伯[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  static constexpr const char* 中文[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "零"};
  for (int i = 0; i < 10; ++i) {
    if (字 == 阿拉伯[i]) return (i + 1) % 10;
  }
  for (int i = 0; i < 10; ++i) {
    if (字 == 中文[i]) return (i + 1) % 10;
  }
  发生事故("无法解析单个字符");
}

字符串 转换单个字符(const 字符串& 字) { return 整数表示(解析单个字符(字)); }

整数 编译整数(const 列<字符串>& 数字列) {
  整数 值 = 0;
  for (const auto& 字 : 数字列) {
    const 整数 位 = 解析单个字符(字);
    值 = 整数操作_加(整数操作_乘(值, 10), 位);
  }
  return 值;
}

小数 编译小数(const 列<字符串>& 数字列) {
  小数 值 = 0.0;
  for (const auto& 字 : 反转(数字列)) {
    const 小数 位 = 整数转小数(解析单个字符(字));
    值 = (值 * 0.1) + (位 * 0.1);
  }
  return 值;
}

namespace {

// Whether some byte of 文字 occurs nowhere in the digit characters' text: then
// some character of it is not among them, and it is no number. Every
// identifier is tried, so most are turned away here without being split.
bool 有非数字字节(const 字符串& 文字) {
  static constexpr char 数字字[] = "0123456789.零一二三四五六七八九点";
  static const auto* 可有字节 = [] {
    auto* 表 = new std::array<bool, 256>{};
    for (const char* p = 数字字; *p != '\0'; ++p) (*表)[static_cast<unsigned char>(*p)] = true;
    return 表;
  }();
  for (const char c : 文字) {
    if (!(*可有字节)[static_cast<unsigned char>(c)]) return true;
  }
  return false;
}

}  // namespace

或可有<单字解析结果> 尝试解析字符串为数字(const 字符串& 文字) {
  if (有非数字字节(文字)) return 可无;
  return 尝试解析字符串为数字_参照(文字);
}

或可有<单字解析结果> 尝试解析字符串为数字_参照(const 字符串& 文字) {
  const 列<字符串> 各字 = 串转通字符(文字);
  if (各字.是罄()) return 可无;
  for (const auto& 字 : 各字) {
    if (!是子字符串吗(字, "0123456789.零一二三四五六七八九点")) return 可无;
  }
  const 列<列<字符串>> 各段 = 元素分隔([](const 字符串& 字) { return 字 == "." || 字 == "点"; }, 各字);
  const 整数 段数 = 长度(各段);
  if (段数 > 2) return 可无;
  if (段数 == 1) return 可有(整数解析(编译整数(各段.头())));
  if (段数 == 2) {
    const auto& 前 = 各段.头();
    const auto& 后 = 各段.尾().头();
    const 小数 整值 = 整数转小数(编译整数(前));
    const 小数 小值 = 编译小数(后);
    const 小数 值 = 整值 + 小值;
    字符串 整部 = 通字符转串(态射(前, 转换单个字符));
    字符串 小部 = 通字符转串(态射(后, 转换单个字符));
    return 可有(小数解析(值, {std::move(整部), std::move(小部)}));
  }
  发生事故("不可能，已经检查过输入字符串不为空，且数组长度小于二");
}

}  // namespace 棠舟
