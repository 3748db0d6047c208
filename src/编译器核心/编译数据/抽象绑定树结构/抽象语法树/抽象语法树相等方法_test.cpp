/*
 * Checks argument forms and built-in constants pair by pair against the expected answer, and
 * expressions both for the boolean result and for the exact message raised when either side is no
 * free variable.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "标准库/语言核心/异常.hpp"
#include "事故.hpp"

namespace 棠舟 {
namespace {

using 测试::必抛::事故;

TEST(抽象语法树相等方法, 参式相等只认三个无字段形式) {
  const 参数形式 形式[] = {隐式, 显式, 合并式, 多参数形(2), 尾多参数形(2)};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      // Indices 3 and 4 hold the counted forms, so even their diagonal expects 阴.
      EXPECT_EQ(参式相等(形式[i], 形式[j]), i == j && i < 3) << i << "," << j;
    }
  }
}

TEST(抽象语法树相等方法, 内建常量相等) {
  for (内建常量 a : 所有内建常量()) {
    for (内建常量 b : 所有内建常量()) EXPECT_EQ(内建常量相等(a, b), a == b);
  }
}

TEST(抽象语法树相等方法, 表达式相等只比较自由变量) {
  EXPECT_TRUE(表达式相等(自由变量("甲"), 自由变量("甲")));
  // The trailing space counts, as names are compared untrimmed.
  EXPECT_FALSE(表达式相等(自由变量("甲"), 自由变量("甲 ")));
  EXPECT_BYTES(事故([] { 表达式相等(自由变量("甲"), 绑定变量(1)); }),
               "表达式相等只可判断自由变量相等，却得到了「 甲 」，1");
  EXPECT_BYTES(事故([] { 表达式相等(式节点(元组构造节点, 罄), 自由变量("x")); }),
               "表达式相等只可判断自由变量相等，却得到了元组[]，「 x 」");
  // Equal trees that are no free variables raise all the same.
  EXPECT_BYTES(事故([] { 表达式相等(绑定(可无, 绑定变量(1)), 绑定(可无, 绑定变量(1))); }),
               "表达式相等只可判断自由变量相等，却得到了_.1，_.1");
}

}  // namespace
}  // namespace 棠舟
