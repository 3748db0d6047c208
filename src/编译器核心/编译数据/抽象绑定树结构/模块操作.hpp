// 文件定义列前加, 文件定义列项名, 文件定义列项公开性, 文件定义列项表达式,
// 收集文件定义列标签, 文件定义列投影.
//
// A file's top-level definitions in file order. Entries are found by name
// alone, byte for byte; with repeated names the one nearer the front wins.
#pragma once

#include <utility>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"

namespace 棠舟 {

// The public entry (名, 阳, 定义) in front of the list, which is shared.
文件定义列 文件定义列前加(const 字符串& 名, const 表达式& 定义, const 文件定义列& 定义列);

inline const 字符串& 文件定义列项名(const 文件定义列项& 项) { return std::get<0>(项); }
inline 爻 文件定义列项公开性(const 文件定义列项& 项) { return std::get<1>(项); }
inline const 表达式& 文件定义列项表达式(const 文件定义列项& 项) { return std::get<2>(项); }

// The names in list order, repeats kept.
列<字符串> 收集文件定义列标签(const 文件定义列& 定义列);

// The definition and position (from 0) of the first entry named 名.
或可有<std::pair<表达式, 整数>> 文件定义列投影(const 文件定义列& 定义列, const 字符串& 名);

}  // namespace 棠舟
