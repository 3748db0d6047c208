#include "拓展库/癸象工具/癸象递归下降解析.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "拓展库/文本解析组合子/组合组合子.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

// "=" and the value written back, or the raised message.
std::string 读(const std::string& 文本) {
  return 尝试运行([&]() -> 字符串 {
    字符串 结果 = "=";
    结果 += 癸象表示(癸象递归下降解析(文本));
    return 结果;
  }, [](const 字符串& m) { return m; });
}

struct 例 {
  std::string 文本, 期望;
};

TEST(癸象递归下降解析, 接受的文本) {
  const std::vector<例> 各例 = {
      {"null", "=null"},
      {"true", "=true"},
      {"false", "=false"},
      {"15", "=15"},
      {"1.50", "=1.500000"},
      {"007", "=7"},
      {"99999999999999999999", "=9223372036854775807"},
      {"\"a\\n\\t\\\\\\\"b\"", "=\"a\\n\\t\\\\\\\"b\""},
      // Every other character stands for itself, raw line feeds and carriage returns included.
      {"\"\r\x01中\n\"", "=\"\r\x01中\\n\""},
      {"\"\"", "=\"\""},
      {"[]", "=[]"},
      {"{}", "={}"},
      {"[ ]", "=[]"},
      {"{ }", "={}"},
      {"[1,2]", "=[1,2]"},
      {"{\"a\":1,\"a\":[true,null]}", "={\"a\":1,\"a\":[true,null]}"},
      {" \t\n[ 1 ,\n{ \"k\" : \"v\" } ]\n ", "=[1,{\"k\":\"v\"}]"},
      {"[[1.25,[]],{\"x\":{\"y\":\"z\"}}]", "=[[1.250000,[]],{\"x\":{\"y\":\"z\"}}]"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(读(e.文本), e.期望) << e.文本;
  // The kinds, not only the text: an integer is not read as a decimal.
  EXPECT_EQ(癸象递归下降解析("15").构造器号(), 癸象::整数号);
  EXPECT_EQ(癸象递归下降解析("1.5").构造器号(), 癸象::小数号);
  EXPECT_EQ(癸象递归下降解析("1.5").小数值(), 1.5);
}

TEST(癸象递归下降解析, 失败文字与剩余输入) {
  const std::string 期待对象 = "期待字符：{";
  const std::string 期待引号 = "期待字符：\"";
  const std::vector<例> 各例 = {
      {"", 期待对象 + "23不期待的文件结尾。剩余输入："},
      {" \t\n", 期待对象 + "23不期待的文件结尾。剩余输入："},
      {"x", 期待对象 + "，不期待的字符：x。剩余输入：x"},
      {".5", 期待对象 + "，不期待的字符：.。剩余输入：.5"},
      {"-1", 期待对象 + "，不期待的字符：-。剩余输入：-1"},
      {"1.", "期待文件结尾。剩余输入：."},
      {"1.2.3", "期待文件结尾。剩余输入：.3"},
      {"1e5", "期待文件结尾。剩余输入：e5"},
      {"nullx", "期待文件结尾。剩余输入：x"},
      {"[1,]", 期待对象 + "，不期待的字符：]。剩余输入：]"},
      {"[1 2]", "期待字符：]，不期待的字符：2。剩余输入：2]"},
      {"[x]", "期待字符：]，不期待的字符：x。剩余输入：x]"},
      {"[1", "期待字符：]23不期待的文件结尾。剩余输入："},
      {"{\"a\":1,}", 期待引号 + "，不期待的字符：}。剩余输入：}"},
      {"{\"a\" 1}", "期待字符：:，不期待的字符：1。剩余输入：1}"},
      {"{1:2}", "期待字符：}，不期待的字符：1。剩余输入：1:2}"},
      // An invalid escape ends the body there; the closing quote is missing.
      {"\"a\\/b\"", 期待引号 + "，不期待的字符：\\。剩余输入：\\/b\""},
      {"\"a\\r\"", 期待引号 + "，不期待的字符：\\。剩余输入：\\r\""},
      {"\"a\\u0041\"", 期待引号 + "，不期待的字符：\\。剩余输入：\\u0041\""},
      {"\"ab", 期待引号 + "23不期待的文件结尾。剩余输入："},
      {"\"ab\\", 期待引号 + "，不期待的字符：\\。剩余输入：\\"},
      // A carriage return is not white space between tokens.
      {"[1\r]", "期待字符：]，不期待的字符：\r。剩余输入：\r]"},
      {"1\r", "期待文件结尾。剩余输入：\r"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(读(e.文本), e.期望) << e.文本;
}

TEST(癸象递归下降解析, 各部分可单独运行) {
  const auto 跑 = [](const auto& 器, const std::string& 输入) {
    const auto r = 运行解析器(器, 创建字符流(输入));
    return std::make_pair(r.成功了(), std::get<2>(r.剩余()));
  };
  using 结果 = std::pair<bool, 整数>;
  // The decimal attempt reads the digits, fails at the missing point, and is put back.
  EXPECT_EQ(跑(癸象小数解析器, "12x"), 结果(false, 2));
  EXPECT_EQ(跑(尝试解析(癸象小数解析器), "12x"), 结果(false, 0));
  EXPECT_EQ(跑(阿拉伯整数字符串解析器, "0123a"), 结果(true, 4));
  EXPECT_BYTES(运行解析器(阿拉伯整数字符串解析器, 创建字符流("0123a")).结果(), "0123");
  EXPECT_BYTES(运行解析器(癸象字符串转义解析器, 创建字符流("\\t")).结果(), "\t");
  EXPECT_BYTES(运行解析器(癸象字符串单体解析器, 创建字符流("\"中\\\"\" ")).结果(), "中\"");
  EXPECT_EQ(跑(结构操作字符(","), " \n, x"), 结果(true, 4));
  // The closing bracket takes the white space after it too.
  EXPECT_EQ(跑(癸象总解析器, "[1] x"), 结果(true, 4));
}

// What the writer writes reads back to the same text, negatives and
// non-finite decimals aside.
TEST(癸象递归下降解析, 读回写出的文本) {
  const 癸象 v = 癸象对象({
      {"键\n\t\"\\", 癸象数组({癸象空, 癸象爻(阳), 癸象整数(42), 癸象小数(0.25), 癸象字符串("\r\x7f/中")})},
      {"", 癸象对象(罄)},
      {"", 癸象数组(罄)},
  });
  const std::string 写出 = 癸象表示(v);
  EXPECT_BYTES(读(写出), "=" + 写出);
}

// Containers recurse once per level of nesting (a few KiB of stack each);
// long arrays, objects and strings loop. Replies nest a handful of levels:
// 300 is ample, on a thread's usual stack.
TEST(癸象递归下降解析, 嵌套与长文本) {
  测试::在小栈上运行(8 * 1024 * 1024, [] {
    constexpr int 层数 = 150;  // an array and an object each
    std::string 深;
    for (int i = 0; i < 层数; ++i) 深 += "[{\"k\":";
    深 += "1";
    for (int i = 0; i < 层数; ++i) 深 += "}]";
    EXPECT_BYTES(读(深), "=" + 深);
    std::string 长 = "[";
    for (int i = 0; i < 100000; ++i) {
      if (i > 0) 长 += ',';
      长.append("\"").append(20, 'x').append("\"");
    }
    长 += "]";
    EXPECT_BYTES(读(长), "=" + 长);
  });
}

}  // namespace
}  // namespace 棠舟
