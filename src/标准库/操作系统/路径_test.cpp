/*
 * Checks splitting, joining and the absolute-path test in two ways: against tables of expected
 * results, and against reference functions (按字符…) that work on characters through 字符串术. The last
 * test runs both sides over the same texts, malformed UTF-8 included, and requires equal answers.
 * The tables assume "/" as the separator, so 初始化路径 must have run before these tests.
 */
#include "标准库/操作系统/路径.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "标准库/数据结构/字符串术.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(路径, 分隔符) { EXPECT_BYTES(路径分隔符, "/"); }

TEST(路径, 文件夹名与文件名) {
  struct 例 {
    std::string 路径, 文件夹名, 文件名;
  };
  const 例 各例[] = {
      {"a/b/c", "a/b", "c"},
      {"a/b/", "a/b", ""},
      {"abc", "", "abc"},
      {"/abc", "", "/abc"},  // the only separator is the first character: the name is the whole path
      {"", "", ""},
      {"/", "", "/"},
      {"a//b", "a/", "b"},
      {"中文/名字", "中文", "名字"},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.路径);
    EXPECT_BYTES(获取文件夹名(e.路径), e.文件夹名);
    EXPECT_BYTES(获取文件名(e.路径), e.文件名);
  }
}

TEST(路径, 路径合并) {
  struct 例 {
    std::string 前, 后, 结果;
  };
  const 例 各例[] = {
      {"a", "b", "a/b"},     {"a/", "b", "a/b"},  {"a", "/b", "a/b"},      {"a/", "/b", "a/b"},
      {"a/", "//b", "a//b"},  // only one separator is dropped
      {"a", ".", "a"},       {"a", "./b", "a/b"}, {"a", "././b", "a/b"},   {"a", "./", "a/"},
      {"a", "./.", "a"},     {"a", ".b", "a/.b"}, {"a", "../b", "a/../b"}, {"", "b", "/b"},
      {".", "b", "./b"},     {"a", "", "a/"},     {"", "", "/"},           {"/", "b", "/b"},
      {"/", "/", "/"},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE("「" + e.前 + "」「" + e.后 + "」");
    EXPECT_BYTES(路径合并(e.前, e.后), e.结果);
  }
}

TEST(路径, 路径名是绝对路径) {
  struct 例 {
    std::string 路径;
    爻 绝对;
  };
  const 例 各例[] = {
      {"/", 阳},    {"/x", 阳},        {"D:/x", 阳},    {"1:/", 阳},     {"f:/", 阳},
      {"D:\\", 阴}, {"file:///x", 阳}, {"file://", 阳}, {"file:/x", 阴}, {"x", 阴},
      {"", 阴},     {"中:/", 阳},      {"D:", 阴},      {"\\x", 阴},     {"./x", 阴},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.路径);
    EXPECT_EQ(路径名是绝对路径(e.路径), e.绝对);
  }
}

// The definitions over the character view, written with 字符串术, against
// which the byte scans are checked on texts whose bytes are not well-formed
// UTF-8: a separator followed by a continuation byte is part of a longer
// character and no separator at all.
字符串 按字符文件夹名(const 字符串& 路径) {
  const 或可有<整数> i = 串从右搜索单个(路径分隔符, 路径);
  // The end index is exclusive: in "a/b" the separator is at 1, so the range 0 to 1 gives "a".
  return i.是可有() ? 获取子字符串(0, i.内容(), 路径) : "";
}

字符串 按字符文件名(const 字符串& 路径) {
  const 字符串 文件夹 = 按字符文件夹名(路径);
  if (字符串相等吗(文件夹, "")) return 路径;
  // The added 1 skips the separator. For "a/b" the folder has length 1 and the range 2 to 3 gives
  // "b"; for "a/" the range is empty and so is the name.
  return 获取子字符串(串长度(文件夹) + 1, 串长度(路径), 路径);
}

字符串 按字符合并(const 字符串& 前, const 字符串& 后) {
  const 字符串& S = 路径分隔符;
  if (字符串相等吗(后, ".")) return 前;
  // Each round drops two characters and starts over, so "././x" becomes "./x" and then "x", while
  // "./." ends in the "." case above.
  if (串开头是它吗(字符串拼接(".", S), 后)) return 按字符合并(前, 获取子字符串(2, 串长度(后), 后));
  if (串结尾是它吗(S, 前)) {
    // One separator goes, not a run of them: "a/" with "//b" keeps "/b" and gives "a//b".
    if (串开头是它吗(S, 后)) return 字符串拼接(前, 获取子字符串(1, 串长度(后), 后));
    return 字符串拼接(前, 后);
  }
  if (串开头是它吗(S, 后)) return 字符串拼接(前, 后);
  return 通字符转串({前, S, 后});
}

爻 按字符绝对(const 字符串& 路径) {
  const 列<字符串> 通字符 = 串转通字符(路径);
  const std::vector<字符串> 字(通字符.begin(), 通字符.end());
  if (!字.empty() && 字[0] == "/") return 阳;
  // The indexes count characters, so 中 in "中:/" fills place 0 with its three bytes and ":" is
  // still at place 1.
  if (字.size() >= 3 && 字[1] == ":" && 字[2] == "/") return 阳;
  return 串开头是它吗("file://", 路径);
}

TEST(路径, 字节扫描与按字符的定义一致) {
  const std::vector<std::string> 各路径 = {
      "",
      "/",
      "a",
      "a/b",
      "/\x80",
      "a/\x80",
      "a/\x80"
      "b/c",
      "\x80/",
      "\x80\x80/a",
      "/\x80/b",
      "中/文",
      "./\x80"
      "b",
      "./",
      ".",
      "./.",
      "././x",
      ".\x80/x",
      "x/",
      "D:/x",
      "D:/\x80",
      "D:\x80/x",
      "中:/",
      "\xE4:/",
      "file://x",
      "file:/\x80/",
      "file://\x80",
      "//",
      "a//",
  };
  for (const std::string& p : 各路径) {
    SCOPED_TRACE(测试::码点(p));
    EXPECT_BYTES(获取文件夹名(p), 按字符文件夹名(p));
    EXPECT_BYTES(获取文件名(p), 按字符文件名(p));
    EXPECT_EQ(路径名是绝对路径(p), 按字符绝对(p));
    // Every text is joined with every other and with itself, so malformed bytes meet the seam from
    // both sides, as in "/" followed by "\x80/".
    for (const std::string& q : 各路径) {
      SCOPED_TRACE(测试::码点(q));
      EXPECT_BYTES(路径合并(p, q), 按字符合并(p, q));
    }
  }
}

}  // namespace
}  // namespace 棠舟
