// 结构名称操作, 结构名称操作表示.
//
// The seven operations of the top-level file operators; each operator is
// written with the keyword of its constructor.
#pragma once

#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

enum class 结构名称操作 : std::uint8_t { 结构寻 = 1, 结构寻观, 结构寻观诵, 结构寻诵, 结构观, 结构观诵, 结构诵 };
inline constexpr 结构名称操作 结构寻 = 结构名称操作::结构寻;
inline constexpr 结构名称操作 结构寻观 = 结构名称操作::结构寻观;
inline constexpr 结构名称操作 结构寻观诵 = 结构名称操作::结构寻观诵;
inline constexpr 结构名称操作 结构寻诵 = 结构名称操作::结构寻诵;
inline constexpr 结构名称操作 结构观 = 结构名称操作::结构观;
inline constexpr 结构名称操作 结构观诵 = 结构名称操作::结构观诵;
inline constexpr 结构名称操作 结构诵 = 结构名称操作::结构诵;

// The operator keyword: "寻", "寻观", "寻观诵", "寻诵", "观", "观诵", "诵".
字符串 结构名称操作表示(结构名称操作 作);

template <>
struct 值转储<结构名称操作> {
  static void 写(std::string& 出, const 结构名称操作& o, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(o)); }
};

}  // namespace 棠舟
