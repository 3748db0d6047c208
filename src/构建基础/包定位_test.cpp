#include "构建基础/包定位.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "分叉运行.hpp"
#include "testkit.hpp"
#include "标准库/操作系统/文件系统.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;

// A project tree in a temporary folder, reached by its real path.
class 树 {
 public:
  树() : 根(真实路径(夹_.路径())) {}
  字符串 下(const 字符串& 相对) const { return 根 + "/" + 相对; }
  void 目录(const 字符串& 相对) const { 写文件(下(相对) + "/.keep", ""); }
  字符串 文件(const 字符串& 相对) const {
    写文件(下(相对), "");
    return 下(相对);
  }
  void 链接(const 字符串& 目标, const 字符串& 相对) const { ASSERT_EQ(::symlink(目标.c_str(), 下(相对).c_str()), 0); }

 private:
  测试::临时文件夹 夹_;

 public:
  const 字符串 根;
};

std::vector<std::pair<字符串, 字符串>> 主名(const 列<包记录>& 记录们) {
  std::vector<std::pair<字符串, 字符串>> r;
  for (const 包记录& x : 记录们) r.push_back({x.所有者, x.名});
  return r;
}

包记录 记录(const 字符串& 所有者, const 字符串& 名, const 字符串& 路径 = "", 列<包标识> 依赖 = 罄) {
  return {所有者, 名, 路径.empty() ? "/p/" + 名 + "/" + 名 + "。包。棠" : 路径, 依赖};
}

// ---- name rules and small operations -------------------------------------

TEST(包定位_名称规则, 名称段) {
  const 字符串 路径字符 = "名称含非法路径或控制字符：";
  struct 例 {
    字符串 名;
    字符串 消息;  // "<none>" when the name passes
  };
  std::vector<例> 例们{
      {"a.b", "<none>"},
      {"-", "<none>"},
      {"有 空格", "<none>"},
      {"中文", "<none>"},
      {"~", "<none>"},
      // A line separator, a no-break space and bytes that are no UTF-8 pass.
      {"a\xE2\x80\xA8" "b", "<none>"},
      {"a\xC2\xA0" "b", "<none>"},
      {"\x80\xFF", "<none>"},
      {"a\xC2", "<none>"},
      // The C1 controls do not, nor does one after a stray lead byte.
      {"a\xC2\x85" "b", 路径字符 + "a\xC2\x85" "b"},
      {"\xC2\x80", 路径字符 + "\xC2\x80"},
      {"a\xC2\x9B" "2K", 路径字符 + "a\xC2\x9B" "2K"},
      {"\xE6\xC2\x9F", 路径字符 + "\xE6\xC2\x9F"},
      {"", "包或模块名称不可为空、点或双点"},
      {".", "包或模块名称不可为空、点或双点"},
      {"..", "包或模块名称不可为空、点或双点"},
      {"a/b", 路径字符 + "a/b"},
      {"a\\b", 路径字符 + "a\\b"},
      {字符串("示\0例", 7), 路径字符 + 字符串("示\0例", 7)},
      {字符串("\0", 1), 路径字符 + 字符串("\0", 1)},
      {"示\x1b例", 路径字符 + "示\x1b例"},
      {"a\x7F", 路径字符 + "a\x7F"},
      // A stray continuation byte after the control does not hide it.
      {"a\x01\x80", 路径字符 + "a\x01\x80"},
      {"a/\x80" "b", 路径字符 + "a/\x80" "b"},
  };
  for (int c = 0x01; c < 0x20; ++c) {
    字符串 名 = "x";
    名 += static_cast<char>(c);
    名 += 'y';
    例们.push_back({名, ""});
  }
  for (例& e : 例们) {
    if (e.消息.empty()) e.消息 = 路径字符 + e.名;
    EXPECT_BYTES(事故([&] { 确认名称段(e.名); }), e.消息) << 测试::码点(e.名);
    EXPECT_BYTES(事故([&] { 确认短包名(e.名); }), e.消息) << 测试::码点(e.名);
  }
  EXPECT_BYTES(事故([] { 确认系统库名("a.b-c_d+1"); }), "<none>");
  for (const 字符串 坏 : {"库", "a b"})
    EXPECT_BYTES(事故([&] { 确认系统库名(坏); }), "系统库名只接受 ASCII 字母、数字及 _ + - .");
  EXPECT_BYTES(事故([] { 确认系统库名("."); }), "包或模块名称不可为空、点或双点");
}

