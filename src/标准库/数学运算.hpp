// 标准库/数学运算: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/数学运算/具体列.hpp"
#include "标准库/数学运算/大小.hpp"
#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数学运算/转换.hpp"
#include "标准库/数学运算/随机.hpp"

namespace 棠舟::标准库::数学运算 {

namespace 转换 {
using 棠舟::小数转整数;
using 棠舟::整数转小数;
}  // namespace 转换

namespace 具体列 {
using 棠舟::小数列求和;
using 棠舟::求和;
}  // namespace 具体列

namespace 随机 {
using 棠舟::获取随机小数;
using 棠舟::获取随机整数;
}  // namespace 随机

using 棠舟::大小;

namespace 数组转换 {
using 棠舟::多态列转数组;
using 棠舟::对子转数组;
using 棠舟::数组;
using 棠舟::数组转多态列;
using 棠舟::数组转对子;
}  // namespace 数组转换

}  // namespace 棠舟::标准库::数学运算
