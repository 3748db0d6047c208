#include "编译器核心/编译步骤/语法分析/整数小数解析.hpp"

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"

namespace 棠舟 {
namespace {

using 测试::必抛::事故;

TEST(整数小数解析, 整数) {
  struct 例 {
    const char* 文字;
    整数 值;
  };
  const 例 各例[] = {
      {"0", 0},
      {"007", 7},
      {"一二", 12},
      {"1二3", 123},
      {"零", 0},
      {"9223372036854775807", std::numeric_limits<整数>::max()},
      {"9223372036854775808", std::numeric_limits<整数>::min()},
      {"18446744073709551616", 0},
  };
  for (const auto& [文字, 值] : 各例) {
    const auto r = 尝试解析字符串为数字(文字);
    ASSERT_TRUE(r.是可有()) << 文字;
    EXPECT_EQ(r.内容(), 整数解析(值)) << 文字;
  }
}

TEST(整数小数解析, 非数字) {
  for (const char* 文字 : {"", "十二", "〇", "-1", "+1", "1e5", " 1", "１", "1.2.3", "1..2", "1点2.3", "甲"}) {
    EXPECT_FALSE(尝试解析字符串为数字(文字).是可有()) << 文字;
  }
}

TEST(整数小数解析, 快速拒绝与逐字解析同果) {
  // Texts over digit characters, their stray bytes (a lone byte of 零 or 点),
  // and bytes no digit character holds.
  const 字符串 片[] = {"1",    "0",    ".", "点", "零", "五", "\xE9",         "\x9B",
                       "\xB6", "\x82", "a", "甲", "十", "-",  字符串(1, '\0')};
  std::mt19937 源(99);
  for (int k = 0; k < 3000; ++k) {
    字符串 文;
    const int n = static_cast<int>(源() % 6);
    for (int i = 0; i < n; ++i) 文 += 片[源() % std::size(片)];
    // The outcome, or the message raised (a stray byte of a digit character
    // passes the byte test and is refused by the character parse).
    auto 经过 = [&](auto 解) {
      或可有<单字解析结果> r = 可无;
      const 字符串 消息 = 测试::事故([&] { r = 解(文); });
      return std::pair(消息, r);
    };
    const auto 快 = 经过([](const 字符串& t) { return 尝试解析字符串为数字(t); });
    const auto 参 = 经过([](const 字符串& t) { return 尝试解析字符串为数字_参照(t); });
    EXPECT_BYTES(快.first, 参.first);
    ASSERT_EQ(快.second.是可有(), 参.second.是可有()) << 文;
    if (快.second.是可有()) {
      EXPECT_EQ(快.second.内容(), 参.second.内容()) << 文;
    }
  }
}

TEST(整数小数解析, 小数与数字串) {
  struct 例 {
    const char* 文字;
    小数 值;
    const char* 整部;
    const char* 小部;
  };
  const 例 各例[] = {
      {"1.5", 1.5, "1", "5"},
      {"一点五", 1.5, "1", "5"},
      {"零点五", 0.5, "0", "5"},
      {"1.", 1.0, "1", ""},
      {".5", 0.5, "", "5"},
      {"点", 0.0, "", ""},
      {".", 0.0, "", ""},
      {"0.01", 0.010000000000000002, "0", "01"},
      {"0.333", 0.3330000000000001, "0", "333"},
      {"3.14", 3.14, "3", "14"},
      {"三点一四", 3.14, "3", "14"},
      {"0.25", 0.25, "0", "25"},
  };
  for (const auto& [文字, 值, 整部, 小部] : 各例) {
    const auto r = 尝试解析字符串为数字(文字);
    ASSERT_TRUE(r.是可有()) << 文字;
    ASSERT_FALSE(r.内容().是整数解析()) << 文字;
    EXPECT_EQ(r.内容().小数值(), 值) << 文字;  // bit-exact: the fold order is the contract
    EXPECT_BYTES(r.内容().整部小部().first, 整部);
    EXPECT_BYTES(r.内容().整部小部().second, 小部);
  }
}

TEST(整数小数解析, 单个字符) {
  EXPECT_EQ(解析单个字符("七"), 7);
  EXPECT_EQ(解析单个字符("0"), 0);
  EXPECT_BYTES(转换单个字符("零"), "0");
  for (const char* 字 : {"a", "", "〇", "12", "十"}) {
    EXPECT_BYTES(事故([&] { 解析单个字符(字); }), "无法解析单个字符") << 字;
  }
  EXPECT_EQ(编译整数(罄), 0);
  EXPECT_EQ(编译小数(罄), 0.0);
  // A broken sequence that is a byte-substring of the allowed digits passes the
  // character test and is refused while the value is computed.
  EXPECT_BYTES(事故([] { 尝试解析字符串为数字("\xe9\x9b"); }), "无法解析单个字符");
}

}  // namespace
}  // namespace 棠舟
