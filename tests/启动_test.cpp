// The zadodu program itself: until the publisher exists it starts up, runs its
// (empty) main program and ends with status 0, whatever the markers.
#include <gtest/gtest.h>

#include "testkit.hpp"

namespace {

TEST(启动, 程序启动后正常结束) {
  测试::子进程结果 结果 = 测试::运行程序({测试::主程序路径(), "@棠舟:启用性能分析=1", "参数"});
  EXPECT_EQ(结果.状态, 0);
  EXPECT_BYTES(结果.标准输出, "");
  EXPECT_BYTES(结果.标准错误, "");
}

}  // namespace
