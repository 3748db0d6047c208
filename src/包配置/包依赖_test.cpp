#include "包配置/包依赖.hpp"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "包文件树.hpp"
#include "testkit.hpp"
#include "包配置/配置解析.hpp"
#include "标准库/操作系统/文件系统.hpp"

namespace 棠舟 {
namespace {

using 测试::串式;
using 测试::事故;
using 测试::典式;
using 测试::项式;

表达式 带主依赖(const 字符串& 所有者, const 字符串& 名) {
  return 典式({项式("所有者", 串式(所有者)), 项式("包", 串式(名))});
}

// A project in a temporary folder whose package files the stand-in analysis
// answers by path; each package gets its two description files.
class 项目 {
 public:
  项目() : 根(真实路径(夹_.路径())) {}

  字符串 包(const 字符串& 目录, const 字符串& 名, const 字符串& 所有者, const std::vector<表达式>& 依赖们 = {},
            bool 可执行 = false) {
    const 字符串 夹 = 根 + "/" + 目录;
    const 字符串 文件 = 夹 + "/" + 名 + "。包。棠";
    写文件(文件, "");
    写文件(夹 + "/说明.汉语.md", "");
    写文件(夹 + "/说明.文言.md", "");
    分析.设(文件, 测试::包定义(名, 所有者, 依赖们, 可执行));
    return 文件;
  }

  列<包记录> 发现() const { return 发现包(根, ""); }

  测试::换顶层分析 分析;

 private:
  测试::临时文件夹 夹_;

 public:
  const 字符串 根;
};

列<包标识> 标识列(const std::vector<包标识>& v) {
  列构造器<包标识> b;
  for (const auto& x : v) b.加(x);
  return b.完成();
}

TEST(包依赖_包图, 无依赖的库) {
  项目 p;
  const 字符串 甲 = p.包("甲", "甲", "x");
  const 已解析包图 图 = 解析包图(p.发现(), {"", "甲"});
  EXPECT_EQ(图.索引, (包索引{{"x", "甲", 甲, 罄}}));
  EXPECT_EQ(图.顺序, 标识列({{"x", "甲"}}));
  EXPECT_TRUE(图.根入口.是罄());
  EXPECT_TRUE(补全包索引(罄).是罄());
}

TEST(包依赖_包图, 菱形依赖按完成顺序且未达到的记录不变) {
  项目 p;
  const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙"), 串式("丙")}, true);
  const 字符串 乙 = p.包("乙", "乙", "x", {串式("丁")});
  const 字符串 丙 = p.包("丙", "丙", "x", {带主依赖("x", "丁")});
  const 字符串 丁 = p.包("丁", "丁", "x");
  const 字符串 戊 = p.包("戊", "戊", "y");
  // An unreached record keeps whatever dependencies it came with.
  列<包记录> 记录们 = p.发现();
  列构造器<包记录> 改;
  for (const 包记录& r : 记录们) {
    if (r.名 == "戊") {
      改.加(包记录(r.所有者, r.名, r.文件, 标识列({{"z", "旧"}})));
    } else {
      改.加(r);
    }
  }
  const 已解析包图 图 = 解析包图(改.完成(), {"x", "甲"});
  EXPECT_EQ(图.顺序, 标识列({{"x", "丁"}, {"x", "乙"}, {"x", "丙"}, {"x", "甲"}}));
  EXPECT_EQ(图.根入口, 列<字符串>{"主"});
  const 包索引 期望{
      {"x", "丁", 丁, 罄},
      {"x", "丙", 丙, 标识列({{"x", "丁"}})},
      {"x", "乙", 乙, 标识列({{"x", "丁"}})},
      {"x", "甲", 甲, 标识列({{"x", "乙"}, {"x", "丙"}})},
      {"y", "戊", 戊, 标识列({{"z", "旧"}})},
  };
  EXPECT_EQ(图.索引, 期望);
}

TEST(包依赖_包图, 错误带每层包文件前缀) {
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
    const 字符串 乙 = p.包("乙", "乙", "x", {串式("甲")});
    EXPECT_BYTES(
        事故([&] {
          解析包图(p.发现(), {"", "甲"});
        }),
        甲 + "：\n" + 乙 + "：\n包依赖成环：所有者「x」的包「甲」 → 所有者「x」的包「乙」 → 所有者「x」的包「甲」");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
    const 字符串 乙 = p.包("乙", "乙", "x", {串式("丙")});
    const 字符串 丙 = p.包("丙", "丙", "x", {串式("乙")});
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n" + 乙 + "：\n" + 丙 +
                     "：\n包依赖成环：所有者「x」的包「甲」 → 所有者「x」的包「乙」 → 所有者「x」的包「丙」 → "
                     "所有者「x」的包「乙」");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")}, true);
    const 字符串 乙 = p.包("乙", "乙", "x", {串式("甲")});
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n" + 乙 + "：\n依赖包未声明库能力：所有者「x」的包「甲」");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
    p.包("乙", "乙", "y");
    EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "甲"}); }), 甲 + "：\n发现范围内没有包：所有者「x」的包「乙」");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙"), 带主依赖("x", "乙")});
    p.包("乙", "乙", "x");
    EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "甲"}); }), 甲 + "：\n重复声明依赖：所有者「x」的包「乙」");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("甲")});
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n可见包名冲突：所有者「x」的包「甲」 "
                      "中的「甲」；自身与直接依赖为：所有者「x」的包「甲」，所有者「x」的包「甲」");
  }
  {
    // A faulty package file fails while the index is completed, before any
    // level of the resolution: named by the reader, with no level prefix.
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
    const 字符串 乙 = p.包("乙", "乙", "x");
    p.分析.设(乙, 测试::定义列({}));
    EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "甲"}); }), 乙 + "：\n棠构配置缺少必需字段「类型」");
  }
  {
    // Errors of the selection carry no prefix.
    项目 p;
    p.包("甲", "甲", "x");
    EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "乙"}); }), "没有包：乙");
  }
}

