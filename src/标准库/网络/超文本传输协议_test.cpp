#include "标准库/网络/超文本传输协议.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.hpp"
#include "标准库/数据结构/字符串术.hpp"

namespace 棠舟 {
namespace {

std::vector<字符串> 向量(const 列<字符串>& l) { return std::vector<字符串>(l.begin(), l.end()); }

TEST(按字符串分隔, 各种位置的分隔符) {
  struct 例 {
    字符串 分隔符, 内容;
    std::vector<字符串> 各段;
  };
  const 例 各例[] = {
      {"\n", "", {""}},
      {"\n", "abc", {"abc"}},
      {"\n", "a\nb\n", {"a", "b", ""}},
      {"\n", "\na", {"", "a"}},
      {"\n", "a\n\nb", {"a", "", "b"}},
      {"\n", "\n", {"", ""}},
      {"aa", "aaa", {"", "a"}},
      {"\r\n", "x\r\ny", {"x", "y"}},
      {"\r\n", "x\ny", {"x\ny"}},
      {"、", "甲、乙、丙", {"甲", "乙", "丙"}},
      {"/", "a/b/c", {"a", "b", "c"}},
      {"/", "/a", {"", "a"}},
      {"\xB8\xAD", "中", {"中"}},  // only at character boundaries
      {"a", "a\x80" "ab", {"a\x80", "b"}},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(测试::码点(e.内容));
    const 列<字符串> 段 = 按字符串分隔(e.分隔符, e.内容);
    EXPECT_EQ(向量(段), e.各段);
    EXPECT_BYTES(间合(e.分隔符, 段), e.内容);
  }
}

TEST(按字符串分隔, 空分隔符) {
  for (const char* 内容 : {"", "abc"}) {
    const 字符串 m = 尝试运行([&]() -> 字符串 { 按字符串分隔("", 内容); return "<none>"; },
                              [](const 字符串& 消息) { return 消息; });
    EXPECT_BYTES(m, "分隔符不可为空");
  }
}

// Against the definition: search the rest from the left, cut, go on behind.
TEST(按字符串分隔, 与逐次搜索一致) {
  const std::vector<字符串> 片 = {"a", "中", "\xE4", "\xB8\xAD", "\x80", "/"};
  std::vector<字符串> 文字 = {""};
  for (std::size_t 起 = 0, 层 = 0; 层 < 4; ++层) {
    const std::size_t 止 = 文字.size();
    for (std::size_t i = 起; i < 止; ++i) {
      for (const 字符串& p : 片) 文字.push_back(文字[i] + p);
    }
    起 = 止;
  }
  for (const 字符串& 分 : {字符串("a"), 字符串("中"), 字符串("\x80"), 字符串("/a"), 字符串("aa"), 字符串("\xE4")}) {
    for (const 字符串& t : 文字) {
      std::vector<字符串> 期望;
      字符串 余 = t;
      for (;;) {
        const 或可有<整数> i = 串从左搜索单个(分, 余);
        if (!i.是可有()) break;
        期望.push_back(获取子字符串(0, i.内容(), 余));
        余 = 获取子字符串(i.内容() + 串长度(分), 串长度(余), 余);
      }
      期望.push_back(余);
      ASSERT_EQ(向量(按字符串分隔(分, t)), 期望) << 测试::码点(分) << " / " << 测试::码点(t);
    }
  }
}

TEST(按字符串分隔, 长文本不递归) {
  字符串 t;
  for (int i = 0; i < 200000; ++i) t += "第" + std::to_string(i) + "行\n";
  测试::在小栈上运行(256 * 1024, [&] {
    const 列<字符串> 段 = 按字符串分隔("\n", t);
    EXPECT_EQ(长度(段), 200001);
    EXPECT_BYTES(段.头(), "第0行");
  });
}

}  // namespace
}  // namespace 棠舟
