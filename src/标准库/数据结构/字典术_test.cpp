/*
 * Runs the association-list dictionary on small integer dictionaries and compares them as printed
 * text, so that entry order and shadowed entries show. Two of the tests share a three-entry
 * fixture in which the key "a" occurs twice. Failed reads and deletions are checked by their full
 * message, and the cell operations by reading the cell back after each call.
 */
#include "标准库/数据结构/字典术.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/数据结构/对子术.hpp"
#include "标准库/数据结构/整数操作.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;

// Entries as text, newest first: 【（a与3），（b与2）】.
字符串 文(const 串典<整数>& d) {
  return 多态列表示(
      [](const std::pair<字符串, 整数>& e) { return 二对子表示([](const 字符串& s) { return s; }, 整数表示, e); },
      d.条目);
}

// Each insertion goes to the front, so the list reads a 3, b 2, a 1, and the 1 is shadowed by the
// 3.
串典<整数> 三条() {
  const 串典<整数> 空 = 空串典;
  return 串典插入(串典插入(串典插入(空, "a", 1), "b", 2), "a", 3);
}

TEST(字典术, 空串典) {
  const 串典<整数> d = 空串典;
  EXPECT_TRUE(串典所有键(d).是罄());
  EXPECT_FALSE(串典查找(d, "k").是可有());
  EXPECT_FALSE(存在键(d, "k"));
  EXPECT_TRUE(串典删除如果存在(d, "k").条目.是罄());
  // With no keys both key lists print as nothing, so each line of the message ends at its colon.
  EXPECT_BYTES(事故([&] { 串典读取(d, "k"); }), "列表读取未找到：k，列表：\n串典读取失败，串典键：");
  EXPECT_BYTES(事故([&] { 串典删除(d, "k"); }), "列表删除未找到：k，列表：\n串典删除失败，串典键：");
}

TEST(字典术, 遮蔽的条目保留) {
  const 串典<整数> d = 三条();
  EXPECT_EQ(文(d), "【（a与3），（b与2），（a与1）】");
  EXPECT_EQ(串列表示(串典所有键(d)), "【a，b，a】");
  EXPECT_EQ(串典查找(d, "a"), 可有(整数{3}));
  EXPECT_EQ(串典读取(d, "b"), 2);
  EXPECT_EQ(串列表示(串典态射([](const 字符串& k, 整数) { return k; }, d)), "【a，b，a】");
  EXPECT_EQ(多态列表示(整数表示, 串典态射([](const 字符串&, 整数 v) { return v; }, d)), "【3，2，1】");

  const 串典<整数> 删后 = 串典删除(d, "a");
  EXPECT_EQ(文(删后), "【（b与2），（a与1）】");
  EXPECT_EQ(串典查找(删后, "a"), 可有(整数{1}));  // the older entry is live again
  EXPECT_EQ(文(串典删除如果存在(d, "a")), "【（b与2），（a与1）】");
  EXPECT_EQ(文(d), "【（a与3），（b与2），（a与1）】");  // unchanged
}

TEST(字典术, 更新与操作) {
  const 串典<整数> d = 三条();
  // Both entries under "a" take 9, the shadowed one included, while the absent "c" goes to the
  // front.
  EXPECT_EQ(文(串典更新(d, "a", 9)), "【（a与9），（b与2），（a与9）】");
  EXPECT_EQ(文(串典更新(d, "c", 5)), "【（c与5），（a与3），（b与2），（a与1）】");

  std::vector<整数> 见过;
  auto 记加 = [&](整数 v) {
    见过.push_back(v);
    return v + 100;
  };
  // No entry matches "c", so the function is not called and 见过 stays empty.
  EXPECT_EQ(文(串典操作(d, "c", 记加)), "【（a与3），（b与2），（a与1）】");
  EXPECT_TRUE(见过.empty());
  EXPECT_EQ(文(串典操作(d, "a", 记加)), "【（a与103），（b与2），（a与101）】");
  EXPECT_EQ(见过, (std::vector<整数>{3, 1}));
}

TEST(字典术, 缺键的消息) {
  const 串典<整数> d = 构造串典(列<std::pair<字符串, 整数>>{{"b", 2}, {"a", 1}});
  EXPECT_BYTES(事故([&] { 串典读取(d, "c"); }), "列表读取未找到：c，列表：b，a\n串典读取失败，串典键：b，a");
  EXPECT_BYTES(事故([&] { 串典删除(d, "c"); }), "列表删除未找到：c，列表：b，a\n串典删除失败，串典键：b，a");
}

TEST(字典术, 引用上的操作) {
  const 引用类<串典<整数>> 格 = 新引用(构造串典(列<std::pair<字符串, 整数>>{{"a", 1}}));
  EXPECT_EQ(串典引用更新(格, "a", 2), 元);
  EXPECT_EQ(文(读引用(格)), "【（a与2）】");
  EXPECT_EQ(串典引用操作(格, "a", [](整数 v) { return v * 10; }), 元);
  EXPECT_EQ(文(读引用(格)), "【（a与20）】");
  // An error in op leaves the old content.
  EXPECT_BYTES(事故([&] { 串典引用操作(格, "a", [](整数) -> 整数 { 发生事故("op坏"); }); }), "op坏");
  // The error left before the cell was written, so 20 is still there.
  EXPECT_EQ(文(读引用(格)), "【（a与20）】");
}

}  // namespace
}  // namespace 棠舟