TEST(包依赖_包图, 说明文件) {
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x");
    删文件(p.根 + "/甲/说明.文言.md");
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n说明文件不存在：" + p.根 + "/甲/说明.文言.md");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x");
    删文件(p.根 + "/甲/说明.汉语.md");
    写文件(p.根 + "/甲/说明.汉语.md/x", "");
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n说明文件不存在：" + p.根 + "/甲/说明.汉语.md");
  }
  {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x");
    写文件(p.根 + "/甲/真.md", "");
    删文件(p.根 + "/甲/说明.汉语.md");
    ASSERT_EQ(::symlink("真.md", (p.根 + "/甲/说明.汉语.md").c_str()), 0);
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n说明文件越过包边界或符号链接：" + p.根 + "/甲/说明.汉语.md");
  }
  {
    // A description file inside a sub-package's directory.
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x");
    p.包("甲/子", "子", "x");
    const 包 所读 = 解析包文件(甲);
    const 包索引 索引 = 补全包索引(p.发现());
    const 包记录 记录 = 查包(索引, {"x", "甲"});
    const 包 改 =
        构造包(包名(所读), 罄, 库类型, 原生配置(), {"x", "0.1.0", "一个包", {"子/说明.汉语.md", "说明.文言.md"}, 罄});
    EXPECT_BYTES(事故([&] { 确认包说明(索引, 记录, 改); }),
                 "说明文件越过包边界或符号链接：" + p.根 + "/甲/子/说明.汉语.md");
    EXPECT_EQ(确认包说明(索引, 记录, 所读), (列<有>{元, 元}));
  }
}

// The order of the checks within one level.
TEST(包依赖_包图, 一层之内的检查顺序) {
  {
    // Every dependency is checked to be a library before any is resolved:
    // 乙's own fault is never reached.
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙"), 串式("丙")});
    p.包("乙", "乙", "x");
    删文件(p.根 + "/乙/说明.汉语.md");
    p.包("丙", "丙", "x", {}, true);
    EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "甲"}); }), 甲 + "：\n依赖包未声明库能力：所有者「x」的包「丙」");
  }
  {
    // The description files come before the dependencies are looked at.
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙"), 串式("乙")});
    删文件(p.根 + "/甲/说明.汉语.md");
    EXPECT_BYTES(事故([&] {
                   解析包图(p.发现(), {"", "甲"});
                 }),
                 甲 + "：\n说明文件不存在：" + p.根 + "/甲/说明.汉语.md");
  }
  {
    // Visible names come before the library test of the dependencies.
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("甲")}, true);
    EXPECT_EQ(事故([&] { 解析包图(p.发现(), {"", "甲"}); }).rfind(甲 + "：\n可见包名冲突：", 0), 0u);
  }
}

