#include "运行时支持库/原生/子进程.hpp"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/失败.hpp"

extern char** environ;

namespace 棠舟 {
namespace {

// The signals this process ignores for itself, which children begin with at
// their default action (an ignored signal would stay ignored across exec).
struct 子进程默认信号 {
  sigset_t 集;
  bool 有 = false;
};

子进程默认信号& 默认信号() {
  static 子进程默认信号 状态;
  return 状态;
}

// The spawn attributes: none, or the default action for those signals.
class 派生属性 {
 public:
  派生属性() {
    const 子进程默认信号& 默认 = 默认信号();
    if (!默认.有) return;
    if (posix_spawnattr_init(&属性_) != 0) 原生失败("无法设置子进程属性");
    if (posix_spawnattr_setsigdefault(&属性_, &默认.集) != 0 ||
        posix_spawnattr_setflags(&属性_, POSIX_SPAWN_SETSIGDEF) != 0) {
      原生失败("无法设置子进程属性");
    }
    有_ = true;
  }
  ~派生属性() {
    if (有_) posix_spawnattr_destroy(&属性_);
  }
  派生属性(const 派生属性&) = delete;
  派生属性& operator=(const 派生属性&) = delete;
  const posix_spawnattr_t* 指针() const { return 有_ ? &属性_ : nullptr; }

 private:
  posix_spawnattr_t 属性_{};
  bool 有_ = false;
};

// n + 2 pointers must not overflow the byte size of the vector.
constexpr 整数 参数个数上限 = 2305843009213693949;  // 2^61 − 3

// 命令, the arguments in order, then a null pointer. One allocation; the
// pointers point into the strings themselves, so NUL ends an argument.
class 参数向量 {
 public:
  参数向量(const 字符串& 命令, const 混合数组引用类& 参数数组) {
    const 整数 n = 参数数组.读<整数>(1);
    if (n > 参数个数上限) 原生失败("子进程参数过多");
    槽_ = static_cast<char**>(std::malloc(static_cast<std::size_t>(n + 2) * sizeof(char*)));
    if (槽_ == nullptr) 原生失败("无法分配子进程参数数组");
    槽_[0] = const_cast<char*>(命令.c_str());
    if (n > 0) {
      const auto& 元素 = 参数数组.读<数组引用类<字符串>>(0);
      for (整数 i = 0; i < n; ++i) 槽_[i + 1] = const_cast<char*>(元素.读(i).c_str());
    }
    槽_[n + 1] = nullptr;
  }
  ~参数向量() { 释放(); }
  参数向量(const 参数向量&) = delete;
  参数向量& operator=(const 参数向量&) = delete;

  char* const* 槽() const { return 槽_; }
  // The vector is freed as soon as the spawn call has returned.
  void 释放() {
    std::free(槽_);
    槽_ = nullptr;
  }