TEST(包定位_名称规则, 按字符分段) {
  EXPECT_EQ(按字符分段(".", "0.1.0"), (列<字符串>{"0", "1", "0"}));
  EXPECT_TRUE(按字符分段(".", "").是罄());
  EXPECT_EQ(按字符分段(".", "1..2"), (列<字符串>{"1", "", "2"}));
  EXPECT_EQ(按字符分段("/", "/a/"), (列<字符串>{"", "a", ""}));
  EXPECT_EQ(按字符分段("之", "甲之乙"), (列<字符串>{"甲", "乙"}));
  EXPECT_EQ(按字符分段("ab", "xaby"), 列<字符串>{"xaby"});
  // The separator's bytes inside another character do not cut it.
  EXPECT_EQ(按字符分段("\xE4", "\xE4\xB8\xAD"), 列<字符串>{"\xE4\xB8\xAD"});
}

TEST(包定位_名称规则, 包文件短名) {
  EXPECT_BYTES(包文件短名("/p/工具/工具。包。棠"), "工具");
  EXPECT_BYTES(包文件短名("工具。包。棠"), "工具");
  EXPECT_BYTES(事故([] { 包文件短名("/p/工具。棠"); }), "不是包描述文件：/p/工具。棠");
  EXPECT_BYTES(事故([] { 包文件短名("/p/。包。棠"); }), "包或模块名称不可为空、点或双点");
}

TEST(包定位_包标识, 表示与相等) {
  EXPECT_BYTES(包标识表示({"", "乙"}), "乙");
  EXPECT_BYTES(包标识表示({"甲", "乙"}), "所有者「甲」的包「乙」");
  EXPECT_BYTES(包全名(记录("甲", "乙")), "所有者「甲」的包「乙」");
  EXPECT_BYTES(包目录(记录("", "乙", "/p/q/乙。包。棠")), "/p/q");
  EXPECT_TRUE(含包标识({{"a", "b"}, {"", "c"}}, {"", "c"}));
  EXPECT_FALSE(含包标识({{"a", "b"}}, {"", "b"}));
}

TEST(包定位_包索引, 顺序与冲突) {
  EXPECT_FALSE(包名在前(记录("", "b"), 记录("", "a")));
  EXPECT_TRUE(包名在前(记录("", "z"), 记录("甲", "a")));
  EXPECT_TRUE(包名在前(记录("B", "x"), 记录("a", "x")));
  const std::vector<std::vector<字符串>> 次序{{"a", "c", "b"}, {"c", "b", "a"}, {"b", "a", "c"}};
  for (const auto& 名们 : 次序) {
    包索引 索引;
    for (const 字符串& 名 : 名们) 索引 = 插入包索引(记录("", 名), 索引);
    EXPECT_EQ(主名(索引), (std::vector<std::pair<字符串, 字符串>>{{"", "a"}, {"", "b"}, {"", "c"}}));
    EXPECT_BYTES(事故([&] { 插入包索引(记录("", "b", "/新/b。包。棠"), 索引); }),
                 "包名冲突：b\n/新/b。包。棠\n/p/b/b。包。棠");
  }
}

// The index, or the raised message, of a build.
template <class F>
std::pair<包索引, 字符串> 建成(F&& 建) {
  包索引 索引;
  const 字符串 消息 = 事故([&] { 索引 = 建(); });
  return {索引, 消息};
}

