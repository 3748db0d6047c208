#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "分叉运行.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "标准库/语言核心/异常.hpp"
#include "事故.hpp"

namespace 棠舟 {
namespace {

表达式 自(const 字符串& 名) { return 自由变量(名); }
表达式 绑(const 字符串& 名, 表达式 体) { return 绑定(可有(名), std::move(体)); }
表达式 节(节点名称 k, 列<表达式> 子) { return 式节点(std::move(k), std::move(子)); }
// f applied to one explicit argument: two operator nodes.
表达式 调用(表达式 头, 表达式 参) { return 节(函数调用, {std::move(头), 节(参数节点(显式), {std::move(参)})}); }
// f(f(…f(x))) with n calls: complexity 2n.
表达式 调用链(int n) {
  表达式 t = 自("x");
  for (int i = 0; i < n; ++i) t = 调用(自("f"), t);
  return t;
}
std::string 空格(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

using 测试::必抛::事故;

TEST(抽象语法友好表示方法_抽象语法友好表示, 换行与缩进长度) {
  EXPECT_BYTES(换行(-3), "\n");
  EXPECT_BYTES(换行(0), "\n");
  EXPECT_BYTES(换行(1), "\n  ");
  EXPECT_BYTES(换行(3), "\n      ");
  EXPECT_EQ(缩进长度, 2);
}

// Trees without a layout: the new-line flag decides the prefix, and the
// one-line text follows while the tree holds fewer than ten operator nodes.
TEST(抽象语法友好表示方法_抽象语法友好表示, 无专有排版的树) {
  EXPECT_BYTES(抽象语法友好表示顶层(自("x")), "\n「 x 」");
  EXPECT_BYTES(抽象语法友好表示(阴, 3, 自("x")), "「 x 」");
  const 表达式 小调用 = 调用(自("f"), 自("x"));
  EXPECT_BYTES(抽象语法友好表示(阳, 1, 小调用), "\n  " + 表达式表示(小调用));
  EXPECT_BYTES(抽象语法友好表示(阴, 1, 小调用), 表达式表示(小调用));
  // A binder outside a layout is not opened: its stored name shows.
  EXPECT_BYTES(抽象语法友好表示(阳, 2, 绑("甲", 绑定变量(1))), "\n    甲.1");
  // Complexity 9 stays on one line.
  const 表达式 九 = 节(元组构造节点, {调用链(4), 自("y")});
  EXPECT_BYTES(抽象语法友好表示(阴, 0, 九), 表达式表示(九));
}

TEST(抽象语法友好表示方法_抽象语法友好表示, 复杂度十起成块) {
  const 表达式 五层 = 调用链(5);
  const 表达式& 参 = 五层.子节点().尾().头();
  EXPECT_BYTES(抽象语法友好表示顶层(五层),
               "\nap[\n" + 空格(8) + "「 f 」\n" + 空格(8) + ";\n" + 空格(8) + 表达式表示(参) + "\n]");
  // A block inside a block, the outer one without a leading newline: every
  // child starts on its own line four levels below its parent.
  const 表达式 外 = 节(元组构造节点, {自("x"), 五层});
  EXPECT_BYTES(抽象语法友好表示(阴, 1, 外), "元组[\n" + 空格(10) + "「 x 」\n" + 空格(10) + ";\n" + 空格(10) + "ap[\n" +
                                                空格(18) + "「 f 」\n" + 空格(18) + ";\n" + 空格(18) + 表达式表示(参) +
                                                "\n" + 空格(10) + "]\n" + 空格(2) + "]");
}

struct 排版例 {
  const char* 名;
  表达式 式;
  std::string 文字;   // at level 1
  bool 回退 = false;  // no layout of its own: the one-line fallback
};

// Each layout at level 1, so that a level taken from the wrong place shows.
// None of them looks at the flag.
TEST(抽象语法友好表示方法_抽象语法友好表示, 专有排版) {
  const 表达式 甲 = 自("甲");
  const std::string 一 = "\n  ", 三 = "\n      ", 五 = "\n          ";
  const 排版例 表[] = {
      {"显式λ", 节(拉姆达抽象(显式), {绑("甲", 绑定变量(1))}), "λ甲." + 三 + "「 甲 」"},
      {"隐式λ", 节(拉姆达抽象(隐式), {绑("甲", 自("x"))}), "λ甲（隐式）." + 三 + "「 x 」"},
      {"合并λ", 节(拉姆达抽象(合并式), {绑("甲", 自("x"))}), "λ甲." + 三 + "「 x 」"},
      {"尾多参数λ", 节(拉姆达抽象(尾多参数形(2)), {绑("甲", 自("x"))}), "λ甲（尾多参数,2）." + 三 + "「 x 」"},
      {"多参数λ", 节(拉姆达抽象(多参数形(2)), {绑("甲", 绑("乙", 绑定变量(2)))}),
       "λ甲.乙.（多参数,2）" + 三 + "「 甲 」"},
      {"零参数λ", 节(拉姆达抽象(多参数形(0)), {自("x")}), "λ（多参数,0）" + 三 + "「 x 」"},
      {"常量分支", 节(常量模式匹配分支, {节(整数节点(3), 罄), 自("y")}), 一 + "有  (int:3)[]  则  " + 三 + "「 y 」"},
      {"变量分支", 节(变量模式匹配分支, {绑("甲", 绑定变量(1))}), 一 + "有  甲  则  " + 三 + "「 甲 」"},
      // Only the first binder is opened; the second stays in the one-line body.
      {"构造器分支", 节(唯一构造器模式匹配分支(3), {绑("甲", 绑("乙", 绑定变量(2)))}),
       一 + "有  ⌂(3)  甲  则  " + 三 + "乙.「 甲 」"},
      {"模式匹配",
       节(模式匹配, {自("s"), 节(变量模式匹配分支, {绑("甲", 自("y"))}), 节(常量模式匹配分支, {自("c"), 自("z")})}),
       一 + "鉴  「 s 」  而  " + 三 + "有  甲  则  " + 五 + "「 y 」" + 三 + "有  「 c 」  则  " + 五 + "「 z 」"},
      {"只有匹配值", 节(模式匹配, {自("s")}), 一 + "鉴  「 s 」  而  "},
      {"爻分支", 节(爻分支节点, {自("x"), 自("y"), 自("z")}),
       一 + "若  「 x 」" + 一 + "  则  " + 三 + "「 y 」" + 一 + " 否则 " + 三 + "「 z 」"},
      {"内联虑", 节(内联虑, {自("v"), 绑("甲", 绑定变量(1))}), 一 + "虑 甲  者  「 v 」  而 " + 一 + "「 甲 」"},
      {"内联虑带类型", 节(内联虑带类型, {自("t"), 自("v"), 绑("甲", 绑定变量(1))}),
       一 + "虑  甲  者  " + "\n          「 v 」" + "  而 " + 三 + 三 + "「 甲 」"},
      {"顺序执行", 节(顺序执行节点, {调用(自("a"), 自("b")), 自("x")}),
       一 + "虑 __ 者  " + 表达式表示(调用(自("a"), 自("b"))) + "  而 " + 一 + "「 x 」"},
      {"续延调用", 节(续延调用节点, {绑("甲", 绑定变量(1))}), 一 + "续延调用  甲." + 三 + "「 甲 」"},
      {"λ续延", 节(拉姆达抽象续延("k"), {绑("甲", 绑定变量(1))}), "λₖ(k)甲." + 三 + "「 甲 」"},
      {"λ续延无绑定", 节(拉姆达抽象续延无绑定("k"), {自("x")}), "λₖ(k)" + 三 + "「 x 」"},
      // A listed kind with another child count, or a kind with no layout.
      {"两个子的爻分支", 节(爻分支节点, {自("x"), 自("y")}), 一 + "如果[「 x 」；「 y 」]", true},
      {"空模式匹配", 节(模式匹配, 罄), 一 + "case[]", true},
      {"带类型λ", 节(拉姆达抽象带类型(显式), {绑("甲", 绑定变量(1))}), 一 + "λ（带类型）[甲.1]", true},
  };
  for (const 排版例& 例 : 表) {
    SCOPED_TRACE(例.名);
    EXPECT_BYTES(抽象语法友好表示(阳, 1, 例.式), 例.文字);
    // With 阴 only the fallbacks lose their leading newline.
    EXPECT_BYTES(抽象语法友好表示(阴, 1, 例.式), 例.回退 ? 例.文字.substr(一.size()) : 例.文字);
  }
}

// The bound value of an inline let sits four levels down, which shows once it
// is a block itself; the body stays at the let's own level.
TEST(抽象语法友好表示方法_抽象语法友好表示, 内联虑的值成块) {
  const 表达式 五层 = 调用链(5);
  const 表达式& 参 = 五层.子节点().尾().头();
  const 表达式 虑 = 节(内联虑, {五层, 绑("甲", 自("y"))});
  EXPECT_BYTES(抽象语法友好表示(阴, 0, 虑), "\n虑 甲  者  ap[\n" + 空格(16) + "「 f 」\n" + 空格(16) + ";\n" +
                                                空格(16) + 表达式表示(参) + "\n" + 空格(8) + "]  而 \n「 y 」");
}

// Unnamed binders draw their names when the printer reaches them, in the
// order of the text: the let's own binder before anything in its value, the
// first arm before the second.
TEST(抽象语法友好表示方法_抽象语法友好表示, 新名按书写顺序取得) {
  const 表达式 无名λ = 节(拉姆达抽象(显式), {绑定(可无, 绑定变量(1))});
  const 表达式 虑 =
      节(内联虑, {无名λ, 绑定(可无, 节(模式匹配, {自("s"), 节(变量模式匹配分支, {绑定(可无, 绑定变量(1))}),
                                                  节(变量模式匹配分支, {绑定(可无, 绑定变量(1))})}))});
  const 整数 n = 下个序数();
  const auto 名 = [&](int k) { return "绑" + std::to_string(n + k); };
  EXPECT_BYTES(抽象语法友好表示(阴, 0, 虑), "\n虑 " + 名(1) + "  者  λ" + 名(2) + ".\n" + 空格(12) + "「 " + 名(2) +
                                                " 」  而 \n鉴  「 s 」  而  \n    有  " + 名(3) +
                                                "  则  \n        「 " + 名(3) + " 」\n    有  " + 名(4) +
                                                "  则  \n        「 " + 名(4) + " 」");
  // A stored name that the body already uses freely is replaced by a fresh one.
  const 整数 m = 下个序数();
  const 表达式 撞名 = 节(拉姆达抽象(显式), {绑("甲", 节(元组构造节点, {绑定变量(1), 自("甲")}))});
  const std::string 新 = "甲" + std::to_string(m + 1);
  EXPECT_BYTES(抽象语法友好表示顶层(撞名), "λ" + 新 + ".\n    元组[「 " + 新 + " 」；「 甲 」]");
}

// A row that opens a binder where there is none passes 解构抽象's error on.
TEST(抽象语法友好表示方法_抽象语法友好表示, 无绑定可开时的错误) {
  const 表达式 非绑定 = 自("x");
  const 字符串 期望 = 事故([&] { 解构抽象(非绑定); });
  EXPECT_BYTES(期望, "23不可解构非绑定式：「 x 」");
  const 表达式 少一层 = 节(拉姆达抽象(多参数形(3)), {绑("甲", 绑("乙", 非绑定))});
  EXPECT_BYTES(事故([&] { 抽象语法友好表示顶层(少一层); }), 期望);
  EXPECT_BYTES(事故([&] { 抽象语法友好表示顶层(节(续延调用节点, {非绑定})); }), 期望);
  EXPECT_BYTES(事故([&] { 抽象语法友好表示顶层(节(内联虑, {自("v"), 非绑定})); }), 期望);
}

TEST(抽象语法友好表示方法_抽象语法友好表示, 表达式树组) {
  EXPECT_BYTES(表达式树组友好表示(罄), "");
  EXPECT_BYTES(表达式树组友好表示({{"甲", 阳, 自("x")}}), "甲（阳）的定义是：\n「 x 」");
  const 文件定义列 两项 = {{"甲", 阳, 自("x")}, {"乙", 阴, 节(爻分支节点, {自("c"), 自("y"), 自("z")})}};
  EXPECT_BYTES(
      表达式树组友好表示(两项),
      "甲（阳）的定义是：\n「 x 」\n乙（阴）的定义是：\n若  「 c 」\n  则  \n    「 y 」\n 否则 \n    「 z 」");
}

// Layouts that keep their children at the node's own level make deep trees
// with short lines; a million of them print on a small stack.
TEST(抽象语法友好表示方法_抽象语法友好表示, 深树在小栈上打印) {
  constexpr int 百万 = 1000000;
  测试::在小栈上运行(256 * 1024, [] {
    表达式 链 = 自("底");
    for (int i = 0; i < 百万; ++i) 链 = 节(顺序执行节点, {自("a"), 链});
    std::string 期望;
    for (int i = 0; i < 百万; ++i) 期望 += "\n虑 __ 者  「 a 」  而 ";
    期望 += "\n「 底 」";
    EXPECT_TRUE(抽象语法友好表示顶层(链) == 期望);
    // Conditions nest at the same level too, and a block of a million children.
    表达式 条件链 = 自("底");
    for (int i = 0; i < 百万; ++i) 条件链 = 节(爻分支节点, {条件链, 自("y"), 自("z")});
    const std::string 文 = 抽象语法友好表示(阴, 0, 条件链);
    EXPECT_EQ(文.size(),
              static_cast<std::size_t>(百万) * std::string("\n若  \n  则  \n    「 y 」\n 否则 \n    「 z 」").size() +
                  std::string("「 底 」").size());
    列构造器<表达式> 宽;
    for (int i = 0; i < 百万; ++i) 宽.加(调用(自("f"), 自("x")));
    const std::string 宽文 = 抽象语法友好表示(阴, 0, 节(元组构造节点, 宽.完成()));
    EXPECT_EQ(宽文.rfind("元组[", 0), 0u);
    EXPECT_EQ(宽文.size(),
              std::string("元组[").size() + 百万 * (9 + 表达式表示(调用(自("f"), 自("x"))).size() + 10) - 10 + 2);
  });
}

// A level's spaces alone can pass the run-time length limit; the printer
// ends the program as any join does, before it builds the text.
TEST(抽象语法友好表示方法_抽象语法友好表示, 拼接长度上限) {
  const char* 超限 = "字符串拼接结果超过运行时长度上限\n";
  const 整数 过限层 = 2147483648;  // 1 + 2 × 2147483648 bytes
  EXPECT_TRUE(测试::原生失败于([&] { 换行(过限层); }, 超限));
  EXPECT_TRUE(测试::原生失败于([] { 换行(INT64_MAX); }, 超限));
  // At the level itself, at the level of a body, a block child or a branch.
  EXPECT_TRUE(测试::原生失败于([&] { 抽象语法友好表示(阳, 过限层, 自("x")); }, 超限));
  EXPECT_TRUE(
      测试::原生失败于([&] { 抽象语法友好表示(阴, 过限层 - 2, 节(拉姆达抽象(显式), {绑("a", 自("x"))})); }, 超限));
  EXPECT_TRUE(测试::原生失败于([&] { 抽象语法友好表示(阴, 过限层 - 4, 调用链(5)); }, 超限));
  EXPECT_TRUE(测试::原生失败于(
      [&] {
        抽象语法友好表示(阴, 过限层, 节(爻分支节点, {自("c"), 自("y"), 自("z")}));
      },
      超限));
  // Below the limit the flag-less text at a huge level is the one-line form.
  EXPECT_BYTES(抽象语法友好表示(阴, 过限层, 自("x")), "「 x 」");
}

}  // namespace
}  // namespace 棠舟
