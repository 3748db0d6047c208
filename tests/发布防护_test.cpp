// The publisher's guards end to end, each against the way around it that was
// found: a quit signal during the upload, a proxy in the environment, replies
// built to flood or forge the console, and owners that put the version
// folders where they must not be. Real git, zip, unzip, tar and curl, the fake
// toolchain, and services on 127.0.0.1 played by threads of the test.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;
using 测试::行们;

const std::string 好令牌(64, 'a');

using 测试::有内存检查器;

using 测试::本机服务;
using 测试::监听本机;

// A program started without waiting for it: its own process group (as a
// terminal's foreground job is), cores allowed when asked, both outputs into
// one file.
struct 后台程序 {
  pid_t pid = -1;

  后台程序(const std::vector<std::string>& 参数, const std::map<std::string, std::string>& 变量,
           const std::string& 目录, const std::string& 输出文件, bool 允许核心)
      : pid(测试::后台启动(参数, 变量, 目录, 输出文件, true, 允许核心)) {}
  // The wait status after at most 60 s, with the resources of the program and
  // of the children it waited for; -1 when it did not end (it is killed).
  int 等待(rusage* 用量 = nullptr) {
    rusage 空{};
    for (int i = 0; i < 6000; ++i) {
      int 状态 = 0;
      if (wait4(pid, &状态, WNOHANG, 用量 != nullptr ? 用量 : &空) == pid) {
        pid = -1;
        return 状态;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
    return -1;
  }
  ~后台程序() {
    if (pid > 0) 等待();
  }
};

// Waits up to 30 s for the file to hold a line: a process id.
pid_t 等进程号(const std::string& 文件) {
  for (int i = 0; i < 3000; ++i) {
    const std::string 号 = 读出(文件);
    if (!号.empty() && 号.back() == '\n') return std::stoi(号);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

// Whether the process is gone, after up to a second.
bool 已结束(pid_t pid) {
  for (int i = 0; i < 100; ++i) {
    if (kill(pid, 0) != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The line that begins so, or "" when there is none.
std::string 以此开头的行(const std::string& 文字, const std::string& 头) {
  for (const std::string& 行 : 行们(文字)) {
    if (行.rfind(头, 0) == 0) return 行;
  }
  return "";
}

// A work tree 根 with the library 甲 of the owner o, and a toolchain beside it.
class 发布防护测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = 临时.下("根");
    工具链 = 临时.下("工具链");
    测试::初始化仓库(根);
    测试::写包(根 + "/甲", "甲", "o");
    写入(根 + "/甲/源/甲。棠", "甲\n");
    测试::写假工具链(工具链);
    输出 = 根 + "/.tzbuild/发布";
  }

  std::map<std::string, std::string> 环境(const std::map<std::string, std::string>& 额外) {
    auto 环境 = 测试::隔离环境(临时.下("家"));
    const char* 原 = std::getenv("PATH");
    环境["PATH"] = 原 == nullptr ? "/usr/bin:/bin" : 原;
    for (const auto& [名, 值] : 额外) 环境[名] = 值;
    记录.加入(环境);
    return 环境;
  }
  测试::子进程结果 运行(std::vector<std::string> 参数, std::map<std::string, std::string> 额外 = {}) {
    参数.insert(参数.begin(), 测试::主程序路径());
    return 测试::运行程序(参数, "", 环境(额外), 根);
  }
  测试::子进程结果 发布(const std::string& 服务, std::map<std::string, std::string> 额外 = {}) {
    额外["TZ_UPLOAD_TOKEN"] = 好令牌;
    return 运行({"--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 服务}, 额外);
  }
  // The upload started in the background, with a stand-in curl first on PATH.
  std::unique_ptr<后台程序> 后台发布(const std::string& 服务, bool 允许核心) {
    const auto 变量 = 环境({{"TZ_UPLOAD_TOKEN", 好令牌}, {"ZD_CURL_PID", 临时.下("curl.pid")}});
    return std::make_unique<后台程序>(
        std::vector<std::string>{测试::主程序路径(), "--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链,
                                 "--服务", 服务},
        变量, 根, 临时.下("输出"), 允许核心);
  }
  void 换curl(const std::string& 之后) {
    写入(临时.下("桩/curl"), "#!/bin/sh\necho $$ > \"$ZD_CURL_PID\"\n" + 之后);
    测试::设为可执行(临时.下("桩/curl"));
  }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};
  std::string 根, 工具链, 输出;
};

// A service that takes the connection and never answers.
class 不答的服务 {
 public:
  不答的服务() : 监听_(监听本机(端口_)) {}
  ~不答的服务() { close(监听_); }
  std::string 地址() const { return "http://127.0.0.1:" + std::to_string(端口_); }

 private:
  int 端口_ = 0;
  int 监听_;
};

// Sent to zadodu alone, SIGQUIT ends curl with it and takes the token's file
// along; the signal still ends the run, and the lock stays as after any kill.
TEST_F(发布防护测试, 上传中的SIGQUIT不留凭据也不留curl) {
  ASSERT_EQ(运行({"--打包", "--工具链", 工具链}).状态, 0);
  不答的服务 服务;
  换curl("exec " + 测试::临时记录::真程序("curl") + " \"$@\"\n");
  auto 程序 = 后台发布(服务.地址(), false);
  const pid_t curl = 等进程号(临时.下("curl.pid"));
  ASSERT_NE(curl, 0) << 读出(临时.下("输出"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(程序->pid, SIGQUIT);
  const int 状态 = 程序->等待();
  EXPECT_TRUE(状态 != -1 && WIFSIGNALED(状态) && WTERMSIG(状态) == SIGQUIT) << 状态;
  const auto 凭据们 = 记录.所建("/tmp/tz上传凭据.");
  ASSERT_EQ(凭据们.size(), 1u);
  EXPECT_FALSE(fs::exists(凭据们[0]));
  const bool curl结束 = 已结束(curl);
  EXPECT_TRUE(curl结束);
  if (!curl结束) kill(curl, SIGKILL);  // the curl this test started, left running
  EXPECT_TRUE(fs::is_directory(输出 + "/.发布锁"));
}

// Ctrl-\ reaches the whole job. With cores allowed by the caller, a curl that
// dumps core on SIGQUIT (here a sleep in its place) would write the memory
// that held the token into its working folder, the scanned root.
TEST_F(发布防护测试, 终端的SIGQUIT不让子进程在根下留核心文件) {
  rlimit 限{};
  getrlimit(RLIMIT_CORE, &限);
  if (限.rlim_max == 0) GTEST_SKIP() << "cores are not allowed here";
  ASSERT_EQ(运行({"--打包", "--工具链", 工具链}).状态, 0);
  换curl("exec sleep 30\n");
  auto 程序 = 后台发布("http://127.0.0.1:1", true);
  const pid_t curl = 等进程号(临时.下("curl.pid"));
  ASSERT_NE(curl, 0) << 读出(临时.下("输出"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(-程序->pid, SIGQUIT);
  const int 状态 = 程序->等待();
  EXPECT_TRUE(状态 != -1 && WIFSIGNALED(状态) && WTERMSIG(状态) == SIGQUIT) << 状态;
  EXPECT_TRUE(已结束(curl));
  std::vector<std::string> 核心们;
  for (const auto& e : fs::recursive_directory_iterator(根)) {
    if (e.path().filename().string().rfind("core", 0) == 0) 核心们.push_back(e.path().string());
  }
  EXPECT_TRUE(核心们.empty()) << 核心们[0];
  const auto 凭据们 = 记录.所建("/tmp/tz上传凭据.");
  ASSERT_EQ(凭据们.size(), 1u);
  EXPECT_FALSE(fs::exists(凭据们[0]));
}

// The user's signals and the timers' end the run as SIGQUIT does: curl ended
// with it and the token's file removed, the signal still ending the run.
TEST_F(发布防护测试, 上传中的其他终止信号不留凭据也不留curl) {
  ASSERT_EQ(运行({"--打包", "--工具链", 工具链}).状态, 0);
  不答的服务 服务;
  换curl("exec " + 测试::临时记录::真程序("curl") + " \"$@\"\n");
  for (const int 信号 : {SIGUSR1, SIGUSR2, SIGALRM}) {
    fs::remove(临时.下("curl.pid"));
    fs::remove_all(输出 + "/.发布锁");
    auto 程序 = 后台发布(服务.地址(), false);
    const pid_t curl = 等进程号(临时.下("curl.pid"));
    ASSERT_NE(curl, 0) << 读出(临时.下("输出"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(程序->pid, 信号);
    const int 状态 = 程序->等待();
    EXPECT_TRUE(状态 != -1 && WIFSIGNALED(状态) && WTERMSIG(状态) == 信号) << 信号 << " " << 状态;
    const auto 凭据们 = 记录.所建("/tmp/tz上传凭据.");
    ASSERT_FALSE(凭据们.empty());
    EXPECT_FALSE(fs::exists(凭据们.back())) << 信号;
    const bool curl结束 = 已结束(curl);
    EXPECT_TRUE(curl结束) << 信号;
    if (!curl结束) kill(curl, SIGKILL);  // the curl this test started, left running
  }
}

// A reader that goes away during the upload (zadodu | head -1) does not end
// the run while it holds the lock: the writes fail, the batch finishes, the
// lock and the token's file are removed, and the failure is reported once
// with status 1. curl starts with SIGPIPE at its default action.
TEST_F(发布防护测试, 上传中读者离开不留锁也不留凭据) {
  ASSERT_EQ(运行({"--打包", "--工具链", 工具链}).状态, 0);
  本机服务 服务({{200, "{\"incomplete\":false}"}});
  // curl waits until the reader has gone, and says how it finds SIGPIPE.
  换curl(
      "while [ ! -e \"$ZD_GO\" ]; do sleep 0.02; done\n"
      "grep '^SigIgn' /proc/self/status > \"$ZD_GO.curl\"\n"
      "exec " +
      测试::临时记录::真程序("curl") + " \"$@\"\n");
  const std::string 去 = 临时.下("去"), 错 = 临时.下("错误输出"), 状态文件 = 临时.下("状态");
  // The reader takes the first line, waits for curl, then closes its end
  // before letting curl go on.
  const std::string 命令行 =
      "{ \"$0\" \"$@\" 2> \"$ZD_ERR\"; echo $? > \"$ZD_STATUS\"; } | "
      "{ head -n 1 > /dev/null; while [ ! -s \"$ZD_CURL_PID\" ]; do sleep 0.02; done; exec 0<&-; : > \"$ZD_GO\"; }";
  auto 变量 = 环境({{"TZ_UPLOAD_TOKEN", 好令牌},
                    {"ZD_CURL_PID", 临时.下("curl.pid")},
                    {"ZD_GO", 去},
                    {"ZD_ERR", 错},
                    {"ZD_STATUS", 状态文件}});
  const auto r = 测试::运行程序({"/bin/sh", "-c", 命令行, 测试::主程序路径(), "--发布", "--所有者", "o", "--包", "甲",
                                 "--工具链", 工具链, "--服务", 服务.地址()},
                                "", 变量, 根);
  EXPECT_EQ(r.状态, 0) << r.标准错误;
  EXPECT_BYTES(读出(状态文件), "1\n");
  EXPECT_BYTES(读出(错), "写入标准输出失败：Broken pipe\n");
  EXPECT_EQ(服务.请求们().size(), 1u);
  EXPECT_FALSE(fs::exists(输出 + "/.发布锁"));
  const auto 凭据们 = 记录.所建("/tmp/tz上传凭据.");
  ASSERT_EQ(凭据们.size(), 1u);
  EXPECT_FALSE(fs::exists(凭据们[0]));
  // SIGPIPE is signal 13: bit 12 of the ignored set.
  const std::string 忽略行 = 读出(去 + ".curl");
  ASSERT_EQ(忽略行.rfind("SigIgn:", 0), 0u) << 忽略行;
  const unsigned long long 忽略 = std::stoull(忽略行.substr(7), nullptr, 16);
  EXPECT_EQ(忽略 & (1ULL << (SIGPIPE - 1)), 0u) << 忽略行;
}

// Whether iconv reads the text as UTF-8 to its end.
bool 是合法UTF8(const std::string& 文字) {
  return 测试::运行程序({"/usr/bin/env", "iconv", "-f", "UTF-8", "-t", "UTF-8"}, 文字).状态 == 0;
}

// A reply holding CSI (U+009B), NEL (U+0085), bytes of no character, an
// overlong form and a surrogate: each shown as escapes in the line that
// quotes it, and standard output as a whole is well-formed UTF-8.
TEST_F(发布防护测试, 服务的C1控制字符与坏字节转义显示) {
  const std::string 坏 = std::string("\xc2\x9b") + "2J\xc2\x85\xff\x80\xc0\xaf\xed\xa0\x80\xe6\xb1";
  const std::string 坏显示 = "\\xc2\\x9b2J\\xc2\\x85\\xff\\x80\\xc0\\xaf\\xed\\xa0\\x80\\xe6\\xb1";
  本机服务 服务({{200, "{\"incomplete\":false,\"m\":\"甲" + 坏 + "\"}"}, {200, 坏 + "汉"}});
  auto r = 发布(服务.地址());
  EXPECT_EQ(r.状态, 0) << r.标准输出;
  EXPECT_BYTES(以此开头的行(r.标准输出, "发布成功："), "发布成功：{\"incomplete\":false,\"m\":\"甲" + 坏显示 + "\"}");
  EXPECT_TRUE(是合法UTF8(r.标准输出)) << r.标准输出;
  EXPECT_EQ(r.标准输出.find("\xc2\x9b"), std::string::npos);
  r = 发布(服务.地址());
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(以此开头的行(r.标准输出, "失败："), "失败：所有者「o」的包「甲」：不期待的字符：" + 坏显示 + "汉");
  EXPECT_TRUE(是合法UTF8(r.标准输出)) << r.标准输出;
  EXPECT_EQ(r.标准输出.find("\xc2\x9b"), std::string::npos);
}

// The test address is plain HTTP: a proxy would read the bearer token, and
// its own answer would pass for the service's.
TEST_F(发布防护测试, 测试地址的上传不经环境里的代理) {
  本机服务 代理({{200, "{\"incomplete\":false,\"by\":\"proxy\"}"}});
  本机服务 服务({{200, "{\"incomplete\":false}"}});
  const auto r = 发布(服务.地址(), {{"http_proxy", 代理.地址()},
                                    {"HTTP_PROXY", 代理.地址()},
                                    {"ALL_PROXY", 代理.地址()},
                                    {"all_proxy", 代理.地址()},
                                    {"NO_PROXY", ""},
                                    {"no_proxy", ""}});
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  EXPECT_EQ(代理.连接数(), 0u);
  EXPECT_EQ(服务.请求们().size(), 1u);
  EXPECT_NE(r.标准输出.find("\n发布成功：{\"incomplete\":false}\n"), std::string::npos) << r.标准输出;
}

// Replies that do not read as JSON: a flat run of bytes, and a nesting the
// reader's message would spell out level by level. Each run stays within
// 100 MiB of memory, curl and the other children included.
TEST_F(发布防护测试, 读不成JSON的大回应引文有界且内存有界) {
  std::string 括号文 = "40不期待的文件结尾未完成数组空";
  while (括号文.size() < 5000) 括号文 += "+未完成数组空";
  const struct {
    std::string 回应;
    std::string 消息全文;  // enough of the message for its quote
  } 例们[] = {
      {std::string(1000000, 'x'), "不期待的字符：" + std::string(5000, 'x')},
      {std::string(1048576, '['), 括号文},
  };
  ASSERT_EQ(运行({"--打包", "--工具链", 工具链}).状态, 0);
  for (const auto& e : 例们) {
    本机服务 服务({{200, e.回应}});
    const auto 变量 = 环境({{"TZ_UPLOAD_TOKEN", 好令牌}});
    后台程序 程序({测试::主程序路径(), "--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 服务.地址()},
                  变量, 根, 临时.下("输出"), false);
    rusage 用量{};
    const int 状态 = 程序.等待(&用量);
    const std::string 出 = 读出(临时.下("输出"));
    EXPECT_TRUE(状态 != -1 && WIFEXITED(状态) && WEXITSTATUS(状态) == 1) << 状态;
    std::size_t 止 = 4096;
    while ((static_cast<unsigned char>(e.消息全文[止]) & 0xC0) == 0x80) --止;
    const std::string 头 = "失败：所有者「o」的包「甲」：";
    EXPECT_BYTES(以此开头的行(出, 头), 头 + e.消息全文.substr(0, 止) + "…");
    EXPECT_LT(出.size(), 8000u) << 出.substr(0, 8000);
    if (!有内存检查器) {
      EXPECT_LT(用量.ru_maxrss, 100 * 1024) << "KiB";
    }
    EXPECT_EQ(读出(输出 + "/o/甲/0.1.0/发布.zip.回应.json").size(), e.回应.size());
  }
}

// ESC, BEL, CR and DEL from the service, in a reply that is taken, one that
// is refused, and an error page: each shown as an escape, so that none can
// move the cursor over the batch's own lines. The reply file keeps them.
TEST_F(发布防护测试, 服务的控制字符在成功与失败行里转义) {
  const std::string 伪造 = "\x1b[1A\x1b[2K\r批次结束，总数：1，失败：0\x07\x7f";
  const std::string 伪造显示 = "\\x1b[1A\\x1b[2K\\x0d批次结束，总数：1，失败：0\\x07\\x7f";
  const std::string 好回应 = "{\"incomplete\":false,\"m\":\"" + 伪造 + "\"}";
  本机服务 服务({{200, 好回应}, {200, 伪造}, {500, 伪造}});
  const std::string 回应文件 = 输出 + "/o/甲/0.1.0/发布.zip.回应.json";

  auto r = 发布(服务.地址());
  EXPECT_EQ(r.状态, 0) << r.标准输出;
  EXPECT_BYTES(以此开头的行(r.标准输出, "发布成功："),
               "发布成功：{\"incomplete\":false,\"m\":\"" + 伪造显示 + "\"}");
  EXPECT_BYTES(读出(回应文件), 好回应);
  for (const char c : std::string("\x1b\x07\r\x7f")) EXPECT_EQ(r.标准输出.find(c), std::string::npos) << int(c);

  r = 发布(服务.地址());
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(以此开头的行(r.标准输出, "失败："), "失败：所有者「o」的包「甲」：不期待的字符：" + 伪造显示);
  EXPECT_BYTES(读出(回应文件), 伪造);
  for (const char c : std::string("\x1b\x07\r\x7f")) EXPECT_EQ(r.标准输出.find(c), std::string::npos) << int(c);

  r = 发布(服务.地址());
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「甲」：env 失败：curl: (22) The requested URL returned error: 500\n" +
                            伪造显示 + "\n  → rmdir "),
            std::string::npos)
      << r.标准输出;
  for (const char c : std::string("\x1b\x07\r\x7f")) EXPECT_EQ(r.标准输出.find(c), std::string::npos) << int(c);
}

// An owner is a folder name below the output: with the output above the
// scanned root, an owner named as the root puts the releases inside the
// package; an owner ".发布锁" puts them inside the lock. Either package fails
// before anything is made for it, and the batch goes on.
TEST_F(发布防护测试, 版本目录不可落入扫描目录或锁内) {
  测试::写包(根 + "/乙", "乙", "根");
  ASSERT_EQ(fs::path(根).filename(), "根");
  auto r = 运行({"--打包", "--工具链", 工具链, "--输出", ".."});
  EXPECT_EQ(r.状态, 1) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("处理：所有者「根」的包「乙」\n失败：所有者「根」的包「乙」：输出须在扫描目录之外或 .tzbuild "
                            "内，避免将发行材料再次收进源码\n"),
            std::string::npos)
      << r.标准输出;
  EXPECT_NE(r.标准输出.find("已打包：" + 临时.下("o/甲/0.1.0/发布.zip") + "\n"), std::string::npos) << r.标准输出;
  EXPECT_NE(r.标准输出.find("批次结束，总数：2，失败：1\n"), std::string::npos) << r.标准输出;
  EXPECT_FALSE(fs::exists(根 + "/乙/0.1.0"));
  EXPECT_EQ(记录.所建("/tmp/tz发行材料.").size(), 1u);
  EXPECT_FALSE(fs::exists(临时.下(".发布锁")));

  fs::remove_all(根 + "/乙");
  测试::写包(根 + "/丙", "丙", ".发布锁");
  r = 运行({"--打包", "--工具链", 工具链});
  EXPECT_EQ(r.状态, 1) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("处理：所有者「.发布锁」的包「丙」\n失败：所有者「.发布锁」的包「丙」：版本目录不可位于 "
                            ".发布锁 内\n"),
            std::string::npos)
      << r.标准输出;
  EXPECT_NE(r.标准输出.find("  → rmdir " + 输出 + "/.发布锁\n批次结束，总数：2，失败：1\n"), std::string::npos)
      << r.标准输出;
  EXPECT_FALSE(fs::exists(输出 + "/.发布锁"));
  EXPECT_EQ(记录.所建("/tmp/tz发行材料.").size(), 2u);
  // The next run is not stopped at the lock.
  EXPECT_EQ(运行({"--打包", "--工具链", 工具链, "--包", "甲"}).状态, 0);
}

}  // namespace