 private:
  char** 槽_ = nullptr;
};

void 写派生失败行(const 字符串& 命令, int 错误号) {
  std::fprintf(stderr, "派生子进程失败： %s: %s\n", 显示控制字符(命令.c_str()).c_str(), std::strerror(错误号));
}

void 写等待失败行(int 错误号) { std::fprintf(stderr, "等待子进程失败： %s\n", std::strerror(错误号)); }

// How a wait ended. A failure is known by waitpid's result, not by errno: one
// that leaves the error number 0 is still a failure, which the runners word
// apart (no wait line; 运行并传递输出 gives 1).
struct 等待结果 {
  bool 失败 = false;
  int 错误号 = 0;
};

// waitpid with no options, repeated while a signal interrupts it.
等待结果 等待子进程(pid_t 进程号, int& 状态) {
  while (waitpid(进程号, &状态, 0) < 0) {
    if (errno != EINTR) return {true, errno};
  }
  return {};
}

// A normal exit gives its code, death by signal n gives 128 + n, anything else
// (a stopped child) 1.
整数 状态号(int 状态) {
  if (WIFEXITED(状态)) return WEXITSTATUS(状态);
  if (WIFSIGNALED(状态)) return 128 + WTERMSIG(状态);
  return 1;
}

int 添加标志(int 描述符, int 取, int 设, int 标志) {
  int 原有 = fcntl(描述符, 取);
  if (原有 == -1 || fcntl(描述符, 设, 原有 | 标志) == -1) return errno;
  return 0;
}

// Moves a pipe end that took a free standard stream number (this process
// started with 0, 1 or 2 closed) to 3 or above, so that the file actions that
// set up the child's streams cannot close or replace it. Every end ends up
// close-on-exec. 0 or the error number.
int 移出标准流(int& 端) {
  if (端 > 2) return 添加标志(端, F_GETFD, F_SETFD, FD_CLOEXEC);
  const int 新 = fcntl(端, F_DUPFD_CLOEXEC, 3);
  if (新 == -1) return errno;
  close(端);
  端 = 新;
  return 0;
}

// A pipe whose ends are close-on-exec, at descriptor 3 or above, and whose
// read end does not block (the write end is the child's and stays blocking).
// 0 or the error number.
int 创建捕获管道(int 端[2]) {
  端[0] = 端[1] = -1;
  if (pipe(端) != 0) return errno;
  int 错误号 = 移出标准流(端[0]);
  if (错误号 == 0) 错误号 = 移出标准流(端[1]);
  if (错误号 == 0) 错误号 = 添加标志(端[0], F_GETFL, F_SETFL, O_NONBLOCK);
  if (错误号 != 0) {
    close(端[0]);
    close(端[1]);
    端[0] = 端[1] = -1;
  }
  return 错误号;
}

struct 派生结果 {
  int 错误号 = 0;
  pid_t 进程号 = -1;
  int 输出读端 = -1;
  int 错误读端 = -1;
};

// The error number of the first failing step, or 0. Without capture every
// standard stream is /dev/null; with capture standard output and error go to
// two pipes whose read ends are handed back.
派生结果 派生进程(const 字符串& 命令, 参数向量& 向量, bool 捕获) {
  派生结果 结果;
  const 派生属性 属性;
  if (!捕获) {
    posix_spawn_file_actions_t 动作;
    结果.错误号 = posix_spawn_file_actions_init(&动作);
    if (结果.错误号 != 0) return 结果;
    int& e = 结果.错误号;
    e = posix_spawn_file_actions_addopen(&动作, 0, "/dev/null", O_RDONLY, 0);
    if (e == 0) e = posix_spawn_file_actions_addopen(&动作, 1, "/dev/null", O_WRONLY, 0);
    if (e == 0) e = posix_spawn_file_actions_addopen(&动作, 2, "/dev/null", O_WRONLY, 0);
    if (e == 0) e = posix_spawnp(&结果.进程号, 命令.c_str(), &动作, 属性.指针(), 向量.槽(), environ);
    向量.释放();
    posix_spawn_file_actions_destroy(&动作);
    return 结果;
  }

  int 输出[2], 错误[2];
  int& e = 结果.错误号;
  e = 创建捕获管道(输出);
  if (e != 0) return 结果;
  e = 创建捕获管道(错误);
  if (e != 0) {
    close(输出[0]);
    close(输出[1]);
    return 结果;
  }
  posix_spawn_file_actions_t 动作;
  e = posix_spawn_file_actions_init(&动作);
  if (e == 0) {
    e = posix_spawn_file_actions_addopen(&动作, 0, "/dev/null", O_RDONLY, 0);
    if (e == 0) e = posix_spawn_file_actions_adddup2(&动作, 输出[1], 1);
    if (e == 0) e = posix_spawn_file_actions_addclose(&动作, 输出[0]);
    if (e == 0 && 输出[1] != 1) e = posix_spawn_file_actions_addclose(&动作, 输出[1]);
    if (e == 0) e = posix_spawn_file_actions_adddup2(&动作, 错误[1], 2);
    if (e == 0) e = posix_spawn_file_actions_addclose(&动作, 错误[0]);
    if (e == 0 && 错误[1] != 2) e = posix_spawn_file_actions_addclose(&动作, 错误[1]);
    if (e == 0) e = posix_spawnp(&结果.进程号, 命令.c_str(), &动作, 属性.指针(), 向量.槽(), environ);
    向量.释放();
    posix_spawn_file_actions_destroy(&动作);
  }
  // Only the child and its descendants hold the write ends now, so end of
  // file comes when the last of them has closed its copy.
  close(输出[1]);
  close(错误[1]);
  if (e != 0) {
    close(输出[0]);
    close(错误[0]);
    return 结果;
  }
  结果.输出读端 = 输出[0];
  结果.错误读端 = 错误[0];
  return 结果;
}

// One stream's bytes, kept NUL-terminated; the capacity doubles from 1.
struct 输出缓冲 {
  char* 数据 = nullptr;
  std::size_t 长 = 0;
  std::size_t 容 = 0;