TEST(包定位_包索引, 快速建成与逐个插入相同) {
  // Few owners and names so that identities repeat; the NUL-bearing texts
  // are equal up to their NUL, where byte order ranks nothing.
  const std::vector<字符串> 所有者们{"", "x", "y", 字符串("x\0a", 3), 字符串("x\0b", 3)};
  const std::vector<字符串> 名们{"a", "b", "ab", "\xff", 字符串("a\0", 2), 字符串("a\0z", 3)};
  std::mt19937 随机(20240611);
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    const bool 含零 = 轮 % 3 == 0;
    const std::size_t 个数 = 随机() % 12;
    列构造器<包记录> 构造;
    for (std::size_t i = 0; i < 个数; ++i) {
      const std::size_t 主 = 随机() % (含零 ? 所有者们.size() : 3);
      const std::size_t 名 = 随机() % (含零 ? 名们.size() : 4);
      构造.加(记录(所有者们[主], 名们[名], "/p/" + std::to_string(i) + "。包。棠"));
    }
    const 列<包记录> 记录们 = 构造.完成();
    const auto 期望 = 建成([&] { return 逐个插入包索引(记录们); });
    const auto 所得 = 建成([&] { return 建包索引(记录们); });
    EXPECT_BYTES(所得.second, 期望.second);
    EXPECT_EQ(所得.first, 期望.first);
  }
}

TEST(包定位_包索引, 首个重复的两条路径) {
  // (x, a) repeats at positions 2 and 4; the fold stops at 2 and names the
  // record there, then the first (x, a).
  const 列<包记录> 记录们{记录("x", "b", "/1"), 记录("x", "a", "/2"), 记录("x", "b", "/3"), 记录("x", "a", "/4")};
  const 字符串 期望 = "包名冲突：所有者「x」的包「b」\n/3\n/1";
  EXPECT_BYTES(事故([&] { 逐个插入包索引(记录们); }), 期望);
  EXPECT_BYTES(事故([&] { 建包索引(记录们); }), 期望);
  EXPECT_EQ(建包索引(罄), 包索引());
}

TEST(包定位_包索引, 查找与选择) {
  包索引 索引;
  for (const 包记录& r : {记录("x", "甲"), 记录("y", "甲"), 记录("x", "乙"), 记录("", "丙")})
    索引 = 插入包索引(r, 索引);
  EXPECT_EQ(查包(索引, {"y", "甲"}).所有者, "y");
  EXPECT_BYTES(事故([&] { 查包(索引, {"z", "甲"}); }), "发现范围内没有包：所有者「z」的包「甲」");
  EXPECT_BYTES(事故([&] { 选择包身份(索引, {"", "甲"}); }), "目标包名不唯一，请用 --所有者 指定所有者");
  EXPECT_EQ(选择包身份(索引, {"y", "甲"}), (包标识{"y", "甲"}));
  EXPECT_EQ(选择包身份(索引, {"", "乙"}), (包标识{"x", "乙"}));
  EXPECT_BYTES(事故([&] { 选择包身份(索引, {"", "丁"}); }), "没有包：丁");
  EXPECT_BYTES(事故([&] { 选择包身份(索引, {"x", "丙"}); }), "发现范围内没有包：所有者「x」的包「丙」");
}

TEST(包定位_包索引, 可见包名) {
  EXPECT_BYTES(事故([] { 确认可见包名(记录("x", "甲", "", {{"x", "乙"}, {"y", "丙"}})); }), "<none>");
  EXPECT_BYTES(事故([] {
                 确认可见包名(记录("x", "甲", "", {{"x", "乙"}, {"", "甲"}}));
               }),
               "可见包名冲突：所有者「x」的包「甲」 "
               "中的「甲」；自身与直接依赖为：所有者「x」的包「甲」，所有者「x」的包「乙」，甲");
  EXPECT_BYTES(事故([] {
                 确认可见包名(记录("", "甲", "", {{"x", "乙"}, {"y", "乙"}}));
               }),
               "可见包名冲突：甲 中的「乙」；自身与直接依赖为：甲，所有者「x」的包「乙」，所有者「y」的包「乙」");
}

