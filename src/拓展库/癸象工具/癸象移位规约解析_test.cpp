#include "拓展库/癸象工具/癸象移位规约解析.hpp"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "拓展库/癸象工具/癸象解析.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

// The message a read raises, or "" when it succeeds.
std::string 读取失败(const std::string& 文本) {
  return 尝试运行(
      [&]() -> 字符串 {
        癸象解析(文本);
        return "";
      },
      [](const 字符串& m) { return m; });
}

TEST(癸象移位规约解析_癸象解析, 接受的文本) {
  struct 例 {
    std::string 文本;
    整数 构造器号;
    std::string 写回;
  };
  const std::vector<例> 各例 = {
      {"15", 3, "15"},
      {"1.50", 4, "1.500000"},
      {"null", 1, "null"},
      {"true", 2, "true"},
      {"false", 2, "false"},
      {"\"a\"", 5, "\"a\""},
      {"[1,2]", 6, "[1,2]"},
      {"[]", 6, "[]"},
      {"{}", 7, "{}"},
      {"[[1,2],[3]]", 6, "[[1,2],[3]]"},
      {"[{},[],[{}]]", 6, "[{},[],[{}]]"},
      {"{\"a\":1,\"a\":2}", 7, "{\"a\":1,\"a\":2}"},
      {"{\"a\":{\"b\":[null,true]},\"c\":\"d\"}", 7, "{\"a\":{\"b\":[null,true]},\"c\":\"d\"}"},
      {" \t\n[ 1 , {\"k\" : \"v\"} ]\n", 6, "[1,{\"k\":\"v\"}]"},
      // A carriage return is a blank between tokens like a line feed.
      {"{\"incomplete\":false}\r\n", 7, "{\"incomplete\":false}"},
      {"[\r1\r,\r2\r]", 6, "[1,2]"},
      // Numbers are runs of digits and points, read by their longest valid prefix.
      {"1.2.3", 4, "1.200000"},
      {"1.", 4, "1.000000"},
      {".5", 4, "0.500000"},
      {".", 4, "0.000000"},
      {"007", 3, "7"},
      {"99999999999999999999", 3, "9223372036854775807"},
      {"[0.1,2]", 6, "[0.100000,2]"},
      // Strings are decoded; raw control characters and UTF-8 stay inside them.
      {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", 5, "\"\\\"\\\\/\b\f\\n\r\\t\""},
      {"\"a\\u4e2d\\ud83d\\ude00\"", 5, "\"a中😀\""},
      {"\"\r\x01中\n\"", 5, "\"\r\x01中\\n\""},
      {"{\"键\":\"值\"}", 7, "{\"键\":\"值\"}"},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.文本);
    const 癸象 v = 癸象解析(e.文本);
    EXPECT_EQ(v.构造器号(), e.构造器号);
    EXPECT_BYTES(癸象表示(v), e.写回);
  }
  // Members come in text order, repeated keys kept.
  const 癸象 o = 癸象解析("{\"x\":1,\"y\":2,\"x\":3}");
  std::string 键;
  for (const 癸象成员& m : o.字段()) 键 += m.first;
  EXPECT_BYTES(键, "xyx");
}

TEST(癸象移位规约解析_癸象解析, 拒绝的文本与消息) {
  struct 例 {
    std::string 文本, 消息;
  };
  const std::vector<例> 各例 = {
      {"", "40不期待的文件结尾"},
      {" \t\n\r ", "40不期待的文件结尾"},
      {"[1", "40不期待的文件结尾象1+未完成数组空"},
      {"[1,2", "40不期待的文件结尾象2+未完成数组"},
      {"{\"a\":", "40不期待的文件结尾关键字:+象\"a\"+未完成对象空"},
      {"nullnull", "40不期待的文件结尾象null+象null"},
      {"1 2", "40不期待的文件结尾象2+象1"},
      {"[1,]", "不期待的字符：]\n\n，未完成数组"},
      {"{\"a\":1,}", "不期待的字符：}\n\n，未完成对象"},
      {"[,1]", "不期待的字符：,1]\n\n，未完成数组空"},
      {"[1 2]", "不期待的字符：]\n\n，象2|||||象1|||||未完成数组空"},
      {"{\"a\":1 \"b\":2}", "不期待的字符：:2}\n\n，象\"b\"|||||象1|||||关键字:|||||象\"a\"|||||未完成对象空"},
      {"{\"a\" 1}", "不期待的字符：}\n\n，象1|||||象\"a\"|||||未完成对象空"},
      {"{\"a\"::1}", "不期待的字符：:1}\n\n，关键字:|||||象\"a\"|||||未完成对象空"},
      {"{1:2}", "不期待的字符：:2}\n\n，象1|||||未完成对象空"},
      {"[\"a\":1]", "不期待的字符：:1]\n\n，象\"a\"|||||未完成数组空"},
      {"{\"a\":[1,2}", "不期待的字符：}\n\n，象2|||||未完成数组|||||关键字:|||||象\"a\"|||||未完成对象空"},
      {"]", "不期待的字符：]\n\n，"},
      {"-1", "不期待的字符：-1\n\n，"},
      {"1e5", "不期待的字符：e5\n\n，象1"},
      {"[1.5e5]", "不期待的字符：e5]\n\n，象1.500000|||||未完成数组空"},
      {"nul", "不期待的字符：nul\n\n，"},
      {"nullx", "不期待的字符：x\n\n，象null"},
      {"tru", "不期待的字符：tru\n\n，"},
      {"True", "不期待的字符：True\n\n，"},
      {"[中]", "不期待的字符：中]\n\n，未完成数组空"},
      {"\xef\xbb\xbf{}", "不期待的字符：\xef\xbb\xbf{}\n\n，"},
      // A character is its first byte and the continuation bytes after it, so
      // "[" followed by a stray continuation byte is not "[".
      {"[\x80]", "不期待的字符：[\x80]\n\n，"},
      {"[1\x80]", "不期待的字符：1\x80]\n\n，未完成数组空"},
      // Bad string literals raise the stream reader's messages, which can be caught.
      {"\"ab", "JSON字符串必须以引号结束"},
      {"[\"a\\\"]", "JSON字符串必须以引号结束"},
      {"\"\\x\"", "JSON字符串中的转义字符不合法"},
      {"\"\\u12\"", "JSON字符串中的转义字符不合法"},
      {"\"\\udc00\"", "JSON字符串中的转义字符不合法"},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.文本);
    EXPECT_BYTES(读取失败(e.文本), e.消息);
  }
}

