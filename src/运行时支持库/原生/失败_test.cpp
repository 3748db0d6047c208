#include "运行时支持库/原生/失败.hpp"

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "运行时支持库/原生/子进程.hpp"
#include "运行时支持库/原生/文件.hpp"
#include "运行时支持库/原生/路径.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(失败, 控制字符显示为十六进制) {
  using namespace std::string_literals;
  const struct {
    std::string 原文, 显示;
  } 例[] = {
      {"", ""},
      {"行一\n\t行二", "行一\n\t行二"},
      {"\x1b[2K批次结束", "\\x1b[2K批次结束"},
      {"a\0b"s, "a\\x00b"},
      {"\x07\r\x7f\x1f ", "\\x07\\x0d\\x7f\\x1f "},
      // C1 controls: both bytes; U+00A0 and every later character stay.
      {"\xc2\x9b" "2K\xc2\x85", "\\xc2\\x9b2K\\xc2\\x85"},
      {"\xc2\x80\xc2\x9f\xc2\xa0", "\\xc2\\x80\\xc2\\x9f\xc2\xa0"},
      {"\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf",
       "\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf"},
      {"\xf0\x90\x80\x80\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf", "\xf0\x90\x80\x80\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"},
      // Bytes of no well-formed character, one escape each: stray
      // continuation bytes, bytes that never occur, overlong forms,
      // surrogates, code points above U+10FFFF and cut sequences.
      {"\x80\xbf\xff\xfe", "\\x80\\xbf\\xff\\xfe"},
      {"\xc0\xaf\xc1\xbf", "\\xc0\\xaf\\xc1\\xbf"},
      {"\xe0\x80\xaf\xe0\x9f\xbf", "\\xe0\\x80\\xaf\\xe0\\x9f\\xbf"},
      {"\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
      {"\xed\xa0\x80\xed\xbf\xbf", "\\xed\\xa0\\x80\\xed\\xbf\\xbf"},
      {"\xf4\x90\x80\x80\xf5\x80\x80\x80", "\\xf4\\x90\\x80\\x80\\xf5\\x80\\x80\\x80"},
      {"\xe6\xb1", "\\xe6\\xb1"},
      {"\xf0\x9f\x98", "\\xf0\\x9f\\x98"},
      // After a bad byte the next one is looked at afresh.
      {"\xe6\xb1" "a\xe6汉\xc2\xc2\x9b", "\\xe6\\xb1" "a\\xe6汉\\xc2\\xc2\\x9b"},
      {"\xf0\xe6\xb1\x89", "\\xf0汉"},
      // Escapes are plain ASCII: a backslash stays.
      {"\\x1b", "\\x1b"},
  };
  for (const auto& [原文, 显示] : 例) {
    EXPECT_BYTES(显示控制字符(原文), 显示);
    EXPECT_BYTES(显示控制字符(显示), 显示);  // shown once is shown for good
  }
}

// The character a well-formed sequence encodes, decoded and encoded again: a
// second statement of the rule, by code point rather than by byte ranges.
std::size_t 参照字符长(const std::string& 文字, std::size_t i, unsigned& 码) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(文字[k]); };
  std::size_t 长 = b(i) >= 0xF0 ? 4 : b(i) >= 0xE0 ? 3 : b(i) >= 0xC0 ? 2 : 0;
  if (长 == 0 || b(i) >= 0xF8 || i + 长 > 文字.size()) return 0;
  码 = b(i) & (0x7F >> 长);
  for (std::size_t k = 1; k < 长; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    码 = 码 << 6 | (b(i + k) & 0x3F);
  }
  const std::size_t 应长 = 码 < 0x80 ? 1 : 码 < 0x800 ? 2 : 码 < 0x10000 ? 3 : 4;
  if (应长 != 长 || (码 >= 0xD800 && 码 <= 0xDFFF) || 码 > 0x10FFFF) return 0;
  return 长;
}

std::string 参照显示(const std::string& 文字) {
  std::string 出;
  char 形[5];
  for (std::size_t i = 0; i < 文字.size();) {
    const auto 字节 = static_cast<unsigned char>(文字[i]);
    unsigned 码 = 字节;
    const std::size_t 长 = 字节 < 0x80 ? 1 : 参照字符长(文字, i, 码);
    const bool 控制 = (码 < 0x20 && 码 != '\n' && 码 != '\t') || (码 >= 0x7F && 码 <= 0x9F);
    const bool 显 = 长 != 0 && !控制;
    for (std::size_t k = 0; k < (长 == 0 ? 1 : 长); ++k) {
      std::snprintf(形, sizeof 形, "\\x%02x", static_cast<unsigned char>(文字[i + k]));
      出 += 显 ? std::string(1, 文字[i + k]) : std::string(形);
    }
    i += 长 == 0 ? 1 : 长;
  }
  return 出;
}

