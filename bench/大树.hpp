// A package-file-like tree for the tree benchmarks: a sequence of
// definitions, each a call with a string and an integer argument, plus a
// small function over a named binder that mentions the free variable 乙.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

namespace 棠舟::基准 {

inline 表达式 造大树(int 定义数, const char* 名字 = "名字") {
  列构造器<表达式> 各定义;
  for (int i = 0; i < 定义数; ++i) {
    const 表达式 调用 = 式节点(函数调用, {自由变量("构造包"), 式节点(参数节点(显式), {式节点(字符串节点(名字), 罄)}),
                                          式节点(参数节点(隐式), {式节点(整数节点(i), 罄)})});
    const 表达式 函数 =
        式节点(拉姆达抽象(显式), {绑定(可有(字符串("甲")), 式节点(元组构造节点, {绑定变量(1), 自由变量("乙")}))});
    各定义.加(
        式节点(定义声明近似类型节点(定义透明), {式节点(近似类型占位节点, 罄), 式节点(逗号序列节点, {调用, 函数})}));
  }
  return 式节点(通用序列节点, 各定义.完成());
}

}  // namespace 棠舟::基准
