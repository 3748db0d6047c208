/*
 * Checks that reference cells and arrays are shared by their copies, that unwritten slots become
 * readable once written, and that the small function helpers evaluate in the expected order.
 */
#include "标准库/语言核心/引用.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "标准库/控制/惰性求值.hpp"
#include "标准库/数据结构/函数操作.hpp"
#include "标准库/语言核心/不安全.hpp"

namespace 棠舟 {
namespace {

TEST(引用, 写入后各持有者都读到新值) {
  引用类<字符串> 格 = 新引用(字符串("a"));
  引用类<字符串> 另一持有者 = 格;
  EXPECT_EQ(写引用(格, "b"), 元);
  EXPECT_EQ(读引用(格), "b");
  EXPECT_EQ(读引用(另一持有者), "b");
  // A second cell made with the same value is another cell.
  引用类<字符串> 别的格 = 新引用(字符串("b"));
  写引用(别的格, "c");
  // Still "b": equal contents do not make two cells one.
  EXPECT_EQ(读引用(格), "b");
}

TEST(引用, 新数组引用先取值后取长度) {
  数组引用类<整数> 三格 = 新数组引用(整数{9}, 3);
  for (整数 i = 0; i < 3; ++i) EXPECT_EQ(读数组引用(三格, i), 9);
  EXPECT_EQ(写数组引用(三格, 1, 5), 元);
  数组引用类<整数> 同一个 = 三格;
  EXPECT_EQ(读数组引用(同一个, 1), 5);
  EXPECT_EQ(读数组引用(同一个, 0), 9);
}

// A type without a default value can still live in an unwritten array.
struct 无默认值 {
  // With no default constructor, an array that default-constructed its slots could not hold this
  // type.
  explicit 无默认值(int v) : 值(v) {}
  int 值;
};

TEST(引用, 未初始化数组与混合数组在写后可读) {
  数组引用类<无默认值> 甲 = 新数组引用不初始化<无默认值>(2);
  // Slot 1 is filled before slot 0, so a write must not rely on earlier slots being filled.
  写数组引用(甲, 1, 无默认值(4));
  写数组引用(甲, 0, 无默认值(3));
  EXPECT_EQ(读数组引用(甲, 0).值, 3);
  EXPECT_EQ(读数组引用(甲, 1).值, 4);

  混合数组引用类 乙 = 新混合数组引用(2);
  EXPECT_EQ(写混合数组引用(乙, 0, 字符串("文字")), 元);
  写混合数组引用(乙, 1, 整数{2});
  EXPECT_EQ(读混合数组引用<字符串>(乙, 0), "文字");
  EXPECT_EQ(读混合数组引用<整数>(乙, 1), 2);
}

TEST(引用, 行每次都重新计算) {
  int 次数 = 0;
  auto 计算 = [&](有) { return ++次数; };
  EXPECT_EQ(行(计算), 1);
  // A cached result would give 1 again.
  EXPECT_EQ(行(计算), 2);
}

TEST(引用, 柯里化与逆柯里化与不安全转换) {
  std::vector<std::string> 经过;
  auto 取对子 = [&](std::pair<整数, 字符串> 对) {
    经过.push_back("pair");
    return 对.second + std::to_string(对.first);
  };
  // The two arguments arrive as one pair: "x" followed by 1 gives "x1".
  EXPECT_EQ(柯里化(取对子, 整数{1}, 字符串("x")), "x1");
  auto 逐个 = [&](整数 a) {
    经过.push_back("first " + std::to_string(a));
    return [&经过, a](整数 b) {
      经过.push_back("second " + std::to_string(b));
      return a - b;
    };
  };
  // The pair is fed one part at a time, 5 and then 2, giving 5 - 2 = 3.
  EXPECT_EQ(逆柯里化(逐个, std::pair<整数, 整数>(5, 2)), 3);
  EXPECT_EQ(经过, (std::vector<std::string>{"pair", "first 5", "second 2"}));
  EXPECT_EQ(不安全转换(整数{6}), 6);
}

}  // namespace
}  // namespace 棠舟