// Every step consumes a character or finishes a number in place.
TEST(癸象移位规约解析_癸象解析, 步数不超过字符数的两倍加二) {
  const std::vector<std::string> 各文本 = {
      "",
      "1",
      "12345",
      "1 2 3 4 5",
      "[1,2,3]",
      "[[[[]]]]",
      "{\"a\":1,\"b\":[1.5,2.5]}",
      "nullnull",
      "  \n\r\t",
      "[1,]",
      "1e5",
      "\"中文\"",
      "[1 2]",
      "{\"a\":\"b\"}",
      "7.7.7.7",
      "[0,0,0,0,0,0]",
  };
  for (const std::string& 文本 : 各文本) {
    SCOPED_TRACE(文本);
    癸象移位规约机 机(罄, 创建字符流(文本));
    整数 步数 = 0;
    尝试运行(
        [&] {
          for (;;) {
            ++步数;
            if (机.走一步()) break;
          }
          return 元;
        },
        [](const 字符串&) { return 元; });
    EXPECT_LE(步数, 2 * 串长度(文本) + 2);
  }
}

TEST(癸象移位规约解析_癸象解析, 从给定的栈与流继续) {
  // The stack's top is at the head; open containers keep their contents in order.
  const 列<癸象移位规约解析_栈素> 数组栈{未完成数组({癸象整数(1)})};
  EXPECT_BYTES(癸象表示(移位规约(数组栈, 创建字符流("2]"))), "[1,2]");
  const 列<癸象移位规约解析_栈素> 对象栈{象(癸象字符串("k")), 未完成对象({{"a", 癸象空}})};
  EXPECT_BYTES(癸象表示(移位规约(对象栈, 创建字符流(":2}"))), "{\"a\":null,\"k\":2}");
  // A number still open at the end is finished first.
  EXPECT_BYTES(癸象表示(移位规约({未完成数字("4")}, 创建字符流("2"))), "42");
  // The stream's position counts: reading starts there.
  EXPECT_BYTES(癸象表示(移位规约(罄, 字符流前进字符串(创建字符流("xx[1]"), "xx"))), "[1]");
  // Only a number on top is finished; one further down shows as it is.
  EXPECT_BYTES(尝试运行(
                   [&]() -> 字符串 {
                     移位规约({关键字("if"), 未完成数字("3")}, 创建字符流(""));
                     return "";
                   },
                   [](const 字符串& m) { return m; }),
               "40不期待的文件结尾关键字if+未完成数字3");
}

