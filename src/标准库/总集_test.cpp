/*
 * Checks that names reached through the library's nested namespaces are the same entities as those
 * declared directly in 棠舟. Types are compared at compile time, so a mismatch stops the build;
 * functions are mostly compared by address, which a forwarding wrapper would fail even with equal
 * results.
 */
#include "标准库/总集.hpp"

#include <type_traits>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

namespace 内核 = 标准库::棠舟标准内核;
namespace 全 = 标准库::总集;

TEST(总集_库的命名空间, 经内核造的列与多态列造的相同) {
  const 列<整数> 甲 = 内核::缀(整数{1}, 内核::罄);
  const 列<整数> 乙 = 标准库::数据结构::多态列::缀(整数{1}, 标准库::数据结构::多态列::罄);
  EXPECT_EQ(甲, 乙);
  EXPECT_EQ(内核::长度(甲), 1);
  EXPECT_EQ(全::长度(乙), 1);
  static_assert(std::is_same_v<内核::列<整数>, 列<整数>>);
  static_assert(std::is_same_v<全::列<字符串>, 标准库::数据结构::多态列::列<字符串>>);
}

TEST(总集_库的命名空间, 经总集造的可有由可选值拆开) {
  EXPECT_EQ(标准库::数据结构::可选值::获取可有内容(全::可有(整数{3})), 3);
  static_assert(std::is_same_v<全::或可有<整数>, 或可有<整数>>);
  static_assert(std::is_same_v<全::串典<整数>, 串典<整数>>);
}

TEST(总集_库的命名空间, 改名的条目是原来的定义) {
  EXPECT_BYTES(内核::表示(5), "5");
  EXPECT_BYTES(标准库::数据结构::小数操作::表示(5), "5.000000");
  // Each name must denote a single function here: an overload set would leave the macro's template
  // argument undeducible.
  EXPECT_EQ(&内核::表示, &整数操作_表示);
  EXPECT_EQ(&全::加, &整数操作_加);
  EXPECT_EQ(&标准库::数据结构::小数操作::加, &小数操作_加);
  EXPECT_EQ(&内核::字节长度, &字符串术_字节长度);
  EXPECT_EQ(&全::字节长度, &字符串术_字节长度);
  EXPECT_EQ(&标准库::数据结构::字符流术::字节长度, &字符流术_字节长度);
}

TEST(总集_库的命名空间, 模块条目通向模块的定义) {
  EXPECT_EQ(&全::路径::路径合并, &路径合并);
  EXPECT_EQ(&全::操作系统::路径::路径合并, &路径合并);
  EXPECT_EQ(&全::网络::超文本传输协议::获取, &获取);
  EXPECT_EQ(&全::传输控制协议::错误消息, &错误消息);
  // The extra parentheses keep the comma between template arguments from splitting the macro's
  // argument.
  EXPECT_EQ((&全::二对子取一<整数, 字符串>), (&二对子取一<整数, 字符串>));
  EXPECT_BYTES(全::二对子表示(整数表示, 全::表示串, std::pair<整数, 字符串>(1, "a")), "（1与『a』）");
  EXPECT_EQ((&标准库::数据结构::二对子取零<整数, 整数>), (&二对子取零<整数, 整数>));
  static_assert(std::is_same_v<全::字节串, 字节串>);
  static_assert(std::is_same_v<全::大小, 大小>);
  static_assert(std::is_same_v<全::控制::异步::异步任务<整数>, 异步任务<整数>>);
}

}  // namespace
}  // namespace 棠舟
