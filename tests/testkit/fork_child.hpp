// Runs a piece of the test in a forked copy of the test process, with its
// standard output and error captured, so that a native failure (which writes
// its lines and exits) is seen from outside: exact bytes and exit status.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "testkit.hpp"

namespace 测试 {

// f runs in the child; returning from it exits with status 0.
inline 子进程结果 在分叉子进程中运行(const std::function<void()>& f) {
  std::fflush(nullptr);
  int 出[2], 错[2];
  if (pipe(出) != 0 || pipe(错) != 0) throw std::runtime_error("pipe");
  pid_t 进程号 = fork();
  if (进程号 < 0) throw std::runtime_error("fork");
  if (进程号 == 0) {
    dup2(出[1], 1);
    dup2(错[1], 2);
    for (int 描述符 : {出[0], 出[1], 错[0], 错[1]}) close(描述符);
    f();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  close(出[1]);
  close(错[1]);
  子进程结果 结果;
  int 端[2] = {出[0], 错[0]};
  std::string* 目标[2] = {&结果.标准输出, &结果.标准错误};
  char 缓冲[65536];
  while (端[0] >= 0 || 端[1] >= 0) {
    pollfd 等待[2] = {{端[0], POLLIN, 0}, {端[1], POLLIN, 0}};
    if (poll(等待, 2, -1) < 0) continue;
    for (int k = 0; k < 2; ++k) {
      if (端[k] < 0 || 等待[k].revents == 0) continue;
      ssize_t 读到 = read(端[k], 缓冲, sizeof 缓冲);
      if (读到 > 0) {
        目标[k]->append(缓冲, static_cast<std::size_t>(读到));
      } else {
        close(端[k]);
        端[k] = -1;
      }
    }
  }
  int 状态 = 0;
  waitpid(进程号, &状态, 0);
  if (WIFEXITED(状态)) 结果.状态 = WEXITSTATUS(状态);
  if (WIFSIGNALED(状态)) 结果.信号 = WTERMSIG(状态);
  return 结果;
}

}  // namespace 测试