// A description file reached through a link to a place outside every package:
// the owning-package lookup fails, and its error wins over the boundary one.
TEST(包依赖_包图, 说明文件在一切包之外) {
  测试::临时文件夹 外夹;
  const 字符串 外 = 真实路径(外夹.路径()) + "/说明.汉语.md";
  写文件(外, "");
  项目 p;
  const 字符串 甲 = p.包("甲", "甲", "x");
  删文件(p.根 + "/甲/说明.汉语.md");
  ASSERT_EQ(::symlink(外.c_str(), (p.根 + "/甲/说明.汉语.md").c_str()), 0);
  EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "甲"}); }), 甲 + "：\n文件不属于已发现的包：" + 外);
}

TEST(包依赖_包图, 补全包索引与发现具名包) {
  项目 p;
  const 字符串 甲 = p.包("甲", "甲", "x");
  const 字符串 乙 = p.包("乙", "乙", "y");
  EXPECT_EQ(发现具名包(p.根, ""), (包索引{{"x", "甲", 甲, 罄}, {"y", "乙", 乙, 罄}}));
  EXPECT_BYTES(事故([&] { 补全包索引({包记录("z", "甲", 甲, 罄)}); }), "包所有者与发现目录不一致：" + 甲);
  EXPECT_EQ(补全包索引({包记录("x", "甲", 甲, 罄)}), (包索引{{"x", "甲", 甲, 罄}}));
  // Two files declaring one identity.
  p.分析.设(乙, 测试::包定义("乙", "x"));
  p.包("另/乙", "乙", "x");
  EXPECT_EQ(事故([&] { 发现具名包(p.根, ""); }).rfind("包名冲突：所有者「x」的包「乙」\n", 0), 0u);
}

// The literal completion: every record rebuilt with its declared owner,
// then the literal fold.
包索引 补全包索引_参照(const 列<包记录>& 记录们) {
  列构造器<包记录> 构造;
  for (const 包记录& 记录 : 记录们) {
    const 包 所读 = 解析包文件(记录.文件);
    if (!记录.所有者.empty() && 记录.所有者 != 包所有者(所读)) 发生事故("包所有者与发现目录不一致：" + 记录.文件);
    构造.加(包记录(包所有者(所读), 记录.名, 记录.文件, 记录.依赖));
  }
  return 逐个插入包索引(构造.完成());
}

TEST(包依赖_包图, 补全包索引与逐条重建相同) {
  项目 p;
  for (const char* 名 : {"包0", "包1", "包2", "包3", "包4", "包5"}) p.包(字符串("d") + 名, 名, 名[3] % 2 ? "x" : "y");
  const 包索引 全 = 发现具名包(p.根, "");
  std::mt19937 随机(5);
  for (int 轮 = 0; 轮 < 300; ++轮) {
    // Each record with its owner, with "", or with a wrong one; in index
    // order or shuffled, sometimes with a record twice.
    std::vector<包记录> 各(全.begin(), 全.end());
    if (轮 % 3) std::shuffle(各.begin(), 各.end(), 随机);
    if (轮 % 7 == 0) 各.push_back(各.front());
    列构造器<包记录> 构造;
    for (const 包记录& r : 各) {
      const unsigned 种 = 随机() % 10;
      构造.加(包记录(种 < 6 ? r.所有者 : 种 < 9 ? 字符串() : 字符串("z"), r.名, r.文件, r.依赖));
    }
    const 列<包记录> 记录们 = 构造.完成();
    包索引 期望, 所得;
    const 字符串 期望消息 = 事故([&] { 期望 = 补全包索引_参照(记录们); });
    const 字符串 所得消息 = 事故([&] { 所得 = 补全包索引(记录们); });
    ASSERT_TRUE(测试::字节相同(所得消息, 期望消息));
    ASSERT_EQ(所得, 期望);
  }
  // A complete index in order comes back as the same cells, and so does the
  // graph's index when no reached record changes.
  EXPECT_TRUE(补全包索引(全).同一(全));
  EXPECT_TRUE(解析包图(全, {"", "包3"}).索引.同一(全));
}

