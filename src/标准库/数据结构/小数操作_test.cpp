/*
 * Checks how doubles are written, computed and parsed, mostly through tables of inputs and
 * expected results. Parsed values are compared with 同值 instead of ==, which would take -0.0 for
 * 0.0 and would reject a correct NaN.
 */
#include "标准库/数据结构/小数操作.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

const 小数 无穷 = std::numeric_limits<小数>::infinity();

TEST(小数操作, 表示如lf) {
  // Six decimals are written, so ±0.0000004 rounds to zero but keeps its sign. 9007199254740993 is
  // 2^53 + 1, which no double holds; the literal itself already becomes ...992.
  const std::pair<小数, const char*> 各情形[] = {
      {2.0, "2.000000"},
      {1.5, "1.500000"},
      {0.1, "0.100000"},
      {0.0, "0.000000"},
      {-0.0, "-0.000000"},
      {0.0000004, "0.000000"},
      {-0.0000004, "-0.000000"},
      {2.5e-6, "0.000003"},
      {1e20, "100000000000000000000.000000"},
      {-1234.5678, "-1234.567800"},
      {9007199254740993.0, "9007199254740992.000000"},
      {无穷, "inf"},
      {-无穷, "-inf"},
  };
  for (const auto& [x, 文字] : 各情形) {
    EXPECT_BYTES(小数表示(x), 文字);
    EXPECT_BYTES(小数操作_表示(x), 文字);
  }
  // All 309 integer digits of the largest double.
  const 字符串 最大 = 小数表示(std::numeric_limits<小数>::max());
  // The 7 counts the point and six decimals, 316 characters in all.
  EXPECT_EQ(最大.size(), 309u + 7u);
  EXPECT_BYTES(最大.substr(0, 6), "179769");
  EXPECT_BYTES(最大.substr(最大.size() - 7), ".000000");
}

TEST(小数操作, 非数无论符号位都写作nan) {
  const 小数 正 = std::numeric_limits<小数>::quiet_NaN();
  const 小数 负 = std::copysign(正, -1.0);
  // Without a sign bit actually set, the negative case would merely repeat the positive one.
  ASSERT_TRUE(std::signbit(负));
  EXPECT_BYTES(小数表示(正), "nan");
  EXPECT_BYTES(小数表示(负), "nan");
  // IEEE 754 does not fix the sign of this NaN, so the text must not depend on it.
  EXPECT_BYTES(小数表示(小数操作_除以(0.0, 0.0)), "nan");
}

TEST(小数操作, 算术按IEEE) {
  // The expected value is computed too, because 0.1 + 0.2 is not the double nearest to 0.3.
  EXPECT_EQ(小数操作_加(0.1, 0.2), 0.1 + 0.2);
  EXPECT_EQ(小数操作_减(1.0, 3.0), -2.0);
  EXPECT_EQ(小数操作_乘(1.5, -2.0), -3.0);
  EXPECT_EQ(小数操作_除以(1.0, 0.0), 无穷);
  EXPECT_EQ(小数操作_除以(-1.0, 0.0), -无穷);
  EXPECT_EQ(小数操作_除以(1.0, -0.0), -无穷);
}

// Compares bit patterns, so that -0.0 and NaN are told apart exactly.
bool 同值(小数 a, 小数 b) {
  // Any two NaNs match, whatever their sign or payload; a NaN and a number do not.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(小数操作, 理解小数如strtod) {
  // An exponent without digits is left unread, so "1e+" gives 1. Hex forms count too: "0x1p4" is 1
  // × 2^4 and "0X1.8" is 1 + 8/16, while "0x" yields just its 0.
  const std::pair<std::string, 小数> 各情形[] = {
      {"", 0.0},
      {"abc", 0.0},
      {".", 0.0},
      {"e5", 0.0},
      {"1e3x", 1000.0},
      {"1,5", 1.0},
      {"  -2.5", -2.5},
      {"+.5", 0.5},
      {"1.", 1.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"2E-2", 0.02},
      {"-0", -0.0},
      {"0x1p4", 16.0},
      {"0X1.8", 1.5},
      {"0x", 0.0},
      {"inf", 无穷},
      {"-Infinity", -无穷},
      {"INFINITE", 无穷},  // "inf" is the longest valid prefix
      {"1e400", 无穷},
      {"-1e400", -无穷},
      {"1e-400", 0.0},
      {"4.9e-324", 4.9e-324},  // the smallest subnormal
      {"0.1", 0.1},
      {std::string("1.5\0"
                   "9",
                   5),
       1.5},  // read up to the first NUL
  };
  for (const auto& [文字, x] : 各情形)
    EXPECT_TRUE(同值(理解小数(文字), x)) << "\"" << 文字 << "\" gave " << 理解小数(文字);
  EXPECT_TRUE(std::isnan(理解小数("nan")));
  EXPECT_TRUE(std::isnan(理解小数(" NaN(abc1)rest")));
}

}  // namespace
}  // namespace 棠舟
