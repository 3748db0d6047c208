#include "运行时支持库/原生/标准流.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"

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

}  // namespace
}  // namespace 棠舟
