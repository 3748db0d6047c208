#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/总集.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.hpp"
#include "编译器核心/编译数据/操作符/操作符操作.hpp"
#include "编译器核心/编译步骤/语法分析/函数合集.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.hpp"
#include "编译器核心/编译步骤/语法分析/注释操作.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "标准库/语言核心/引用.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "操作符夹具.hpp"

namespace 棠舟 {
namespace {

using 测试::按式造符;

using 栈素 = 操作符数据结构_栈素;

// An operand as the input analysis pushes it: the identifier with its mark.
栈素 名式(const 字符串& 名) { return 栈式(自由变量(名), {构造语义标记草稿(引用标识符标记, 名)}); }

// The keyword element of component 序 of 符 alone.
栈素 键(const 操作符& 符, 整数 序) { return 栈操作符({符序(符, 序)}, 获取操作符组件字符串(符, 序)); }

// Marks as text, one "kind:text" per mark.
字符串 标记表示(const 列<语义标记草稿>& 标记) {
  return 间合(
      " ", 态射(标记, [](const 语义标记草稿& m) { return std::to_string(static_cast<int>(m.种类)) + ":" + m.文字; }));
}

// An elaboration that answers the node 名[arguments].
操作符阐述 造节点(const 字符串& 名) {
  return [名](const 字符串&, const 列<表达式>& 参数) -> 或可有<表达式> { return 可有(式节点(结构投影(名), 参数)); };
}

TEST(表达式解析_语义标记, 关键词的种类随操作符而定) {
  struct 例 {
    const 操作符& 符;
    字符串 文字;
    语义标记种类 种类;
  };
  const 例 各例[] = {
      {函数调用操作符(), "于", 普通操作符标记},
      {结构投影符(), "之", 普通操作符标记},
      {顶层不透明定义声明操作符(), "也", 结构操作符标记},
      {类型判断操作符(), "也", 类型操作符标记},
      {隐派函数无类型类型操作符(), "承", 类型操作符标记},
      {内联虑操作符(), "虑", 控制操作符标记},
      {顶层诵操作符(), "诵", 结构操作符标记},
      // The built-in constant keywords are told by their text.
      {结构投影符(), "《《内建类型：字符串》》", 内建类型标记},
      {结构投影符(), "《《内建函数：以当前续延调用》》", 内建函数标记},
      {结构投影符(), "《《内建爻：阴》》", 内建常量标记},
      {结构投影符(), "《《内建", 内建常量标记},
      {结构投影符(), "《《内", 普通操作符标记},
      // The groups win over the text.
      {爻分支符(), "《《内建类型：字符串》》", 控制操作符标记},
  };
  for (const 例& e : 各例) {
    EXPECT_EQ(操作符标记种类(e.符, e.文字), e.种类) << 获取符名(e.符) << " " << e.文字;
  }
  EXPECT_EQ(长度(结构操作符们()), 11);
  EXPECT_EQ(长度(类型操作符们()), 6);
  EXPECT_EQ(长度(控制操作符们()), 10);
  // Membership is by id, not by pattern name.
  const 操作符 同名 = 按式造符("若〇则〇否则〇", 9001, 造节点("x"));
  EXPECT_FALSE(操作符在集合中(同名, 控制操作符们()));
  EXPECT_TRUE(操作符在集合中(爻分支符(), 控制操作符们()));
}

TEST(表达式解析_语义标记, 规约按阅读次序拼接) {
  const 操作符& 若 = 爻分支符();
  const 列<栈素> 若栈素{键(若, 0), 名式("c"), 键(若, 2), 名式("a"), 键(若, 4), 名式("b")};
  EXPECT_BYTES(标记表示(规约组件语义标记(若, 若栈素, 获取所有组件(若))), "3:若 9:c 3:则 9:a 3:否则 9:b");

  const 操作符& 虑 = 内联虑操作符();
  const 列<栈素> 虑栈素{键(虑, 0), 栈绑定("x", {"注"}, 罄), 键(虑, 2), 名式("v"), 键(虑, 4), 名式("体")};
  EXPECT_BYTES(标记表示(规约组件语义标记(虑, 虑栈素, 获取所有组件(虑))), "3:虑 8:x 3:者 9:v 3:而 9:体");

  // The text of the mark is the one that was read.
  EXPECT_BYTES(
      标记表示(规约组件语义标记(结构投影符(), {名式("甲"), 栈操作符({符序(结构投影符(), 1)}, "读"), 名式("乙")},
                                获取所有组件(结构投影符()))),
      "9:甲 4:读 9:乙");

  EXPECT_BYTES(测试::事故([&] { 规约组件语义标记(若, {键(若, 0)}, 获取所有组件(若)); }), "规约组件与栈素数量不一致");
  EXPECT_BYTES(测试::事故([&] { 规约组件语义标记(若, 若栈素, {元素组件}); }), "规约组件与栈素数量不一致");
}

TEST(表达式解析_栈尾规约, 取与组件数相同的栈素) {
  const 操作符& 之 = 结构投影符();
  const 栈素 底 = 名式("底");
  // Top first: b, 之, a, 底.
  const 列<栈素> 栈{名式("b"), 键(之, 1), 名式("a"), 底};
  const 列<列<栈素>> 结果 = 进行一次栈尾规约("", 栈);
  ASSERT_EQ(长度(结果), 1);
  const 列<栈素>& 新栈 = 结果.头();
  ASSERT_EQ(长度(新栈), 2);
  EXPECT_BYTES(表达式表示(新栈.头().式()), 表达式表示(式节点(结构投影("b"), {自由变量("a")})));
  EXPECT_BYTES(标记表示(新栈.头().标记们()), "9:a 4:之 9:b");
  EXPECT_BYTES(操作符操作_栈素表示(新栈.尾().头()), "式：「 底 」|");

  // The closing keyword on top: the brackets take their three elements.
  const 操作符& 括 = 括号表达式操作符();
  const 列<列<栈素>> 括结果 = 进行一次栈尾规约("", {键(括, 2), 名式("x"), 键(括, 0)});
  ASSERT_EQ(长度(括结果), 1);
  EXPECT_EQ(长度(括结果.头()), 1);
  EXPECT_EQ(括结果.头().头().式(), 获取阐述(括)("", {自由变量("x")}).内容());
  EXPECT_BYTES(标记表示(括结果.头().头().标记们()), "4:（ 9:x 4:）");
}

TEST(表达式解析_栈尾规约, 每个候选各得零或一个新栈) {
  const 操作符 甲 = 按式造符("〇甲〇", 9101, 造节点("甲"));
  const 操作符 拒 = 按式造符("〇甲〇", 9102, [](const 字符串&, const 列<表达式>&) -> 或可有<表达式> { return 可无; });
  const 操作符 乙 = 按式造符("〇甲", 9103, 造节点("乙"));
  const 操作符 长 = 按式造符("〇〇〇甲〇", 9104, 造节点("长"));
  const 栈素 两候选 = 栈操作符({符序(甲, 1), 符序(拒, 1), 符序(长, 3), 符序(乙, 1)}, "甲");
  // With a 栈式 on top the element below it is the keyword; 乙 needs the keyword on top.
  const 列<列<栈素>> 结果 = 进行一次栈尾规约("f", {名式("b"), 两候选, 名式("a")});
  ASSERT_EQ(长度(结果), 1);
  EXPECT_BYTES(表达式表示(结果.头().头().式()), 表达式表示(式节点(结构投影("甲"), {自由变量("a"), 自由变量("b")})));
  // The keyword on top: 乙 reduces over [a, 甲]; 甲 would need a third element.
  const 列<列<栈素>> 顶键 = 进行一次栈尾规约("f", {两候选, 名式("a")});
  ASSERT_EQ(长度(顶键), 1);
  EXPECT_BYTES(表达式表示(顶键.头().头().式()), 表达式表示(式节点(结构投影("乙"), {自由变量("a")})));

  // Two candidates that both reduce give two stacks, in candidate order.
  const 操作符 丙 = 按式造符("〇甲〇", 9105, 造节点("丙"));
  const 列<列<栈素>> 两 = 进行一次栈尾规约("f", {名式("b"), 栈操作符({符序(丙, 1), 符序(甲, 1)}, "甲"), 名式("a")});
  ASSERT_EQ(长度(两), 2);
  EXPECT_BYTES(表达式表示(两.头().头().式()), 表达式表示(式节点(结构投影("丙"), {自由变量("a"), 自由变量("b")})));
  EXPECT_BYTES(表达式表示(两.尾().头().头().式()), 表达式表示(式节点(结构投影("甲"), {自由变量("a"), 自由变量("b")})));
}

TEST(表达式解析_栈尾规约, 组件逐一匹配) {
  const 操作符& 之 = 结构投影符();
  const 列<操作符数据结构_组件>& 组 = 获取所有组件(之);
  const 整数 号 = 获取标号(之);
  // A binder lexeme fills an expression hole as a free variable with its comments.
  EXPECT_EQ(匹配组件获取参数(号, {名式("a"), 键(之, 1), 栈绑定("b", {"前"}, {"后"})}, 组),
            可有(列<表达式>{自由变量("a"), 式节点(带注释节点({"前"}, {"后"}), {自由变量("b")})}));
  const 操作符& 会 = 拉姆达操作符();  // 会□而〇
  EXPECT_FALSE(匹配组件获取参数(获取标号(会), {键(会, 0), 名式("x"), 键(会, 2), 名式("y")}, 获取所有组件(会)).是可有());
  EXPECT_EQ(匹配组件获取参数(获取标号(会), {键(会, 0), 栈绑定("x", 罄, 罄), 键(会, 2), 名式("y")}, 获取所有组件(会)),
            可有(列<表达式>{自由变量("x"), 自由变量("y")}));

  struct 例 {
    const char* 说明;
    列<栈素> 栈素们;
  };
  const 操作符& 若 = 爻分支符();
  const 例 不配[] = {
      {"another operator's keyword", {名式("a"), 键(函数调用操作符(), 1), 名式("b")}},
      {"keyword in a hole", {键(之, 1), 键(之, 1), 名式("b")}},
      {"expression in a keyword place", {名式("a"), 名式("之"), 名式("b")}},
      {"binder in a keyword place", {名式("a"), 栈绑定("之", 罄, 罄), 名式("b")}},
      {"end marker", {名式("a"), 键(之, 1), 栈文件结尾}},
  };
  for (const 例& e : 不配) EXPECT_FALSE(匹配组件获取参数(号, e.栈素们, 组).是可有()) << e.说明;
  // The right operator at an index whose keyword is another one.
  EXPECT_FALSE(匹配组件获取参数(获取标号(若), {键(若, 0), 名式("c"), 键(若, 2), 名式("a"), 键(若, 2), 名式("b")},
                                获取所有组件(若))
                   .是可有());
  EXPECT_BYTES(测试::事故([&] { 匹配组件获取参数(号, {名式("a")}, 组); }), "栈与组件长度必须相等");
}

TEST(表达式解析_栈尾规约, 阐述的错误带上栈与操作符) {
  const 操作符 坏 = 按式造符(
      "〇坏〇", 9201, [](const 字符串& 文件名, const 列<表达式>&) -> 或可有<表达式> { 发生事故("坏了：" + 文件名); });
  const 列<栈素> 栈{名式("b"), 键(坏, 1), 名式("a")};
  EXPECT_BYTES(测试::事故([&] { 进行一次栈尾规约("甲.tz", 栈); }),
               "坏了：甲.tz\n当前栈是：（已反转）式：「 a 」|··操作符(〇坏〇(〇坏〇)(9201).1)：坏|··式：「 b 」|"
               "\n操作符是：〇坏〇(〇坏〇)(9201)");

  struct 例 {
    const char* 说明;
    列<栈素> 栈;
  };
  const 例 无键[] = {
      {"empty", {}},
      {"expression alone", {名式("a")}},
      {"expression over binder", {名式("a"), 栈绑定("x", 罄, 罄)}},
      {"binder on top", {栈绑定("x", 罄, 罄), 键(坏, 1)}},
      {"end marker on top", {栈文件结尾, 键(坏, 1)}},
  };
  for (const 例& e : 无键)
    EXPECT_BYTES(测试::事故([&] { 进行一次栈尾规约("", e.栈); }), "405无法进行栈尾规约") << e.说明;
}

// Lexemes from a text: each character one lexeme, 「…」 one identifier, 『…』 one string.
列<表达式> 词(const 字符串& 文) {
  列构造器<表达式> 出;
  字符串 名;
  字符串 括 = "";
  for (const 字符串& c : 串转通字符(文)) {
    if (括.empty() && (c == "「" || c == "『")) {
      括 = c;
    } else if (括 == "「" && c == "」") {
      出.加(自由变量(std::exchange(名, "")));
      括.clear();
    } else if (括 == "『" && c == "』") {
      出.加(式节点(字符串节点(std::exchange(名, "")), 罄));
      括.clear();
    } else if (!括.empty()) {
      名 += c;
    } else {
      出.加(式节点(具体字符节点(c), 罄));
    }
  }
  return 出.完成(罄);
}

TEST(表达式解析_移位或规约, 优先级与关闭关键词) {
  const 操作符& 之 = 结构投影符();
  const 操作符& 于 = 函数调用操作符();
  const 操作符& 若 = 爻分支符();
  // Pushing an operand or a binder never reduces.
  const 列<列<栈素>> 推式 = 移位或规约一步("", {名式("b"), 键(之, 1), 名式("a")}, {栈绑定("x", 罄, 罄), 名式("c")});
  ASSERT_EQ(长度(推式), 1);
  EXPECT_EQ(长度(推式.头()), 5);
  // One element only: the keyword is pushed as it is.
  EXPECT_EQ(长度(移位或规约一步("", {名式("a")}, {键(之, 1)}).头()), 2);
  // 之 binds tighter than 于: a 之 b is reduced before 于 is pushed.
  const 列<列<栈素>> 于后 = 移位或规约一步("", {名式("b"), 键(之, 1), 名式("a")}, {键(于, 1)});
  ASSERT_EQ(长度(于后), 1);
  EXPECT_BYTES(栈表示(于后.头()), "（已反转）式：↘b↙[「 a 」]|··操作符(〇于〇(〇于〇)(2).1)：于|");
  // An open conditional shifts its continuation.
  EXPECT_EQ(长度(移位或规约一步("", {名式("c"), 键(若, 0)}, {键(若, 2)}).头()), 3);
  // A complete operator in a hole is reduced before the continuation, whatever the relation.
  const 列<列<栈素>> 则后 = 移位或规约一步("", {名式("x"), 键(之, 1), 名式("c"), 键(若, 0)}, {键(若, 2)});
  ASSERT_EQ(长度(则后), 1);
  EXPECT_EQ(长度(则后.头()), 3);
  // The closing keyword reduces at once.
  const 操作符& 括 = 括号表达式操作符();
  const 列<列<栈素>> 括后 = 移位或规约一步("", {名式("x"), 键(括, 0)}, {键(括, 2)});
  ASSERT_EQ(长度(括后), 1);
  EXPECT_EQ(长度(括后.头()), 1);

  // End of input reduces to one element; an incomplete operator gives nothing.
  const 列<列<栈素>> 完 = 移位或规约一步("", {名式("b"), 键(之, 1), 名式("a")}, {栈文件结尾});
  ASSERT_EQ(长度(完), 1);
  EXPECT_BYTES(栈表示(完.头()), "（已反转）式：↘b↙[「 a 」]|··EOF");
  EXPECT_TRUE(移位或规约一步("", {名式("a"), 键(若, 2), 名式("c"), 键(若, 0)}, {栈文件结尾}).是罄());
  EXPECT_BYTES(测试::事故([&] {
                 移位或规约一步("", {名式("a")}, {栈文件结尾, 名式("b")});
               }),
               "库/编译器核心/编译步骤/语法分析/表达式解析:210 表达式解析遇到故障，在输入（已反转）EOF··式：「 b 」|"
               "\n当前栈是：（已反转）式：「 a 」|");
}

TEST(表达式解析_移位或规约, 候选分歧时分叉) {
  // A keyword that closes one candidate and continues another: both readings,
  // the reduced one first.
  const 操作符 短 = 按式造符("（〇甲", 9301, 造节点("短"));
  const 操作符 长 = 按式造符("（〇甲〇乙", 9302, 造节点("长"));
  const 列<列<栈素>> 两 = 移位或规约一步("", {名式("x"), 栈操作符({符序(短, 0), 符序(长, 0)}, "（")},
                                         {栈操作符({符序(短, 2), 符序(长, 2)}, "甲")});
  ASSERT_EQ(长度(两), 2);
  EXPECT_BYTES(栈表示(两.头()), "（已反转）式：↘短↙[「 x 」]|");
  EXPECT_BYTES(栈表示(两.尾().头()),
               "（已反转）操作符(（〇甲(（〇甲)(9301).0,（〇甲〇乙(（〇甲〇乙)(9302).0)：（|··式：「 x 」|··"
               "操作符(（〇甲〇乙(（〇甲〇乙)(9302).2)：甲|");
  // Two adjacent operators without a relation end the whole parse.
  const 操作符 怪 = 按式造符("〇怪〇", 9304, 造节点("怪"));
  EXPECT_BYTES(测试::事故([&] {
                 移位或规约一步("", {名式("b"), 键(结构投影符(), 1), 名式("a")}, {键(怪, 1)});
               }),
               "未定义优先级关系：〇之〇 与 〇怪〇");
  EXPECT_BYTES(测试::事故([&] { 进行操作符规约("", {名式("a")}, 名式("b")); }), "不存在");
  EXPECT_BYTES(测试::事故([&] { 进行操作符规约("", {名式("a"), 名式("b")}, 键(怪, 1)); }), "栈的格式有问题");
  EXPECT_BYTES(测试::事故([&] {
                 进行操作符规约("", {名式("b"), 键(怪, 1), 名式("a")}, 栈操作符({符序(怪, 0)}, "怪"));
               }),
               "后续组件序号不应当等于零");
}

// A stack as text, with the marks of every expression element.
字符串 带标记栈表示(const 列<栈素>& 栈) {
  字符串 出 = 栈表示(栈);
  for (const 栈素& 素 : 栈) {
    if (素.种类() == 栈素种类::栈式) 出 += " ‖ " + 标记表示(素.标记们());
  }
  return 出;
}

字符串 各栈表示(const 列<列<栈素>>& 各栈) {
  字符串 出;
  for (const 列<栈素>& 栈 : 各栈) 出 += 带标记栈表示(栈) + "\n";
  return 出;
}

TEST(表达式解析_移位或规约, 随机的栈上两法同果) {
  // Operators that share keywords, so that a keyword completes some
  // candidates and continues others, and that stacked and incoming
  // candidates disagree on reducing; elaborations that build, decline and
  // fail. Every stack, its marks, and every message must agree.
  const 操作符 短 = 按式造符("（〇甲", 9401, 造节点("短"));
  const 操作符 长 = 按式造符("（〇甲〇乙", 9402, 造节点("长"));
  const 操作符 加 = 按式造符("〇加〇", 9403, 造节点("加"));
  const 操作符 加长 = 按式造符("〇加〇又〇", 9404, 造节点("加长"));
  const 操作符 拒 = 按式造符("〇加〇又〇乙", 9405);
  const 操作符 错 = 按式造符("（〇乙", 9406, [](const 字符串&, const 列<表达式>&) -> 或可有<表达式> {
    发生事故("阐述失败");
  });
  const 操作符& 之 = 结构投影符();
  const std::vector<std::pair<字符串, std::vector<符序>>> 键们{
      {"（", {符序(短, 0), 符序(长, 0), 符序(错, 0)}},
      {"甲", {符序(短, 2), 符序(长, 2)}},
      {"乙", {符序(长, 4), 符序(错, 2), 符序(拒, 5)}},
      {"加", {符序(加, 1), 符序(加长, 1), 符序(拒, 1)}},
      {"又", {符序(加长, 3), 符序(拒, 3)}},
      {"之", {符序(之, 1)}},
  };
  std::mt19937 源(5);
  auto 取 = [&](std::size_t n) { return static_cast<std::size_t>(源() % n); };
  auto 随机键 = [&]() {
    const auto& [字, 候们] = 键们[取(键们.size())];
    // A non-empty subset of the candidates, in table order.
    列构造器<符序> 子;
    bool 有 = false;
    for (const 符序& 候 : 候们) {
      if (取(3) != 0) {
        子.加(候);
        有 = true;
      }
    }
    if (!有) 子.加(候们[取(候们.size())]);
    return 栈操作符(子.完成(), 字);
  };
  auto 随机素 = [&]() -> 栈素 {
    switch (取(7)) {
      case 0:
      case 1:
      case 2: return 名式(取(2) ? "a" : "b");
      case 6: return 栈绑定("x", 罄, 罄);
      default: return 随机键();
    }
  };
  auto 比较 = [](const 字符串& 快, const 字符串& 参, const 字符串& 何) { EXPECT_BYTES(快, 参) << 何; };
  // The text a body gives, or its message.
  auto 经过 = [](auto&& 体) {
    字符串 结果;
    const 字符串 消息 = 测试::事故([&] { 结果 = 体(); });
    return 消息 == "<none>" ? 结果 : "！" + 消息;
  };
  for (int k = 0; k < 3000; ++k) {
    // Mostly stacks that alternate operand and keyword, as the parser builds them.
    列<栈素> 栈;
    const std::size_t 高 = 取(7);
    for (std::size_t i = 0; i < 高; ++i) 栈 = 缀((i % 2 == 0 && 取(5) != 0) ? 名式(i % 4 ? "c" : "d") : 随机素(), 栈);
    if (取(4) == 0) 栈 = 缀(随机键(), 栈);
    列构造器<栈素> 入;
    const std::size_t 入数 = 1 + 取(2);
    for (std::size_t i = 0; i < 入数; ++i) 入.加(取(6) == 0 ? 栈素(栈文件结尾) : 随机素());
    const 列<栈素> 待移入 = 入.完成();
    const 字符串 何 = "栈：" + 栈表示(栈) + "，待移入：" + 栈表示(反转(待移入));
    字符串 参, 快;
    参 = 经过([&] { return 各栈表示(移位或规约一步_参照("文", 栈, 待移入)); });
    快 = 经过([&] { return 各栈表示(移位或规约一步("文", 栈, 待移入)); });
    比较(快, 参, 何);
    const 栈素& 首 = 待移入.头();
    if (首.种类() == 栈素种类::栈操作符) {
      auto 对们表示 = [](const 列<std::pair<列<栈素>, 栈素>>& 对们) {
        字符串 出;
        for (const auto& [s, e] : 对们) 出 += 带标记栈表示(s) + " ＋ " + 操作符操作_栈素表示(e) + "\n";
        return 出;
      };
      参 = 经过([&] { return 对们表示(进行操作符规约_参照("文", 栈, 首)); });
      快 = 经过([&] { return 对们表示(进行操作符规约("文", 栈, 首)); });
      比较(快, 参, 何);
    }
    参 = 经过([&] { return 各栈表示(进行一次栈尾规约_参照("文", 栈)); });
    快 = 经过([&] { return 各栈表示(进行一次栈尾规约("文", 栈)); });
    比较(快, 参, 何);
  }
}

// The tree and the marks of a parse, as text.
字符串 解析表示(const 字符串& 文) {
  const 表达式解析结果 r = 解表达式默认操作符及语义标记("", 词(文));
  return 表达式表示(r.first) + " ‖ " + 标记表示(r.second);
}

TEST(表达式解析_解析, 一条语句恰有一个理解) {
  EXPECT_BYTES(解析表示(""), "「」[] ‖ ");
  EXPECT_BYTES(解析表示("「甲」"), "「 甲 」 ‖ 9:甲");
  // The entry points stored at start-up reach the same parser.
  EXPECT_EQ(读引用(解表达式引用())(词("「甲」之「乙」")), 解表达式(词("「甲」之「乙」")));
  EXPECT_EQ(读引用(解表达式默认操作符引用())("f")(词("「甲」之「乙」")), 进行解析("f", 词("「甲」之「乙」")));
  // The expected trees come from the operators' own elaborations, so the
  // grouping is checked and not only the marks. 之 binds tighter than 于.
  const auto 阐 = [](const 操作符& 符, const 列<表达式>& 参数) { return 获取阐述(符)("", 参数).内容(); };
  const 表达式 甲之乙 = 阐(结构投影符(), {自由变量("甲"), 自由变量("乙")});
  // Marks stay in source order whichever way the operators grouped.
  EXPECT_BYTES(解析表示("「甲」之「乙」于「丙」"),
               表达式表示(阐(函数调用操作符(), {甲之乙, 自由变量("丙")})) + " ‖ 9:甲 4:之 9:乙 4:于 9:丙");
  EXPECT_BYTES(解析表示("若「c」则「a」否则『b』"),
               表达式表示(阐(爻分支符(), {自由变量("c"), 自由变量("a"), 式节点(字符串节点("b"), 罄)})) +
                   " ‖ 3:若 9:c 3:则 9:a 3:否则 11:b");
  EXPECT_BYTES(
      解析表示("虑「x」者「v」而「x」"),
      表达式表示(阐(内联虑操作符(), {自由变量("x"), 自由变量("v"), 自由变量("x")})) + " ‖ 3:虑 8:x 3:者 9:v 3:而 9:x");
}

TEST(表达式解析_解析, 无解与多解的诊断) {
  // Ends inside an operator: that branch dies without a report.
  EXPECT_BYTES(测试::事故([] { 解表达式(词("若「c」则「a」")); }),
               "无法解析，可能的理解：\n\n输入是：" + 表达式列表示(词("若「c」则「a」")));
  // Two operands side by side: no reading, then recorded failures newest first.
  const 字符串 消息 = 测试::事故([] { 解表达式(词("「a」「b」")); });
  EXPECT_BYTES(消息, "无法解析，可能的理解：\n\n输入是：[「 a 」；「 b 」]");
  // A lone keyword ends as a stack that is no single expression.
  EXPECT_BYTES(测试::事故([] { 解表达式(词("若")); }),
               "无法解析，可能的理解：\n（已反转）操作符(若〇则〇否则〇(若〇则〇否则〇)(" +
                   整数表示(获取标号(爻分支符())) + ").0)：若|··EOF\n输入是：[『若』ᶜ[]]");
  // The driver finishes alternatives in worklist order and reports each failure.
  字符串 记录;
  const 失败回调类型 记下 = [&](const 字符串& 失败消息, const 列<栈素>& 栈) -> 有 {
    记录 += 失败消息 + 栈表示(栈) + "\n";
    return 元;
  };
  const 列<表达式解析结果> 无 = 所有步骤("", 罄,
                                         {待处理理解项({键(爻分支符(), 0)}, 罄), 待处理理解项({名式("a")}, 词("「b」")),
                                          待处理理解项({键(括号表达式操作符(), 0)}, 罄)},
                                         记下);
  EXPECT_TRUE(无.是罄());
  EXPECT_BYTES(记录, "全栈非单一表达式：（已反转）操作符(若〇则〇否则〇(若〇则〇否则〇)(" +
                         整数表示(获取标号(爻分支符())) +
                         ").0)：若|··EOF\n全栈非单一表达式：（已反转）操作符(（〇）(（〇）)(" +
                         整数表示(获取标号(括号表达式操作符())) + ").0)：（|··EOF\n");
  EXPECT_BYTES(测试::事故([&] { 单一步骤("", 罄, 罄, 记下); }), "输入不可为空105");
  // An elaboration's error ends the parse with the stack and the operator.
  EXPECT_BYTES(测试::事故([] { 解表达式(词("「甲」之『乙』")); }),
               "内65：之的参数必须是自由变量，却得到了『乙』[]"
               "\n当前栈是：（已反转）式：「 甲 」|··操作符(〇之〇(〇之〇)(1).1)：之|··式：『乙』[]|"
               "\n操作符是：〇之〇(〇之〇)(1)");
}

// ---------------------------------------------------------------------------
// The parser against the reference parse, which runs the definitions' own
// algorithms step by step.

// A parse's outcome as text: the tree and the marks, or the message; with the
// number of fresh values it drew. Fresh values inside the text are written
// relative to the first one the parse could draw, so that two parses started
// at different counter values compare equal exactly when they drew alike.
struct 解析经过 {
  字符串 文;
  整数 取数;
};

字符串 相对编号(const 字符串& 文, 整数 起, 整数 止) {
  // Inputs here hold no digits, so every digit run is an operator id (below
  // 起) or a fresh value.
  字符串 出;
  std::size_t i = 0;
  while (i < 文.size()) {
    if (!std::isdigit(static_cast<unsigned char>(文[i]))) {
      出 += 文[i++];
      continue;
    }
    std::size_t j = i;
    while (j < 文.size() && std::isdigit(static_cast<unsigned char>(文[j]))) ++j;
    const 字符串 段 = 文.substr(i, j - i);
    const long long 值 = 段.size() < 18 ? std::stoll(段) : -1;
    if (值 >= 起 && 值 < 止) {
      出.push_back('#');
      出.append(std::to_string(值 - 起));
    } else {
      出.append(段);
    }
    i = j;
  }
  return 出;
}

解析经过 快速经过(const 列<表达式>& 词素) {
  const 整数 起 = 下个序数() + 1;
  字符串 结果;
  const 字符串 消息 = 测试::事故([&] {
    const 表达式解析结果 r = 解表达式默认操作符及语义标记("文件", 词素);
    结果 = 表达式表示(r.first) + "\n" + 标记表示(r.second);
  });
  const 整数 止 = 下个序数();
  return {相对编号(消息 == "<none>" ? 结果 : "！" + 消息, 起, 止), 止 - 起};
}

解析经过 参照经过(const 列<表达式>& 词素) {
  const 整数 起 = 下个序数() + 1;
  字符串 结果;
  const 字符串 消息 = 测试::事故([&] {
    const 表达式解析结果 r = 进行解析及语义标记_参照("文件", 词素);
    结果 = 表达式表示(r.first) + "\n" + 标记表示(r.second);
  });
  const 整数 止 = 下个序数();
  return {相对编号(消息 == "<none>" ? 结果 : "！" + 消息, 起, 止), 止 - 起};
}

// Every non-empty statement of a text, its comments attached as the
// top-level analysis attaches them.
std::vector<列<表达式>> 语句们(const 字符串& 文) {
  std::vector<列<表达式>> 出;
  for (const 列<表达式>& 句 : 切分顶层语句(词法解析顶层(文))) {
    const auto [开头注释, 剩余] = 分离语句开头注释(句);
    const auto [中间, 末尾注释] = 分离语句末尾注释(剩余);
    if (中间.是罄()) continue;
    出.push_back(std::get<0>(附着语句内部注释(中间)));
  }
  return 出;
}

// The tree alone, by the entry that reads out no marks.
解析经过 无标记经过(const 列<表达式>& 词素) {
  const 整数 起 = 下个序数() + 1;
  字符串 结果;
  const 字符串 消息 = 测试::事故([&] { 结果 = 表达式表示(解表达式默认操作符("文件", 词素)); });
  const 整数 止 = 下个序数();
  return {相对编号(消息 == "<none>" ? 结果 : "！" + 消息, 起, 止), 止 - 起};
}

void 两法一致(const 字符串& 文) {
  for (const 列<表达式>& 句 : 语句们(文)) {
    const 解析经过 快 = 快速经过(句);
    const 解析经过 参 = 参照经过(句);
    EXPECT_BYTES(快.文, 参.文) << "输入：" << 文;
    EXPECT_EQ(快.取数, 参.取数) << "输入：" << 文;
    // Without marks: the same tree, or the same message, and as many values drawn.
    const 解析经过 无 = 无标记经过(句);
    const 字符串 参树 = 参.文.rfind("！", 0) == 0 ? 参.文 : 参.文.substr(0, 参.文.find('\n'));
    EXPECT_BYTES(无.文, 参树) << "输入：" << 文;
    EXPECT_EQ(无.取数, 参.取数) << "输入：" << 文;
  }
}

// Pieces of package-like source: operands, comments, and keyword characters
// of every kind of operator, including those whose readings fork.
const std::vector<字符串> 碎片{"「甲」",       "「乙」", "「列」", "「典」", "『子』", "『丑』", "「：注：」",
                               "「：又注：」", "之",     "于",     "【",     "】",     "，",     "，】",
                               "【】",         "者",     "也",     "立",     "乃",     "即",     "若",
                               "则",           "否则",   "（",     "）",     "附",     "与",     "合",
                               "中",           "；",     "虑",     "而",     "会",     "寻",     "观",
                               "诵",           "之书",   "化",     "承",     "有",     "或",     "鉴",
                               "授以",         "传",     "受",     "遇",     "循",     "以",     "《《内建爻：阳》》"};

// A random expression of the package-file forms and a few others, written
// out; 深 bounds the nesting.
字符串 随机式(std::mt19937& 源, int 深) {
  auto 取 = [&](int n) { return static_cast<int>(源() % static_cast<unsigned>(n)); };
  const char* 名们[] = {"「甲」", "「乙」", "『子』", "『丑』", "「：注：」「丙」", "『寅』「：注：」"};
  if (深 <= 0) return 名们[取(6)];
  switch (取(10)) {
    case 0:
    case 1: {
      字符串 s = 取(2) ? "「列」" : "「典」";
      const int n = 取(4);
      if (n == 0) return s.append("【】");
      s.append("【");
      for (int i = 0; i < n; ++i) {
        if (i > 0) s.append("，");
        if (取(3)) {
          s.append(随机式(源, 深 - 1));
        } else {
          s.append("「甲」者").append(随机式(源, 深 - 1)).append("也");
        }
      }
      return s.append(取(4) == 0 ? "，】" : "】");
    }
    case 2: return 随机式(源, 深 - 1) + "之「乙」";
    case 3: return 随机式(源, 深 - 1) + "于" + 随机式(源, 深 - 1);
    case 4: return "若" + 随机式(源, 深 - 1) + "则" + 随机式(源, 深 - 1) + "否则" + 随机式(源, 深 - 1);
    case 5: return "（" + 随机式(源, 深 - 1) + "）";
    case 6: return "虑「丁」者" + 随机式(源, 深 - 1) + "而" + 随机式(源, 深 - 1);
    case 7: return 随机式(源, 深 - 1) + "附" + 随机式(源, 深 - 1);
    case 8: return 随机式(源, 深 - 1) + "，" + 随机式(源, 深 - 1);
    default: return 名们[取(6)];
  }
}

TEST(表达式解析_解析对照, 随机的包文件语句两法同果) {
  std::mt19937 源(20240611);
  for (int k = 0; k < 300; ++k) {
    const int 种 = static_cast<int>(源() % 3);
    字符串 文;
    if (种 == 0) {
      文 = "「名」者" + 随机式(源, 3) + "也。";
    } else if (种 == 1) {
      文 = "「名」立" + 随机式(源, 2) + "也。「：尾注：」";
    } else {
      文 = 随机式(源, 3) + "。";
    }
    两法一致(文);
  }
}

TEST(表达式解析_解析对照, 随机的碎片序列两法同果) {
  // Mostly inputs that do not parse, or parse in several ways: the
  // diagnostics, with every stack they list, must agree too.
  std::mt19937 源(7);
  for (int k = 0; k < 600; ++k) {
    字符串 文;
    const int n = 1 + static_cast<int>(源() % 9);
    for (int i = 0; i < n; ++i) 文 += 碎片[源() % 碎片.size()];
    两法一致(文 + "。");
  }
}

TEST(表达式解析_解析对照, 更长的碎片序列与随机式的拼接两法同果) {
  // Longer runs of fragments, and random expressions joined by fragments:
  // forks at keywords that complete some candidates and not others, binders
  // next to keywords, and reductions at the end marker, on deeper stacks.
  std::mt19937 源(11);
  for (int k = 0; k < 500; ++k) {
    字符串 文;
    const int n = 1 + static_cast<int>(源() % 14);
    for (int i = 0; i < n; ++i) {
      if (源() % 4 == 0) {
        文 += 随机式(源, 1);
      } else {
        文 += 碎片[源() % 碎片.size()];
      }
    }
    两法一致(文 + "。");
  }
}

TEST(表达式解析_解析对照, 长而深的语句两法同果) {
  字符串 平 = "「依赖」者「列」【";
  字符串 典 = "「依赖」者「列」【";
  for (int i = 0; i < 60; ++i) {
    平 += (i ? "，『包』" : "『包』");
    典 += (i ? "，" : "") + 字符串("「典」【「所有者」者『主』也，「包」者『包』也】");
  }
  字符串 深 = "「依赖」者";
  for (int i = 0; i < 60; ++i) 深 += "「列」【";
  深 += "『底』";
  for (int i = 0; i < 60; ++i) 深 += "】";
  两法一致(平 + "】也。");
  两法一致(典 + "】也。");
  两法一致(深 + "也。");
  两法一致(深 + "。");  // ends inside 者
}

TEST(表达式解析_解析, 深的嵌套与长的列在小栈上解析并释放) {
  // 20,000 nested lists, and a chain of as many items: nothing on the way,
  // the marks included, may recurse on the depth.
  字符串 深;
  for (int i = 0; i < 20000; ++i) 深 += "「列」【";
  深 += "『底』";
  for (int i = 0; i < 20000; ++i) 深 += "】";
  字符串 长 = "「列」【『包』";
  for (int i = 0; i < 20000; ++i) 长 += "，『包』";
  长 += "】";
  测试::在小栈上运行(256 * 1024, [&] {
    for (const 字符串* 文 : {&深, &长}) {
      const 表达式解析结果 r = 解表达式默认操作符及语义标记("", 词法解析顶层(*文));
      EXPECT_EQ(长度(r.second), 文 == &深 ? 20000 * 3 + 1 : 20001 * 2 + 2);
    }
  });
}

TEST(表达式解析_解析, 可能的理解过多时报错) {
  // Each run of 寻观诵 reads in four ways (寻观诵, 寻观 诵, 寻 观诵, 寻 观 诵),
  // and every way stays alive until the operand.
  字符串 文;
  for (int i = 0; i < 10; ++i) 文 += "寻观诵";
  文 += "「甲」";
  EXPECT_BYTES(测试::事故([&] { 解表达式(词法解析顶层(文)); }),
               "无法解析，可能的理解过多（超过 " + 整数表示(理解数上限) + " 种）");
}

// 文 cut as the parser cuts a diagnostic: at most 诊断文字上限 bytes, ending
// at a character boundary.
字符串 截到上限(const 字符串& 文) {
  if (文.size() <= 诊断文字上限) return 文;
  std::size_t 止 = 诊断文字上限;
  while ((static_cast<unsigned char>(文[止]) & 0xC0) == 0x80) --止;
  return 文.substr(0, 止);
}

TEST(表达式解析_解析, 分析步数超过上限时报错) {
  // Each 寻观诵 reads four ways, and every way walks the whole list: 4^7
  // readings times 2,000 lexemes, were nothing counted.
  字符串 文 = "「依赖」者";
  for (int i = 0; i < 7; ++i) 文 += "寻观诵";
  文 += "「列」【";
  for (int i = 0; i < 1000; ++i) 文 += "『a』，";
  文 += "】也";
  const 列<表达式> 词素 = 词法解析顶层(文);
  const 字符串 期望 = "无法解析，分析步数超过上限（" + 整数表示(分析步数上限) + "）";
  EXPECT_BYTES(期望, "无法解析，分析步数超过上限（250000）");
  EXPECT_BYTES(测试::事故([&] { 解表达式(词素); }), 期望);
  EXPECT_BYTES(测试::事故([&] { 进行解析及语义标记_参照("", 词素); }), 期望);
  // The readings bound is met first where the readings pile up before the
  // work does.
  字符串 多 = "";
  for (int i = 0; i < 10; ++i) 多 += "寻观诵";
  EXPECT_BYTES(测试::事故([&] { 解表达式(词法解析顶层(多 + "「甲」")); }),
               "无法解析，可能的理解过多（超过 " + 整数表示(理解数上限) + " 种）");
}

TEST(表达式解析_解析, 一个理解的步数在免计之内) {
  // With the bound at zero, what one reading does (with a brief fork at
  // times) still parses: long lists, lists of dictionaries (者 forks for a
  // step), conditionals.
  const 分析步数上限替换 零(0);
  EXPECT_EQ(当前分析步数上限(), 0);
  字符串 长 = "「列」【『包』";
  字符串 典 = "「列」【「典」【「所有者」者『主』也】";
  for (int i = 0; i < 3000; ++i) {
    长 += "，『包』";
    典 += "，「典」【「所有者」者『主』也，「包」者『包』也】";
  }
  for (const 字符串& 文 : {长 + "】", 典 + "】", 字符串("若「c」则「a」否则若「d」则『b』否则「e」")}) {
    EXPECT_NO_THROW(解表达式(词法解析顶层(文))) << 文;
  }
  // Four runs of 寻观诵 read 256 ways.
  EXPECT_BYTES(测试::事故([] { 解表达式(词法解析顶层("「名」者寻观诵寻观诵寻观诵寻观诵「甲」之书之书之书之书也")); }),
               "无法解析，分析步数超过上限（0）");
}

TEST(表达式解析_解析, 深栈上的反复规约计入分析步数) {
  // At every 者 a reading closes the 化 at the bottom, reducing all 800
  // conditionals above it, and dies at the next lexeme: few readings alive,
  // yet 800 times 800 elaborations.
  字符串 文 = "化";
  for (int i = 0; i < 800; ++i) 文 += "若「c」则「a」否则";
  文 += "「y」";
  for (int i = 0; i < 800; ++i) 文 += "者「z」也";
  EXPECT_BYTES(测试::事故([&] { 解表达式(词法解析顶层(文)); }), "无法解析，分析步数超过上限（250000）");
}

TEST(表达式解析_解析, 共享范围内的语句共用分析步数) {
  // The least bound under which the statement parses is the work it takes.
  const 列<表达式> 词素 = 词法解析顶层("「名」者寻观诵寻观诵寻观诵「甲」之书之书之书也");
  整数 所需 = 0;
  for (;; ++所需) {
    ASSERT_LT(所需, 10000);
    const 分析步数上限替换 限(所需);
    if (测试::事故([&] { 解表达式(词素); }) == "<none>") break;
  }
  EXPECT_GT(所需, 0);
  const 分析步数上限替换 限(所需);
  const 字符串 超出 = "无法解析，分析步数超过上限（" + 整数表示(所需) + "）";
  // Alone, each parse has the whole bound; in one scope, the second parse
  // finds it spent, on both roads.
  EXPECT_NO_THROW(解表达式(词素));
  EXPECT_NO_THROW(解表达式(词素));
  {
    const 分析步数共享范围 一个文件;
    EXPECT_NO_THROW(解表达式(词素));
    EXPECT_BYTES(测试::事故([&] { 解表达式(词素); }), 超出);
    {
      // An inner scope counts afresh, and gives the outer count back after.
      const 分析步数共享范围 内;
      EXPECT_NO_THROW(进行解析及语义标记_参照("", 词素));
      EXPECT_BYTES(测试::事故([&] { 进行解析及语义标记_参照("", 词素); }), 超出);
    }
    EXPECT_BYTES(测试::事故([&] { 解表达式(词素); }), 超出);
  }
  EXPECT_NO_THROW(解表达式(词素));
}

// The least bound under which 词素 parses, on the parser's road, checked on
// the reference road too: both count the same units.
整数 所需步数(const 列<表达式>& 词素) {
  整数 下 = -10000000, 上 = 10000000;  // fails at 下, parses at 上
  while (上 - 下 > 1) {
    const 整数 中 = 下 + (上 - 下) / 2;
    const 分析步数上限替换 限(中);
    (测试::事故([&] { 解表达式(词素); }) == "<none>" ? 上 : 下) = 中;
  }
  {
    const 分析步数上限替换 限(上);
    EXPECT_BYTES(测试::事故([&] { 进行解析及语义标记_参照("", 词素); }), "<none>");
  }
  const 分析步数上限替换 限(下);
  EXPECT_BYTES(测试::事故([&] { 进行解析及语义标记_参照("", 词素); }),
               "无法解析，分析步数超过上限（" + 整数表示(下) + "）");
  return 上;
}

TEST(表达式解析_解析, 阐述所建之树计入分析步数) {
  // Two chains of as many links, lexemes and elaborations: a 附 link builds
  // some twenty nodes (two typed lets around a call), a 与 link one. What
  // they build tells them apart, on both roads.
  字符串 附链 = "", 与链 = "";
  for (int i = 0; i < 400; ++i) {
    附链 += "『』附";
    与链 += "『』与";
  }
  const 整数 附 = 所需步数(词法解析顶层(附链 + "『』"));
  const 整数 与 = 所需步数(词法解析顶层(与链 + "『』"));
  EXPECT_GE(附 - 与, 400 * 2) << 附 << " against " << 与;
}

TEST(表达式解析_解析对照, 分析步数上限处两法同果) {
  // Random fragment runs (寻, 观, 诵 and 之书 fork the readings) under small
  // bounds: both roads count the same units in the same order, so they fail
  // at the same pass with the same message and the same values drawn, or
  // both finish.
  std::mt19937 源(19);
  const std::vector<字符串> 分叉{"寻观诵", "寻观", "观诵", "之书", "若", "否则"};
  int 达上限 = 0;
  for (int k = 0; k < 150; ++k) {
    字符串 文;
    const int n = 2 + static_cast<int>(源() % 12);
    for (int i = 0; i < n; ++i) {
      if (源() % 3 == 0) {
        文 += 分叉[源() % 分叉.size()];
      } else if (源() % 4 == 0) {
        文 += 随机式(源, 1);
      } else {
        文 += 碎片[源() % 碎片.size()];
      }
    }
    // Below zero too: the bound counts past the lexemes' allowance.
    for (const 整数 上限 : {-60, -40, -25, -15, -8, -3, 0, 5, 40}) {
      const 分析步数上限替换 限(上限);
      两法一致(文 + "。");
      for (const 列<表达式>& 句 : 语句们(文 + "。")) {
        if (快速经过(句).文.rfind("！无法解析，分析步数超过上限", 0) == 0) ++达上限;
      }
    }
  }
  // The bound is met often enough for the comparison to mean something.
  EXPECT_GT(达上限, 100);
}

TEST(表达式解析_解析, 长词素的文字由各理解的树共享) {
  // Under many readings, with several finished, every reading's tree holds
  // the very text of the lexeme: the 之 name, the binder names of 会 and 虑,
  // the 立 name.
  const 字符串 长名(20000, 'n');
  字符串 前 = "", 后 = "";
  for (int i = 0; i < 3; ++i) 前 += "寻观诵";
  for (int i = 0; i < 4; ++i) 后 += "之书";
  struct 例 {
    字符串 文;
    // The node that holds the name, found from the innermost file operation's operand.
    const 字符串& (*名于)(const 表达式&);
  };
  const 例 各例[] = {
      {"（「a」之「" + 长名 + "」）", [](const 表达式& 式) -> const 字符串& { return 式.节点().串一(); }},
      {"（会「" + 长名 + "」而「y」）",
       [](const 表达式& 式) -> const 字符串& { return 式.子节点().头().绑定名().内容(); }},
      {"（虑「" + 长名 + "」者「T」而「y」）",
       [](const 表达式& 式) -> const 字符串& { return 式.子节点().尾().头().绑定名().内容(); }},
      {"（「" + 长名 + "」立「T」也）",
       [](const 表达式& 式) -> const 字符串& { return 式.子节点().头().节点().串二(); }},
  };
  for (const 例& e : 各例) {
    const 列<表达式> 词素 = 词法解析顶层(前 + e.文 + 后);
    const char* 原 = nullptr;
    for (const 表达式& x : 词素) {
      if (x.是自由变量() && x.变量名() == 长名) 原 = x.变量名().data();
    }
    ASSERT_NE(原, nullptr);
    const 失败回调类型 不记 = [](const 字符串&, const 列<栈素>&) -> 有 { return 元; };
    const 列<表达式解析结果> 结果们 = 所有步骤("", 罄, {待处理理解项(罄, 词素)}, 不记);
    ASSERT_GT(长度(结果们), 1) << e.文.substr(0, 12);
    for (const 表达式解析结果& r : 结果们) {
      // Down the file operations to the bracketed operand.
      表达式 式 = r.first;
      while (式.是式节点() && 式.节点().种类() == 节点种类::文件操作近似类型节点) {
        表达式 内 = 式.子节点().头();
        式 = std::move(内);
      }
      const 字符串& 名 = e.名于(式);
      EXPECT_EQ(名, 长名);
      EXPECT_EQ(名.data(), 原) << e.文.substr(0, 12);
    }
  }
}

TEST(表达式解析_解析, 按理解列出的诊断只建到上限) {
  // Every reading of this short statement dies with a stack of its own: the
  // full list is some 25 MB. The message is its first 诊断文字上限 bytes.
  const 字符串 文 = "「」者寻观诵寻观诵寻「」者寻观诵寻承观诵寻观诵「」者寻观诵寻承观诵寻观诵「」【『』】";
  const 列<表达式> 词素 = 词法解析顶层(文);
  列<列<栈素>> 失败们;
  const 失败回调类型 记下 = [&](const 字符串&, const 列<栈素>& 栈) -> 有 {
    失败们 = 缀(栈, 失败们);
    return 元;
  };
  EXPECT_TRUE(所有步骤("", 罄, {待处理理解项(罄, 词素)}, 记下).是罄());
  const 字符串 全文 =
      "无法解析，可能的理解：\n" + 间合("，\n", 态射(失败们, 栈表示)) + "\n输入是：" + 表达式列表示(词素);
  ASSERT_GT(全文.size(), 10 * 诊断文字上限);
  const 字符串 消息 = 测试::事故([&] { 解表达式(词素); });
  EXPECT_BYTES(消息, 截到上限(全文));
  EXPECT_GE(消息.size(), 诊断文字上限 - 3);
  EXPECT_BYTES(测试::事故([&] { 进行解析及语义标记_参照("", 词素); }), 消息);

  // Several results, each holding a long identifier: the trees are listed
  // to the bound; the first one alone passes it.
  字符串 多 = "";
  for (int i = 0; i < 6; ++i) 多 += "寻观诵";
  多 += "「" + 字符串(100000, 'a') + "」";
  for (int i = 0; i < 10; ++i) 多 += "之书";
  const 列<表达式> 多素 = 词法解析顶层(多);
  const 列<表达式解析结果> 结果们 = 所有步骤("", 罄, {待处理理解项(罄, 多素)}, 记下);
  ASSERT_GT(长度(结果们), 1);
  const 字符串 多全文 = "多于一个解法：\n" +
                        间合("\n", 态射(结果们, [](const 表达式解析结果& r) { return 表达式表示(r.first); })) +
                        "\n输入是：" + 表达式列表示(多素);
  EXPECT_BYTES(测试::事故([&] { 解表达式(多素); }), 截到上限(多全文));

  // Messages that fit are whole.
  EXPECT_BYTES(测试::事故([] { 解表达式(词法解析顶层("「a」「b」")); }),
               "无法解析，可能的理解：\n\n输入是：[「 a 」；「 b 」]");
}

}  // namespace
}  // namespace 棠舟
