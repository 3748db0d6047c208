#include "编译器核心/编译步骤/语法分析/注释操作.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "testkit.hpp"
#include "事故.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"

namespace 棠舟 {
namespace {

表达式 注(列<字符串> 前, 列<字符串> 后, 表达式 x) {
  return 式节点(带注释节点(std::move(前), std::move(后)), {std::move(x)});
}

TEST(注释操作, 表层注释只看最外层的单子包装) {
  const 表达式 甲 = 自由变量("甲");
  EXPECT_EQ(表达式表层前置注释(注({"a", "b"}, {"c"}, 甲)), (列<字符串>{"a", "b"}));
  EXPECT_EQ(表达式表层后置注释(注({"a", "b"}, {"c"}, 甲)), (列<字符串>{"c"}));
  // Under a top-level wrapper, or on a node with two children, there are none.
  const 表达式 顶层 = 式节点(顶层注释节点({"t"}, 罄), {注({"a"}, 罄, 甲)});
  EXPECT_TRUE(表达式表层前置注释(顶层).是罄());
  EXPECT_TRUE(表达式表层前置注释(式节点(带注释节点({"a"}, 罄), {甲, 甲})).是罄());
  EXPECT_TRUE(表达式表层后置注释(甲).是罄());
}

TEST(注释操作, 添加与转移) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 已注 = 注({"a"}, {"x"}, 甲);
  EXPECT_TRUE(添加注释列到表达式(甲, 罄, 罄).同一(甲));
  EXPECT_TRUE(添加注释列到表达式(已注, 罄, 罄).同一(已注));
  // Added comments come after those already there, list by list.
  EXPECT_EQ(添加注释列到表达式(已注, {"b"}, {"y"}), 注({"a", "b"}, {"x", "y"}, 甲));
  EXPECT_EQ(添加注释列到表达式(甲, {"b"}, 罄), 注({"b"}, 罄, 甲));
  // A top-level wrapper, or a wrapper with two children, is wrapped in turn.
  const 表达式 顶层 = 式节点(顶层注释节点({"t"}, 罄), {甲});
  EXPECT_EQ(添加注释列到表达式(顶层, {"b"}, 罄), 注({"b"}, 罄, 顶层));

  const 表达式 目标 = 式节点(整数节点(1), 罄);
  EXPECT_TRUE(转移表达式表层注释(甲, 目标).同一(目标));
  EXPECT_EQ(转移表达式表层注释(已注, 注({"p"}, {"q"}, 目标)), 注({"p", "a"}, {"q", "x"}, 目标));
}

表达式 顶(列<字符串> 前, 列<字符串> 后, 表达式 x) {
  return 式节点(顶层注释节点(std::move(前), std::move(后)), {std::move(x)});
}
表达式 字(const char* c) { return 式节点(具体字符节点(c), 罄); }
表达式 串(const char* s) { return 式节点(字符串节点(s), 罄); }
表达式 词注(const char* t, 注释方向 d) { return 式节点(词法注释节点(t, d), 罄); }

TEST(注释操作, 读词法注释) {
  const 表达式 注释 = 词注("t", 后置注释);
  EXPECT_TRUE(表达式是词法注释(注释));
  EXPECT_BYTES(词法注释文字(注释), "t");
  EXPECT_EQ(词法注释方向(注释), 后置注释);
  EXPECT_EQ(词法注释方向(词注("", 前置注释)), 前置注释);
  // Only the childless shape is one.
  const 表达式 带子 = 式节点(词法注释节点("t", 前置注释), {字("a")});
  for (const 表达式& 非 : {带子, 字("a"), 自由变量("a")}) {
    EXPECT_FALSE(表达式是词法注释(非));
    EXPECT_BYTES(测试::事故([&] { 词法注释文字(非); }), "期待词法注释节点");
    EXPECT_BYTES(测试::事故([&] { 词法注释方向(非); }), "期待词法注释节点");
  }
}

TEST(注释操作, 剥去表层包装与可承载) {
  const 表达式 甲 = 自由变量("甲");
  EXPECT_EQ(去除表达式表层注释(注({"a"}, 罄, 顶({"t"}, 罄, 注(罄, {"b"}, 甲)))), 甲);
  const 表达式 两子 = 式节点(带注释节点({"a"}, 罄), {甲, 甲});
  EXPECT_TRUE(去除表达式表层注释(两子).同一(两子));
  EXPECT_TRUE(去除表达式表层注释(注({"a"}, 罄, 两子)).同一(两子));

  struct 例 {
    表达式 式;
    爻 可承载;
  };
  const 例 各例[] = {
      {甲, 阳},
      {注({"a"}, 罄, 顶({"t"}, 罄, 甲)), 阳},
      {串("s"), 阳},
      {注(罄, {"b"}, 串("s")), 阳},
      {式节点(字符串节点("s"), {甲}), 阴},
      {字("若"), 阴},
      {词注("t", 前置注释), 阴},
      {绑定变量(1), 阴},
      {两子, 阴},
  };
  for (const auto& [式, 可承载] : 各例) EXPECT_EQ(表达式可承载词法注释(式), 可承载) << 表达式表示(式);

  EXPECT_EQ(去除词法注释列({词注("a", 前置注释), 字("若"), 词注("b", 后置注释), 甲}), (列<表达式>{字("若"), 甲}));
}

TEST(注释操作, 逐个添加保持次序) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 x = 添加单个注释到表达式(添加单个注释到表达式(甲, "a", 前置注释), "b", 前置注释);
  EXPECT_EQ(x, 注({"a", "b"}, 罄, 甲));
  EXPECT_EQ(添加单个注释到表达式(x, "c", 后置注释), 注({"a", "b"}, {"c"}, 甲));
}

