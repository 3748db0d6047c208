// The README's first command: the plan over the example work tree.
#include <gtest/gtest.h>

#include "testkit.hpp"

namespace {

TEST(示例, 计划列出两个包) {
  const auto r = 测试::运行程序({测试::主程序路径()}, "", {}, ZADODU_SOURCE_DIR "/examples");
  EXPECT_EQ(r.状态, 0) << r.标准错误;
  EXPECT_BYTES(r.标准输出,
               "所有者「示例」的包「示例库」  版本：0.1.0\n"
               "所有者「示例」的包「示例程序」  版本：1.2.0\n"
               "以上仅为计划；加 --打包 或 --发布 执行。\n");
  EXPECT_BYTES(r.标准错误, "");
}

}  // namespace
