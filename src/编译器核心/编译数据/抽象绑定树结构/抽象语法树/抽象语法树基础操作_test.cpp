#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"

#include <functional>
#include <random>
#include <set>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "标准库/数学运算/具体列.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "标准库/语言核心/引用.hpp"
#include "事故.hpp"
#include "暂设.hpp"

namespace 棠舟 {
namespace {

// The counter is shared by the whole process, so every fresh name below is
// predicted from a draw made by the test itself just before.
std::string 号(整数 n) { return std::to_string(n); }

// 前缀 followed by i (appended: g++ 12 warns falsely on literal + to_string).
std::string 编号名(const char* 前缀, 整数 i) {
  std::string 名 = 前缀;
  名 += std::to_string(i);
  return 名;
}

表达式 自(const 字符串& 名) { return 自由变量(名); }
表达式 变(整数 i) { return 绑定变量(i); }
表达式 绑(const 字符串& 名, 表达式 体) { return 绑定(可有(名), std::move(体)); }
表达式 无名(表达式 体) { return 绑定(可无, std::move(体)); }
表达式 元组(列<表达式> 子) { return 式节点(元组构造节点, std::move(子)); }
表达式 叶节点(节点名称 k) { return 式节点(std::move(k), 罄); }

::testing::AssertionResult 同树(const 表达式& 实际, const 表达式& 期望) {
  if (实际 == 期望) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "实际：" << 表达式表示(实际) << "\n期望：" << 表达式表示(期望);
}

using 测试::必抛::事故;

using 测试::暂设;

// The log lines written while f runs, each without its time stamp.
std::vector<std::string> 日志行(const std::function<void()>& f) {
  const std::string 出 = 测试::捕获输出(2, f);
  std::vector<std::string> 行;
  std::size_t 起 = 0;
  while (起 < 出.size()) {
    const std::size_t 止 = 出.find('\n', 起);
    const std::size_t 时止 = 出.find("] ", 起) + 2;  // "[YYYY-MM-DD HH:MM:SS] "
    行.push_back(出.substr(时止, 止 - 时止));
    起 = 止 + 1;
  }
  return 行;
}

// ---------------------------------------------------------------------------
// Abstraction.

TEST(抽象语法树基础操作_进行抽象, 自由出现变为对应深度的序数) {
  const 节点名称 k = 元组构造节点;
  struct 例 {
    表达式 体, 期望;
  };
  const 例 表[] = {
      {自("x"), 绑("x", 变(1))},
      // Under one inner binder the occurrence is 2; the existing 1 stays.
      {绑("y", 式节点(k, {自("x"), 变(1)})), 绑("x", 绑("y", 式节点(k, {变(2), 变(1)})))},
      // Operator nodes do not count, pattern variables are no binders.
      {式节点(模式匹配分支, {叶节点(模式匹配新变量("x")), 元组({自("x")})}),
       绑("x", 式节点(模式匹配分支, {叶节点(模式匹配新变量("x")), 元组({变(1)})}))},
      // A name that does not occur: a binder over an equal body.
      {元组({自("y"), 变(3)}), 绑("x", 元组({自("y"), 变(3)}))},
  };
  for (const 例& e : 表) EXPECT_TRUE(同树(进行抽象("x", e.体), e.期望));
  EXPECT_TRUE(同树(抽象替换自由变量("x", 4, 元组({自("x"), 绑("y", 自("x"))})), 元组({变(4), 绑("y", 变(5))})));
}

TEST(抽象语法树基础操作_进行抽象, 多抽象第一个名字在最外层) {
  const 表达式 体 = 元组({自("a"), 自("b")});
  EXPECT_TRUE(同树(进行多抽象({"a", "b"}, 体), 绑("a", 绑("b", 元组({变(2), 变(1)})))));
  EXPECT_TRUE(同树(进行多抽象(罄, 体), 体));
  // The inner binder takes every occurrence; the outer one binds nothing.
  EXPECT_TRUE(同树(进行多抽象({"a", "a"}, 自("a")), 绑("a", 绑("a", 变(1)))));
}

TEST(抽象语法树基础操作_进行抽象, 无名抽象与解构无名抽象互为逆) {
  const 表达式 悬空 = 解构无名抽象(绑("x", 变(1)));
  EXPECT_TRUE(同树(悬空, 变(1)));
  EXPECT_TRUE(同树(进行无名抽象(悬空), 无名(变(1))));
  EXPECT_BYTES(事故([] { 解构无名抽象(自("x")); }), "206不可解构非绑定式：「 x 」");
}

TEST(抽象语法树基础操作_进行抽象, 构造抽象先抽名再构造) {
  const 整数 前 = 下个序数(元);
  字符串 收到;
  const 表达式 结果 = 构造抽象("h", [&](const 字符串& x) {
    收到 = x;
    const 字符串 内 = 下个字符序数("内");
    return 元组({自(x), 自(内)});
  });
  EXPECT_BYTES(收到, 编号名("h", 前 + 1));
  EXPECT_TRUE(同树(结果, 绑(编号名("h", 前 + 1), 元组({变(1), 自(编号名("内", 前 + 2))}))));
}

TEST(抽象语法树基础操作_进行抽象, 内建与元类型) {
  EXPECT_TRUE(同树(内建(内建有元), 叶节点(内建节点(内建有元))));
  EXPECT_BYTES(表达式表示(内建元类型()), "(Type)[]");
  EXPECT_TRUE(同树(内建元类型式(), 内建(内建类型元类型)));
}

// ---------------------------------------------------------------------------
// Opening by index.

TEST(抽象语法树基础操作_解构替换, 按序数替换时值原样插入) {
  const 表达式 v = 元组({变(1), 自("v")});  // inserted as it is, never shifted
  EXPECT_TRUE(同树(解构替换绑定变量(1, v, 绑("n", 变(2))), 绑("n", v)));
  EXPECT_TRUE(同树(解构替换绑定变量(2, v, 元组({变(1), 变(2)})), 元组({变(1), v})));
}

TEST(抽象语法树基础操作_解构替换, 重建的绑定共用原名) {
  // A binder rebuilt around a changed body keeps the very name it had (a
  // long lexeme's text is not copied per rebuild), on every rebuilding walk
  // and its reference form.
  const 字符串 长名(5000, 'n');
  const 表达式 式 = 绑(长名, 元组({变(2), 自("x")}));
  const 表达式 v = 自("v");
  const 表达式 各[] = {
      解构替换绑定变量(1, v, 式),        解构替换绑定变量_参照(1, v, 式),  抽象替换自由变量("x", 1, 式),
      抽象替换自由变量_参照("x", 1, 式), 解构替换绑定名非重复(1, "y", 式),
  };
  for (const 表达式& 新 : 各) {
    ASSERT_TRUE(新.是绑定());
    EXPECT_FALSE(新.同一(式));
    EXPECT_EQ(新.绑定名().内容().data(), 式.绑定名().内容().data());
  }
}

TEST(抽象语法树基础操作_解构替换, 非重复名改名内层同名绑定并拒绝同名自由变量) {
  const 整数 前 = 下个序数(元);
  const 表达式 结果 = 解构替换绑定名非重复(1, "x", 元组({变(1), 绑("x", 元组({变(2), 变(1)})), 绑("y", 变(2))}));
  EXPECT_TRUE(同树(结果, 元组({自("x"), 绑(编号名("x", 前 + 1), 元组({自("x"), 变(1)})), 绑("y", 自("x"))})));

  // The binder met first draws; the clash later raises; the draw stays spent.
  const 整数 再前 = 下个序数(元);
  EXPECT_BYTES(事故([] { 解构替换绑定名非重复(1, "x", 元组({绑("x", 变(1)), 自("x")})); }), "名称重复");
  EXPECT_EQ(下个序数(元), 再前 + 2);

  // A binder is renamed before its body is walked: the outer one of two
  // nested binders draws first, and a clash inside a binder comes after its
  // draw.
  const 整数 三前 = 下个序数(元);
  EXPECT_TRUE(同树(解构替换绑定名非重复(1, "x", 绑("x", 绑("x", 变(3)))),
                   绑(编号名("x", 三前 + 1), 绑(编号名("x", 三前 + 2), 自("x")))));
  const 整数 四前 = 下个序数(元);
  EXPECT_BYTES(事故([] { 解构替换绑定名非重复(1, "x", 绑("x", 自("x"))); }), "名称重复");
  EXPECT_EQ(下个序数(元), 四前 + 2);
}

// ---------------------------------------------------------------------------
// Binder names.

TEST(抽象语法树基础操作_绑定名, 获取可能绑定名) {
  EXPECT_BYTES(获取可能绑定名(绑("甲", 变(1))), "甲");
  const 整数 前 = 下个序数(元);
  const 表达式 无 = 无名(变(1));
  EXPECT_BYTES(获取可能绑定名(无), 编号名("绑", 前 + 1));
  EXPECT_BYTES(获取可能绑定名(无), 编号名("绑", 前 + 2));
  EXPECT_BYTES(事故([] { 获取可能绑定名(自("x")); }), "不可读取非绑定式「 x 」");
}

TEST(抽象语法树基础操作_绑定名, 更新可能绑定名) {
  const 表达式 体 = 元组({变(1)});
  const 整数 前 = 下个序数(元);
  EXPECT_TRUE(同树(更新可能绑定名(绑("x", 体)), 绑(编号名("x_更新_", 前 + 1), 体)));
  EXPECT_TRUE(同树(更新可能绑定名(无名(体)), 绑(编号名("绑", 前 + 2), 体)));
  EXPECT_BYTES(事故([] { 更新可能绑定名(变(1)); }), "不可读取非绑定式1");
}

TEST(抽象语法树基础操作_绑定名, 特殊变换作用于加了后缀的旧名然后才抽号) {
  std::vector<字符串> 收到;
  auto 变换 = [&](const 字符串& s) {
    收到.push_back(s);
    下个字符序数("t");  // a draw of the transform's own comes first
    return s + "T";
  };
  const 整数 前 = 下个序数(元);
  EXPECT_TRUE(同树(更新可能绑定名特殊变换(变换, 绑("x", 变(1))), 绑(编号名("x_更新_T", 前 + 2), 变(1))));
  EXPECT_EQ(收到, std::vector<字符串>{"x_更新_"});
  EXPECT_TRUE(同树(更新可能绑定名特殊变换(变换, 无名(变(1))), 绑(编号名("绑", 前 + 3), 变(1))));
  EXPECT_EQ(收到.size(), 1u);  // never called for an unnamed binder
  EXPECT_BYTES(事故([&] { 更新可能绑定名特殊变换(变换, 自("x")); }), "不可读取非绑定式「 x 」");
}

TEST(抽象语法树基础操作_绑定名, 替换抽象名称) {
  EXPECT_TRUE(同树(替换抽象名称("新", 无名(变(1))), 绑("新", 变(1))));
  EXPECT_BYTES(事故([] { 替换抽象名称("新", 自("x")); }), "不可替换抽象于非绑定式");
}

// ---------------------------------------------------------------------------
// Index checks.

TEST(抽象语法树基础操作_序数检查, 表达式完整性检查) {
  struct 例 {
    整数 d;
    表达式 树;
    const char* 消息;  // nullptr: accepted
  };
  const 例 表[] = {
      {0, 无名(变(1)), nullptr},
      {0, 变(1), "表达式不完整，出现绑定变量：1"},
      {1, 变(1), nullptr},
      {0, 绑("x", 元组({变(1), 变(2)})), "表达式不完整，出现绑定变量：2"},
      {0, 自("《《内建类型：整数》》"), nullptr},
      {0, 自("《《内建函数：以当前续延调用》》"), nullptr},
      {0, 自("整数"), "表达式不完整，出现自由变量：整数"},
      {0, 叶节点(待定节点), nullptr},
      // The first offender in walk order ends the check.
      {0, 元组({自("a"), 变(7)}), "表达式不完整，出现自由变量：a"},
  };
  for (const 例& e : 表) {
    if (e.消息 == nullptr) {
      EXPECT_EQ(表达式完整性检查(e.d, e.树), 元) << 表达式表示(e.树);
    } else {
      EXPECT_BYTES(事故([&] { 表达式完整性检查(e.d, e.树); }), e.消息);
    }
  }
}

TEST(抽象语法树基础操作_序数检查, 绑定变量少一原样返回或逐层加上说明) {
  const 表达式 好 = 绑("x", 元组({变(1), 自("y")}));
  EXPECT_TRUE(同树(绑定变量少一(1, 好), 好));

  EXPECT_BYTES(事故([] { 绑定变量少一(1, 绑("x", 变(2))); }),
               "无法减少绑定变量"
               "=》在试图减少序数为2的变量，于表达式：2时\n"
               "=》在试图减少序数为1的变量，于表达式：x.2时\n");
  // One clause for every call on the path, operator nodes included; the
  // sibling that passed adds none.
  EXPECT_BYTES(事故([] {
                 绑定变量少一(1, 元组({自("a"), 绑("x", 元组({变(2)}))}));
               }),
               "无法减少绑定变量"
               "=》在试图减少序数为2的变量，于表达式：2时\n"
               "=》在试图减少序数为2的变量，于表达式：元组[2]时\n"
               "=》在试图减少序数为1的变量，于表达式：x.元组[2]时\n"
               "=》在试图减少序数为1的变量，于表达式：元组[「 a 」；x.元组[2]]时\n");
}

TEST(抽象语法树基础操作_序数检查, 解构无绑定抽象) {
  EXPECT_TRUE(同树(解构无绑定抽象("场合", 绑("x", 元组({自("y")}))), 元组({自("y")})));
  EXPECT_BYTES(事故([] { 解构无绑定抽象("场合", 绑("x", 变(1))); }),
               "无法减少绑定变量=》在试图减少序数为1的变量，于表达式：1时\n"
               "，在解构无绑定抽象时，场合：x.1");
  EXPECT_BYTES(事故([] { 解构无绑定抽象("场合", 变(1)); }), "267不可解构非绑定式：1");
}

TEST(抽象语法树基础操作_序数检查, 绑定变量包括检查全部并记录每个节点) {
  EXPECT_TRUE(绑定变量包括(1, 元组({变(2), 绑("y", 变(2))})));
  EXPECT_FALSE(绑定变量包括(1, 元组({变(2), 绑("y", 变(1)), 自("x")})));

  暂设<列<字符串>> 开(编译调试打印标识符(), {"binder_is_named"});
  爻 答 = 阴;
  const std::vector<std::string> 行 = 日志行([&] { 答 = 绑定变量包括(1, 元组({变(1), 变(1)})); });
  EXPECT_TRUE(答);
  const std::vector<std::string> 期望 = {
      "检查绑定变量包括元组[1；1]", "检查绑定变量包括1", "找到绑定变量1",           "完成检查绑定变量包括阳1",
      "检查绑定变量包括1",          "找到绑定变量1",     "完成检查绑定变量包括阳1", "完成检查绑定变量包括阳元组[1；1]",
  };
  EXPECT_EQ(行, 期望);
}

TEST(抽象语法树基础操作_序数检查, 抽象是有名的) {
  // A free variable of the binder's name is no use of it.
  EXPECT_FALSE(抽象是有名的(进行抽象("x", 元组({自("y")}))));
  EXPECT_FALSE(抽象是有名的(绑("x", 自("x"))));
  EXPECT_TRUE(抽象是有名的(绑("x", 绑("y", 变(2)))));

  暂设<列<字符串>> 开(编译调试打印标识符(), {"binder_is_named"});
  std::vector<std::string> 行 = 日志行([] { 抽象是有名的(绑("x", 变(1))); });
  const std::vector<std::string> 期望 = {"检查抽象是有名的，x.1", "检查绑定变量包括1", "找到绑定变量1",
                                         "完成检查绑定变量包括阳1", "抽象是有名的，结果：阳x.1"};
  EXPECT_EQ(行, 期望);
  字符串 消息;
  行 = 日志行([&] { 消息 = 事故([] { 抽象是有名的(自("x")); }); });
  EXPECT_BYTES(消息, "不可解构非抽象式：「 x 」");
  EXPECT_EQ(行, std::vector<std::string>{"检查抽象是有名的，「 x 」"});
}

// ---------------------------------------------------------------------------
// Opening under a chosen name.

TEST(抽象语法树基础操作_解构抽象, 名字与抽号) {
  整数 前 = 下个序数(元);
  auto 开 = 解构抽象(绑("x", 变(1)));
  EXPECT_BYTES(开.first, "x");
  EXPECT_TRUE(同树(开.second, 自("x")));
  EXPECT_EQ(下个序数(元), 前 + 1);  // a named binder draws nothing

  前 = 下个序数(元);
  开 = 解构抽象(无名(变(1)));
  EXPECT_BYTES(开.first, 编号名("绑", 前 + 1));
  EXPECT_TRUE(同树(开.second, 自(编号名("绑", 前 + 1))));

  // A clash: the first opening fails, the second uses x followed by a number.
  前 = 下个序数(元);
  开 = 解构抽象(绑("x", 元组({自("x"), 变(1)})));
  EXPECT_BYTES(开.first, 编号名("x", 前 + 1));
  EXPECT_TRUE(同树(开.second, 元组({自("x"), 自(编号名("x", 前 + 1))})));

  // An inner binder of the same name is renamed; the outer variable is free.
  前 = 下个序数(元);
  开 = 解构抽象(绑("x", 绑("x", 变(2))));
  EXPECT_BYTES(开.first, "x");
  EXPECT_TRUE(同树(开.second, 绑(编号名("x", 前 + 1), 自("x"))));

  EXPECT_BYTES(事故([] { 解构抽象(自("x")); }), "23不可解构非绑定式：「 x 」");
}

TEST(抽象语法树基础操作_解构抽象, 重试本身不受保护) {
  // Both the first name and the retry's name clash: the retry's raise reaches
  // the caller.
  const 整数 前 = 下个序数(元);
  const 表达式 树 = 绑("x", 元组({自("x"), 自(编号名("x", 前 + 1))}));
  EXPECT_BYTES(事故([&] { 解构抽象(树); }), "名称重复");
  EXPECT_EQ(下个序数(元), 前 + 2);
}

TEST(抽象语法树基础操作_解构抽象, 名称条件逐个尝试候选名) {
  std::vector<字符串> 问过;
  const 整数 前 = 下个序数(元);
  const 字符串 第二 = 编号名("x", 前 + 1);
  const 字符串 第三 = 第二 + 号(前 + 2);
  auto 开 = 解构抽象名称条件(绑("x", 变(1)), [&](const 字符串& y) {
    问过.push_back(y);
    return y == 第三;
  });
  EXPECT_EQ(问过, (std::vector<字符串>{"x", 第二, 第三}));
  EXPECT_BYTES(开.first, 第三);
  EXPECT_TRUE(同树(开.second, 自(第三)));

  // After "名称重复" the next fresh name is taken without asking again.
  问过.clear();
  const 整数 再前 = 下个序数(元);
  开 = 解构抽象名称条件(绑("x", 元组({自("x"), 变(1)})), [&](const 字符串& y) {
    问过.push_back(y);
    return true;
  });
  EXPECT_EQ(问过, std::vector<字符串>{"x"});
  EXPECT_BYTES(开.first, 编号名("x", 再前 + 1));
  EXPECT_BYTES(事故([] { 解构抽象名称条件(自("x"), [](const 字符串&) { return true; }); }),
               "262不可解构非绑定式：「 x 」");
}

TEST(抽象语法树基础操作_解构抽象, 带名操作条件的顺序与重试) {
  // Avoided names cost one draw; the operation is applied to the name before
  // the body is opened (whose inner binder x then draws).
  整数 前 = 下个序数(元);
  std::vector<字符串> 日志;
  const 表达式 结果 =
      抽象表达式带名操作条件({"q", "x"}, 绑("x", 绑(编号名("x", 前 + 1), 变(2))), [&](const 字符串& 名) {
        日志.push_back("操作 " + 名 + " " + 下个字符序数("op"));
        return [&日志](const 表达式& b) {
          日志.push_back("体 " + 表达式表示(b));
          return 元组({b});
        };
      });
  const 字符串 x1 = 编号名("x", 前 + 1);
  EXPECT_EQ(日志,
            (std::vector<字符串>{"操作 " + x1 + 编号名(" op", 前 + 2), "体 " + x1 + 号(前 + 3) + ".「 " + x1 + " 」"}));
  EXPECT_TRUE(同树(结果, 绑(x1, 元组({绑(x1 + 号(前 + 3), 变(2))}))));

  // The avoided names are looked at once: a fresh name that is itself in the
  // list is kept, and no second number is drawn.
  前 = 下个序数(元);
  const 字符串 避开后 = 编号名("x", 前 + 1);
  EXPECT_TRUE(同树(抽象表达式带名操作条件({"x", 避开后}, 绑("x", 变(1)),
                                          [](const 字符串&) { return [](const 表达式& b) { return b; }; }),
                   绑(避开后, 变(1))));
  EXPECT_EQ(下个序数(元), 前 + 2);

  // "名称重复" from the operation: everything once more under a fresh name.
  日志.clear();
  前 = 下个序数(元);
  int 次数 = 0;
  const 表达式 重试 = 抽象表达式带名操作条件(罄, 无名(变(1)), [&](const 字符串& 名) {
    日志.push_back(名);
    return [&](const 表达式& b) -> 表达式 {
      if (++次数 == 1) 发生事故("名称重复");
      return b;
    };
  });
  const 字符串 绑名 = 编号名("绑", 前 + 1);
  EXPECT_EQ(日志, (std::vector<字符串>{绑名, 绑名 + 号(前 + 2)}));
  EXPECT_TRUE(同树(重试, 绑(绑名 + 号(前 + 2), 变(1))));  // always a named binder

  // Any other message goes up at once, without a retry or a draw.
  次数 = 0;
  前 = 下个序数(元);
  EXPECT_BYTES(事故([&] {
                 抽象表达式带名操作条件(罄, 绑("x", 变(1)), [&](const 字符串&) {
                   ++次数;
                   return [](const 表达式&) -> 表达式 { 发生事故("别的"); };
                 });
               }),
               "别的");
  EXPECT_EQ(次数, 1);
  EXPECT_EQ(下个序数(元), 前 + 1);
  EXPECT_BYTES(事故([] { 抽象表达式操作(自("x"), [](const 表达式& b) { return b; }); }), "43不可解构非绑定式：「 x 」");
}

TEST(抽象语法树基础操作_解构抽象, 抽象表达式操作以原名重新抽象) {
  const 表达式 结果 = 抽象表达式操作(绑("x", 元组({变(1), 自("y")})), [](const 表达式& b) {
    EXPECT_TRUE(同树(b, 元组({自("x"), 自("y")})));
    return 元组({b, b});
  });
  EXPECT_TRUE(同树(结果, 绑("x", 元组({元组({变(1), 自("y")}), 元组({变(1), 自("y")})}))));
}

// ---------------------------------------------------------------------------
// Substitution.

TEST(抽象语法树基础操作_式替换, 实例化绑定) {
  const 表达式 v = 元组({自("v")});
  const 节点名称 k = 元组构造节点;
  EXPECT_TRUE(同树(式替换(v, 绑("x", 式节点(k, {变(1), 无名(变(2))}))), 式节点(k, {v, 无名(v)})));
  EXPECT_TRUE(同树(式替换(v, 绑("x", 自("y"))), 自("y")));
  EXPECT_BYTES(事故([] { 式替换(自("v"), 元组({自("t")})); }),
               "不可替换非绑定式：\n试图用「 v 」对元组[「 t 」]进行替换");
}

TEST(抽象语法树基础操作_式替换, 不重复名) {
  EXPECT_TRUE(同树(式替换不重复名("x", 绑("y", 变(1))), 自("x")));
  EXPECT_BYTES(事故([] { 式替换不重复名("x", 绑("y", 自("x"))); }), "名称重复");
  EXPECT_BYTES(事故([] { 式替换不重复名("名", 自("t")); }), "不可替换非绑定式：\n试图用名对「 t 」进行替换");
}

TEST(抽象语法树基础操作_式替换, 有名替换不被同名绑定遮蔽) {
  const 表达式 v = 元组({自("v")});
  EXPECT_TRUE(同树(式有名替换(v, "x", 绑("x", 自("x"))), 绑("x", v)));
  const 表达式 t = 元组({自("x"), 绑("y", 元组({变(1), 自("x")}))});
  EXPECT_TRUE(同树(式有名替换(自("x"), "x", t), t));
  // Occurrences inside the value stay.
  EXPECT_TRUE(同树(式有名替换(元组({自("x")}), "x", 元组({自("x")})), 元组({元组({自("x")})})));
}

TEST(抽象语法树基础操作_式替换, 同时替换) {
  const 表达式 t = 元组({自("x"), 自("y"), 绑("x", 自("x"))});
  EXPECT_TRUE(同树(同时式替换({自("y"), 自("x")}, {"x", "y"}, t), 元组({自("y"), 自("x"), 绑("x", 自("y"))})));
  const 表达式 a = 元组({自("a")}), b = 元组({自("b")});
  EXPECT_TRUE(同树(同时式替换({a, b}, {"x", "x"}, 自("x")), b));
  EXPECT_TRUE(同树(同时式替换(罄, 罄, t), t));
  EXPECT_BYTES(事故([&] { 同时式替换({a}, {"x", "y"}, t); }), "同时替换，长度不同");
}

TEST(抽象语法树基础操作_式替换, 结构名称转表达式) {
  EXPECT_TRUE(同树(结构名称转表达式({"a"}), 自("a")));
  EXPECT_TRUE(同树(结构名称转表达式({"a", "b", "c"}), 式节点(结构投影("c"), {式节点(结构投影("b"), {自("a")})})));
  EXPECT_BYTES(事故([] { 结构名称转表达式(罄); }), "不可为空");
}

// ---------------------------------------------------------------------------
// Queries.

表达式 分支(表达式 模式, 表达式 结果) { return 式节点(模式匹配分支, {std::move(模式), std::move(结果)}); }

TEST(抽象语法树基础操作_查询, 自由变量与模式新变量) {
  using 名单 = 列<字符串>;
  EXPECT_EQ(读取式自由变量(元组({自("f"), 自("x"), 自("f")})), (名单{"f", "x", "f"}));
  EXPECT_EQ(读取式自由变量(绑("x", 元组({变(1), 自("y")}))), 名单{"y"});
  EXPECT_EQ(读取式自由变量(元组(罄)), 名单());

  // The pattern's new variables are not free in the branch…
  const 表达式 枝 = 分支(叶节点(模式匹配新变量("x")), 元组({自("x"), 自("y")}));
  EXPECT_EQ(读取式自由变量(枝), 名单{"y"});
  EXPECT_FALSE(自由变量在式出现("x", 枝));
  EXPECT_TRUE(自由变量不在式出现("x", 枝));
  EXPECT_EQ(自由变量在式出现次数("x", 枝), 1);  // … but the count sees the leaf
  // Every occurrence goes, the others keep their order and repetitions.
  const 表达式 多次 = 分支(叶节点(模式匹配新变量("x")), 元组({自("x"), 自("y"), 自("x"), 自("y")}));
  EXPECT_EQ(读取式自由变量(多次), (名单{"y", "y"}));
  EXPECT_EQ(自由变量在式出现次数("x", 多次), 2);
  // … nor outside it, and a three-child branch has no rule.
  EXPECT_EQ(读取式自由变量(元组({自("x"), 枝, 自("x")})), (名单{"x", "y", "x"}));
  const 表达式 三子 = 式节点(模式匹配分支, {叶节点(模式匹配新变量("x")), 元组({自("x"), 自("y")}), 自("z")});
  EXPECT_EQ(读取式自由变量(三子), (名单{"x", "y", "z"}));
  // A nested branch filters first, the outer one filters what is left.
  const 表达式 套 =
      分支(元组({叶节点(模式匹配新变量("a")), 自("b")}), 元组({自("a"), 分支(叶节点(模式匹配新变量("b")), 自("b"))}));
  EXPECT_EQ(读取式自由变量(套), 名单{"b"});

  EXPECT_EQ(读取模式匹配新变量(式节点(模式匹配新变量("外"), {叶节点(模式匹配新变量("内"))})), 名单{"外"});
  EXPECT_EQ(读取模式匹配新变量(绑("q", 元组({叶节点(模式匹配新变量("a")), 叶节点(模式匹配新变量("b"))}))),
            (名单{"a", "b"}));
}

TEST(抽象语法树基础操作_查询, 文件与函数引用依赖) {
  using 名单 = 列<字符串>;
  EXPECT_EQ(读取文件引用依赖(叶节点(文件定义引用节点("f", "d", 0))), 名单{"f"});
  EXPECT_EQ(读取文件引用依赖(式节点(文件定义引用节点("f", "d", 0), {叶节点(文件引用节点("g"))})), 名单{"g"});
  EXPECT_EQ(读取文件引用依赖(式节点(文件定义存储节点("a", "d", 0), {叶节点(文件引用节点("b"))})), (名单{"a", "b"}));
  EXPECT_EQ(读取文件引用依赖(
                元组({叶节点(文件定义内存引用节点("m", "d", 1)), 绑("x", 叶节点(文件定义存储节点("s", "d", 0)))})),
            (名单{"m", "s"}));
  EXPECT_EQ(读取函数引用依赖(元组({叶节点(函数引用节点("f")), 式节点(函数引用节点("g"), {叶节点(函数引用节点("h"))})})),
            (名单{"f", "h"}));
}

TEST(抽象语法树基础操作_查询, 顶层出现不看拉姆达之内) {
  const 表达式 拉姆达 = 式节点(拉姆达抽象(显式), {绑("y", 自("x"))});
  EXPECT_FALSE(自由变量在式顶层出现(元组({拉姆达}), "x"));
  EXPECT_FALSE(自由变量在式顶层出现(式节点(拉姆达抽象带类型(显式), {自("x")}), "x"));
  EXPECT_TRUE(自由变量在式顶层出现(式节点(函数调用, {自("f"), 自("x")}), "x"));
  EXPECT_TRUE(自由变量在式顶层出现(绑("y", 元组({变(1), 自("x")})), "x"));
  EXPECT_FALSE(自由变量在式顶层出现(绑("x", 变(1)), "x"));
}

TEST(抽象语法树基础操作_查询, 式递归不解构抽象的调用顺序) {
  std::vector<std::string> 日志;
  const 表达式 树 = 元组({自("a"), 绑("q", 元组({变(1)})), 叶节点(整数节点(1))});
  const 整数 结果 = 式递归不解构抽象(
      树,
      [&](const 表达式& t) -> 或可有<整数> {
        日志.push_back("测 " + 表达式表示(t));
        if (t.是自由变量()) return 可有(整数{10});
        if (t.节点().种类() == 节点种类::整数节点) return 可有(整数{100});
        return 可无;
      },
      整数{1},
      [&](const 节点名称& k) {
        日志.push_back("合 " + 节点名称表示(k));
        return [&日志](const 列<整数>& 各) {
          日志.push_back("用 " + std::to_string(长度(各)));
          return 求和(各);
        };
      });
  EXPECT_EQ(结果, 111);
  const std::vector<std::string> 期望 = {"测 元组[「 a 」；q.元组[1]；(int:1)[]]",
                                         "合 元组",
                                         "测 「 a 」",
                                         "测 元组[1]",
                                         "合 元组",
                                         "用 1",
                                         "测 (int:1)[]",
                                         "用 3"};
  EXPECT_EQ(日志, 期望);

  EXPECT_BYTES(事故([] {
                 式递归不解构抽象(
                     自("x"), [](const 表达式&) -> 或可有<爻> { return 可无; }, 阴,
                     [](const 节点名称&) { return [](const 列<爻>&) { return 阴; }; });
               }),
               "递归不解构抽象在自由变量获得了可无");
  int 测次 = 0;
  EXPECT_TRUE(式递归不解构抽象(
      变(1),
      [&](const 表达式&) -> 或可有<爻> {
        ++测次;
        return 可无;
      },
      阳, [](const 节点名称&) { return [](const 列<爻>&) { return 阴; }; }));
  EXPECT_EQ(测次, 0);
}

// ---------------------------------------------------------------------------
// Rewrites.

TEST(抽象语法树基础操作_重写, 表达式统一操作只做一层) {
  int 次数 = 0;
  auto 包 = [&](const 表达式& c) {
    ++次数;
    return 元组({c});
  };
  EXPECT_TRUE(同树(表达式统一操作(包, 元组(罄)), 元组(罄)));
  EXPECT_EQ(次数, 0);
  EXPECT_TRUE(
      同树(表达式统一操作(包, 元组({自("a"), 元组({自("b")})})), 元组({元组({自("a")}), 元组({元组({自("b")})})})));
  EXPECT_TRUE(同树(表达式统一操作(包, 绑("x", 变(1))), 绑("x", 元组({变(1)}))));
  EXPECT_TRUE(同树(表达式统一操作(包, 自("a")), 自("a")));
  EXPECT_BYTES(事故([&] { 表达式统一操作(包, 变(1)); }), "不应出现绑定变量443");
}

TEST(抽象语法树基础操作_重写, 表达式可选操作自顶向下) {
  std::vector<std::string> 看过;
  auto 换整数 = [&](const 表达式& t) -> 或可有<表达式> {
    看过.push_back(表达式表示(t));
    if (t.是式节点() && t.节点().种类() == 节点种类::整数节点) return 可有(自("整"));
    return 可无;
  };
  const 表达式 结果 = 表达式可选操作(换整数, 元组({叶节点(整数节点(1)), 绑("x", 元组({变(1), 自("y")}))}));
  EXPECT_TRUE(同树(结果, 元组({自("整"), 绑("x", 元组({变(1), 自("y")}))})));
  // Below a binder the operation sees the opened body.
  const std::vector<std::string> 期望 = {"元组[(int:1)[]；x.元组[1；「 y 」]]",
                                         "(int:1)[]",
                                         "x.元组[1；「 y 」]",
                                         "元组[「 x 」；「 y 」]",
                                         "「 x 」",
                                         "「 y 」"};
  EXPECT_EQ(看过, 期望);

  // 可有 at the root: nothing else is visited.
  看过.clear();
  表达式可选操作(
      [&](const 表达式& t) -> 或可有<表达式> {
        看过.push_back(表达式表示(t));
        return 可有(自("根"));
      },
      元组({自("a")}));
  EXPECT_EQ(看过.size(), 1u);
  EXPECT_BYTES(事故([] { 表达式可选操作([](const 表达式&) -> 或可有<表达式> { return 可无; }, 元组({变(1)})); }),
               "不应出现绑定变量443");
}

TEST(抽象语法树基础操作_重写, 名称重复在最近的首次尝试处重试) {
  // The operation raises "名称重复" the first times it meets 「 x 」. The inner
  // binder y retries; when its unprotected retry fails as well, the outer
  // binder x, still in its first attempt, catches it and starts over.
  auto 运行 = [](int 失败次数, std::vector<std::string>& 看过) {
    int 已失败 = 0;
    return 表达式可选操作(
        [&](const 表达式& t) -> 或可有<表达式> {
          看过.push_back(表达式表示(t));
          if (t.是自由变量() && t.变量名().rfind("x", 0) == 0 && 已失败 < 失败次数) {
            ++已失败;
            发生事故("名称重复");
          }
          return 可无;
        },
        绑("x", 绑("y", 元组({变(2), 变(1)}))));
  };
  std::vector<std::string> 看过;
  整数 前 = 下个序数(元);
  表达式 结果 = 运行(1, 看过);
  const 字符串 y1 = 编号名("y", 前 + 1);
  EXPECT_TRUE(同树(结果, 绑("x", 绑(y1, 元组({变(2), 变(1)})))));
  EXPECT_EQ(看过, (std::vector<std::string>{"x.y.元组[2；1]", "y.元组[「 x 」；1]", "元组[「 x 」；「 y 」]", "「 x 」",
                                            "元组[「 x 」；「 " + y1 + " 」]", "「 x 」", "「 " + y1 + " 」"}));

  看过.clear();
  前 = 下个序数(元);
  结果 = 运行(2, 看过);
  const 字符串 y2 = 编号名("y", 前 + 1), x2 = 编号名("x", 前 + 2);
  EXPECT_TRUE(同树(结果, 绑(x2, 绑("y", 元组({变(2), 变(1)})))));
  EXPECT_EQ(看过, (std::vector<std::string>{"x.y.元组[2；1]", "y.元组[「 x 」；1]", "元组[「 x 」；「 y 」]", "「 x 」",
                                            "元组[「 x 」；「 " + y2 + " 」]", "「 x 」", "y.元组[「 " + x2 + " 」；1]",
                                            "元组[「 " + x2 + " 」；「 y 」]", "「 " + x2 + " 」", "「 y 」"}));

  // A third failure is caught by the inner binder's first attempt inside the
  // outer retry; a fourth escapes everything.
  看过.clear();
  EXPECT_NO_FATAL_FAILURE(运行(3, 看过));
  看过.clear();
  EXPECT_BYTES(事故([&] { 运行(4, 看过); }), "名称重复");
}

// ---------------------------------------------------------------------------
// Deep trees: a chain of 100,000 binders and a nest of 100,000 nodes pass
// every single walk on a small stack.

// Binders b0 (innermost) to b(n−1), distinct names, so opening one renames none.
表达式 绑定链(int 层数, const 表达式& 底) {
  表达式 树 = 底;
  for (int i = 0; i < 层数; ++i) 树 = 绑(编号名("b", i), std::move(树));
  return 树;
}

表达式 节点链(int 层数, const 表达式& 底) {
  表达式 树 = 底;
  for (int i = 0; i < 层数; ++i) 树 = 元组({std::move(树), 自("z")});
  return 树;
}

TEST(抽象语法树基础操作_深树, 单次遍历都不耗尽栈) {
  constexpr int 层 = 100000;
  测试::在小栈上运行(256 * 1024, [&] {
    const 表达式 链 = 绑定链(层, 元组({自("x"), 变(层), 变(1)}));
    const 表达式 抽 = 进行抽象("x", 链);
    EXPECT_TRUE(同树(解构无名抽象(抽), 绑定链(层, 元组({变(层 + 1), 变(层), 变(1)}))));
    EXPECT_TRUE(同树(解构替换绑定变量(1, 自("v"), 解构无名抽象(链)), 绑定链(层 - 1, 元组({自("x"), 自("v"), 变(1)}))));
    EXPECT_EQ(表达式完整性检查(1, 解构无名抽象(抽)), 元);
    EXPECT_TRUE(绑定变量包括(1, 解构无名抽象(抽)));
    EXPECT_TRUE(抽象是有名的(抽));
    EXPECT_TRUE(绑定变量少一(层 + 1, 链).同一(链));
    EXPECT_EQ(长度(读取式自由变量(链)), 1);
    EXPECT_EQ(自由变量在式出现次数("x", 链), 1);
    EXPECT_TRUE(自由变量在式顶层出现(链, "x"));
    const auto 开 = 解构抽象(链);
    EXPECT_BYTES(开.first, 编号名("b", 层 - 1));
    EXPECT_TRUE(同树(式替换(自("v"), 链), 解构替换绑定名非重复(1, "v", 链.绑定体())));
    EXPECT_TRUE(同树(式有名替换(自("w"), "x", 链), 绑定链(层, 元组({自("w"), 变(层), 变(1)}))));

    const 表达式 巢 = 节点链(层, 自("x"));
    EXPECT_EQ(长度(读取式自由变量(巢)), 层 + 1);
    EXPECT_EQ(长度(读取模式匹配新变量(巢)), 0);
    EXPECT_EQ(长度(读取文件引用依赖(巢)), 0);
    EXPECT_EQ(长度(读取函数引用依赖(巢)), 0);
    EXPECT_EQ(计算表达式复杂度(巢), 层);
    EXPECT_TRUE(自由变量在式顶层出现(巢, "x"));
    EXPECT_TRUE(同树(解构无名抽象(进行抽象("y", 巢)), 巢));
    EXPECT_TRUE(同树(表达式可选操作(
                         [](const 表达式& t) -> 或可有<表达式> {
                           if (t.是自由变量() && t.变量名() == "x") return 可有(自("y"));
                           return 可无;
                         },
                         巢),
                     节点链(层, 自("y"))));
    列构造器<字符串> 名;
    for (int i = 0; i < 层; ++i) 名.加("n");
    EXPECT_EQ(计算表达式复杂度(结构名称转表达式(名.完成())), 层 - 1);
  });
}

TEST(抽象语法树基础操作_深树, 逐层重开绑定的重写也不递归) {
  // Reopening every binder walks its body again, so the chain is shorter; a
  // recursive rewrite would still need far more than this stack.
  constexpr int 层 = 2000;
  测试::在小栈上运行(64 * 1024, [&] {
    const 表达式 链 = 绑定链(层, 元组({变(层), 叶节点(整数节点(1))}));
    const 表达式 结果 = 表达式可选操作(
        [](const 表达式& t) -> 或可有<表达式> {
          if (t.是式节点() && t.节点().种类() == 节点种类::整数节点) return 可有(自("一"));
          return 可无;
        },
        链);
    EXPECT_TRUE(同树(结果, 绑定链(层, 元组({变(层), 自("一")}))));
    列构造器<字符串> 名;
    for (int i = 0; i < 层; ++i) 名.加(编号名("n", i));
    EXPECT_EQ(计算表达式复杂度(进行多抽象(名.完成(), 元组(罄))), 1);
  });
}

TEST(抽象语法树基础操作, 替换自由变量叶与整树重建同果) {
  // Changed and unchanged leaves under binders and nodes of every width; the
  // rule sees the free variables only, in walk order.
  auto 规则 = [](const 表达式& 叶) { return 叶.变量名() == "甲" ? 式节点(整数节点(1), 罄) : 叶; };
  const 表达式 乙 = 自由变量("乙");
  const 表达式 树 = 式节点(函数调用, {乙, 绑定(可有(字符串("x")), 式节点(函数调用, {绑定变量(1), 自由变量("甲"), 乙})),
                                      乙, 式节点(字符串节点("s"), 罄), 乙});
  std::vector<字符串> 见;
  const 表达式 新 = 树操作细节::替换自由变量叶(树, [&](const 表达式& 叶) {
    见.push_back(叶.变量名());
    return 规则(叶);
  });
  EXPECT_EQ(见, (std::vector<字符串>{"乙", "甲", "乙", "乙", "乙"}));
  const 表达式 参 = 树操作细节::深度重建(
      树, 0, [&](const 表达式& 叶, 整数) { return 叶.是自由变量() ? 规则(叶) : 叶; },
      [](const 或可有<字符串>& 名, 整数) { return 名; });
  EXPECT_EQ(新, 参);
  // The children after the changed one are the old list's cells.
  auto 位 = 新.子节点().begin();
  ++位;
  ++位;
  auto 旧位 = 树.子节点().begin();
  ++旧位;
  ++旧位;
  EXPECT_TRUE(位.余下().同一(旧位.余下()));
  EXPECT_TRUE(树操作细节::替换自由变量叶(树, [](const 表达式& 叶) { return 叶; }).同一(树));
  EXPECT_EQ(树操作细节::替换自由变量叶(自由变量("甲"), 规则), 式节点(整数节点(1), 罄));
}

TEST(抽象语法树基础操作, 替换自由变量叶在小栈上走深树) {
  表达式 树 = 自由变量("甲");
  for (int i = 0; i < 200000; ++i) {
    树 = 式节点(函数调用, {树, 自由变量("乙")});
    if (i % 3 == 0) 树 = 绑定(可无, 树);
  }
  测试::在小栈上运行(64 * 1024, [&] {
    const 表达式 新 = 树操作细节::替换自由变量叶(
        树, [](const 表达式& 叶) { return 叶.变量名() == "甲" ? 式节点(整数节点(1), 罄) : 叶; });
    const 表达式* e = &新;
    int 层 = 0;
    while (!e->是式节点() || !e->子节点().是罄()) {
      e = e->是绑定() ? &e->绑定体() : &e->子节点().头();
      ++层;
    }
    EXPECT_EQ(层, 200000 + 200000 / 3 + 1);
    EXPECT_EQ(e->节点().种类(), 节点种类::整数节点);
  });
}

// ---------------------------------------------------------------------------
// The walks that skip subtrees by their summaries against the whole-tree
// references: trees, messages and the counter's draws.

// Random trees over few names, among them the names the counter gives
// ("x1", "x2", …), with dangling indices and binders of every name.
struct 随机树 {
  std::mt19937 源;
  explicit 随机树(unsigned 种子) : 源(种子) {}
  int 取(int n) { return static_cast<int>(源() % static_cast<unsigned>(n)); }
  字符串 名() {
    static const char* const 名们[] = {"x", "y", "x1", "x2", "x3", "y1", "z"};
    return 名们[取(7)];
  }
  表达式 树(int 预算) {
    // Built bottom-up from a stack of pending shapes so that deep trees come
    // out too; 预算 bounds the node count.
    std::vector<表达式> 栈;
    for (int i = 0; i < 预算; ++i) {
      const int r = 取(10);
      if (栈.empty() || r < 3) {
        栈.push_back(取(2) ? 自(名()) : (取(4) ? 变(1 + 取(5)) : 叶节点(整数节点(取(3)))));
      } else if (r < 6) {
        表达式 体 = std::move(栈.back());
        栈.pop_back();
        栈.push_back(取(4) ? 绑(名(), std::move(体)) : 无名(std::move(体)));
      } else {
        const int k = 1 + 取(std::min<int>(3, static_cast<int>(栈.size())));
        列构造器<表达式> 子;
        for (int j = static_cast<int>(栈.size()) - k; j < static_cast<int>(栈.size()); ++j) 子.加(栈[j]);
        栈.erase(栈.end() - k, 栈.end());
        栈.push_back(元组(子.完成()));
      }
    }
    while (栈.size() > 1) {
      表达式 b = std::move(栈.back());
      栈.pop_back();
      表达式 a = std::move(栈.back());
      栈.pop_back();
      栈.push_back(元组({std::move(a), std::move(b)}));
    }
    return 栈.empty() ? 自("x") : 栈.back();
  }
};

// What one run left behind: its tree or message, and the counter after it.
struct 运行结果 {
  std::optional<表达式> 树;
  std::string 消息;
  整数 计数后;
  bool operator==(const 运行结果& 另) const {
    return 树.has_value() == 另.树.has_value() && (!树 || *树 == *另.树) && 消息 == 另.消息 && 计数后 == 另.计数后;
  }
};

// Runs f from a counter at 1, so that two runs can be compared draw for draw.
运行结果 从一运行(const std::function<表达式()>& f) {
  初始化顺序标识符();
  运行结果 r;
  const 或可有<字符串> 错 = 树操作细节::捕获事故([&] { r.树 = f(); });
  if (错.是可有()) r.消息 = 错.内容();
  r.计数后 = 待发序数();
  return r;
}

std::string 说明(const 运行结果& r) {
  return (r.树 ? 表达式表示(*r.树) : "事故：" + r.消息) + "，计数至" + 号(r.计数后);
}

TEST(抽象语法树基础操作_快慢对照, 随机树上剪枝遍历与整树遍历同果同抽号) {
  const 整数 原计数 = 待发序数();
  随机树 造(20261227);
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    const 表达式 式 = 造.树(1 + 造.取(轮 % 10 == 0 ? 400 : 40));
    const 字符串 名 = 造.名();
    const 整数 d = 1 + 造.取(4);
    const 表达式 值 = 造.取(2) ? 自(造.名()) : 造.树(5);
    const std::pair<std::function<表达式()>, std::function<表达式()>> 对[] = {
        {[&] { return 抽象替换自由变量(名, d, 式); }, [&] { return 抽象替换自由变量_参照(名, d, 式); }},
        {[&] { return 解构替换绑定变量(d, 值, 式); }, [&] { return 解构替换绑定变量_参照(d, 值, 式); }},
        {[&] { return 解构替换绑定名非重复(d, 名, 式); }, [&] { return 解构替换绑定名非重复_参照(d, 名, 式); }},
        {[&] { return 绑定变量少一(d, 式); }, [&] { return 绑定变量少一_参照(d, 式); }},
    };
    for (const auto& [快, 慢] : 对) {
      const 运行结果 甲 = 从一运行(快), 乙 = 从一运行(慢);
      ASSERT_TRUE(甲 == 乙) << "第" << 轮 << "轮，" << 表达式表示(式) << "，名 " << 名 << "，d " << d << "\n快：" << 说明(甲)
                            << "\n慢：" << 说明(乙);
    }
    // A tree whose summary rules the name out is the very same tree.
    if (!式.可能含自由变量(表达式::查名(名))) {
      EXPECT_TRUE(抽象替换自由变量(名, d, 式).同一(式));
    }
  }
  初始化顺序标识符();
  while (待发序数() < 原计数) 下个序数();
}

TEST(抽象语法树基础操作_快慢对照, 深链上同果且只走会变的路) {
  // A binder chain over a node that holds the name at the bottom, beside a
  // large subtree without it: the fast walks agree with the references and
  // share what they did not change.
  constexpr int 层 = 20000;
  const 表达式 大 = 节点链(层, 自("z"));
  const 表达式 链 = 绑定链(层, 元组({大, 自("x"), 变(层), 变(1), 绑("x", 自("x1"))}));
  const 整数 原计数 = 待发序数();
  const std::pair<std::function<表达式()>, std::function<表达式()>> 对[] = {
      {[&] { return 抽象替换自由变量("x", 1, 链); }, [&] { return 抽象替换自由变量_参照("x", 1, 链); }},
      {[&] { return 解构替换绑定变量(1, 自("v"), 链); }, [&] { return 解构替换绑定变量_参照(1, 自("v"), 链); }},
      {[&] { return 解构替换绑定名非重复(1, "x", 链); }, [&] { return 解构替换绑定名非重复_参照(1, "x", 链); }},
      {[&] { return 解构替换绑定名非重复(1, "x1", 链); }, [&] { return 解构替换绑定名非重复_参照(1, "x1", 链); }},
      {[&] { return 绑定变量少一(1, 链); }, [&] { return 绑定变量少一_参照(1, 链); }},
      {[&] { return 绑定变量少一(层 + 1, 链); }, [&] { return 绑定变量少一_参照(层 + 1, 链); }},
  };
  for (const auto& [快, 慢] : 对) {
    const 运行结果 甲 = 从一运行(快), 乙 = 从一运行(慢);
    EXPECT_TRUE(甲 == 乙) << 甲.消息.substr(0, 200) << " / " << 乙.消息.substr(0, 200);
  }
  const 表达式 抽 = 抽象替换自由变量("x", 1, 链);
  const 表达式* 底 = &抽;
  while (底->是绑定()) 底 = &底->绑定体();
  EXPECT_TRUE(底->子节点().头().同一(大));
  初始化顺序标识符();
  while (待发序数() < 原计数) 下个序数();
}

// Every claim of every node's summary in the tree, against what the tree
// holds (read whole, so deferred nodes are built on the way).
::testing::AssertionResult 摘要无漏(const 表达式& 根) {
  struct 帧 {
    const 表达式* t;
    std::size_t 下个;
  };
  // Per node on the stack: its free names, binder names and largest overhang.
  struct 所见 {
    std::set<字符串> 自由, 绑名;
    整数 悬 = INT64_MIN;
  };
  std::vector<帧> 栈{{&根, 0}};
  std::vector<所见> 见(1);
  for (;;) {
    帧& f = 栈.back();
    const 表达式& t = *f.t;
    const bool 式 = t.是式节点(), 绑 = t.是绑定();
    const std::size_t 子数 = 式 ? 长度(t.子节点()) : 绑 ? 1 : 0;
    if (f.下个 < 子数) {
      const 表达式* c = 式 ? &*std::next(t.子节点().begin(), static_cast<long>(f.下个)) : &t.绑定体();
      ++f.下个;
      栈.push_back({c, 0});
      见.emplace_back();
      continue;
    }
    所见 s = std::move(见.back());
    见.pop_back();
    if (t.是自由变量()) s.自由.insert(t.变量名());
    if (t.是绑定变量()) s.悬 = t.序数();
    if (绑 && t.绑定名().是可有()) s.绑名.insert(t.绑定名().内容());
    for (const 字符串& n : s.自由) {
      if (!t.可能含自由变量(表达式::查名(n))) return ::testing::AssertionFailure() << "漏自由名 " << n << " 于 " << 表达式表示(t);
    }
    for (const 字符串& n : s.绑名) {
      if (!t.可能含绑定名(表达式::查名(n))) return ::testing::AssertionFailure() << "漏绑定名 " << n << " 于 " << 表达式表示(t);
    }
    if (s.悬 != INT64_MIN && !t.可能含序数不小于(s.悬)) {
      return ::testing::AssertionFailure() << "漏序数 " << s.悬 << " 于 " << 表达式表示(t);
    }
    栈.pop_back();
    if (栈.empty()) return ::testing::AssertionSuccess();
    所见& 上 = 见.back();
    上.自由.insert(s.自由.begin(), s.自由.end());
    上.绑名.insert(s.绑名.begin(), s.绑名.end());
    if (s.悬 != INT64_MIN) {
      const 整数 v = 栈.back().t->是绑定() ? s.悬 - 1 : s.悬;
      if (v > 上.悬) 上.悬 = v;
    }
  }
}

// Reads one random path down, so that later closings meet built and unbuilt
// nodes alike.
void 读一条路(随机树& 造, const 表达式& 式) {
  const 表达式* t = &式;
  for (;;) {
    if (t->是绑定()) {
      t = &t->绑定体();
    } else if (t->是式节点() && !t->子节点().是罄() && 造.取(4) != 0) {
      t = &*std::next(t->子节点().begin(), 造.取(static_cast<int>(长度(t->子节点()))));
    } else {
      return;
    }
  }
}

TEST(抽象语法树基础操作_快慢对照, 延迟闭合叠加后与整树遍历同果) {
  // Trees made of several closings in a row (over closings not yet built,
  // partly built, under binders, beside shared copies of themselves, grown by
  // an appended child, with the
  // counter's names and with freshly drawn ones) read as the eager trees, and
  // every later walk over them agrees with its reference.
  const 整数 原计数 = 待发序数();
  随机树 造(20261228);
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    表达式 快 = 造.树(1 + 造.取(轮 % 10 == 0 ? 300 : 30));
    表达式 慢 = 快;
    const 字符串 新名 = 下个字符序数("闭");
    const int 步数 = 1 + 造.取(8);
    for (int 步 = 0; 步 < 步数; ++步) {
      const int r = 造.取(10);
      if (r < 5) {
        const 字符串 名 = 造.取(6) == 0 ? 新名 : 造.名();
        const 整数 d = 1 + 造.取(4);
        快 = 抽象替换自由变量(名, d, 快);
        慢 = 抽象替换自由变量_参照(名, d, 慢);
      } else if (r < 7) {
        const 字符串 名 = 造.名();
        快 = 绑(名, 快);
        慢 = 绑(名, 慢);
      } else if (r < 8) {
        const 表达式 旁 = 造.取(2) ? 自(新名) : 造.树(5);
        快 = 元组({快, 旁, 快});
        慢 = 元组({慢, 旁, 慢});
      } else if (r < 9 && 快.是式节点()) {
        // One child more, appended to a node whose closing may be deferred.
        const 表达式 旁 = 造.取(2) ? 自(造.名()) : 造.树(5);
        快 = 式节点接一(快, 旁);
        列构造器<表达式> 子;
        for (const 表达式& c : 慢.子节点()) 子.加(c);
        子.加(旁);
        慢 = 式节点(慢.节点(), 子.完成());
      } else {
        读一条路(造, 快);
      }
    }
    ASSERT_TRUE(同树(快, 慢)) << "第" << 轮 << "轮";
    const 字符串 名 = 造.取(4) == 0 ? 新名 : 造.名();
    const 整数 d = 1 + 造.取(4);
    const 表达式 值 = 造.取(2) ? 自(造.名()) : 造.树(5);
    const std::pair<std::function<表达式()>, std::function<表达式()>> 对[] = {
        {[&] { return 抽象替换自由变量(名, d, 快); }, [&] { return 抽象替换自由变量_参照(名, d, 慢); }},
        {[&] { return 解构替换绑定变量(d, 值, 快); }, [&] { return 解构替换绑定变量_参照(d, 值, 慢); }},
        {[&] { return 解构替换绑定名非重复(d, 名, 快); }, [&] { return 解构替换绑定名非重复_参照(d, 名, 慢); }},
        {[&] { return 绑定变量少一(d, 快); }, [&] { return 绑定变量少一_参照(d, 慢); }},
    };
    for (const auto& [甲式, 乙式] : 对) {
      const 运行结果 甲 = 从一运行(甲式), 乙 = 从一运行(乙式);
      ASSERT_TRUE(甲 == 乙) << "第" << 轮 << "轮，名 " << 名 << "，d " << d << "\n快：" << 说明(甲) << "\n慢：" << 说明(乙);
    }
    ASSERT_TRUE(摘要无漏(抽象替换自由变量(名, d, 快))) << "第" << 轮 << "轮";
  }
  初始化顺序标识符();
  while (待发序数() < 原计数) 下个序数();
}

