#include "运行时支持库/原生/失败.hpp"

#include <string>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace 棠舟
