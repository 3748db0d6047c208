// 标准库/语言核心: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/语言核心/不安全.hpp"
#include "标准库/语言核心/内建类型.hpp"
#include "标准库/语言核心/动态分类.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/语言核心/引用.hpp"
#include "标准库/语言核心/续延.hpp"

namespace 棠舟::标准库::语言核心 {

namespace 内建类型 {
using 棠舟::元类型;
using 棠舟::动态分类值;
using 棠舟::字符串;
using 棠舟::小数;
using 棠舟::整数;
using 棠舟::有;
using 棠舟::爻;
using 棠舟::类型;
}  // namespace 内建类型

namespace 续延 {
using 棠舟::以当前续延调用;
}  // namespace 续延

namespace 动态分类 {}  // namespace 动态分类

namespace 异常 {
using 棠舟::内建尝试运行;
using 棠舟::发生事故;
using 棠舟::尝试运行;
using 棠舟::抛出异常;
}  // namespace 异常

namespace 引用 {
using 棠舟::写引用;
using 棠舟::写数组引用;
using 棠舟::写混合数组引用;
using 棠舟::引用类;
using 棠舟::数组引用类;
using 棠舟::新引用;
using 棠舟::新数组引用;
using 棠舟::新数组引用不初始化;
using 棠舟::新混合数组引用;
using 棠舟::混合数组引用类;
using 棠舟::读引用;
using 棠舟::读数组引用;
using 棠舟::读混合数组引用;
}  // namespace 引用

namespace 不安全 {
using 棠舟::不安全转换;
}  // namespace 不安全

}  // namespace 棠舟::标准库::语言核心
