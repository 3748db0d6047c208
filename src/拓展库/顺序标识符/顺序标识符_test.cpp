#include "拓展库/顺序标识符/顺序标识符.hpp"

#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

// The counter is shared by the whole process (start-up draws from it too), so
// every expectation is relative to a draw made here.

TEST(顺序标识符, 每次抽取比上次大一) {
  const 整数 a = 下个序数(元);
  const 整数 b = 下个序数(元);
  const 整数 c = 下个序数(元);
  EXPECT_GE(a, 1);
  EXPECT_EQ(b, a + 1);
  EXPECT_EQ(c, a + 2);
}

TEST(顺序标识符, 字符序数与序数共用一个计数器且只抽一次) {
  const 整数 前 = 下个序数(元);
  const 字符串 名 = 下个字符序数("绑");
  const 整数 后 = 下个序数(元);
  EXPECT_EQ(后, 前 + 2);
  EXPECT_BYTES(名, "绑" + std::to_string(前 + 1));
}

TEST(顺序标识符, 名字直接接上十进制数字) {
  struct 例 {
    const char* 名;
  };
  for (const 例& e : {例{""}, 例{"x1"}, 例{"附左"}}) {
    const 整数 前 = 下个序数(元);
    EXPECT_BYTES(下个字符序数(e.名), std::string(e.名) + std::to_string(前 + 1));
  }
}

}  // namespace
}  // namespace 棠舟
