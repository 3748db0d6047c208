#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"

#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "事故.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译步骤/语法分析/具体语法树.hpp"
#include "编译器核心/编译步骤/语法分析/函数合集.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.hpp"
#include "编译器核心/编译步骤/语法分析/整数小数解析.hpp"
#include "编译器核心/编译步骤/语法分析/注释操作.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"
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

// ---------------------------------------------------------------------------
// The fast paths against the oracles: the steps as first written.

// Counter values in a text ("#N" in trees, anonymous names), relative to 起.
字符串 相对数(const 字符串& 文, 整数 起) {
  字符串 出;
  const 字符串 名头 = "内部匿名顶层表达式_";
  for (std::size_t i = 0; i < 文.size(); ++i) {
    std::size_t j;
    if (文[i] == '#') {
      j = i + 1;
    } else if (文.compare(i, 名头.size(), 名头) == 0) {
      j = i + 名头.size();
    } else {
      出 += 文[i];
      continue;
    }
    出.append(文, i, j - i);
    const std::size_t 数起 = j;
    long long 值 = 0;
    for (; j < 文.size() && 文[j] >= '0' && 文[j] <= '9'; ++j) 值 = 值 * 10 + (文[j] - '0');
    if (j > 数起) {
      出 += "+";
      出 += std::to_string(值 - 起);
    }
    i = j - 1;
  }
  return 出;
}

// A run of f: what it raised ("<none>"), how many counter values it drew, and
// what it gave, its anonymous names told relative to the counter at its start.
struct 结局 {
  字符串 错;
  整数 抽数;
  字符串 得;
  bool operator==(const 结局&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const 结局& r) {
    return o << "错：" << r.错 << " 抽数：" << r.抽数 << "\n" << r.得;
  }
};

template <class F>
结局 运行(F&& f) {
  const 整数 起 = 下个序数();
  字符串 得;
  const 字符串 错 = 测试::事故([&] { 得 = f(起); });
  return {相对数(错, 起), 下个序数() - 起 - 1, 得};
}

字符串 相对名(const 字符串& 名, 整数 起) {
  const 字符串 前 = "《《内部匿名顶层表达式_";
  if (名.rfind(前, 0) != 0) return 名;
  const 字符串 数 = 名.substr(前.size(), 名.size() - 前.size() - 字符串("》》").size());
  return "匿名+" + std::to_string(std::stoll(数) - 起);
}

字符串 相对定义表示(const 文件定义列& 列, 整数 起) {
  字符串 出;
  for (const auto& [名, 公开, 式] : 列)
    出 += 相对名(名, 起) + (公开 ? " 阳 " : " 阴 ") + 相对数(表达式表示(式), 起) + "\n";
  return 出;
}

字符串 标记表示(const 列<语义标记草稿>& 标记) {
  字符串 出;
  for (const 语义标记草稿& m : 标记) 出 += std::to_string(static_cast<int>(m.种类)) + ":" + m.文字 + " ";
  return 出;
}

字符串 单元表示(const 带注释编译单元& 单元, 整数 起 = 0) {
  字符串 出;
  for (const 表达式& 式 : 单元.声明列) 出 += 相对数(表达式表示(式), 起) + "\n";
  出 += "尾：";
  for (const 字符串& t : 单元.文件尾注释) 出 += t + "；";
  return 出;
}

