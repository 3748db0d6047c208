// Output that goes wrong, end to end: a standard output that cannot be written
// fails the run (once reported, the batch itself unchanged), and the
// uncaught-error output shows a faulty package file's bytes safely and boundedly.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;

const std::string 未捕捉头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";
const std::string 写满 = "写入标准输出失败：No space left on device\n";
const std::string 断管 = "写入标准输出失败：Broken pipe\n";

// A work tree (a Git work tree, owner o) with two packages, and a fake
// toolchain beside it.
class 输出失败测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = fs::canonical(临时.路径()).string() + "/根";
    工具链 = 临时.下("工具链");
    测试::初始化仓库(根);
    测试::写假工具链(工具链);
    甲 = 测试::写包(根 + "/甲", "甲", "o");
    乙 = 测试::写包(根 + "/乙", "乙", "o");
  }

  std::map<std::string, std::string> 环境(const std::string& 失败 = "") {
    auto 环境 = 测试::隔离环境(临时.下("家"));
    记录.加入(环境);
    if (!失败.empty()) 环境["FAKE_TOOLCHAIN_FAIL"] = 失败;
    return 环境;
  }

  // zadodu run by a shell line in which "$0" "$@" stand for it and its arguments.
  测试::子进程结果 经由(const std::string& 命令行, std::vector<std::string> 参数, const std::string& 失败 = "") {
    参数.insert(参数.begin(), {"/bin/sh", "-c", 命令行, 测试::主程序路径()});
    return 测试::运行程序(参数, "", 环境(失败), 根);
  }

  // zadodu with SIGPIPE ignored and standard output a pipe whose reading end
  // is already closed, so that every write of it fails with EPIPE.
  测试::子进程结果 写向关闭的管道(std::vector<std::string> 参数) {
    参数.insert(参数.begin(), 测试::主程序路径());
    const auto 变量 = 环境();
    int 出[2], 错[2], 空[2];
    if (pipe(出) || pipe(错) || pipe(空)) throw std::runtime_error("pipe");
    close(出[0]);
    close(空[1]);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
      signal(SIGPIPE, SIG_IGN);
      dup2(出[1], 1);
      dup2(错[1], 2);
      for (int fd : {出[1], 错[0], 错[1], 空[0]}) close(fd);
      for (const auto& [名, 值] : 变量) setenv(名.c_str(), 值.c_str(), 1);
      if (chdir(根.c_str()) != 0) _exit(126);
      std::vector<char*> argv;
      for (auto& a : 参数) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(出[1]);
    close(错[1]);
    测试::子进程结果 结果;
    const bool 按时 = 测试::收集子进程输出(空[0], 错[0], -1, "", 结果);
    测试::收尾子进程(pid, 按时, 结果, 参数[0]);
    return 结果;
  }

  std::string 版本包(const std::string& 名) const { return 根 + "/.tzbuild/发布/o/" + 名 + "/0.1.0/发布.zip"; }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};  // the staging folders the runs make
  std::string 根, 工具链, 甲, 乙;
};

// The plan, the help and a whole batch are written to /dev/full: each run
// reports it once and ends with status 1. The batch still makes every ZIP, and
// a batch whose packages fail keeps its own output and status.
TEST_F(输出失败测试, 写满的标准输出使运行以状态一结束) {
  const std::string 到满 = "exec \"$0\" \"$@\" > /dev/full";
  for (const std::vector<std::string>& 参数 : std::vector<std::vector<std::string>>{{}, {"-h"}}) {
    const auto r = 经由(到满, 参数);
    EXPECT_EQ(r.状态, 1) << 参数.size();
    EXPECT_BYTES(r.标准错误, 写满);
  }
  const auto 成 = 经由(到满, {"--打包", "--工具链", 工具链});
  EXPECT_EQ(成.状态, 1);
  EXPECT_BYTES(成.标准错误, 写满);
  EXPECT_TRUE(fs::exists(版本包("甲")));
  EXPECT_TRUE(fs::exists(版本包("乙")));

  fs::remove_all(根 + "/.tzbuild");
  const auto 败 = 经由(到满, {"--打包", "--工具链", 工具链}, "build");
  EXPECT_EQ(败.状态, 1);
  EXPECT_BYTES(败.标准错误, 写满);
  // The same batch with a readable output: both packages failed.
  const auto 对照 = 经由("exec \"$0\" \"$@\"", {"--打包", "--工具链", 工具链}, "build");
  EXPECT_EQ(对照.状态, 1);
  EXPECT_NE(对照.标准输出.find("批次结束，总数：2，失败：2\n"), std::string::npos) << 对照.标准输出;
  EXPECT_BYTES(对照.标准错误, "");
}

