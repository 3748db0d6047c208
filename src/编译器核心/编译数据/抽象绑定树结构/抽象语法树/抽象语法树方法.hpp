// 参数节点式, 函数调用式, 分组函数调用式, 解构函数调用式, 添加函数调用参数,
// 拆分函数调用末参数, 函数类型, 多参数函数类型, 拆分多参数函数类型, 拆分首函数类型参数,
// 隐式类型函数类型, 应用首隐式类型参数, 自由变量类型, 内建物类型, 整数类型, 爻类型,
// 字符串类型, 动态分类值类型, 有类型;
// 是自由变量, 表达式是绑定, 表达式是返回自由变量, 是直接返回自由变量绑定, 是直接变量,
// 读取直接变量, 是文件引用节点, 读取文件引用节点, 读取式自由硬性变量,
// 模式匹配新变量转自由变量, 式文件引用替换, 表达式收集元素, 文件定义引用式,
// 简单内联虑变换, 树组找到定义, 解构抽象并继续, 解构多抽象并继续, 解构抽象不重复名称,
// 打开首隐式派类型, 解构抽象不重复名并继续.
//
// Builders and readers of the shapes the front end makes most: calls
// 式节点(函数调用, [head, 参数节点(form)[args…]…]), function types
// 式节点(箭头类型节点, [domains…, result]) and implicitly quantified types
// 式节点(隐式派类型节点(n), [n nested binders around the type]); then tests and
// readers of variables and file references, and the openers that hand a
// binder's name and body on to a continuation.
//
// The builders draw no fresh name. The openers draw as 解构抽象 and
// 解构抽象名称条件 do, and 简单内联虑变换 draws one "变_" name per call.
#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"