TEST(注释操作, 去除表达式注释) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 原 =
      注({"a"}, 罄,
         式节点(函数调用,
                {顶({"t"}, 罄, 注(罄, {"b"}, 甲)), 绑定(可有(字符串("x")), 注({"c"}, 罄, 绑定变量(1))),
                 式节点(带注释节点({"d"}, 罄), {注({"e"}, 罄, 甲), 串("s")}), 式节点(顶层注释节点(罄, 罄), 罄)}));
  // Wrappers with another child count are ordinary nodes, stripped inside.
  EXPECT_EQ(去除表达式注释(原),
            式节点(函数调用, {甲, 绑定(可有(字符串("x")), 绑定变量(1)), 式节点(带注释节点({"d"}, 罄), {甲, 串("s")}),
                              式节点(顶层注释节点(罄, 罄), 罄)}));
  // A tree without comments comes back as the very same tree.
  const 表达式 无注 = 式节点(函数调用, {甲, 绑定(可无, 串("s"))});
  EXPECT_TRUE(去除表达式注释(无注).同一(无注));

  for (const 表达式& 有词注 : {绑定(可无, 词注("t", 前置注释)), 注({"a"}, 罄, 词注("t", 后置注释)),
                               式节点(函数调用, {甲, 式节点(元组构造节点, {词注("t", 后置注释)})})}) {
    EXPECT_BYTES(测试::事故([&] { 去除表达式注释(有词注); }), "词法注释尚未归属表达式");
  }
}

TEST(注释操作, 深树在小栈上去除注释) {
  表达式 树 = 自由变量("甲");
  for (int i = 0; i < 200000; ++i) {
    树 = 式节点(函数调用, {注({"a"}, 罄, 树), 串("s")});
    if (i % 3 == 0) 树 = 绑定(可无, 树);
  }
  测试::在小栈上运行(64 * 1024, [&] {
    表达式 结果 = 去除表达式注释(树);
    int 层 = 0;
    while (!结果.是自由变量()) {
      结果 = 结果.是绑定() ? 表达式(结果.绑定体()) : 表达式(结果.子节点().头());
      ++层;
    }
    EXPECT_EQ(层, 200000 + 200000 / 3 + 1);
  });
}

TEST(注释操作, 最近承载元素) {
  const 表达式 甲 = 自由变量("甲");
  const 列<表达式> 无承载{字("若"), 词注("t", 前置注释), 字("则")};
  const auto [有, 同] = 向词法列最近承载元素添加注释(无承载, "c", 后置注释);
  EXPECT_FALSE(有);
  EXPECT_EQ(同, 无承载);
  // Only the first carrier changes; the walk passes any non-carriers.
  const auto [已, 新] = 向词法列最近承载元素添加注释({字("若"), 字("则"), 甲, 串("s")}, "c", 前置注释);
  EXPECT_TRUE(已);
  EXPECT_EQ(新, (列<表达式>{字("若"), 字("则"), 注({"c"}, 罄, 甲), 串("s")}));
}

// A statement's lexemes, from source text.
列<表达式> 词(const char* 文本) { return 词法解析顶层(文本); }

