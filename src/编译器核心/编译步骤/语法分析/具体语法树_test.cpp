/*
 * Tests that 顶层匹配 takes a keyword, spelled as single-character lexemes, off the front of the input
 * and returns the rest, or 可无 when a lexeme differs or is lacking.
 */
#include "编译器核心/编译步骤/语法分析/具体语法树.hpp"

#include <gtest/gtest.h>

#include "标准库/数据结构/字符串术.hpp"

namespace 棠舟 {
namespace {

表达式 字(const 字符串& c) { return 式节点(具体字符节点(c), 罄); }

TEST(具体语法树_顶层匹配, 只认无子节点的单字词素) {
  const 列<表达式> 尾{自由变量("甲")};
  const 列<表达式> 否则甲 = 缀(字("否"), 缀(字("则"), 尾));
  // Nothing to match consumes nothing.
  EXPECT_EQ(顶层匹配(否则甲, 罄), 可有(否则甲));
  EXPECT_EQ(顶层匹配(列<表达式>(), 罄), 可有(列<表达式>()));
  EXPECT_EQ(顶层匹配(否则甲, 串转通字符("否则")), 可有(尾));
  EXPECT_EQ(顶层匹配(否则甲, 串转通字符("否")), 可有(缀(字("则"), 尾)));

  struct 例 {
    const char* 说明;
    列<表达式> 输入;
  };
  // In the child and wrapper cases a plain 则 follows, so only the shape of the first lexeme can
  // cause the refusal.
  const 例 不配[] = {
      {"identifier", {自由变量("否则")}},
      {"string", {式节点(字符串节点("否则"), 罄)}},
      {"character with a child", {式节点(具体字符节点("否"), {字("则")}), 字("则")}},
      {"wrapped character", {式节点(带注释节点({"注"}, 罄), {字("否")}), 字("则")}},
      {"input ends inside the keyword", {字("否")}},
      {"other character", {字("否"), 字("即")}},
      {"empty input", {}},
  };
  for (const 例& e : 不配) {
    EXPECT_FALSE(顶层匹配(e.输入, 串转通字符("否则")).是可有()) << e.说明;
  }
}

}  // namespace
}  // namespace 棠舟
