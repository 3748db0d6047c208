#include "标准库/操作系统/子进程.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "标准库/数据结构/爻术.hpp"
#include "标准库/语言核心/异常.hpp"
#include "分叉运行.hpp"
#include "proc_child.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

using 测试::临时文件夹;
using 测试::分叉运行;
using 测试::捕获输出;
using 测试::进程助手路径;

const std::string 无此程序 = "zd-无此程序";

std::string 派生失败行(const std::string& 命令, int 错误号) {
  return "派生子进程失败： " + 命令 + ": " + std::strerror(错误号) + "\n";
}

// What a call writes to standard output and to standard error.
struct 两流 {
  std::string 出, 错;
};
template <class F>
两流 捕获两流(F&& f) {
  两流 r;
  r.错 = 捕获输出(2, [&] { r.出 = 捕获输出(1, f); });
  return r;
}

TEST(子进程, 四个运行器的结局) {
  const std::string 程序 = 进程助手路径();
  struct 例 {
    列<字符串> 参数;
    爻 成功;
    整数 状态号;
  };
  const 例 各例[] = {
      {{"exit", "0"}, 阳, 0},      {{"exit", "3"}, 阴, 3},
      {{"exit", "255"}, 阴, 255},  {{"signal", "9"}, 阴, 137},  // death by signal n is 128 + n, and never a success
      {{"signal", "15"}, 阴, 143},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.参数.头() + " " + e.参数.尾().头());
    const auto [成功, 出, 错] = 获取输出(程序, e.参数);
    EXPECT_EQ(成功, e.成功);
    EXPECT_BYTES(出, "");
    EXPECT_BYTES(错, "");
    EXPECT_EQ(子进程_运行(程序, e.参数), e.成功);
    EXPECT_EQ(运行并传递输出(程序, e.参数), e.状态号);
    EXPECT_EQ(运行并继承标准流(程序, e.参数), e.状态号);
  }
}

TEST(子进程, 参数向量原样传给子进程) {
  const std::string 程序 = 进程助手路径();
  // Each argument ends at its first NUL; no quoting or splitting.
  const auto [成功, 出, 错] = 获取输出(程序, {"argv", "x y", "", "中文", std::string("a\0b", 3), "$HOME *"});
  EXPECT_TRUE(成功);
  EXPECT_BYTES(出, 程序 + "\nargv\nx y\n\n中文\na\n$HOME *\n");

  // A bare name is looked up along PATH and is argument 0 as given.
  const std::string 文件夹 = 程序.substr(0, 程序.rfind('/'));
  const std::string 原路径 = std::getenv("PATH");
  setenv("PATH", ("/nonexistent:" + 文件夹).c_str(), 1);
  const auto 按名 = 获取输出("zd_proc_child", {"argv"});
  setenv("PATH", 原路径.c_str(), 1);
  EXPECT_BYTES(std::get<1>(按名), "zd_proc_child\nargv\n");

  // No arguments: argument 0 only, so the helper exits with 1, silently.
  EXPECT_EQ(获取输出(程序, 罄), (std::tuple<爻, 字符串, 字符串>(阴, "", "")));
}

TEST(子进程, 捕获的输出逐字节完整) {
  const std::string 程序 = 进程助手路径();
  EXPECT_EQ(获取输出(程序, {"nul"}),
            (std::tuple<爻, 字符串, 字符串>(阳, std::string("a\0b\0\0c", 6), std::string("\0x", 2))));
  EXPECT_EQ(获取输出(程序, {"write", "出", "错", "4"}), (std::tuple<爻, 字符串, 字符串>(阴, "出", "错")));

  // Much more than a pipe holds on both streams, interleaved: the child
  // blocks on whichever is not read, so both must be drained together.
  const std::size_t 大小 = 8u << 20;
  const auto [成功, 出, 错] = 获取输出(程序, {"interleave", std::to_string(大小)});
  EXPECT_TRUE(成功);
  ASSERT_EQ(出.size(), 大小);
  ASSERT_EQ(错.size(), 大小);
  std::size_t 出错位置 = 大小;
  for (std::size_t i = 0; i < 大小 && 出错位置 == 大小; ++i) {
    if (出[i] != 测试::样式字节('o', i) || 错[i] != 测试::样式字节('e', i)) 出错位置 = i;
  }
  EXPECT_EQ(出错位置, 大小);
}

