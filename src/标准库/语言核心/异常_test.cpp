#include "标准库/语言核心/异常.hpp"

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(异常, 尝试运行正常返回主体结果) {
  EXPECT_EQ(尝试运行([] { return 整数{5}; }, [](const 字符串&) { return 整数{9}; }), 5);
}

}  // namespace
}  // namespace 棠舟
