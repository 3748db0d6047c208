#include "运行时支持库/原生/拼音.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

std::string 取出(char* 缓冲) {
  if (!缓冲) return "<null>";
  std::string s(缓冲);
  std::free(缓冲);
  return s;
}

// Without the framework (as on Linux) both forms are the plain filter.
TEST(拼音, 无框架时的后备) {
  struct 例 {
    字符串 文字, 结果;
  };
  const 例 各例[] = {
      {"Hello, World 42", "helloworld42"},
      {"你好abc", "abc"},
      {字符串("ab\0cd", 5), "ab"},  // up to the first NUL byte
      {"\xC3\xA9"
       "1",
       "1"},  // a two-byte sequence skipped whole
      {"\xFF"
       "a",
       "a"},           // a byte that starts no sequence skips itself
      {"x\xE4", "x"},  // a sequence cut short by the end
      {"", ""},
  };
  for (const 例& e : 各例) {
    EXPECT_BYTES(棠舟_字符串转无调拼音(e.文字), e.结果);
    EXPECT_BYTES(棠舟_字符串转拼音首字母(e.文字), e.结果);  // the fallback ignores the initials flag
  }
  EXPECT_TRUE(拼音::已尝试加载框架());
}

TEST(拼音, 转写结果的过滤) {
  struct 例 {
    const char* 拼写;
    const char *全, *首;
  };
  const 例 各例[] = {
      {"ni hao", "nihao", "nh"},
      {"Hello, World 42", "helloworld42", "hw4"},
      {"\xC3\x9C"
       "ber",
       "ber", "b"},  // bytes above 127 are neither letters nor digits
      {"ABC-d9", "abcd9", "ad"},
      {"", "", ""},
  };
  for (const 例& e : 各例) {
    EXPECT_BYTES(取出(拼音::过滤拉丁拼写(e.拼写, false)), e.全);
    EXPECT_BYTES(取出(拼音::过滤拉丁拼写(e.拼写, true)), e.首);
  }
}

// A stand-in for the framework: a string object, the two transforms as
// replacements, and a record of every call.
namespace 替身 {

struct 串 {
  std::string 文字;
};
std::vector<std::string>& 调用() {
  static std::vector<std::string> 记录;
  return 记录;
}
struct 故障 {
  bool 创建 = false, 变换 = false, 负大小 = false, 取出 = false;
};
故障& 设定() {
  static 故障 f;
  return f;
}
const int 转拉丁 = 1, 去组合符 = 2;

void 替换(std::string& s, const std::string& 从, const std::string& 到) {
  for (std::size_t p = s.find(从); p != std::string::npos; p = s.find(从, p + 到.size())) s.replace(p, 从.size(), 到);
}

void* 创建(const void* 分配器, long 最大) {
  调用().push_back("create " + std::to_string(分配器 == nullptr) + " " + std::to_string(最大));
  return 设定().创建 ? nullptr : new 串;
}
void 追加(void* s, const char* 文字, std::uint32_t 编码) {
  调用().push_back("append " + std::string(文字) + " " + std::to_string(编码));
  static_cast<串*>(s)->文字 += 文字;
}
unsigned char 变换(void* s, void* 范围, const void* 哪个, unsigned char 反向) {
  const bool 拉丁 = 哪个 == &转拉丁;
  调用().push_back(std::string("transform ") + (拉丁 ? "latin" : "strip") + " " + std::to_string(范围 == nullptr) +
                   " " + std::to_string(反向));
  if (设定().变换) return 0;
  std::string& t = static_cast<串*>(s)->文字;
  if (拉丁) {
    替换(t, "你", "n\xC7\x90 ");  // nǐ
    替换(t, "好", "h\xC7\x8Eo");  // hǎo
  } else {
    替换(t, "\xC7\x90", "i");
    替换(t, "\xC7\x8E", "a");
  }
  return 1;
}
long 长度(const void* s) {
  调用().push_back("length");
  return static_cast<long>(static_cast<const 串*>(s)->文字.size());
}
long 最大字节数(long 长, std::uint32_t 编码) {
  调用().push_back("maxsize " + std::to_string(长) + " " + std::to_string(编码));
  return 设定().负大小 ? -1 : 长 * 3;
}
unsigned char 取C串(const void* s, char* 缓冲, long 大小, std::uint32_t 编码) {
  调用().push_back("getcstring " + std::to_string(大小) + " " + std::to_string(编码));
  if (设定().取出) return 0;
  const std::string& t = static_cast<const 串*>(s)->文字;
  t.copy(缓冲, t.size());
  缓冲[t.size()] = '\0';
  return 1;
}
void 释放(const void* s) {
  调用().push_back("release");
  delete static_cast<const 串*>(s);
}

拼音::转写接口 接口() { return {创建, 追加, 变换, 长度, 最大字节数, 取C串, 释放, &转拉丁, &去组合符}; }

}  // namespace 替身

TEST(拼音, 框架的调用次序) {
  替身::调用().clear();
  替身::设定() = {};
  EXPECT_BYTES(取出(拼音::以接口转拉丁(替身::接口(), "你好")), "ni hao");
  const std::vector<std::string> 期望 = {
      "create 1 0", "append 你好 134217984", "transform latin 1 0",     "transform strip 1 0",
      "length",     "maxsize 6 134217984",   "getcstring 19 134217984", "release"};
  EXPECT_EQ(替身::调用(), 期望);
}

TEST(拼音, 框架失败时交回空) {
  替身::设定() = {};
  替身::设定().创建 = true;
  替身::调用().clear();
  EXPECT_EQ(取出(拼音::以接口转拉丁(替身::接口(), "你")), "<null>");
  EXPECT_EQ(替身::调用(), std::vector<std::string>{"create 1 0"});  // nothing to release

  for (int 哪个 = 0; 哪个 < 3; ++哪个) {
    替身::设定() = {};
    (哪个 == 0 ? 替身::设定().变换 : 哪个 == 1 ? 替身::设定().负大小 : 替身::设定().取出) = true;
    替身::调用().clear();
    EXPECT_EQ(取出(拼音::以接口转拉丁(替身::接口(), "你")), "<null>") << 哪个;
    EXPECT_EQ(替身::调用().back(), "release") << 哪个;  // what was made is released
  }
}

}  // namespace
}  // namespace 棠舟
