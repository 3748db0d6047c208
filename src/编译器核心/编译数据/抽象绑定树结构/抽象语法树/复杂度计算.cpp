/*
 * Measures a tree by walking it in preorder and counting the nodes that are 式节点.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.hpp"

#include "标准库/数据结构/整数操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"

namespace 棠舟 {

整数 计算表达式复杂度(const 表达式& 式) {
  整数 个数 = 0;
  树操作细节::先序遍历(式, [&](const 表达式& t) {
    if (t.是式节点()) 个数 = 整数操作_加(个数, 1);
    return true;
  });
  return 个数;
}

}  // namespace 棠舟
