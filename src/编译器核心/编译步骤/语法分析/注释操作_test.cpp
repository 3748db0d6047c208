#include "编译器核心/编译步骤/语法分析/注释操作.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"

namespace 棠舟 {
namespace {

表达式 注(列<字符串> 前, 列<字符串> 后, 表达式 x) { return 式节点(带注释节点(std::move(前), std::move(后)), {std::move(x)}); }

TEST(注释操作, 表层注释只看最外层的单子包装) {
  const 表达式 甲 = 自由变量("甲");
  EXPECT_EQ(表达式表层前置注释(注({"a", "b"}, {"c"}, 甲)), (列<字符串>{"a", "b"}));
  EXPECT_EQ(表达式表层后置注释(注({"a", "b"}, {"c"}, 甲)), (列<字符串>{"c"}));
  // Under a top-level wrapper, or on a node with two children, there are none.
  const 表达式 顶层 = 式节点(顶层注释节点({"t"}, 罄), {注({"a"}, 罄, 甲)});
  EXPECT_TRUE(表达式表层前置注释(顶层).是罄());
  EXPECT_TRUE(表达式表层前置注释(式节点(带注释节点({"a"}, 罄), {甲, 甲})).是罄());
  EXPECT_TRUE(表达式表层后置注释(甲).是罄());
}

TEST(注释操作, 添加与转移) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 已注 = 注({"a"}, {"x"}, 甲);
  EXPECT_TRUE(添加注释列到表达式(甲, 罄, 罄).同一(甲));
  EXPECT_TRUE(添加注释列到表达式(已注, 罄, 罄).同一(已注));
  // Added comments come after those already there, list by list.
  EXPECT_EQ(添加注释列到表达式(已注, {"b"}, {"y"}), 注({"a", "b"}, {"x", "y"}, 甲));
  EXPECT_EQ(添加注释列到表达式(甲, {"b"}, 罄), 注({"b"}, 罄, 甲));
  // A top-level wrapper, or a wrapper with two children, is wrapped in turn.
  const 表达式 顶层 = 式节点(顶层注释节点({"t"}, 罄), {甲});
  EXPECT_EQ(添加注释列到表达式(顶层, {"b"}, 罄), 注({"b"}, 罄, 顶层));

  const 表达式 目标 = 式节点(整数节点(1), 罄);
  EXPECT_TRUE(转移表达式表层注释(甲, 目标).同一(目标));
  EXPECT_EQ(转移表达式表层注释(已注, 注({"p"}, {"q"}, 目标)), 注({"p", "a"}, {"q", "x"}, 目标));
}

}  // namespace
}  // namespace 棠舟
