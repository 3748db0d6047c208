// 节点名称反序列化.
#pragma once

#include "拓展库/癸象工具/癸象数据结构.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

namespace 棠舟 {

// The kind whose form 节点名称序列化 writes, and also the bare string
// "隐式派类型节点" (a count of 1). Objects are read by position: exactly the
// writer's members in its order and JSON types. A non-string name in the
// 表达式树组节点 array raises "对象格式不正确232"; anything else unknown
// "不识别的癸象表达式：" with the value's JSON text.
节点名称 节点名称反序列化(const 癸象& 值);

}  // namespace 棠舟
