// The helper child program of the tests: it starts exactly like zadodu, then
// does what its first argument names, so that fatal paths, exit statuses and
// the terminal are seen from outside, as a real process.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数学运算/随机.hpp"
#include "标准库/操作系统/命令行参数.hpp"
#include "标准库/操作系统/进程.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/字节串.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/爻术.hpp"
#include "标准库/输入输出/笔.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/语言核心/续延.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "启动.hpp"

using namespace 棠舟;

namespace {

// Texts may hold any byte, so they are shown as hexadecimal.
字符串 十六进制(const 字符串& 文字) {
  static const char 数字[] = "0123456789abcdef";
  字符串 出;
  for (unsigned char c : 文字) {
    出 += 数字[c >> 4];
    出 += 数字[c & 15];
  }
  return 出;
}

// A key in raw mode, then one of the ways a process ends.
void 原始模式(const 字符串& 结束方式) {
  退出终端原始输入模式(元);  // not in raw mode yet: nothing happens
  const 爻 第一次 = 进入终端原始输入模式(元);
  const 爻 第二次 = 进入终端原始输入模式(元);
  打印行("进入 " + 爻表示(第一次) + " " + 爻表示(第二次));
  for (;;) {
    auto [有键, 键] = 读取终端按键(元);
    if (!有键 || 键 == "q") break;
    打印行("键 " + 十六进制(键));
  }
  if (结束方式 == "leave") {
    退出终端原始输入模式(元);
    打印行("离开");
    读取终端按键(元);  // the terminal is cooked again: this waits for a whole line
  } else if (结束方式 == "exit") {
    退出(3);
  } else if (结束方式 == "raise") {
    发生事故("raw raise");
  } else if (结束方式 == "native-fail") {
    原生失败("raw fail");
  }
}

// Held from outside, so that no allocation below can be left out.
std::vector<字符串>* 占用 = nullptr;

// Takes memory a MiB at a time until an allocation fails.
void 耗尽内存() {
  占用 = new std::vector<字符串>;
  for (;;) 占用->emplace_back(1 << 20, 'x');
}

void 主程序() {
  列<字符串> 各参数 = 获取参数(元);
  if (各参数.是罄()) return;
  const 字符串 模式 = 各参数.头();
  const 列<字符串> 余下 = 各参数.尾();
  auto 参数文字 = [&](整数 n) { return 第N个(n, 余下); };

  if (模式 == "args") {  // each argument on a line of its own
    for (const 字符串& a : 余下) 打印行(a);
  } else if (模式 == "program-name") {
    打印行(获取程序名(元));
  } else if (模式 == "raise") {  // stdout written but not flushed, then an uncaught raise
    std::fputs("before", stdout);
    发生事故(参数文字(0));
  } else if (模式 == "raise-with-nul") {  // a message that holds a NUL byte
    发生事故(字符串("cut\0off", 7));
  } else if (模式 == "raise-in-handler") {
    尝试运行([] { 发生事故("body"); }, [](const 字符串& m) { 发生事故("handler saw " + m); });
  } else if (模式 == "caught-then-raise") {  // after a protected run ends, a raise reaches the global handler
    尝试运行([] { return 元; }, [](const 字符串&) { return 元; });
    发生事故("after");
  } else if (模式 == "escape-then-raise") {  // escape out of a protected run, then raise
    以当前续延调用<整数>([](auto k) -> 整数 {
      return 尝试运行(
          [&]() -> 整数 {
            k(1);
            return 0;
          },
          [](const 字符串&) -> 整数 {
            std::fputs("abandoned handler ran\n", stdout);
            return 2;
          });
    });
    发生事故("after escape");
  } else if (模式 == "stale-continuation") {  // k called after its call returned: an internal fault
    续延<整数> 留下(0);
    以当前续延调用<整数>([&](续延<整数> k) -> 整数 {
      留下 = k;
      return 0;
    });
    留下(1);
  } else if (模式 == "native-fail") {  // fatal inside a protected run: not caught
    尝试运行(
        [&] {
          原生失败(参数文字(0));
          return 元;
        },
        [](const 字符串&) {
          std::fputs("caught\n", stdout);
          return 元;
        });
  } else if (模式 == "native-fail-detail") {
    原生失败(参数文字(0), 参数文字(1));
  } else if (模式 == "byte-at") {  // 字节串取字节 text index, inside a protected run
    尝试运行([&] { 打印行(整数表示(字节串取字节(参数文字(0), 理解整数(参数文字(1))))); },
             [](const 字符串&) { 打印行("caught"); });
  } else if (模式 == "concat-check") {  // the length test of a concatenation of n + 0 bytes
    检查拼接长度(static_cast<std::uint64_t>(理解整数(参数文字(0))), 0, "拼接字节串：结果长度超过运行时上限");
    打印行("ok");
  } else if (模式 == "single-byte") {
    尝试运行([&] { 打印行(十六进制(单字节串(理解整数(参数文字(0))))); }, [](const 字符串&) { 打印行("caught"); });
  } else if (模式 == "pattern-fail") {  // the dump line, then an ordinary error the handler catches
    字符串 结果 =
        尝试运行([]() -> 字符串 { 模式匹配失败(列<整数>{7}, "示例"); }, [](const 字符串& m) { return "caught: " + m; });
    打印行(结果);
  } else if (模式 == "exit-status") {  // output not yet flushed, then 退出
    std::fputs("pending", stdout);
    退出(理解整数(参数文字(0)));
  } else if (模式 == "out-of-memory") {  // inside a protected run, which does not catch it
    std::fputs("before", stdout);
    尝试运行(
        [] {
          耗尽内存();
          return 元;
        },
        [](const 字符串&) {
          std::fputs("caught\n", stdout);
          return 元;
        });
  } else if (模式 == "out-of-memory-noexcept") {  // where the failure cannot unwind: std::terminate
    std::fputs("before", stdout);
    []() noexcept { 耗尽内存(); }();
  } else if (模式 == "random") {  // the second it is now, and the first draw
    const 整数 秒 = static_cast<整数>(std::time(nullptr));
    打印行(整数表示(秒) + " " + 整数表示(获取随机整数(0)));
  } else if (模式 == "lines") {  // every line of standard input, then the end
    for (;;) {
      auto [有行, 行] = 尝试读取标准输入行(元);
      打印行(爻表示(有行) + " " + 十六进制(行));
      if (!有行) break;
    }
  } else if (模式 == "keys") {  // every key of standard input, then the end
    for (;;) {
      auto [有键, 键] = 读取终端按键(元);
      打印行(爻表示(有键) + " " + 十六进制(键));
      if (!有键) break;
    }
  } else if (模式 == "terminal-tests") {
    打印行(爻表示(标准输入是终端(元)) + " " + 爻表示(标准输出是终端(元)) + " " + 爻表示(进入终端原始输入模式(元)));
  } else if (模式 == "raw") {
    原始模式(参数文字(0));
  }
}

}  // namespace

int main(int argc, char** argv) { return 启动::运行程序(argc, argv, 主程序); }