// Random files: definitions, bare expressions, type declarations with or
// without the definition they need, literal identifiers, statements that do
// not parse, comments between any two lexemes, comment-only statements and
// comments at the end of the file.
字符串 随机文件(std::mt19937& 源, bool 带注释) {
  const std::vector<std::vector<const char*>> 句式 = {
      {"「甲」", "者", "「乙」", "也"},
      {"「甲」", "即", "『串』", "也"},
      {"「丙」", "者", "「三」", "也"},
      {"「丁」", "者", "「阳」", "也"},
      {"「戊」", "者", "「3.5」", "也"},
      {"「己」", "者", "「《《内建爻：阴》》」", "也"},
      {"「依赖」", "者", "「列」", "【", "『甲』", "，", "「元」", "，", "「一二」", "】", "也"},
      {"「选项」", "者", "「典」", "【", "「甲」", "者", "『一』", "也", "，", "「乙」", "者", "「二」", "也", "】",
       "也"},
      {"「甲」"},
      {"「七」"},
      {"「f」", "乃", "「整数」", "也"},
      {"「f」", "即", "「三」", "也"},
      {"「g」", "即", "「f」", "也"},
      {"「点」", "立", "「整数」", "也"},
  };
  const int 句数 = static_cast<int>(源() % 8);
  字符串 文本;
  int 注号 = 0;
  auto 注 = [&] {
    ++注号;
    return "「：注" + std::to_string(注号) + "：」" + (源() % 2 ? "" : "\n");
  };
  for (int i = 0; i < 句数; ++i) {
    if (带注释 && 源() % 6 == 0) {
      // A comment-only statement.
      文本 += 注();
      if (源() % 2) 文本 += 注();
      文本 += "。";
      continue;
    }
    const auto& 词 = 句式[源() % 句式.size()];
    // Now and then a statement that does not parse.
    if (源() % 25 == 0) 文本 += "「甲」「乙」";
    for (const char* w : 词) {
      if (带注释 && 源() % 4 == 0) 文本 += 注();
      文本 += w;
    }
    if (带注释 && 源() % 4 == 0) 文本 += 注();
    文本 += "。";
  }
  if (带注释 && 源() % 3 == 0) 文本 += 注();
  return 文本;
}

TEST(抽象语法分析_参照, 随机文件与参照同果) {
  std::mt19937 源(11);
  int 有错 = 0, 有注 = 0;
  for (int 轮 = 0; 轮 < 600; ++轮) {
    const bool 带注释 = 轮 % 2 == 1;
    const 字符串 文本 = 随机文件(源, 带注释);
    const 列<表达式> 词法列 = 词法解析顶层(文本);
    有注 += 带注释;
    // The plain road.
    const 结局 快 = 运行([&](整数 起) { return 相对定义表示(抽象语法解析编译单元顶层("f.tz", 词法列), 起); });
    const 结局 参 = 运行([&](整数 起) { return 相对定义表示(抽象语法解析编译单元_参照("f.tz", 词法列), 起); });
    ASSERT_EQ(快, 参) << 文本 << "\n" << 快.错 << "\n" << 参.错;
    有错 += 快.错 != "<none>";
    // With the marks.
    const 结局 快标 = 运行([&](整数 起) {
      const auto [定义, 标记] = 抽象语法解析编译单元顶层及语义标记("f.tz", 词法列);
      return 相对定义表示(定义, 起) + 标记表示(标记);
    });
    const 结局 参标 = 运行([&](整数 起) {
      const auto [定义, 标记] = 抽象语法解析编译单元及语义标记_参照("f.tz", 词法列);
      return 相对定义表示(定义, 起) + 标记表示(标记);
    });
    ASSERT_EQ(快标, 参标) << 文本;
    // The annotated unit, comments in place.
    const 结局 快单 = 运行([&](整数 起) { return 单元表示(抽象语法解析编译单元带注释("f.tz", 词法列), 起); });
    const 结局 参单 = 运行([&](整数 起) { return 单元表示(抽象语法解析编译单元带注释_参照("f.tz", 词法列), 起); });
    ASSERT_EQ(快单, 参单) << 文本;
  }
  // Both kinds of file were met, and failures among them.
  EXPECT_GT(有错, 20);
  EXPECT_GT(有注, 200);
}

