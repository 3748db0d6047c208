/*
 * Checks raising and catching from two sides. The in-process tests run bodies under 尝试运行 and
 * compare its value with counters or traces captured by reference, so both the result and the
 * order of calls are pinned. Paths that end the process cannot run inside the test program, so a
 * parameterised suite starts a helper program in a named mode and compares its output streams,
 * exit status and signal.
 */
#include "标准库/语言核心/异常.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/引用.hpp"
#include "标准库/语言核心/续延.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

// Expected on standard error before the message whenever a raise reaches the global handler; the
// child cases append the message and a newline.
const std::string 头两行 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";

TEST(异常, 主体正常返回时结果是主体的结果且处理器不运行) {
  int 处理次数 = 0;
  整数 结果 = 尝试运行([] { return 整数{5}; },
                       [&](const 字符串&) {
                         ++处理次数;
                         return 整数{9};
                       });
  EXPECT_EQ(结果, 5);
  EXPECT_EQ(处理次数, 0);
  // The protected run is over: a raise now reaches the enclosing one.
  字符串 外层 = 尝试运行([]() -> 字符串 { 发生事故("later"); }, [](const 字符串& m) { return "outer " + m; });
  EXPECT_BYTES(外层, "outer later");
}

TEST(异常, 处理器收到消息且其结果成为受保护运行的值) {
  std::vector<std::string> 经过;
  // The body spells out its return type because 内建尝试运行 takes the result type from the body and
  // casts the handler's value to it; deduced from the literal, it would be a character pointer.
  字符串 结果 = 尝试运行(
      [&]() -> 字符串 {
        经过.push_back("body");
        发生事故("坏了：x");
        经过.push_back("after raise");  // abandoned
        return "body result";
      },
      [&](const 字符串& m) {
        经过.push_back("handler " + m);
        return 字符串("handled");
      });
  EXPECT_BYTES(结果, "handled");
  EXPECT_EQ(经过, (std::vector<std::string>{"body", "handler 坏了：x"}));
}

TEST(异常, 嵌套时最内层捕捉且外层主体照常继续) {
  std::vector<std::string> 经过;
  字符串 外 = 尝试运行(
      [&] {
        字符串 内 = 尝试运行([]() -> 字符串 { 发生事故("inner"); },
                             [&](const 字符串& m) {
                               经过.push_back("inner handler " + m);
                               return 字符串("inner value");
                             });
        // Runs because the inner catch ended normally: the outer body sees "inner value" as a
        // plain result, and the trace has no outer handler entry.
        经过.push_back("outer body saw " + 内);
        return 字符串("outer value");
      },
      [&](const 字符串& m) {
        经过.push_back("outer handler " + m);
        return 字符串("outer handled");
      });
  EXPECT_BYTES(外, "outer value");
  EXPECT_EQ(经过, (std::vector<std::string>{"inner handler inner", "outer body saw inner value"}));
}

TEST(异常, 处理器里的事故交给外层受保护运行) {
  std::vector<std::string> 经过;
  字符串 外 = 尝试运行(
      [&] {
        return 尝试运行([]() -> 字符串 { 发生事故("first"); },
                        [&](const 字符串& m) -> 字符串 {
                          经过.push_back("inner handler " + m);
                          // The inner catch block has already been left when this handler runs, so
                          // "second" unwinds to the outer run instead of being caught by the inner
                          // one again.
                          发生事故("second");
                        });
      },
      [&](const 字符串& m) {
        经过.push_back("outer handler " + m);
        return 字符串("outer");
      });
  EXPECT_BYTES(外, "outer");
  EXPECT_EQ(经过, (std::vector<std::string>{"inner handler first", "outer handler second"}));
}

TEST(异常, 事故之前写入的引用保持新值) {
  引用类<整数> 格 = 新引用(整数{1});
  引用类<整数> 另一持有者 = 格;
  整数 处理时所见 = 0;
  // The body returns void here, so 内建尝试运行 takes its void branch and the handler needs no result.
  // Unwinding undoes no writes: both holders share one cell and read 2.
  尝试运行(
      [&] {
        写引用(格, 2);
        发生事故("x");
      },
      [&](const 字符串&) { 处理时所见 = 读引用(格); });
  EXPECT_EQ(处理时所见, 2);
  EXPECT_EQ(读引用(另一持有者), 2);
}

