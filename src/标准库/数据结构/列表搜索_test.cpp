/*
 * Exercises the association-list operations on string keys, on integer keys with a caller's
 * comparison, and on triples. It pins what callers can observe: the first match wins, the
 * comparison stops there, deletion shares the rest of the list, and a failed read or deletion
 * raises a message listing the keys.
 */
#include "标准库/数据结构/列表搜索.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/数据结构/整数操作.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;

using 条目 = std::pair<字符串, 整数>;

TEST(列表搜索, 查找与读取) {
  const 列<条目> l{{"x", 1}, {"y", 2}, {"x", 3}};
  EXPECT_EQ(列表查找(l, "x"), 可有(整数{1}));       // the first entry wins
  EXPECT_EQ(列表查找(l, "X"), 或可有<整数>(可无));  // bytes, no case folding
  EXPECT_EQ(列表查找(l, "x "), 或可有<整数>(可无));
  // The empty string is an ordinary key, not a sign of a missing one.
  EXPECT_EQ(列表查找(列<条目>{{"", 7}}, ""), 可有(整数{7}));
  EXPECT_EQ(列表读取(l, "y"), 2);
  EXPECT_BYTES(事故([&] { 列表读取(列<条目>{{"x", 1}, {"y", 2}}, "z"); }), "列表读取未找到：z，列表：x，y");
  EXPECT_BYTES(事故([] { 列表读取(列<条目>(), "z"); }), "列表读取未找到：z，列表：");

  const 列<std::pair<整数, 字符串>> 数键{{1, "a"}, {2, "b"}, {2, "c"}};
  EXPECT_EQ(通用列表查找(等, 数键, 整数{2}), 可有(字符串("b")));
  // The entry's key is the first argument.
  auto 大于 = [](整数 e, 整数 k) { return e > k; };
  // 5 > 3 selects "b"; with the arguments swapped, 3 > 1 would have selected "a".
  EXPECT_EQ(通用列表查找(大于, 列<std::pair<整数, 字符串>>{{1, "a"}, {5, "b"}}, 整数{3}), 可有(字符串("b")));
  // No entry after the first match is compared.
  std::vector<字符串> 调用;
  auto 记等 = [&](整数 e, 整数 k) {
    调用.push_back(整数表示(e) + "=" + 整数表示(k));
    return e == k;
  };
  EXPECT_EQ(通用列表查找(记等, 数键, 整数{2}), 可有(字符串("b")));
  // The third entry also has key 2, but the log ends at the second.
  EXPECT_EQ(调用, (std::vector<字符串>{"1=2", "2=2"}));
}

TEST(列表搜索, 删除第一个匹配) {
  const 列<条目> l{{"x", 1}, {"y", 2}, {"x", 3}};
  const 列<条目> 删后 = 列表删除(l, "x");
  EXPECT_EQ(删后, (列<条目>{{"y", 2}, {"x", 3}}));
  EXPECT_TRUE(删后.同一(l.尾()));  // the entries behind are shared
  EXPECT_EQ(列表删除(l, "y"), (列<条目>{{"x", 1}, {"x", 3}}));
  // The message lists keys as they stand, so the duplicate x appears twice.
  EXPECT_BYTES(事故([&] { 列表删除(l, "z"); }), "列表删除未找到：z，列表：x，y，x");
}

TEST(列表搜索, 三元组) {
  using 三 = std::tuple<字符串, 整数, 整数>;
  const 列<三> l{{"f", 1, 2}, {"g", 3, 4}};
  EXPECT_EQ(列表读取二(l, "g"), (std::pair<整数, 整数>(3, 4)));
  EXPECT_EQ(列表查找二(l, "f"), 可有(std::pair<整数, 整数>(1, 2)));
  EXPECT_FALSE(列表查找二(l, "h").是可有());
  EXPECT_BYTES(事故([&] { 列表读取二(l, "h"); }), "列表查找二未找到：h，列表：f，g");
}

}  // namespace
}  // namespace 棠舟