namespace 棠舟 {

// ---------------------------------------------------------------------------
// Calls and function types.

// 式节点(参数节点(参式), 子式们).
表达式 参数节点式(参数形式 参式, const 列<表达式>& 子式们);

// 式节点(函数调用, 缀(头, 参数们)); a call as 头 is nested, not extended.
表达式 函数调用式(const 表达式& 头, const 列<表达式>& 参数们);

// A call of 头 with one argument node holding all of 子式们.
表达式 分组函数调用式(参数形式 参式, const 表达式& 头, const 列<表达式>& 子式们);

// (头, every argument expression in order); the forms are dropped.
std::pair<表达式, 列<表达式>> 解构函数调用式(const 表达式& 式);

// 式 applied to one more argument: appended to 式 when it is a 函数调用 node,
// so calls stay flat.
表达式 添加函数调用参数(const 表达式& 式, 参数形式 参式, const 表达式& 参数);

// Undoes one 添加函数调用参数: (前部, 形, 参数), 前部 the bare head when only
// the head stands before the last argument.
std::tuple<表达式, 参数形式, 表达式> 拆分函数调用末参数(const 表达式& 式);

// An arrow; an arrow result is flattened into it (the parameter side is not).
表达式 函数类型(const 表达式& 参数类型, const 表达式& 结果类型);

// An arrow over all the parameter types and the result, nothing flattened.
表达式 多参数函数类型(const 列<表达式>& 参数类型们, const 表达式& 结果类型);

// 可有 (domains, result) of an arrow, 可无 for any other tree.
或可有<std::pair<列<表达式>, 表达式>> 拆分多参数函数类型(const 表达式& 式);

// 可有 (first domain, the rest as a type) of an arrow, 可无 for any other tree.
或可有<std::pair<表达式, 表达式>> 拆分首函数类型参数(const 表达式& 式);

// 类型 quantified over 名称 as its new first parameter.
表达式 隐式类型函数类型(const 字符串& 名称, const 表达式& 类型);
表达式 隐式类型函数类型(const 共享名& 名称, const 表达式& 类型);

// The quantified type with its first parameter replaced by 类型参数.
表达式 应用首隐式类型参数(const 表达式& 类型, const 表达式& 类型参数);

// 自由变量(名称), a type variable for 隐式类型函数类型.
表达式 自由变量类型(const 字符串& 名称);

// The type of a built-in constant.
表达式 内建物类型(内建常量 c);

// The basic types, built once by the initialiser and shared.
const 表达式& 整数类型();
const 表达式& 爻类型();
const 表达式& 字符串类型();
const 表达式& 动态分类值类型();
const 表达式& 有类型();

// ---------------------------------------------------------------------------
// Predicates, readers and binder openers.

爻 是自由变量(const 表达式& 式);
爻 表达式是绑定(const 表达式& 式);

// A binder whose opened body is its own variable.
爻 表达式是返回自由变量(const 表达式& 式);

// A binder whose opened body is a direct variable of its own name.
爻 是直接返回自由变量绑定(const 表达式& 式);

// A 自由变量 or a childless 非自由变量节点, inside any number of single-child
// 自由变量标注节点 wrappers.
爻 是直接变量(const 表达式& 式);
字符串 读取直接变量(const 表达式& 式);

// A childless 文件引用节点, inside any number of single-child wrappers.
爻 是文件引用节点(const 表达式& 式);
字符串 读取文件引用节点(const 表达式& 式);

// Every 自由变量's name in tree order; node kinds are never looked at.
列<字符串> 读取式自由硬性变量(const 表达式& 式);

// 模式匹配新变量 nodes become free variables of their names (children
// dropped); binders are reopened as 抽象表达式操作 does.
表达式 模式匹配新变量转自由变量(const 表达式& 式);

// Each childless 文件引用节点 for which 替换(path) gives 可有 x becomes x (not
// rewritten further); binders are reopened as 抽象表达式操作 does.
template <class 替换类型>
表达式 式文件引用替换(替换类型&& 替换, const 表达式& 式);

// 操作 on every subtree in pre-order, binders opened with 解构抽象 after 操作
// has seen them; the 可有 answers in that order.
template <class 操作类型>
auto 表达式收集元素(操作类型&& 操作, const 表达式& 式);

// 式节点(文件定义引用节点(文件名, 定义名, 序数), 罄).
表达式 文件定义引用式(const 字符串& 文件名, const 字符串& 定义名, 整数 序数);

// 内联虑[值, 名.体] for a fresh 名 = 下个字符序数("变_"), drawn first; 体 is
// 继续(名), or 自由变量(名) when there is no 继续.
表达式 简单内联虑变换(const 表达式& 值, const 或可有<std::function<表达式(const 字符串&)>>& 继续);

// (publicity, definition) of the first entry called 名称.
std::pair<爻, 表达式> 树组找到定义(const 表达式树组& 树组, const 字符串& 名称);

// 继续(name, body) of 解构抽象(式).
template <class 继续类型>
auto 解构抽象并继续(const 表达式& 式, 继续类型&& 继续);

// Opens 个数 binders, outermost first, and calls 继续(名称们 followed by their
// names, the rest).
template <class 继续类型>
auto 解构多抽象并继续(整数 个数, const 列<字符串>& 名称们, const 表达式& 式, 继续类型&& 继续);

// 解构抽象名称条件 with the names not in 已用名称们 acceptable.
std::pair<字符串, 表达式> 解构抽象不重复名称(const 表达式& 式, const 列<字符串>& 已用名称们);

// (name, the rest) of a quantified type whose first parameter is opened as
// 自由变量(name).
std::pair<字符串, 表达式> 打开首隐式派类型(const 表达式& 类型, const 列<字符串>& 已用名称们);

// 继续(name, body) of 解构抽象不重复名称, after checking that the name really
// is none of 已用名称们.
template <class 继续类型>
auto 解构抽象不重复名并继续(const 列<字符串>& 已用名称们, const 表达式& 式, 继续类型&& 继续);

// Builds the five basic types. Runs at start-up after 抽象语法树基础操作.
void 初始化抽象语法树方法();

// ---------------------------------------------------------------------------
// Template definitions.

template <class 替换类型>
表达式 式文件引用替换(替换类型&& 替换, const 表达式& 式) {
  return 树操作细节::重开重写(式, [&](const 表达式& t) -> 或可有<表达式> {
    if (t.是绑定()) return 可无;
    if (!t.是式节点()) return 可有(t);
    if (t.节点().种类() != 节点种类::文件引用节点 || !t.子节点().是罄()) return 可无;
    或可有<表达式> 答 = 替换(t.节点().串一());
    if (答.是可有()) return 答;
    return 可有(t);
  });
}

template <class 操作类型>
auto 表达式收集元素(操作类型&& 操作, const 表达式& 式) {
  using 元素 = typename 树操作细节::可选内容<std::decay_t<std::invoke_result_t<操作类型&, const 表达式&>>>::类型;
  // Frames own their nodes: an opened body exists only here.
  struct 帧 {
    表达式 所有者;
    列<表达式>::迭代器 下个, 末;
  };
  列构造器<元素> 出;
  std::vector<帧> 栈;
  表达式 当前 = 式;
  for (;;) {
    const auto 答 = 操作(当前);
    if (答.是可有()) 出.加(答.内容());
    if (当前.是绑定()) {
      std::pair<字符串, 表达式> 开 = 解构抽象(当前);
      当前 = std::move(开.second);
      continue;
    }
    if (当前.是式节点()) 栈.push_back(帧{当前, 当前.子节点().begin(), 当前.子节点().end()});
    while (!栈.empty() && 栈.back().下个 == 栈.back().末) 栈.pop_back();
    if (栈.empty()) return 出.完成();
    当前 = *栈.back().下个;
    ++栈.back().下个;
  }
}

template <class 继续类型>
auto 解构抽象并继续(const 表达式& 式, 继续类型&& 继续) {
  std::pair<字符串, 表达式> 开 = 解构抽象(式);
  return 继续(开.first, 开.second);
}

template <class 继续类型>
auto 解构多抽象并继续(整数 个数, const 列<字符串>& 名称们, const 表达式& 式, 继续类型&& 继续) {
  列构造器<字符串> 名;
  for (const 字符串& x : 名称们) 名.加(x);
  表达式 余下 = 式;
  while (大于(个数, 0)) {
    std::pair<字符串, 表达式> 开 = 解构抽象(余下);
    名.加(std::move(开.first));
    余下 = std::move(开.second);
    个数 = 整数操作_减(个数, 1);
  }
  const 列<字符串> 全部 = 名.完成();
  return 继续(全部, 余下);
}

namespace 树操作细节 {
[[noreturn]] void 名称重复事故(const 列<字符串>& 已用名称们, const 表达式& 式);
}  // namespace 树操作细节

template <class 继续类型>
auto 解构抽象不重复名并继续(const 列<字符串>& 已用名称们, const 表达式& 式, 继续类型&& 继续) {
  std::pair<字符串, 表达式> 开 = 解构抽象不重复名称(式, 已用名称们);
  if (存在吗([&](const 字符串& x) { return 字符串相等吗(x, 开.first); }, 已用名称们)) {
    树操作细节::名称重复事故(已用名称们, 式);
  }
  return 继续(开.first, 开.second);
}

}  // namespace 棠舟
