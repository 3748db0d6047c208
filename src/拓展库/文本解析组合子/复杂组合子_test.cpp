#include "拓展库/文本解析组合子/复杂组合子.hpp"

#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "拓展库/文本解析组合子/总集.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

// The value, or the raised message after "!".
template <class T>
std::string 完整(const 解析器<T>& p, const std::string& 输入) {
  return 尝试运行([&]() -> 字符串 { return 完整解析(p, 输入); }, [](const 字符串& m) { return "!" + m; });
}

TEST(复杂组合子_完整解析, 值或带剩余输入的错误) {
  const std::string 数字描述 = "期待以下字符（之一）：0，1，2，3，4，5，6，7，8，9";
  EXPECT_BYTES(完整(单个阿拉伯数字, "7"), "7");
  EXPECT_BYTES(完整(单个阿拉伯数字, "x"), "!" + 数字描述 + "，不期待的字符：x。剩余输入：x");
  EXPECT_BYTES(完整(单个阿拉伯数字, ""), "!" + 数字描述 + "23不期待的文件结尾。剩余输入：");
  EXPECT_BYTES(完整(单个阿拉伯数字, "12"), "!期待文件结尾。剩余输入：2");
  EXPECT_BYTES(完整(包裹空格(单个字符("a")), " \t\na \n"), "a");
  // The rest starts at the failure's own position, past what was consumed.
  EXPECT_BYTES(完整(顺序组合取后(单个字符串("中文"), 单个字符("x")), "中文yz"),
               "!期待字符：x，不期待的字符：y。剩余输入：yz");
}

TEST(复杂组合子_总集, 同一实体) {
  namespace 总 = 拓展库::文本解析组合子::总集;
  EXPECT_EQ(&总::文件结束, &文件结束);
  EXPECT_EQ(&总::单个阿拉伯数字, &单个阿拉伯数字);
  EXPECT_BYTES(总::完整解析(总::以分割(总::单个字符(","), 总::单个阿拉伯数字), std::string("1,2")).头(), "1");
}

}  // namespace
}  // namespace 棠舟
