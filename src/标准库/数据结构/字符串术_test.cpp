/*
 * Checks the string operations first with tables of small cases, many of them malformed UTF-8
 * where a stray continuation byte changes what counts as one character. Raised errors are compared
 * by message through 事故, and failures inside the natives through 原生失败于. Later tests cover the
 * length limits and very long texts on a small stack. The last test compares the byte scans with
 * plain walks over character lists, kept in the namespace 模型, on every text built from a few
 * awkward pieces.
 */
#include "标准库/数据结构/字符串术.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.hpp"
#include "事故.hpp"
#include "分叉运行.hpp"
#include "标准库/数据结构/字节串.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/特殊字符.hpp"
#include "标准库/数学运算/数组转换.hpp"
#include "运行时支持库/原生/字节串.hpp"

namespace 棠舟 {
namespace {

using 测试::原生失败于;

using 测试::事故;

std::vector<字符串> 向量(const 列<字符串>& l) { return std::vector<字符串>(l.begin(), l.end()); }

// Turns a search result into text, so one table column can hold both a hit such as 可有（1） and a
// miss, 可无.
字符串 可选文字(const 或可有<整数>& o) { return 可选值表示(整数表示, o); }

TEST(字符串术, 字符规则) {
  struct 例 {
    字符串 文字;
    std::vector<字符串> 字符;
  };
  // A character is its first byte plus all the continuation bytes that follow, whatever the first
  // byte is. So "A\x80" is one character, while "\xFF\xFE" is two, because neither byte is a
  // continuation byte.
  const 例 各例[] = {
      {"", {}},
      {"中文ab", {"中", "文", "a", "b"}},
      {"\x80"
       "A",
       {"\x80", "A"}},             // a stray continuation byte at the start
      {"\x80\x80", {"\x80\x80"}},  // a run of them is one character
      {"\x80\x80"
       "中",
       {"\x80\x80", "中"}},
      {"A\x80", {"A\x80"}},  // after ASCII it belongs to that character
      {"\xE4"
       "A",
       {"\xE4", "A"}},                             // a lead byte followed by ASCII
      {"\xE4\xB8\xAD\xAD", {"\xE4\xB8\xAD\xAD"}},  // no check of the sequence length
      {"\xFF\xFE", {"\xFF", "\xFE"}},
      {字符串("a\0b", 3), {"a", 字符串(1, '\0'), "b"}},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(测试::码点(e.文字));
    // One split serves three checks: the pieces, their count, and the join, which must give back
    // the very same bytes even for malformed text.
    const 列<字符串> 字符 = 串转通字符(e.文字);
    EXPECT_EQ(向量(字符), e.字符);
    EXPECT_EQ(串长度(e.文字), static_cast<整数>(e.字符.size()));
    EXPECT_BYTES(通字符转串(字符), e.文字);
    // The natives agree with the list view.
    const 数组 原生 = 棠舟_获取通字符(e.文字);
    EXPECT_EQ(向量(数组转多态列<字符串>(原生)), e.字符);
    EXPECT_BYTES(棠舟_通字符拼接(原生), e.文字);
  }
  EXPECT_EQ(字符串术_字节长度("中文ab"), 8);
  // The other names are references to the same function, so their addresses are equal.
  EXPECT_TRUE(&获取字符 == &串转通字符);
}

TEST(字符串术, 合并与间合) {
  EXPECT_BYTES(通字符转串(罄), "");
  EXPECT_BYTES(通字符转串({"ab", "", "中文"}), "ab中文");
  EXPECT_TRUE(&合并 == &通字符转串 && &串组合并 == &通字符转串);
  EXPECT_BYTES(字符串拼接("ab", "cd"), "abcd");
  struct 例 {
    列<字符串> 各串;
    字符串 结果;
  };
  // Empty strings still count as neighbours: two of them give one separator, and three strings
  // always give two.
  const 例 各例[] = {
      {罄, ""}, {{"x"}, "x"}, {{"", ""}, "，"}, {{"a", "b", "c"}, "a，b，c"}, {{"", "a", ""}, "，a，"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(间合("，", e.各串), e.结果);
  EXPECT_BYTES(间合("", {"a", "b"}), "ab");
}

TEST(字符串术, 相等) {
  EXPECT_TRUE(字符串相等吗("中", "中"));
  // The length counts, so a trailing zero byte makes the texts differ.
  EXPECT_FALSE(字符串相等吗("a", 字符串("a\0", 2)));
  EXPECT_TRUE(&串相等 == &字符串相等吗 && &字符串相等 == &字符串相等吗);
  EXPECT_TRUE(串组相等(罄, 罄));
  EXPECT_TRUE(串组相等({"a", ""}, {"a", ""}));
  // One list being the start of the other must fail in both directions, which needs the end check
  // on both iterators after the loop.
  EXPECT_FALSE(串组相等({"a"}, {"a", "b"}));
  EXPECT_FALSE(串组相等({"a", "b"}, {"a"}));
  EXPECT_FALSE(串组相等({"a", "b"}, {"a", "c"}));
}

TEST(字符串术, 表示串) {
  struct 例 {
    字符串 文字, 表示;
  };
  // Only the exact pair "「：" is escaped. In "「「：" the first 「 is followed by another 「 and is
  // copied as it is; the second forms the pair. A stray byte after 「 makes it a different
  // character, so no pair is seen.
  const 例 各例[] = {
      {"", "『』"},
      {"a\nb", "『a「：换行：」b』"},
      {"\t", "『「：制表：」』"},
      {"』", "『「：』：」』"},
      {"「：", "『「：「：：」』"},
      {"「「：", "『「「：「：：」』"},
      {"「", "『「』"},
      {"：", "『：』"},
      {"『", "『『』"},
      {"\r", "『\r』"},
      {"「a：", "『「a：』"},
      {"\n\x80", "『\n\x80』"},  // a newline character that carries a stray byte is another character
      {"「\x80：", "『「\x80：』"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(表示串(e.文字), e.表示);
}

TEST(字符串术, 获取子字符串) {
  struct 例 {
    整数 起, 止;
    字符串 文字, 结果;
  };
  // The count is 止 minus 起. For 2 and 1 it is −1, which keeps the rest, "cd"; for 2 and 2 it is 0,
  // which gives "". With 起 1 and INT64_MIN the unsigned subtraction wraps to INT64_MAX, and the
  // loop stops at the end of the text with "bc".
  const 例 各例[] = {
      {1, 3, "中文ab", "文a"},
      {2, 2, "中文ab", ""},
      {0, 99, "abc", "abc"},
      {2, 1, "abcd", "cd"},
      {4, 4, "abcd", ""},
      {0, 0, "", ""},
      {3, 0, "abc", ""},
      {1, INT64_MIN, "abc", "bc"},
      {0, 1,
       "\x80\x80"
       "a",
       "\x80\x80"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(获取子字符串(e.起, e.止, e.文字), e.结果) << e.起 << " " << e.止;
  EXPECT_EQ(事故([] { 获取子字符串(5, 6, "abcd"); }), "索引异常");
  EXPECT_EQ(事故([] { 获取子字符串(-1, 2, "abc"); }), "索引异常");
  // A start equal to the length is allowed, as in the row with 4 and 4, but here 1 lies beyond the
  // length 0.
  EXPECT_EQ(事故([] { 获取子字符串(1, 1, ""); }), "索引异常");
}

TEST(字符串术, 搜索单个) {
  struct 例 {
    字符串 针, 文字, 从左, 从右;
  };
  // In "中\x80中" the bytes of 中 match at offset 0, but the match ends before a continuation byte
  // and is rejected. The one at offset 4 is aligned and has one character before it, so both
  // directions give 1. An empty needle gives the first or last position, and a text without
  // characters has neither.
  const 例 各例[] = {
      {"文", "中文", "可有（1）", "可有（1）"},  // character positions, not byte offsets
      {"a", "banana", "可有（1）", "可有（5）"},
      {"ana", "banana", "可有（1）", "可有（3）"},  // overlapping occurrences
      {"", "abc", "可有（0）", "可有（2）"},
      {"", "", "可无", "可无"},
      {"abcd", "abc", "可无", "可无"},
      {"\xB8\xAD", "中", "可无", "可无"},            // inside a character
      {"中", "中\x80中", "可有（1）", "可有（1）"},  // the first 中 carries a stray byte
      {"a",
       "a\x80"
       "a",
       "可有（1）", "可有（1）"},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.针 + " in " + e.文字);
    EXPECT_BYTES(可选文字(串从左搜索单个(e.针, e.文字)), e.从左);
    EXPECT_BYTES(可选文字(串从右搜索单个(e.针, e.文字)), e.从右);
    EXPECT_BYTES(可选文字(搜索单个(阳, e.针, e.文字)), e.从左);
  }
}

TEST(字符串术, 是子字符串吗按字节) {
  EXPECT_TRUE(是子字符串吗("", ""));
  EXPECT_TRUE(是子字符串吗("", "abc"));
  // The same pair gives 可无 in the position search, which accepts only whole characters.
  EXPECT_TRUE(是子字符串吗("\xB8\xAD", "中"));
  EXPECT_TRUE(是子字符串吗("c", "abc"));
  EXPECT_FALSE(是子字符串吗("abcd", "abc"));
  EXPECT_TRUE(是子字符串吗(字符串("\0", 1), 字符串("a\0", 2)));
}

TEST(字符串术, 开头结尾) {
  struct 例 {
    字符串 缀, 文字;
    bool 开头, 结尾;
  };
  // Equal bytes are not enough. "\x80\x80" is a single character, so one "\x80" can neither end
  // after its first byte nor begin at its second; likewise "\xAD" matches the last byte of 中 but
  // begins inside it.
  const 例 各例[] = {
      {"", "", true, true},
      {"ab", "abc", true, false},
      {"abc", "ab", false, false},
      {"文", "中文", false, true},
      {"a", "a\x80", false, false},
      {"",
       "\x80"
       "a",
       true, true},
      {"\x80", "\x80\x80", false, false},
      {"\xAD", "中", false, false},
      {"中文", "中文", true, true},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(测试::码点(e.缀) + " / " + 测试::码点(e.文字));
    EXPECT_EQ(串开头是它吗(e.缀, e.文字), e.开头);
    EXPECT_EQ(串结尾是它吗(e.缀, e.文字), e.结尾);
  }
  EXPECT_BYTES(去除串开头("xy", "abcd"), "cd");  // only the number of characters counts
  EXPECT_BYTES(去除串开头("中", "ab文"), "b文");
  EXPECT_BYTES(去除串结尾("中", "ab文"), "ab");
  EXPECT_BYTES(去除串结尾("", "x"), "x");
  EXPECT_BYTES(去除串结尾("ab", "ab"), "");
  EXPECT_EQ(事故([] { 去除串开头("abc", "ab"); }), "索引异常");
  // "中文" has six bytes but two characters, so a three-character suffix is too long.
  EXPECT_EQ(事故([] { 去除串结尾("abc", "中文"); }), "索引异常");
}

TEST(字符串术, 串查找替换) {
  struct 例 {
    字符串 文字, 查找, 替换, 结果;
  };
  // In "aaa" the match at 0 moves the search on to offset 2, where a single "a" is left, giving
  // "ba". An empty text returns before the find text is looked at, so the row with both empty
  // raises nothing.
  const 例 各例[] = {
      {"aaa", "aa", "b", "ba"},
      {"abc", "b", "bb", "abbc"},
      {"中文中", "中", "x", "x文x"},
      {"abc", "x", "y", "abc"},
      {"abcb", "b", "", "ac"},
      {"", "a", "b", ""},
      {"", "", "b", ""},
      {"ab", "abc", "x", "ab"},
      {"中", "\xB8\xAD", "x", "中"},
      {"a\x80"
       "a",
       "a", "b",
       "a\x80"
       "b"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(串查找替换(e.文字, e.查找, e.替换), e.结果);
  EXPECT_EQ(事故([] { 串查找替换("a", "", "x"); }), "查找内容不可为空");
}

TEST(字符串术, 模糊子序列与非阿斯基) {
  struct 例 {
    字符串 查询, 目标;
    bool 是;
  };
  // Each target character can serve only once, so "aa" fails against "a" but passes against "aba".
  // Whole characters are compared, so a byte of 中 does not match it.
  const 例 各例[] = {
      {"ac", "abc", true}, {"ca", "abc", false}, {"", "", true},       {"a", "", false},
      {"aa", "a", false},  {"aa", "aba", true},  {"文", "中文", true}, {"\xAD", "中", false},
  };
  for (const 例& e : 各例) EXPECT_EQ(串是模糊子序列吗(e.查询, e.目标), e.是) << e.查询 << " " << e.目标;
  EXPECT_FALSE(串含非阿斯基字符吗("abc"));
  EXPECT_TRUE(串含非阿斯基字符吗("ab中"));
  EXPECT_FALSE(串含非阿斯基字符吗(""));
  EXPECT_TRUE(
      串含非阿斯基字符吗("\x80"
                         "a"));               // the opening run is a character of its own
  EXPECT_FALSE(串含非阿斯基字符吗("a\x80"));  // a continuation after ASCII is not seen
}

TEST(字符串术, 列与可选值的文字形式) {
  EXPECT_BYTES(多态列表示(整数表示, 列<整数>{1, 2, 3}), "【1，2，3】");
  EXPECT_BYTES(多态列表示(整数表示, 列<整数>(罄)), "【】");
  EXPECT_BYTES(串列表示({"a", ""}), "【a，】");
  EXPECT_BYTES(可选值表示(整数表示, 可有(整数{5})), "可有（5）");
  EXPECT_BYTES(可选值表示(整数表示, 或可有<整数>(可无)), "可无");
  // The lambda fixes the element type; the template's name alone could not be passed as the
  // function.
  auto 列文字 = [](const 列<整数>& l) { return 多态列表示(整数表示, l); };
  EXPECT_BYTES(可选值表示(列文字, 可有(列<整数>(罄))), "可有（【】）");
  EXPECT_BYTES(多态列表示(表示串, 列<字符串>{"a", "』"}), "【『a』，『「：』：」』】");

  // An error of the element form passes through; later elements are not converted.
  std::vector<整数> 见过;
  const 字符串 m = 事故([&] {
    多态列表示(
        [&](整数 x) -> 字符串 {
          见过.push_back(x);
          if (x == 2) 发生事故("坏元素");
          return 整数表示(x);
        },
        列<整数>{1, 2, 3});
  });
  EXPECT_EQ(m, "坏元素");
  EXPECT_EQ(见过, (std::vector<整数>{1, 2}));
}

TEST(字符串术, 字节访问) {
  EXPECT_EQ(字符转整数("A", 0), 65);
  EXPECT_EQ(字符转整数("A", 1), 0);
  // 228 is 0xE4, the first of the three bytes of 中.
  EXPECT_EQ(字符转整数("中", 0), 228);
  // Only the upper bound is checked before the native call: 2 raises an error here, while −1
  // reaches the native and fails there.
  EXPECT_EQ(事故([] { 字符转整数("A", 2); }), "序数超出范围");
  EXPECT_TRUE(原生失败于([] { 字符转整数("A", -1); }, "字符串取字节：序数越界\n"));

  EXPECT_BYTES(字节转字符串(65), "A");
  EXPECT_BYTES(字节转字符串(13), "\r");
  EXPECT_BYTES(字节转字符串(255), "\xFF");
  for (整数 n : {0, 256, -1}) {
    EXPECT_TRUE(原生失败于([n] { 字节转字符串(n); }, "字节转字符串只接受一至二百五十五之间的整数\n")) << n;
  }
  EXPECT_BYTES(单字节串(0), 字符串(1, '\0'));  // the byte-string maker takes 0
}

TEST(字符串术, 特殊字符) {
  EXPECT_BYTES(新行, "\n");
  // Four spaces, not the character "\t", so 表示串 would copy it without escaping.
  EXPECT_BYTES(制表, "    ");
  EXPECT_BYTES(回车, "\r");
  EXPECT_BYTES(回车换行, "\r\n");
}

// The length limits, through the checks that the joins use.
TEST(字符串术, 拼接长度上限) {
  // The closure is run later by the failure check, so it captures both lengths by copy.
  auto 两段 = [](std::uint64_t a, std::uint64_t b) {
    return [=] { 检查拼接长度(a, b, "字符串拼接结果超过运行时长度上限"); };
  };
  检查拼接长度(4294967293u, 1, "字符串拼接结果超过运行时长度上限");  // 4294967294 passes
  // Two limits apply in turn: a total of 4294967295 fails as a byte string, and 4294967296 or more
  // fails with the message of the join itself.
  EXPECT_TRUE(原生失败于(两段(4294967294u, 1), "字节串长度超过运行时上限\n"));
  EXPECT_TRUE(原生失败于(两段(4294967295u, 1), "字符串拼接结果超过运行时长度上限\n"));
  EXPECT_TRUE(原生失败于(两段(1, 4294967295u), "字符串拼接结果超过运行时长度上限\n"));

  auto 多段 = [](std::vector<std::uint64_t> 各长) {
    return [=] {
      拼接长度计 长度(通字符拼接超限);
      for (std::uint64_t n : 各长) 长度.加(n);
      长度.结束();
      // Printed only if every check returned, so finding it in the output shows that the total
      // 4294967294 passed.
      std::fputs("passed", stdout);
    };
  };
  EXPECT_EQ(测试::分叉运行(多段({2147483647u, 2147483647u})).标准输出, "passed");
  EXPECT_TRUE(原生失败于(多段({4294967294u, 1}), "字节串长度超过运行时上限\n"));
  EXPECT_TRUE(原生失败于(多段({4294967295u, 1, 0}), "通字符拼接结果超过运行时长度上限\n"));
  // Fails as soon as the running total passes the limit, before the end.
  EXPECT_TRUE(原生失败于(多段({4294967295u, 4294967295u, 4294967295u}), "通字符拼接结果超过运行时长度上限\n"));
}

// Texts of millions of characters pass through on a small stack.
TEST(字符串术, 长文本不递归) {
  字符串 t;
  for (int i = 0; i < 200000; ++i) t += "第" + std::to_string(i) + "行中文\t「：\n";
  const 整数 字数 = 串长度(t);
  // The text has about 2.7 million characters and the stack 262144 bytes, so even one small frame
  // per character would overflow it. Destroying the list inside the lambda is covered too.
  测试::在小栈上运行(256 * 1024, [&] {
    const 列<字符串> 字 = 串转通字符(t);
    EXPECT_EQ(长度(字), 字数);
    EXPECT_TRUE(通字符转串(字) == t);
    EXPECT_EQ(串长度(间合("", 字)), 字数);
    // Every character, one comma fewer than that, and the two brackets: n + (n − 1) + 2.
    EXPECT_EQ(串长度(串列表示(字)), 2 * 字数 + 1);
    EXPECT_EQ(串长度(串查找替换(t, "中文", "x")), 字数 - 200000);
    EXPECT_EQ(串长度(表示串(t)), 字数 + 200000 * (5 + 4 + 5) + 2);  // tab, 「： and newline grow by 5, 4 and 5
    // "第0行" occurs only in the first line, since "第10行" has a digit between, so the search from
    // the right must cross the whole text.
    EXPECT_EQ(串从右搜索单个("第0行", t), 可有(整数{0}));
    EXPECT_EQ(串长度(获取子字符串(1, 字数, t)), 字数 - 1);
  });
}

// The byte scans against the walks over character lists that define them, on
// every text of up to three pieces chosen to cut characters apart (a 中 made
// of its lead byte and its continuation bytes, stray continuation bytes).
namespace 模型 {

列<字符串> 字(const 字符串& s) { return 串转通字符(s); }
爻 同(const 字符串& a, const 字符串& b) { return 字符串相等吗(a, b); }

// Tries the needle as a prefix at each position, counting down from n − 1 for the search from the
// right. An empty needle fits at the first position tried; an empty text has no position to try.
或可有<整数> 搜索(bool 从左, const 字符串& 针, const 字符串& 文字) {
  const 列<字符串> cs = 字(文字), 针字 = 字(针);
  const 整数 n = 长度(cs);
  for (整数 k = 0; k < n; ++k) {
    const 整数 i = 从左 ? k : n - 1 - k;
    if (以起否(同, 针字, 放(i, cs))) return 可有(i);
  }
  return 可无;
}

// The find text must not be empty: it would match without shortening the list, and the loop would
// not end.
字符串 替换(const 字符串& 文字, const 字符串& 查找, const 字符串& 换) {
  列<字符串> l = 字(文字);
  const 列<字符串> q = 字(查找), r = 字(换);
  列构造器<字符串> 出;
  while (!l.是罄()) {
    if (以起否(同, q, l)) {
      for (const 字符串& c : r) 出.加(c);
      l = 放(长度(q), l);
    } else {
      出.加(l.头());
      l = l.尾();
    }
  }
  return 通字符转串(出.完成());
}

// Taking the earliest match is enough, since it leaves the most target for the rest of the query.
// The query is tested first, so an empty one passes even when the target is empty too.
爻 模糊(列<字符串> q, 列<字符串> t) {
  for (;;) {
    if (q.是罄()) return 阳;
    if (t.是罄()) return 阴;
    if (同(q.头(), t.头())) q = q.尾();
    t = t.尾();
  }
}

字符串 表示(const 字符串& 文字) {
  列<字符串> l = 字(文字);
  字符串 出 = "『";
  while (!l.是罄()) {
    const 字符串& c = l.头();
    if (c == "\n") {
      出 += "「：换行：」";
    } else if (c == "\t") {
      出 += "「：制表：」";
    } else if (c == "』") {
      出 += "「：』：」";
    } else if (c == "「" && !l.尾().是罄() && l.尾().头() == "：") {
      出 += "「：「：：」";
      // Skips the 「 here; the common step below then skips the ：.
      l = l.尾();
    } else {
      出 += c;
    }
    l = l.尾();
  }
  return 出 + "』";
}

}  // namespace 模型

TEST(字符串术, 字节扫描与字符列一致) {
  const std::vector<字符串> 片 = {"a", "中", "\xE4", "\xB8\xAD", "\x80", "「", "：", "\n"};
  std::vector<字符串> 文字 = {""};
  // Each round extends only the texts of the round before, from 起 to 止, so the list is ordered by
  // number of pieces: 1 + 8 + 64 + 512 = 585 texts.
  for (std::size_t 起 = 0, 层 = 0; 层 < 3; ++层) {
    const std::size_t 止 = 文字.size();
    for (std::size_t i = 起; i < 止; ++i) {
      for (const 字符串& p : 片) 文字.push_back(文字[i] + p);
    }
    起 = 止;
  }
  // Thanks to that order the first 1 + 8 + 64 = 73 texts are exactly those of up to two pieces,
  // and they serve as needles.
  const std::size_t 针数 = 1 + 片.size() + 片.size() * 片.size();  // up to two pieces
  for (const 字符串& t : 文字) {
    SCOPED_TRACE(测试::码点(t));
    EXPECT_BYTES(表示串(t), 模型::表示(t));
    EXPECT_EQ(串含非阿斯基字符吗(t), 存在吗([](const 字符串& c) { return 字符转整数(c, 0) > 127; }, 模型::字(t)));
    for (std::size_t k = 0; k < 针数; ++k) {
      const 字符串& n = 文字[k];
      const 列<字符串> cs = 模型::字(t), ns = 模型::字(n);
      ASSERT_EQ(串从左搜索单个(n, t), 模型::搜索(true, n, t)) << 测试::码点(n);
      ASSERT_EQ(串从右搜索单个(n, t), 模型::搜索(false, n, t)) << 测试::码点(n);
      ASSERT_EQ(串开头是它吗(n, t), 以起否(模型::同, ns, cs)) << 测试::码点(n);
      ASSERT_EQ(串结尾是它吗(n, t), 以终否(模型::同, ns, cs)) << 测试::码点(n);
      ASSERT_EQ(串是模糊子序列吗(n, t), 模型::模糊(ns, cs)) << 测试::码点(n);
      // The operation raises on an empty find text, and the model would not end. The replacement
      // contains 「, itself one of the needles, so a second search of replaced text would show.
      if (!n.empty()) {
        ASSERT_EQ(串查找替换(t, n, "「x"), 模型::替换(t, n, "「x")) << 测试::码点(n);
      }
      // A longer affix raises an error instead of giving a result to compare.
      if (长度(ns) <= 长度(cs)) {
        ASSERT_EQ(去除串开头(n, t), 通字符转串(放(长度(ns), cs))) << 测试::码点(n);
        ASSERT_EQ(去除串结尾(n, t), 通字符转串(结尾放(长度(ns), cs))) << 测试::码点(n);
      }
    }
    for (整数 a = -1; a <= 4; ++a) {
      for (整数 b = -1; b <= 5; ++b) {
        const 列<字符串> cs = 模型::字(t);
        // These starts raise an error; a start equal to the length stays in and gives "".
        if (a < 0 || a > 长度(cs)) continue;
        // 取 with a negative count keeps everything, so b below a agrees with the rule for 止 below
        // 起.
        ASSERT_EQ(获取子字符串(a, b, t), 通字符转串(取(b - a, 放(a, cs)))) << a << " " << b;
      }
    }
  }
}

}  // namespace
}  // namespace 棠舟
