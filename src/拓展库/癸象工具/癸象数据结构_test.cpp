/*
 * Pins the exact bytes the JSON writer produces, along with the escaping, constructor numbers and
 * node sharing beneath it. Values are built bottom-up, written out and compared with literal text,
 * so a change of format shows at once. The depth and length checks run on a small stack, where
 * recursion would fail rather than merely be slow.
 */
#include "拓展库/癸象工具/癸象数据结构.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

癸象 数组(std::initializer_list<癸象> 元素) { return 癸象数组(列<癸象>(元素)); }
癸象 对象(std::initializer_list<癸象成员> 成员) { return 癸象对象(列<癸象成员>(成员)); }

TEST(癸象数据结构_癸象表示, 各种值的文字) {
  const double 无穷 = std::numeric_limits<double>::infinity();
  struct 例 {
    癸象 值;
    std::string 文字;
  };
  // Decimals have six places and are rounded, so 0.1234567 becomes 0.123457 and 2.0 keeps its
  // zeros. A repeated key stays as two members.
  const std::vector<例> 各例 = {
      {癸象空, "null"},
      {癸象爻(阳), "true"},
      {癸象爻(阴), "false"},
      {癸象整数(0), "0"},
      {癸象整数(-5), "-5"},
      {癸象整数(std::numeric_limits<整数>::min()), "-9223372036854775808"},
      {癸象小数(0.1), "0.100000"},
      {癸象小数(0.1234567), "0.123457"},
      {癸象小数(2.0), "2.000000"},
      {癸象小数(-1.5), "-1.500000"},
      {癸象小数(std::nan("")), "nan"},
      {癸象小数(无穷), "inf"},
      {癸象小数(-无穷), "-inf"},
      {癸象字符串(""), "\"\""},
      {癸象字符串("中文"), "\"中文\""},
      {数组({}), "[]"},
      {对象({}), "{}"},
      {数组({对象({}), 数组({})}), "[{},[]]"},
      {数组({癸象整数(1), 癸象空, 癸象字符串("a")}), "[1,null,\"a\"]"},
      {对象({{"a", 癸象整数(1)}, {"a", 癸象整数(2)}}), "{\"a\":1,\"a\":2}"},
      {对象({{"k", 数组({对象({{"", 癸象爻(阴)}})})}, {"z", 癸象空}}), "{\"k\":[{\"\":false}],\"z\":null}"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(癸象表示(e.值), e.文字);
}

TEST(癸象数据结构_癸象表示, 只转义四个字符) {
  struct 例 {
    std::string 原文, 转义;
  };
  const std::vector<例> 各例 = {
      {"\\", "\\\\"},
      {"\n", "\\n"},
      {"\t", "\\t"},
      {"\"", "\\\""},
      {"a\"b\\c\nd\te", "a\\\"b\\\\c\\nd\\te"},
      // Everything else stays raw: CR, BS, FF, other controls, DEL, slash, UTF-8, NUL.
      {"\r\b\f\x01\x1f\x7f/中", "\r\b\f\x01\x1f\x7f/中"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      // A special byte followed by stray continuation bytes is still escaped,
      // so the string cannot end early.
      {"\"\x80\\\xbf", "\\\"\x80\\\\\xbf"},
  };
  for (const 例& e : 各例) {
    EXPECT_BYTES(癸象字符串转义(e.原文), e.转义);
    // The written value must be the same escape with one quote on either side, so both functions
    // are held to one table.
    EXPECT_BYTES(癸象表示(癸象字符串(e.原文)), "\"" + e.转义 + "\"");
  }
  // Keys are escaped exactly like values.
  EXPECT_BYTES(癸象表示(对象({{"\"\n", 癸象字符串("\t")}})), "{\"\\\"\\n\":\"\\t\"}");
}

TEST(癸象数据结构_癸象, 构造器号与字段) {
  EXPECT_EQ(癸象().构造器号(), 癸象::空号);
  // Literal numbers, so that reordering the enum fails here. The number is the variant's index
  // plus 2, or 1 when there is no node: 爻 has index 0 and gives 2.
  EXPECT_EQ(癸象(癸象空).构造器号(), 1);
  EXPECT_EQ(癸象爻(阳).构造器号(), 2);
  EXPECT_EQ(癸象整数(3).构造器号(), 3);
  EXPECT_EQ(癸象小数(3).构造器号(), 4);
  EXPECT_EQ(癸象字符串("s").构造器号(), 5);
  EXPECT_EQ(数组({}).构造器号(), 6);
  EXPECT_EQ(对象({}).构造器号(), 7);
  EXPECT_EQ(癸象整数(3).整数值(), 3);
  EXPECT_EQ(癸象小数(2.5).小数值(), 2.5);
  EXPECT_BYTES(癸象字符串("s").串(), "s");
  const 癸象 o = 对象({{"a", 癸象爻(阴)}});
  EXPECT_BYTES(o.字段().头().first, "a");
  EXPECT_FALSE(o.字段().头().second.真假());
  // The list dumps as nested pairs: constructor 2 holds the head and the rest, constructor 1 is
  // the empty end.
  EXPECT_BYTES(转储文字(数组({癸象整数(1)})),
               "<构造器(6)：元组(1): [<构造器(2)：元组(2): [<构造器(3)：元组(1): [整数：1]>, "
               "<构造器(1)：元组(0): []>]>]>");
}

// Deep and long values are written and freed without recursion on either.
TEST(癸象数据结构_癸象表示, 深嵌套与长数组不耗尽栈) {
  测试::在小栈上运行(256 * 1024, [] {
    // 256 KiB spread over 100000 levels is under 3 bytes a level, too little for a call frame per
    // level.
    constexpr int 层数 = 100000;
    {
      // The block ends inside the small-stack run, so freeing the value is tested there too.
      癸象 v = 数组({});
      for (int i = 1; i < 层数; ++i) v = 癸象数组(列<癸象>{v});
      const std::string 文字 = 癸象表示(v);
      EXPECT_EQ(文字, std::string(层数, '[') + std::string(层数, ']'));
    }
    {
      癸象 v = 对象({});
      for (int i = 1; i < 层数; ++i) v = 癸象对象(列<癸象成员>{{"k", v}});
      const std::string 文字 = 癸象表示(v);
      // The innermost {} takes 2 bytes, and each level around it adds 6: five for the opening
      // brace, key and colon, one for the closing brace.
      EXPECT_EQ(文字.size(), 2u + 6u * (层数 - 1));
    }
    列构造器<癸象> 长;
    for (int i = 0; i < 1000000; ++i) 长.加(癸象整数(i % 10));
    const std::string 文字 = 癸象表示(癸象数组(长.完成()));
    // Two brackets, a million one-digit numbers and 999999 commas.
    EXPECT_EQ(文字.size(), 2u + 2u * 1000000 - 1);
  });
}

// Values are shared, not copied: the same node under two arrays is written twice.
TEST(癸象数据结构_癸象表示, 共享的子值) {
  const 癸象 s = 癸象字符串("x");
  const 癸象 a = 数组({s, s});
  // Equal text would not prove sharing, so the nodes themselves are compared.
  EXPECT_TRUE(a.数组().头().同一(s));
  EXPECT_BYTES(癸象表示(数组({a, a})), "[[\"x\",\"x\"],[\"x\",\"x\"]]");
}

}  // namespace
}  // namespace 棠舟
