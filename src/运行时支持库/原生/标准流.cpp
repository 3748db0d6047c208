#include "运行时支持库/原生/标准流.hpp"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace 棠舟 {
namespace {

// Trivially destructible, so the end of the run can read it at any point of
// the exit.
struct 标准输出状态 {
  int 首个错误号;  // 0 while every write succeeded
  bool 已报告;
};

标准输出状态& 标准输出() {
  static 标准输出状态 状态{};
  return 状态;
}

}  // namespace

void 确保标准流已打开() {
  for (int 描述符 = 0; 描述符 <= 2; ++描述符) {
    if (fcntl(描述符, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower streams are open by now, so the open takes this very number.
    int 新;
    do {
      新 = open("/dev/null", 描述符 == 0 ? O_RDONLY : O_WRONLY);
    } while (新 == -1 && errno == EINTR);
    if (新 == -1 || 新 == 描述符) continue;
    dup2(新, 描述符);
    close(新);
  }
}

void 记下标准输出失败(int 错误号) {
  标准输出状态& 状态 = 标准输出();
  if (状态.首个错误号 == 0) 状态.首个错误号 = 错误号 != 0 ? 错误号 : EIO;
}

int 计入标准输出失败(int 状态) {
  // Buffered bytes of a write that did not flush would only fail at exit,
  // after the status is chosen.
  errno = 0;
  if (std::fflush(stdout) != 0) 记下标准输出失败(errno);
  标准输出状态& 输出 = 标准输出();
  if (输出.首个错误号 == 0) return 状态;
  if (!输出.已报告) {
    输出.已报告 = true;
    std::fprintf(stderr, "写入标准输出失败：%s\n", std::strerror(输出.首个错误号));
    std::fflush(stderr);
  }
  return 状态 == 0 ? 1 : 状态;
}

}  // namespace 棠舟