TEST(子进程, 等到后台进程也关闭标准输出) {
  // The child ends at once; what it leaves behind writes 300 ms later.
  const auto [成功, 出, 错] = 获取输出(进程助手路径(), {"grandchild"});
  EXPECT_TRUE(成功);
  EXPECT_BYTES(出, "child\ngrandchild\n");
}

TEST(子进程, 标准流的去向) {
  const std::string 程序 = 进程助手路径();
  const 列<字符串> 写 = {"write", "到标准输出", "到标准错误", "0"};

  两流 r = 捕获两流([&] { EXPECT_TRUE(子进程_运行(程序, 写)); });
  EXPECT_BYTES(r.出, "");
  EXPECT_BYTES(r.错, "");

  r = 捕获两流([&] { EXPECT_EQ(运行并传递输出(程序, 写), 0); });
  EXPECT_BYTES(r.出, "到标准输出");
  EXPECT_BYTES(r.错, "到标准错误");

  r = 捕获两流([&] { EXPECT_EQ(运行并继承标准流(程序, 写), 0); });
  EXPECT_BYTES(r.出, "到标准输出");
  EXPECT_BYTES(r.错, "到标准错误");

  // Only 运行并继承标准流 gives the child this process's standard input.
  const 测试::子进程结果 输入 = 分叉运行([&] {
    int 管[2];
    if (pipe(管) != 0) return;
    if (write(管[1], "输入", 6) != 6) return;
    close(管[1]);
    dup2(管[0], 0);
    close(管[0]);
    const auto 捕获 = 获取输出(程序, {"stdin"});
    std::printf("[%s]", std::get<1>(捕获).c_str());
    std::fflush(stdout);
    运行并传递输出(程序, {"stdin"});
    std::fputs("|", stdout);
    std::fflush(stdout);
    子进程_运行(程序, {"stdin"});
    运行并继承标准流(程序, {"stdin"});
  });
  EXPECT_EQ(输入.状态, 0);
  EXPECT_BYTES(输入.标准输出, "[]|输入");
}

// A process that starts with a standard stream closed gets that number back
// from pipe(); the runner must still give the child its output pipes and
// /dev/null as standard input. No start-up step runs here.
TEST(子进程, 本进程的标准流关闭时捕获照常) {
  const std::string 程序 = 进程助手路径();
  for (int 关闭的 = 0; 关闭的 <= 2; ++关闭的) {
    const 测试::子进程结果 r = 分叉运行([&] {
      const int 报告 = fcntl(1, F_DUPFD_CLOEXEC, 10);
      close(关闭的);
      const auto 写 = 获取输出(程序, {"write", "到标准输出", "到标准错误", "0"});
      const auto 读 = 获取输出(程序, {"stdin"});  // exits 71 when reading standard input fails
      const 爻 静默 = 子进程_运行(程序, {"stdin"});
      std::string 出 = 爻表示(std::get<0>(写)) + "[" + std::get<1>(写) + "][" + std::get<2>(写) + "] " +
                       爻表示(std::get<0>(读)) + "[" + std::get<1>(读) + "][" + std::get<2>(读) + "] " + 爻表示(静默);
      if (write(报告, 出.data(), 出.size()) < 0) _exit(3);
    });
    EXPECT_EQ(r.状态, 0) << 关闭的;
    EXPECT_BYTES(r.标准输出, "阳[到标准输出][到标准错误] 阳[][] 阳") << 关闭的;
  }
}

TEST(子进程, 无法启动的程序) {
  临时文件夹 夹;
  const std::string 不可执行 = 夹.下("不可执行");
  FILE* f = std::fopen(不可执行.c_str(), "w");
  std::fclose(f);

  struct 例 {
    std::string 命令;
    int 错误号;
  };
  for (const 例& e : {例{无此程序, ENOENT}, 例{不可执行, EACCES}}) {
    SCOPED_TRACE(e.命令);
    const std::string 行 = 派生失败行(e.命令, e.错误号);
    EXPECT_BYTES(捕获输出(2, [&] { EXPECT_FALSE(子进程_运行(e.命令, {"x"})); }), 行);
    EXPECT_BYTES(捕获输出(2, [&] { EXPECT_EQ(运行并传递输出(e.命令, {"x"}), e.错误号); }), 行);
    EXPECT_BYTES(捕获输出(2, [&] { EXPECT_EQ(运行并继承标准流(e.命令, {"x"}), 127); }), 行);

    // Capturing ends the program, and no protected run catches that.
    const 测试::子进程结果 r = 分叉运行([&] {
      尝试运行([&] { return 获取输出(e.命令, {"x"}); }, [](const 字符串&) { return std::tuple<爻, 字符串, 字符串>(); });
      std::fputs("after", stdout);
    });
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准错误, 行 + "派生子进程失败\n");
    EXPECT_BYTES(r.标准输出, "");
  }
}

