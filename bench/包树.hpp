// What the plan and pack benchmarks share: a generated tree of valid package
// files in a temporary folder, and whole-program runs timed from outside.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "测量.hpp"

namespace 棠舟::基准 {

inline void 写入(const std::string& 路径, const std::string& 内容) {
  std::filesystem::create_directories(std::filesystem::path(路径).parent_path());
  std::ofstream(路径, std::ios::binary) << 内容;
}

// A folder made for one benchmark run, removed with everything in it.
class 临时树 {
 public:
  临时树() {
    std::string 模板 = (std::filesystem::temp_directory_path() / "zadodu-bench-XXXXXX").string();
    if (mkdtemp(模板.data()) == nullptr) throw std::runtime_error("mkdtemp");
    根 = std::filesystem::canonical(模板).string();
  }
  ~临时树() { std::filesystem::remove_all(根); }
  临时树(const 临时树&) = delete;
  临时树& operator=(const 临时树&) = delete;
  std::string 根;
};

// Package i of the owner: a library in 根/g<i/100>/p<i>, with its two
// description files and one source file.
inline void 写包(const std::string& 根, int i, const std::string& 所有者) {
  const std::string 夹 = 根 + "/g" + std::to_string(i / 100) + "/p" + std::to_string(i);
  const std::string 名 = "包" + std::to_string(i);
  写入(夹 + "/" + 名 + "。包。棠",
       "「名称」者『" + 名 + "』也。\n「所有者」者『" + 所有者 + "』也。\n「版本」者『0.1." + std::to_string(i) +
           "』也。\n「简介」者『生成的包』也。\n"
           "「说明」者「典」【「汉语」者『说明.汉语.md』也，「文言」者『说明.文言.md』也】也。\n"
           "「类型」者「典」【「种类」者「库」也】也。\n");
  写入(夹 + "/说明.汉语.md", "汉语说明\n");
  写入(夹 + "/说明.文言.md", "文言说明\n");
  写入(夹 + "/源/" + 名 + "。棠", "「甲」者『一』也。\n");
}

// One finished child: wall time, its own CPU time, its CPU time with its
// children's, its peak resident size, and what it wrote to standard output.
struct 运行所得 {
  double 墙秒 = 0;
  double 自身秒 = 0;
  double 合计秒 = 0;
  long 峰值KiB = 0;
  int 状态 = -1;
  std::string 输出;
};

inline double 秒(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// In a child: runs 参数 in 目录 with 环境 set over the inherited environment;
// 126 when the folder cannot be entered, 127 when the program cannot start.
[[noreturn]] inline void 执行于(const std::string& 目录, const std::map<std::string, std::string>& 环境,
                              const std::vector<std::string>& 参数) {
  if (chdir(目录.c_str()) != 0) _exit(126);
  for (const auto& [名, 值] : 环境) setenv(名.c_str(), 值.c_str(), 1);
  std::vector<char*> 各;
  for (const std::string& a : 参数) 各.push_back(const_cast<char*>(a.c_str()));
  各.push_back(nullptr);
  execvp(各[0], 各.data());
  _exit(127);
}

// Runs 参数 in 目录 with the extra environment; standard error is dropped.
inline 运行所得 运行(const std::vector<std::string>& 参数, const std::string& 目录,
                     const std::map<std::string, std::string>& 环境 = {}) {
  int 管[2];
  if (pipe(管) != 0) throw std::runtime_error("pipe");
  const auto 始 = std::chrono::steady_clock::now();
  const pid_t 子 = fork();
  if (子 == 0) {
    dup2(管[1], 1);
    const int 空 = open("/dev/null", O_WRONLY);
    dup2(空, 2);
    close(管[0]);
    close(管[1]);
    执行于(目录, 环境, 参数);
  }
  close(管[1]);
  运行所得 所得;
  char 块[65536];
  for (ssize_t n; (n = read(管[0], 块, sizeof 块)) > 0;) 所得.输出.append(块, static_cast<std::size_t>(n));
  close(管[0]);
  // Its own times are read while it is a zombie, before it is reaped.
  siginfo_t 信息;
  waitid(P_PID, static_cast<id_t>(子), &信息, WEXITED | WNOWAIT);
  std::ifstream 状态文件("/proc/" + std::to_string(子) + "/stat");
  std::string 行;
  std::getline(状态文件, 行);
  std::istringstream 字段(行.substr(行.rfind(')') + 2));
  std::vector<std::string> 各字段;
  for (std::string f; 字段 >> f;) 各字段.push_back(f);
  const double 每秒 = static_cast<double>(sysconf(_SC_CLK_TCK));
  // Fields 14 and 15 (utime, stime), counted from field 3.
  所得.自身秒 = (std::stod(各字段.at(11)) + std::stod(各字段.at(12))) / 每秒;
  int 状态;
  rusage 用量{};
  wait4(子, &状态, 0, &用量);
  所得.墙秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 始).count();
  所得.合计秒 = 秒(用量.ru_utime) + 秒(用量.ru_stime);
  所得.峰值KiB = 用量.ru_maxrss;
  所得.状态 = WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
  return 所得;
}

// One finished child run under limits: its CPU time (user + system, its
// children's included), its peak resident size, how it ended, and how many
// bytes it wrote to standard output and standard error.
struct 受限所得 {
  double CPU秒 = 0;
  long 峰值KiB = 0;
  int 状态 = -1;  // exit status when it exited, else -1
  int 信号 = 0;   // the signal that ended it, else 0
  std::size_t 输出字节 = 0;
  std::size_t 错误字节 = 0;
};

// Runs 参数 in 目录 with at most CPU秒上限 of CPU time (SIGXCPU past it) and
// 地址上限 bytes of address space (allocations fail past it), standard input
// empty; both outputs are read and counted, not kept, however long they are.
inline 受限所得 受限运行(const std::vector<std::string>& 参数, const std::string& 目录, long CPU秒上限,
                         unsigned long long 地址上限, const std::map<std::string, std::string>& 环境 = {}) {
  int 出[2], 错[2];
  if (pipe(出) != 0 || pipe(错) != 0) throw std::runtime_error("pipe");
  const pid_t 子 = fork();
  if (子 == 0) {
    const int 空 = open("/dev/null", O_RDONLY);
    dup2(空, 0);
    dup2(出[1], 1);
    dup2(错[1], 2);
    for (int fd : {出[0], 出[1], 错[0], 错[1], 空}) close(fd);
    const rlimit CPU{static_cast<rlim_t>(CPU秒上限), static_cast<rlim_t>(CPU秒上限 + 2)};
    const rlimit 地址{static_cast<rlim_t>(地址上限), static_cast<rlim_t>(地址上限)};
    setrlimit(RLIMIT_CPU, &CPU);
    setrlimit(RLIMIT_AS, &地址);
    执行于(目录, 环境, 参数);
  }
  close(出[1]);
  close(错[1]);
  受限所得 所得;
  pollfd 各端[2] = {{出[0], POLLIN, 0}, {错[0], POLLIN, 0}};
  std::size_t* 计数[2] = {&所得.输出字节, &所得.错误字节};
  char 块[65536];
  for (int 开着 = 2; 开着 > 0;) {
    if (poll(各端, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (各端[i].fd < 0 || 各端[i].revents == 0) continue;
      const ssize_t n = read(各端[i].fd, 块, sizeof 块);
      if (n > 0) {
        *计数[i] += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        close(各端[i].fd);
        各端[i].fd = -1;
        --开着;
      }
    }
  }
  int 状态;
  rusage 用量{};
  wait4(子, &状态, 0, &用量);
  所得.CPU秒 = 秒(用量.ru_utime) + 秒(用量.ru_stime);
  所得.峰值KiB = 用量.ru_maxrss;
  所得.状态 = WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
  所得.信号 = WIFSIGNALED(状态) ? WTERMSIG(状态) : 0;
  return 所得;
}

// The zadodu next to this benchmark program.
inline std::string 本程序旁(const std::string& 名) {
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / 名).string();
}

}  // namespace 棠舟::基准
