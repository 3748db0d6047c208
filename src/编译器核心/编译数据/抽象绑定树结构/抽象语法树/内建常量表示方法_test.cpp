#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

// Source text writes the constants this way, so every character matters:
// full-width colons and doubled angle brackets.
TEST(内建常量表示方法, 十六个常量的文字) {
  const char* const 期望[] = {
      "《《内建类型：字符串》》",
      "《《内建类型：整数》》",
      "《《内建类型：小数》》",
      "《《内建类型：动态分类值》》",
      "《《内建类型：有》》",
      "《《内建类型：爻》》",
      "《《内建类型：元类型》》",
      "《《内建爻：阳》》",
      "《《内建爻：阴》》",
      "《《内建有：元》》",
      "《《内建函数：抛出异常字符串》》",
      "《《内建函数：尝试运行字符串》》",
      "《《内建函数：整数：相等》》",
      "《《内建函数：整数：大于》》",
      "《《内建函数：整数：减》》",
      "《《内建函数：以当前续延调用》》",
  };
  std::size_t i = 0;
  for (内建常量 c : 所有内建常量()) {
    ASSERT_LT(i, std::size(期望));
    EXPECT_BYTES(内建常量表示(c), 期望[i]) << "constant " << i + 1;
    ++i;
  }
  EXPECT_EQ(i, std::size(期望));
}

}  // namespace
}  // namespace 棠舟
