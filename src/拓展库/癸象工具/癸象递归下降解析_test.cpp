#include "拓展库/癸象工具/癸象递归下降解析.hpp"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "拓展库/文本解析组合子/基础组合子.hpp"
#include "拓展库/文本解析组合子/组合组合子.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

// "=" and the value written back, or the raised message.
std::string 读(const std::string& 文本) {
  return 尝试运行(
      [&]() -> 字符串 {
        字符串 结果 = "=";
        结果 += 癸象表示(癸象递归下降解析(文本));
        return 结果;
      },
      [](const 字符串& m) { return m; });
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
      // A carriage return is white space wherever a line feed is.
      {"[\r1]", "=[1]"},
      {"\r\n{\r\"k\"\r:\r\n[\r]\r,\r\"j\":1}\r", "={\"k\":[],\"j\":1}"},
      {"1\r", "=1"},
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
      // A carriage return is white space between tokens, but not inside a
      // number or a keyword, and no escape stands for it.
      {"1\r.5", "期待文件结尾。剩余输入：.5"},
      {"nu\rll", 期待对象 + "，不期待的字符：n。剩余输入：nu\rll"},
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

// Long arrays, objects and strings loop.
TEST(癸象递归下降解析, 长文本) {
  std::string 长 = "[";
  for (int i = 0; i < 100000; ++i) {
    if (i > 0) 长 += ',';
    长.append("\"").append(20, 'x').append("\"");
  }
  长 += "]";
  EXPECT_BYTES(读(长), "=" + 长);
}

// Any nesting depth reads on a small stack: containers live on an explicit
// stack, and the value, its text and its release need none either.
// Under the address sanitizer, unoptimised, a tenth of the depth: still
// seventy times what the recursion survived there, in a fraction of the time.
#if defined(__SANITIZE_ADDRESS__)
#define 深嵌套层数 100000
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define 深嵌套层数 100000
#endif
#endif
#ifndef 深嵌套层数
#define 深嵌套层数 1000000
#endif

TEST(癸象递归下降解析, 任意深的嵌套在小栈上) {
  测试::在小栈上运行(256 * 1024, [] {
    constexpr std::size_t 层数 = 深嵌套层数;
    const std::string 深 = std::string(层数, '[') + std::string(层数, ']');
    EXPECT_TRUE(读(深) == "=" + 深);
    EXPECT_BYTES(读(std::string(层数, '[')), "期待字符：]23不期待的文件结尾。剩余输入：");
    std::string 混;
    for (std::size_t i = 0; i < 层数 / 10; ++i) 混 += "{\"k\":[";
    混 += "1";
    for (std::size_t i = 0; i < 层数 / 10; ++i) 混 += "]}";
    EXPECT_TRUE(读(混) == "=" + 混);
  });
}

// The grammar as combinators, its containers reaching the value parser
// through a slot: one call per nesting level. The reader must give exactly
// what this gives, value or failure, text and position.
namespace 递归定义 {

解析器<有> 空白;
解析器<癸象> 总;
bool 已建立 = false;

void 建立() {
  if (已建立) return;
  已建立 = true;
  空白 = 结果变换(零或多个(字符们之一({"\n", " ", "\t", "\r"})), [](const 列<字符串>&) { return 元; });
  const 解析器<癸象> 前向([](const 字符流& 输入) { return 运行解析器(总, 输入); });
  const 解析器<癸象> 数组 = 结果变换(顺序包裹(结构操作字符("["), 以分割(结构操作字符(","), 前向), 结构操作字符("]")),
                                     [](列<癸象> 项们) { return 癸象数组(std::move(项们)); });
  const 解析器<癸象成员> 成员 = 顺序组合(顺序组合取前(癸象字符串单体解析器, 结构操作字符(":")), 前向,
                                         [](字符串 键, 癸象 v) { return 癸象成员(std::move(键), std::move(v)); });
  const 解析器<癸象> 对象 = 结果变换(顺序包裹(结构操作字符("{"), 以分割(结构操作字符(","), 成员), 结构操作字符("}")),
                                     [](列<癸象成员> 成员们) { return 癸象对象(std::move(成员们)); });
  总 = 选择解析(列<解析器<癸象>>{癸象空解析器, 癸象爻解析器, 尝试解析(癸象小数解析器), 癸象整数解析器, 癸象字符串解析器,
                                 数组, 对象});
}

}  // namespace 递归定义

// A run's outcome in full: success or failure, value text or reason, position.
template <class 甲>
std::string 结局(const 解析结果<甲>& r) {
  std::string 出 = r.成功了() ? "=" : "!";
  出 += r.成功了() ? 癸象表示(r.结果()) : r.原因();
  出 += '@';
  出 += std::to_string(std::get<2>(r.剩余()));
  return 出;
}

void 与递归定义比较(const std::string& 文本) {
  递归定义::建立();
  const 字符流 流 = 创建字符流(文本);
  EXPECT_BYTES(结局(运行解析器(癸象总解析器, 流)), 结局(运行解析器(递归定义::总, 流))) << 测试::码点(文本);
  const 解析器<癸象> 整体 =
      顺序组合(顺序包裹(递归定义::空白, 递归定义::总, 递归定义::空白), 文件结束, [](癸象 v, 有) { return v; });
  EXPECT_BYTES(结局(运行解析器(顺序组合(顺序包裹(递归定义::空白, 癸象总解析器, 递归定义::空白), 文件结束,
                                        [](癸象 v, 有) { return v; }),
                               流)),
               结局(运行解析器(整体, 流)))
      << 测试::码点(文本);
}

TEST(癸象递归下降解析, 与递归定义一致_表) {
  for (const char* 文本 : {"",
                           " ",
                           "x",
                           "null",
                           "nul",
                           "true",
                           "tru",
                           "false",
                           "1",
                           "1.",
                           "1.5",
                           ".5",
                           "12x",
                           "\"\"",
                           "\"a",
                           "\"\\q\"",
                           "[",
                           "]",
                           "[]",
                           "[ ]",
                           "[,]",
                           "[1,]",
                           "[,1]",
                           "[1,,2]",
                           "[1 2]",
                           "[[]",
                           "[]]",
                           "[[[]]]",
                           "[[1],[2,[3]]]",
                           " [1] ",
                           "{",
                           "}",
                           "{}",
                           "{ }",
                           "{\"a\"}",
                           "{\"a\":}",
                           "{\"a\":1",
                           "{\"a\":1,}",
                           "{\"a\":1,\"b\":[{}]}",
                           "{1:2}",
                           "{\"a\" 1}",
                           "{\"a\":1 \"b\":2}",
                           "[{\"a\":[1.5,null,true]},\"s\"]",
                           " {",
                           "\t[",
                           "[\r]",
                           "[\"\\n\",\"x\"]",
                           "[1.2.3]",
                           "[nullx]",
                           "[true,fals]",
                           "[\"中\",\"\xE4\"]",
                           "[\xB8]",
                           "{\"a\":[1,{\"b\":[}]}",
                           "[{}",
                           "[{]",
                           "{[}",
                           "[1,{\"a\":1},",
                           "[\n1\n,\n2\n]\n"}) {
    与递归定义比较(文本);
  }
}

// Random texts from the grammar's tokens, and valid texts with a piece
// changed, of moderate depth.
TEST(癸象递归下降解析, 与递归定义一致_随机) {
  std::mt19937 随机(20240611);
  const std::vector<std::string> 记号 = {"[", "]",    "{",    "}",     ",", ":", "\"k\"", "\"", "1",  "23", "4.5",
                                         ".", "null", "true", "false", "x", " ", "\n",    "\r", "\t", "\\", "中"};
  auto 取 = [&](std::size_t n) { return static_cast<std::size_t>(随机() % n); };
  // A valid value of at most 深 levels.
  std::function<std::string(int)> 值 = [&](int 深) -> std::string {
    const std::size_t k = 深 > 0 ? 取(7) : 取(5);
    if (k == 0) return "null";
    if (k == 1) return 取(2) ? "true" : "false";
    if (k == 2) return std::to_string(取(1000));
    if (k == 3) return std::to_string(取(100)) + "." + std::to_string(取(100));
    if (k == 4) return 取(2) ? "\"s\\n\"" : "\"s\"";
    const bool 对象 = k == 6;
    std::string 出 = 对象 ? "{" : "[";
    const std::size_t 个数 = 取(4);
    for (std::size_t i = 0; i < 个数; ++i) {
      if (i > 0) 出 += 取(4) ? "," : " , ";
      if (对象) 出 += 取(3) ? "\"m\":" : "\"m\" :\r";
      出 += 值(深 - 1);
    }
    return 出 + (对象 ? "}" : "]");
  };
  for (int 次 = 0; 次 < 3000; ++次) {
    std::string 乱;
    for (std::size_t i = 0, n = 取(16); i < n; ++i) 乱 += 记号[取(记号.size())];
    与递归定义比较(乱);
    std::string 好 = 值(static_cast<int>(取(12)));
    与递归定义比较(好);
    if (!好.empty()) {
      const std::size_t 处 = 取(好.size());
      std::string 改 = 好;
      switch (取(3)) {
        case 0: 改.erase(处, 1); break;
        case 1: 改.insert(处, 记号[取(记号.size())]); break;
        default: 改.resize(处); break;
      }
      与递归定义比较(改);
    }
  }
}

}  // namespace
}  // namespace 棠舟