TEST(包依赖_包图, 改变的记录之后的索引共用) {
  项目 p;
  const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
  const 字符串 乙 = p.包("乙", "乙", "x");
  const 字符串 丙 = p.包("丙", "丙", "x");
  const 字符串 丁 = p.包("丁", "丁", "y");
  const 包索引 全 = 发现具名包(p.根, "");
  ASSERT_EQ(全, (包索引{{"x", "丙", 丙, 罄}, {"x", "乙", 乙, 罄}, {"x", "甲", 甲, 罄}, {"y", "丁", 丁, 罄}}));
  const 已解析包图 图 = 解析包图(全, {"x", "甲"});
  EXPECT_EQ(图.索引, (包索引{{"x", "丙", 丙, 罄}, {"x", "乙", 乙, 罄}, {"x", "甲", 甲, 标识列({{"x", "乙"}})}, {"y", "丁", 丁, 罄}}));
  // Past the one changed record (甲), the index's own cells.
  auto 位 = 图.索引.begin();
  auto 原 = 全.begin();
  for (int i = 0; i < 3; ++i, ++位, ++原) {
  }
  EXPECT_TRUE(位.余下().同一(原.余下()));
}

TEST(包依赖_包图, 就地解析与复制解析相同) {
  项目 p;
  const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
  写文件(p.根 + "/坏。包。棠", "");
  p.分析.设(p.根 + "/坏。包。棠", 测试::包定义("别", "x"));
  for (int 次 = 0; 次 < 3; ++次) {
    for (const 字符串& 文件 : {甲, p.根 + "/坏。包。棠"}) {
      包 复制;
      std::optional<包> 新;
      const 包* 就地 = nullptr;
      const 字符串 期望 = 事故([&] { 复制 = 解析包文件(文件); });
      const 字符串 所得 = 事故([&] { 就地 = &解析包文件于(文件, 新); });
      EXPECT_BYTES(所得, 期望);
      if (就地 != nullptr) {
        EXPECT_EQ(*就地, 复制);
      }
    }
  }
}

}  // namespace
}  // namespace 棠舟

namespace 棠舟 {
namespace {

// A file that turns faulty from its n-th reading on, so that a fault shows
// only where the resolution reads it again.
TEST(包依赖_包图, 读包文件已带的路径不再加层前缀) {
  struct 例 {
    const char* 坏文件;
    int 自第几次;
    const char* 前缀们;  // 甲, 乙 in the order the message names them
  };
  // 甲 (root) depends on 乙. Readings: 甲 and 乙 while the index is
  // completed, 甲 at its level, 乙 checked from 甲's level, 乙 at its level.
  const std::vector<例> 例们{{"甲", 2, "甲"}, {"乙", 2, "甲乙"}, {"乙", 3, "甲乙"}};
  for (const 例& e : 例们) {
    项目 p;
    const 字符串 甲 = p.包("甲", "甲", "x", {串式("乙")});
    const 字符串 乙 = p.包("乙", "乙", "x");
    const 字符串 坏 = 字符串(e.坏文件) == "甲" ? 甲 : 乙;
    const 抽象语法解析编译单元顶层类型 原 = 读引用(抽象语法解析编译单元顶层引用());
    int 次数 = 0;
    写引用(抽象语法解析编译单元顶层引用(),
           抽象语法解析编译单元顶层类型([&](const 字符串& 文件, const 列<表达式>& 词法列) {
             if (文件 == 坏) {
               // Its answers change between readings; a new line at the end
               // changes the bytes, so the reader cannot reuse an earlier parse.
               写文件(坏, 读文件(坏) + "\n");
               if (++次数 >= e.自第几次) return 测试::定义列({});
             }
             return 原(文件, 词法列);
           }));
    字符串 期望;
    for (const 字符串& 名 : {字符串("甲"), 字符串("乙")}) {
      if (字符串(e.前缀们).find(名) != std::string::npos) 期望 += (名 == "甲" ? 甲 : 乙) + "：\n";
    }
    期望 += "棠构配置缺少必需字段「类型」";
    EXPECT_BYTES(事故([&] { 解析包图(p.发现(), {"", "甲"}); }), 期望) << e.坏文件 << e.自第几次;
  }
}

}  // namespace
}  // namespace 棠舟