// Random files that reach every pass's errors: statements that do not parse,
// names that are no free variable, file operations, type declarations without
// their definition, and identifiers that the numeral reading fails on (bytes
// of the digits' texts that are no whole digit) or reads, in every place: as a
// value (the literal pass sees it), as a definition's or a binder's name (only
// the marks hold it). Constructor declarations and bare expressions draw
// fresh numbers on the way.
字符串 随机多错文件(std::mt19937& 源) {
  const std::vector<const char*> 名 = {"「甲」", "「f」", "「\xe9\x9b」", "「\xb6」", "「1\xe9\x9b」", "「\xe9\x9b点5」",
                                       "「三」", "「3.5」", "「一二」", "「十二」", "「1.2.3」", "「阳」", "「\xff」",
                                       "「《《内建爻：阴》》」", "「点」", "「.」", "「零\x9b」"};
  const std::vector<std::vector<const char*>> 句式 = {
      {"名", "者", "名", "也"},
      {"名", "即", "会", "名", "而", "名", "也"},
      {"名", "乃", "「整数」", "也"},
      {"名", "乃", "化", "「整数」", "而", "「整数」", "也"},
      {"名", "立", "名", "也"},
      {"名"},
      {"名", "于", "名"},
      {"「依赖」", "者", "「列」", "【", "名", "，", "『a』", "】", "也"},
      {"『串』", "者", "名", "也"},
      {"寻", "名", "之书"},
      {"寻", "『甲』", "之书"},
      {"名", "者", "也"},
      {"名", "名"},
      {"虑", "名", "者", "名", "而", "名"},
  };
  const int 句数 = static_cast<int>(源() % 6);
  字符串 文本;
  for (int i = 0; i < 句数; ++i) {
    for (const char* w : 句式[源() % 句式.size()]) {
      文本 += 字符串(w) == "名" ? 名[源() % 名.size()] : w;
    }
    文本 += "。";
  }
  return 文本;
}

TEST(抽象语法分析_参照, 各步之错与参照同果) {
  // Both roads, with and without the marks, against their oracles: the same
  // definitions, marks, first error and number of fresh values drawn.
  std::mt19937 源(23);
  const char* const 各种结局[] = {"<none>", "无法解析，", "无法解析单个字符", "顶层声明名称必须是自由变量",
                                 "文件操作路径必须是结构路径表达式", "缺少包上下文", "类型声明之后必须紧接其定义"};
  std::map<字符串, int> 各错;
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    const 字符串 文本 = 随机多错文件(源);
    const 列<表达式> 词法列 = 词法解析顶层(文本);
    const 结局 快 = 运行([&](整数 起) { return 相对定义表示(抽象语法解析编译单元顶层("f.tz", 词法列), 起); });
    const 结局 参 = 运行([&](整数 起) { return 相对定义表示(抽象语法解析编译单元_参照("f.tz", 词法列), 起); });
    ASSERT_EQ(快, 参) << 测试::码点(文本);
    const 结局 快标 = 运行([&](整数 起) {
      const auto [定义, 标记] = 抽象语法解析编译单元顶层及语义标记("f.tz", 词法列);
      return 相对定义表示(定义, 起) + 标记表示(标记);
    });
    const 结局 参标 = 运行([&](整数 起) {
      const auto [定义, 标记] = 抽象语法解析编译单元及语义标记_参照("f.tz", 词法列);
      return 相对定义表示(定义, 起) + 标记表示(标记);
    });
    ASSERT_EQ(快标, 参标) << 测试::码点(文本);
    for (const char* 错 : 各种结局) {
      if (参标.错.rfind(错, 0) == 0) ++各错[错];
    }
  }
  // Every kind of ending was met, each many times.
  for (const char* 错 : 各种结局) EXPECT_GT(各错[错], 30) << 错;
}

TEST(抽象语法分析, 标记的数字错在各步之后) {
  // A mark the numeral reading fails on raises only after every statement is
  // parsed and the definitions converted, merged and resolved.
  auto 带标记 = [](const 字符串& 文本) {
    return 测试::事故([&] { 抽象语法解析编译单元顶层及语义标记("f.tz", 词法解析顶层(文本)); });
  };
  const 字符串 后句不通 = 测试::事故([] { 分析("「b」者也。"); });
  EXPECT_BYTES(带标记("「a」者「\xe9\x9b」也。「b」者也。"), 后句不通);
  EXPECT_BYTES(带标记("「\xe9\x9b」者「a」也。「f」乃「整数」也。"),
               "类型声明之后必须紧接其定义：期待定义f，但已经到达文件结尾");
  EXPECT_BYTES(带标记("「\xe9\x9b」者「a」也。『s』者「a」也。"),
               "顶层声明名称必须是自由变量，得到：" + 表达式表示(式节点(字符串节点("s"), 罄)));
  // Only the marks hold the name: the plain road reads the file.
  EXPECT_EQ(长度(分析("「\xe9\x9b」者「a」也。")), 1);
  EXPECT_BYTES(带标记("「\xe9\x9b」者「a」也。"), "无法解析单个字符");
}

