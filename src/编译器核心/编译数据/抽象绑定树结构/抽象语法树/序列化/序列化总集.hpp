// 抽象语法序列化, 表达式树组序列化, 抽象语法反序列化, 表达式树组反序列化.
//
// Trees and tree groups as JSON values. A string is a free variable, an
// integer a bound variable's index, an object a node
// {"类型": "式节点", "节点名称": kind, "参数": [children]} or a binder
// {"类型": "绑定", "可能名": name or null, "绑定体": body}. A tree group is one
// object with a member {"公开性": publicity, "内容": tree} per definition, in
// list order, repeated names kept.
//
// Reading is strict and positional: exactly the writer's members, in its
// order, with its JSON types. Both directions walk with explicit stacks, so
// trees of any depth go through.
#pragma once

#include "拓展库/癸象工具/癸象数据结构.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

namespace 棠舟 {

// Raises "未有384" for a tree holding a kind without a JSON form.
癸象 抽象语法序列化(const 表达式& 式);

癸象 表达式树组序列化(const 表达式树组& 树组);

// A value of the wrong shape raises "无法解析癸象(718)：" with the innermost
// such value's JSON text; the kind and name readers raise their own messages.
表达式 抽象语法反序列化(const 癸象& 值);

// Not an object: "无法解析癸象树组：" with its text. A member that is not
// exactly {"公开性": a boolean, "内容": …}: "无法解析癸象(742)：" with the
// whole input's text.
表达式树组 表达式树组反序列化(const 癸象& 值);

}  // namespace 棠舟
