#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "事故.hpp"

namespace 棠舟 {
namespace {

// Fresh names are predicted from a draw made by the test just before.
std::string 编号名(const char* 前缀, 整数 i) {
  std::string 名 = 前缀;
  名 += std::to_string(i);
  return 名;
}

表达式 自(const 字符串& 名) { return 自由变量(名); }
表达式 变(整数 i) { return 绑定变量(i); }
表达式 绑(const 字符串& 名, 表达式 体) { return 绑定(可有(名), std::move(体)); }
表达式 元组(列<表达式> 子) { return 式节点(元组构造节点, std::move(子)); }
表达式 叶节点(节点名称 k) { return 式节点(std::move(k), 罄); }
表达式 箭头(列<表达式> 子) { return 式节点(箭头类型节点, std::move(子)); }
表达式 调用(列<表达式> 子) { return 式节点(函数调用, std::move(子)); }
表达式 实参(参数形式 p, 列<表达式> 子) { return 式节点(参数节点(p), std::move(子)); }
表达式 标注(表达式 c) { return 式节点(自由变量标注节点("投"), {std::move(c)}); }

::testing::AssertionResult 同树(const 表达式& 实际, const 表达式& 期望) {
  if (实际 == 期望) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "实际：" << 表达式表示(实际) << "\n期望：" << 表达式表示(期望);
}

using 测试::必抛::事故;

// ---------------------------------------------------------------------------
// Calls.

TEST(抽象语法树方法_函数调用, 添加参数保持调用扁平) {
  const 表达式 一 = 添加函数调用参数(自("f"), 显式, 自("x"));
  EXPECT_BYTES(表达式表示(一), "ap[「 f 」；arg[「 x 」]]");
  const 表达式 二 = 添加函数调用参数(一, 隐式, 自("y"));
  EXPECT_BYTES(表达式表示(二), "ap[「 f 」；arg[「 x 」]；arg（隐式）[「 y 」]]");
  // Only the kind is tested: a call node without children takes the argument.
  EXPECT_BYTES(表达式表示(添加函数调用参数(调用(罄), 合并式, 自("x"))), "ap[arg（合并）[「 x 」]]");
  // 函数调用式 nests a call given as its head.
  EXPECT_BYTES(表达式表示(函数调用式(一, {实参(显式, {自("z")})})), "ap[ap[「 f 」；arg[「 x 」]]；arg[「 z 」]]");
  EXPECT_BYTES(表达式表示(分组函数调用式(多参数形(2), 自("f"), {自("a"), 自("b")})),
               "ap[「 f 」；arg（多参数,2）[「 a 」；「 b 」]]");
  EXPECT_TRUE(同树(参数节点式(隐式, {自("a")}), 实参(隐式, {自("a")})));
}

TEST(抽象语法树方法_函数调用, 长的调用链逐个添加参数) {
  // A left-nested chain of applications, as the parser builds one: the same
  // flat call as the one built at once, each argument wrapped in its own
  // argument node, in order.
  constexpr int 个数 = 100000;
  表达式 调 = 自("f");
  列构造器<表达式> 期望;
  期望.加(自("f"));
  for (int i = 0; i < 个数; ++i) {
    const 表达式 参 = 自(i % 2 ? "a" : "b");
    调 = 添加函数调用参数(调, i % 3 ? 显式 : 隐式, 参);
    期望.加(实参(i % 3 ? 显式 : 隐式, {参}));
  }
  EXPECT_TRUE(同树(调, 调用(期望.完成())));
  const auto [前部, 式, 末] = 拆分函数调用末参数(调);
  EXPECT_EQ(长度(前部.子节点()), 个数);
  EXPECT_EQ(式, 隐式);  // the last, 99 999, is a multiple of 3
  EXPECT_TRUE(同树(末, 自("a")));
}

TEST(抽象语法树方法_函数调用, 拆分末参数) {
  const 表达式 一 = 添加函数调用参数(自("f"), 显式, 自("x"));
  const 表达式 二 = 添加函数调用参数(一, 隐式, 自("y"));
  auto [前部, 形, 参数] = 拆分函数调用末参数(一);
  EXPECT_TRUE(同树(前部, 自("f")));
  EXPECT_EQ(形, 显式);
  EXPECT_TRUE(同树(参数, 自("x")));
  std::tie(前部, 形, 参数) = 拆分函数调用末参数(二);
  EXPECT_TRUE(同树(前部, 一));
  EXPECT_EQ(形, 隐式);
  EXPECT_TRUE(同树(参数, 自("y")));

  struct 例 {
    表达式 式;
    const char* 消息;
  };
  const 例 表[] = {
      {自("f"), "不是函数调用"},
      {调用(罄), "函数调用必须有头和至少一个单参数节点"},
      {调用({自("f"), 自("x")}), "函数调用必须有头和至少一个单参数节点"},
      {调用({自("f"), 实参(显式, {自("x"), 自("y")})}), "函数调用必须有头和至少一个单参数节点"},
      {调用({自("f"), 实参(显式, 罄)}), "函数调用必须有头和至少一个单参数节点"},
      {调用({实参(显式, {自("x")})}), "函数调用必须有头"},
  };
  for (const 例& e : 表) EXPECT_BYTES(事故([&] { 拆分函数调用末参数(e.式); }), e.消息);
}

TEST(抽象语法树方法_函数调用, 解构调用式) {
  auto [头, 参数们] = 解构函数调用式(分组函数调用式(显式, 自("f"), {自("a"), 自("b")}));
  EXPECT_TRUE(同树(头, 自("f")));
  EXPECT_EQ(参数们, (列<表达式>{自("a"), 自("b")}));
  const 表达式 三 = 调用({自("f"), 实参(显式, {自("a")}), 实参(隐式, {自("b"), 自("c")})});
  EXPECT_EQ(解构函数调用式(三).second, (列<表达式>{自("a"), 自("b"), 自("c")}));
  EXPECT_TRUE(解构函数调用式(调用({自("f")})).second.是罄());
  EXPECT_BYTES(事故([] { 解构函数调用式(调用({自("f"), 自("x")})); }), "函数调用脊不是参数节点");
  EXPECT_BYTES(事故([] { 解构函数调用式(调用(罄)); }), "不是函数调用式");
  EXPECT_BYTES(事故([] { 解构函数调用式(自("f")); }), "不是函数调用式");
}

// ---------------------------------------------------------------------------
// Function types.

TEST(抽象语法树方法_函数类型, 只展平结果一侧) {
  const 表达式 T1 = 自("T1"), T2 = 自("T2"), T3 = 自("T3");
  EXPECT_TRUE(同树(函数类型(T1, 函数类型(T2, T3)), 箭头({T1, T2, T3})));
  EXPECT_TRUE(同树(函数类型(函数类型(T1, T2), T3), 箭头({箭头({T1, T2}), T3})));
  EXPECT_TRUE(同树(多参数函数类型({T1}, 函数类型(T2, T3)), 箭头({T1, 箭头({T2, T3})})));
  EXPECT_TRUE(同树(多参数函数类型({T1, T2}, T3), 箭头({T1, T2, T3})));
  EXPECT_BYTES(事故([&] { 多参数函数类型(罄, T3); }), "函数类型必须至少有一个显式参数");
}

TEST(抽象语法树方法_函数类型, 拆分) {
  const 表达式 T1 = 自("T1"), T2 = 自("T2"), T3 = 自("T3");
  const auto 多 = 拆分多参数函数类型(箭头({T1, T2, T3}));
  ASSERT_TRUE(多.是可有());
  EXPECT_EQ(多.内容().first, (列<表达式>{T1, T2}));
  EXPECT_TRUE(同树(多.内容().second, T3));
  EXPECT_FALSE(拆分多参数函数类型(T1).是可有());
  EXPECT_BYTES(事故([&] { 拆分多参数函数类型(箭头({T1})); }), "箭头类型节点必须至少包含一个定义域和一个值域");
  EXPECT_BYTES(事故([&] { 拆分多参数函数类型(箭头(罄)); }), "箭头类型节点不可以为空");

  auto 首 = 拆分首函数类型参数(箭头({T1, T2, T3}));
  ASSERT_TRUE(首.是可有());
  EXPECT_TRUE(同树(首.内容().first, T1));
  EXPECT_TRUE(同树(首.内容().second, 箭头({T2, T3})));
  首 = 拆分首函数类型参数(箭头({T1, T2}));
  ASSERT_TRUE(首.是可有());
  EXPECT_TRUE(同树(首.内容().second, T2));
  EXPECT_FALSE(拆分首函数类型参数(箭头(罄)).是可有());
  EXPECT_FALSE(拆分首函数类型参数(T1).是可有());
  EXPECT_BYTES(事故([&] { 拆分首函数类型参数(箭头({T1})); }), "箭头类型节点缺少值域");
}

TEST(抽象语法树方法_函数类型, 隐式派类型的构造与应用) {
  const 表达式 派 = 隐式类型函数类型("a", 隐式类型函数类型("b", 函数类型(自由变量类型("a"), 自由变量类型("b"))));
  EXPECT_BYTES(表达式表示(派), "Πᵢ2[a.b.→[2；1]]");
  const 表达式 应用一 = 应用首隐式类型参数(派, 整数类型());
  EXPECT_BYTES(表达式表示(应用一), "Πᵢ1[b.→[内建：《《内建类型：整数》》[]；1]]");
  EXPECT_BYTES(表达式表示(应用首隐式类型参数(应用一, 字符串类型())),
               "→[内建：《《内建类型：整数》》[]；内建：《《内建类型：字符串》》[]]");
  EXPECT_BYTES(事故([] { 应用首隐式类型参数(函数类型(自("a"), 自("b")), 整数类型()); }),
               "只能向隐式派类型应用隐式类型参数");
  // A quantifier node with two children is not extended but wrapped.
  const 表达式 双子 = 式节点(隐式派类型节点(1), {自("a"), 自("b")});
  EXPECT_BYTES(表达式表示(隐式类型函数类型("a", 双子)), "Πᵢ1[a.Πᵢ1[1；「 b 」]]");
  // The body must be a binder: 式替换's own error.
  EXPECT_BYTES(事故([] { 应用首隐式类型参数(式节点(隐式派类型节点(1), {自("t")}), 自("u")); }),
               "不可替换非绑定式：\n试图用「 u 」对「 t 」进行替换");
}

TEST(抽象语法树方法_函数类型, 内建常量的类型) {
  const char* 元类型 = "(Type)[]";
  const std::pair<内建常量, const char*> 表[] = {
      {内建类型字符串, 元类型},
      {内建类型整数, 元类型},
      {内建类型小数, 元类型},
      {内建类型动态分类值, 元类型},
      {内建类型有, 元类型},
      {内建类型爻, 元类型},
      {内建类型元类型, 元类型},
      {内建爻阳, "内建：《《内建类型：爻》》[]"},
      {内建爻阴, "内建：《《内建类型：爻》》[]"},
      {内建有元, "内建：《《内建类型：有》》[]"},
      {内建函数抛出异常, "Πᵢ1[乙.→[内建：《《内建类型：字符串》》[]；1]]"},
      {内建函数尝试运行,
       "Πᵢ1[乙.→[元组类型[→[内建：《《内建类型：有》》[]；1]；→[内建：《《内建类型：字符串》》[]；1]]；1]]"},
      {内建函数整数相等,
       "→[内建：《《内建类型：整数》》[]；内建：《《内建类型：整数》》[]；内建：《《内建类型：爻》》[]]"},
      {内建函数整数大于,
       "→[内建：《《内建类型：整数》》[]；内建：《《内建类型：整数》》[]；内建：《《内建类型：爻》》[]]"},
      {内建函数整数减,
       "→[内建：《《内建类型：整数》》[]；内建：《《内建类型：整数》》[]；内建：《《内建类型：整数》》[]]"},
      {内建函数以当前续延调用, "Πᵢ1[乙.→[→[Πᵢ1[丙.→[2；1]]；1]；1]]"},
  };
  for (const auto& [c, 文字] : 表) EXPECT_BYTES(表达式表示(内建物类型(c)), 文字);
  EXPECT_BYTES(表达式表示(动态分类值类型()), "内建：《《内建类型：动态分类值》》[]");
  EXPECT_TRUE(同树(内建物类型(内建有元), 有类型()));

  // The type constants share the meta-type value, and the basic types are
  // built once and shared by every type made of them.
  for (内建常量 c : {内建类型字符串, 内建类型爻, 内建类型元类型}) EXPECT_TRUE(内建物类型(c).同一(内建元类型式()));
  const 表达式 减 = 内建物类型(内建函数整数减);
  for (const 表达式& 子 : 减.子节点()) EXPECT_TRUE(子.同一(整数类型()));
}

// ---------------------------------------------------------------------------
// Predicates and readers.

TEST(抽象语法树方法_谓词, 返回自由变量的绑定) {
  EXPECT_TRUE(表达式是返回自由变量(绑("x", 变(1))));
  EXPECT_FALSE(表达式是返回自由变量(绑("x", 自("y"))));
  EXPECT_FALSE(表达式是返回自由变量(自("x")));
  const 表达式 包着 = 绑("x", 标注(变(1)));
  EXPECT_TRUE(是直接返回自由变量绑定(包着));
  EXPECT_FALSE(表达式是返回自由变量(包着));
  EXPECT_FALSE(是直接返回自由变量绑定(绑("x", 元组({变(1)}))));
  EXPECT_FALSE(是直接返回自由变量绑定(自("x")));
  EXPECT_TRUE(是自由变量(自("x")));
  EXPECT_FALSE(是自由变量(变(1)));
  EXPECT_TRUE(表达式是绑定(绑("x", 变(1))));
  EXPECT_FALSE(表达式是绑定(元组(罄)));
}

TEST(抽象语法树方法_谓词, 直接变量与文件引用) {
  struct 例 {
    表达式 式;
    const char* 直接名;  // nullptr: not a direct variable
    const char* 文件;    // nullptr: not a file reference
  };
  const 例 表[] = {
      {自("a"), "a", nullptr},
      {叶节点(非自由变量节点("a")), "a", nullptr},
      {标注(标注(叶节点(非自由变量节点("b")))), "b", nullptr},
      {标注(自("c")), "c", nullptr},
      {叶节点(文件引用节点("p")), nullptr, "p"},
      {标注(叶节点(文件引用节点("q"))), nullptr, "q"},
      {变(1), nullptr, nullptr},
      {式节点(自由变量标注节点("投"), {自("a"), 自("b")}), nullptr, nullptr},
      {式节点(文件引用节点("p"), {自("x")}), nullptr, nullptr},
  };
  for (const 例& e : 表) {
    EXPECT_EQ(是直接变量(e.式), e.直接名 != nullptr) << 表达式表示(e.式);
    if (e.直接名) {
      EXPECT_BYTES(读取直接变量(e.式), e.直接名);
    }
    EXPECT_EQ(是文件引用节点(e.式), e.文件 != nullptr) << 表达式表示(e.式);
    if (e.文件) {
      EXPECT_BYTES(读取文件引用节点(e.式), e.文件);
    }
  }
  // The message names the tree on which reading failed, wrappers stripped.
  EXPECT_BYTES(事故([] { 读取直接变量(标注(式节点(非自由变量节点("a"), {自("x")}))); }),
               "不是直接变量，而是非自由变量『a』[「 x 」]");
  EXPECT_BYTES(事故([] { 读取文件引用节点(标注(自("x"))); }), "不是文件引用节点，而是「 x 」");
}

TEST(抽象语法树方法_读取, 硬性自由变量不看节点种类) {
  EXPECT_EQ(读取式自由硬性变量(调用({自("f"), 实参(显式, {自("x"), 自("f")})})), (列<字符串>{"f", "x", "f"}));
  EXPECT_TRUE(读取式自由硬性变量(式节点(拉姆达抽象(显式), {绑("x", 变(1))})).是罄());
  const 表达式 枝 = 式节点(模式匹配分支, {叶节点(模式匹配新变量("x")), 自("x")});
  EXPECT_EQ(读取式自由硬性变量(枝), 列<字符串>{"x"});
}

// ---------------------------------------------------------------------------
// Rewrites and collections.

TEST(抽象语法树方法_改写, 模式匹配新变量转自由变量) {
  EXPECT_TRUE(同树(模式匹配新变量转自由变量(式节点(模式匹配新变量("a"), {自("b")})), 自("a")));
  // Reopened under its own name, a pattern variable of that name ends up bound.
  EXPECT_TRUE(
      同树(模式匹配新变量转自由变量(绑("x", 元组({叶节点(模式匹配新变量("x")), 变(1), 叶节点(模式匹配新变量("y"))}))),
           绑("x", 元组({变(1), 变(1), 自("y")}))));
  // When the body already has a free x, the opening clashes and the binder is
  // reopened under x followed by a fresh number: the pattern variable x then
  // stays free.
  const 整数 前 = 下个序数(元);
  const 字符串 x1 = 编号名("x", 前 + 1);
  EXPECT_TRUE(同树(模式匹配新变量转自由变量(绑("x", 元组({自("x"), 变(1), 叶节点(模式匹配新变量("x"))}))),
                   绑(x1, 元组({自("x"), 变(1), 自("x")}))));
  EXPECT_EQ(下个序数(元), 前 + 2);
}

TEST(抽象语法树方法_改写, 式文件引用替换) {
  std::vector<字符串> 问过;
  auto 替换 = [&](const 字符串& 路径) -> 或可有<表达式> {
    问过.push_back(路径);
    if (路径 == "换") return 可有(叶节点(文件引用节点("换")));  // not rewritten again
    return 可无;
  };
  const 表达式 树 = 元组({叶节点(文件引用节点("换")), 标注(叶节点(文件引用节点("留"))),
                          式节点(文件引用节点("有子"), {叶节点(文件引用节点("子"))}), 绑("x", 元组({变(1)}))});
  EXPECT_TRUE(同树(式文件引用替换(替换, 树), 树));
  EXPECT_EQ(问过, (std::vector<字符串>{"换", "留", "子"}));

  const 表达式 结果 = 式文件引用替换([](const 字符串& p) -> 或可有<表达式> { return 可有(自(p)); },
                                     绑("x", 元组({变(1), 叶节点(文件引用节点("x"))})));
  EXPECT_TRUE(同树(结果, 绑("x", 元组({变(1), 变(1)}))));
}

TEST(抽象语法树方法_改写, 表达式收集元素按先序) {
  auto 取自由变量 = [](const 表达式& t) -> 或可有<表达式> {
    if (t.是自由变量()) return 可有(t);
    return 可无;
  };
  EXPECT_EQ(表达式收集元素(取自由变量, 添加函数调用参数(自("f"), 显式, 自("x"))), (列<表达式>{自("f"), 自("x")}));

  // The operation sees a binder before it is opened, then the opened body.
  std::vector<std::string> 看过;
  const 整数 前 = 下个序数(元);
  const 列<std::string> 文字 = 表达式收集元素(
      [&](const 表达式& t) -> 或可有<std::string> {
        看过.push_back(表达式表示(t));
        if (t.是绑定()) return 可无;
        return 可有(表达式表示(t));
      },
      元组({绑定(可无, 变(1)), 自("y")}));
  const std::string 绑名 = 编号名("绑", 前 + 1);
  EXPECT_EQ(看过, (std::vector<std::string>{"元组[_.1；「 y 」]", "_.1", "「 " + 绑名 + " 」", "「 y 」"}));
  EXPECT_EQ(文字, (列<std::string>{"元组[_.1；「 y 」]", "「 " + 绑名 + " 」", "「 y 」"}));
}

// ---------------------------------------------------------------------------
// Small builders and the lookup.

TEST(抽象语法树方法_构造, 文件定义引用式与简单内联虑变换) {
  EXPECT_BYTES(表达式表示(文件定义引用式("a", "甲", 3)), "文件定义引用『a#甲(3)』[]");

  const 整数 前 = 下个序数(元);
  const 表达式 一 = 简单内联虑变换(自("v"), 可无);
  const 字符串 名 = 编号名("变_", 前 + 1);
  EXPECT_TRUE(同树(一, 式节点(内联虑, {自("v"), 绑(名, 变(1))})));
  // The name is drawn first, before the continuation builds the body.
  字符串 收到;
  const 表达式 二 = 简单内联虑变换(自("v"), 可有(std::function<表达式(const 字符串&)>([&](const 字符串& x) {
                                     收到 = x;
                                     return 元组({自(x), 自(下个字符序数("内"))});
                                   })));
  EXPECT_BYTES(收到, 编号名("变_", 前 + 2));
  EXPECT_TRUE(同树(二, 式节点(内联虑, {自("v"), 绑(收到, 元组({变(1), 自(编号名("内", 前 + 3))}))})));
}

TEST(抽象语法树方法_构造, 树组找到定义) {
  const 表达式树组 组 = {{"a", 阳, 自("x")}, {"b", 阴, 自("y")}, {"a", 阴, 自("z")}};
  auto 找到 = 树组找到定义(组, "a");
  EXPECT_TRUE(找到.first);
  EXPECT_TRUE(同树(找到.second, 自("x")));
  EXPECT_FALSE(树组找到定义(组, "b").first);
  EXPECT_BYTES(事故([] { 树组找到定义({{"a", 阳, 自("x")}}, "b"); }), "列表查找二未找到：b，列表：a\n在找定义时：a");
  EXPECT_BYTES(事故([&] { 树组找到定义(组, "c"); }), "列表查找二未找到：c，列表：a，b，a\n在找定义时：a，b，a");
}

// ---------------------------------------------------------------------------
// Openers.

TEST(抽象语法树方法_打开, 解构抽象并继续与多抽象) {
  const 表达式 派 = 绑("a", 绑("b", 元组({变(2), 变(1)})));
  const 字符串 拼 = 解构抽象并继续(派, [](const 字符串& 名, const 表达式& 体) { return 名 + 表达式表示(体); });
  EXPECT_BYTES(拼, "ab.元组[「 a 」；1]");

  列<字符串> 名们;
  表达式 余下 = 自("未");
  auto 记下 = [&](const 列<字符串>& 名, const 表达式& 体) {
    名们 = 名;
    余下 = 体;
    return 元;
  };
  解构多抽象并继续(2, {"前"}, 派, 记下);
  EXPECT_EQ(名们, (列<字符串>{"前", "a", "b"}));
  EXPECT_TRUE(同树(余下, 元组({自("a"), 自("b")})));
  for (整数 个数 : {0, -1}) {
    解构多抽象并继续(个数, 罄, 派, 记下);
    EXPECT_TRUE(名们.是罄());
    EXPECT_TRUE(同树(余下, 派));
  }
  EXPECT_BYTES(事故([&] { 解构多抽象并继续(3, 罄, 派, 记下); }), "23不可解构非绑定式：元组[「 a 」；「 b 」]");
}

TEST(抽象语法树方法_打开, 避开已用名称) {
  const 表达式 派 = 隐式类型函数类型("a", 隐式类型函数类型("b", 函数类型(自("a"), 自("b"))));
  auto 开 = 打开首隐式派类型(派, 罄);
  EXPECT_BYTES(开.first, "a");
  EXPECT_BYTES(表达式表示(开.second), "Πᵢ1[b.→[「 a 」；1]]");

  整数 前 = 下个序数(元);
  开 = 打开首隐式派类型(派, {"a"});
  const 字符串 a1 = 编号名("a", 前 + 1);
  EXPECT_BYTES(开.first, a1);
  EXPECT_BYTES(表达式表示(开.second), "Πᵢ1[b.→[「 " + a1 + " 」；1]]");
  开 = 打开首隐式派类型(隐式类型函数类型("c", 自("c")), {"x"});
  EXPECT_BYTES(开.first, "c");
  EXPECT_TRUE(同树(开.second, 自("c")));  // the last parameter leaves no quantifier
  EXPECT_BYTES(事故([] { 打开首隐式派类型(函数类型(自("a"), 自("b")), 罄); }), "只能打开隐式派类型的首参数");

  // 解构抽象不重复名称 takes the tree first, the …并继续 form the names first.
  开 = 解构抽象不重复名称(绑("x", 变(1)), {"y"});
  EXPECT_BYTES(开.first, "x");
  前 = 下个序数(元);
  const 字符串 名 = 解构抽象不重复名并继续({"x", "y"}, 绑("x", 变(1)),
                                           [](const 字符串& n, const 表达式& 体) { return n + 表达式表示(体); });
  const 字符串 x1 = 编号名("x", 前 + 1);
  EXPECT_BYTES(名, x1 + "「 " + x1 + " 」");
}

TEST(抽象语法树方法_打开, 改名后的名字仍在已用名称中就报错) {
  // x is taken, x followed by the next number clashes with a free variable,
  // so the opening takes one more fresh name without asking: if that is in
  // the list after all, the check after the opening raises.
  const 整数 前 = 下个序数(元);
  const 字符串 x1 = 编号名("x", 前 + 1);
  const 字符串 x12 = x1 + std::to_string(前 + 2);
  const 表达式 树 = 绑("x", 元组({自(x1), 变(1)}));
  EXPECT_BYTES(事故([&] {
                 解构抽象不重复名并继续({"x", x12}, 树, [](const 字符串&, const 表达式&) { return 元; });
               }),
               "219不重复，名称：【x，" + x12 + "】，式：x.元组[「 " + x1 + " 」；1]");
}

// ---------------------------------------------------------------------------
// Deep trees on a small stack.

TEST(抽象语法树方法_深树, 包装链与逐层打开都是循环) {
  测试::在小栈上运行(256 * 1024, [] {
    constexpr int 层 = 100000;
    表达式 包 = 自("深");
    表达式 引 = 叶节点(文件引用节点("路"));
    表达式 换后 = 自("换");
    for (int i = 0; i < 层; ++i) {
      包 = 标注(std::move(包));
      引 = 标注(std::move(引));
      换后 = 标注(std::move(换后));
    }
    EXPECT_TRUE(是直接变量(包));
    EXPECT_BYTES(读取直接变量(包), "深");
    EXPECT_TRUE(是文件引用节点(引));
    EXPECT_BYTES(读取文件引用节点(引), "路");
    EXPECT_EQ(长度(读取式自由硬性变量(包)), 1);
    EXPECT_TRUE(同树(模式匹配新变量转自由变量(引), 引));
    EXPECT_TRUE(同树(式文件引用替换([](const 字符串&) -> 或可有<表达式> { return 可有(自("换")); }, 引), 换后));
    EXPECT_EQ(长度(表达式收集元素(
                  [](const 表达式& t) -> 或可有<int> {
                    if (t.是式节点()) return 可有(1);
                    return 可无;
                  },
                  包)),
              层);
  });
  // Opening binders one after another walks each body again, so this chain
  // is shorter; recursion per binder would still overflow this stack.
  测试::在小栈上运行(64 * 1024, [] {
    constexpr int 层 = 3000;
    表达式 链 = 自("底");
    for (int i = 0; i < 层; ++i) 链 = 绑(编号名("p", i), std::move(链));
    整数 个数 = 0;
    解构多抽象并继续(层, 罄, 链, [&](const 列<字符串>& 名, const 表达式& 体) {
      个数 = 长度(名);
      EXPECT_TRUE(同树(体, 自("底")));
      return 元;
    });
    EXPECT_EQ(个数, 层);
    EXPECT_EQ(长度(表达式收集元素(
                  [](const 表达式& t) -> 或可有<int> {
                    if (t.是绑定()) return 可有(1);
                    return 可无;
                  },
                  链)),
              层);
  });
}

}  // namespace
}  // namespace 棠舟
