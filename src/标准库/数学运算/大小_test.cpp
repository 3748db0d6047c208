/*
 * Pins the numbers 1 to 3 that the dump prints for the enum's values.
 */
#include "标准库/数学运算/大小.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(大小, 构造器按声明顺序编号) {
  EXPECT_BYTES(转储文字(大于关系), "<构造器(1)：元组(0): []>");
  EXPECT_BYTES(转储文字(小于关系), "<构造器(2)：元组(0): []>");
  EXPECT_BYTES(转储文字(等于关系), "<构造器(3)：元组(0): []>");
}

}  // namespace
}  // namespace 棠舟
