// Runs a function in a forked copy of the test process and collects what it
// wrote and how it ended. The copy runs the function inside a frame like the
// program's outermost one (an uncaught raise reaches the global handler), so a
// failing native or an uncaught error is seen from outside, byte for byte.
#pragma once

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
  const bool 按时 = 收集子进程输出(出[0], 错[0], -1, "", 结果);
  收尾子进程(pid, 按时, 结果, "a forked copy of the test");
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
