#include "运行时支持库/原生/失败.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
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
      {"\x80\xff", "\x80\xff"},
  };
  for (const auto& [原文, 显示] : 例) EXPECT_BYTES(显示控制字符(原文), 显示);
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
