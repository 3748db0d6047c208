#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/操作符/操作符操作.hpp"
#include "标准库/数据结构/字符串术.hpp"

namespace 棠舟 {
namespace {

表达式 字(const 字符串& c) { return 式节点(具体字符节点(c), 罄); }

// Lexemes from a text: each character one lexeme, 「…」 one identifier.
列<表达式> 词(const 字符串& 文) {
  列构造器<表达式> 出;
  字符串 名;
  bool 在名 = false;
  for (const 字符串& c : 串转通字符(文)) {
    if (c == "「") {
      在名 = true;
    } else if (c == "」") {
      出.加(自由变量(std::exchange(名, "")));
      在名 = false;
    } else if (在名) {
      名 += c;
    } else {
      出.加(字(c));
    }
  }
  return 出.完成(罄);
}

// An operator from its pattern: "〇" and "□" are holes, each run of other
// characters one keyword. It declines every argument list.
操作符 按式造符(const 字符串& 符名, 整数 级) {
  列构造器<操作符数据结构_组件> 组;
  字符串 词;
  for (const auto& c : 串转通字符(符名)) {
    if (c == "〇" || c == "□") {
      if (!词.empty()) 组.加(字符串组件(std::exchange(词, "")));
      if (c == "〇") 组.加(元素组件); else 组.加(绑定组件);
    } else {
      词 += c;
    }
  }
  if (!词.empty()) 组.加(字符串组件(词));
  return 构造操作符(组.完成(), 级, [](const 字符串&, const 列<表达式>&) -> 或可有<表达式> { return 可无; }, 符名);
}

// A reading as text: the stack, the pushed elements, the lexemes left.
字符串 读法表示(const 输入分析结果& 读) {
  const auto& [已有, 待移入, 余下] = 读;
  字符串 出 = 栈表示(已有) + " ⇐ ";
  for (const auto& 素 : 待移入) 出 += 操作符操作_栈素表示(素);
  return 出 + " ／ " + 表达式列表示(余下);
}

// One line per reading, in order.
字符串 读法们(const 列<输入分析结果>& 结果) { return 间合("\n", 态射(结果, 读法表示)); }

TEST(匹配操作符字符, 每个候选各自匹配且保持次序) {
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

TEST(合并操作符栈素, 按关键词长度分组) {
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

}  // namespace
}  // namespace 棠舟