  bool 分配() {
    数据 = static_cast<char*>(std::malloc(1));
    if (数据 == nullptr) return false;
    数据[0] = '\0';
    容 = 1;
    return true;
  }
  // false when the length overflows or the buffer cannot grow.
  bool 追加(const char* 字节, std::size_t 个数) {
    if (个数 > SIZE_MAX - 1 - 长) return false;
    const std::size_t 需要 = 长 + 个数 + 1;
    std::size_t 新容 = 容;
    while (新容 < 需要) {
      if (新容 > SIZE_MAX / 2) return false;
      新容 *= 2;
    }
    if (新容 != 容) {
      char* 新数据 = static_cast<char*>(std::realloc(数据, 新容));
      if (新数据 == nullptr) return false;
      数据 = 新数据;
      容 = 新容;
    }
    std::memcpy(数据 + 长, 字节, 个数);
    长 += 个数;
    数据[长] = '\0';
    return true;
  }
  void 释放() {
    std::free(数据);
    数据 = nullptr;
  }
};

// Reads both pipes in one loop, output first, so that a child writing much to
// one stream while the other is unread never blocks. 0 or the error number of
// the first I/O failure; every read end is closed on return.
// With 输出上限, standard output is read to at most 输出上限 + 1 bytes; *超限
// then tells whether that many came, and reading stops there.
int 排空管道(int 输出读端, int 错误读端, 输出缓冲& 输出, 输出缓冲& 错误, std::size_t 输出上限 = SIZE_MAX,
             bool* 超限 = nullptr) {
  int 端[2] = {输出读端, 错误读端};
  输出缓冲* 缓冲[2] = {&输出, &错误};
  char 暂存[16384];
  int 错误号 = 0;
  while ((端[0] >= 0 || 端[1] >= 0) && 错误号 == 0 && !(超限 != nullptr && *超限)) {
    pollfd 等待[2] = {{端[0], POLLIN, 0}, {端[1], POLLIN, 0}};  // a closed end is -1: poll skips it
    if (poll(等待, 2, -1) < 0) {
      if (errno == EINTR) continue;
      错误号 = errno;
      break;
    }
    for (int k = 0; k < 2 && 错误号 == 0; ++k) {
      if (端[k] < 0 || 等待[k].revents == 0) continue;
      if (等待[k].revents & POLLNVAL) {
        错误号 = EBADF;
        break;
      }
      if (!(等待[k].revents & (POLLIN | POLLERR | POLLHUP))) continue;
      for (;;) {
        std::size_t 可读 = sizeof 暂存;
        if (k == 0 && 输出上限 != SIZE_MAX) {
          if (输出.长 > 输出上限) {
            *超限 = true;
            break;
          }
          可读 = std::min(可读, 输出上限 + 1 - 输出.长);
        }
        ssize_t 读到 = read(端[k], 暂存, 可读);
        if (读到 > 0) {
          if (!缓冲[k]->追加(暂存, static_cast<std::size_t>(读到))) {
            错误号 = ENOMEM;
            break;
          }
          continue;
        }
        if (读到 == 0) {
          close(端[k]);
          端[k] = -1;
          break;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) 错误号 = errno;
        break;
      }
    }
  }
  for (int& 描述符 : 端) {
    if (描述符 >= 0) close(描述符);
    描述符 = -1;
  }
  return 错误号;
}

字符串 取出文字(输出缓冲& 缓冲) {
  if (缓冲.长 > 字节串长度上限) 原生失败("字节串长度超过运行时上限");
  字符串 文字(缓冲.数据, 缓冲.长);
  缓冲.释放();
  return 文字;
}

}  // namespace

namespace {

std::atomic<pid_t> 捕获中进程号{0};

struct 有限输出 {
  爻 成功;
  爻 超限;
  字符串 标准输出;
  字符串 错误输出;
};

有限输出 捕获运行(const 字符串& 命令, const 混合数组引用类& 参数数组, std::size_t 上限) {
  参数向量 向量(命令, 参数数组);
  输出缓冲 输出, 错误;
  if (!输出.分配() || !错误.分配()) 原生失败("无法分配子进程输出缓冲区");
  const 派生结果 派生 = 派生进程(命令, 向量, true);
  if (派生.错误号 != 0) {
    写派生失败行(命令, 派生.错误号);
    原生失败("派生子进程失败");
  }
  捕获中进程号.store(派生.进程号);
  bool 超限 = false;
  const int 读写错误号 = 排空管道(派生.输出读端, 派生.错误读端, 输出, 错误, 上限, &超限);
  if (超限) kill(派生.进程号, SIGKILL);
  int 状态 = 0;
  const 等待结果 等待 = 等待子进程(派生.进程号, 状态);  // also after an I/O failure: no child is left unreaped
  捕获中进程号.store(0);
  if (读写错误号 != 0 || 等待.失败) {
    输出.释放();
    错误.释放();
    std::fprintf(stderr, "子进程输入输出失败： %s\n", std::strerror(读写错误号 != 0 ? 读写错误号 : 等待.错误号));
    原生失败("子进程执行失败");
  }
  const 爻 成功 = WIFEXITED(状态) && WEXITSTATUS(状态) == 0;
  字符串 标准输出 = 取出文字(输出);
  字符串 错误输出 = 取出文字(错误);
  return {成功, 超限, std::move(标准输出), std::move(错误输出)};
}

}  // namespace

std::tuple<爻, 字符串, 字符串> 棠舟_同步运行子进程并获取输出(const 字符串& 命令, const 混合数组引用类& 参数数组) {
  有限输出 结果 = 捕获运行(命令, 参数数组, SIZE_MAX);
  return {结果.成功, std::move(结果.标准输出), std::move(结果.错误输出)};
}

std::tuple<爻, 爻, 字符串, 字符串> 棠舟_同步运行子进程并获取有限输出(const 字符串& 命令, const 混合数组引用类& 参数数组,
                                                                     整数 上限) {
  const std::size_t 字节 = 上限 < 0 ? 0 : static_cast<std::size_t>(上限);
  有限输出 结果 = 捕获运行(命令, 参数数组, std::min<std::size_t>(字节, SIZE_MAX - 1));
  return {结果.成功, 结果.超限, std::move(结果.标准输出), std::move(结果.错误输出)};
}

void 棠舟_本进程忽略信号(int 信号) {
  struct sigaction 原有 {};
  if (sigaction(信号, nullptr, &原有) != 0 || 原有.sa_handler == SIG_IGN) return;
  子进程默认信号& 默认 = 默认信号();
  if (!默认.有) sigemptyset(&默认.集);
  sigaddset(&默认.集, 信号);
  默认.有 = true;
  signal(信号, SIG_IGN);
}

整数 棠舟_捕获中的子进程() { return 捕获中进程号.load(); }

爻 棠舟_同步运行子进程(const 字符串& 命令, const 混合数组引用类& 参数数组) {
  参数向量 向量(命令, 参数数组);
  const 派生结果 派生 = 派生进程(命令, 向量, false);
  if (派生.错误号 != 0) {
    写派生失败行(命令, 派生.错误号);
    return 阴;
  }
  int 状态 = 0;
  const 等待结果 等待 = 等待子进程(派生.进程号, 状态);
  if (等待.失败) {
    if (等待.错误号 != 0) 写等待失败行(等待.错误号);
    return 阴;
  }
  return WIFEXITED(状态) && WEXITSTATUS(状态) == 0;
}

namespace {

// The spawn of the two runners that inherit output: file actions of their own,
// no capture. The error number of the first failing step, or 0.
int 派生继承进程(const 字符串& 命令, 参数向量& 向量, bool 输入来自空设备, pid_t& 进程号) {
  const 派生属性 属性;
  posix_spawn_file_actions_t 动作;
  int e = posix_spawn_file_actions_init(&动作);
  if (e != 0) return e;
  if (输入来自空设备) e = posix_spawn_file_actions_addopen(&动作, 0, "/dev/null", O_RDONLY, 0);
  if (e == 0) e = posix_spawnp(&进程号, 命令.c_str(), &动作, 属性.指针(), 向量.槽(), environ);
  向量.释放();
  posix_spawn_file_actions_destroy(&动作);
  return e;
}

}  // namespace

整数 棠舟_同步运行子进程并传递输出(const 字符串& 命令, const 混合数组引用类& 参数数组) {
  参数向量 向量(命令, 参数数组);
  pid_t 进程号 = -1;
  const int 派生错误号 = 派生继承进程(命令, 向量, true, 进程号);
  if (派生错误号 != 0) {
    写派生失败行(命令, 派生错误号);
    return 派生错误号;
  }
  int 状态 = 0;
  const 等待结果 等待 = 等待子进程(进程号, 状态);
  if (等待.失败) {
    if (等待.错误号 == 0) return 1;
    写等待失败行(等待.错误号);
    return 等待.错误号;
  }
  return 状态号(状态);
}

整数 棠舟_同步运行子进程并继承标准流(const 字符串& 命令, const 混合数组引用类& 参数数组) {
  参数向量 向量(命令, 参数数组);
  pid_t 进程号 = -1;
  const int 派生错误号 = 派生继承进程(命令, 向量, false, 进程号);
  if (派生错误号 != 0) {
    写派生失败行(命令, 派生错误号);
    return 127;
  }
  int 状态 = 0;
  const 等待结果 等待 = 等待子进程(进程号, 状态);
  if (等待.失败) {
    if (等待.错误号 != 0) 写等待失败行(等待.错误号);
    return 1;
  }
  return 状态号(状态);
}

}  // namespace 棠舟
