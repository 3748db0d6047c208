// The zadodu program itself: the start-up drops the leading profiling markers
// before the main program reads its arguments.
#include <gtest/gtest.h>

#include "dezo/入口.hpp"
#include "testkit.hpp"

namespace {

TEST(启动, 性能分析标记不算参数) {
  测试::子进程结果 结果 = 测试::运行程序({测试::主程序路径(), "@棠舟:启用性能分析=1", "-h"});
  EXPECT_EQ(结果.状态, 0);
  EXPECT_BYTES(结果.标准输出, std::string(棠舟::dezo::入口::帮助) + "\n");
  EXPECT_BYTES(结果.标准错误, "");
}

}  // namespace