TEST(抽象语法分析_参照, 注释移交与文件尾) {
  // Comment-only statements hand their texts to the next declaration, in
  // front of its own opening comments; at the end they become the file tail.
  for (const char* 文本 :
       {"「：一：」。「：二：」「：三：」。「：四：」「甲」「：五：」。「：六：」", "「：一：」。「：二：」",
        "「甲」。「：一：」。「乙」者「三」也。", "「：一：」「甲」。「乙」「：二：」。「：三：」。",
        "「甲」者「乙」也「：尾：」。「：孤：」"}) {
    const 列<表达式> 词法列 = 词法解析顶层(文本);
    EXPECT_BYTES(单元表示(抽象语法解析编译单元带注释("f.tz", 词法列)),
                 单元表示(抽象语法解析编译单元带注释_参照("f.tz", 词法列)))
        << 文本;
  }
  const 带注释编译单元 单元 = 抽象语法解析编译单元带注释(
      "f.tz", 词法解析顶层("「：一：」。「：二：」「：三：」。「：四：」「甲」。「：五：」"));
  ASSERT_EQ(长度(单元.声明列), 1);
  EXPECT_EQ(单元.声明列.头().节点().列一(), (列<字符串>{"一", "二", "三", "四"}));
  EXPECT_EQ(单元.文件尾注释, 列<字符串>{"五"});
}

TEST(抽象语法分析_参照, 声明转定义与参照同果) {
  // Declarations as the parse leaves them, comment wrappers and stray lexical
  // comments included: the strip raises "词法注释尚未归属表达式" at the same
  // declaration, after the same draws.
  const 表达式 占位 = 近似类型占位式();
  const 表达式 甲 = 自由变量("甲");
  auto 注 = [](const 表达式& x) { return 式节点(带注释节点({"a"}, 罄), {x}); };
  auto 顶 = [](const 表达式& x) { return 式节点(顶层注释节点({"t"}, 罄), {x}); };
  const 表达式 词注 = 式节点(词法注释节点("c", 后置注释), 罄);
  const std::vector<表达式> 各式 = {
      甲,
      注(甲),
      顶(注(甲)),
      式节点(定义声明近似类型节点(定义透明), {注(甲), 占位, 注(式节点(字符串节点("s"), 罄))}),
      顶(式节点(定义声明近似类型节点(定义不透明), {甲, 占位, 甲})),
      式节点(类型声明近似类型节点, {甲, 自由变量("整数")}),
      式节点(函数调用, {甲, 词注}),
      顶(式节点(函数调用, {注(词注)})),
      式节点(定义声明近似类型节点(定义透明), {式节点(字符串节点("s"), 罄), 占位, 甲}),
  };
  std::mt19937 源(5);
  for (int 轮 = 0; 轮 < 300; ++轮) {
    列构造器<表达式> 构造;
    const int 长 = static_cast<int>(源() % 6);
    for (int i = 0; i < 长; ++i) 构造.加(各式[源() % 各式.size()]);
    const 带注释声明列 声明列 = 构造.完成();
    const 结局 快 = 运行([&](整数 起) { return 相对定义表示(带注释声明列转文件定义列("f.tz", 声明列), 起); });
    const 结局 参 = 运行([&](整数 起) { return 相对定义表示(带注释声明列转文件定义列_参照("f.tz", 声明列), 起); });
    ASSERT_EQ(快, 参) << 表达式列表示(声明列);
  }
}

TEST(抽象语法分析_参照, 无注释语句的树没有注释节点) {
  // What lets a statement without lexical comments skip the strip: its parse
  // holds no comment node, so stripping gives back the very same tree.
  std::mt19937 源(3);
  int 已查 = 0;
  for (int 轮 = 0; 轮 < 300; ++轮) {
    const 列<表达式> 词法列 = 词法解析顶层(随机文件(源, false));
    for (const 列<表达式>& 句 : 切分顶层语句(词法列)) {
      ASSERT_FALSE(词法列含注释(句));
      const 字符串 错 = 测试::事故([&] {
        const 表达式 式 = 解表达式默认操作符("f.tz", 句);
        EXPECT_TRUE(去除表达式注释(式).同一(式)) << 表达式列表示(句);
        ++已查;
      });
      (void)错;
    }
  }
  EXPECT_GT(已查, 500);
}

