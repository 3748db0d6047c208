#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译步骤/语法分析/函数合集.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {
namespace {

文件定义列 分析(const 字符串& 源) { return 抽象语法解析编译单元顶层("f.tz", 词法解析顶层(源)); }

字符串 定义表示(const 文件定义列& 列) {
  return 间合("\n", 态射(列, [](const 文件定义列项& 项) {
                return std::get<0>(项) + (std::get<1>(项) ? " 阳 " : " 阴 ") + 表达式表示(std::get<2>(项));
              }));
}

// The tree that a statement's expression becomes, for comparison.
字符串 式表示(const 表达式& 式) { return 表达式表示(式); }

TEST(抽象语法分析, 语句转为文件定义) {
  EXPECT_TRUE(分析("").是罄());
  const 带注释编译单元 空单元 = 抽象语法解析编译单元带注释("f.tz", 罄);
  EXPECT_TRUE(空单元.声明列.是罄() && 空单元.文件尾注释.是罄());

  // Opaque and transparent definitions keep their transparency and the placeholder.
  const 表达式 占位 = 近似类型占位式();
  EXPECT_BYTES(定义表示(分析("「甲」者「乙」也。「丙」即「丁」也。")),
               "甲 阳 " + 式表示(式节点(定义声明近似类型节点(定义不透明), {占位, 自由变量("乙")})) + "\n丙 阳 " +
                   式表示(式节点(定义声明近似类型节点(定义透明), {占位, 自由变量("丁")})));
  // Bare expressions become anonymous opaque definitions, counter values increasing.
  const 整数 起 = 下个序数();
  const 文件定义列 两 = 分析("「甲」。「乙」。");
  ASSERT_EQ(长度(两), 2);
  EXPECT_BYTES(std::get<0>(两.头()), "《《内部匿名顶层表达式_" + 整数表示(起 + 1) + "》》");
  EXPECT_BYTES(std::get<0>(两.尾().头()), "《《内部匿名顶层表达式_" + 整数表示(起 + 2) + "》》");
  EXPECT_BYTES(式表示(std::get<2>(两.头())), 式表示(式节点(定义声明近似类型节点(定义不透明), {占位, 自由变量("甲")})));
  // Duplicates are kept, in order.
  EXPECT_EQ(长度(分析("「甲」者「乙」也。「甲」者「丙」也。")), 2);

  EXPECT_BYTES(测试::事故([] { 分析("『甲』者「乙」也。"); }),
               "顶层声明名称必须是自由变量，得到：" + 表达式表示(式节点(字符串节点("甲"), 罄)));
  // A constructor declaration is named by its constructor and kept whole.
  const 文件定义列 构 = 分析("「点」立「整数」也。");
  ASSERT_EQ(长度(构), 1);
  EXPECT_BYTES(std::get<0>(构.头()), "点");
  EXPECT_EQ(std::get<2>(构.头()).节点().种类(), 节点种类::构造声明近似类型节点);
  // File operations need a package context, which nothing here enables.
  EXPECT_BYTES(测试::事故([] { 分析("寻「甲」之「乙」之书。"); }), "缺少包上下文，请使用 tz棠构 构建 包名");
  // A statement that does not parse ends the analysis.
  // No later statement is parsed: the constructor declaration after it would
  // draw a counter value.
  const 整数 失败前 = 下个序数();
  EXPECT_BYTES(测试::事故([] { 分析("「甲」「乙」。「点」立「整数」也。"); }),
               "无法解析，可能的理解：\n\n输入是：[「 甲 」；「 乙 」]");
  EXPECT_EQ(下个序数(), 失败前 + 1);
}

TEST(抽象语法分析, 文件操作的近似定义) {
  const 整数 起 = 下个序数();
  const 文件定义列 全 = 添加文件操作近似定义(阳, 阳, 阳, {"甲", "乙"}, "乙.tz", 罄);
  // Drawn export, open, naming; each goes in front.
  EXPECT_BYTES(定义表示(全), "《《内部匿名顶层表达式_" + 整数表示(起 + 3) + "》》 阳 " +
                                 式表示(式节点(文件命名近似类型节点("乙", "乙.tz"), 罄)) + "\n《《内部匿名顶层表达式_" +
                                 整数表示(起 + 2) + "》》 阳 " + 式表示(式节点(文件打开近似类型节点("乙.tz"), 罄)) +
                                 "\n《《内部匿名顶层表达式_" + 整数表示(起 + 1) + "》》 阳 " +
                                 式表示(式节点(文件导出近似类型节点("乙.tz"), 罄)));
  EXPECT_EQ(长度(添加文件操作近似定义(阴, 阳, 阴, {"甲"}, "x", 罄)), 1);
}

TEST(抽象语法分析, 注释与语义标记) {
  // A comment-only statement goes to the next declaration as top-level comments.
  const 带注释编译单元 单元 = 抽象语法解析编译单元带注释("f.tz", 词法解析顶层("「：注一：」。「甲」。「：注二：」"));
  ASSERT_EQ(长度(单元.声明列), 1);
  EXPECT_EQ(单元.声明列.头().节点().种类(), 节点种类::顶层注释节点);
  EXPECT_EQ(单元.声明列.头().节点().列一(), 列<字符串>{"注一"});
  EXPECT_EQ(单元.文件尾注释, 列<字符串>{"注二"});
  EXPECT_EQ(长度(分析("「：注一：」。「甲」。「：注二：」")), 1);
  const 带注释编译单元 只注 = 抽象语法解析编译单元带注释("f.tz", 词法解析顶层("「：一：」。「：二：」"));
  EXPECT_TRUE(只注.声明列.是罄());
  EXPECT_EQ(只注.文件尾注释, (列<字符串>{"一", "二"}));

  // Marks of every statement in order; numerals become 数值标记.
  const auto [定义, 标记] = 抽象语法解析编译单元顶层及语义标记("f.tz", 词法解析顶层("「甲」者「三」也。「乙」。"));
  EXPECT_EQ(长度(定义), 2);
  EXPECT_EQ(标记, (列<语义标记草稿>{构造语义标记草稿(引用标识符标记, "甲"), 构造语义标记草稿(结构操作符标记, "者"),
                                    构造语义标记草稿(数值标记, "三"), 构造语义标记草稿(结构操作符标记, "也"),
                                    构造语义标记草稿(引用标识符标记, "乙")}));
  // The stored entry is the plain analysis.
  EXPECT_EQ(长度(读引用(抽象语法解析编译单元引用())("f.tz")(词法解析顶层("「甲」者「乙」也。"))), 1);
}

TEST(抽象语法分析_归并类型声明, 类型声明与其后定义合一) {
  const 表达式 占位 = 近似类型占位式();
  const 表达式 函型 = 式节点(箭头类型节点, {自由变量("A"), 自由变量("B")});
  const 表达式 λ = 式节点(拉姆达抽象(显式), {绑定(可有(字符串("x")), 绑定变量(1))});
  auto 定义 = [&](const 字符串& 名, const 表达式& 值) {
    return 文件定义列项(名, 阴, 式节点(定义声明近似类型节点(定义透明), {占位, 值}));
  };
  auto 类型声明 = [](const 字符串& 名, const 表达式& 类型) {
    return 文件定义列项(名, 阳, 式节点(类型声明近似类型节点, {类型}));
  };
  // A function type gets a recursion node even for a non-lambda value; its
  // own name points at the recursion binder.
  const 文件定义列 合 =
      归并类型声明文件定义列({类型声明("f", 函型), 定义("f", 自由变量("f")), 定义("g", 自由变量("g"))});
  ASSERT_EQ(长度(合), 2);
  EXPECT_TRUE(std::get<1>(合.头()));
  EXPECT_BYTES(表达式表示(std::get<2>(合.头())),
               表达式表示(式节点(定义声明近似类型节点(定义透明),
                                 {函型, 式节点(递归节点, {函型, 绑定(可有(字符串("f")), 绑定变量(1))})})));
  // An undeclared definition stays exactly as it came.
  EXPECT_FALSE(std::get<1>(合.尾().头()));
  // A lambda value under a plain type also recurses; neither: no binder, the
  // own name left as an unbound variable.
  EXPECT_EQ(按需自动递归定义(自由变量("T"), 绑定(可有(字符串("f")), λ)),
            式节点(递归节点, {自由变量("T"), 绑定(可有(字符串("f")), λ)}));
  EXPECT_EQ(按需自动递归定义(自由变量("T"), 进行抽象("f", 自由变量("f"))), 绑定变量(1));
  const 表达式 已递归 = 式节点(递归节点, {自由变量("T"), 自由变量("v")});
  EXPECT_EQ(按需自动递归定义(函型, 已递归), 已递归);
  EXPECT_TRUE(需要自动递归的类型(式节点(隐式派类型节点(1), {自由变量("T")})));
  EXPECT_TRUE(需要自动递归的定义(绑定(可无, 绑定(可无, λ))));
  EXPECT_EQ(去除顶层绑定(绑定(可无, 绑定(可无, λ))), 绑定(可无, λ));

  EXPECT_BYTES(测试::事故([&] { 归并类型声明文件定义列({类型声明("f", 函型)}); }),
               "类型声明之后必须紧接其定义：期待定义f，但已经到达文件结尾");
  EXPECT_BYTES(测试::事故([&] {
                 归并类型声明文件定义列({类型声明("f", 函型), 定义("g", 自由变量("g"))});
               }),
               "类型声明之后必须紧接其定义：期待定义f，得到定义g");
  EXPECT_BYTES(测试::事故([&] {
                 归并类型声明文件定义列({类型声明("f", 函型), 类型声明("f", 函型)});
               }),
               "类型声明之后必须紧接其定义：期待定义f，得到" + 表达式表示(式节点(类型声明近似类型节点, {函型})));
  // Through the whole analysis: the declaration and definition collapse.
  EXPECT_EQ(长度(分析("「f」乃「整数」也。「f」即「三」也。「g」者「f」也。")), 2);
}

TEST(抽象语法分析_标识符字面量, 解析为内建与数值节点) {
  struct 例 {
    const char* 名;
    表达式 得;
  };
  const 例 各例[] = {
      {"阳", 式节点(内建节点(内建爻阳), 罄)},
      {"阴", 式节点(内建节点(内建爻阴), 罄)},
      {"元", 式节点(内建节点(内建有元), 罄)},
      {"《《内建类型：整数》》", 式节点(内建节点(内建类型整数), 罄)},
      {"《《内建类型：整数》》甲", 自由变量("《《内建类型：整数》》甲")},
      {"零", 式节点(整数节点(0), 罄)},
      {"一二", 式节点(整数节点(12), 罄)},
      {"3.5", 式节点(小数节点(3.5, {"3", "5"}), 罄)},
      {"三点五", 式节点(小数节点(3.5, {"3", "5"}), 罄)},
      {"十二", 自由变量("十二")},
      {"1.2.3", 自由变量("1.2.3")},
  };
  for (const 例& e : 各例) EXPECT_EQ(解析标识符字面量(自由变量(e.名)), e.得) << e.名;
  // Reached inside binders and under nodes; bound variables untouched.
  const 表达式 树 =
      式节点(递归节点, {自由变量("阳"), 绑定(可有(字符串("阳")), 式节点(函数调用, {绑定变量(1), 自由变量("七")}))});
  EXPECT_EQ(解析标识符字面量(树),
            式节点(递归节点, {式节点(内建节点(内建爻阳), 罄),
                              绑定(可有(字符串("阳")), 式节点(函数调用, {绑定变量(1), 式节点(整数节点(7), 罄)}))}));
  EXPECT_EQ(解析语义标记草稿标识符字面量(构造语义标记草稿(引用标识符标记, "七")), 构造语义标记草稿(数值标记, "七"));
  EXPECT_EQ(解析语义标记草稿标识符字面量(构造语义标记草稿(引用标识符标记, "阳")),
            构造语义标记草稿(引用标识符标记, "阳"));
  EXPECT_EQ(解析语义标记草稿标识符字面量(构造语义标记草稿(字符串标记, "七")), 构造语义标记草稿(字符串标记, "七"));
}

TEST(抽象语法分析_标识符字面量, 内建常量按表与逐一比较同果) {
  // Every constant's own text, its near misses, and other identifiers.
  std::vector<字符串> 名们{"", "阳", "甲", "《《内建", "《《内建类型：整数》》甲"};
  for (const 内建常量 量 : 所有内建常量()) {
    const 字符串 文 = 内建常量表示(量);
    名们.push_back(文);
    名们.push_back(文.substr(0, 文.size() - 1));
    名们.push_back(文 + "》");
  }
  for (const 字符串& 名 : 名们) {
    const 或可有<内建常量> 快 = 尝试解析标识符为内建常量(名);
    const 或可有<内建常量> 参 = 尝试解析标识符为内建常量_参照(名);
    ASSERT_EQ(快.是可有(), 参.是可有()) << 名;
    if (快.是可有()) {
      EXPECT_EQ(快.内容(), 参.内容()) << 名;
    }
  }
}

TEST(抽象语法分析, 深层嵌套不依赖调用栈) {
  // Each lambda stays open until the end of the statement, so the stack, the
  // continuation search and the final reductions all grow with the input.
  字符串 源 = "「f」者";
  for (int i = 0; i < 600; ++i) 源 += "会「x」而";
  源 += "「x」也。";
  const 列<表达式> 词法列 = 词法解析顶层(源);
  测试::在小栈上运行(64 * 1024, [&] {
    const 文件定义列 定义 = 抽象语法解析编译单元顶层("f.tz", 词法列);
    EXPECT_EQ(长度(定义), 1);
  });
}

}  // namespace
}  // namespace 棠舟
