/*
 * Runs the child program with several statuses and checks that the low eight bits come back (257
 * gives 1, -1 gives 255) with its output intact.
 */
#include "标准库/操作系统/进程.hpp"

#include <gtest/gtest.h>

#include <string>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(进程, 退出状态取低八位且输出已冲刷) {
  const std::pair<std::string, int> 各情形[] = {{"0", 0}, {"1", 1}, {"7", 7}, {"256", 0}, {"257", 1}, {"-1", 255}};
  for (const auto& [状态, 期望] : 各情形) {
    测试::子进程结果 结果 = 测试::运行程序({测试::子程序路径(), "exit-status", 状态});
    EXPECT_EQ(结果.状态, 期望) << 状态;
    EXPECT_BYTES(结果.标准输出, "pending");
  }
}

}  // namespace
}  // namespace 棠舟
