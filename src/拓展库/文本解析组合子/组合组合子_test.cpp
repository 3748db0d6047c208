#include "拓展库/文本解析组合子/组合组合子.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "拓展库/文本解析组合子/基础组合子.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

std::string 文字(const 字符串& s) { return s; }
std::string 文字(const 列<字符串>& l) {
  std::string 出 = "[";
  for (const 字符串& s : l) 出 += (出.size() > 1 ? "|" : "") + s;
  return 出 + "]";
}

// "成功 value @position" or "失败 reason @position".
template <class T>
std::string 描述(const 解析结果<T>& r) {
  const std::string 位置 = " @" + std::to_string(std::get<2>(r.剩余()));
  if (r.成功了()) return "成功 " + 文字(r.结果()) + 位置;
  return "失败 " + r.原因() + 位置;
}

template <class T>
std::string 跑(const 解析器<T>& p, const std::string& 输入) {
  return 描述(运行解析器(p, 创建字符流(输入)));
}

const std::string 数字描述 = "期待以下字符（之一）：0，1，2，3，4，5，6，7，8，9";

struct 例 {
  解析器<字符串> 器;
  std::string 输入, 期望;
};
struct 列例 {
  解析器<列<字符串>> 器;
  std::string 输入, 期望;
};

TEST(组合组合子_选择解析, 按序尝试且消耗输入的失败终止选择) {
  const auto a = 单个字符("a"), b = 单个字符("b");
  const auto ab = 顺序组合取后(a, b);
  const std::vector<例> 各例 = {
      // Only the last alternative's text survives.
      {选择解析(列<解析器<字符串>>{a, b}), "c", "失败 期待字符：b，不期待的字符：c @0"},
      {选择解析(列<解析器<字符串>>{a, b}), "b", "成功 b @1"},
      {选择解析(列<解析器<字符串>>{a, b}), "a", "成功 a @1"},
      {选择解析(列<解析器<字符串>>{a}), "c", "失败 期待字符：a，不期待的字符：c @0"},
      // The first alternative consumed "a" before failing: the second is never tried.
      {选择解析(列<解析器<字符串>>{ab, 单个字符串("ac")}), "ac", "失败 期待字符：b，不期待的字符：c @1"},
      {选择解析(列<解析器<字符串>>{尝试解析(ab), 单个字符串("ac")}), "ac", "成功 ac @2"},
      // Three alternatives: the middle one's success after a clean failure.
      {选择解析(列<解析器<字符串>>{a, b, 失败解析器<字符串>("丙")}), "b", "成功 b @1"},
      {选择解析(列<解析器<字符串>>{a, b, 失败解析器<字符串>("丙")}), "x", "失败 丙 @0"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(跑(e.器, e.输入), e.期望) << e.输入;
}

TEST(组合组合子_选择解析, 空列在构造时即引发) {
  EXPECT_BYTES(测试::事故([] { 选择解析(列<解析器<字符串>>()); }), "空的选择解析");
}

TEST(组合组合子_重复, 值按输入顺序且停在最后成功项之后) {
  const auto a = 单个字符("a");
  const auto 逗号 = 单个字符(",");
  const std::vector<列例> 各例 = {
      {零或多个(a), "aab", "成功 [a|a] @2"},
      {零或多个(a), "", "成功 [] @0"},
      {零或多个(a), "b", "成功 [] @0"},
      // The second item consumed "a" and failed: silently undone.
      {零或多个(顺序组合取后(a, 单个字符("b"))), "abac", "成功 [b] @2"},
      {一或多个(a), "b", "失败 期待字符：a，不期待的字符：b @0"},
      {一或多个(a), "aaa", "成功 [a|a|a] @3"},
      {以分割至少一个(逗号, 单个阿拉伯数字), "1,2,3x", "成功 [1|2|3] @5"},
      {以分割至少一个(逗号, 单个阿拉伯数字), "1;2", "成功 [1] @1"},
      // A separator must be followed by an item.
      {以分割至少一个(逗号, 单个阿拉伯数字), "1,2,", "失败 " + 数字描述 + "23不期待的文件结尾 @4"},
      {以分割至少一个(逗号, 单个阿拉伯数字), "x", "失败 " + 数字描述 + "，不期待的字符：x @0"},
      // A separator that consumed and then failed is undone too.
      {以分割至少一个(单个字符串(",,"), 单个阿拉伯数字), "1,2", "成功 [1] @1"},
      {以分割(逗号, 单个阿拉伯数字), "", "成功 [] @0"},
      {以分割(逗号, 单个阿拉伯数字), "x", "成功 [] @0"},
      {以分割(逗号, 单个阿拉伯数字), "1,", "失败 " + 数字描述 + "23不期待的文件结尾 @2"},
      {以分割(逗号, 单个阿拉伯数字), "4,5", "成功 [4|5] @3"},
      // A first item that fails after consuming is not an empty list.
      {以分割(逗号, 顺序组合取后(a, 单个字符("b"))), "ac", "失败 期待字符：b，不期待的字符：c @1"},
  };
  for (const 列例& e : 各例) EXPECT_BYTES(跑(e.器, e.输入), e.期望) << e.输入;
}

// A round that succeeds without consuming would repeat for ever: the parse
// fails where that round began.
TEST(组合组合子_重复, 未消耗输入的一轮使解析失败) {
  const std::string 未消耗 = "失败 重复解析的项目未消耗输入";
  const auto 空 = 成功解析器(字符串("e"));
  const auto a = 单个字符("a");
  const auto 可选a = 选择解析(列<解析器<字符串>>{a, 空});
  const auto 逗号 = 单个字符(",");
  const auto 可选逗号 = 选择解析(列<解析器<字符串>>{逗号, 空});
  const std::vector<列例> 各例 = {
      {零或多个(空), "", 未消耗 + " @0"},
      {零或多个(空), "xy", 未消耗 + " @0"},
      {零或多个(可选a), "aab", 未消耗 + " @2"},
      {一或多个(空), "x", 未消耗 + " @0"},
      {一或多个(可选a), "ab", 未消耗 + " @1"},
      // The first item may consume nothing when no separator follows.
      {以分割至少一个(逗号, 空), "x", "成功 [e] @0"},
      {以分割至少一个(逗号, 可选a), "a,,a;", "成功 [a|e|a] @4"},
      // A separator and item that together consume nothing.
      {以分割至少一个(空, 空), "x", 未消耗 + " @0"},
      {以分割至少一个(可选逗号, 可选a), "a,a", 未消耗 + " @3"},
      // That failure consumed nothing, so 以分割 falls back on the empty list.
      {以分割(空, 空), "x", "成功 [] @0"},
      {以分割(可选逗号, 可选a), "a,a", 未消耗 + " @3"},
  };
  for (const 列例& e : 各例) EXPECT_BYTES(跑(e.器, e.输入), e.期望) << e.输入;
}

TEST(组合组合子_顺序组合, 前值在先且失败原样传出) {
  const auto x = 单个字符("x"), y = 单个字符("y");
  int 组合次数 = 0;
  const auto 组 = 顺序组合(x, y, [&](字符串 a, 字符串 b) {
    ++组合次数;
    return a + "/" + b;
  });
  EXPECT_BYTES(跑(组, "xyz"), "成功 x/y @2");
  EXPECT_EQ(组合次数, 1);
  EXPECT_BYTES(跑(组, "ax"), "失败 期待字符：x，不期待的字符：a @0");
  // The second parser's failure lies after the first one's text.
  EXPECT_BYTES(跑(组, "xa"), "失败 期待字符：y，不期待的字符：a @1");
  EXPECT_EQ(组合次数, 1);

  const std::vector<例> 各例 = {
      {顺序组合取前(x, y), "xy", "成功 x @2"},
      {顺序组合取后(x, y), "xy", "成功 y @2"},
      {顺序包裹(单个字符("("), x, 单个字符(")")), "(x)", "成功 x @3"},
      {顺序包裹(单个字符("("), x, 单个字符(")")), "(x]", "失败 期待字符：)，不期待的字符：] @2"},
      {顺序包裹(单个字符("("), x, 单个字符(")")), "x", "失败 期待字符：(，不期待的字符：x @0"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(跑(e.器, e.输入), e.期望) << e.输入;
}

TEST(组合组合子_继续解析, 每次成功都重新生成后续解析器) {
  std::vector<std::string> 收到;
  // The next parser expects the character just read, once more.
  const auto 重复字符 = 继续解析(任意字符, [&](字符串 c) {
    收到.push_back(c);
    return 单个字符(c);
  });
  EXPECT_BYTES(跑(重复字符, "aa"), "成功 a @2");
  EXPECT_BYTES(跑(重复字符, "bc"), "失败 期待字符：b，不期待的字符：c @1");
  EXPECT_BYTES(跑(重复字符, ""), "失败 不应该出错！23不期待的文件结尾 @0");
  EXPECT_EQ(收到, (std::vector<std::string>{"a", "b"}));
}

TEST(组合组合子_结果变换, 失败时不调用变换) {
  int 次数 = 0;
  const auto 大写 = 结果变换(单个字符("a"), [&](字符串) {
    ++次数;
    return 字符串("A");
  });
  EXPECT_BYTES(跑(大写, "ab"), "成功 A @1");
  EXPECT_BYTES(跑(大写, "b"), "失败 期待字符：a，不期待的字符：b @0");
  EXPECT_EQ(次数, 1);
}

TEST(组合组合子_基本解析器, 成功失败与尝试都不消耗或退回原处) {
  const std::vector<例> 各例 = {
      {成功解析器(字符串("v")), "abc", "成功 v @0"},
      {成功解析器(字符串("v")), "", "成功 v @0"},
      {失败解析器<字符串>("原因"), "abc", "失败 原因 @0"},
      {尝试解析(顺序组合取后(单个字符("a"), 单个字符("b"))), "ac", "失败 期待字符：b，不期待的字符：c @0"},
      {尝试解析(单个字符串("ab")), "abc", "成功 ab @2"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(跑(e.器, e.输入), e.期望) << e.输入;
  // On a stream that is not at the start, the positions are the stream's own.
  const 字符流 中途 = 字符流前进字符串(创建字符流("xxac"), "xx");
  EXPECT_BYTES(描述(运行解析器(尝试解析(顺序组合取后(单个字符("a"), 单个字符("b"))), 中途)),
               "失败 期待字符：b，不期待的字符：c @2");
}

TEST(组合组合子_组合子, 调用方函数引发的错误原样穿过) {
  const auto 坏 = [](字符串) -> 字符串 { 发生事故("坏了"); };
  const std::vector<解析器<字符串>> 各器 = {
      结果变换(单个字符("a"), 坏),
      继续解析(单个字符("a"), [](字符串) -> 解析器<字符串> { 发生事故("坏了"); }),
      顺序组合(单个字符("a"), 成功解析器(字符串()), [](字符串, 字符串) -> 字符串 { 发生事故("坏了"); }),
      选择解析(列<解析器<字符串>>{失败解析器<字符串>("x"), 结果变换(任意字符, 坏)}),
      尝试解析(结果变换(任意字符, 坏)),
      结果变换(零或多个(结果变换(任意字符, 坏)), [](列<字符串>) { return 字符串(); }),
  };
  for (const 解析器<字符串>& p : 各器) {
    EXPECT_BYTES(测试::事故([&] { 跑(p, "a"); }), "坏了");
  }
}

TEST(组合组合子_重复, 长输入不耗尽栈) {
  测试::在小栈上运行(256 * 1024, [] {
    const std::string 长(1 << 20, 'a');
    const auto 全部 = 运行解析器(零或多个(任意字符), 创建字符流(长));
    ASSERT_TRUE(全部.成功了());
    EXPECT_EQ(长度(全部.结果()), 1 << 20);
    std::string 数字们 = "7";
    for (int i = 0; i < 100000; ++i) 数字们 += ",7";
    const auto 分割 = 运行解析器(以分割(单个字符(","), 单个阿拉伯数字), 创建字符流(数字们));
    ASSERT_TRUE(分割.成功了());
    EXPECT_EQ(长度(分割.结果()), 100001);
    EXPECT_EQ(std::get<2>(分割.剩余()), static_cast<整数>(数字们.size()));
    const auto 一或多 = 运行解析器(一或多个(单个字符("a")), 创建字符流(长 + "b"));
    EXPECT_EQ(std::get<2>(一或多.剩余()), 1 << 20);
  });
}

}  // namespace
}  // namespace 棠舟