// Random texts of bytes that come near the edges of the rule (lead bytes,
// continuation bytes, the ends of each range): the escaping agrees with the
// code-point statement of it, and escaping its output changes nothing.
TEST(失败, 控制字符显示与按码点的参照一致) {
  const unsigned char 近边[] = {0x00, 0x09, 0x0a, 0x1b, 0x20, 0x5c, 0x7e, 0x7f, 0x80, 0x85, 0x8f,
                                0x90, 0x9b, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xdf, 0xe0, 0xe6,
                                0xed, 0xee, 0xef, 0xf0, 0xf4, 0xf5, 0xf8, 0xfe, 0xff};
  std::mt19937 随机(22);
  for (int 轮 = 0; 轮 < 20000; ++轮) {
    std::string 文字(随机() % 12, '\0');
    for (char& c : 文字) {
      c = static_cast<char>(随机() % 2 ? 近边[随机() % sizeof 近边] : 随机() % 256);
    }
    const std::string 显示 = 显示控制字符(文字);
    ASSERT_TRUE(测试::字节相同(显示, 参照显示(文字))) << 轮;
    ASSERT_TRUE(测试::字节相同(显示控制字符(显示), 显示)) << 轮;
  }
}

TEST(失败, 截取前部停在字符边界) {
  const struct {
    std::string 原文;
    std::size_t 上限;
    std::string 结果;
  } 例[] = {
      {"abc", 3, "abc"},
      {"abcd", 3, "abc…"},
      {"ab汉", 3, "ab…"},   // 汉 is three bytes: none of it fits
      {"ab汉", 4, "ab…"},
      {"ab汉", 5, "ab汉"},
      {"汉字", 3, "汉…"},
      {"a\x80\x80\x80\x80", 4, "a…"},
      {"ab\x80\x80\x80\x80\x80", 6, "ab\x80…"},  // stray continuation bytes: at most three are stepped back over
  };
  for (const auto& [原文, 上限, 结果] : 例) EXPECT_BYTES(截取前部(原文, 上限), 结果) << 上限;
}

// The lines a failing native writes hold paths and names from outside: they
// are escaped as every printed line is, and still end at a NUL.
TEST(失败, 原生失败的各行显示控制字符) {
  using namespace std::string_literals;
  const std::string 坏 = "/无此\x1b[2J\xc2\x9b\xff";
  const std::string 坏显示 = "/无此\\x1b[2J\\xc2\\x9b\\xff";
  const struct {
    const char* 名;
    std::function<void()> 做;
    std::string 标准错误;
  } 例[] = {
      {"message", [&] { 原生失败(坏 + "\0后"s); }, 坏显示 + "\n"},
      {"detail", [&] { 原生失败(坏 + "\0后"s, "消息\x07"); }, 坏显示 + "\n消息\\x07\n"},
      {"file", [&] { 棠舟_同步读取文件字节串(坏 + "\0后"s); }, "无法打开文件：" + 坏显示 + "\n读取文件字节串失败\n"},
      {"path", [&] { 棠舟_路径是普通文件(坏); }, "无法读取路径状态：" + 坏显示 + "\n判断路径是否为普通文件失败\n"},
      {"spawn",
       [&] {
         混合数组引用类 无参(2);
         无参.写(0, 数组引用类<字符串>());
         无参.写(1, 整数{0});
         棠舟_同步运行子进程并获取输出(坏, 无参);
       },
       "派生子进程失败： " + 坏显示 + ": No such file or directory\n派生子进程失败\n"},
  };
  for (const auto& e : 例) EXPECT_TRUE(测试::原生失败于(e.做, e.标准错误)) << e.名;
}

// 前 and then 次 copies of 文字 (appended, since g++ 12 warns falsely on some
// concatenations of literals and strings).
std::string 重复(const std::string& 文字, std::size_t 次, const std::string& 前 = "", const std::string& 后 = "") {
  std::string 出 = 前;
  for (std::size_t i = 0; i < 次; ++i) 出 += 文字;
  return 出 += 后;
}

// The uncaught-error output escapes the message first and then shows at most
// its first 64 KiB, so a cut can fall inside an escape but never inside a
// character.
TEST(失败, 全局异常处理器显示控制字符并截取前部) {
  using namespace std::string_literals;
  const std::string 头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";
  const std::string 满(未捕捉消息上限, 'x');
  const struct {
    const char* 名;
    std::string 消息, 显示;
  } 例[] = {
      {"controls", "a\0b\x1b[2K\r\n\t\x7f"s, "a\\x00b\\x1b[2K\\x0d\n\t\\x7f"},
      {"at_limit", 满, 满},
      {"one_over", 重复("y", 1, 满), 重复("…", 1, 满)},
      {"nul_past_limit", 重复("\0y"s, 1, 满), 重复("…", 1, 满)},
      {"char_across_limit", 重复("汉", 1, 满.substr(1)), 重复("…", 1, 满.substr(1))},
      {"escapes_over_limit", 重复("\x1b", 20000), 重复("\\x1b", 未捕捉消息上限 / 4, "", "…")},
      {"cut_inside_escape", 重复("\x01", 未捕捉消息上限 / 4, "a"), 重复("\\x01", 未捕捉消息上限 / 4 - 1, "a", "\\x0…")},
      {"long", std::string(8 << 20, '\x1b'), 重复("\\x1b", 未捕捉消息上限 / 4, "", "…")},
  };
  for (const auto& e : 例) {
    const 测试::子进程结果 r = 测试::分叉运行([&] { 全局异常处理器(e.消息); });
    EXPECT_EQ(r.状态, 1) << e.名;
    EXPECT_BYTES(r.标准输出, "") << e.名;
    EXPECT_BYTES(r.标准错误, 头 + e.显示 + "\n") << e.名;
  }
}

}  // namespace
}  // namespace 棠舟