TEST(注释操作, 语句内部注释的附着) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 乙 = 自由变量("乙");
  struct 例 {
    const char* 文本;
    列<表达式> 词素;
    列<字符串> 未附前置, 未附后置;
  };
  const 例 各例[] = {
      // Trailing comments look left, past non-carriers; two on one carrier stay
      // in source order.
      {"「甲」若「：t：」", {注(罄, {"t"}, 甲), 字("若")}, 罄, 罄},
      {"「甲」「：a：」「：b：」", {注(罄, {"a", "b"}, 甲)}, 罄, 罄},
      {"若则「：t：」", {字("若"), 字("则")}, 罄, {"t"}},
      // Leading comments look right.
      {"「：a：」「：b：」若「甲」", {字("若"), 注({"a", "b"}, 罄, 甲)}, 罄, 罄},
      {"「甲」\n「：a：」若", {甲, 字("若")}, {"a"}, 罄},
      // A leading comment reaches a carrier that already carries a trailing one.
      {"「：p：」「甲」「：t：」", {注({"p"}, {"t"}, 甲)}, 罄, 罄},
      {"「：p：」若『s』「：t：」\n「：q：」则「乙」「：u：」\n「：z：」",
       {字("若"), 注({"p"}, {"t"}, 串("s")), 字("则"), 注({"q"}, {"u"}, 乙)},
       {"z"},
       罄},
  };
  for (const auto& [文本, 词素, 未附前置, 未附后置] : 各例) {
    const auto [l, p, t] = 附着语句内部注释(词(文本));
    EXPECT_EQ(l, 词素) << 文本 << " → " << 表达式列表示(l);
    EXPECT_EQ(p, 未附前置) << 文本;
    EXPECT_EQ(t, 未附后置) << 文本;
  }

  // Each half on its own: the trailing pass keeps leading comments in place,
  // and the leading pass refuses a trailing comment.
  const auto [只后, 未后] = 附着后置词法注释(词("「：p：」「甲」「：t：」"));
  EXPECT_EQ(只后, (列<表达式>{词注("p", 前置注释), 注(罄, {"t"}, 甲)}));
  EXPECT_TRUE(未后.是罄());
  EXPECT_BYTES(测试::事故([&] { 附着前置词法注释(词("「：p：」「甲」「：t：」")); }), "后置词法注释未在前一步处理");
  EXPECT_BYTES(测试::事故([&] { 附着前置词法注释(词("若「：t：」「：p：」")); }), "后置词法注释未在前一步处理");
}

// Random lexeme runs, with and without comments, through the attachment and
// through its two passes run in turn.
TEST(注释操作, 一个承载的许多后置注释) {
  // Every trailing comment of a long run goes to the same carrier: they are
  // added together, in order, however many they are (one by one, each would
  // copy the carrier's list so far).
  const 字符串 文本 = "「甲」" + [] {
    字符串 t;
    for (int i = 0; i < 200000; ++i) t += "「：" + std::to_string(i) + "：」";
    return t;
  }() + "『s』「：尾：」";
  const auto [附着, 未附着] = 附着后置词法注释(词法解析顶层(文本));
  EXPECT_TRUE(未附着.是罄());
  ASSERT_EQ(长度(附着), 2);
  const 列<字符串>& 甲的 = 附着.头().节点().列二();
  ASSERT_EQ(长度(甲的), 200000);
  EXPECT_EQ(甲的.头(), "0");
  EXPECT_EQ(第N个(199999, 甲的), "199999");
  EXPECT_EQ(附着.尾().头().节点().列二(), 列<字符串>{"尾"});
}

TEST(注释操作, 语句内部注释与两遍一致) {
  const char* 片[] = {"「甲」", "『s』", "若", "则", "「：p：」", "「：t：」", "\n", "【", "】"};
  std::mt19937 源(7);
  for (int 轮 = 0; 轮 < 400; ++轮) {
    字符串 文本;
    const int 长 = static_cast<int>(源() % 12);
    const bool 无注 = 轮 % 2 == 0;
    for (int i = 0; i < 长; ++i) {
      std::size_t k = 源() % std::size(片);
      if (无注 && (k == 4 || k == 5)) k = 0;
      文本 += 片[k];
    }
    const 列<表达式> 词素 = 词法解析顶层(文本);
    const auto [l, p, t] = 附着语句内部注释(词素);
    const auto [l1, 后置] = 附着后置词法注释(词素);
    const auto [l2, 前置] = 附着前置词法注释(l1);
    EXPECT_EQ(l, l2) << 文本;
    EXPECT_EQ(p, 前置) << 文本;
    EXPECT_EQ(t, 后置) << 文本;
  }
}

