/*
 * Takes lists and pairs through their two-slot array forms and back, checking the slots in
 * between, and tests the two sums at their numeric edges. The long-list case runs on a small
 * stack, where recursion per element would overflow.
 */
#include "标准库/数学运算/数组转换.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "标准库/数学运算/具体列.hpp"
#include "标准库/数据结构/小数操作.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(数组转换, 列与数组往返) {
  数组 空 = 多态列转数组(列<字符串>());
  EXPECT_EQ(读混合数组引用<整数>(空, 1), 0);
  EXPECT_TRUE(数组转多态列<字符串>(空).是罄());

  const 列<字符串> abc{"a", "b", "c"};
  数组 a = 多态列转数组(abc);
  EXPECT_EQ(读混合数组引用<整数>(a, 1), 3);
  const auto& 元素 = 读混合数组引用<数组引用类<字符串>>(a, 0);
  EXPECT_EQ(读数组引用(元素, 0), "a");
  EXPECT_EQ(读数组引用(元素, 2), "c");
  列<字符串> 回来 = 数组转多态列<字符串>(a);
  EXPECT_EQ(回来, abc);
  // The list is rebuilt from new cells, so it is equal to the original without sharing it.
  EXPECT_FALSE(回来.同一(abc));
}

TEST(数组转换, 只取计数之内的元素) {
  数组 a = 新混合数组引用(2);
  写混合数组引用(a, 0, 新数组引用(整数{0}, 3));
  写混合数组引用(a, 1, 整数{2});
  写数组引用(读混合数组引用<数组引用类<整数>>(a, 0), 0, 10);
  写数组引用(读混合数组引用<数组引用类<整数>>(a, 0), 1, 11);
  写数组引用(读混合数组引用<数组引用类<整数>>(a, 0), 2, 12);
  // The element array holds three values, but slot 1 says 2, so 12 is left out.
  EXPECT_EQ(数组转多态列<整数>(a), (列<整数>{10, 11}));
}

TEST(数组转换, 对子往返) {
  数组 a = 对子转数组(std::pair<整数, 字符串>(7, "七"));
  EXPECT_EQ(读混合数组引用<整数>(a, 0), 7);
  EXPECT_EQ(读混合数组引用<字符串>(a, 1), "七");
  EXPECT_EQ((数组转对子<整数, 字符串>(a)), (std::pair<整数, 字符串>(7, "七")));
}

// Whole texts pass through these conversions as character lists: both ways
// on a 256 KiB stack, with no recursion on the length.
TEST(数组转换, 长列在小栈上往返) {
  constexpr 整数 n = 1'000'000;
  bool 完成 = false;
  测试::在小栈上运行(256 * 1024, [&] {
    const 列<整数> 数 = 打表(n, [](整数 i) { return i; });
    数组 a = 多态列转数组(数);
    EXPECT_EQ(读混合数组引用<整数>(a, 1), n);
    EXPECT_EQ(读数组引用(读混合数组引用<数组引用类<整数>>(a, 0), n - 1), n - 1);
    EXPECT_EQ(数组转多态列<整数>(a), 数);
    EXPECT_EQ(求和(数), n * (n - 1) / 2);
    完成 = true;
  });
  // The flag is set on the last line of the callback, which shows that the callback ran to its
  // end.
  EXPECT_TRUE(完成);
}

TEST(数组转换_具体列, 求和) {
  EXPECT_EQ(求和(列<整数>()), 0);
  EXPECT_EQ(求和(列<整数>{1, 2, 3}), 6);
  EXPECT_EQ(求和(列<整数>{INT64_MAX, 1}), INT64_MIN);
  EXPECT_BYTES(小数表示(小数列求和(列<小数>())), "0.000000");
  小数 负零和 = 小数列求和(列<小数>{-0.0});
  // The sum starts at +0.0, and +0.0 + -0.0 is +0.0, so the sign is lost.
  EXPECT_FALSE(std::signbit(负零和));
  EXPECT_TRUE(std::isnan(小数列求和(列<小数>{1.0, std::nan(""), 2.0})));
  // One element at a time in list order: ((0 + 1e16) + 1) + 1 loses both ones.
  EXPECT_EQ(小数列求和(列<小数>{1e16, 1.0, 1.0}), 1e16);
  // Here the ones add up to 2 first, and 1e16 + 2 is exactly representable.
  EXPECT_EQ(小数列求和(列<小数>{1.0, 1.0, 1e16}), 1e16 + 2.0);
}

}  // namespace
}  // namespace 棠舟