TEST(包定位_路径, 位于目录与所属包) {
  EXPECT_FALSE(路径位于目录("/a/b", "/a/b"));
  EXPECT_TRUE(路径位于目录("/a/b/c", "/a/b"));
  EXPECT_FALSE(路径位于目录("/a/bc", "/a/b"));
  EXPECT_TRUE(路径位于目录("/", "/"));
  包索引 索引;
  for (const 包记录& r : {记录("", "外", "/p/外。包。棠"), 记录("", "内", "/p/q/内。包。棠")})
    索引 = 插入包索引(r, 索引);
  EXPECT_BYTES(所属包(索引, "/p/q/x。棠").名, "内");
  EXPECT_BYTES(所属包(索引, "/p/x。棠").名, "外");
  EXPECT_BYTES(所属包(索引, "/p/qq/x。棠").名, "外");
  EXPECT_BYTES(事故([&] { 所属包(索引, "/p"); }), "文件不属于已发现的包：/p");
  // Two records of one directory: the earlier in index order is kept.
  包索引 同目录;
  for (const 包记录& r : {记录("", "乙", "/p/乙。包。棠"), 记录("", "甲", "/p/甲。包。棠")})
    同目录 = 插入包索引(r, 同目录);
  EXPECT_BYTES(所属包(同目录, "/p/x。棠").名, "乙");  // 乙 sorts before 甲 by bytes
}

// The lookup against the literal scan: random records and files over pieces
// that make separators, dot segments, doubled and trailing slashes, and
// characters cut by a "/" in their middle (a lone continuation byte after
// "/" keeps that "/" from being a separator or a prefix end).
TEST(包定位_路径, 所属包与逐个扫描相同) {
  const std::vector<字符串> 片{"a", "b", "/", "/", "/", ".", "..", "\xC3\xA9", "\xA9", "x/", "ab"};
  std::mt19937 随机(20261227);
  auto 路径 = [&](std::size_t 最多) {
    字符串 r = 随机() % 4 == 0 ? "" : "/";
    const std::size_t n = 随机() % (最多 + 1);
    for (std::size_t i = 0; i < n; ++i) r += 片[随机() % 片.size()];
    return r;
  };
  std::vector<包索引> 用过;
  for (int 轮 = 0; 轮 < 1500; ++轮) {
    包索引 索引;
    if (!用过.empty() && 轮 % 5 == 0) {
      索引 = 用过[随机() % 用过.size()];  // the same cells again
    } else if (!用过.empty() && 轮 % 5 == 1) {
      列构造器<包记录> 复制;  // an equal value in other cells
      for (const 包记录& r : 用过[随机() % 用过.size()]) 复制.加(r);
      索引 = 复制.完成();
    } else {
      列构造器<包记录> 构造;
      const std::size_t 个数 = 随机() % 9;
      std::vector<字符串> 目录们;
      for (std::size_t i = 0; i < 个数; ++i) {
        // Often a directory seen before (same-directory records, ties).
        字符串 目录 = !目录们.empty() && 随机() % 3 == 0 ? 目录们[随机() % 目录们.size()] : 路径(5);
        目录们.push_back(目录);
        const 字符串 名 = std::to_string(i);
        字符串 文件 = 随机() % 8 == 0 ? 名 + "。包。棠" : 目录 + "/" + 名 + "。包。棠";
        构造.加(记录(随机() % 2 ? "x" : "", 名, 文件));
      }
      索引 = 构造.完成();
    }
    用过.push_back(索引);
    for (int k = 0; k < 12; ++k) {
      字符串 文件 = 路径(7);
      if (!索引.是罄() && 随机() % 2 == 0) {
        // A path inside (or next to) one of the directories.
        std::size_t j = 随机() % static_cast<std::size_t>(长度(索引));
        auto 位 = 索引.begin();
        while (j-- > 0) ++位;
        文件 = 包目录(*位) + 路径(3);
      }
      包记录 期望记录, 所得记录;
      const 字符串 期望 = 事故([&] { 期望记录 = 所属包_参照(索引, 文件); });
      const 字符串 所得 = 事故([&] { 所得记录 = 所属包(索引, 文件); });
      ASSERT_TRUE(::测试::字节相同(所得, 期望));
      ASSERT_EQ(所得记录, 期望记录) << 文件;
    }
  }
}

