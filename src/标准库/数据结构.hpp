// 标准库/数据结构: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/数据结构/函数操作.hpp"
#include "标准库/数据结构/列表搜索.hpp"
#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/多态列工具.hpp"
#include "标准库/数据结构/字典术.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/字符流术.hpp"
#include "标准库/数据结构/字节串.hpp"
#include "标准库/数据结构/对子术.hpp"
#include "标准库/数据结构/小数操作.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/爻术.hpp"
#include "标准库/数据结构/特殊字符.hpp"

namespace 棠舟::标准库::数据结构 {

namespace 多态列 {
using 棠舟::串联;
using 棠舟::从右折叠;
using 棠舟::从左态射折叠;
using 棠舟::从左折叠;
using 棠舟::以终否;
using 棠舟::以起否;
using 棠舟::全部符合;
using 棠舟::列;
using 棠舟::反转;
using 棠舟::取;
using 棠舟::存在吗;
using 棠舟::态射;
using 棠舟::打表;
using 棠舟::打表态射;
using 棠舟::放;
using 棠舟::滤;
using 棠舟::滤debug;
using 棠舟::第N个;
using 棠舟::结尾多;
using 棠舟::结尾放;
using 棠舟::缀;
using 棠舟::罄;
using 棠舟::长度;
using 棠舟::附加;
}  // namespace 多态列

namespace 多态列工具 {
using 棠舟::一元素列;
using 棠舟::三元素列;
using 棠舟::二元素列;
using 棠舟::互为子集;
using 棠舟::从右折叠带序数;
using 棠舟::从左折叠带序数;
using 棠舟::以分隔符合并列;
using 棠舟::元素分隔;
using 棠舟::全部符合二;
using 棠舟::出现重复;
using 棠舟::列减;
using 棠舟::列引用前衔;
using 棠舟::列查找替换;
using 棠舟::列相等;
using 棠舟::头一个;
using 棠舟::态射二;
using 棠舟::态射序号;
using 棠舟::找到元素序数;
using 棠舟::找到重复;
using 棠舟::拉链合并;
using 棠舟::数出现次数;
using 棠舟::整数范围;
using 棠舟::是子集;
using 棠舟::更新第N个;
using 棠舟::最后一个;
using 棠舟::条件分类;
using 棠舟::查找元素序数;
using 棠舟::查找元素序数条件;
using 棠舟::滤出可有;
using 棠舟::滤态射;
using 棠舟::滤态射二;
using 棠舟::滤态射序号;
using 棠舟::移除重复;
}  // namespace 多态列工具

namespace 爻术 {
using 棠舟::且;
using 棠舟::或者;
using 棠舟::爻相等;
using 棠舟::爻表示;
using 棠舟::非;
}  // namespace 爻术

namespace 字符串术 {
using 棠舟::串从右搜索单个;
using 棠舟::串从左搜索单个;
using 棠舟::串开头是它吗;
using 棠舟::串相等;
using 棠舟::串组合并;
using 棠舟::串组相等;
using 棠舟::串结尾是它吗;
using 棠舟::串转通字符;
using 棠舟::串长度;
using 棠舟::去除串开头;
using 棠舟::去除串结尾;
using 棠舟::合并;
using 棠舟::字符串拼接;
using 棠舟::字符串相等;
using 棠舟::字符串相等吗;
using 棠舟::搜索单个;
using 棠舟::是子字符串吗;
using 棠舟::获取子字符串;
using 棠舟::获取字符;
using 棠舟::表示串;
using 棠舟::通字符转串;
using 棠舟::间合;
// A using declaration cannot rename, so the short name is a reference bound to the prefixed home
// definition. It makes no copy: calls and addresses taken through it reach the home definition
// itself. Being inline, it is one entity however many sources include this header. auto& must
// deduce a single type, so this form stops compiling if the home name becomes an overload set or a
// template.
inline constexpr auto& 字节长度 = 棠舟::字符串术_字节长度;
using 棠舟::串列表示;
using 棠舟::串含非阿斯基字符吗;
using 棠舟::串是模糊子序列吗;
using 棠舟::串查找替换;
using 棠舟::可选值表示;
using 棠舟::多态列表示;
using 棠舟::字符串转拼音首字母;
using 棠舟::字符串转无调拼音;
using 棠舟::字符转整数;
using 棠舟::字节转字符串;
}  // namespace 字符串术

namespace 字符流术 {
using 棠舟::可索引字符串;
using 棠舟::字符流;
// The same short name as in 字符串术, bound to a different home definition. Qualified use keeps the
// two apart; code that opens both namespaces with using directives gets an ambiguity error when it
// writes 字节长度 unqualified.
inline constexpr auto& 字节长度 = 棠舟::字符流术_字节长度;
using 棠舟::创建字符流;
using 棠舟::字符流位置相等;
using 棠舟::字符流前进字符串;
using 棠舟::字符流匹配字符串;
using 棠舟::字符流已经结束;
using 棠舟::字符流获取下个字符;
using 棠舟::字符流获取剩余字符串;
using 棠舟::字符流获取癸象字符串;
}  // namespace 字符流术

namespace 整数操作 {
using 棠舟::不等于;
using 棠舟::大于;
using 棠舟::小于;
using 棠舟::整数相等;
using 棠舟::等;
using 棠舟::等于;
// The integer operations take short names that 小数操作 uses too, so the enclosing namespace decides
// which arithmetic a call gets. These names are variables, not functions: a second 加 with other
// parameters cannot be added beside this one as an overload, and argument-dependent lookup will
// not find them.
inline constexpr auto& 加 = 棠舟::整数操作_加;
inline constexpr auto& 乘 = 棠舟::整数操作_乘;
inline constexpr auto& 除以 = 棠舟::整数操作_除以;
// 整数表示 keeps its own name and comes in by a plain using declaration; only the prefixed 整数操作_表示
// needs an alias.
inline constexpr auto& 表示 = 棠舟::整数操作_表示;
using 棠舟::整数表示;
inline constexpr auto& 减 = 棠舟::整数操作_减;
using 棠舟::整数最大值;
using 棠舟::理解整数;
using 棠舟::等零;
}  // namespace 整数操作

namespace 特殊字符 {
using 棠舟::制表;
using 棠舟::回车;
using 棠舟::回车换行;
using 棠舟::新行;
}  // namespace 特殊字符

using 棠舟::三对子取一;
using 棠舟::三对子取二;
using 棠舟::三对子取零;
using 棠舟::二对子取一;
using 棠舟::二对子取零;
using 棠舟::二对子操作;
using 棠舟::二对子操作一;
using 棠舟::二对子操作零;
using 棠舟::二对子相等;
using 棠舟::二对子表示;
using 棠舟::解构二对子;

namespace 对子术 {
using 棠舟::三对子取一;
using 棠舟::三对子取二;
using 棠舟::三对子取零;
using 棠舟::二对子取一;
using 棠舟::二对子取零;
using 棠舟::二对子操作;
using 棠舟::二对子操作一;
using 棠舟::二对子操作零;
using 棠舟::二对子相等;
using 棠舟::二对子表示;
using 棠舟::解构二对子;
}  // namespace 对子术

namespace 字典术 {
using 棠舟::串典;
using 棠舟::串典删除;
using 棠舟::串典删除如果存在;
using 棠舟::串典引用操作;
using 棠舟::串典引用更新;
using 棠舟::串典态射;
using 棠舟::串典所有键;
using 棠舟::串典插入;
using 棠舟::串典操作;
using 棠舟::串典更新;
using 棠舟::串典查找;
using 棠舟::串典读取;
using 棠舟::存在键;
using 棠舟::构造串典;
using 棠舟::空串典;
}  // namespace 字典术

namespace 可选值 {
using 棠舟::可无;
using 棠舟::可有;
using 棠舟::可有态射;
using 棠舟::可选值相等;
using 棠舟::或可有;
using 棠舟::有吗;
using 棠舟::获取可有内容;
}  // namespace 可选值

namespace 小数操作 {
// Bound to the floating-point definitions, apart from the integer ones of the same short names.
// Since 整数 and 小数 convert implicitly to each other, picking the wrong namespace can compile
// without an error and change the result.
inline constexpr auto& 加 = 棠舟::小数操作_加;
inline constexpr auto& 乘 = 棠舟::小数操作_乘;
inline constexpr auto& 除以 = 棠舟::小数操作_除以;
inline constexpr auto& 减 = 棠舟::小数操作_减;
using 棠舟::小数表示;
// As with integers, the alias and the directly imported 小数表示 are both reachable here, each through
// its own home name.
inline constexpr auto& 表示 = 棠舟::小数操作_表示;
using 棠舟::理解小数;
}  // namespace 小数操作

namespace 列表搜索 {
using 棠舟::列表删除;
using 棠舟::列表查找;
using 棠舟::列表查找二;
using 棠舟::列表读取;
using 棠舟::列表读取二;
using 棠舟::通用列表查找;
}  // namespace 列表搜索

namespace 函数操作 {
using 棠舟::柯里化;
using 棠舟::逆柯里化;
}  // namespace 函数操作

using 棠舟::字节串;

}  // namespace 棠舟::标准库::数据结构