TEST(抽象语法分析_参照, 归并与参照同果) {
  const 表达式 占位 = 近似类型占位式();
  const 表达式 函型 = 式节点(箭头类型节点, {自由变量("A"), 自由变量("B")});
  auto 定义 = [&](const char* 名, const 表达式& 值) {
    return 文件定义列项(名, 阴, 式节点(定义声明近似类型节点(定义透明), {占位, 值}));
  };
  auto 类型声明 = [](const char* 名, const 表达式& 类型) {
    return 文件定义列项(名, 阳, 式节点(类型声明近似类型节点, {类型}));
  };
  const std::vector<文件定义列项> 各项 = {
      定义("f", 自由变量("f")),
      定义("g", 式节点(拉姆达抽象(显式), {绑定(可有(字符串("x")), 自由变量("g"))})),
      类型声明("f", 函型),
      类型声明("g", 自由变量("T")),
      类型声明("f", 自由变量("T")),
      文件定义列项("h", 阳, 式节点(类型声明近似类型节点, {函型, 函型})),
      文件定义列项("f", 阴, 式节点(定义声明近似类型节点(定义透明), {占位})),
  };
  std::mt19937 源(9);
  int 有错 = 0;
  for (int 轮 = 0; 轮 < 2000; ++轮) {
    列构造器<文件定义列项> 构造;
    const int 长 = static_cast<int>(源() % 7);
    for (int i = 0; i < 长; ++i) 构造.加(各项[源() % 各项.size()]);
    const 文件定义列 列 = 构造.完成();
    const 结局 快 = 运行([&](整数 起) { return 相对定义表示(归并类型声明文件定义列(列), 起); });
    const 结局 参 = 运行([&](整数 起) { return 相对定义表示(归并类型声明文件定义列_参照(列), 起); });
    ASSERT_EQ(快, 参);
    有错 += 快.错 != "<none>";
  }
  EXPECT_GT(有错, 100);
  // Nothing to merge: the list itself.
  const 文件定义列 无 = {定义("f", 自由变量("f")), 定义("g", 自由变量("g"))};
  EXPECT_TRUE(归并类型声明文件定义列(无).同一(无));
}

TEST(抽象语法分析_参照, 标识符字面量与整树重建同果) {
  // Random trees over binders, bound variables, literal and other free
  // variables and nodes with and without children.
  const char* 名们[] = {"甲", "阳", "阴", "元", "三", "3.5", "《《内建类型：整数》》", "包", "典", "十二", "一二"};
  std::mt19937 源(13);
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    std::vector<表达式> 栈;
    const int 步数 = 1 + static_cast<int>(源() % 30);
    for (int i = 0; i < 步数; ++i) {
      switch (源() % 6) {
        case 0: 栈.push_back(自由变量(名们[源() % std::size(名们)])); break;
        case 1: 栈.push_back(绑定变量(1 + static_cast<整数>(源() % 3))); break;
        case 2: 栈.push_back(式节点(字符串节点("s"), 罄)); break;
        case 3:
          if (!栈.empty()) {
            表达式 体 = 栈.back();
            栈.pop_back();
            栈.push_back(源() % 2 ? 绑定(可有(字符串("阳")), 体) : 绑定(可无, 体));
          }
          break;
        default: {
          const std::size_t n = std::min<std::size_t>(栈.size(), 源() % 4);
          列构造器<表达式> 子;
          for (std::size_t k = 栈.size() - n; k < 栈.size(); ++k) 子.加(栈[k]);
          栈.resize(栈.size() - n, 自由变量("x"));
          栈.push_back(式节点(函数调用, 子.完成()));
        }
      }
    }
    if (栈.empty()) continue;
    const 表达式& 树 = 栈.back();
    const 表达式 快 = 解析标识符字面量(树);
    const 表达式 参 = 解析标识符字面量_参照(树);
    ASSERT_EQ(快, 参) << 表达式表示(树);
    // Unchanged exactly when the whole-tree rebuild left it so.
    EXPECT_EQ(快.同一(树), 参.同一(树)) << 表达式表示(树);
  }
  const 文件定义列 无字面量 = {文件定义列项("f", 阳, 自由变量("甲"))};
  EXPECT_TRUE(解析文件定义列标识符字面量(无字面量).同一(无字面量));
  const 文件定义列 混合 = {文件定义列项("f", 阳, 自由变量("甲")), 文件定义列项("g", 阴, 自由变量("三")),
                           文件定义列项("h", 阳, 自由变量("乙"))};
  const 文件定义列 新 = 解析文件定义列标识符字面量(混合);
  EXPECT_EQ(新, 解析文件定义列标识符字面量_参照(混合));
  // The definitions after the last change are the input's own cells.
  EXPECT_TRUE(新.尾().尾().同一(混合.尾().尾()));
}