TEST(包定位_包索引, 已升序的记录即其索引) {
  const std::vector<字符串> 所有者们{"", "x", "y", "\xff"};
  const std::vector<字符串> 名们{"a", "b", "ab", "\xff", "甲"};
  std::mt19937 随机(77);
  for (int 轮 = 0; 轮 < 500; ++轮) {
    列构造器<包记录> 构造;
    const std::size_t 个数 = 随机() % 10;
    for (std::size_t i = 0; i < 个数; ++i) {
      构造.加(记录(所有者们[随机() % 所有者们.size()], 名们[随机() % 名们.size()], "/p/" + std::to_string(i)));
    }
    const 列<包记录> 记录们 = 构造.完成();
    const auto 一 = 建成([&] { return 逐个插入包索引(记录们); });
    if (一.second != "<none>") continue;
    // The sorted result fed back: the fold gives it again, the fast road the
    // same cells.
    const 包索引 再 = 建包索引(一.first);
    EXPECT_TRUE(再.同一(一.first));
    EXPECT_EQ(逐个插入包索引(一.first), 一.first);
  }
  // Ascending except for one repeat: not taken as sorted.
  const 列<包记录> 重复{记录("x", "a", "/1"), 记录("x", "a", "/2")};
  EXPECT_BYTES(事故([&] { 建包索引(重复); }), "包名冲突：所有者「x」的包「a」\n/2\n/1");
}

// ---- real paths, links, discovery ----------------------------------------

TEST(包定位_真实路径, 链接与失败) {
  树 t;
  t.链接(t.下("无"), "悬空");
  t.文件("实");
  t.链接(t.下("实"), "链");
  EXPECT_FALSE(路径为链接(t.下("无")));
  EXPECT_TRUE(路径为链接(t.下("悬空")));
  EXPECT_FALSE(路径为链接(t.下("实")));
  EXPECT_BYTES(真实路径(t.下("链")), t.下("实"));
  EXPECT_BYTES(真实路径(t.根 + "/./实"), t.下("实"));
  EXPECT_TRUE(测试::原生失败于([&] { 真实路径(t.下("无")); }, "无法取得真实路径\n"));
  EXPECT_TRUE(测试::原生失败于([&] { 路径为链接(t.下("实/x")); }, "无法检查路径的符号链接状态\n"));
}

