/*
 * Checks the character-level parsers by running each on a fresh stream and comparing one rendered
 * line: outcome, value or failure text, and stopping position. The helper 跑 builds that line, so a
 * single string comparison covers both the wording and how much input was consumed. Most cases sit
 * in a table; white space and the predicate's call count are checked step by step.
 */
#include "拓展库/文本解析组合子/基础组合子.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

std::string 文字(const 字符串& s) { return s; }
// Overload for parsers that yield no text, so 跑 can render either value type.
std::string 文字(有) { return "元"; }

template <class T>
std::string 跑(const 解析器<T>& p, const std::string& 输入) {
  const 解析结果<T> r = 运行解析器(p, 创建字符流(输入));
  // The position counts bytes, not characters: reading "真" ends at 3.
  const std::string 位置 = " @" + std::to_string(std::get<2>(r.剩余()));
  if (r.成功了()) return "成功 " + 文字(r.结果()) + 位置;
  return "失败 " + r.原因() + 位置;
}

const std::string 数字描述 = "期待以下字符（之一）：0，1，2，3，4，5，6，7，8，9";

struct 例 {
  解析器<字符串> 器;
  std::string 输入, 期望;
};

TEST(基础组合子_字符解析器, 成功文字与失败文字) {
  // Built inside the test because the entries copy the shared parser values; a copy taken before
  // 初始化基础组合子 fills them would hold no function.
  const std::vector<例> 各例 = {
      {单个字符("真"), "真假", "成功 真 @3"},
      {单个字符("真"), "假", "失败 期待字符：真，不期待的字符：假 @0"},
      {单个字符("a"), "", "失败 期待字符：a23不期待的文件结尾 @0"},
      // A character is a whole UTF-8 sequence: "真" does not match its first byte.
      {单个字符("\xe7"), "真", "失败 期待字符：\xe7，不期待的字符：真 @0"},
      {单个字符串("真"), "真假", "成功 真 @3"},
      {单个字符串("ab"), "a", "失败 期待：ab @0"},
      {单个字符串("ab"), "", "失败 期待：ab @0"},
      {单个字符串(""), "", "成功  @0"},
      {单个字符串(""), "x", "成功  @0"},
      {任意字符, "ab", "成功 a @1"},
      {任意字符, "中", "成功 中 @3"},
      {任意字符, "", "失败 不应该出错！23不期待的文件结尾 @0"},
      {单个阿拉伯数字, "9", "成功 9 @1"},
      {单个阿拉伯数字, "x", "失败 " + 数字描述 + "，不期待的字符：x @0"},
      {单个空格, "\t", "成功 \t @1"},
      {单个空格, "x", "失败 期待以下字符（之一）：\n， ，\t，不期待的字符：x @0"},
      {单个空格, "\r", "失败 期待以下字符（之一）：\n， ，\t，不期待的字符：\r @0"},
      // The empty set rejects everything; outside it, everything passes.
      {字符们之一(罄), "a", "失败 期待以下字符（之一）：，不期待的字符：a @0"},
      {不是字符们之一(罄), "a", "成功 a @1"},
      {不是字符们之一({"\"", "\\"}), "\\", "失败 不期待以下字符（之一）：\"，\\，不期待的字符：\\ @0"},
      {不是字符们之一({"\""}), "", "失败 不期待以下字符（之一）：\"23不期待的文件结尾 @0"},
      // An element of two characters never matches.
      {字符们之一({"ab", "c"}), "ab", "失败 期待以下字符（之一）：ab，c，不期待的字符：a @0"},
      {单个字符条件([](const 字符串& c) { return c == "x"; }, ""), "y", "失败 ，不期待的字符：y @0"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(跑(e.器, e.输入), e.期望) << e.输入;
}

TEST(基础组合子_字符解析器, 文件结束与空格) {
  EXPECT_BYTES(跑(文件结束, ""), "成功 元 @0");
  EXPECT_BYTES(跑(文件结束, "a"), "失败 期待文件结尾 @0");
  EXPECT_BYTES(跑(零或多个空格, "x"), "成功 元 @0");
  EXPECT_BYTES(跑(零或多个空格, " \t\n x"), "成功 元 @4");
  // Two blanks, "a", then line feed and space: 2 + 1 + 2 = 5, leaving "b" unread.
  EXPECT_BYTES(跑(包裹空格(单个字符("a")), " \ta\n b"), "成功 a @5");
  // Carriage return is not white space.
  EXPECT_BYTES(跑(包裹空格(单个字符("a")), "\ra"), "失败 期待字符：a，不期待的字符：\r @0");
  // The skipped space counts as consumed input, so the choice stops there.
  const auto 选 = 选择解析(列<解析器<字符串>>{包裹空格(单个字符("a")), 包裹空格(单个字符("b"))});
  EXPECT_BYTES(跑(选, " b"), "失败 期待字符：a，不期待的字符：b @1");
  // The first alternative fails at 0, having skipped nothing, so the second runs and also takes
  // the trailing space.
  EXPECT_BYTES(跑(选, "b "), "成功 b @2");
}

TEST(基础组合子_字符解析器, 谓词只在未到结尾时调用且其错误穿过) {
  // Captured by reference and never reset, so the expected counts accumulate across the runs
  // below.
  int 次数 = 0;
  const auto 数 = 单个字符条件(
      [&](const 字符串& c) {
        ++次数;
        if (c == "!") 发生事故("谓词出错");
        return c == "a";
      },
      "描述");
  EXPECT_BYTES(跑(数, ""), "失败 描述23不期待的文件结尾 @0");
  EXPECT_EQ(次数, 0);
  EXPECT_BYTES(跑(数, "b"), "失败 描述，不期待的字符：b @0");
  EXPECT_EQ(次数, 1);
  EXPECT_BYTES(测试::事故([&] { 跑(数, "!"); }), "谓词出错");
}

}  // namespace
}  // namespace 棠舟
