// Fixtures of the publisher's tests: package files, Git work trees, a fake
// toolchain made of small shell scripts, all inside a test's temporary folder,
// and a package service on 127.0.0.1. Git and the other programs run without
// the user's configuration.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testkit.hpp"

namespace 测试 {

inline void 写入(const std::string& 路径, const std::string& 内容) {
  std::filesystem::create_directories(std::filesystem::path(路径).parent_path());
  std::ofstream(路径, std::ios::binary) << 内容;
}

inline std::string 读出(const std::string& 路径) {
  std::ifstream 入(路径, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(入), {});
}

// The lines of a text, without their line ends.
inline std::vector<std::string> 行们(const std::string& 文字) {
  std::vector<std::string> 结果;
  std::istringstream 入(文字);
  for (std::string 行; std::getline(入, 行);) 结果.push_back(行);
  return 结果;
}

inline void 设为可执行(const std::string& 路径) { chmod(路径.c_str(), 0755); }

// The variables that keep git, curl and the rest away from the user's files.
inline std::map<std::string, std::string> 隔离环境(const std::string& 家) {
  return {{"HOME", 家},
          {"XDG_CONFIG_HOME", 家 + "/.config"},
          {"GIT_CONFIG_NOSYSTEM", "1"},
          {"GIT_CONFIG_GLOBAL", "/dev/null"},
          {"http_proxy", ""},
          {"https_proxy", ""},
          {"HTTP_PROXY", ""},
          {"HTTPS_PROXY", ""},
          {"ALL_PROXY", ""},
          {"all_proxy", ""},
          {"NO_PROXY", "127.0.0.1"},
          {"no_proxy", "127.0.0.1"},
          {"LC_ALL", "C.UTF-8"}};
}

// The same, set in this process (for in-process tests whose programs
// inherit the environment).
inline void 隔离本进程(const std::string& 家) {
  for (const auto& [名, 值] : 隔离环境(家)) setenv(名.c_str(), 值.c_str(), 1);
}

// Puts a folder of stand-in programs in front of PATH for the life of the
// object, so that programs found along PATH can be watched.
class 路径前置 {
 public:
  explicit 路径前置(const std::string& 夹) {
    const char* 原 = std::getenv("PATH");
    原_ = 原 == nullptr ? "/usr/bin:/bin" : 原;
    setenv("PATH", (夹 + ":" + 原_).c_str(), 1);
  }
  ~路径前置() { setenv("PATH", 原_.c_str(), 1); }
  路径前置(const 路径前置&) = delete;
  路径前置& operator=(const 路径前置&) = delete;

 private:
  std::string 原_;
};

// The program stages in the shared /tmp. A stand-in mktemp, first on PATH,
// hands on to the real one and logs what it made, so that a test knows which
// folders and files there are its own and removes only those.
class 临时记录 {
 public:
  explicit 临时记录(std::string 夹) : 夹_(std::move(夹)) {
    写入(夹_ + "/桩/mktemp", "#!/bin/sh\nout=$(" + 真程序("mktemp") +
                                 " \"$@\") || exit $?\nprintf '%s\\n' \"$out\" >> \"$ZD_MKTEMP_LOG\"\n"
                                 "printf '%s\\n' \"$out\"\n");
    设为可执行(夹_ + "/桩/mktemp");
  }
  临时记录(const 临时记录&) = delete;
  临时记录& operator=(const 临时记录&) = delete;
  ~临时记录() {
    std::error_code 错;
    for (const std::string& 径 : 所建("/tmp/")) std::filesystem::remove_all(径, 错);
  }