TEST(包定位_发现, 先序且跳过链接与忽略目录) {
  树 t;
  t.文件("甲。包。棠");
  t.文件("子/乙/乙。包。棠");
  t.文件("子/乙/深/丙。包。棠");
  for (const 字符串 跳 : {".git", ".tzbuild", ".tzbuild.nosync", "_v0", "旧_v0"}) t.文件(跳 + "/忽。包。棠");
  t.文件("别处/链包/戊。包。棠");
  t.链接(t.下("别处/链包"), "子/链目录");
  t.链接(t.下("别处/链包/戊。包。棠"), "子/乙/深/x。包。棠");  // a linked package file does not count
  t.目录("子/目。包。棠");                                     // a folder with the suffix is searched
  t.文件("子/目。包。棠/己。包。棠");
  t.文件("子/丁_v0。包。棠");  // the name test is for folders only
  const 列<包记录> 记录们 = 发现包(t.根, "");
  std::vector<std::pair<字符串, 字符串>> 名们 = 主名(记录们);
  // 别处 holds 戊 as an ordinary project package too.
  std::vector<字符串> 只名;
  for (const auto& x : 名们) 只名.push_back(x.second);
  ASSERT_FALSE(只名.empty());
  EXPECT_EQ(只名.front(), "甲");
  std::sort(只名.begin() + 1, 只名.end());
  EXPECT_EQ(只名, (std::vector<字符串>{"甲", "丁_v0", "丙", "乙", "己", "戊"}));
  for (const 包记录& r : 记录们) {
    EXPECT_EQ(r.所有者, "");
    EXPECT_TRUE(r.依赖.是罄());
    if (r.名 == "乙") {
      EXPECT_BYTES(r.文件, t.下("子/乙/乙。包。棠"));
    }
  }
  // 乙 comes before the 丙 below it.
  std::size_t 乙位 = 0, 丙位 = 0;
  for (std::size_t i = 0; i < 名们.size(); ++i) {
    if (名们[i].second == "乙") 乙位 = i;
    if (名们[i].second == "丙") 丙位 = i;
  }
  EXPECT_LT(乙位, 丙位);
}

// The walk as first written: the folder listed for its package files, then
// again for its subfolders, each entered by a recursive call.
列<包记录> 递归发现(const 字符串& 目录, const 字符串& 所有者, const 字符串& 排除) {
  if (目录 == 排除) return 罄;
  const 列<字符串> 文件们 = 目录包文件(目录);
  if (!文件们.是罄() && !文件们.尾().是罄()) 发生事故("同一目录存在多个包描述文件：" + 目录);
  列构造器<包记录> 构造;
  if (!文件们.是罄()) 构造.加(包记录(所有者, 包文件短名(文件们.头()), 目录 + "/" + 文件们.头(), 罄));
  for (const 字符串& 名 : 读文件夹(目录)) {
    const 字符串 路径 = 目录 + "/" + 名;
    if (忽略发现目录(名) || 路径为链接(路径) || !路径是文件夹(路径)) continue;
    for (const 包记录& r : 递归发现(路径, 所有者, 排除)) 构造.加(r);
  }
  return 构造.完成();
}

TEST(包定位_发现, 与递归走法相同) {
  std::mt19937 随机(7);
  for (int 轮 = 0; 轮 < 40; ++轮) {
    树 t;
    std::vector<字符串> 目录们{""};
    const std::vector<字符串> 夹名{"a", "b", "c", ".git", "x_v0", "d。包。棠"};
    for (int i = 0; i < 30; ++i) {
      const 字符串 父 = 目录们[随机() % 目录们.size()];
      const 字符串 子 = (父.empty() ? "" : 父 + "/") + 夹名[随机() % 夹名.size()];
      t.目录(子);
      目录们.push_back(子);
      switch (随机() % 5) {
        case 0: t.文件(子 + "/p" + std::to_string(i) + "。包。棠"); break;
        case 1: t.链接(t.根, 子 + "/环" + std::to_string(i)); break;
        case 2: t.链接(t.下(子 + "/.keep"), 子 + "/l" + std::to_string(i) + "。包。棠"); break;
        default: break;
      }
    }
    // Now and then a folder with two package files.
    if (轮 % 4 == 0) t.文件(目录们[随机() % 目录们.size()] + "/二" + std::to_string(轮) + "。包。棠");
    const 字符串 排除 = 轮 % 3 == 0 ? t.下(目录们[随机() % 目录们.size()]) : 字符串();
    列<包记录> 期望, 所得;
    const 字符串 期望事故 = 事故([&] { 期望 = 递归发现(t.根, "o", 排除); });
    EXPECT_BYTES(事故([&] { 所得 = 发现目录包(t.根, "o", 排除); }), 期望事故);
    EXPECT_EQ(所得, 期望);
  }
}