TEST(异常, 内建尝试运行取一个对子) {
  auto 对 = std::make_pair([](有) -> 整数 { 发生事故("e"); }, [](const 字符串& m) { return 整数(m.size()); });
  // The message "e" is one byte long, so the handler's size gives 1.
  EXPECT_EQ(内建尝试运行(对), 1);
}

TEST(异常, 模式匹配失败先写转储行再发生可捕捉的事故) {
  字符串 消息;
  std::string 错误输出 = 测试::捕获输出(2, [&] {
    // The message leaves through the captured variable because 捕获输出 hands back the text written to
    // descriptor 2. The list holding 7 dumps as constructor 2 around the head and the empty list,
    // constructor 1.
    消息 = 尝试运行([]() -> 字符串 { 模式匹配失败(列<整数>{7}, "示例"); }, [](const 字符串& m) { return m; });
  });
  EXPECT_BYTES(错误输出,
               "[棠舟通用值打印] 模式匹配失败式: <构造器(2)：元组(2): [整数：7, <构造器(1)：元组(0): []>]>\n");
  EXPECT_BYTES(消息, "模式匹配错误，缺少分支：示例");
}

// The fatal paths, seen from outside as a real process.
struct 子进程情形 {
  std::string 名;
  // Mode name first, then that mode's operands; they follow the program path on the command line.
  std::vector<std::string> 参数;
  std::string 标准输出;
  std::string 标准错误;
  int 状态;
};

class 异常_子进程 : public ::testing::TestWithParam<子进程情形> {};

TEST_P(异常_子进程, 输出与退出状态) {
  const 子进程情形& 情形 = GetParam();
  std::vector<std::string> 命令{测试::子程序路径()};
  命令.insert(命令.end(), 情形.参数.begin(), 情形.参数.end());
  测试::子进程结果 结果 = 测试::运行程序(命令);
  EXPECT_BYTES(结果.标准输出, 情形.标准输出);
  EXPECT_BYTES(结果.标准错误, 情形.标准错误);
  EXPECT_EQ(结果.状态, 情形.状态);
  // Zero for every case in this suite: even the fatal paths must end by an ordinary exit, not by a
  // signal.
  EXPECT_EQ(结果.信号, 0);
}

INSTANTIATE_TEST_SUITE_P(
    异常_致命路径, 异常_子进程,
    ::testing::Values(
        // Standard output is flushed by the ordinary exit.
        子进程情形{"uncaught", {"raise", "未捕获：值"}, "before", 头两行 + "未捕获：值\n", 1},
        // A NUL in the message is shown, not taken for its end.
        子进程情形{"uncaught_nul_shown", {"raise-with-nul"}, "", 头两行 + "cut\\x00off\n", 1},
        子进程情形{"raise_in_handler", {"raise-in-handler"}, "", 头两行 + "handler saw body\n", 1},
        子进程情形{"raise_after_protected_run", {"caught-then-raise"}, "", 头两行 + "after\n", 1},
        // The escape leaves the protected run without its handler; the raise
        // afterwards reaches the global handler, not the abandoned one.
        子进程情形{"raise_after_escape", {"escape-then-raise"}, "", 头两行 + "after escape\n", 1},
        // A failing native ends the process even inside a protected run.
        子进程情形{"native_failure_uncatchable", {"native-fail", "原生失败"}, "", "原生失败\n", 1},
        子进程情形{"native_failure_detail_line",
                   {"native-fail-detail", "无法打开文件：/x", "读取文件失败"},
                   "",
                   "无法打开文件：/x\n读取文件失败\n",
                   1},
        子进程情形{"pattern_match_failure",
                   {"pattern-fail"},
                   "caught: 模式匹配错误，缺少分支：示例\n",
                   "[棠舟通用值打印] 模式匹配失败式: <构造器(2)：元组(2): [整数：7, <构造器(1)：元组(0): []>]>\n",
                   0}),
    测试::按名());

// Kept apart from the suite above, which requires signal 0 and an exact match of standard error;
// here only the beginning of the text is fixed.
TEST(异常, 失效的续延是内部错误并中止) {
  测试::子进程结果 结果 = 测试::运行程序({测试::子程序路径(), "stale-continuation"});
  EXPECT_EQ(结果.信号, SIGABRT);
  EXPECT_EQ(结果.标准错误.rfind("续延在其调用结束之后被调用\n整数：", 0), 0u) << 结果.标准错误;
}

}  // namespace
}  // namespace 棠舟
