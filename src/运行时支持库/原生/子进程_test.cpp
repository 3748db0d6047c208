#include "运行时支持库/原生/子进程.hpp"

#include <functional>
#include <string>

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

}  // namespace
}  // namespace 棠舟
