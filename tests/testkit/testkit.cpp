/*
 * Runs child programs for the tests and backs their text comparison, throwaway folders, small
 * stacks and output capture. 运行程序 builds the argument and environment tables, forks, lets 收集子进程输出
 * serve the three pipes until both outputs end or time runs out, then has 收尾子进程 reap the child.
 * The pipes are drained before the wait, since a child blocked on a full pipe would never exit.
 * 捕获输出 instead redirects a descriptor of the test process itself into a file in a 临时文件夹.
 */
#include "testkit.hpp"

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace 测试 {

std::string 码点(const std::string& 文字) {
  std::string 出;
  std::size_t i = 0;
  char 缓冲[16];
  while (i < 文字.size()) {
    unsigned char c = static_cast<unsigned char>(文字[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    int 长 = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool 合法 = 长 > 0 && i + 长 <= 文字.size();
    for (int k = 1; 合法 && k < 长; ++k) 合法 = (static_cast<unsigned char>(文字[i + k]) >> 6) == 2;
    if (!出.empty()) 出 += ' ';
    if (!合法) {
      std::snprintf(缓冲, sizeof 缓冲, "\\x%02X", c);
      出 += 缓冲;
      // Only the one bad byte is skipped, so decoding resumes at the next: a cut-off E4 B8 shows
      // as \xE4 \xB8.
      ++i;
      continue;
    }
    // Keeps the lead byte's payload; each continuation byte then adds six bits. E4 B8 AD gives 4,
    // then 0x138, then 0x4E2D.
    unsigned 码 = 长 == 1 ? c : 长 == 2 ? (c & 0x1F) : 长 == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < 长; ++k) 码 = (码 << 6) | (static_cast<unsigned char>(文字[i + k]) & 0x3F);
    std::snprintf(缓冲, sizeof 缓冲, "U+%04X", 码);
    出 += 缓冲;
    i += static_cast<std::size_t>(长);
  }
  return 出;
}

::testing::AssertionResult 字节相同(const std::string& 实际, const std::string& 期望) {
  if (实际 == 期望) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "texts differ\n  actual:   \"" << 实际 << "\"\n  expected: \"" << 期望
                                       << "\"\n  actual code points:   " << 码点(实际)
                                       << "\n  expected code points: " << 码点(期望);
}

std::vector<std::string> 子进程环境(const std::map<std::string, std::string>& 改动) {
  std::vector<std::string> 结果;
  std::map<std::string, bool> 已放;
  for (char** 项 = environ; *项 != nullptr; ++项) {
    const std::string 行 = *项;
    const std::string 名 = 行.substr(0, 行.find('='));
    const auto 改 = 改动.find(名);
    if (改 == 改动.end()) {
      结果.push_back(行);
    } else if (!已放[名]) {
      // If a name occurs more than once in environ, its first entry takes the new value and the
      // later ones are dropped.
      结果.push_back(名 + "=" + 改->second);
      已放[名] = true;
    }
  }
  for (const auto& [名, 值] : 改动) {
    if (!已放[名]) 结果.push_back(名 + "=" + 值);
  }
  return 结果;
}

std::vector<char*> 指针表(std::vector<std::string>& 文字们) {
  std::vector<char*> 表;
  for (std::string& 文字 : 文字们) 表.push_back(文字.data());
  表.push_back(nullptr);
  return 表;
}

bool 收集子进程输出(int 出, int 错, int 写端, const std::string& 输入, 子进程结果& 结果, int 时限秒) {
  const auto 截止 = std::chrono::steady_clock::now() + std::chrono::seconds(时限秒);
  std::size_t 已写 = 0;
  bool 出开 = true, 错开 = true, 按时 = true;
  char 缓冲[65536];
  while (出开 || 错开) {
    const auto 余下 = std::chrono::duration_cast<std::chrono::milliseconds>(截止 - std::chrono::steady_clock::now());
    if (余下.count() <= 0) {
      按时 = false;
      break;
    }
    pollfd 等待[3];
    int n = 0;
    if (出开) 等待[n++] = {出, POLLIN, 0};
    if (错开) 等待[n++] = {错, POLLIN, 0};
    if (写端 >= 0) 等待[n++] = {写端, POLLOUT, 0};
    // Waits at most a second per round, then the deadline is checked again: with 1500 ms left it
    // polls for 1000, then for about 500.
    const int 毫秒 = 余下.count() > 1000 ? 1000 : static_cast<int>(余下.count());
    if (poll(等待, static_cast<nfds_t>(n), 毫秒) <= 0) continue;
    for (int k = 0; k < n; ++k) {
      // Any event counts, including a hang-up that was not asked for: read then returns 0, which
      // marks that stream as ended.
      if (!等待[k].revents) continue;
      if (等待[k].fd == 写端) {
        ssize_t w = write(写端, 输入.data() + 已写, 输入.size() - 已写);
        if (w > 0) 已写 += static_cast<std::size_t>(w);
        // A failed write means no more input is fed. Closing the end once everything is written
        // lets the child see the end of its input.
        if (w < 0 || 已写 == 输入.size()) {
          close(写端);
          写端 = -1;
        }
        continue;
      }
      ssize_t r = read(等待[k].fd, 缓冲, sizeof 缓冲);
      std::string& 目标 = 等待[k].fd == 出 ? 结果.标准输出 : 结果.标准错误;
      if (r > 0) {
        目标.append(缓冲, static_cast<std::size_t>(r));
      } else {
        (等待[k].fd == 出 ? 出开 : 错开) = false;
      }
    }
  }
  // Still open when the child ended both outputs, or time ran out, before all the input was taken.
  if (写端 >= 0) close(写端);
  close(出);
  close(错);
  return 按时;
}

void 收尾子进程(pid_t pid, bool 按时, 子进程结果& 结果, const std::string& 程序) {
  if (!按时) {
    // Killed before the waitpid below, which would otherwise block on a child that hangs.
    kill(pid, SIGKILL);
    ADD_FAILURE() << 程序 << " did not end in time and was killed. Its output so far:\n"
                  << 结果.标准输出 << "\n"
                  << 结果.标准错误;
  }
  int 状态 = 0;
  waitpid(pid, &状态, 0);
  if (WIFEXITED(状态)) 结果.状态 = WEXITSTATUS(状态);
  if (WIFSIGNALED(状态)) 结果.信号 = WTERMSIG(状态);
}

子进程结果 运行程序(const std::vector<std::string>& 参数, const std::string& 输入,
                    const std::map<std::string, std::string>& 环境, const std::string& 工作目录) {
  std::vector<std::string> 参数们 = 参数, 环境行 = 子进程环境(环境);
  // The tables point into 参数们 and 环境行, which must stay unchanged until execve.
  const std::vector<char*> argv = 指针表(参数们), envp = 指针表(环境行);
  int 入[2], 出[2], 错[2];
  if (pipe(入) || pipe(出) || pipe(错)) throw std::runtime_error("pipe");
  // A child that ends without reading its input must not kill the test with
  // SIGPIPE; the child itself gets the default action back.
  struct sigaction 忽略 {
  }, 原来{};
  忽略.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &忽略, &原来);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // Another thread of the test (a service) may have held a lock of the
    // allocator when the process forked: nothing here allocates.
    signal(SIGPIPE, SIG_DFL);
    dup2(入[0], 0);
    dup2(出[1], 1);
    dup2(错[1], 2);
    // The child must also drop its copy of the input's write end, or its standard input would
    // never end.
    for (int fd : {入[0], 入[1], 出[0], 出[1], 错[0], 错[1]}) close(fd);
    if (!工作目录.empty() && chdir(工作目录.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    // _exit skips the exit handlers and stdio buffers copied from the test. Status 127 means
    // execve failed, 126 above that the working folder could not be entered.
    _exit(127);
  }
  close(入[0]);
  // While the parent held these write ends, its reads would never report the end of the output.
  close(出[1]);
  close(错[1]);
  // A blocking write of a large input could deadlock: the parent stuck on a full input pipe, the
  // child on a full output pipe.
  fcntl(入[1], F_SETFL, O_NONBLOCK);
  子进程结果 结果;
  int 写端 = 入[1];
  if (输入.empty()) {
    close(写端);
    写端 = -1;
  }
  const bool 按时 = 收集子进程输出(出[0], 错[0], 写端, 输入, 结果);
  收尾子进程(pid, 按时, 结果, 参数.empty() ? "" : 参数[0]);
  sigaction(SIGPIPE, &原来, nullptr);
  return 结果;
}

namespace {
std::string 环境或失败(const char* 名) {
  const char* 值 = std::getenv(名);
  if (!值) throw std::runtime_error(std::string(名) + " is not set; run the tests through ctest");
  return 值;
}
}  // namespace

std::string 子程序路径() { return 环境或失败("ZADODU_TEST_HELPER"); }
std::string 主程序路径() { return 环境或失败("ZADODU_PROGRAM"); }

临时文件夹::临时文件夹() {
  const char* 根 = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp replaces the six X in place, so 模板 afterwards holds
  // the real path.
  std::string 模板 = std::string(根 && *根 ? 根 : "/tmp") + "/zadodu-test.XXXXXX";
  if (!mkdtemp(模板.data())) throw std::runtime_error("mkdtemp");
  路径_ = 模板;
}

临时文件夹::~临时文件夹() {
  // FTW_DEPTH visits the contents before their folder, which must be empty to be removed; FTW_PHYS
  // removes a symbolic link itself and leaves its target alone.
  nftw(
      路径_.c_str(), [](const char* 路径, const struct stat*, int, struct FTW*) { return std::remove(路径); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

void 在小栈上运行(std::size_t 栈字节, const std::function<void()>& f) {
  pthread_attr_t 属性;
  pthread_attr_init(&属性);
  pthread_attr_setstacksize(&属性, 栈字节);
  pthread_t 线程;
  auto 入口 = [](void* p) -> void* {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
  };
  // The thread gets only a pointer to f, which stays valid because pthread_join waits before this
  // call returns.
  if (pthread_create(&线程, &属性, 入口, const_cast<std::function<void()>*>(&f)) != 0) {
    throw std::runtime_error("pthread_create");
  }
  pthread_join(线程, nullptr);
  pthread_attr_destroy(&属性);
}

std::string 捕获输出(int 描述符, const std::function<void()>& f) {
  // Text buffered earlier goes to the old destination, not into the capture.
  std::fflush(nullptr);
  临时文件夹 文件夹;
  const std::string 路径 = 文件夹.下("输出");
  int 文件 = ::open(路径.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (文件 < 0) throw std::runtime_error("open " + 路径);
  int 原 = dup(描述符);
  dup2(文件, 描述符);
  f();
  // Flushed before the descriptor is put back, or what f left in stdio buffers would miss the
  // file.
  std::fflush(nullptr);
  dup2(原, 描述符);
  close(原);
  std::string 内容;
  // The duplicated descriptor shares its offset with 文件, so after the writes it must be rewound
  // before reading.
  lseek(文件, 0, SEEK_SET);
  char 缓冲[4096];
  ssize_t r;
  while ((r = read(文件, 缓冲, sizeof 缓冲)) > 0) 内容.append(缓冲, static_cast<std::size_t>(r));
  close(文件);
  return 内容;
}

}  // namespace 测试
