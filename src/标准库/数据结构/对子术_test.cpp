/*
 * Checks the pair and triple helpers for their values and for the order in which they run the
 * functions passed to them. Callbacks log their calls in a captured vector or flag, which shows
 * both the order and what an error prevented. Errors are raised inside 尝试运行, whose handler hands
 * the message back as an ordinary text to compare.
 */
#include "标准库/数据结构/对子术.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/爻术.hpp"

namespace 棠舟 {
namespace {

TEST(对子术, 取分量) {
  const std::pair<字符串, 整数> 对{"x", 7};
  EXPECT_EQ(二对子取零(对), "x");
  EXPECT_EQ(二对子取一(对), 7);
  const std::tuple<整数, 字符串, 爻> 组{1, "y", 阳};
  EXPECT_EQ(三对子取零(组), 1);
  EXPECT_EQ(三对子取一(组), "y");
  EXPECT_EQ(三对子取二(组), 阳);
}

TEST(对子术, 解构与分量操作) {
  EXPECT_EQ(解构二对子(std::pair<字符串, 字符串>("ab", "cd"), 字符串拼接), "abcd");
  const std::pair<整数, 整数> 对{1, 2};
  auto 加十 = [](整数 x) { return x + 10; };
  auto 乘三 = [](整数 x) { return x * 3; };
  // 1 + 10 and 2 × 3. The outer parentheses keep the comma between the template arguments from
  // splitting the macro's arguments.
  EXPECT_EQ(二对子操作(对, 加十, 乘三), (std::pair<整数, 整数>(11, 6)));
  EXPECT_EQ(二对子操作零(对, 加十), (std::pair<整数, 整数>(11, 2)));
  EXPECT_EQ(二对子操作一(对, 乘三), (std::pair<整数, 整数>(1, 6)));
  // The untouched component keeps its type; the mapped one takes the function's.
  const std::pair<字符串, 整数> 混合 = 二对子操作零(对, [](整数 x) { return 整数表示(x); });
  EXPECT_EQ(混合.first, "1");

  std::vector<字符串> 次序;
  二对子操作(
      对,
      [&](整数 x) {
        次序.push_back("f");
        return x;
      },
      [&](整数 x) {
        次序.push_back("g");
        return x;
      });
  EXPECT_EQ(次序, (std::vector<字符串>{"f", "g"}));
  // Emptied so that an entry found below can only come from the failing run.
  次序.clear();
  const 字符串 m = 尝试运行(
      [&]() -> 字符串 {
        二对子操作(
            对, [&](整数) -> 整数 { 发生事故("f坏"); },
            [&](整数 x) {
              次序.push_back("g");
              return x;
            });
        // Reached only if nothing was raised; m would then be empty and the comparison below would
        // fail.
        return "";
      },
      [](const 字符串& e) { return e; });
  EXPECT_EQ(m, "f坏");
  EXPECT_TRUE(次序.empty());
}

TEST(对子术, 二对子相等的次序) {
  std::vector<字符串> 调用;
  auto 记等 = [&](整数 a, 整数 b) {
    调用.push_back("e0 " + 整数表示(a) + " " + 整数表示(b));
    return a == b;
  };
  auto 记串等 = [&](const 字符串& a, const 字符串& b) {
    调用.push_back("e1 " + a + " " + b);
    return 字符串相等吗(a, b);
  };
  using 对 = std::pair<整数, 字符串>;
  EXPECT_TRUE(二对子相等(记等, 记串等, 对(1, "a"), 对(1, "a")));
  // The comparison above has logged two entries of its own, which would spoil the exact match
  // below.
  调用.clear();
  EXPECT_FALSE(二对子相等(记等, 记串等, 对(1, "a"), 对(2, "b")));
  EXPECT_EQ(调用, (std::vector<字符串>{"e0 1 2", "e1 a b"}));  // no short-circuit

  // p's component is the first argument.
  auto 大于 = [](整数 a, 整数 b) { return a > b; };
  // Ignores its arguments, so the results below depend on the first components alone.
  auto 总阳 = [](整数, 整数) { return 阳; };
  using 整对 = std::pair<整数, 整数>;
  // An asymmetric function reveals the argument order: 5 > 3 holds, while swapped arguments would
  // ask 3 > 5.
  EXPECT_TRUE(二对子相等(大于, 总阳, 整对(5, 0), 整对(3, 0)));
  EXPECT_FALSE(二对子相等(大于, 总阳, 整对(3, 0), 整对(5, 0)));

  调用.clear();
  const 字符串 m = 尝试运行(
      [&]() -> 字符串 {
        // The pairs are equal, so only the error can keep 记串等 from logging a call.
        二对子相等([](整数, 整数) -> 爻 { 发生事故("e0坏"); }, 记串等, 对(1, "a"), 对(1, "a"));
        return "";
      },
      [](const 字符串& e) { return e; });
  EXPECT_EQ(m, "e0坏");
  EXPECT_TRUE(调用.empty());
}

TEST(对子术, 二对子表示) {
  using 整爻 = std::pair<整数, 爻>;
  EXPECT_BYTES(二对子表示(整数表示, 爻表示, 整爻(12, 阳)), "（12与阳）");
  EXPECT_BYTES(二对子表示(整数表示, 爻表示, 整爻(-3, 阴)), "（-3与阴）");
  // A component's function may itself be a 二对子表示 call, which is how nested pairs get nested
  // brackets.
  auto 内 = [](const std::pair<整数, 整数>& p) { return 二对子表示(整数表示, 整数表示, p); };
  EXPECT_BYTES(二对子表示(整数表示, 内, std::pair<整数, std::pair<整数, 整数>>(1, {2, 3})), "（1与（2与3））");
  EXPECT_BYTES(二对子表示(表示串, 表示串, std::pair<字符串, 字符串>("", "a")), "（『』与『a』）");
  // With empty component texts only the fixed pieces remain. In the case above, 表示串 puts quotes
  // around the empty text, so it stays visible.
  auto 空 = [](整数) { return 字符串(); };
  EXPECT_BYTES(二对子表示(空, 空, std::pair<整数, 整数>(1, 2)), "（与）");

  // Set only if s1 runs; it must stay false because s0 raises first.
  bool 调了s1 = false;
  const 字符串 m = 尝试运行(
      [&]() -> 字符串 {
        return 二对子表示([](整数) -> 字符串 { 发生事故("s0坏"); },
                          [&](整数) {
                            调了s1 = true;
                            return 字符串();
                          },
                          std::pair<整数, 整数>(1, 2));
      },
      [](const 字符串& e) { return e; });
  EXPECT_EQ(m, "s0坏");
  EXPECT_FALSE(调了s1);
}

}  // namespace
}  // namespace 棠舟
