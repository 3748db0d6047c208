// 可能字符串反序列化, 内建常量反序列化, 参式反序列化, 定义透明性反序列化,
// 结构名称操作反序列化.
//
// The readers of the small types' JSON forms. Each accepts exactly what its
// writer writes and raises its own message, without the value, otherwise.
#pragma once

#include "拓展库/癸象工具/癸象数据结构.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// null is 可无, a string s 可有 s; otherwise "期待可能字符串".
或可有<字符串> 可能字符串反序列化(const 癸象& 值);

// One of the sixteen constructor names; otherwise "未有80".
内建常量 内建常量反序列化(const 癸象& 值);

// "隐式", "显式", "合并", or exactly {"名称": "多参数形" / "尾多参数形",
// "个数": an integer}; otherwise "未有97".
参数形式 参式反序列化(const 癸象& 值);

// "透明" or "不透明"; otherwise "未有110".
定义透明性 定义透明性反序列化(const 癸象& 值);

// One of the seven keywords; otherwise "未有111：结构名称操作反序列化失败".
结构名称操作 结构名称操作反序列化(const 癸象& 值);

}  // namespace 棠舟
