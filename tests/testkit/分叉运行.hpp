// Runs a function in a forked copy of the test process and collects what it
// wrote and how it ended. The copy runs the function inside a frame like the
// program's outermost one (an uncaught raise reaches the global handler), so a
// failing native or an uncaught error is seen from outside, byte for byte.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "testkit.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/异常.hpp"

namespace 测试 {

inline 子进程结果 分叉运行(const std::function<void()>& f) {
  std::fflush(stdout);
  std::fflush(stderr);
  int 出[2], 错[2];
  if (pipe(出) || pipe(错)) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(出[1], 1);
    dup2(错[1], 2);
    for (int fd : {出[0], 出[1], 错[0], 错[1]}) close(fd);
    try {
      f();
    } catch (棠舟::棠舟异常& 异常) {
      棠舟::全局异常处理器(异常.值);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
  }
  close(出[1]);
  close(错[1]);
  子进程结果 结果;
  bool 出开 = true, 错开 = true;
  char 缓冲[65536];
  while (出开 || 错开) {
    pollfd 等待[2];
    int n = 0;
    if (出开) 等待[n++] = {出[0], POLLIN, 0};
    if (错开) 等待[n++] = {错[0], POLLIN, 0};
    if (poll(等待, static_cast<nfds_t>(n), -1) < 0) continue;
    for (int k = 0; k < n; ++k) {
      if (!等待[k].revents) continue;
      const ssize_t r = read(等待[k].fd, 缓冲, sizeof 缓冲);
      const bool 是出 = 等待[k].fd == 出[0];
      if (r > 0) {
        (是出 ? 结果.标准输出 : 结果.标准错误).append(缓冲, static_cast<std::size_t>(r));
      } else {
        (是出 ? 出开 : 错开) = false;
      }
    }
  }
  close(出[0]);
  close(错[0]);
  int 状态 = 0;
  waitpid(pid, &状态, 0);
  if (WIFEXITED(状态)) 结果.状态 = WEXITSTATUS(状态);
  if (WIFSIGNALED(状态)) 结果.信号 = WTERMSIG(状态);
  return 结果;
}

// The function ends the process through a failing native with this message.
inline ::testing::AssertionResult 原生失败于(const std::function<void()>& f, const std::string& 标准错误) {
  const 子进程结果 r = 分叉运行(f);
  if (r.状态 != 1) return ::testing::AssertionFailure() << "exit status " << r.状态 << ", signal " << r.信号;
  if (!r.标准输出.empty()) return ::testing::AssertionFailure() << "unexpected stdout: " << r.标准输出;
  return 字节相同(r.标准错误, 标准错误);
}

}  // namespace 测试
