/*
 * Checks the option operations with a value and without one, counting or logging the callbacks to
 * show when they run. It also pins the message raised on reading 可无 and the constructor numbers in
 * the dump.
 */
#include "标准库/数据结构/可选值.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "标准库/数据结构/整数操作.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(可选值, 获取内容与有吗) {
  EXPECT_EQ(获取可有内容(可有(整数{3})), 3);
  EXPECT_TRUE(有吗(可有(字符串(""))));
  EXPECT_FALSE(有吗(或可有<整数>(可无)));
  // The handler returns the raised message; had nothing been raised, the result would be "" and
  // the comparison below would fail.
  字符串 消息 = 尝试运行(
      [] {
        获取可有内容(或可有<整数>(可无));
        return 字符串();
      },
      [](const 字符串& m) { return m; });
  EXPECT_BYTES(消息, "试图从可无中获取信息");
}

TEST(可选值, 可有态射对可无不调用函数) {
  int 次数 = 0;
  auto f = [&](整数 x) {
    ++次数;
    return 整数表示(x);
  };
  或可有<字符串> 有值 = 可有态射(可有(整数{4}), f);
  EXPECT_EQ(获取可有内容(有值), "4");
  EXPECT_FALSE(有吗(可有态射(或可有<整数>(可无), f)));
  EXPECT_EQ(次数, 1);
}

TEST(可选值, 相等先传a的内容且只在两者都有时调用) {
  std::vector<std::string> 经过;
  auto e = [&](整数 x, 整数 y) {
    经过.push_back(std::to_string(x) + "," + std::to_string(y));
    return x == y;
  };
  const 或可有<整数> 无 = 可无;
  EXPECT_TRUE(可选值相等(e, 无, 无));
  EXPECT_FALSE(可选值相等(e, 可有(整数{1}), 无));
  EXPECT_FALSE(可选值相等(e, 无, 可有(整数{1})));
  // Checked before the call with two values, so the log shows that the three calls above never
  // reached e.
  EXPECT_TRUE(经过.empty());
  EXPECT_FALSE(可选值相等(e, 可有(整数{1}), 可有(整数{2})));
  EXPECT_EQ(经过, (std::vector<std::string>{"1,2"}));
}

TEST(可选值, 转储显示构造器号) {
  EXPECT_BYTES(转储文字(可有(整数{5})), "<构造器(1)：元组(1): [整数：5]>");
  EXPECT_BYTES(转储文字(或可有<整数>(可无)), "<构造器(2)：元组(0): []>");
}

}  // namespace
}  // namespace 棠舟
