// 标准库/输入输出: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/输入输出/笔.hpp"

namespace 棠舟::标准库::输入输出 {

namespace 笔 {
using 棠舟::写;
using 棠舟::尝试读取标准输入行;
using 棠舟::打印;
using 棠舟::打印行;
using 棠舟::标准输入是终端;
using 棠舟::标准输出是终端;
using 棠舟::标准错误打印行;
using 棠舟::读取终端按键;
using 棠舟::调试打印;
using 棠舟::进入终端原始输入模式;
using 棠舟::退出终端原始输入模式;
}  // namespace 笔

}  // namespace 棠舟::标准库::输入输出
