// The zadodu program itself: the start-up drops the leading profiling markers
// before the main program reads its arguments, every ordinary end of a run
// counts a failed write of standard output, and running out of memory ends the
// run as an uncaught error.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dezo/入口.hpp"
#include "testkit.hpp"
#include "发布夹具.hpp"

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

// An allocation that fails ends the run with the global handler's output for
// "内存不足" and status 1: where it unwinds to the outermost frame (through a
// protected run, which does not catch it), where it meets a noexcept frame,
// and in zadodu reading a package file of 60000 dependencies (about 100 MiB at
// its peak) under a 24 MiB address space, in which the program itself starts.
TEST(启动, 内存不足时以状态一结束) {
  if (测试::有内存检查器) GTEST_SKIP() << "the sanitizer's shadow memory alone exceeds any address-space limit";
#if !defined(__linux__)
  GTEST_SKIP() << "only Linux enforces an address-space limit";
#endif
  const std::string 限制 = "ulimit -v 24576 && exec \"$0\" \"$@\"";
  测试::临时文件夹 临时;
  std::string 依赖;
  for (int i = 0; i < 60000; ++i) 依赖 += (i ? "，『依" : "『依") + std::to_string(i) + "』";
  测试::写入(临时.路径() + "/根/大/大。包。棠",
             "「名称」者『大』也。「所有者」者『甲』也。「版本」者『0.1.0』也。「简介」者『大』也。"
             "「类型」者「典」【「种类」者「库」也】也。「依赖」者「列」【" +
                 依赖 + "】也。\n");
  const std::map<std::string, std::string> 环境 = 测试::隔离环境(临时.路径() + "/家");
  const std::string 根 = 临时.路径() + "/根";

  const 测试::子进程结果 启动 = 测试::运行程序({"/bin/sh", "-c", 限制, 测试::主程序路径(), "-h"}, "", 环境, 根);
  ASSERT_EQ(启动.状态, 0) << 启动.标准错误;

  const std::string 头两行 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";
  const struct {
    std::vector<std::string> 命令;
    std::string 标准输出;
  } 例[] = {
      {{测试::子程序路径(), "out-of-memory"}, "before"},
      {{测试::子程序路径(), "out-of-memory-noexcept"}, "before"},
      {{测试::主程序路径()}, ""},
  };
  for (const auto& e : 例) {
    std::vector<std::string> 命令{"/bin/sh", "-c", 限制};
    命令.insert(命令.end(), e.命令.begin(), e.命令.end());
    const 测试::子进程结果 r = 测试::运行程序(命令, "", 环境, 根);
    EXPECT_BYTES(r.标准错误, 头两行 + "内存不足\n") << e.命令.back();
    EXPECT_BYTES(r.标准输出, e.标准输出) << e.命令.back();
    EXPECT_EQ(r.状态, 1) << e.命令.back();
    EXPECT_EQ(r.信号, 0) << e.命令.back();
  }
}

}  // namespace
