// The helper child program of the tests: it starts exactly like zadodu, then
// does what its first argument names, so that fatal paths and exit statuses
// are seen from outside, as a real process.
#include <cstdio>
#include <string>

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/语言核心/续延.hpp"
#include "运行时支持库/原生/命令行.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "启动.hpp"

using namespace 棠舟;

namespace {

// The arguments after the program name, as the program sees them.
列<字符串> 参数() { return 数组转多态列<字符串>(棠舟_获取命令行参数()); }

void 主程序() {
  列<字符串> 各参数 = 参数();
  if (各参数.是罄()) return;
  const 字符串 模式 = 各参数.头();
  const 列<字符串> 余下 = 各参数.尾();
  auto 参数文字 = [&](整数 n) { return 第N个(n, 余下); };

  if (模式 == "args") {  // each argument on a line of its own
    for (const 字符串& a : 余下) 打印行(a);
  } else if (模式 == "raise") {  // stdout written (unflushed by us), then an uncaught raise
    std::fputs("before", stdout);
    发生事故(参数文字(0));
  } else if (模式 == "raise-in-handler") {
    尝试运行([] { 发生事故("body"); }, [](const 字符串& m) { 发生事故("handler saw " + m); });
  } else if (模式 == "caught-then-raise") {  // after a protected run ends, a raise reaches the global handler
    尝试运行([] { return 元; }, [](const 字符串&) { return 元; });
    发生事故("after");
  } else if (模式 == "escape-then-raise") {  // escape out of a protected run, then raise
    以当前续延调用<整数>([](auto k) -> 整数 {
      return 尝试运行([&]() -> 整数 { k(1); return 0; }, [](const 字符串&) -> 整数 {
        std::fputs("abandoned handler ran\n", stdout);
        return 2;
      });
    });
    发生事故("after escape");
  } else if (模式 == "native-fail") {  // fatal inside a protected run: not caught
    尝试运行([&] {
      原生失败(参数文字(0));
      return 元;
    }, [](const 字符串&) {
      std::fputs("caught\n", stdout);
      return 元;
    });
  } else if (模式 == "native-fail-detail") {
    原生失败(参数文字(0), 参数文字(1));
  } else if (模式 == "pattern-fail") {  // the dump line, then an ordinary error the handler catches
    字符串 结果 = 尝试运行([]() -> 字符串 { 模式匹配失败(列<整数>{7}, "示例"); },
                         [](const 字符串& m) { return "caught: " + m; });
    打印行(结果);
  } else if (模式 == "exit-status") {
    std::exit(static_cast<int>(理解整数(参数文字(0))));
  }
}

}  // namespace

int main(int argc, char** argv) { return 启动::运行程序(argc, argv, 主程序); }
