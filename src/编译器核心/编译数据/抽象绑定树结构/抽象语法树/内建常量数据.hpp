// 内建常量, 所有内建常量.
//
// The sixteen built-in types, values and primitives of the language. Their
// texts (内建常量表示) are how source text writes them.
#pragma once

#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

enum class 内建常量 : std::uint8_t {
  内建类型字符串 = 1,
  内建类型整数,
  内建类型小数,
  内建类型动态分类值,
  内建类型有,
  内建类型爻,
  内建类型元类型,
  内建爻阳,
  内建爻阴,
  内建有元,
  内建函数抛出异常,
  内建函数尝试运行,
  内建函数整数相等,
  内建函数整数大于,
  内建函数整数减,
  内建函数以当前续延调用,
};
inline constexpr 内建常量 内建类型字符串 = 内建常量::内建类型字符串;
inline constexpr 内建常量 内建类型整数 = 内建常量::内建类型整数;
inline constexpr 内建常量 内建类型小数 = 内建常量::内建类型小数;
inline constexpr 内建常量 内建类型动态分类值 = 内建常量::内建类型动态分类值;
inline constexpr 内建常量 内建类型有 = 内建常量::内建类型有;
inline constexpr 内建常量 内建类型爻 = 内建常量::内建类型爻;
inline constexpr 内建常量 内建类型元类型 = 内建常量::内建类型元类型;
inline constexpr 内建常量 内建爻阳 = 内建常量::内建爻阳;
inline constexpr 内建常量 内建爻阴 = 内建常量::内建爻阴;
inline constexpr 内建常量 内建有元 = 内建常量::内建有元;
inline constexpr 内建常量 内建函数抛出异常 = 内建常量::内建函数抛出异常;
inline constexpr 内建常量 内建函数尝试运行 = 内建常量::内建函数尝试运行;
inline constexpr 内建常量 内建函数整数相等 = 内建常量::内建函数整数相等;
inline constexpr 内建常量 内建函数整数大于 = 内建常量::内建函数整数大于;
inline constexpr 内建常量 内建函数整数减 = 内建常量::内建函数整数减;
inline constexpr 内建常量 内建函数以当前续延调用 = 内建常量::内建函数以当前续延调用;

// All sixteen in constructor order, each once; built by the module's
// initialiser and shared.
const 列<内建常量>& 所有内建常量();

// Builds 所有内建常量. Runs at start-up before every module of the tree library.
void 初始化内建常量数据();

template <>
struct 值转储<内建常量> {
  static void 写(std::string& 出, const 内建常量& c, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(c)); }
};

}  // namespace 棠舟
