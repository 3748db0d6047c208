#include "编译器核心/编译步骤/语法分析/词法解析.hpp"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {
namespace {

表达式 字(const char* c) { return 式节点(具体字符节点(c), 罄); }
表达式 串(const char* s) { return 式节点(字符串节点(s), 罄); }
表达式 名(const char* n) { return 自由变量(n); }
表达式 前(const char* t) { return 式节点(词法注释节点(t, 前置注释), 罄); }
表达式 后(const char* t) { return 式节点(词法注释节点(t, 后置注释), 罄); }

struct 词法例 {
  const char* 文本;
  列<表达式> 期望;
};

TEST(词法解析, 四种词素) {
  const 词法例 各例[] = {
      {"", 罄},
      {" \t\n \n\t", 罄},
      {"「」『』「：：」", {名(""), 串(""), 后("")}},
      {"「：：」", {前("")}},
      // Names keep spaces and line feeds; "「：" inside a name is ordinary and the
      // first "」" ends it, also the one of a "：」".
      {"「a b\nc」", {名("a b\nc")}},
      {"「x「：y：」z", {名("x「：y："), 字("z")}},
      // No keywords: every other character is a lexeme of its own, carriage
      // return and the full-width space included.
      {"否则", {字("否"), 字("则")}},
      {"甲\r\n乙", {字("甲"), 字("\r"), 字("乙")}},
      {"甲　乙", {字("甲"), 字("　"), 字("乙")}},
      // Strings: "「" not followed by "：" is ordinary, "：」" is ordinary, and the
      // four escapes.
      {"『a「b』", {串("a「b")}},
      {"『a：」b』", {串("a：」b")}},
      {"『「：』：」「：「：：」「：换行：」「：制表：」』", {串("』「：\n\t")}},
      {"『a\n\tb』", {串("a\n\tb")}},
      // Comments nest and keep the nested markers; "『" and "」" are ordinary.
      {"「：a「：b：」c：」", {前("a「：b：」c")}},
      {"「：『」：」", {前("『」")}},
      {"「：x：y」：」", {前("x：y」")}},
  };
  for (const auto& [文本, 期望] : 各例) {
    EXPECT_EQ(词法解析顶层(文本), 期望) << 文本 << " → " << 表达式列表示(词法解析顶层(文本));
  }
}

TEST(词法解析, 一次词法解析中相同的文字共用一份) {
  // Keywords, names and strings met again are held as one text, on the byte
  // road and the character-list road; the trees are those of the texts.
  const 字符串 文 = "「名称」者『名称』也。「名称」者『x』也。";
  for (const 列<表达式>& 各 : {词法解析顶层(文), 词法解析(罄, 串转通字符(文), 阴)}) {
    std::vector<const char*> 名称们, 者们;
    for (const 表达式& x : 各) {
      const 字符串& t = x.是自由变量() ? x.变量名() : x.节点().串一();
      if (t == "名称") 名称们.push_back(t.data());
      if (t == "者") 者们.push_back(t.data());
    }
    ASSERT_EQ(名称们.size(), 3u);
    ASSERT_EQ(者们.size(), 2u);
    EXPECT_EQ(名称们[0], 名称们[1]);
    EXPECT_EQ(名称们[0], 名称们[2]);
    EXPECT_EQ(者们[0], 者们[1]);
  }
}

TEST(词法解析, 注释方向看本行之前有无词素) {
  const 词法例 各例[] = {
      {"「甲」「：t：」", {名("甲"), 后("t")}},
      {"『s』 「：t：」", {串("s"), 后("t")}},
      {"若「：t：」", {字("若"), 后("t")}},
      // At the start of a line, after only spaces and tabs, or after only other
      // comments: leading.
      {"「：a：」「：b：」「甲」", {前("a"), 前("b"), 名("甲")}},
      {" \t「：a：」", {前("a")}},
      {"「甲」\n「：a：」", {名("甲"), 前("a")}},
      // A comment without a line feed leaves the flag as it was.
      {"「甲」「：a：」「：b：」", {名("甲"), 后("a"), 后("b")}},
      // A comment that spans lines is trailing, and what follows it on its last
      // line is leading again.
      {"「甲」「：a\nb：」「：c：」", {名("甲"), 后("a\nb"), 前("c")}},
      {"「：a\nb：」「：c：」", {前("a\nb"), 前("c")}},
  };
  for (const auto& [文本, 期望] : 各例) {
    EXPECT_EQ(词法解析顶层(文本), 期望) << 文本 << " → " << 表达式列表示(词法解析顶层(文本));
  }
}

TEST(词法解析, 错误) {
  const std::pair<const char*, const char*> 各例[] = {
      {"「", "未关闭的标识符"},
      {"甲「abc", "未关闭的标识符"},
      {"『abc", "未关闭的字符串"},
      {"『「：』：」", "未关闭的字符串"},
      {"『「：abc", "未关闭的字符串转义序列"},
      {"『「：换行：』", "未关闭的字符串转义序列"},
      {"『「：x：」』", "无法识别的转义序列：（开始）x（结束）"},
      // The escape scan crosses "』" and line feeds, and takes a "：" not
      // followed by "」" into the sequence.
      {"『「：』\n：x：」』", "无法识别的转义序列：（开始）』\n：x（结束）"},
      {"『「：：」』", "无法识别的转义序列：（开始）（结束）"},
      // Characters are compared whole: "」" with a stray continuation byte is
      // not "」".
      {"「a」\xbf", "未关闭的标识符"},
      {"「：", "未关闭的注释"},
      {"「：a「：b：」", "未关闭的注释"},
      {"「：a：", "未关闭的注释"},
  };
  for (const auto& 例 : 各例) {
    EXPECT_BYTES(测试::事故([&] { 词法解析顶层(例.first); }), 例.second) << 例.first;
  }
}

TEST(词法解析, 栈上有两个元素时输入结束即报错) {
  const 列<词法解析_栈素> 栈{{令符开始, {字("a")}}, {令符开始, 罄}};
  EXPECT_BYTES(测试::事故([&] { 词法解析(栈, 串转通字符("「x」"), 阴); }),
               "未关闭的开始符号：（开始符）\n剩余输入：当前输入：[『a』ᶜ[]；「 x 」]");
  // One element: its lexemes are kept and the new ones appended.
  EXPECT_EQ(词法解析({{令符开始, {字("a")}}}, 串转通字符("b"), 阴), (列<表达式>{字("a"), 字("b")}));
  // The flag given decides the direction of a first comment.
  EXPECT_EQ(词法解析({{令符开始, 罄}}, 串转通字符("「：c：」"), 阳), (列<表达式>{后("c")}));
  EXPECT_EQ(词法解析(罄, 串转通字符("「：c：」"), 阳), (列<表达式>{前("c")}));
}

TEST(词法解析, 字符列与字节扫描结果相同) {
  // Stray continuation bytes and cut sequences belong to the character before
  // them, or open the text; "「" followed by "：" plus a continuation byte is not
  // a comment opening.
  for (const char* 文本 : {"「甲」 若『s「：换行：」』「：c：」\n乙", "\x80「a」 \xbf", "「\xef\xbc\x9a\x80x」",
                           "『a\xe3』", "\xe5\x89「：：」 \x9a"}) {
    EXPECT_EQ(词法解析(罄, 串转通字符(文本), 阴), 词法解析顶层(文本)) << 测试::码点(文本);
  }
  EXPECT_EQ(词法解析顶层("「\xef\xbc\x9a\x80x」"), (列<表达式>{名("\xef\xbc\x9a\x80x")}));
  // The list entry compares whole elements: "「：" as one element is a character.
  EXPECT_EQ(词法解析(罄, {"「：", "x"}, 阴), (列<表达式>{字("「："), 字("x")}));
}

TEST(词法解析, 扫描函数交回其后的字符) {
  const auto [注释, 注后, 含换行] = 扫描词法注释(串转通字符("a「：b：」\n：」c"));
  EXPECT_BYTES(注释, "a「：b：」\n");
  EXPECT_EQ(注后, (列<字符串>{"c"}));
  EXPECT_TRUE(含换行);
  EXPECT_FALSE(std::get<2>(扫描词法注释(串转通字符("a：」"))));

  const auto [标识, 标后] = 扫描词法标识符(串转通字符("ab」」"));
  EXPECT_EQ(标识, 名("ab"));
  EXPECT_EQ(标后, (列<字符串>{"」"}));

  const auto [字串, 串后] = 扫描词法字符串(串转通字符("x「：制表：」』甲"));
  EXPECT_EQ(字串, 串("x\t"));
  EXPECT_EQ(串后, (列<字符串>{"甲"}));

  const auto [意, 转后] = 扫描词法转义序列(串转通字符("换行：」』"));
  EXPECT_BYTES(意, "\n");
  EXPECT_EQ(转后, (列<字符串>{"』"}));

  EXPECT_BYTES(词法栈素表示({令符开始, {名("a"), 字("b")}}), "（开始符）++[「 a 」；『b』ᶜ[]]");
}

// "[YYYY-MM-DD hh:mm:ss] " stands in front of every log line.
std::string 去时间(const std::string& 文字) {
  return std::regex_replace(文字, std::regex("\\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\] "), "");
}

class 非常详细日志 {
 public:
  非常详细日志() : 旧值_(读引用(打印非常详细调试信息())) { 写引用(打印非常详细调试信息(), 阳); }
  ~非常详细日志() { 写引用(打印非常详细调试信息(), 旧值_); }