TEST(包定位_发现, 一个目录两个包文件) {
  树 t;
  t.文件("子/a。包。棠");
  t.文件("子/b。包。棠");
  EXPECT_BYTES(事故([&] { 发现包(t.根, ""); }), "同一目录存在多个包描述文件：" + t.下("子"));
}

// Every fault of the short name that discovery derives from a package file's
// name is prefixed with the file's path, as a fault of reading the file is.
TEST(包定位_发现, 包文件名不合规时报出文件路径) {
  const std::vector<std::pair<字符串, 字符串>> 例们{
      {"。包。棠", "包或模块名称不可为空、点或双点"},
      {"..。包。棠", "包或模块名称不可为空、点或双点"},
      {".。包。棠", "包或模块名称不可为空、点或双点"},
      {"a\\b。包。棠", "名称含非法路径或控制字符：a\\b"},
      {"a\x1b" "b。包。棠", "名称含非法路径或控制字符：a\x1b" "b"},
  };
  for (const auto& [文件名, 消息] : 例们) {
    树 t;
    t.文件("好/好。包。棠");
    const 字符串 路径 = t.文件("深/处/" + 文件名);
    EXPECT_BYTES(事故([&] { 发现包(t.根, ""); }), 路径 + "：\n" + 消息);
  }
}

TEST(包定位_发现, 外部包集合) {
  树 t;
  t.文件("项目/本。包。棠");
  t.文件("项目/外部/甲/工具/工具。包。棠");
  t.文件("项目/外部/甲/a/b/c/库/库。包。棠");
  t.文件("项目/外部/说明.txt");
  // The project's records come first; below the owner folder 甲 its two
  // subfolders come in the file system's listing order, which is not fixed.
  std::vector<std::pair<字符串, 字符串>> 名们 = 主名(发现包(t.下("项目"), t.下("项目/外部")));
  ASSERT_FALSE(名们.empty());
  std::sort(名们.begin() + 1, 名们.end());
  EXPECT_EQ(名们, (std::vector<std::pair<字符串, 字符串>>{{"", "本"}, {"甲", "工具"}, {"甲", "库"}}));
  EXPECT_BYTES(事故([&] { 发现包(t.下("项目"), t.下("项目")); }), "外部包集合目录不能等于或包含当前项目目录");
  EXPECT_BYTES(事故([&] { 发现包(t.下("项目/外部/甲"), t.下("项目")); }), "外部包集合目录不能等于或包含当前项目目录");
  t.文件("项目/外部/散。包。棠");
  EXPECT_BYTES(事故([&] { 发现包(t.下("项目"), t.下("项目/外部")); }), "外部包必须位于第一层所有者名目录内");
  // The external tree is walked first, so its fault is the one reported.
  t.文件("项目/子/a。包。棠");
  t.文件("项目/子/b。包。棠");
  EXPECT_BYTES(事故([&] { 发现包(t.下("项目"), t.下("项目/外部")); }), "外部包必须位于第一层所有者名目录内");
  树 u;
  u.文件("p/x。包。棠");
  u.文件("ext/a\tb/y/y。包。棠");
  EXPECT_BYTES(事故([&] { 发现包(u.下("p"), u.下("ext")); }), "名称含非法路径或控制字符：a\tb");
}

// ---- module location -----------------------------------------------------