TEST(抽象语法树基础操作_快慢对照, 嵌套绑定闭合宽调用为线性) {
  // Nested lets over a call that uses every name, closed from the innermost
  // let out: each closing once walked the whole spine and the call, which
  // took minutes at this size. The tree read whole is the eager one.
  auto 造链 = [](int n, 表达式 (*抽)(const 字符串&, 整数, const 表达式&)) {
    列构造器<表达式> 参;
    参.加(自("f"));
    for (int i = 0; i < n; ++i) 参.加(式节点(参数节点(显式), {自(编号名("x", i))}));
    表达式 体 = 式节点(函数调用, 参.完成());
    for (int i = n - 1; i >= 0; --i) {
      const 字符串 名 = 编号名("x", i);
      体 = 式节点(内联虑, {自("T"), 绑(名, 抽(名, 1, 体))});
    }
    return 体;
  };
  for (const int n : {1, 2, 7, 40}) {
    ASSERT_TRUE(同树(造链(n, 抽象替换自由变量), 造链(n, 抽象替换自由变量_参照))) << n;
  }
  constexpr int 层 = 20000;
  timespec 始{}, 止{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &始);
  const 表达式 链 = 造链(层, 抽象替换自由变量);
  // Read whole: down the spine, then every argument of the call.
  const 表达式* t = &链;
  for (int i = 0; i < 层; ++i) {
    ASSERT_TRUE(t->是式节点() && t->节点().种类() == 节点种类::内联虑);
    ASSERT_TRUE(t->子节点().头() == 自("T"));
    t = &t->子节点().尾().头();
    ASSERT_TRUE(t->是绑定());
    t = &t->绑定体();
  }
  ASSERT_TRUE(t->是式节点());
  整数 i = 0;
  for (const 表达式& 子 : t->子节点().尾()) {
    ASSERT_TRUE(子.子节点().头() == 变(层 - i)) << i;
    ++i;
  }
  EXPECT_EQ(i, 层);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &止);
  const double 秒 = static_cast<double>(止.tv_sec - 始.tv_sec) + static_cast<double>(止.tv_nsec - 始.tv_nsec) / 1e9;
  EXPECT_LT(秒, 5.0);
}

