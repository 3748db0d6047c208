// The zadodu program itself: the start-up drops the leading profiling markers
// before the main program reads its arguments, and every ordinary end of a run
// counts a failed write of standard output.
#include <string>
#include <vector>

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

// The helper child starts like zadodu; with standard output on /dev/full each
// way of ending reports the failed write once, after its own output, and a
// failing end keeps its status.
TEST(启动, 每种结束方式都计入标准输出写入失败) {
  const std::string 写满 = "写入标准输出失败：No space left on device\n";
  const std::string 头两行 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";
  const struct {
    std::vector<std::string> 参数;
    int 状态;
    std::string 标准错误;
  } 例[] = {
      {{"args", "a", "b"}, 1, 写满},           // the main program returns
      {{"args"}, 0, ""},                       // nothing written
      {{"exit-status", "0"}, 1, 写满},         // 退出, with the write still buffered
      {{"exit-status", "3"}, 3, 写满},
      {{"raise", "消息"}, 1, 头两行 + "消息\n" + 写满},
  };
  for (const auto& e : 例) {
    std::vector<std::string> 命令{"/bin/sh", "-c", "exec \"$0\" \"$@\" > /dev/full", 测试::子程序路径()};
    命令.insert(命令.end(), e.参数.begin(), e.参数.end());
    const 测试::子进程结果 r = 测试::运行程序(命令);
    EXPECT_EQ(r.状态, e.状态) << e.参数[0];
    EXPECT_BYTES(r.标准错误, e.标准错误) << e.参数[0];
  }
}

}  // namespace
