// Packing 20 packages out of a generated tree of 1,000: zadodu's own CPU time
// against the whole batch's (its children included: git, zip, tar, cp and a
// fake toolchain of small shell scripts), medians over the repetitions.
//
// Beside it, the floor: what the work zadodu must do costs at the least. One
// run of the program under ptrace counts its child processes and records,
// in order, every package file it opens for reading (each such open is one
// whole-file read). Then this program itself does the same: as many
// posix_spawn of /bin/true, each waited for, and the same reads of the same
// files (open, fstat, read, close) in a plain loop; its own CPU time for
// that is the floor, shown against each batch's CPU time. A second, fuller
// floor adds the other file-system work that must stay as it is: the same
// path examinations (stat and lstat of the same paths, made absolute with
// the program's current folder at the time) and the same folder listings.
// Paths that the run removed again (its staging folders) fail early when
// replayed, so this stays below the true cost.
//
//   bench_打包 [packages [selected]]     default 1000 20; ZADODU_BENCH_REPEAT runs (5)
#include <dirent.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sched.h>
#include <string>
#include <vector>

#include "包树.hpp"

extern char** environ;

using namespace 棠舟::基准;

namespace {

// The toolchain folder: the build tool makes an executable where asked, the
// two documentation programs write one page each.
void 写假工具链(const std::string& 目录) {
  const std::string 站点 =
      "#!/bin/sh\n"
      "mkdir -p \"$3/sub\" && printf '<html><body>接口</body></html>' > \"$3/index.html\"\n";
  const std::string 浏览 =
      "#!/bin/sh\n"
      "mkdir -p \"$3\" && printf '<html><body>源码</body></html>' > \"$3/index.html\"\n";
  const std::string 构建 =
      "#!/bin/sh\n"
      "cmd=$1; name=$2; shift 2; out=\n"
      "while [ $# -gt 0 ]; do [ \"$1\" = --输出 ] && out=$2; shift; done\n"
      "if [ \"$cmd\" = 构建 ]; then printf '#!/bin/sh\\necho run\\n' > \"$out\"; chmod +x \"$out\"; fi\n";
  写入(目录 + "/tz棠构", 构建);
  写入(目录 + "/tz4_bs", "#!/bin/sh\nexit 0\n");
  写入(目录 + "/tz文档网站生成器", 站点);
  写入(目录 + "/tz源码树浏览器", 浏览);
  for (const char* 名 : {"/tz棠构", "/tz4_bs", "/tz文档网站生成器", "/tz源码树浏览器"}) {
    std::filesystem::permissions(目录 + 名, std::filesystem::perms(0755));
  }
  写入(目录 + "/LICENSE", "许可\n");
  写入(目录 + "/运行时支持库/核心.c", "int x;\n");
  for (const char* 资源 :
       {"网站/共用/主题.css", "网站/共用/界面.js", "工具/文档网站生成器/界面.css", "工具/源码树浏览器/资源/界面.css"}) {
    写入(目录 + "/" + 资源, "/* 资源 */\n");
  }
}

// What one traced run of the program did itself.
struct 计数所得 {
  bool 成 = false;
  long 子进程 = 0;                // successful fork, vfork, clone and clone3 that made a process
  std::vector<std::string> 读取;  // the package files opened read-only, in order
  std::vector<std::pair<std::string, int>> 查看;  // newfstatat of a path: the path and its flags
  std::vector<std::string> 列目录;                // folders opened for listing
  std::string 输出;
};

std::string 读字符串(int 内存, std::uint64_t 地址) {
  std::string r;
  char 块[256];
  for (;;) {
    const ssize_t n = pread(内存, 块, sizeof 块, static_cast<off_t>(地址 + r.size()));
    if (n <= 0) return r;
    const void* 零 = std::memchr(块, 0, static_cast<std::size_t>(n));
    if (零 != nullptr) return r.append(块, static_cast<std::size_t>(static_cast<const char*>(零) - 块));
    r.append(块, static_cast<std::size_t>(n));
  }
}

// Runs 参数 in 目录 under ptrace, stopping at each of its system calls (not
// its children's: they are not followed), standard output to a file.
计数所得 计数运行(const std::vector<std::string>& 参数, const std::string& 目录,
                 const std::map<std::string, std::string>& 环境, const std::string& 输出文件) {
  计数所得 所得;
  const pid_t 子 = fork();
  if (子 == 0) {
    const int 出 = open(输出文件.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int 空 = open("/dev/null", O_WRONLY);
    dup2(出, 1);
    dup2(空, 2);
    if (chdir(目录.c_str()) != 0) _exit(126);
    for (const auto& [名, 值] : 环境) setenv(名.c_str(), 值.c_str(), 1);
    std::vector<char*> 各;
    for (const std::string& a : 参数) 各.push_back(const_cast<char*>(a.c_str()));
    各.push_back(nullptr);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(125);
    raise(SIGSTOP);
    execvp(各[0], 各.data());
    _exit(127);
  }
  int 状态 = 0;
  if (waitpid(子, &状态, 0) != 子 || !WIFSTOPPED(状态)) return 所得;
  ptrace(PTRACE_SETOPTIONS, 子, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
  // Its memory, opened once it runs the program (an exec gives it a new one).
  int 内存 = -1;
  const std::string 后缀 = "。包。棠";
  std::string 当前目录 = 目录;
  auto 绝对 = [&](const std::string& 路径) { return 路径.empty() || 路径[0] == '/' ? 路径 : 当前目录 + "/" + 路径; };
  std::uint64_t 号 = 0;     // the call of the last entry stop
  std::uint64_t 参[6] = {};
  bool 已过exec = false;
  int 送 = 0;
  for (;;) {
    ptrace(PTRACE_SYSCALL, 子, nullptr, 送);
    送 = 0;
    if (waitpid(子, &状态, 0) != 子) break;
    if (WIFEXITED(状态) || WIFSIGNALED(状态)) break;
    if (!WIFSTOPPED(状态)) continue;
    const int 信号 = WSTOPSIG(状态);
    if (信号 == SIGTRAP && (状态 >> 16) == PTRACE_EVENT_EXEC) {
      已过exec = true;
      if (内存 >= 0) close(内存);
      内存 = open(("/proc/" + std::to_string(子) + "/mem").c_str(), O_RDONLY);
      continue;
    }
    if (信号 != (SIGTRAP | 0x80)) {
      送 = 信号;
      continue;
    }
    __ptrace_syscall_info 信息{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, 子, reinterpret_cast<void*>(sizeof 信息), &信息) <= 0) continue;
    if (信息.op == PTRACE_SYSCALL_INFO_ENTRY) {
      号 = 信息.entry.nr;
      for (int i = 0; i < 6; ++i) 参[i] = 信息.entry.args[i];
      continue;
    }
    if (信息.op != PTRACE_SYSCALL_INFO_EXIT || !已过exec) continue;
    // A failed examination is work done too.
    if (号 == SYS_newfstatat && static_cast<int>(参[0]) == AT_FDCWD) {
      const std::string 路径 = 读字符串(内存, 参[1]);
      if (!路径.empty()) 所得.查看.emplace_back(绝对(路径), static_cast<int>(参[3]));
      continue;
    }
    if (信息.exit.is_error || 信息.exit.rval < 0) continue;
    if (号 == SYS_chdir) {
      当前目录 = 绝对(读字符串(内存, 参[0]));
    } else if (号 == SYS_openat && (参[2] & O_DIRECTORY) != 0) {
      所得.列目录.push_back(绝对(读字符串(内存, 参[1])));
    } else if (号 == SYS_openat && (参[2] & O_ACCMODE) == O_RDONLY) {
      const std::string 路径 = 读字符串(内存, 参[1]);
      if (路径.size() >= 后缀.size() && 路径.compare(路径.size() - 后缀.size(), 后缀.size(), 后缀) == 0) {
        所得.读取.push_back(绝对(路径));
      }
    } else if (号 == SYS_clone || 号 == SYS_clone3) {
      std::uint64_t 标志 = 参[0];
      if (号 == SYS_clone3) pread(内存, &标志, sizeof 标志, static_cast<off_t>(参[0]));
      if ((标志 & CLONE_THREAD) == 0) ++所得.子进程;
    }
#ifdef SYS_fork
    else if (号 == SYS_fork || 号 == SYS_vfork) {
      ++所得.子进程;
    }
#endif
  }
  if (内存 >= 0) close(内存);
  waitpid(子, &状态, 0);
  std::ifstream 文件(输出文件, std::ios::binary);
  所得.输出.assign(std::istreambuf_iterator<char>(文件), std::istreambuf_iterator<char>());
  所得.成 = true;
  return 所得;
}

double 自身CPU秒() {
  rusage 用量{};
  getrusage(RUSAGE_SELF, &用量);
  return 秒(用量.ru_utime) + 秒(用量.ru_stime);
}

// This program's own CPU seconds for n process starts of /bin/true, each
// waited for before the next, as zadodu waits for each step.
double 启动下限(long n) {
  const double 始 = 自身CPU秒();
  char* 参数[] = {const_cast<char*>("/bin/true"), nullptr};
  for (long i = 0; i < n; ++i) {
    pid_t 子;
    if (posix_spawn(&子, "/bin/true", nullptr, nullptr, 参数, environ) != 0) throw std::runtime_error("posix_spawn");
    int 状态;
    waitpid(子, &状态, 0);
  }
  return 自身CPU秒() - 始;
}

// This program's own CPU seconds for the whole-file reads, as zadodu's read
// does them: open, fstat for the size, read until it is reached, close.
double 读取下限(const std::vector<std::string>& 路径们) {
  std::string 缓冲;
  std::size_t 合计 = 0;
  const double 始 = 自身CPU秒();
  for (const std::string& 路径 : 路径们) {
    const int 描述符 = open(路径.c_str(), O_RDONLY);
    if (描述符 < 0) throw std::runtime_error("open " + 路径);
    struct stat 状态;
    if (fstat(描述符, &状态) != 0) throw std::runtime_error("fstat");
    const std::size_t 大小 = static_cast<std::size_t>(状态.st_size);
    if (缓冲.size() < 大小) 缓冲.resize(大小);
    std::size_t 读到 = 0;
    while (读到 < 大小) {
      const ssize_t n = read(描述符, 缓冲.data() + 读到, 大小 - 读到);
      if (n <= 0) break;
      读到 += static_cast<std::size_t>(n);
    }
    合计 += 读到;
    close(描述符);
  }
  const double 秒数 = 自身CPU秒() - 始;
  if (合计 == 0 && !路径们.empty()) throw std::runtime_error("nothing read");
  return 秒数;
}

// The same examinations and listings, failures included.
double 查看下限(const std::vector<std::pair<std::string, int>>& 查看) {
  const double 始 = 自身CPU秒();
  struct stat 状态;
  for (const auto& [路径, 标志] : 查看) fstatat(AT_FDCWD, 路径.c_str(), &状态, 标志);
  return 自身CPU秒() - 始;
}

double 列目录下限(const std::vector<std::string>& 目录们) {
  const double 始 = 自身CPU秒();
  std::size_t 条目 = 0;
  for (const std::string& 目录 : 目录们) {
    DIR* d = opendir(目录.c_str());
    if (d == nullptr) continue;
    while (readdir(d) != nullptr) ++条目;
    closedir(d);
  }
  const double 秒数 = 自身CPU秒() - 始;
  if (条目 == 0 && !目录们.empty()) throw std::runtime_error("nothing listed");
  return 秒数;
}

// Removes the staging folders that a run names on standard output.
void 删暂存(const std::string& 输出) {
  std::size_t 位 = 0;
  for (const std::string 头 = "暂存材料："; (位 = 输出.find(头, 位)) != std::string::npos;) {
    位 += 头.size();
    std::filesystem::remove_all(输出.substr(位, 输出.find('\n', 位) - 位));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int 总数 = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int 选数 = argc > 2 ? std::atoi(argv[2]) : 20;
  const char* 次数文字 = std::getenv("ZADODU_BENCH_REPEAT");
  const int 次数 = 次数文字 != nullptr ? std::atoi(次数文字) : 5;
  std::vector<std::string> 程序们{本程序旁("zadodu")};
  if (const char* 基 = std::getenv("ZADODU_BENCH_BASE")) 程序们.insert(程序们.begin(), 基);

  临时树 树;
  const std::string 根 = 树.根 + "/根";
  const std::string 工具链 = 树.根 + "/工具链";
  const std::map<std::string, std::string> 环境{
      {"HOME", 树.根 + "/家"}, {"GIT_CONFIG_NOSYSTEM", "1"}, {"GIT_CONFIG_GLOBAL", "/dev/null"}, {"LC_ALL", "C.UTF-8"}};
  // Every 50th package is selected, so the selected ones lie across the tree.
  const int 步 = 总数 / 选数;
  for (int i = 0; i < 总数; ++i) 写包(根, i, i % 步 == 0 && i / 步 < 选数 ? "选" : "其");
  写假工具链(工具链);
  for (const std::string& 夹 : {根, 工具链}) 运行({"git", "init", "-q", 夹}, 树.根, 环境);

  // The counts, from one traced run of the program measured (the last one).
  std::filesystem::remove_all(根 + "/.tzbuild");
  const 计数所得 计数 = 计数运行({程序们.back(), "--打包", "--所有者", "选", "--工具链", 工具链}, 根, 环境, 树.根 + "/计数输出");
  删暂存(计数.输出);
  std::vector<double> 启动, 读取, 查看, 列目录, 下限, 全下限;
  if (计数.成) {
    for (int k = 0; k < 次数; ++k) {
      启动.push_back(启动下限(计数.子进程));
      读取.push_back(读取下限(计数.读取));
      查看.push_back(查看下限(计数.查看));
      列目录.push_back(列目录下限(计数.列目录));
      下限.push_back(启动.back() + 读取.back());
      全下限.push_back(下限.back() + 查看.back() + 列目录.back());
    }
    std::printf("下限（次数由一次 ptrace 运行数得）：%ld 次 posix_spawn /bin/true 并等待 %.3f 秒 + %zu 次整读包文件 %.3f 秒 = %.3f 秒\n",
                计数.子进程, 中位数(启动), 计数.读取.size(), 中位数(读取), 中位数(下限));
    std::printf("全下限：再加 %zu 次 stat/lstat %.3f 秒 + %zu 次列目录 %.3f 秒 = %.3f 秒\n", 计数.查看.size(), 中位数(查看),
                计数.列目录.size(), 中位数(列目录), 中位数(全下限));
  } else {
    std::printf("下限：无法以 ptrace 计数，不测\n");
  }

  std::printf("%-40s %12s %12s %12s %10s %12s %12s %12s\n", "程序", "自身CPU秒", "批次CPU秒", "自身占比", "墙钟秒",
              "下限CPU秒", "下限占比", "全下限占比");
  for (const std::string& 程序 : 程序们) {
    std::vector<double> 自身, 合计, 占比, 墙;
    for (int k = 0; k < 次数 + 1; ++k) {
      std::filesystem::remove_all(根 + "/.tzbuild");
      const 运行所得 r = 运行({程序, "--打包", "--所有者", "选", "--工具链", 工具链}, 根, 环境);
      // The staging folders are named on standard output.
      删暂存(r.输出);
      if (r.状态 != 0) {
        std::fprintf(stderr, "pack failed:\n%s\n", r.输出.c_str());
        return 1;
      }
      if (k == 0) continue;  // warm-up
      自身.push_back(r.自身秒);
      合计.push_back(r.合计秒);
      占比.push_back(r.自身秒 / r.合计秒);
      墙.push_back(r.墙秒);
    }
    std::printf("%-40s %12.3f %12.3f %11.1f%% %10.2f %12.3f %11.1f%% %11.1f%%\n", 程序.c_str(), 中位数(自身), 中位数(合计),
                100 * 中位数(占比), 中位数(墙), 中位数(下限), 100 * 中位数(下限) / 中位数(合计),
                100 * 中位数(全下限) / 中位数(合计));
    std::fflush(stdout);
  }
  return 0;
}
