/*
 * Moves one variable of the real process environment through unset, empty and non-empty, comparing
 * the returned pair after each step, then checks the three system predicates against the
 * compiler's platform macros. The variable ends unset.
 */
#include "标准库/操作系统/环境变量.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "标准库/操作系统/系统名称.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(环境变量, 设为空与未设置不同且随时读取) {
  const char* 名 = "ZADODU_TEST_ENV_VALUE";
  ::unsetenv(名);
  EXPECT_EQ(获取环境变量(名), (std::pair<爻, 字符串>(阴, "")));
  ::setenv(名, "", 1);
  // An empty value still gives 阳; the first component alone tells it from the unset case, whose
  // text is also "".
  EXPECT_EQ(获取环境变量(名), (std::pair<爻, 字符串>(阳, "")));
  ::setenv(名, "值 1", 1);
  EXPECT_EQ(获取环境变量(名), (std::pair<爻, 字符串>(阳, "值 1")));
  // The name is used up to its first NUL.
  EXPECT_EQ(获取环境变量(字符串("ZADODU_TEST_ENV_VALUE\0x", 23)), (std::pair<爻, 字符串>(阳, "值 1")));
  ::unsetenv(名);
  EXPECT_EQ(获取环境变量(名), (std::pair<爻, 字符串>(阴, "")));
}

TEST(环境变量_系统名称, 回答构建时的系统) {
#if defined(__linux__)
  EXPECT_FALSE(当前系统是微软Windows(元));
  EXPECT_FALSE(当前系统是苹果MacOS(元));
  EXPECT_TRUE(当前系统是Linux(元));
#elif defined(__APPLE__)
  EXPECT_FALSE(当前系统是微软Windows(元));
  EXPECT_TRUE(当前系统是苹果MacOS(元));
  EXPECT_FALSE(当前系统是Linux(元));
#endif
}

}  // namespace
}  // namespace 棠舟