  // The real program of that name, for stand-ins that hand on to it.
  static std::string 真程序(const std::string& 名) {
    for (const char* 夹 : {"/usr/bin/", "/bin/"}) {
      if (std::filesystem::exists(夹 + 名)) return 夹 + 名;
    }
    return 名;
  }
  // The stand-in first on PATH, and where it logs.
  void 加入(std::map<std::string, std::string>& 环境) const {
    const auto 有 = 环境.find("PATH");
    const char* 原 = std::getenv("PATH");
    const std::string 路径 = 有 != 环境.end() ? 有->second : (原 == nullptr ? "/usr/bin:/bin" : 原);
    环境["PATH"] = 夹_ + "/桩:" + 路径;
    环境["ZD_MKTEMP_LOG"] = 夹_ + "/mktemp.log";
  }
  // What the program's mktemp runs made whose path begins so, in order.
  std::vector<std::string> 所建(const std::string& 前缀) const {
    std::vector<std::string> 结果;
    std::ifstream 入(夹_ + "/mktemp.log");
    for (std::string 行; std::getline(入, 行);) {
      if (行.rfind(前缀, 0) == 0) 结果.push_back(行);
    }
    return 结果;
  }

 private:
  std::string 夹_;
};

inline void 初始化仓库(const std::string& 目录) {
  std::filesystem::create_directories(目录);
  const 子进程结果 r = 运行程序({"/usr/bin/env", "git", "init", "-q", 目录});
  if (r.状态 != 0) throw std::runtime_error("git init: " + r.标准错误);
}

// A valid package file with its two description files, in 目录.
inline std::string 写包(const std::string& 目录, const std::string& 名, const std::string& 所有者,
                        const std::string& 版本 = "0.1.0", const std::string& 程序 = "", const std::string& 依赖 = "",
                        const std::string& 简介 = "示例包") {
  const std::string 类型 =
      程序.empty() ? "「典」【「种类」者『库』也】"
                   : "「典」【「种类」者『可执行文件』也，「入口」者『主』也，「文件名」者『" + 程序 + "』也】";
  std::string 文本 =
      "「名称」者『" + 名 + "』也。\n「所有者」者『" + 所有者 + "』也。\n「版本」者『" + 版本 + "』也。\n「简介」者『" +
      简介 + "』也。\n「说明」者「典」【「汉语」者『说明.汉语.md』也，「文言」者『说明.文言.md』也】也。\n「类型」者" +
      类型 + "也。\n";
  if (!依赖.empty()) 文本 += "「依赖」者「列」【『" + 依赖 + "』】也。\n";
  const std::string 路径 = 目录 + "/" + 名 + "。包。棠";
  写入(路径, 文本);
  写入(目录 + "/说明.汉语.md", "汉语说明 &lt;\n");
  写入(目录 + "/说明.文言.md", "文言说明\n");
  return 路径;
}

// A toolchain folder in 目录 (a Git work tree of its own). The scripts look at
// FAKE_TOOLCHAIN_FAIL: "build" fails the package build, "api" the site
// generator, "api-nopage" makes it write no index page, "browser" fails the
// source browser. Without 文档工具 the two documentation programs are missing,
// and the build tool makes them when asked.
inline void 写假工具链(const std::string& 目录, bool 文档工具 = true) {
  const std::string 站点 =
      "#!/bin/sh\n"
      "case \"$FAKE_TOOLCHAIN_FAIL\" in *api-nopage*) mkdir -p \"$3\"; exit 0;; *api*) exit 2;; esac\n"
      "[ \"$1\" = 构建包 ] && [ -f \"$2\" ] || exit 9\n"
      "mkdir -p \"$3/sub\" && printf '<html><body>接口</body></html>' > \"$3/index.html\"\n"
      "printf '<body></body>' > \"$3/sub/x.html\"\n";
  const std::string 浏览 =
      "#!/bin/sh\n"
      "case \"$FAKE_TOOLCHAIN_FAIL\" in *browser*) exit 3;; esac\n"
      "[ \"$1\" = 构建源码 ] && [ -d \"$2\" ] || exit 9\n"
      "mkdir -p \"$3\" && printf '<html><body>源码</body></html>' > \"$3/index.html\"\n"
      "printf '<body></body><body></body>' > \"$3/two.html\"; printf 'x' > \"$3/a.htm\"\n";
  std::string 构建 =
      "#!/bin/sh\n"
      "cmd=$1; name=$2; shift 2; out=\n"
      "while [ $# -gt 0 ]; do [ \"$1\" = --输出 ] && out=$2; shift; done\n"
      "case \"$name\" in\n"
      "  文档网站生成器) cp \"$(dirname \"$0\")/.站点\" \"$out\"; chmod +x \"$out\"; exit 0;;\n"
      "  源码树浏览器) cp \"$(dirname \"$0\")/.浏览\" \"$out\"; chmod +x \"$out\"; exit 0;;\n"
      "esac\n"
      "case \"$FAKE_TOOLCHAIN_FAIL\" in *build*) exit 4;; esac\n"
      "[ -f tz4_bs ] && [ -d 软件 ] && [ -f LICENSE ] || exit 8\n"
      "if [ \"$cmd\" = 构建 ]; then printf '#!/bin/sh\\necho run\\n' > \"$out\"; chmod +x \"$out\"; fi\n";
  写入(目录 + "/tz棠构", 构建);
  写入(目录 + "/tz4_bs", "#!/bin/sh\nexit 0\n");
  写入(目录 + "/.站点", 站点);
  写入(目录 + "/.浏览", 浏览);
  for (const char* 名 : {"/tz棠构", "/tz4_bs"}) 设为可执行(目录 + 名);
  if (文档工具) {
    写入(目录 + "/tz文档网站生成器", 站点);
    写入(目录 + "/tz源码树浏览器", 浏览);
    设为可执行(目录 + "/tz文档网站生成器");
    设为可执行(目录 + "/tz源码树浏览器");
  }
  写入(目录 + "/LICENSE", "许可\n");
  写入(目录 + "/运行时支持库/核心.c", "int x;\n");
  写入(目录 + "/运行时支持库/lib.a", "archive");
  写入(目录 + "/运行时支持库/sub/ignored.a", "archive");
  写入(目录 + "/.gitignore", "*.a\n");
  for (const char* 资源 :
       {"网站/共用/主题.css", "网站/共用/界面.js", "工具/文档网站生成器/界面.css", "工具/源码树浏览器/资源/界面.css"}) {
    写入(目录 + "/" + 资源, "/* 资源 */\n");
  }
  初始化仓库(目录);
}

// Starts a program without waiting for it, in 目录, with 变量 over this
// process's environment and both outputs into 输出文件; in a process group of
// its own (as a terminal's foreground job is) and with cores allowed up to the
// hard limit when asked. The process id.
inline pid_t 后台启动(const std::vector<std::string>& 参数, const std::map<std::string, std::string>& 变量,
                      const std::string& 目录, const std::string& 输出文件, bool 自成进程组 = false,
                      bool 允许核心 = false) {
  std::vector<std::string> 参数们 = 参数, 环境行 = 子进程环境(变量);
  const std::vector<char*> argv = 指针表(参数们), envp = 指针表(环境行);
  const int 出 = open(输出文件.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t pid = fork();
  if (pid == 0) {
    if (自成进程组) setpgid(0, 0);
    if (允许核心) {
      rlimit 限{};
      getrlimit(RLIMIT_CORE, &限);
      限.rlim_cur = 限.rlim_max;
      setrlimit(RLIMIT_CORE, &限);
    }
    dup2(出, 1);
    dup2(出, 2);
    if (chdir(目录.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(出);
  return pid;
}

// A socket on 127.0.0.1 with a port of its own.
inline int 监听本机(int& 端口) {
  const int 监听 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in 址{};
  址.sin_family = AF_INET;
  址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(监听, reinterpret_cast<sockaddr*>(&址), sizeof 址) != 0 || listen(监听, 8) != 0) {
    throw std::runtime_error("listen");
  }
  socklen_t 长 = sizeof 址;
  getsockname(监听, reinterpret_cast<sockaddr*>(&址), &长);
  端口 = ntohs(址.sin_port);
  return 监听;
}

// Reads one HTTP request (head and Content-Length body) from the connection.
inline std::string 读请求(int 连) {
  timeval 限{10, 0};
  setsockopt(连, SOL_SOCKET, SO_RCVTIMEO, &限, sizeof 限);
  std::string 收;
  char 缓[65536];
  std::size_t 头尾 = std::string::npos, 体长 = 0;
  bool 已续 = false;
  while (true) {
    if (头尾 == std::string::npos && (头尾 = 收.find("\r\n\r\n")) != std::string::npos) {
      std::smatch m;
      const std::string 头 = 收.substr(0, 头尾);
      if (std::regex_search(头, m, std::regex("Content-Length: *([0-9]+)", std::regex::icase))) {
        体长 = std::stoul(m[1]);
      }
      if (!已续 && 头.find("100-continue") != std::string::npos) {
        const char 续[] = "HTTP/1.1 100 Continue\r\n\r\n";
        send(连, 续, sizeof 续 - 1, MSG_NOSIGNAL);
        已续 = true;
      }
    }
    if (头尾 != std::string::npos && 收.size() >= 头尾 + 4 + 体长) break;
    const ssize_t n = recv(连, 缓, sizeof 缓, 0);
    if (n <= 0) break;
    收.append(缓, static_cast<std::size_t>(n));
  }
  return 收;
}

inline void 答请求(int 连, int 状态, const std::string& 体) {
  const std::string 答文 = "HTTP/1.1 " + std::to_string(状态) + " X\r\nContent-Type: application/json\r\n" +
                           "Content-Length: " + std::to_string(体.size()) + "\r\nConnection: close\r\n\r\n" + 体;
  send(连, 答文.data(), 答文.size(), MSG_NOSIGNAL);
}

// A package service, or a proxy, on 127.0.0.1: answers every request with the
// next prepared reply (the last one over again) until destroyed, and keeps the
// requests.
class 本机服务 {
 public:
  struct 回复 {
    int 状态;
    std::string 体;
  };
  explicit 本机服务(std::vector<回复> 回复们) : 回复们_(std::move(回复们)), 监听_(监听本机(端口_)) {
    线程_ = std::thread([this] { 服务(); });
  }
  ~本机服务() {
    停_ = true;
    线程_.join();
    close(监听_);
  }
  本机服务(const 本机服务&) = delete;
  本机服务& operator=(const 本机服务&) = delete;
  std::string 地址() const { return "http://127.0.0.1:" + std::to_string(端口_); }
  std::size_t 连接数() const { return 连接数_; }
  std::vector<std::string> 请求们() const {
    std::lock_guard<std::mutex> 锁(锁_);
    return 请求们_;
  }

 private:
  void 服务() {
    for (std::size_t 次 = 0; !停_;) {
      pollfd 等{监听_, POLLIN, 0};
      if (poll(&等, 1, 20) <= 0) continue;
      const int 连 = accept4(监听_, nullptr, nullptr, SOCK_CLOEXEC);
      if (连 < 0) continue;
      ++连接数_;
      const std::string 请求 = 读请求(连);
      {
        std::lock_guard<std::mutex> 锁(锁_);
        请求们_.push_back(请求);
      }
      const 回复& 答 = 回复们_[std::min(次++, 回复们_.size() - 1)];
      答请求(连, 答.状态, 答.体);
      close(连);
    }
  }

  std::vector<回复> 回复们_;
  int 端口_ = 0;
  int 监听_;
  std::atomic<bool> 停_{false};
  std::atomic<std::size_t> 连接数_{0};
  mutable std::mutex 锁_;
  std::vector<std::string> 请求们_;
  std::thread 线程_;
};

}  // namespace 测试
