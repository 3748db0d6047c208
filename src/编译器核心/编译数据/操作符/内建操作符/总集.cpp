/*
 * Builds one keyword-only operator per built-in constant and appends them to 文言符集. Both accessors
 * dereference pointers that stay null until 初始化总集 has run.
 */
#include "编译器核心/编译数据/操作符/内建操作符/总集.hpp"

#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.hpp"

namespace 棠舟 {

namespace {

constinit const 列<操作符>* 内建符表 = nullptr;
constinit const 列<操作符>* 默认表 = nullptr;

操作符 内建常量操作符(内建常量 常量) {
  列<操作符数据结构_组件> 组 = {字符串组件(内建常量表示(常量))};
  const 整数 级 = 下个序数();
  操作符阐述 阐述 = [常量](const 字符串&, const 列<表达式>&) -> 或可有<表达式> { return 可有(内建(常量)); };
  字符串 符名 = 内建常量表示(常量);
  return 构造操作符(std::move(组), 级, std::move(阐述), std::move(符名));
}

}  // namespace

const 列<操作符>& 内建符() { return *内建符表; }
const 列<操作符>& 默认操作符() { return *默认表; }

void 初始化总集() {
  列构造器<操作符> 各符;
  for (const 内建常量 常量 : 所有内建常量()) 各符.加(内建常量操作符(常量));
  // A repeated run frees the earlier tables, so references taken before it must not be used
  // afterwards.
  delete 内建符表;
  内建符表 = new 列<操作符>(各符.完成());
  delete 默认表;
  默认表 = new 列<操作符>(附加(文言符集(), *内建符表));
}

}  // namespace 棠舟
