/*
 * Walks a text as a byte cursor, leaving decoding and bounds checks to the native string
 * functions. Moves go through one helper that replaces only the position and carries the text and
 * its length along.
 */
#include "标准库/数据结构/字符流术.hpp"

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

const 字符串& 文字(const 字符流& 流) { return std::get<0>(流).文字(); }
整数 字节数(const 字符流& 流) { return std::get<1>(流); }
整数 位置(const 字符流& 流) { return std::get<2>(流); }

字符流 移到(const 字符流& 流, 整数 新位置) { return 字符流(std::get<0>(流), 字节数(流), 新位置); }

}  // namespace

字符流 创建字符流(字符串 文字) {
  // Measured before the move below, which may leave 文字 empty.
  const 整数 长 = 字符流术_字节长度(文字);
  return 字符流(棠舟_字符串获取字节数组(std::move(文字)), 长, 0);
}

字符串 字符流获取剩余字符串(const 字符流& 流) { return 棠舟_子字符串从字节序数开始(文字(流), 位置(流)); }

爻 字符流匹配字符串(const 字符流& 流, const 字符串& s) { return 棠舟_字符串匹配(文字(流), 位置(流), s); }

字符流 字符流前进字符串(const 字符流& 流, const 字符串& s) {
  return 移到(流, 整数操作_加(位置(流), 字符流术_字节长度(s)));
}

爻 字符流位置相等(const 字符流& 甲, const 字符流& 乙) { return 等(位置(甲), 位置(乙)); }

爻 字符流已经结束(const 字符流& 流) { return 等(字节数(流), 位置(流)); }

std::pair<字符串, 字符流> 字符流获取下个字符(const 字符流& 流) {
  字符串 c = 棠舟_字符串获取字节序数当前字符(文字(流), 位置(流));
  字符流 后 = 移到(流, 整数操作_加(位置(流), 字符流术_字节长度(c)));
  return {std::move(c), std::move(后)};
}

std::pair<字符串, 字符流> 字符流获取癸象字符串(const 字符流& 流) {
  auto [内容, 读过] = 数组转对子<字符串, 整数>(棠舟_字符串获取JSON字符串(文字(流), 位置(流)));
  // Even the shortest literal, "", spans 2 bytes, so a count of 0 can only mean failure.
  if (读过 == 0) 发生事故(std::move(内容));  // the native's report of a bad literal
  return {std::move(内容), 移到(流, 整数操作_加(位置(流), 读过))};
}

}  // namespace 棠舟
