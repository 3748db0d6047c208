#include "标准库/数据结构/多态列.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

using 记录 = std::vector<std::string>;

// The message of the error the body raised, or "" when it raised none.
template <class F>
字符串 事故消息(F&& 体) {
  return 尝试运行(
      [&] {
        体();
        return 字符串();
      },
      [](const 字符串& m) { return m; });
}

const 列<整数> 一二三{1, 2, 3};

TEST(多态列, 缀与构造器) {
  列<整数> l = 缀(整数{1}, 缀(整数{2}, 罄));
  EXPECT_FALSE(l.是罄());
  EXPECT_EQ(l.头(), 1);
  EXPECT_EQ(l.尾().头(), 2);
  EXPECT_TRUE(l.尾().尾().是罄());
  列<整数> 共享 = 缀(整数{0}, l);
  EXPECT_TRUE(共享.尾().同一(l));
  列构造器<整数> b;
  b.加(1);
  b.加(2);
  EXPECT_EQ(b.完成(列<整数>{3}), 一二三);
}

TEST(多态列, 态射每个元素调用一次且按顺序) {
  记录 经过;
  auto f = [&](整数 x) {
    经过.push_back("f " + std::to_string(x));
    return x * 10;
  };
  EXPECT_EQ(态射(一二三, f), (列<整数>{10, 20, 30}));
  EXPECT_EQ(经过, (记录{"f 1", "f 2", "f 3"}));
  经过.clear();
  EXPECT_TRUE(态射(列<整数>(罄), f).是罄());
  EXPECT_TRUE(经过.empty());
  EXPECT_EQ(打表态射(一二三, f), (列<整数>{10, 20, 30}));
  // An error from f ends the operation: f was called on the first three only.
  经过.clear();
  字符串 消息 = 事故消息([&] {
    态射(列<整数>{1, 2, 3, 4, 5}, [&](整数 x) {
      经过.push_back("g " + std::to_string(x));
      if (x == 3) 发生事故("third");
      return x;
    });
  });
  EXPECT_BYTES(消息, "third");
  EXPECT_EQ(经过, (记录{"g 1", "g 2", "g 3"}));
}

TEST(多态列, 折叠的结合顺序) {
  记录 经过;
  auto g = [&](字符串 x, 字符串 累) {
    经过.push_back(x);
    return "g " + x + " (" + 累 + ")";
  };
  const 列<字符串> ab{"a", "b"};
  EXPECT_BYTES(从左折叠(g, 字符串("z"), ab), "g b (g a (z))");
  EXPECT_EQ(经过, (记录{"a", "b"}));
  经过.clear();
  EXPECT_BYTES(从右折叠(g, 字符串("z"), ab), "g a (g b (z))");
  EXPECT_EQ(经过, (记录{"b", "a"}));
  经过.clear();
  EXPECT_BYTES(从左折叠(g, 字符串("z"), 列<字符串>()), "z");
  EXPECT_BYTES(从右折叠(g, 字符串("z"), 列<字符串>()), "z");
  EXPECT_TRUE(经过.empty());
}

TEST(多态列, 滤与滤debug) {
  记录 经过;
  auto 奇 = [&](整数 x) {
    经过.push_back("p " + std::to_string(x));
    return x % 2 == 1;
  };
  std::string 输出 = 测试::捕获输出(1, [&] { EXPECT_EQ(滤(奇, 一二三), (列<整数>{1, 3})); });
  EXPECT_EQ(经过, (记录{"p 1", "p 2", "p 3"}));
  EXPECT_BYTES(输出, "");
  // Every kept element gets a new cell, also a kept run at the end of the list.
  const 列<整数> 全留 = 滤([](整数) { return 阳; }, 一二三);
  EXPECT_EQ(全留, 一二三);
  EXPECT_FALSE(全留.同一(一二三));
  EXPECT_FALSE(全留.尾().尾().同一(一二三.尾().尾()));
  // The line comes after every call of p, and the list itself is not printed.
  输出 = 测试::捕获输出(1, [&] {
    auto 打印的p = [](整数 x) {
      打印(整数表示(x) + ";");
      return x > 1;
    };
    EXPECT_EQ(滤debug(打印的p, 一二三), (列<整数>{2, 3}));
  });
  EXPECT_BYTES(输出, "1;2;3;过滤完成，结果是\n");
  输出 = 测试::捕获输出(1, [&] { EXPECT_TRUE(滤debug(奇, 列<整数>()).是罄()); });
  EXPECT_BYTES(输出, "过滤完成，结果是\n");
}