TEST(抽象语法分析_参照, 数字预检不拒真数字) {
  // Every identifier that 尝试解析字符串为数字 reads as a number passes the
  // pre-check; random texts over digit characters, others, and stray bytes.
  const std::vector<字符串> 片 = {"0",
                                  "1",
                                  "9",
                                  ".",
                                  "点",
                                  "零",
                                  "一",
                                  "九",
                                  "五",
                                  "包",
                                  "典",
                                  "列",
                                  "a",
                                  "\xe9",
                                  "\x9b",
                                  "\xb6",
                                  "\xe4\xb8",
                                  "\x80",
                                  "\xf0\x9f\x98\x80"};
  std::mt19937 源(17);
  int 数字 = 0;
  for (int 轮 = 0; 轮 < 20000; ++轮) {
    字符串 串;
    const int 长 = static_cast<int>(源() % 5);
    for (int i = 0; i < 长; ++i) 串 += 片[源() % (轮 % 3 == 0 ? 片.size() : 11)];
    // Some malformed texts make the parse itself raise; those pass too.
    bool 是数 = false;
    const 字符串 错 = 测试::事故([&] { 是数 = 尝试解析字符串为数字(串).是可有(); });
    数字 += 是数;
    if (是数 || 错 != "<none>") {
      ASSERT_TRUE(可能是数字(串)) << 串;
    }
    if (!可能是数字(串)) {
      bool 参是数 = true;
      ASSERT_EQ(测试::事故([&] { 参是数 = 尝试解析字符串为数字_参照(串).是可有(); }), "<none>") << 串;
      ASSERT_FALSE(参是数) << 串;
    }
  }
  EXPECT_GT(数字, 1000);
  EXPECT_FALSE(可能是数字("包"));
  EXPECT_FALSE(可能是数字("典"));
  EXPECT_FALSE(可能是数字(""));
  EXPECT_TRUE(可能是数字("三点五"));
}

TEST(抽象语法分析_参照, 顶层匹配与参照同果) {
  const char* 片[] = {"若", "则", "「甲」", "『s』", "【"};
  std::mt19937 源(19);
  for (int 轮 = 0; 轮 < 2000; ++轮) {
    字符串 文本;
    for (int i = 0, n = static_cast<int>(源() % 5); i < n; ++i) 文本 += 片[源() % std::size(片)];
    const 列<表达式> 输入 = 词法解析顶层(文本);
    列构造器<字符串> 字;
    for (int i = 0, n = static_cast<int>(源() % 3); i < n; ++i) 字.加(源() % 2 ? "若" : "则");
    const 列<字符串> 字列 = 字.完成();
    const 或可有<列<表达式>> 快 = 顶层匹配(输入, 字列);
    const 或可有<列<表达式>> 参 = 顶层匹配_参照(输入, 字列);
    ASSERT_EQ(快.是可有(), 参.是可有()) << 文本;
    if (快.是可有()) {
      EXPECT_TRUE(快.内容().同一(参.内容())) << 文本;
    }
  }
}

}  // namespace
}  // namespace 棠舟
