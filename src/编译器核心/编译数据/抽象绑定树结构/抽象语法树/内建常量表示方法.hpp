// 内建常量表示: the fixed text of each built-in constant. Source text writes the
// constants this way, and the front end recognises them by these texts.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

字符串 内建常量表示(内建常量 常量);

}  // namespace 棠舟