TEST(注释操作, 分离语句首尾注释) {
  const 表达式 甲 = 自由变量("甲");
  const 列<表达式> 只注释 = 词("「：a：」「：b：」\n「：c：」");
  const auto [开头, 余] = 分离语句开头注释(只注释);
  EXPECT_EQ(开头, (列<字符串>{"a", "b", "c"}));
  EXPECT_TRUE(余.是罄());
  const auto [前, 末尾] = 分离语句末尾注释(只注释);
  EXPECT_TRUE(前.是罄());
  EXPECT_EQ(末尾, (列<字符串>{"a", "b", "c"}));

  const 列<表达式> 语句 = 词("「：a：」「甲」「：m：」若「：b：」「：c：」");
  const auto [开头2, 余2] = 分离语句开头注释(语句);
  EXPECT_EQ(开头2, (列<字符串>{"a"}));
  EXPECT_EQ(余2, (列<表达式>{甲, 词注("m", 后置注释), 字("若"), 词注("b", 后置注释), 词注("c", 后置注释)}));
  const auto [前2, 末尾2] = 分离语句末尾注释(余2);
  EXPECT_EQ(前2, (列<表达式>{甲, 词注("m", 后置注释), 字("若")}));
  EXPECT_EQ(末尾2, (列<字符串>{"b", "c"}));
  // Ending in a lexeme that is not a comment: unchanged, no texts.
  const auto [前3, 末尾3] = 分离语句末尾注释(前2);
  EXPECT_EQ(前3, 前2);
  EXPECT_TRUE(末尾3.是罄());
}

TEST(注释操作, 顶层注释) {
  const 表达式 甲 = 自由变量("甲");
  const 表达式 已注 = 注({"x"}, 罄, 甲);
  EXPECT_TRUE(添加顶层注释到表达式(已注, 罄, 罄).同一(已注));
  // Added leading comments go in front, trailing ones after.
  EXPECT_EQ(添加顶层注释到表达式(添加顶层注释到表达式(甲, {"a"}, 罄), {"b"}, 罄), 顶({"b", "a"}, 罄, 甲));
  EXPECT_EQ(添加顶层注释到表达式(添加顶层注释到表达式(甲, 罄, {"a"}), 罄, {"b"}), 顶(罄, {"a", "b"}, 甲));
  EXPECT_EQ(添加顶层注释到表达式(顶({"p"}, {"s"}, 甲), {"q", "r"}, {"t"}), 顶({"q", "r", "p"}, {"s", "t"}, 甲));
  // An expression wrapper is wrapped, not merged.
  EXPECT_EQ(添加顶层注释到表达式(已注, {"a"}, 罄), 顶({"a"}, 罄, 已注));
}

TEST(注释操作, 带注释编译单元) {
  const 表达式 甲 = 自由变量("甲");
  const 带注释编译单元 空 = 构造带注释编译单元(罄, {"c"});
  const 带注释编译单元 尾 = 带注释编译单元添加待定顶层注释(空, {"a", "b"});
  EXPECT_TRUE(带注释编译单元声明列(尾).是罄());
  EXPECT_EQ(带注释编译单元文件尾注释(尾), (列<字符串>{"a", "b", "c"}));

  // Built from the last statement back: a declaration with its opening comment
  // "o", then the comment-only statement before it, whose texts lead it.
  const 带注释编译单元 一 = 构造带注释编译单元({添加顶层注释到表达式(甲, {"o"}, 罄), 甲}, {"z"});
  const 带注释编译单元 二 = 带注释编译单元添加待定顶层注释(一, {"c1", "c2"});
  EXPECT_EQ(带注释编译单元声明列(二), (列<表达式>{顶({"c1", "c2", "o"}, 罄, 甲), 甲}));
  EXPECT_EQ(带注释编译单元文件尾注释(二), (列<字符串>{"z"}));
  EXPECT_EQ(带注释编译单元添加待定顶层注释(二, 罄).声明列, 二.声明列);
}

// The attachment passes against their definitions read literally (the
// trailing one rescanning the reversed prefix, the leading one recursive), on
// every statement of up to six lexemes made of two kinds of carrier, a
// non-carrier and the two kinds of comment, each comment with its own text.
std::pair<列<表达式>, 列<字符串>> 参照后置(const 列<表达式>& 式们) {
  列<表达式> 已过;
  列<字符串> 未附着;
  for (const 表达式& 当前 : 式们) {
    if (表达式是词法注释(当前) && 词法注释方向(当前) == 后置注释) {
      auto [a, r] = 向词法列最近承载元素添加注释(已过, 词法注释文字(当前), 后置注释);
      if (a) {
        已过 = r;
      } else {
        未附着 = 附加(未附着, 列<字符串>{词法注释文字(当前)});
      }
    } else {
      已过 = 缀(当前, 已过);
    }
  }
  return {反转(已过), 未附着};
}

