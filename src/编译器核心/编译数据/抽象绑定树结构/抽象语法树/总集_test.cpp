/*
 * Proves at compile time for types, and at run time by address or equality for functions and
 * values, that names reached through the gathering namespace are the ones declared directly in 棠舟.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集.hpp"

#include <type_traits>

#include <gtest/gtest.h>

namespace 棠舟 {
namespace {

namespace 总 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集;

static_assert(std::is_same_v<总::表达式, 表达式>);
static_assert(std::is_same_v<总::节点名称, 节点名称>);
static_assert(std::is_same_v<总::内建常量, 内建常量>);
static_assert(std::is_same_v<总::结构名称操作, 结构名称操作>);

// Values built through the gathering module are the home module's values.
TEST(总集_抽象语法树总集, 同一定义) {
  EXPECT_TRUE(总::式节点(总::函数调用, 罄) == 式节点(函数调用, 罄));
  EXPECT_EQ(总::式节点(总::函数调用, 罄).节点().种类(), 节点种类::函数调用);
  EXPECT_TRUE(总::拉姆达抽象(总::多参数形(2)) == 拉姆达抽象(多参数形(2)));
  EXPECT_EQ(&总::所有内建常量(), &所有内建常量());
  // Comparing addresses rejects even a forwarding wrapper with identical results; adding an
  // overload would make the bare name ambiguous here.
  EXPECT_EQ(&总::表达式表示, &表达式表示);
  EXPECT_EQ(&总::抽象语法友好表示, &抽象语法友好表示);
  EXPECT_EQ(&总::抽象语法序列化, &抽象语法序列化);
  EXPECT_EQ(&总::解构抽象, &解构抽象);
  EXPECT_EQ(&总::计算表达式复杂度, &计算表达式复杂度);
  EXPECT_EQ(总::缩进长度, 2);
}

}  // namespace
}  // namespace 棠舟
