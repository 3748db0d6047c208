#include "标准库/数据结构/字符流术.hpp"

#include <gtest/gtest.h>

#include <string>

#include "testkit.hpp"
#include "分叉运行.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

using 测试::原生失败于;

整数 位置(const 字符流& 流) { return std::get<2>(流); }

TEST(字符流术, 创建与结束) {
  const 字符流 空 = 创建字符流("");
  EXPECT_EQ(位置(空), 0);
  EXPECT_TRUE(字符流已经结束(空));
  EXPECT_BYTES(字符流获取剩余字符串(空), "");
  EXPECT_EQ(字符流术_字节长度("中"), 3);
  EXPECT_EQ(std::get<1>(创建字符流("中a")), 4);
}

TEST(字符流术, 逐字符读取) {
  字符流 流 = 创建字符流("a中b");
  const 字符流 开头 = 流;
  const char* 期望[] = {"a", "中", "b"};
  const 整数 期望位置[] = {1, 4, 5};
  for (int k = 0; k < 3; ++k) {
    ASSERT_FALSE(字符流已经结束(流));
    auto [c, 后] = 字符流获取下个字符(流);
    EXPECT_BYTES(c, 期望[k]);
    EXPECT_EQ(位置(后), 期望位置[k]);
    流 = 后;
  }
  EXPECT_TRUE(字符流已经结束(流));
  // The old stream is untouched and reads the same again.
  EXPECT_BYTES(字符流获取下个字符(开头).first, "a");
  EXPECT_BYTES(字符流获取剩余字符串(字符流前进字符串(开头, "a")), "中b");

  // Advancing does not look: into the middle of 中, the rest of it is one character.
  const auto [续, 后] = 字符流获取下个字符(字符流前进字符串(创建字符流("中"), "x"));
  EXPECT_BYTES(续, "\xB8\xAD");
  EXPECT_EQ(位置(后), 3);
}

TEST(字符流术, 匹配与位置) {
  const 字符流 流 = 创建字符流("xab");
  for (整数 k = 0; k <= 3; ++k) {
    字符流 s = 流;
    for (整数 i = 0; i < k; ++i) s = 字符流前进字符串(s, "x");
    EXPECT_TRUE(字符流匹配字符串(s, "")) << k;  // the end included
  }
  const 字符流 一 = 字符流前进字符串(流, "x");
  EXPECT_TRUE(字符流匹配字符串(一, "ab"));
  EXPECT_FALSE(字符流匹配字符串(字符流前进字符串(一, "a"), "ab"));
  EXPECT_FALSE(字符流匹配字符串(一, "abc"));                // fewer bytes remain
  EXPECT_TRUE(字符流匹配字符串(创建字符流("中"), "\xE4"));  // bytes, not characters
  EXPECT_TRUE(字符流位置相等(一, 字符流前进字符串(创建字符流("完全不同"), "y")));
  EXPECT_FALSE(字符流位置相等(一, 流));

  // Beyond the end: not ended, nothing matches, and the rest is fatal.
  const 字符流 越 = 字符流前进字符串(流, "wxyz");
  EXPECT_FALSE(字符流已经结束(越));
  EXPECT_FALSE(字符流匹配字符串(越, ""));
  EXPECT_FALSE(字符流匹配字符串(越, "a"));
  EXPECT_TRUE(原生失败于([&] { 字符流获取剩余字符串(越); }, "取子字符串：序数越界\n"));
  EXPECT_TRUE(原生失败于([&] { 字符流获取下个字符(字符流前进字符串(流, "xab")); }, "取 UTF-8 字符：序数越界\n"));
}

TEST(字符流术, 癸象字符串) {
  struct 例 {
    字符串 文字, 内容;
    整数 读过;
  };
  const 例 各例[] = {
      {R"("ab",)", "ab", 4},
      {R"("")", "", 2},
      {R"("a\"b")", "a\"b", 6},
      {R"("\\")", "\\", 4},
      {R"("\/\b\f\n\r\t")", "/\b\f\n\r\t", 14},
      {"\"中\"", "中", 5},
      {"\"\x01\n\x80\"", "\x01\n\x80", 5},  // raw bytes are copied unchanged
      {R"("\u0041\u00e9\u4E2D")", "Aé中", 20},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80", 14},  // a surrogate pair
      {R"("\u0000")", 字符串(1, '\0'), 8},
      {R"("x"yz")", "x", 3},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.文字);
    const auto [内容, 后] = 字符流获取癸象字符串(创建字符流(e.文字));
    EXPECT_BYTES(内容, e.内容);
    EXPECT_EQ(位置(后), e.读过);
  }
  // From a position inside the text; what follows is read next.
  const 字符流 逗号前 = 字符流获取癸象字符串(字符流前进字符串(创建字符流(R"([ "a",1])"), "[ ")).second;
  EXPECT_BYTES(字符流获取下个字符(逗号前).first, ",");
}

TEST(字符流术, 癸象字符串的错误可以捕获) {
  struct 例 {
    字符串 文字, 消息;
  };
  const 例 各例[] = {
      {R"(")", "JSON字符串必须以引号结束"},
      {R"("abc)", "JSON字符串必须以引号结束"},
      {R"("abc\")", "JSON字符串必须以引号结束"},
      {R"("\q)", "JSON字符串必须以引号结束"},  // the closing quote is looked for first
      {R"("\q")", "JSON字符串中的转义字符不合法"},
      {R"("\x41")", "JSON字符串中的转义字符不合法"},
      {R"("\u12")", "JSON字符串中的转义字符不合法"},
      {R"("\u12g4")", "JSON字符串中的转义字符不合法"},
      {R"("\ud800")", "JSON字符串中的转义字符不合法"},
      {R"("\ud800x")", "JSON字符串中的转义字符不合法"},
      {R"("\ud800\u0041")", "JSON字符串中的转义字符不合法"},
      {R"("\ud800\ud800")", "JSON字符串中的转义字符不合法"},
      {R"("\udc00")", "JSON字符串中的转义字符不合法"},
  };
  for (const 例& e : 各例) {
    const 字符串 m = 尝试运行([&]() -> 字符串 { return 字符流获取癸象字符串(创建字符流(e.文字)).first; },
                              [](const 字符串& 消息) { return "raised " + 消息; });
    EXPECT_BYTES(m, "raised " + e.消息) << e.文字;
  }
}

TEST(字符流术, 癸象字符串的前提是致命的) {
  EXPECT_TRUE(原生失败于([] { 字符流获取癸象字符串(创建字符流(R"( "a")")); }, "JSON字符串必须以引号开始\n"));
  EXPECT_TRUE(原生失败于([] { 字符流获取癸象字符串(创建字符流("")); }, "JSON 字符串开始序数越界\n"));
  EXPECT_TRUE(原生失败于([] { 字符流获取癸象字符串(字符流前进字符串(创建字符流("\"\""), "\"\"")); },
                         "JSON 字符串开始序数越界\n"));
}

}  // namespace
}  // namespace 棠舟
