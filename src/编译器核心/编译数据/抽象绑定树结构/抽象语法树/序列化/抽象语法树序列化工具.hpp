// 癸象对象一, 癸象对象二, 癸象对象三, 癸象对象四, 可能字符串序列化, 内建常量序列化,
// 参式序列化, 定义透明性序列化, 结构名称操作序列化, 节点名称序列化.
//
// The JSON forms of the small types of the syntax tree. Every object the tree
// writers make is built by the four object builders, so members always come
// in the order the readers expect.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "拓展库/癸象工具/癸象数据结构.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

癸象 癸象对象一(癸象成员 一);
癸象 癸象对象二(癸象成员 一, 癸象成员 二);
癸象 癸象对象三(癸象成员 一, 癸象成员 二, 癸象成员 三);
癸象 癸象对象四(癸象成员 一, 癸象成员 二, 癸象成员 三, 癸象成员 四);

// 可有 s is the string s, 可无 null.
癸象 可能字符串序列化(const 或可有<字符串>& 名);

// The constructor's name as a string.
癸象 内建常量序列化(内建常量 常量);

// "隐式", "显式", "合并", or {"名称": "多参数形" / "尾多参数形", "个数": n}.
癸象 参式序列化(参数形式 参式);

// "透明" or "不透明".
癸象 定义透明性序列化(定义透明性 透明性);

// The operator keyword, as 结构名称操作表示 writes it.
癸象 结构名称操作序列化(结构名称操作 作);

// A kind without fields is the string of its name; a kind with fields an
// object of "名称" and one member per field. The seven kinds of source
// positions, comments and characters have no form: "未有384".
癸象 节点名称序列化(const 节点名称& 节点);

// The shape of each kind's form, shared by the writer and the reader.
namespace 节点名称癸象细节 {

enum class 形式 : std::uint8_t { 串, 对象, 无 };
// Where a field lives in 节点名称, and so its JSON type (列一: an array of
// strings).
using 字段 = 节点字段;

struct 字段说明 {
  std::string_view 键;
  字段 位;
};
struct 种类说明 {
  std::string_view 名;
  形式 形;
  int 字段数;
  std::array<字段说明, 3> 字段;
};

// Indexed by constructor number less one; made from 节点名称表.def.
extern const std::array<种类说明, 节点种类数> 种类表;

// The sixteen built-in constants' names, in constructor order.
extern const std::array<std::string_view, 16> 内建常量名;

inline const 种类说明& 说明(节点种类 k) { return 种类表[static_cast<std::size_t>(k) - 1]; }

}  // namespace 节点名称癸象细节

}  // namespace 棠舟