TEST(多态列, 附加结尾多串联与共享) {
  const 列<整数> 四五{4, 5};
  列<整数> 合 = 附加(一二三, 四五);
  EXPECT_EQ(合, (列<整数>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(放(3, 合).同一(四五));  // b is shared
  EXPECT_FALSE(合.同一(一二三));      // a is copied
  EXPECT_TRUE(附加(列<整数>(), 四五).同一(四五));
  EXPECT_EQ(结尾多(一二三, 4), (列<整数>{1, 2, 3, 4}));
  EXPECT_EQ(一二三, (列<整数>{1, 2, 3}));  // unchanged
  const 列<列<整数>> 多{列<整数>{1}, 列<整数>(), 列<整数>{2, 3}};
  列<整数> 连 = 串联(多);
  EXPECT_EQ(连, 一二三);
  EXPECT_FALSE(放(1, 连).同一(第N个(2, 多)));  // the last inner list is copied too
  EXPECT_TRUE(串联(列<列<整数>>()).是罄());
}

TEST(多态列, 从左态射折叠) {
  记录 经过;
  auto f = [&](字符串 x, 整数 s) {
    经过.push_back(x + " " + std::to_string(s));
    return std::pair<字符串, 整数>(x + "!", s + 1);
  };
  auto [输出, 状态] = 从左态射折叠(f, 整数{0}, 列<字符串>{"a", "b"});
  EXPECT_EQ(输出, (列<字符串>{"a!", "b!"}));
  EXPECT_EQ(状态, 2);
  EXPECT_EQ(经过, (记录{"a 0", "b 1"}));
  auto [空输出, 空状态] = 从左态射折叠(f, 整数{7}, 列<字符串>());
  EXPECT_TRUE(空输出.是罄());
  EXPECT_EQ(空状态, 7);
}

TEST(多态列, 反转与长度) {
  EXPECT_EQ(反转(一二三), (列<整数>{3, 2, 1}));
  EXPECT_TRUE(反转(列<整数>()).是罄());
  列<整数> 一{1};
  EXPECT_FALSE(反转(一).同一(一));  // new cells
  EXPECT_EQ(长度(一二三), 3);
  EXPECT_EQ(长度(列<整数>()), 0);
}

TEST(多态列, 取) {
  struct 情形 {
    整数 n;
    列<整数> 结果;
  };
  const 情形 各情形[] = {{0, {}}, {2, {1, 2}}, {3, {1, 2, 3}}, {5, {1, 2, 3}}, {-1, {1, 2, 3}}, {INT64_MIN, {1, 2, 3}}};
  for (const 情形& c : 各情形) {
    列<整数> 结果 = 取(c.n, 一二三);
    EXPECT_EQ(结果, c.结果) << c.n;
    EXPECT_FALSE(!结果.是罄() && 结果.同一(一二三));  // always new cells
  }
  for (整数 n : {0, 1, -1}) EXPECT_TRUE(取(n, 列<整数>()).是罄());
}

TEST(多态列, 放与结尾放与第N个的索引异常) {
  EXPECT_TRUE(放(0, 一二三).同一(一二三));
  EXPECT_TRUE(放(1, 一二三).同一(一二三.尾()));
  EXPECT_TRUE(放(3, 一二三).是罄());
  EXPECT_TRUE(放(0, 列<整数>()).是罄());
  EXPECT_EQ(结尾放(1, 一二三), (列<整数>{1, 2}));
  EXPECT_EQ(结尾放(3, 一二三), 列<整数>());
  EXPECT_EQ(第N个(0, 列<整数>{8}), 8);
  EXPECT_EQ(第N个(2, 一二三), 3);

  const std::pair<const char*, std::function<void()>> 越界[] = {
      {"放 4", [] { 放(4, 一二三); }},
      {"放 -1", [] { 放(-1, 一二三); }},
      {"放 1 罄", [] { 放(1, 列<整数>()); }},
      {"放 -1 罄", [] { 放(-1, 列<整数>()); }},
      {"放 最小整数", [] { 放(INT64_MIN, 一二三); }},
      {"结尾放 4", [] { 结尾放(4, 一二三); }},
      {"结尾放 -1", [] { 结尾放(-1, 一二三); }},
      {"第N个 1 [8]", [] { 第N个(1, 列<整数>{8}); }},
      {"第N个 -1 [8]", [] { 第N个(-1, 列<整数>{8}); }},
      {"第N个 0 罄", [] { 第N个(0, 列<整数>()); }},
      {"第N个 最小整数", [] { 第N个(INT64_MIN, 一二三); }},
  };
  for (const auto& [名, 体] : 越界) EXPECT_BYTES(事故消息(体), "索引异常") << 名;
}

// e records (prefix element, list element) for each comparison it makes.
struct 记录相等 {
  记录* 经过;
  整数 不等于此 = -1;  // the list element this test calls unequal
  爻 operator()(const 字符串& 甲, const 字符串& 乙) const {
    经过->push_back(甲 + 乙);
    return 甲 == 乙 || (甲 == "x" && 乙 != "w");
  }
};

TEST(多态列, 以起否与以终否不提前结束) {
  记录 经过;
  记录相等 e{&经过};
  const 列<字符串> abc{"a", "b", "c"};
  EXPECT_TRUE(以起否(e, 列<字符串>(), abc));
  EXPECT_TRUE(以起否(e, 列<字符串>(), 列<字符串>()));
  EXPECT_FALSE(以起否(e, 列<字符串>{"a"}, 列<字符串>()));
  EXPECT_TRUE(经过.empty());
  // The first comparison fails; the second is still made.
  EXPECT_FALSE(以起否(e, 列<字符串>{"q", "b"}, abc));
  EXPECT_EQ(经过, (记录{"qa", "bb"}));
  经过.clear();
  EXPECT_TRUE(以起否(e, 列<字符串>{"a", "b"}, abc));
  EXPECT_FALSE(以起否(e, 列<字符串>{"a", "b", "c", "d"}, abc));
  EXPECT_EQ(经过, (记录{"aa", "bb", "aa", "bb", "cc"}));
  经过.clear();
  EXPECT_TRUE(以终否(e, 列<字符串>{"c"}, abc));
  EXPECT_EQ(经过, (记录{"cc"}));
  经过.clear();
  EXPECT_FALSE(以终否(e, 列<字符串>{"x", "y"}, abc));
  EXPECT_EQ(经过, (记录{"yc", "xb"}));
  EXPECT_TRUE(以终否(e, 列<字符串>(), abc));
}

TEST(多态列, 存在吗与全部符合对每个元素都调用) {
  记录 经过;
  auto p = [&](整数 x) {
    经过.push_back(std::to_string(x));
    return x == 1;
  };
  EXPECT_TRUE(存在吗(p, 一二三));
  EXPECT_FALSE(全部符合(p, 一二三));
  EXPECT_EQ(经过, (记录{"1", "2", "3", "1", "2", "3"}));
  经过.clear();
  EXPECT_FALSE(存在吗(p, 列<整数>()));
  EXPECT_TRUE(全部符合(p, 列<整数>()));
  EXPECT_TRUE(经过.empty());
  EXPECT_TRUE(全部符合([](整数 x) { return x > 0; }, 一二三));
}

TEST(多态列, 打表按下标顺序调用) {
  记录 经过;
  auto f = [&](整数 i) {
    经过.push_back(std::to_string(i));
    return i * i;
  };
  EXPECT_EQ(打表(3, f), (列<整数>{0, 1, 4}));
  EXPECT_EQ(经过, (记录{"0", "1", "2"}));
  经过.clear();
  EXPECT_TRUE(打表(0, f).是罄());
  EXPECT_TRUE(经过.empty());
}

TEST(多态列, 转储) {
  EXPECT_BYTES(转储文字(列<整数>{7}), "<构造器(2)：元组(2): [整数：7, <构造器(1)：元组(0): []>]>");
  EXPECT_BYTES(转储文字(列<整数>()), "<构造器(1)：元组(0): []>");
  // Each cons takes two levels (the constructor, its field tuple): the sixth
  // cons stands at depth 10, and its fields at 11 show as "...".
  std::string 长 = 转储文字(打表(100, [](整数 i) { return i; }));
  EXPECT_BYTES(长,
               "<构造器(2)：元组(2): [整数：0, <构造器(2)：元组(2): [整数：1, <构造器(2)：元组(2): [整数：2, "
               "<构造器(2)：元组(2): [整数：3, <构造器(2)：元组(2): [整数：4, <构造器(2)：...>]>]>]>]>]>");
}

// Ten million elements through every operation on a 256 KiB stack: nothing
// may recurse on the length of a list.
TEST(多态列, 千万元素在小栈上) {
  constexpr 整数 n = 10'000'000;
  bool 完成 = false;
  测试::在小栈上运行(256 * 1024, [&] {
    列<整数> 数 = 打表(n, [](整数 i) { return i; });
    EXPECT_EQ(长度(数), n);
    {
      列<整数> 倍 = 态射(数, [](整数 x) { return 整数操作_乘(x, 2); });
      EXPECT_EQ(第N个(n - 1, 倍), 2 * (n - 1));
    }
    {
      列<整数> 偶 = 滤([](整数 x) { return x % 2 == 0; }, 数);
      EXPECT_EQ(长度(偶), n / 2);
    }
    EXPECT_EQ(从左折叠([](整数 x, 整数 s) { return x + s; }, 整数{0}, 数), n * (n - 1) / 2);
    EXPECT_EQ(从右折叠([](整数 x, 整数 s) { return s == -1 ? x : s; }, 整数{-1}, 数), n - 1);
    {
      列<整数> 倒 = 反转(数);
      EXPECT_EQ(倒.头(), n - 1);
    }
    {
      列<整数> 两份 = 附加(数, 数);
      EXPECT_EQ(长度(两份), 2 * n);
      EXPECT_TRUE(放(n, 两份).同一(数));
      EXPECT_EQ(长度(结尾放(n, 两份)), n);
    }
    {
      列<列<整数>> 内 = 缀(数, 缀(数, 罄));
      EXPECT_EQ(长度(串联(内)), 2 * n);
    }
    EXPECT_TRUE(以起否([](整数 a, 整数 b) { return a == b; }, 数, 数));
    EXPECT_TRUE(以终否([](整数 a, 整数 b) { return a == b; }, 列<整数>{n - 2, n - 1}, 数));
    EXPECT_TRUE(全部符合([](整数 x) { return x >= 0; }, 数));
    EXPECT_EQ(长度(取(-1, 数)), n);
    EXPECT_EQ(转储文字(数).rfind("<构造器(2)：元组(2): [整数：0, ", 0), 0u);
    完成 = true;
  });  // 数 and everything else are destroyed on the small stack too
  EXPECT_TRUE(完成);
}

}  // namespace
}  // namespace 棠舟
