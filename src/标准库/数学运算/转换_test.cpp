/*
 * Pins both conversions at their edges: 小数转整数 drops the fraction, maps NaN to 0 and saturates at
 * the 64-bit limits, while 整数转小数 rounds to a nearby double.
 */
#include "标准库/数学运算/转换.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace 棠舟 {
namespace {

constexpr 整数 最小 = INT64_MIN;
constexpr 整数 最大 = INT64_MAX;

TEST(转换, 小数与整数互转) {
  EXPECT_EQ(小数转整数(-2.7), -2);
  EXPECT_EQ(小数转整数(2.7), 2);
  EXPECT_EQ(小数转整数(std::nan("")), 0);
  EXPECT_EQ(小数转整数(1e19), 最大);
  EXPECT_EQ(小数转整数(9223372036854775808.0), 最大);
  EXPECT_EQ(小数转整数(-9223372036854775808.0), 最小);
  EXPECT_EQ(小数转整数(-1e19), 最小);
  EXPECT_EQ(小数转整数(HUGE_VAL), 最大);
  EXPECT_EQ(小数转整数(-HUGE_VAL), 最小);
  // 2^53 + 1 lies halfway between two doubles, and the tie goes down to 2^53, the even one.
  EXPECT_EQ(整数转小数((整数{1} << 53) + 1), 9007199254740992.0);
  EXPECT_EQ(整数转小数((整数{1} << 53) + 3), 9007199254740996.0);  // ties to even
  EXPECT_EQ(整数转小数(最小), -9223372036854775808.0);
}

}  // namespace
}  // namespace 棠舟
