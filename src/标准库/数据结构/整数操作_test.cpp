/*
 * Checks signed 64-bit arithmetic, comparison, formatting and parsing, chiefly at the ends of the
 * range, and then the 爻 functions. Arithmetic wraps around at those ends, whereas parsing clamps
 * to them.
 */
#include "标准库/数据结构/整数操作.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "标准库/数据结构/爻术.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

constexpr 整数 最小 = INT64_MIN;
constexpr 整数 最大 = INT64_MAX;

TEST(整数操作, 算术环绕且除法不失败) {
  struct 情形 {
    整数 (*运算)(整数, 整数);
    整数 a, b, 结果;
  };
  // 2^62 × 2 is 2^63, which wraps to the minimum; (2^63 − 1)^2 leaves 1 modulo 2^64. Division
  // truncates toward zero, so 7 ÷ -2 is -3, and a zero divisor gives 0.
  const 情形 各情形[] = {
      {整数操作_加, 最大, 1, 最小},
      {整数操作_加, 最小, -1, 最大},
      {整数操作_减, 最小, 1, 最大},
      {整数操作_减, 3, 5, -2},
      {整数操作_乘, 整数{1} << 62, 2, 最小},
      {整数操作_乘, 最大, 最大, 1},
      {整数操作_除以, 5, 0, 0},
      {整数操作_除以, 最小, -1, 最小},
      {整数操作_除以, 最小, 1, 最小},
      {整数操作_除以, 7, -2, -3},
      {整数操作_除以, -7, 2, -3},
      {整数操作_除以, -7, -2, 3},
      {整数操作_除以, 最大, -1, -最大},
  };
  for (const 情形& c : 各情形) EXPECT_EQ(c.运算(c.a, c.b), c.结果) << c.a << " ? " << c.b;
}

TEST(整数操作, 比较有符号且等的别名是同一函数) {
  // A comparison by the sign of the difference would fail here, as 0 − 最小 wraps back to 最小.
  EXPECT_TRUE(大于(0, 最小));
  EXPECT_FALSE(大于(最小, 0));
  EXPECT_TRUE(小于(-1, 0));
  EXPECT_FALSE(小于(3, 3));
  EXPECT_FALSE(小于(4, 3));
  EXPECT_TRUE(不等于(1, 2));
  EXPECT_TRUE(等零(0));
  EXPECT_FALSE(等零(最小));
  EXPECT_EQ(&整数相等, &等);
  EXPECT_EQ(&等于, &等);
  EXPECT_EQ(&整数表示, &整数操作_表示);
  EXPECT_EQ(整数最大值(2, 5), 5);
  EXPECT_EQ(整数最大值(5, 2), 5);
  EXPECT_EQ(整数最大值(最小, 最小), 最小);
}

TEST(整数操作, 表示如lld) {
  // 最小 has no positive counterpart, so negating it before writing the digits would overflow.
  const std::pair<整数, const char*> 各情形[] = {
      {0, "0"}, {-42, "-42"}, {7, "7"}, {最小, "-9223372036854775808"}, {最大, "9223372036854775807"},
  };
  for (const auto& [n, 文字] : 各情形) EXPECT_BYTES(整数表示(n), 文字);
}

TEST(整数操作, 理解整数如strtol) {
  // Only base ten is read: "0x10" stops at the x and gives 0. The literals with a NUL are split
  // because "\034" would be one octal escape.
  const std::pair<std::string, 整数> 各情形[] = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {"0x10", 0},
      {"12abc", 12},
      {"  -5", -5},
      {" \t\n\v\f\r8", 8},
      {" 12 ", 12},
      {"+7", 7},
      {"1.9", 1},
      {"- 5", 0},
      {"007", 7},
      {"99999999999999999999", 最大},
      {"-99999999999999999999", 最小},
      {"9223372036854775807", 最大},
      {"-9223372036854775808", 最小},
      {"9223372036854775808", 最大},
      {std::string("12\0"
                   "34",
                   5),
       12},  // read up to the first NUL
      {std::string("\0"
                   "34",
                   3),
       0},
  };
  for (const auto& [文字, n] : 各情形) EXPECT_EQ(理解整数(文字), n) << "\"" << 文字 << "\"";
}

TEST(整数操作_爻术, 且与或者是普通函数) {
  EXPECT_TRUE(爻相等(阴, 阴));
  EXPECT_FALSE(爻相等(阳, 阴));
  EXPECT_BYTES(爻表示(阳), "阳");
  EXPECT_BYTES(爻表示(阴), "阴");
  EXPECT_TRUE(非(阴));
  EXPECT_TRUE(或者(阴, 阳));
  EXPECT_FALSE(且(阳, 阴));
  // Both operands are computed before the call.
  int 计算次数 = 0;
  auto 算 = [&] {
    ++计算次数;
    return 阳;
  };
  EXPECT_FALSE(且(阴, 算()));
  EXPECT_TRUE(或者(阳, 算()));
  // One count from each call; with the built-in && and || it would stay 0.
  EXPECT_EQ(计算次数, 2);
}

}  // namespace
}  // namespace 棠舟