std::pair<列<表达式>, 列<字符串>> 参照前置(const 列<表达式>& 式们) {
  if (式们.是罄()) return {罄, 罄};
  const 表达式& 当前 = 式们.头();
  if (表达式是词法注释(当前) && 词法注释方向(当前) == 后置注释) 发生事故("后置词法注释未在前一步处理");
  if (表达式是词法注释(当前)) {
    auto [a, r] = 向词法列最近承载元素添加注释(式们.尾(), 词法注释文字(当前), 前置注释);
    if (a) return 参照前置(r);
    auto [l, u] = 参照前置(式们.尾());
    return {l, 缀(词法注释文字(当前), u)};
  }
  auto [l, u] = 参照前置(式们.尾());
  return {缀(当前, l), u};
}

TEST(注释操作, 附着与定义逐字一致) {
  const auto 造 = [](int 种, int 位) {
    字符串 t = "c";
    t += std::to_string(位);
    switch (种) {
      case 0: return 自由变量("甲");
      case 1: return 串("s");
      case 2: return 字("若");
      case 3: return 词注(t.c_str(), 前置注释);
      default: return 词注(t.c_str(), 后置注释);
    }
  };
  for (int 长 = 0; 长 <= 6; ++长) {
    int 总 = 1;
    for (int i = 0; i < 长; ++i) 总 *= 5;
    for (int 码 = 0; 码 < 总; ++码) {
      列构造器<表达式> 构造;
      for (int i = 0, c = 码; i < 长; ++i, c /= 5) 构造.加(造(c % 5, i));
      const 列<表达式> 式们 = 构造.完成();
      ASSERT_EQ(附着后置词法注释(式们), 参照后置(式们)) << 表达式列表示(式们);
      const 字符串 甲 = 测试::事故([&] { 参照前置(式们); });
      const 字符串 乙 = 测试::事故([&] { 附着前置词法注释(式们); });
      ASSERT_EQ(甲, 乙) << 表达式列表示(式们);
      if (甲 == "<none>") {
        ASSERT_EQ(附着前置词法注释(式们), 参照前置(式们)) << 表达式列表示(式们);
      }
    }
  }
}

// The trailing split as first written (two passes, the kept part always
// copied), and the comment scan, on random lexeme runs.
std::pair<列<表达式>, 列<字符串>> 参照末尾(const 列<表达式>& 式们) {
  std::size_t 保留 = 0, i = 0;
  for (const 表达式& x : 式们) {
    ++i;
    if (!表达式是词法注释(x)) 保留 = i;
  }
  列构造器<表达式> 前段;
  列构造器<字符串> 文字们;
  i = 0;
  for (const 表达式& x : 式们) {
    if (i++ < 保留) {
      前段.加(x);
    } else {
      文字们.加(词法注释文字(x));
    }
  }
  if (保留 == i) return {式们, 罄};
  return {前段.完成(), 文字们.完成()};
}

TEST(注释操作, 末尾分离与含注释检查与参照一致) {
  const char* 片[] = {"「甲」", "『s』", "若", "「：p：」", "「：t：」", "\n"};
  std::mt19937 源(23);
  for (int 轮 = 0; 轮 < 2000; ++轮) {
    字符串 文本;
    const int 长 = static_cast<int>(源() % 8);
    for (int i = 0; i < 长; ++i) 文本 += 片[源() % std::size(片)];
    const 列<表达式> 词素 = 词法解析顶层(文本);
    const auto [前, 末] = 分离语句末尾注释(词素);
    const auto [参前, 参末] = 参照末尾(词素);
    ASSERT_EQ(前, 参前) << 文本;
    ASSERT_EQ(末, 参末) << 文本;
    bool 有 = false;
    for (const 表达式& x : 词素) 有 = 有 || 表达式是词法注释(x);
    ASSERT_EQ(词法列含注释(词素), 有) << 文本;
    if (!有) {
      // Nothing for the comment steps to do: each hands the list back.
      EXPECT_TRUE(前.同一(词素));
      EXPECT_TRUE(分离语句开头注释(词素).second.同一(词素));
      EXPECT_TRUE(std::get<0>(附着语句内部注释(词素)).同一(词素));
    }
  }
}

}  // namespace
}  // namespace 棠舟