TEST(癸象移位规约解析_癸象解析, 栈素的文字) {
  struct 例 {
    癸象移位规约解析_栈素 素;
    std::string 文字;
  };
  const std::vector<例> 各例 = {
      {关键字(":"), "关键字:"},
      {未完成数字("1.2"), "未完成数字1.2"},
      {未完成数组(罄), "未完成数组空"},
      {未完成数组({癸象整数(1)}), "未完成数组"},
      {未完成对象(罄), "未完成对象空"},
      {未完成对象({{"a", 癸象空}}), "未完成对象"},
      {象(癸象数组({癸象字符串("\n")})), "象[\"\\n\"]"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(癸象移位规约解析_栈素表示(e.素), e.文字);
  EXPECT_EQ(未完成数字("1").构造器号(), 2);
  EXPECT_EQ(象(癸象空).构造器号(), 5);
}

TEST(癸象移位规约解析_癸象解析, 写出再读入再写出不变) {
  const 癸象 值 = 癸象对象({
      {"incomplete", 癸象爻(阴)},
      {"数",
       癸象数组({癸象整数(0), 癸象整数(9223372036854775807), 癸象小数(0.1), 癸象小数(2.0), 癸象小数(123456.654321)})},
      {"串", 癸象数组({癸象字符串(""), 癸象字符串("\\\"\n\t\r\b\f/中\x7f"), 癸象字符串("a b")})},
      {"", 癸象对象({{"k", 癸象空}, {"k", 癸象对象(罄)}, {"\"", 癸象数组(罄)}})},
  });
  const std::string 一次 = 癸象表示(值);
  const 癸象 读回 = 癸象解析(一次);
  EXPECT_BYTES(癸象表示(读回), 一次);
  EXPECT_EQ(读回.字段().头().second.构造器号(), 癸象::爻号);
}

// A large reply and deep nesting are read, written and freed on a small stack.
TEST(癸象移位规约解析_癸象解析, 大文本与深嵌套不耗尽栈) {
  测试::在小栈上运行(256 * 1024, [] {
    std::string 大 = "{\"incomplete\":false,\"files\":[";
    for (int i = 0; 大.size() < (1u << 20); ++i) {
      if (i > 0) 大 += ',';
      大 += "{\"path\":\"源码/模块" + std::to_string(i) + "。棠\",\"size\":" + std::to_string(i * 37) +
            ",\"ok\":true,\"ratio\":0." + std::to_string(i % 1000) + "}";
    }
    大 += "]}";
    const 癸象 v = 癸象解析(大);
    EXPECT_EQ(v.构造器号(), 癸象::对象号);
    const std::string 写回 = 癸象表示(v);
    EXPECT_BYTES(癸象表示(癸象解析(写回)), 写回);

    constexpr std::size_t 层数 = 100000;
    const std::string 深 = std::string(层数, '[') + std::string(层数, ']');
    EXPECT_EQ(癸象表示(癸象解析(深)), 深);
    const std::string 未闭 = 读取失败(std::string(层数, '[') + "1");
    EXPECT_EQ(未闭.size(), std::string("40不期待的文件结尾象1").size() + 层数 * std::string("+未完成数组空").size());
    const std::string 深对象 = [&] {
      std::string t;
      for (std::size_t i = 0; i < 层数; ++i) t += "{\"k\":";
      t += "1";
      t += std::string(层数, '}');
      return t;
    }();
    EXPECT_EQ(癸象表示(癸象解析(深对象)), 深对象);
  });
}

// The read with a message bound gives the same value, and as message the
// first bytes of the unbounded read's message; checked against it on random
// texts over the reader's characters and a few others.
TEST(癸象移位规约解析_癸象解析, 消息限长时消息是完整消息的前部) {
  auto 限长失败 = [](const std::string& 文本, std::size_t 上限) {
    return 尝试运行(
        [&]() -> 字符串 { return 字符串拼接("值：", 癸象表示(癸象移位规约解析_消息限长(文本, 上限))); },
        [](const 字符串& m) { return m; });
  };
  auto 完整 = [](const std::string& 文本) {
    return 尝试运行([&]() -> 字符串 { return 字符串拼接("值：", 癸象表示(癸象解析(文本))); },
                    [](const 字符串& m) { return m; });
  };
  const std::vector<std::string> 片 = {"[", "]", "{", "}", ",", ":", " ", "1", "2.5", "\"\"", "\"ab\"", "null",
                                       "true", "fals", "x", "中", "\x80", "\"\\", "\x1b"};
  std::mt19937 随机(20261227);
  for (int 次 = 0; 次 < 20000; ++次) {
    std::string 文本;
    const int 片数 = static_cast<int>(随机() % 24);
    for (int i = 0; i < 片数; ++i) 文本 += 片[随机() % 片.size()];
    const std::size_t 上限 = 随机() % 64;
    SCOPED_TRACE(文本);
    const 字符串 全 = 完整(文本);
    const 字符串 限 = 限长失败(文本, 上限);
    if (全.rfind("值：", 0) == 0) {
      EXPECT_BYTES(限, 全);
    } else {
      EXPECT_BYTES(限, 全.substr(0, 上限));
    }
  }
  // The rest of a long text and a deep stack are not copied into the message.
  EXPECT_BYTES(限长失败(std::string(1000000, 'x'), 30), std::string("不期待的字符：").append(9, 'x'));
  EXPECT_BYTES(限长失败(std::string(1 << 20, '['), 40),
               std::string("40不期待的文件结尾未完成数组空+未完成数组空").substr(0, 40));
  EXPECT_BYTES(限长失败("[\"" + std::string(100000, 'a') + "\" x", 40),
               (std::string("不期待的字符：x\n\n，象\"") + std::string(100, 'a')).substr(0, 40));
}

}  // namespace
}  // namespace 棠舟