// With SIGCHLD ignored the system reaps the child itself, so every wait fails
// with ECHILD.
TEST(子进程, 等待失败) {
  const std::string 程序 = 进程助手路径();
  const std::string 等待行 = std::string("等待子进程失败： ") + std::strerror(ECHILD) + "\n";
  const 测试::子进程结果 r = 分叉运行([&] {
    signal(SIGCHLD, SIG_IGN);
    const 爻 运行 = 子进程_运行(程序, {"exit", "0"});
    const 整数 传递 = 运行并传递输出(程序, {"exit", "0"});
    const 整数 继承 = 运行并继承标准流(程序, {"exit", "0"});
    std::printf("%d %lld %lld\n", 运行 ? 1 : 0, static_cast<long long>(传递), static_cast<long long>(继承));
    std::fflush(stdout);
    获取输出(程序, {"exit", "0"});
  });
  EXPECT_BYTES(r.标准输出, "0 " + std::to_string(ECHILD) + " 1\n");
  EXPECT_BYTES(r.标准错误,
               等待行 + 等待行 + 等待行 + "子进程输入输出失败： " + std::strerror(ECHILD) + "\n子进程执行失败\n");
  EXPECT_EQ(r.状态, 1);
}

TEST(子进程, 命令输出错误文字) {
  EXPECT_BYTES(命令输出错误文字("P", "c", "x y", "o", "e"), "Pc x y\n标准输出：o\n错误输出：e");
}

// The raised text of a failing run, or "" when nothing was raised.
template <class F>
std::string 所抛(F&& f) {
  return 尝试运行(
      [&] {
        f();
        return 字符串();
      },
      [](const 字符串& 消息) { return 消息; });
}

TEST(子进程, 成功运行) {
  const std::string 程序 = 进程助手路径();
  两流 r = 捕获两流([&] { EXPECT_TRUE(成功运行(程序, {"write", "出", "错", "0"})); });
  EXPECT_BYTES(r.出, "");  // it prints nothing
  EXPECT_BYTES(r.错, "");

  r = 捕获两流([&] {
    EXPECT_BYTES(所抛([&] {
                   成功运行(程序, {"write", "出", "错", "1"});
                 }),
                 "命令执行失败：\n" + 程序 + " write 出 错 1\n标准输出：出\n错误输出：错");
    // No arguments: the space after the program stays.
    EXPECT_BYTES(所抛([&] { 成功运行(程序, 罄); }), "命令执行失败：\n" + 程序 + " \n标准输出：\n错误输出：");
  });
  EXPECT_BYTES(r.出, "");
  EXPECT_BYTES(r.错, "");
}

TEST(子进程, 成功运行并打印结果) {
  const std::string 程序 = 进程助手路径();
  两流 r = 捕获两流([&] { EXPECT_TRUE(成功运行并打印结果(程序, {"echo", "a", "b"})); });
  EXPECT_BYTES(r.出, "");
  EXPECT_BYTES(r.错, 程序 + " echo a b  \n标准输出：a b\n\n错误输出：\n");

  std::string 消息;
  r = 捕获两流([&] { 消息 = 所抛([&] { 成功运行并打印结果(程序, {"write", "出", "错", "2"}); }); });
  EXPECT_BYTES(r.错, 程序 + " write 出 错 2  \n标准输出：出\n错误输出：错\n");
  // The label has no colon and no newline: the program follows it directly.
  EXPECT_BYTES(消息, "命令执行失败" + 程序 + " write 出 错 2\n标准输出：出\n错误输出：错");
}

}  // namespace
}  // namespace 棠舟