 private:
  爻 旧值_;
};

TEST(词法解析, 每步之前写一行轨迹) {
  std::string 出;
  {
    非常详细日志 开;
    出 = 测试::捕获输出(2, [] { 词法解析顶层("「a」 b"); });
  }
  EXPECT_BYTES(去时间(出),
               "词法解析，【输入】：「·a·」· ·b    ||  【栈】：\n"
               "词法解析，【输入】：「·a·」· ·b    ||  【栈】：（开始符）++[]\n"
               "词法解析，【输入】： ·b    ||  【栈】：（开始符）++[「 a 」]\n"
               "词法解析，【输入】：b    ||  【栈】：（开始符）++[「 a 」]\n"
               "词法解析，【输入】：    ||  【栈】：（开始符）++[「 a 」；『b』ᶜ[]]\n");

  // Stack elements are shown top first, joined by "|||||".
  {
    非常详细日志 开;
    出 = 测试::捕获输出(2, [] { 测试::事故([] { 词法解析({{令符开始, {字("a")}}, {令符开始, 罄}}, 罄, 阴); }); });
  }
  EXPECT_BYTES(去时间(出), "词法解析，【输入】：    ||  【栈】：（开始符）++[『a』ᶜ[]]|||||（开始符）++[]\n");

  // With the default settings nothing is written.
  EXPECT_BYTES(测试::捕获输出(2, [] { 词法解析顶层("「a」 b"); }), "");
}

TEST(词法解析, 长文本在小栈上) {
  字符串 文本;
  for (int i = 0; i < 200000; ++i) 文本 += "「甲」若『乙「：换行：」』「：丙：」\n";
  文本 += "「：" + 字符串(300000, 'x') + "：」";
  测试::在小栈上运行(64 * 1024, [&] {
    const 列<表达式> 词素 = 词法解析顶层(文本);
    EXPECT_EQ(长度(词素), 4 * 200000 + 1);
  });
}

}  // namespace
}  // namespace 棠舟
