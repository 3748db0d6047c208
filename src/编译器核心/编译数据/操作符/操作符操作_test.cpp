/*
 * Fixes the exact texts, error messages and table order of the operator helpers. Operators are
 * made from pattern strings by 按式造符 with ids chosen here, so nothing depends on the run's id
 * counter. Failures are compared by message through 事故, and keyword tables are flattened by 表文字
 * into "name.index" items so that order is checked too.
 */
#include "编译器核心/编译数据/操作符/操作符操作.hpp"

#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "事故.hpp"
#include "操作符夹具.hpp"

namespace 棠舟 {
namespace {

using 测试::按式造符;

using 测试::必抛::事故;

// Its components are 若 (0), 〇 (1), 则 (2), 〇 (3), 否则 (4), 〇 (5); the indices used in the tests
// below count from this. The static keeps one record for all of them.
const 操作符& 若() {
  static const 操作符 符 = 按式造符("若〇则〇否则〇", 31);
  return 符;
}

TEST(操作符操作, 组件与操作符的调试文字) {
  EXPECT_BYTES(组件表示(字符串组件("否则")), "否则");
  EXPECT_BYTES(组件表示(元素组件), "〇");
  EXPECT_BYTES(组件表示(绑定组件), "□");
  EXPECT_BYTES(操作符表示(若()), "若〇则〇否则〇(若〇则〇否则〇)(31)");
  // The components are written out on their own, not the name.
  const 操作符 另名 = 构造操作符({字符串组件("虑"), 绑定组件}, -4, 获取阐述(若()), "名");
  EXPECT_BYTES(操作符表示(另名), "名(虑□)(-4)");
  EXPECT_EQ(获取标号(若()), 31);
  EXPECT_BYTES(获取符名(若()), "若〇则〇否则〇");
  EXPECT_EQ(长度(获取所有组件(若())), 6);
}

TEST(操作符操作, 按序数取组件) {
  EXPECT_EQ(获取组件(若(), 5), 操作符数据结构_组件(元素组件));
  EXPECT_EQ(获取组件(若(), 4), 字符串组件("否则"));
  EXPECT_BYTES(事故([] { 获取组件(若(), 6); }), "获取组件序数超出范围！");
  // Only an index past the end has its own message; a negative one surfaces as the list's error.
  EXPECT_BYTES(事故([] { 获取组件(若(), -1); }), "索引异常");
  EXPECT_EQ(获取符序组件(符序(若(), 2)), 字符串组件("则"));

  EXPECT_BYTES(获取操作符组件字符串(若(), 2), "则");
  // Index 1 is a hole. The text differs from the "不是字符串组件" of 读取组件字符串, so callers of the two can
  // be told apart.
  EXPECT_BYTES(事故([] { 获取操作符组件字符串(若(), 1); }), "不是字符串");
  EXPECT_BYTES(事故([] { 获取操作符组件字符串(若(), 9); }), "获取组件序数超出范围！");
  // The kind decides, not the text: an empty keyword is still a keyword.
  EXPECT_TRUE(组件是字符串组件(字符串组件("")));
  EXPECT_FALSE(组件是字符串组件(绑定组件));
  EXPECT_BYTES(读取组件字符串(字符串组件("而")), "而");
  EXPECT_BYTES(事故([] { 读取组件字符串(元素组件); }), "不是字符串组件");
  EXPECT_BYTES(事故([] { 读取组件字符串(绑定组件); }), "不是字符串组件");
}

TEST(操作符操作, 开放性只看两端) {
  EXPECT_FALSE(操作符是开放的(按式造符("（〇）", 1)));
  EXPECT_TRUE(操作符是开放的(按式造符("〇于〇", 1)));
  EXPECT_TRUE(操作符是开放的(若()));
  // The □ sits inside the pattern, where it is not looked at; the closing 〇 makes the operator
  // open.
  EXPECT_TRUE(操作符是开放的(按式造符("循□以〇", 1)));
  EXPECT_TRUE(操作符是开放的(按式造符("〇", 1)));
  // The last component is a keyword and settles nothing, so the □ at the front is reached and
  // refused.
  EXPECT_BYTES(事故([] { 操作符是开放的(按式造符("□而", 1)); }), "不应该出现绑定组件");
  EXPECT_BYTES(事故([] { 操作符是开放的(按式造符("□", 1)); }), "不应该出现绑定组件");
  const 操作符 空 = 构造操作符(罄, 1, 获取阐述(若()), "");
  EXPECT_BYTES(事故([&] { 操作符是开放的(空); }), "操作符没有组件，不可检查其是否是开放的");
}

// The keyword tables as "符名.序" texts, for comparison.
std::string 表文字(const 列<符序>& 表) {
  std::string 出;
  for (const auto& [符, 序] : 表) 出 += 符.符名() + "." + std::to_string(序) + " ";
  return 出;
}

TEST(操作符操作, 开始与继续关键词表) {
  const 操作符 于 = 按式造符("〇于〇", 2);
  const 操作符 空序列 = 按式造符("〇【】", 26);
  const 操作符 单 = 按式造符("《《内建有：元》》", 50);
  const 操作符 绑于 = 按式造符("□于〇", 60);
  const 操作符 双孔 = 按式造符("〇〇于", 61);
  const 列<操作符> 各符 = {于, 若(), 空序列, 单, 绑于, 双孔};

  EXPECT_EQ(表文字(获取操作符的开始关键字(于)), "");
  EXPECT_EQ(表文字(获取操作符的开始关键字(若())), "若〇则〇否则〇.0 ");
  // An operator without components gives an empty table here, although 操作符是开放的 refuses it.
  EXPECT_EQ(表文字(获取操作符的开始关键字(构造操作符(罄, 1, 获取阐述(若()), ""))), "");
  EXPECT_EQ(表文字(获取所有开始关键词(各符)), "若〇则〇否则〇.0 《《内建有：元》》.0 ");

  EXPECT_EQ(表文字(获取操作符的继续关键字(1, 于)), "〇于〇.1 ");
  EXPECT_EQ(表文字(获取操作符的继续关键字(1, 若())), "");
  EXPECT_EQ(表文字(获取操作符的继续关键字(1, 单)), "");
  EXPECT_EQ(表文字(获取操作符的继续关键字(2, 双孔)), "〇〇于.2 ");
  EXPECT_EQ(表文字(获取操作符的继续关键字(0, 若())), "若〇则〇否则〇.0 ");
  // Skipping one component keeps 于, 空序列 and 绑于, so □ counts as a hole just as 〇 does. 若() and 单
  // begin with a keyword, and 双孔 still has a hole at index 1.
  EXPECT_EQ(表文字(获取所有继续关键词(1, 各符)), "〇于〇.1 〇【】.1 □于〇.1 ");
  // The candidate pairs hold the very operators of the list.
  EXPECT_EQ(获取所有继续关键词(1, 各符).头().first.级(), 2);

  // A negative count looks at every component; an operator of holes only is
  // then refused by the list access.
  EXPECT_EQ(表文字(获取操作符的继续关键字(-1, 于)), "");
  EXPECT_BYTES(事故([] { 获取操作符的继续关键字(-1, 按式造符("〇〇", 1)); }), "索引异常");

  EXPECT_EQ(表文字(获取操作符的所有关键字(若())), "若〇则〇否则〇.0 若〇则〇否则〇.2 若〇则〇否则〇.4 ");
  EXPECT_EQ(表文字(获取操作符的所有关键字(双孔)), "〇〇于.2 ");
}

TEST(操作符操作, 绑定名穿过单子注释包装) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 一层 = 式节点(带注释节点({"前"}, 罄), {甲});
  const 表达式 两层 = 式节点(带注释节点(罄, {"后"}), {一层});
  EXPECT_BYTES(获取绑定字符串(甲), "甲");
  EXPECT_BYTES(获取绑定字符串(两层), "甲");
  // Near misses: the name as a string node, a bound variable, a binder, a wrapper with no child or
  // two, a top-level comment node in place of the wrapper, and a proper wrapper around something
  // other than a variable.
  const 表达式 各拒[] = {
      式节点(字符串节点("甲"), 罄),
      绑定变量(1),
      绑定(可有(字符串("甲")), 甲),
      式节点(带注释节点({"前"}, 罄), 罄),
      式节点(带注释节点({"前"}, 罄), {甲, 甲}),
      式节点(顶层注释节点({"前"}, 罄), {甲}),
      式节点(带注释节点({"前"}, 罄), {式节点(字符串节点("甲"), 罄)}),
  };
  for (const auto& 式 : 各拒) EXPECT_BYTES(事故([&] { 获取绑定字符串(式); }), "绑定的主体不是一个变量");
}

TEST(操作符操作, 绑定之后的关键词) {
  struct 例 {
    const char* 符名;
    整数 序数;
    const char* 期望;  // nullptr for 可无
  };
  // In 遇〇者□而〇, index 2 is 者, followed by □ and then 而, so 而 is the answer; index 0 is followed by
  // 〇 and gives none. 会□ ends before any keyword, and 会□□而〇 has a second binder where the keyword
  // would have to be.
  const 例 各例[] = {
      {"虑□者〇而〇", 0, "者"},
      {"遇〇者□而〇", 2, "而"},
      {"遇〇者□而〇", 0, nullptr},
      {"会□而〇", 0, "而"},
      {"会□", 0, nullptr},
      {"会□□而〇", 0, nullptr},
      {"递归虑□其〇者〇而〇", 0, "其"},
      {"递归虑□其〇者〇而〇", 2, nullptr},
  };
  for (const auto& [符名, 序数, 期望] : 各例) {
    const auto 结果 = 获取随后的绑定信息(按式造符(符名, 1), 序数);
    ASSERT_EQ(结果.是可有(), 期望 != nullptr) << 符名 << " " << 序数;
    if (期望) {
      EXPECT_EQ(结果.内容(), 字符串组件(期望)) << 符名;
    }
  }
  // The index sums wrap as 整数 sums do, so a huge index is refused by the
  // list access instead of reading past the end.
  const 操作符 虑 = 按式造符("虑□者〇而〇", 1);
  for (const 整数 序数 : {std::numeric_limits<整数>::max(), std::numeric_limits<整数>::max() - 1}) {
    EXPECT_BYTES(事故([&] { 获取随后的绑定信息(虑, 序数); }), "索引异常") << 序数;
  }
}

TEST(操作符操作, 栈素与栈的调试文字) {
  const 操作符 非空 = 按式造符("〇【〇】", 24);
  const 操作符 尾逗号 = 按式造符("〇【〇，】", 25);
  const auto 候选 = 栈操作符({符序(非空, 1), 符序(尾逗号, 1)}, "【");
  EXPECT_BYTES(操作符操作_栈素表示(候选), "操作符(〇【〇】(〇【〇】)(24).1,〇【〇，】(〇【〇，】)(25).1)：【|");
  // The keyword field is not shown: the first candidate's component is.
  EXPECT_BYTES(操作符操作_栈素表示(栈操作符({符序(尾逗号, 3)}, "x")), "操作符(〇【〇，】(〇【〇，】)(25).3)：，】|");
  // With no candidate there is no component to show, so the text after the colon is empty even
  // though the keyword field holds "【".
  EXPECT_BYTES(操作符操作_栈素表示(栈操作符(罄, "【")), "操作符()：|");
  // Surface comments and semantic marks stay out of the text: neither 前 and 后 here nor the mark
  // "1" on the next line appears.
  EXPECT_BYTES(操作符操作_栈素表示(栈绑定("甲", {"前"}, {"后"})), "绑定：甲|");
  EXPECT_BYTES(操作符操作_栈素表示(栈式(自由变量("乙"), {构造语义标记草稿(数值标记, "1")})), "式：「 乙 」|");
  EXPECT_BYTES(操作符操作_栈素表示(栈文件结尾), "EOF");

  EXPECT_BYTES(栈表示(罄), "（已反转）");
  // Top first in the list, bottom first in the text.
  const 列<操作符数据结构_栈素> 栈 = {栈式(自由变量("乙"), 罄), 候选, 栈文件结尾};
  EXPECT_BYTES(栈表示(栈),
               "（已反转）EOF··操作符(〇【〇】(〇【〇】)(24).1,〇【〇，】(〇【〇，】)(25).1)：【|··式：「 乙 」|");
}

}  // namespace
}  // namespace 棠舟
