#include "标准库/数学运算/随机.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(随机, 范围与取模) {
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(获取随机整数(1), 0);
    整数 r = 获取随机整数(0);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 2147483647);
    EXPECT_GE(获取随机整数(-5), 0);
    整数 d = 获取随机整数(6);
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 6);
    小数 x = 获取随机小数(元);
    EXPECT_GE(x, 0.0);
    EXPECT_LE(x, 1.0);
  }
}

TEST(随机, 同一种子给出同一序列) {
  播种随机数(12345);
  整数 甲 = 获取随机整数(0), 乙 = 获取随机整数(0);
  播种随机数(12345);
  EXPECT_EQ(获取随机整数(0), 甲);
  EXPECT_EQ(获取随机整数(0), 乙);
}

// The start-up seeds the generator with the time in whole seconds: the child
// reports the second it saw and its first draw.
TEST(随机, 启动时以秒数播种) {
  for (int 尝试 = 0; 尝试 < 3; ++尝试) {
    测试::子进程结果 结果 = 测试::运行程序({测试::子程序路径(), "random"});
    ASSERT_EQ(结果.状态, 0);
    long long 秒 = 0, 抽得 = 0;
    ASSERT_EQ(std::sscanf(结果.标准输出.c_str(), "%lld %lld", &秒, &抽得), 2) << 结果.标准输出;
    播种随机数(static_cast<unsigned>(秒));
    if (获取随机整数(0) == 抽得) return;
  }
  ADD_FAILURE() << "no run drew the first number of its start-up second";
}

}  // namespace
}  // namespace 棠舟
