/*
 * Pins elapsed-time text to exact strings, but checks clock readings and the current date by order
 * and shape, since those change between runs.
 */
#include "标准库/操作系统/时间.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(时间, 用时秒数表示) {
  EXPECT_BYTES(用时秒数表示(1000.0, 1000.0 + 1.5e9), "1.500000");
  EXPECT_BYTES(用时秒数表示(2e9, 1e9), "-1.000000");
  EXPECT_BYTES(用时秒数表示(0.0, 0.0), "0.000000");
  // One nanosecond is 0.000000001 s, which rounds away at six decimals.
  EXPECT_BYTES(用时秒数表示(0.0, 1.0), "0.000000");
}

TEST(时间, 纳秒时钟不倒退) {
  小数 前 = 获取当前纳秒时间(元);
  小数 后 = 获取当前纳秒时间(元);
  // Two readings in quick succession may be equal.
  EXPECT_GE(后, 前);
  EXPECT_GT(前, 0.0);
}

TEST(时间, 日期时间文字的形状) {
  const 字符串 带格式 = 当前日期时间格式表示("[%Y-%m-%d %H:%M:%S] ");
  // 19 for date and time, two brackets, one trailing space.
  EXPECT_EQ(带格式.size(), 22u);
  EXPECT_TRUE(std::regex_match(带格式, std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] )"))) << 带格式;
  EXPECT_BYTES(当前日期时间格式表示("%%"), "%");
  const 字符串 固定 = 当前日期时间表示(元);
  EXPECT_EQ(固定.size(), 25u);
  EXPECT_TRUE(std::regex_match(固定, std::regex(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4}\n)")))
      << 固定;
}

}  // namespace
}  // namespace 棠舟