TEST(包定位_模块定位, 导入与包内文件) {
  树 t;
  const 字符串 甲文件 = t.文件("甲/甲。包。棠");
  t.文件("甲/总集。棠");
  t.文件("甲/工具/串。棠");
  t.文件("甲/子包/子。包。棠");
  t.文件("甲/子包/内。棠");
  t.目录("甲/夹。棠");
  t.链接(t.下("甲/工具"), "甲/链");
  t.链接(t.下("甲/无"), "甲/悬空。棠");
  const 字符串 乙文件 = t.文件("乙/乙。包。棠");
  t.文件("乙/总集。棠");
  包索引 索引;
  const 包记录 甲(记录("x", "甲").所有者, "甲", 甲文件, 列<包标识>{{"x", "乙"}});
  for (const 包记录& r : {甲, 包记录("x", "乙", 乙文件, 罄), 包记录("x", "子", t.下("甲/子包/子。包。棠"), 罄),
                          包记录("x", "丙", t.下("丙/丙。包。棠"), 罄)}) {
    索引 = 插入包索引(r, 索引);
  }
  EXPECT_BYTES(定位包导入(索引, 甲, {"乙"}), t.下("乙/总集。棠"));
  EXPECT_BYTES(定位包导入(索引, 甲, {"甲", "工具", "串"}), t.下("甲/工具/串。棠"));
  const std::vector<std::pair<列<字符串>, 字符串>> 错{
      {罄, "导入缺少包名"},
      {{"丙"}, "未声明直接依赖：所有者「x」的包「甲」 → 丙"},
      {{".."}, "包或模块名称不可为空、点或双点"},
      {{"甲", "链", "串"}, "包内模块不能通过符号链接或非规范路径访问"},
      {{"甲", "悬空"}, "包内模块不存在：所有者「x」的包「甲」之悬空"},
      {{"甲", "工具", "无"}, "包内模块不存在：所有者「x」的包「甲」之工具之无"},
      {{"甲", "子包", "内"}, "模块跨越子包边界，应引用包：所有者「x」的包「子」"},
      {{"甲", "夹"}, "模块必须是普通文件"},
      {{"甲", "甲。包"}, "包描述文件不能作为模块导入"},
      {{"甲", "无。包"}, "包描述文件不能作为模块导入"},
      {{"甲", "a/b"}, "名称含非法路径或控制字符：a/b"},
  };
  for (const auto& 例 : 错) EXPECT_BYTES(事故([&] { 定位包导入(索引, 甲, 例.first); }), 例.second);
  EXPECT_BYTES(事故([&] { 定位包内文件(索引, 甲, 罄); }), "未指定包内入口模块");
  // Visible names are checked before anything else.
  const 包记录 自依赖("x", "甲", 甲文件, 列<包标识>{{"y", "甲"}});
  EXPECT_EQ(事故([&] { 定位包导入(索引, 自依赖, 罄); }).rfind("可见包名冲突：", 0), 0u);
  // A declared dependency missing from the index.
  const 包记录 缺依赖("x", "甲", 甲文件, 列<包标识>{{"x", "丁"}});
  EXPECT_BYTES(事故([&] { 定位包导入(索引, 缺依赖, {"丁"}); }), "发现范围内没有包：所有者「x」的包「丁」");
}

TEST(包定位_模块定位, 收集包源码) {
  树 t;
  t.文件("甲。包。棠");
  t.文件("a。棠");
  t.文件("b.txt");
  t.文件("子/c。棠");
  t.文件("子包/子。包。棠");
  t.文件("子包/d。棠");
  t.文件(".git/e。棠");
  t.文件("别处/f。棠");
  t.链接(t.下("别处"), "链");
  t.链接(t.下("别处/f。棠"), "g。棠");
  std::vector<字符串> 所得;
  for (const 字符串& p : 收集包源码(t.根, 阳)) 所得.push_back(p);
  std::sort(所得.begin(), 所得.end());
  EXPECT_EQ(所得, (std::vector<字符串>{t.下("a。棠"), t.下("别处/f。棠"), t.下("子/c。棠")}));
  EXPECT_TRUE(收集包源码(t.下("子包"), 阴).是罄());
  EXPECT_EQ(收集包源码(t.下("子包"), 阳), 列<字符串>{t.下("子包/d。棠")});
}

}  // namespace
}  // namespace 棠舟
