/*
 * Pins down the list helpers by their results and by the exact calls they make to the functions
 * passed in. Integer lists are mostly rendered to text and compared with a literal, while a
 * recording callback appends its arguments to a log that is compared entry by entry. That makes
 * argument order, call count and early exit part of what is tested, so a rewrite giving the same
 * lists with different calls fails here. Since a log keeps growing, a test clears it before the
 * operation whose calls it checks. Raised errors are caught and compared by message, and a final
 * case runs million-element lists on a small stack.
 */
#include "标准库/数据结构/多态列工具.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/对子术.hpp"

namespace 棠舟 {
namespace {

using 调用表 = std::vector<字符串>;

// Having both overloads lets nested results be checked as text too; the second renders each inner
// list through the first.
字符串 文(const 列<整数>& l) { return 多态列表示(整数表示, l); }
字符串 文(const 列<列<整数>>& l) {
  return 多态列表示([](const 列<整数>& x) { return 文(x); }, l);
}

using 测试::事故;

// An integer equality that records each call as "a=b", its arguments in order.
auto 记录相等(调用表& 调用) {
  // The closure keeps a reference, so the log must outlive it. The entry is written before the
  // comparison, so unequal pairs are logged as well.
  return [&调用](整数 a, 整数 b) {
    调用.push_back(整数表示(a) + "=" + 整数表示(b));
    return a == b;
  };
}

TEST(多态列工具, 短列与两端) {
  // The element type is spelled out because a bare literal would deduce int, not 整数.
  EXPECT_EQ(文(一元素列<整数>(1)), "【1】");
  EXPECT_EQ(文(二元素列<整数>(1, 2)), "【1，2】");
  EXPECT_EQ(文(三元素列<整数>(1, 2, 3)), "【1，2，3】");
  EXPECT_EQ(头一个(列<整数>{4, 5}), 4);
  EXPECT_EQ(最后一个(列<整数>{4}), 4);
  EXPECT_EQ(最后一个(列<整数>{4, 5}), 5);
  EXPECT_EQ(事故([] { 头一个(列<整数>()); }), "索引异常");
  EXPECT_EQ(事故([] { 最后一个(列<整数>()); }), "索引异常");
}

TEST(多态列工具, 更新第N个) {
  const 列<整数> l{1, 2, 3};
  int 次数 = 0;
  auto 加十 = [&](整数 x) {
    ++次数;
    return x + 10;
  };
  EXPECT_EQ(文(更新第N个(0, 加十, l)), "【11，2，3】");
  const 列<整数> 新 = 更新第N个(1, 加十, l);
  EXPECT_EQ(文(新), "【1，12，3】");
  // Compares cell identity, not contents: an implementation that copied the tail would still print
  // 【1，12，3】 but fail here.
  EXPECT_TRUE(放(2, 新).同一(放(2, l)));  // the part after the index is shared
  EXPECT_EQ(次数, 2);
  EXPECT_EQ(事故([&] { 更新第N个(3, 加十, l); }), "索引异常");
  // For -1, 取 yields a copy of the whole list instead of raising; it is 第N个 that rejects the
  // index, and it does so before f is reached.
  EXPECT_EQ(事故([&] { 更新第N个(-1, 加十, l); }), "索引异常");
  EXPECT_EQ(次数, 2);  // never called for a bad index
}

TEST(多态列工具, 重复的调用次序) {
  调用表 调用;
  // Head 1 is tested against 2, 1, 3, 2 and leaves 2, 3, 2; head 2 is then tested against 3, 2 and
  // leaves 3, which has nothing after it. That gives six calls.
  EXPECT_EQ(文(移除重复(记录相等(调用), 列<整数>{1, 2, 1, 3, 2})), "【1，2，3】");
  // The later element first; every survivor is tested against each kept element.
  EXPECT_EQ(调用, (调用表{"2=1", "1=1", "3=1", "2=1", "3=2", "2=2"}));
  EXPECT_EQ(文(移除重复(记录相等(调用), 列<整数>())), "【】");

  调用.clear();
  // Head 1 costs five calls to detect a match and five more to filter, leaving 2, 3, 2. Head 2
  // costs two and two, leaving 3, which has no rest to test: fourteen calls in all. 1 is reported
  // once although it occurs three times.
  EXPECT_EQ(文(找到重复(记录相等(调用), 列<整数>{1, 2, 1, 3, 2, 1})), "【1，2】");
  // For each head: the whole rest with the head first, then (when it repeats)
  // the filter with the later element first.
  EXPECT_EQ(调用,
            (调用表{"1=2", "1=1", "1=3", "1=2", "1=1", "2=1", "1=1", "3=1", "2=1", "1=1", "2=3", "2=2", "3=2", "2=2"}));
  EXPECT_EQ(文(找到重复(记录相等(调用), 列<整数>{1, 2, 3})), "【】");
  EXPECT_FALSE(出现重复(记录相等(调用), 列<整数>()));
  // The answer comes from comparing lengths before and after 移除重复: here 2 against 1.
  EXPECT_TRUE(出现重复(记录相等(调用), 列<整数>{1, 1}));
  EXPECT_FALSE(出现重复(记录相等(调用), 列<整数>{1, 2}));
}

TEST(多态列工具, 两列逐元素) {
  const auto 对 = 拉链合并(列<整数>{1, 2}, 列<字符串>{"a", "b"});
  EXPECT_BYTES(多态列表示([](const std::pair<整数, 字符串>& p) { return 二对子表示(整数表示, 表示串, p); }, 对),
               "【（1与『a』），（2与『b』）】");
  EXPECT_TRUE(拉链合并(列<整数>(), 列<整数>()).是罄());
  // Both directions are tried because the loop stops at the shorter list, and either iterator may
  // be the one left over.
  EXPECT_EQ(事故([] { 拉链合并(列<整数>{1}, 列<整数>()); }), "拉链合并于不同长度的两个列");
  EXPECT_EQ(事故([] { 拉链合并(列<整数>(), 列<整数>{1}); }), "拉链合并于不同长度的两个列");

  调用表 调用;
  auto 记加 = [&](整数 a, 整数 b) {
    调用.push_back(整数表示(a) + "+" + 整数表示(b));
    return a + b;
  };
  EXPECT_EQ(文(态射二(记加, 列<整数>{1, 2}, 列<整数>{10, 20})), "【11，22】");
  调用.clear();
  EXPECT_EQ(事故([&] { 态射二(记加, 列<整数>{1, 2}, 列<整数>{10, 20, 30}); }), "态射二中的长度不一致！！");
  EXPECT_EQ(调用, (调用表{"1+10", "2+20"}));  // the common part first

  调用.clear();
  EXPECT_FALSE(全部符合二(记录相等(调用), 列<整数>{1}, 列<整数>{2, 3}));  // 阴 before the difference
  // Here the common pair 1=1 passes, so the loop runs out and the length check is reached; in the
  // line above, 1=2 returns before it.
  EXPECT_EQ(事故([&] { 全部符合二(记录相等(调用), 列<整数>{1}, 列<整数>{1, 3}); }), "态射二中的长度不一致！！");
  EXPECT_TRUE(全部符合二(记录相等(调用), 列<整数>(), 列<整数>()));
  调用.clear();
  EXPECT_FALSE(全部符合二(记录相等(调用), 列<整数>{1, 2, 3}, 列<整数>{1, 5, 3}));
  EXPECT_EQ(调用, (调用表{"1=1", "2=5"}));

  调用.clear();
  // The first elements are equal, so an empty log proves that the lengths were compared before any
  // element.
  EXPECT_FALSE(列相等(记录相等(调用), 列<整数>{1}, 列<整数>{1, 2}));
  EXPECT_TRUE(调用.empty());
  EXPECT_TRUE(列相等(记录相等(调用), 列<整数>(), 列<整数>()));
  EXPECT_TRUE(列相等(记录相等(调用), 列<整数>{4, 5}, 列<整数>{4, 5}));
  EXPECT_EQ(调用, (调用表{"4=4", "5=5"}));
}

TEST(多态列工具, 整数范围与序号) {
  struct 例 {
    整数 起, 止;
    字符串 结果;
  };
  // The upper bound is exclusive, and a start at or past it gives an empty list. In the last row
  // the counter stops on reaching INT64_MAX, so it is never stepped beyond the largest integer.
  const 例 各例[] = {{3, 3, "【】"},
                     {5, 3, "【】"},
                     {-2, 1, "【-2，-1，0】"},
                     {0, 1, "【0】"},
                     {INT64_MAX - 1, INT64_MAX, "【9223372036854775806】"}};
  for (const 例& e : 各例) EXPECT_EQ(文(整数范围(e.起, e.止)), e.结果);

  int 次数 = 0;
  auto 序加 = [&](整数 i, 整数 x) {
    ++次数;
    return i * 100 + x;
  };
  EXPECT_EQ(文(态射序号(序加, 列<整数>())), "【】");
  EXPECT_EQ(次数, 0);
  // Indices start at 0: 0 * 100 + 7 is 7 and 1 * 100 + 8 is 108.
  EXPECT_EQ(文(态射序号(序加, 列<整数>{7, 8})), "【7，108】");
}

TEST(多态列工具, 滤出可有的映射) {
  EXPECT_EQ(文(滤出可有(列<或可有<整数>>{可有(整数{1}), 可无, 可有(整数{2})})), "【1，2】");
  调用表 调用;
  auto 奇数留 = [&](整数 x) -> 或可有<整数> {
    调用.push_back(整数表示(x));
    if (x % 2) return 可有(x * 10);
    return 可无;
  };
  EXPECT_EQ(文(滤态射(奇数留, 列<整数>{1, 2, 3})), "【10，30】");
  EXPECT_EQ(调用, (调用表{"1", "2", "3"}));
  auto 和若正 = [](整数 a, 整数 b) -> 或可有<整数> { return a + b > 0 ? 可有(a + b) : 或可有<整数>(可无); };
  // The sums are 2, -4 and 3; the middle one yields 可无 and is dropped.
  EXPECT_EQ(文(滤态射二(和若正, 列<整数>{1, -5, 2}, 列<整数>{1, 1, 1})), "【2，3】");
  EXPECT_EQ(事故([&] { 滤态射二(和若正, 列<整数>{1}, 列<整数>()); }), "态射二中的长度不一致！！");
  auto 偶序号 = [](整数 i, 整数 x) -> 或可有<整数> { return i % 2 == 0 ? 可有(x) : 或可有<整数>(可无); };
  EXPECT_EQ(文(滤态射序号(偶序号, 列<整数>{5, 6, 7})), "【5，7】");
}

TEST(多态列工具, 子集与列减的调用次序) {
  调用表 调用;
  EXPECT_TRUE(是子集(记录相等(调用), 列<整数>(), 列<整数>{1}));
  EXPECT_FALSE(是子集(记录相等(调用), 列<整数>{1}, 列<整数>()));
  调用.clear();
  // x = 9 has no match: only it is tried, on every element of B, B's element first.
  EXPECT_FALSE(是子集(记录相等(调用), 列<整数>{9, 1, 2}, 列<整数>{1, 2}));
  EXPECT_EQ(调用, (调用表{"1=9", "2=9"}));
  调用.clear();
  EXPECT_TRUE(是子集(记录相等(调用), 列<整数>{2}, 列<整数>{2, 3}));
  EXPECT_EQ(调用, (调用表{"2=2", "3=2"}));  // no early exit inside 存在吗

  // Multiplicity does not count: the second 1 on the right finds the same partner as the first.
  EXPECT_TRUE(互为子集(记录相等(调用), 列<整数>{1, 2}, 列<整数>{2, 1, 1}));
  调用.clear();
  EXPECT_FALSE(互为子集(记录相等(调用), 列<整数>{1}, 列<整数>{2}));
  // 2=1 comes from looking for 1 in the second list, 1=2 from looking for 2 in the first. The
  // failed first direction does not cancel the second.
  EXPECT_EQ(调用, (调用表{"2=1", "1=2"}));  // both directions run

  EXPECT_EQ(数出现次数([](整数 x) { return x > 1; }, 列<整数>{1, 2, 3}), 2);

  调用.clear();
  // Both copies of 1 go, since each element is judged separately against the whole second list;
  // nothing is cancelled one for one.
  EXPECT_EQ(文(列减(记录相等(调用), 列<整数>{1, 2, 1, 3}, 列<整数>{1})), "【2，3】");
  EXPECT_EQ(调用, (调用表{"1=1", "1=2", "1=1", "1=3"}));
  EXPECT_EQ(文(列减(记录相等(调用), 列<整数>{1, 2}, 列<整数>())), "【1，2】");
}

TEST(多态列工具, 序数查找) {
  调用表 调用;
  EXPECT_EQ(查找元素序数(记录相等(调用), 整数{5}, 列<整数>()), 或可有<整数>(可无));
  EXPECT_EQ(查找元素序数(记录相等(调用), 整数{5}, 列<整数>{5, 5}), 可有(整数{0}));
  EXPECT_EQ(调用, (调用表{"5=5"}));
  调用.clear();
  // The element is the first argument.
  auto 大于 = [](整数 x, 整数 v) { return x > v; };
  // The unequal operands reveal the order: 5 > 3 first holds at index 1, whereas swapped arguments
  // would already match at index 0 with 3 > 1.
  EXPECT_EQ(查找元素序数(大于, 整数{3}, 列<整数>{1, 5, 2}), 可有(整数{1}));
  EXPECT_EQ(查找元素序数条件([](整数 x) { return x < 0; }, 列<整数>{1, -1, -2}), 可有(整数{1}));
  EXPECT_EQ(查找元素序数条件([](整数 x) { return x < 0; }, 列<整数>{1}), 或可有<整数>(可无));
  EXPECT_EQ(找到元素序数("没有它", 记录相等(调用), 整数{2}, 列<整数>{1, 2}), 1);
  EXPECT_EQ(事故([&] { 找到元素序数("没有它", 记录相等(调用), 整数{3}, 列<整数>{1, 2}); }), "没有它");
}

TEST(多态列工具, 元素分隔) {
  // s is 0.
  struct 例 {
    列<整数> l;
    字符串 结果;
  };
  // Separators at either end or side by side produce empty segments, so two zeros alone give
  // three. The empty list is the exception: it gives no segment, not one empty one.
  const 例 各例[] = {
      {{}, "【】"},
      {{1}, "【【1】】"},
      {{0}, "【【】，【】】"},
      {{1, 0, 2}, "【【1】，【2】】"},
      {{1, 0}, "【【1】，【】】"},
      {{0, 0}, "【【】，【】，【】】"},
      {{1, 2, 0, 3}, "【【1，2】，【3】】"},
  };
  for (const 例& e : 各例) EXPECT_EQ(文(元素分隔([](整数 x) { return x == 0; }, e.l)), e.结果) << e.结果;
}

TEST(多态列工具, 列查找替换) {
  struct 例 {
    列<整数> l, q, r;
    字符串 结果;
  };
  // In the first row the match consumes 1, 2, 1 and the search resumes at the remaining 2, 1, too
  // short to match again. The fourth row has an empty search list yet does not raise, because an
  // empty input returns first. An empty replacement deletes the match.
  const 例 各例[] = {
      {{1, 2, 1, 2, 1}, {1, 2, 1}, {9}, "【9，2，1】"},  // overlapping occurrences are not replaced
      {{1, 2}, {1, 2, 3}, {9}, "【1，2】"},
      {{}, {1}, {9}, "【】"},
      {{}, {}, {9}, "【】"},
      {{1, 1, 1}, {1}, {1, 1}, "【1，1，1，1，1，1】"},  // the replacement is never searched
      {{3, 1, 2}, {1, 2}, {}, "【3】"},
  };
  for (const 例& e : 各例) EXPECT_EQ(文(列查找替换(等, e.l, e.q, e.r)), e.结果) << e.结果;
  EXPECT_EQ(事故([] { 列查找替换(等, 列<整数>{1}, 列<整数>(), 列<整数>{2}); }), "查找内容不可为空");

  // 以起否 at each position: every common position, the search element first.
  调用表 调用;
  EXPECT_EQ(文(列查找替换(记录相等(调用), 列<整数>{5, 1, 2}, 列<整数>{1, 2}, 列<整数>{0})), "【5，0】");
  // At 5 the pair 1=5 already fails, yet 2=1 is still compared; at the next position both pairs
  // match and the skip of two ends the list.
  EXPECT_EQ(调用, (调用表{"1=5", "2=1", "1=1", "2=2"}));
}

TEST(多态列工具, 分类前衔合并与折叠) {
  const auto [奇, 偶] = 条件分类(列<整数>{1, 2, 3, 4}, [](整数 x) { return x % 2 != 0; });
  EXPECT_EQ(文(奇), "【1，3】");
  EXPECT_EQ(文(偶), "【2，4】");
  const auto 空 = 条件分类(列<整数>(), [](整数) { return 阳; });
  EXPECT_TRUE(空.first.是罄() && 空.second.是罄());

  const 引用类<列<整数>> 格 = 新引用(列<整数>{2});
  // Holding the earlier list allows the identity check below to show that its cells were reused.
  const 列<整数> 旧 = 读引用(格);
  EXPECT_EQ(列引用前衔(格, 1), 元);
  EXPECT_EQ(文(读引用(格)), "【1，2】");
  EXPECT_TRUE(读引用(格).尾().同一(旧));  // one new cell in front

  EXPECT_EQ(文(以分隔符合并列<整数>(0, 列<整数>())), "【】");
  EXPECT_EQ(文(以分隔符合并列<整数>(0, 列<整数>{1})), "【1】");
  EXPECT_EQ(文(以分隔符合并列<整数>(0, 列<整数>{1, 2, 3})), "【1，0，2，0，3】");

  auto g = [](整数 i, const 字符串& x, const 字符串& 余) { return "g(" + 整数表示(i) + "," + x + "," + 余 + ")"; };
  // The number follows an element's position, not the call order: b gets 11 in both folds, though
  // the right fold calls it first.
  EXPECT_EQ(从左折叠带序数(10, g, 字符串("z"), 列<字符串>{"a", "b"}), "g(11,b,g(10,a,z))");
  EXPECT_EQ(从右折叠带序数(10, g, 字符串("z"), 列<字符串>{"a", "b"}), "g(10,a,g(11,b,z))");
  调用表 次序;
  从右折叠带序数(
      0,
      [&](整数 i, const 字符串&, 整数 z) {
        次序.push_back(整数表示(i));
        return z;
      },
      整数{0}, 列<字符串>{"a", "b", "c"});
  EXPECT_EQ(次序, (调用表{"2", "1", "0"}));  // the last element's call first
  int 次数 = 0;
  auto 计 = [&](整数, const 字符串&, 整数 z) {
    ++次数;
    return z;
  };
  EXPECT_EQ(从左折叠带序数(0, 计, 整数{7}, 列<字符串>()), 7);
  EXPECT_EQ(从右折叠带序数(0, 计, 整数{7}, 列<字符串>()), 7);
  EXPECT_EQ(次数, 0);
}

// A predicate runs once per element, first to last; only the index searches
// stop at the first match.
TEST(多态列工具, 谓词的调用次序) {
  调用表 调用;
  auto 记零 = [&](整数 x) {
    调用.push_back(整数表示(x));
    return x == 0;
  };
  const 列<整数> l{3, 0, 4, 0, 5};
  // The expected log for a full pass. The zeros sit in the middle, so stopping at a match would
  // shorten it.
  const 调用表 全部{"3", "0", "4", "0", "5"};

  EXPECT_EQ(文(元素分隔(记零, l)), "【【3】，【4】，【5】】");
  EXPECT_EQ(调用, 全部);
  调用.clear();
  const auto 分 = 条件分类(l, 记零);
  EXPECT_EQ(文(分.first) + 文(分.second), "【0，0】【3，4，5】");
  EXPECT_EQ(调用, 全部);
  调用.clear();
  EXPECT_EQ(数出现次数(记零, l), 2);
  EXPECT_EQ(调用, 全部);
  调用.clear();
  EXPECT_EQ(查找元素序数条件(记零, l), 可有(整数{1}));
  EXPECT_EQ(调用, (调用表{"3", "0"}));
  调用.clear();
  EXPECT_EQ(找到元素序数("无", 记录相等(调用), 整数{0}, l), 1);
  EXPECT_EQ(调用, (调用表{"3=0", "0=0"}));  // the element first, then the sought value

  调用.clear();
  auto 记序 = [&](整数 i, 整数 x) {
    调用.push_back(整数表示(i) + ":" + 整数表示(x));
    return x;
  };
  // The result is dropped on purpose; only the log matters here.
  态射序号(记序, 列<整数>{7, 8, 9});
  EXPECT_EQ(调用, (调用表{"0:7", "1:8", "2:9"}));
  调用.clear();
  从左折叠带序数(
      5,
      [&](整数 i, 整数 x, 整数 z) {
        调用.push_back(整数表示(i) + ":" + 整数表示(x));
        return z;
      },
      整数{0}, 列<整数>{7, 8});
  EXPECT_EQ(调用, (调用表{"5:7", "6:8"}));
}

// An error of a passed function reaches the caller unchanged, and the function
// is not called again.
TEST(多态列工具, 传入函数的错误) {
  调用表 调用;
  auto 二坏 = [&](整数 x) {
    调用.push_back(整数表示(x));
    if (x == 2) 发生事故("二坏");
    return x == 0;
  };
  // Equalities that feed their first or their second argument to 二坏.
  auto 前坏等 = [&](整数 a, 整数 b) { return 二坏(a) || a == b; };
  // Needed for 列查找替换, which passes the search element first and the list element second: 1 against
  // 1 matches, then 3 against 2 raises.
  auto 后坏等 = [&](整数 a, 整数 b) { return 二坏(b) || a == b; };
  const 列<整数> l{1, 2, 3};
  // Each input is arranged so that 2 arrives after an earlier call and with an element still to
  // come; a call made after the error would therefore leave a later entry in the log.
  const std::function<void()> 各操作[] = {
      [&] { 元素分隔(二坏, l); },
      [&] { 条件分类(l, 二坏); },
      [&] { 数出现次数(二坏, l); },
      [&] {
        滤态射(
            [&](整数 x) {
              二坏(x);
              return 或可有<整数>(可无);
            },
            l);
      },
      [&] { 列减(前坏等, 列<整数>{9}, l); },
      [&] {
        移除重复([&](整数 a, 整数) { return 二坏(a); }, 列<整数>{0, 1, 2, 3});
      },
      [&] {
        列查找替换(后坏等, l, 列<整数>{1, 3}, 列<整数>{0});
      },
      [&] {
        从右折叠带序数(
            0,
            [&](整数, 整数 x, 整数 z) {
              // The right fold visits 3, 2, 1; subtracting from 4 turns that into 1, 2, 3, so the
              // failure again falls on the second call.
              二坏(4 - x);
              return z;
            },
            整数{0}, l);
      },
  };
  for (std::size_t k = 0; k < std::size(各操作); ++k) {
    调用.clear();
    EXPECT_EQ(事故(各操作[k]), "二坏") << k;
    // Must abort the test, not merely record a failure, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(调用.empty()) << k;
    EXPECT_EQ(调用.back(), "2") << k;  // nothing after the failing call
  }
}

// Lists as long as whole texts pass through on a small stack.
TEST(多态列工具, 长列不递归) {
  测试::在小栈上运行(256 * 1024, [] {
    const 整数 n = 1000000;
    // The list is local to the lambda, so its destruction also has to fit on the small stack.
    const 列<整数> l = 整数范围(0, n);
    EXPECT_EQ(长度(态射二(整数操作_加, l, l)), n);
    EXPECT_EQ(长度(拉链合并(l, l)), n);
    // 0, 10, … 999990 are n / 10 separators, which give one more segment than that.
    EXPECT_EQ(长度(元素分隔([](整数 x) { return x % 10 == 0; }, l)), n / 10 + 1);
    // The pair 5, 6 occurs once in the range, and two elements become one.
    EXPECT_EQ(长度(列查找替换(等, l, 列<整数>{5, 6}, 列<整数>{0})), n - 1);
    EXPECT_EQ(从右折叠带序数(
                  0, [](整数 i, 整数, 整数 z) { return i + z; }, 整数{0}, l),
              n * (n - 1) / 2);
    EXPECT_EQ(长度(以分隔符合并列<整数>(0, l)), 2 * n - 1);
    EXPECT_EQ(长度(条件分类(l, [](整数 x) { return x % 2 == 0; }).first), n / 2);
  });
}

}  // namespace
}  // namespace 棠舟
