#include "运行时支持库/原生/标准流.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/控制台.hpp"

namespace 棠舟 {
namespace {

// "-" for a closed descriptor, else its access mode and whether it is /dev/null.
std::string 描述(int 描述符) {
  const int 模式 = fcntl(描述符, F_GETFL);
  if (模式 == -1) return "-";
  struct stat 此, 空;
  const bool 是空设备 =
      fstat(描述符, &此) == 0 && stat("/dev/null", &空) == 0 && 此.st_rdev == 空.st_rdev && S_ISCHR(此.st_mode);
  const int 访问 = 模式 & O_ACCMODE;
  return std::string(访问 == O_RDONLY ? "r" : 访问 == O_WRONLY ? "w" : "rw") + (是空设备 ? "空" : "");
}

TEST(标准流, 关闭的标准流打开为空设备) {
  struct 例 {
    std::vector<int> 关闭;
    std::string 结果;
  };
  // Before the case closes its streams, 0 is /dev/null opened read-write
  // and 1 and 2 are the write ends of the pipes that collect the output.
  const 例 各例[] = {
      {{}, "rw空 w w|ok"},  // open streams are left as they are
      {{0}, "r空 w w|ok"},      {{1}, "rw空 w空 w|ok"},        {{2}, "rw空 w w空|ok"},
      {{0, 2}, "r空 w w空|ok"}, {{0, 1, 2}, "r空 w空 w空|ok"},
  };
  for (const 例& e : 各例) {
    // The report goes out on a descriptor above the standard ones, since any
    // of them may be closed.
    const 测试::子进程结果 r = 测试::分叉运行([&] {
      const int 报告 = fcntl(1, F_DUPFD_CLOEXEC, 10);
      close(0);
      if (open("/dev/null", O_RDWR) != 0) _exit(3);
      for (int d : e.关闭) close(d);
      确保标准流已打开();
      std::string 出 = 描述(0) + " " + 描述(1) + " " + 描述(2);
      // A descriptor opened afterwards never takes a standard stream's number.
      出 += open("/dev/null", O_RDONLY) > 2 ? "|ok" : "|taken";
      if (write(报告, 出.data(), 出.size()) < 0) _exit(4);
    });
    EXPECT_EQ(r.状态, 0);
    EXPECT_BYTES(r.标准输出, e.结果);
  }
}

const std::string 写满 = "写入标准输出失败：No space left on device\n";

// Each console writer of standard output counts, the standard error writer
// does not; the end of the run reports the first failure once and fails.
TEST(标准流, 标准输出写入失败使运行失败) {
  const struct {
    const char* 名;
    std::function<void()> 写;
    int 终态;  // the status the run would end with
    int 状态;
    std::string 标准错误;
  } 例[] = {
      {"print", [] { 棠舟_打印字符串("x"); }, 0, 1, 写满},
      {"print_empty", [] { 棠舟_打印字符串(""); }, 0, 0, ""},
      {"line", [] { 棠舟_打印行(""); }, 0, 1, 写满},
      {"twice", [] { 棠舟_打印行("a"), 棠舟_打印行("b"); }, 0, 1, 写满},
      {"failing_run_keeps_status", [] { 棠舟_打印行("a"); }, 3, 3, 写满},
      // Left in the buffer, it fails only at the flush of the run's end.
      {"unflushed", [] { std::fputs("x", stdout); }, 0, 1, 写满},
      // The two fatal ends report it after their own output.
      {"native_failure", [] { 棠舟_打印行("a"), 原生失败("m"); }, 0, 1, "m\n" + 写满},
      {"uncaught_error",
       [] { 棠舟_打印行("a"), 全局异常处理器("m"); },
       0,
       1,
       "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\nm\n" + 写满},
      // Standard error on /dev/full as well: its write fails unseen.
      {"stderr_only", [] { 棠舟_标准错误打印行("e"); }, 0, 0, ""},
  };
  for (const auto& e : 例) {
    const bool 错也满 = std::string(e.名) == "stderr_only";
    const 测试::子进程结果 r = 测试::分叉运行([&] {
      const int 满 = open("/dev/full", O_WRONLY);
      if (满 < 0 || dup2(满, 1) < 0 || (错也满 && dup2(满, 2) < 0)) _exit(9);
      e.写();
      std::exit(计入标准输出失败(e.终态));
    });
    EXPECT_EQ(r.状态, e.状态) << e.名;
    EXPECT_BYTES(r.标准错误, e.标准错误) << e.名;
  }
}

}  // namespace
}  // namespace 棠舟
