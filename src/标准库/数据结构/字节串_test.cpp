/*
 * Checks the byte-string operations and the native byte order of texts. Value cases run in
 * process. Those that may end the process run in a child program, whose exit status and output are
 * compared, so a fatal failure does not stop the test run.
 */
#include "标准库/数据结构/字节串.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(字节串, 基本操作) {
  EXPECT_EQ(字节串长度(空字节串()), 0);
  // The literal is split because a hex escape takes all hex digits that follow: "\xffc" would be a
  // single escape.
  const 字节串 三 = 字符串转字节串(
      "a\xff"
      "c");
  EXPECT_EQ(字节串长度(三), 3);
  EXPECT_EQ(字节串取字节(三, 0), 97);
  EXPECT_EQ(字节串取字节(三, 1), 255);  // unsigned
  EXPECT_EQ(字节串取字节(三, 2), 99);
  EXPECT_EQ(单字节串(0), 字节串(1, '\0'));
  EXPECT_EQ(单字节串(255), "\xff");
  EXPECT_EQ(拼接字节串(空字节串(), 空字节串()), "");
  // The lengths are given because construction from a bare literal would stop at the NUL.
  EXPECT_EQ(拼接字节串(字节串("a\0", 2), "b"), 字节串("a\0b", 3));
}

// The length limit is tested through the check itself: no 4 GiB buffers.
TEST(字节串, 拼接长度上限) {
  // 4294967294 is 2^32 − 2, the largest length accepted. One more byte fails with the general
  // limit message, two more with the concatenation's own.
  测试::子进程结果 刚好 = 测试::运行程序({测试::子程序路径(), "concat-check", "4294967294"});
  EXPECT_EQ(刚好.状态, 0);
  EXPECT_BYTES(刚好.标准输出, "ok\n");
  测试::子进程结果 多一 = 测试::运行程序({测试::子程序路径(), "concat-check", "4294967295"});
  EXPECT_EQ(多一.状态, 1);
  EXPECT_BYTES(多一.标准错误, "字节串长度超过运行时上限\n");
  测试::子进程结果 多二 = 测试::运行程序({测试::子程序路径(), "concat-check", "4294967296"});
  EXPECT_EQ(多二.状态, 1);
  EXPECT_BYTES(多二.标准错误, "拼接字节串：结果长度超过运行时上限\n");
}

TEST(字节串, 越界是不可捕捉的原生失败) {
  struct 情形 {
    std::vector<std::string> 参数;
    std::string 标准输出, 标准错误;
    int 状态;
  };
  const 情形 各情形[] = {
      {{"byte-at", "abc", "2"}, "99\n", "", 0},
      {{"byte-at", "abc", "3"}, "", "字节串取字节：序数越界\n", 1},
      {{"byte-at", "abc", "-1"}, "", "字节串取字节：序数越界\n", 1},
      {{"single-byte", "255"}, "ff\n", "", 0},
      {{"single-byte", "256"}, "", "构造单字节串：字节必须在零至二百五十五之间\n", 1},
      {{"single-byte", "-1"}, "", "构造单字节串：字节必须在零至二百五十五之间\n", 1},
  };
  for (const 情形& c : 各情形) {
    std::vector<std::string> 命令{测试::子程序路径()};
    命令.insert(命令.end(), c.参数.begin(), c.参数.end());
    测试::子进程结果 结果 = 测试::运行程序(命令);
    EXPECT_BYTES(结果.标准输出, c.标准输出);
    EXPECT_BYTES(结果.标准错误, c.标准错误);
    // The failure text reads 参数[1], so each case needs at least two arguments.
    EXPECT_EQ(结果.状态, c.状态) << c.参数[0] << " " << c.参数[1];
  }
}

TEST(字节串, 按字节在前) {
  struct 情形 {
    std::string a, b;
    爻 在前;
  };
  // The order is strict: equal texts give 阴 and a proper prefix comes first. "a\0z" counts as "a"
  // and so precedes "ab".
  const 情形 各情形[] = {
      {"abc", "abd", 阳},
      {"abc", "abc", 阴},
      {"abc", "ab", 阴},
      {"ab", "abc", 阳},
      {"", "a", 阳},
      {"", "", 阴},
      {"B", "a", 阳},
      {"z", "中", 阳},  // bytes compare unsigned: 0x7A before 0xE4
      {"\x7f", "\x80", 阳},
      {std::string("ab\0z", 4), "ab", 阴},  // each text counts up to its first NUL
      {std::string("ab\0a", 4), std::string("ab\0b", 4), 阴},
      {std::string("a\0z", 3), "ab", 阳},
  };
  for (const 情形& c : 各情形) {
    EXPECT_EQ(棠舟_字符串按字节在前(c.a, c.b), c.在前) << 测试::码点(c.a) << " / " << 测试::码点(c.b);
  }
}

}  // namespace
}  // namespace 棠舟
