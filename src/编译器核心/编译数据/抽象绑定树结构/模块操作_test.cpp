/*
 * Pins the list helpers on small literal lists: prepending makes a public entry and shares the old
 * list as its tail, labels keep order and repeats, and lookup returns the frontmost match with its
 * 0-based position.
 */
#include "编译器核心/编译数据/抽象绑定树结构/模块操作.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(模块操作, 前加公开项且共享原列) {
  const 文件定义列 一 = 文件定义列前加("甲", 自由变量("x"), 罄);
  ASSERT_EQ(长度(一), 1);
  EXPECT_BYTES(文件定义列项名(一.头()), "甲");
  EXPECT_EQ(文件定义列项公开性(一.头()), 阳);
  EXPECT_EQ(文件定义列项表达式(一.头()), 自由变量("x"));
  const 文件定义列 二 = 文件定义列前加("乙", 绑定变量(1), 一);
  EXPECT_TRUE(二.尾().同一(一));
}

TEST(模块操作, 标签按列序保留重复) {
  EXPECT_TRUE(收集文件定义列标签(罄).是罄());
  const 文件定义列 列 = {{"x", 阳, 自由变量("1")}, {"y", 阴, 自由变量("2")}, {"x", 阳, 自由变量("3")}};
  EXPECT_EQ(收集文件定义列标签(列), (棠舟::列<字符串>{"x", "y", "x"}));
}

TEST(模块操作, 投影找最前的同名项及其位置) {
  EXPECT_FALSE(文件定义列投影(罄, "x").是可有());
  const 文件定义列 定义列 = {{"x", 阳, 自由变量("1")}, {"y", 阴, 自由变量("2")}, {"x", 阳, 自由变量("3")}};
  const auto x = 文件定义列投影(定义列, "x");
  ASSERT_TRUE(x.是可有());
  EXPECT_EQ(x.内容().first, 自由变量("1"));
  EXPECT_EQ(x.内容().second, 0);
  // Publicity plays no part: y is not public and is found.
  const auto y = 文件定义列投影(定义列, "y");
  ASSERT_TRUE(y.是可有());
  EXPECT_EQ(y.内容().first, 自由变量("2"));
  EXPECT_EQ(y.内容().second, 1);
  // "x " and "X" miss the entries named "x", so lookup neither trims nor folds case, and "" is no
  // wildcard.
  for (const char* 别名 : {"z", "x ", "X", ""}) EXPECT_FALSE(文件定义列投影(定义列, 别名).是可有()) << 别名;
}

}  // namespace
}  // namespace 棠舟