// With SIGPIPE ignored a reader that has gone makes every write fail: the run
// goes on to its end, says so once, and ends with status 1.
TEST_F(输出失败测试, 读者已关闭的管道使运行以状态一结束) {
  for (const std::vector<std::string>& 参数 :
       std::vector<std::vector<std::string>>{{}, {"-h"}, {"--打包", "--工具链", 工具链}}) {
    const auto r = 写向关闭的管道(参数);
    EXPECT_EQ(r.信号, 0) << 参数.size();
    EXPECT_EQ(r.状态, 1) << 参数.size();
    EXPECT_BYTES(r.标准错误, 断管);
  }
  EXPECT_TRUE(fs::exists(版本包("乙")));
}

// A reader that takes one byte and goes: the run ends at once (SIGPIPE) rather
// than waiting, in the plan and in a batch that writes long after.
TEST_F(输出失败测试, 只读一个字节的读者不会使运行挂起) {
  for (const std::vector<std::string>& 参数 :
       std::vector<std::vector<std::string>>{{}, {"--打包", "--工具链", 工具链}}) {
    const auto 始 = std::chrono::steady_clock::now();
    const auto r = 经由("\"$0\" \"$@\" | head -c 1", 参数);
    const auto 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 始).count();
    EXPECT_EQ(r.状态, 0);
    EXPECT_BYTES(r.标准输出, "\xe6");  // the first byte of "所有者"
    EXPECT_LT(秒, 30.0);
  }
}

// A faulty statement's control characters are shown as hexadecimal in the
// uncaught-error output; a NUL no longer ends the message.
TEST_F(输出失败测试, 未捕捉错误显示包文件中的控制字符) {
  using namespace std::string_literals;
  const std::string 好 = 读出(甲);
  const std::string 前 = 甲 + "：\n棠构文件顶层只允许“名称者值也。”，字段「";
  const std::pair<std::string, std::string> 例们[] = {
      {"甲\r乙", "甲\\x0d乙"},
      {"甲\0乙"s, "甲\\x00乙"},
      {"甲\x1b[2K乙\x7f", "甲\\x1b[2K乙\\x7f"},
  };
  for (const auto& [名, 显示] : 例们) {
    写入(甲, 好 + "「" + 名 + "」即『a』也。");
    const auto r = 经由("exec \"$0\" \"$@\"", {});
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准输出, "");
    EXPECT_BYTES(r.标准错误, 未捕捉头 + 前 + 显示 + "」不合法\n");
  }
}

// A message of about 70 KB (a faulty statement's long name) is shown up to
// its first 64 KiB, then "…".
TEST_F(输出失败测试, 超过六十四千字节的消息截断显示) {
  const std::string 名(70000, 'a');
  写入(甲, 读出(甲) + "「" + 名 + "」即『a』也。");
  const std::string 消息 = 甲 + "：\n棠构文件顶层只允许“名称者值也。”，字段「" + 名 + "」不合法";
  const auto r = 经由("exec \"$0\" \"$@\"", {});
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, 未捕捉头 + 消息.substr(0, 65536) + "…\n");
}

}  // namespace
