#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/操作符/操作符操作.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/总集.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "操作符夹具.hpp"

namespace 棠舟 {
namespace {

using 测试::按式造符;
using 测试::词;

表达式 字(const 字符串& c) { return 式节点(具体字符节点(c), 罄); }

// A reading as text: the stack, the pushed elements, the lexemes left.
字符串 读法表示(const 输入分析结果& 读) {
  const auto& [已有, 待移入, 余下] = 读;
  字符串 出 = 栈表示(已有) + " ⇐ ";
  for (const auto& 素 : 待移入) 出 += 操作符操作_栈素表示(素);
  return 出 + " ／ " + 表达式列表示(余下);
}

// One line per reading, in order.
字符串 读法们(const 列<输入分析结果>& 结果) { return 间合("\n", 态射(结果, 读法表示)); }

TEST(表达式解析输入分析_匹配操作符字符, 每个候选各自匹配且保持次序) {
  const 操作符 否符 = 按式造符("〇否〇", 901);
  const 操作符 否则符 = 按式造符("若〇否则〇", 902);
  const 操作符 即符 = 按式造符("〇即〇", 903);
  const 列<符序> 候选{符序(否符, 1), 符序(即符, 1), 符序(否则符, 2)};
  const 列<关键词匹配> 匹配 = 匹配操作符字符(词("否则「甲」"), 候选);
  ASSERT_EQ(长度(匹配), 2);
  EXPECT_BYTES(std::get<0>(匹配.头()), "否");
  EXPECT_EQ(std::get<1>(匹配.头()).first, 否符);
  EXPECT_EQ(std::get<2>(匹配.头()), 词("则「甲」"));
  EXPECT_BYTES(std::get<0>(匹配.尾().头()), "否则");
  EXPECT_EQ(std::get<2>(匹配.尾().头()), 词("「甲」"));
  // A candidate that points at a hole is a broken candidate list.
  EXPECT_BYTES(测试::事故([&] { 匹配操作符字符(词("否"), {符序(否符, 0)}); }), "不是字符串");
}

TEST(表达式解析输入分析_合并操作符栈素, 按关键词长度分组) {
  const 操作符 甲 = 按式造符("〇之〇", 911);
  const 操作符 乙 = 按式造符("〇之乎〇", 912);
  const 操作符 丙 = 按式造符("〇之〇也", 913);
  const 列<操作符数据结构_栈素> 已有{栈式(自由变量("x"), 罄)};
  const 列<符序> 候选{符序(甲, 1), 符序(乙, 1), 符序(丙, 1)};
  // Equal lengths share one element; each other length forks a reading, in
  // the order each length first occurs.
  EXPECT_BYTES(读法们(匹配操作符字符随后合并栈素(已有, 词("之乎「y」"), 候选)),
               "（已反转）式：「 x 」| ⇐ 操作符(〇之〇(〇之〇)(911).1,〇之〇也(〇之〇也)(913).1)：之| ／ "
               "[『乎』ᶜ[]；「 y 」]\n"
               "（已反转）式：「 x 」| ⇐ 操作符(〇之乎〇(〇之乎〇)(912).1)：之乎| ／ [「 y 」]");
  // Nothing matches, or nothing to try: no reading.
  EXPECT_TRUE(匹配操作符字符随后合并栈素(已有, 词("于"), 候选).是罄());
  EXPECT_TRUE(匹配操作符字符随后合并栈素(已有, 词("之"), 罄).是罄());
}

const 操作符& 默认符(const 字符串& 符名) {
  for (const 操作符& 符 : 默认操作符()) {
    if (获取符名(符) == 符名) return 符;
  }
  ADD_FAILURE() << "no operator " << 符名;
  return 默认操作符().头();
}

操作符数据结构_栈素 名式(const 字符串& 名) { return 栈式(自由变量(名), {构造语义标记草稿(引用标识符标记, 名)}); }
操作符数据结构_栈素 键(const 字符串& 符名, 整数 序) {
  const 操作符& 符 = 默认符(符名);
  return 栈操作符({符序(符, 序)}, 获取操作符组件字符串(符, 序));
}

TEST(表达式解析输入分析_词法元素分类, 操作数与关键词的位置) {
  const 列<操作符数据结构_栈素> 空;
  EXPECT_TRUE(处理下个字符开始(空, 罄).是罄());
  EXPECT_TRUE(处理下个字符后续(空, 罄).是罄());
  EXPECT_BYTES(读法们(处理下个字符开始(空, 词("「甲」之"))), "（已反转） ⇐ 式：「 甲 」| ／ [『之』ᶜ[]]");
  EXPECT_TRUE(处理下个字符后续(空, 词("「甲」")).是罄());
  EXPECT_TRUE(处理下个字符后续(空, {式节点(字符串节点("s"), 罄)}).是罄());

  // A wrapped string is pushed with its wrapper; the mark has the bare text.
  const 表达式 带注串 = 式节点(带注释节点({"注"}, 罄), {式节点(字符串节点("文"), 罄)});
  const 列<输入分析结果> 串读 = 处理下个字符开始(空, {带注串});
  ASSERT_EQ(长度(串读), 1);
  const 操作符数据结构_栈素& 推 = std::get<1>(串读.头()).头();
  EXPECT_EQ(推.式(), 带注串);
  EXPECT_EQ(推.标记们(), (列<语义标记草稿>{构造语义标记草稿(字符串标记, "文")}));

  // A character starts a keyword of the default table: 若 begins one operator.
  EXPECT_BYTES(读法们(处理下个字符开始(空, 词("若「c」"))), "（已反转） ⇐ 操作符(若〇则〇否则〇(若〇则〇否则〇)(" +
                                                                整数表示(获取标号(默认符("若〇则〇否则〇"))) +
                                                                ").0)：若| ／ [「 c 」]");
  // After an operand only keywords after a leading hole count.
  EXPECT_TRUE(处理下个字符后续({名式("a")}, 词("若")).是罄());
  EXPECT_FALSE(处理下个字符后续({名式("a")}, 词("于「b」")).是罄());

  const 表达式 带注字 = 式节点(带注释节点({"注"}, 罄), {字("之")});
  EXPECT_BYTES(测试::事故([&] { 处理下个字符开始(空, {带注字}); }), "带注释词法元素不是字符串或标识符");
  EXPECT_BYTES(测试::事故([&] { 处理下个字符后续(空, {带注字}); }), "带注释词法元素不是字符串或标识符");
  const 列<表达式> 注在前 = 缀(式节点(词法注释节点("c", 前置注释), 罄), 词("「甲」"));
  EXPECT_BYTES(测试::事故([&] { 处理下个字符开始(空, 注在前); }), "解表73：输入是" + 表达式列表示(注在前));
  EXPECT_BYTES(测试::事故([&] { 处理下个字符后续(空, 注在前); }), "解表73：输入是" + 表达式列表示(注在前));
}

TEST(表达式解析输入分析_扫描绑定, 一个标识符紧接下个关键词) {
  const 操作符数据结构_栈素 截止 = 键("虑□者〇而〇", 2);
  const 操作符数据结构_组件 者 = 字符串组件("者");
  const auto 读 = 扫描绑定(词("「x」者「v」"), 者, 截止);
  ASSERT_TRUE(读.是可有());
  EXPECT_EQ(长度(读.内容().first), 2);
  EXPECT_BYTES(操作符操作_栈素表示(读.内容().first.头()), "绑定：x|");
  EXPECT_EQ(读.内容().second, 词("「v」"));
  EXPECT_FALSE(扫描绑定(词("「x」而"), 者, 截止).是可有());
  EXPECT_FALSE(扫描绑定({式节点(字符串节点("x"), 罄), 字("者")}, 者, 截止).是可有());
  EXPECT_FALSE(扫描绑定(词("者"), 者, 截止).是可有());
  EXPECT_FALSE(扫描绑定(罄, 者, 截止).是可有());
  // A wrapped binder keeps its comments.
  const 表达式 带注 = 式节点(带注释节点({"前"}, {"后"}), {自由变量("x")});
  const auto 带注读 = 扫描绑定(缀(带注, 词("者")), 者, 截止);
  ASSERT_TRUE(带注读.是可有());
  const 操作符数据结构_栈素& 绑 = 带注读.内容().first.头();
  EXPECT_EQ(绑.前注释(), 列<字符串>{"前"});
  EXPECT_EQ(绑.后注释(), 列<字符串>{"后"});
  EXPECT_BYTES(测试::事故([&] { 扫描绑定(词("「x」者"), 元素组件, 截止); }), "不是字符串组件");
}

TEST(表达式解析输入分析_分析输入, 按栈的形状决定下一步) {
  EXPECT_EQ(长度(分析输入(罄, 词("「甲」"))), 1);
  EXPECT_TRUE(分析输入({名式("甲")}, 词("「乙」")).是罄());
  // The operand reading of 之: every leading-hole operator with that keyword.
  const 列<输入分析结果> 之读 = 分析输入({名式("甲")}, 词("之「乙」"));
  ASSERT_FALSE(之读.是罄());
  EXPECT_BYTES(栈表示(std::get<0>(之读.头())), "（已反转）式：「 甲 」|");

  // A binder: the identifier and the keyword after it in one reading.
  const 列<操作符数据结构_栈素> 虑栈{键("虑□者〇而〇", 0)};
  EXPECT_BYTES(读法们(分析输入(虑栈, 词("「x」者「v」"))),
               "（已反转）操作符(虑□者〇而〇(虑□者〇而〇)(" + 整数表示(获取标号(默认符("虑□者〇而〇"))) +
                   ").0)：虑| ⇐ 绑定：x|操作符(虑□者〇而〇(虑□者〇而〇)(" + 整数表示(获取标号(默认符("虑□者〇而〇"))) +
                   ").2)：者| ／ [「 v 」]");
  EXPECT_TRUE(分析输入(虑栈, 词("「x」而")).是罄());

  // Two candidates, one before a binder and one before an expression hole:
  // the binder reading first, each on a stack narrowed to its candidate.
  const 操作符 绑符 = 按式造符("甲□乙〇", 921);
  const 操作符 式符 = 按式造符("甲〇", 922);
  const 列<操作符数据结构_栈素> 两栈{栈操作符({符序(式符, 0), 符序(绑符, 0)}, "甲")};
  EXPECT_BYTES(读法们(分析输入(两栈, 词("「x」乙"))),
               "（已反转）操作符(甲□乙〇(甲□乙〇)(921).0)：甲| ⇐ 绑定：x|操作符(甲□乙〇(甲□乙〇)(921).2)：乙| ／ []\n"
               "（已反转）操作符(甲〇(甲〇)(922).0)：甲| ⇐ 式：「 x 」| ／ [『乙』ᶜ[]]");

  // An open conditional: 否则 continues it, then the leading-hole keywords.
  const 列<操作符数据结构_栈素> 若栈{名式("y"), 键("若〇则〇否则〇", 2), 名式("c"), 键("若〇则〇否则〇", 0)};
  const 列<输入分析结果> 若读 = 分析输入(若栈, 词("否则「b」"));
  ASSERT_FALSE(若读.是罄());
  EXPECT_BYTES(操作符操作_栈素表示(std::get<1>(若读.头()).头()),
               "操作符(若〇则〇否则〇(若〇则〇否则〇)(" + 整数表示(获取标号(默认符("若〇则〇否则〇"))) + ").4)：否则|");

  // The search steps past a complete conditional to the bracket below it.
  const 列<操作符数据结构_栈素> 深栈{名式("y"), 键("若〇则〇否则〇", 4), 名式("b"),      键("若〇则〇否则〇", 2),
                                     名式("a"), 键("若〇则〇否则〇", 0), 键("（〇）", 0)};
  const 列<输入分析结果> 深读 = 分析输入(深栈, 词("）"));
  ASSERT_EQ(长度(深读), 1);
  EXPECT_BYTES(操作符操作_栈素表示(std::get<1>(深读.头()).头()),
               "操作符(（〇）(（〇）)(" + 整数表示(获取标号(默认符("（〇）"))) + ").2)：）|");
  EXPECT_TRUE(分析输入({名式("y"), 键("若〇则〇否则〇", 4), 名式("b")}, 词("）")).是罄());

  EXPECT_BYTES(测试::事故([&] {
                 分析输入({名式("a"), 名式("b"), 键("（〇）", 0)}, 词("）"));
               }),
               "栈上不应当存在连续表达式！");
  // Below a complete operator the search expects a keyword element.
  EXPECT_BYTES(测试::事故([&] {
                 分析输入({名式("b"), 键("〇之〇", 1), 名式("a"), 栈绑定("x", 罄, 罄)}, 词("）"));
               }),
               "不可能285，期待栈操作符");
}

}  // namespace
}  // namespace 棠舟
