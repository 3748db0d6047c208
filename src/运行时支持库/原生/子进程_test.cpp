#include "运行时支持库/原生/子进程.hpp"

#include <signal.h>

#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

// A counted array that claims n arguments: the count is checked, and the
// vector allocated, before any element is read.
混合数组引用类 声称(整数 n) {
  混合数组引用类 数组(2);
  数组.写(0, 数组引用类<字符串>());
  数组.写(1, n);
  return 数组;
}

const std::function<void(const 混合数组引用类&)> 各原生[] = {
    [](const 混合数组引用类& a) { 棠舟_同步运行子进程并获取输出("true", a); },
    [](const 混合数组引用类& a) { 棠舟_同步运行子进程("true", a); },
    [](const 混合数组引用类& a) { 棠舟_同步运行子进程并传递输出("true", a); },
    [](const 混合数组引用类& a) { 棠舟_同步运行子进程并继承标准流("true", a); },
};

TEST(子进程_原生, 参数过多) {
  for (const auto& 原生 : 各原生) {
    const 测试::子进程结果 r = 测试::分叉运行([&] { 原生(声称(2305843009213693950)); });
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准错误, "子进程参数过多\n");
  }
}

TEST(子进程_原生, 参数数组无法分配) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer stops an allocation this large itself";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer stops an allocation this large itself";
#endif
#endif
  // The largest count that passes the check: 2^64 − 8 bytes of pointers.
  const 测试::子进程结果 r = 测试::分叉运行([&] { 棠舟_同步运行子进程("true", 声称(2305843009213693949)); });
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, "无法分配子进程参数数组\n");
}

// The counted array of these arguments.
混合数组引用类 参数(const std::vector<字符串>& 各参数) {
  数组引用类<字符串> 元素(字符串(), static_cast<整数>(各参数.size()));
  for (std::size_t i = 0; i < 各参数.size(); ++i) 元素.写(static_cast<整数>(i), 各参数[i]);
  混合数组引用类 数组(2);
  数组.写(0, 元素);
  数组.写(1, static_cast<整数>(各参数.size()));
  return 数组;
}

// A signal this process ignores for itself is ignored here but starts at its
// default action in every child, whichever native starts it; one that was
// ignored already when the process started stays ignored in its children.
TEST(子进程原生, 本进程忽略的信号在子进程中恢复默认) {
  const 混合数组引用类 自杀 = 参数({"-c", "kill -PIPE $$; echo 仍在"});
  for (const bool 启动时已忽略 : {false, true}) {
    const 测试::子进程结果 r = 测试::分叉运行([&] {
      signal(SIGPIPE, 启动时已忽略 ? SIG_IGN : SIG_DFL);
      棠舟_本进程忽略信号(SIGPIPE);
      struct sigaction 现有 {};
      sigaction(SIGPIPE, nullptr, &现有);
      std::printf("%d %d %d %d %d\n", 现有.sa_handler == SIG_IGN,
                  static_cast<int>(std::get<0>(棠舟_同步运行子进程并获取输出("sh", 自杀))),
                  static_cast<int>(棠舟_同步运行子进程("sh", 自杀)),
                  static_cast<int>(棠舟_同步运行子进程并传递输出("sh", 自杀)),
                  static_cast<int>(棠舟_同步运行子进程并继承标准流("sh", 自杀)));
    });
    EXPECT_EQ(r.状态, 0) << 启动时已忽略;
    EXPECT_BYTES(r.标准输出, 启动时已忽略 ? "仍在\n仍在\n1 1 1 0 0\n" : "1 0 0 141 141\n");
  }
}

}  // namespace
}  // namespace 棠舟