TEST(抽象语法树基础操作_快慢对照, 摘要随构造而来) {
  // The summaries are what the skipping relies on: a name or index below is
  // never missed, through binders and nodes of any width.
  const 表达式 式 = 元组({绑("a", 元组({变(2), 自("b")})), 无名(变(1)), 自("c")});
  for (const char* n : {"b", "c"}) EXPECT_TRUE(式.可能含自由变量(表达式::查名(n))) << n;
  EXPECT_TRUE(式.可能含绑定名(表达式::查名("a")));
  // A name used for the first time after the tree was built is not in it.
  const 字符串 新名 = 下个字符序数("摘要新名");
  const 表达式 新叶 = 自(新名);
  EXPECT_FALSE(式.可能含自由变量(表达式::查名(新名)));
  EXPECT_FALSE(式.可能含绑定名(表达式::查名(新名)));
  EXPECT_FALSE(式.可能含自由变量(表达式::查名("从未用过的名字")));
  EXPECT_TRUE(元组({式, 新叶}).可能含自由变量(表达式::查名(新名)));
  EXPECT_TRUE(式.可能含序数不小于(1));
  EXPECT_FALSE(式.可能含序数不小于(2));
  EXPECT_FALSE(自("x").可能含序数不小于(-100));
  EXPECT_TRUE(变(整数{1} << 40).可能含序数不小于(整数{1} << 41));
  EXPECT_TRUE(绑("q", 变(-(整数{1} << 40))).可能含序数不小于(-(整数{1} << 35)));
}

}  // namespace
}  // namespace 棠舟
