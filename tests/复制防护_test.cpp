// What the copy of a package's sources keeps out, end to end with the real
// git, zip, unzip and tar and the fake toolchain: files reached through a
// linked folder or through a crafted path of the index, and the releases
// kept below .tzbuild whatever Git's environment says about pathspecs.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;
using 测试::行们;

bool 含段(const std::string& 路径, const std::string& 段) {
  return ("/" + 路径 + "/").find("/" + 段 + "/") != std::string::npos;
}

void 执行(const std::vector<std::string>& 参数, const std::string& 目录) {
  std::vector<std::string> 全{"/usr/bin/env"};
  全.insert(全.end(), 参数.begin(), 参数.end());
  const 测试::子进程结果 r = 测试::运行程序(全, "", 测试::隔离环境(目录 + "/.家"), 目录);
  if (r.状态 != 0) throw std::runtime_error(参数[0] + ": " + r.标准错误);
}

class 复制防护测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    工具链 = 临时.下("工具链");
    测试::写假工具链(工具链);
  }

  测试::子进程结果 打包(const std::string& 根, std::vector<std::string> 更多 = {},
                        const std::map<std::string, std::string>& 额外 = {}) {
    std::vector<std::string> 参数{测试::主程序路径(), "--打包", "--工具链", 工具链};
    参数.insert(参数.end(), 更多.begin(), 更多.end());
    auto 环境 = 测试::隔离环境(临时.下("家"));
    for (const auto& [名, 值] : 额外) 环境[名] = 值;
    记录.加入(环境);
    return 测试::运行程序(参数, "", 环境, 根);
  }

  static std::vector<std::string> 成员(const std::string& 归档) {
    return 行们(测试::运行程序({"/usr/bin/env", "unzip", "-Z1", 归档}).标准输出);
  }

  // Every regular file below the folder whose bytes hold the text.
  static std::vector<std::string> 含有(const std::string& 夹, const std::string& 文字) {
    std::vector<std::string> 结果;
    if (!fs::exists(夹)) return 结果;
    for (const auto& e : fs::recursive_directory_iterator(夹)) {
      if (e.is_regular_file() && !e.is_symlink() && 读出(e.path().string()).find(文字) != std::string::npos) {
        结果.push_back(e.path().string());
      }
    }
    return 结果;
  }

  // The batch of two of the root 根: the package 名 of the owner o failed
  // with the message and made no ZIP, and 丁 was packed.
  static void 只此包失败(const 测试::子进程结果& r, const std::string& 根, const std::string& 名,
                         const std::string& 消息, const std::string& 例) {
    EXPECT_EQ(r.状态, 1) << 例 << r.标准输出 << r.标准错误;
    EXPECT_NE(r.标准输出.find("\n失败：所有者「o」的包「" + 名 + "」：" + 消息 + "\n"), std::string::npos)
        << 例 << "\n"
        << r.标准输出;
    EXPECT_NE(r.标准输出.find("批次结束，总数：2，失败：1\n"), std::string::npos) << r.标准输出;
    const std::string 输出 = 根 + "/.tzbuild/发布";
    EXPECT_FALSE(fs::exists(输出 + "/o/" + 名 + "/0.1.0/发布.zip")) << 例;
    EXPECT_TRUE(fs::exists(输出 + "/o/丁/0.1.0/发布.zip")) << 例;
  }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};
  std::string 工具链;
};

// A folder of the package that is a link to a folder outside the tree: Git
// still lists the files tracked below it from before, the link itself being
// ignored. The package fails naming the first link from the package folder
// down; the outside bytes reach neither a ZIP nor a staging folder, and the
// other package of the batch is packed.
TEST_F(复制防护测试, 链接的文件夹使包失败且外面的文件不进任何ZIP) {
  struct 例 {
    std::string 文件;  // tracked, below the package folder
    std::string 链接;  // the folder turned into a link, below the package folder
  };
  const std::vector<例> 例们{
      {"链/秘.txt", "链"},
      {"深/一/链/秘.txt", "深/一/链"},
      // The outside folder links on again: the first link is the one named.
      {"链/再/秘.txt", "链"},
  };
  int 号 = 0;
  for (const 例& e : 例们) {
    const std::string 根 = 临时.下("根" + std::to_string(++号));
    const std::string 外面 = 临时.下("外面" + std::to_string(号));
    测试::初始化仓库(根);
    测试::写包(根 + "/甲", "甲", "o");
    测试::写包(根 + "/丁", "丁", "o");
    写入(根 + "/甲/" + e.文件, "旧内容\n");
    执行({"git", "add", "甲/" + e.文件}, 根);
    fs::remove_all(根 + "/甲/" + e.链接);
    const std::string 秘密 = "外面的秘密" + std::to_string(号);
    const std::string 在外 = 外面 + e.文件.substr(e.链接.size());
    写入(在外, 秘密 + "\n");
    if (e.文件 == "链/再/秘.txt") {
      fs::rename(外面 + "/再", 外面 + "二");
      fs::create_directory_symlink(外面 + "二", 外面 + "/再");
    }
    fs::create_directory_symlink(外面, 根 + "/甲/" + e.链接);
    写入(根 + "/甲/.gitignore", "/" + e.链接 + "\n");
    ASSERT_TRUE(fs::exists(根 + "/甲/" + e.文件)) << e.文件;

    const auto r = 打包(根);
    只此包失败(r, 根, "甲", "拒绝链接或非普通文件：" + 根 + "/甲/" + e.链接, e.文件);
    const std::string 输出 = 根 + "/.tzbuild/发布";
    for (const std::string& 名 : 成员(输出 + "/o/丁/0.1.0/发布.zip")) {
      EXPECT_EQ(名.find("秘.txt"), std::string::npos) << 名;
    }
    EXPECT_EQ(含有(输出, 秘密), std::vector<std::string>{}) << e.文件;
    for (const auto& f : fs::recursive_directory_iterator(输出)) {
      if (f.path().extension() != ".zip") continue;
      const auto 解出 = 测试::运行程序({"/usr/bin/env", "unzip", "-p", f.path().string()});
      EXPECT_EQ(解出.标准输出.find(秘密), std::string::npos) << f.path();
    }
    for (const std::string& 暂存 : 记录.所建("/tmp/tz发行材料.")) {
      EXPECT_EQ(含有(暂存, 秘密), std::vector<std::string>{}) << e.文件;
    }
  }
}

// Puts into the index of the work tree 根 a path that git refuses to add
// (".." or "." segments, "//", a leading "/"): git adds 占位, a path of the
// same length that sorts at the same place, the file goes, and the index
// gets the wanted path over the placeholder's bytes. Git reads an index
// without checking its checksum.
void 伪造索引项(const std::string& 根, const std::string& 占位, const std::string& 路径) {
  ASSERT_EQ(占位.size(), 路径.size());
  写入(根 + "/" + 占位, "占位\n");
  执行({"git", "add", "--", 占位}, 根);
  fs::remove(根 + "/" + 占位);
  for (fs::path 夹 = fs::path(根 + "/" + 占位).parent_path(); 夹 != 根 && fs::is_empty(夹); 夹 = 夹.parent_path()) {
    fs::remove(夹);
  }
  const std::string 索引 = 根 + "/.git/index";
  std::string 字节 = 读出(索引);
  const std::size_t 位 = 字节.find(占位);
  ASSERT_NE(位, std::string::npos);
  ASSERT_EQ(字节.find(占位, 位 + 1), std::string::npos);
  字节.replace(位, 占位.size(), 路径);
  写入(索引, 字节);
}

// A listed path that joined to the package folder need not stay below it
// fails its package naming the path as Git lists it, before any other test
// of it (also the one that passes over .tzbuild): the outside file reaches
// no ZIP and no staging folder, and the other package of the batch is
// packed.
TEST_F(复制防护测试, 越出包目录的索引路径使包失败且外面的文件不进任何ZIP) {
  struct 例 {
    std::string 包;    // the package folder below the root, "" for the root itself
    std::string 占位;  // below the root
    std::string 路径;  // what the index gets
    std::string 所列;  // what Git lists for the package
  };
  const std::string 外文件 = 临时.下("外面/秘.txt");
  写入(外文件, "外面的秘密\n");
  std::string 绝对占位 = 外文件;
  绝对占位[0] = '_';
  const std::vector<例> 例们{
      {"甲", "甲/.-/外.txt", "甲/../外.txt", "../外.txt"},
      {"甲", "甲/子/.-/.-/外.txt", "甲/子/../../外.txt", "子/../../外.txt"},
      {"甲", "甲/.tzbuild/.-/外.txt", "甲/.tzbuild/../外.txt", ".tzbuild/../外.txt"},
      // A name that Git quotes is judged between its quotes, before the
      // quote itself is refused.
      {"甲", "甲/.-/外\t.txt", "甲/../外\t.txt", "\"../外\\t.txt\""},
      {"甲", "甲/源_/甲。棠", "甲/源//甲。棠", "源//甲。棠"},
      {"", 绝对占位, 外文件, 外文件},
      {"", "_/外.txt", "./外.txt", "./外.txt"},
  };
  int 号 = 0;
  for (const 例& e : 例们) {
    const std::string 根 = 临时.下("越根" + std::to_string(++号));
    测试::初始化仓库(根);
    const std::string 包夹 = e.包.empty() ? 根 : 根 + "/" + e.包;
    const std::string 名 = e.包.empty() ? "单" : e.包;
    测试::写包(包夹, 名, "o");
    写入(包夹 + "/源/" + 名 + "。棠", 名 + "\n");
    测试::写包(根 + "/丁", "丁", "o");
    // Outside the package, unless the package is the root.
    if (!e.包.empty()) 写入(根 + "/外.txt", "外面的秘密\n");
    伪造索引项(根, e.占位, e.路径);
    const auto 列 = 测试::运行程序(
        {"/usr/bin/env", "git", "-C", 包夹, "-c", "core.quotepath=false", "ls-files", "--cached", "--", "."}, "",
        测试::隔离环境(临时.下("家")));
    ASSERT_NE(("\n" + 列.标准输出).find("\n" + e.所列 + "\n"), std::string::npos) << e.路径 << "\n" << 列.标准输出;

    const auto r = 打包(根);
    只此包失败(r, 根, 名, "拒绝越出包目录的路径：" + e.所列, e.路径);
    for (const std::string& 暂存 : 记录.所建("/tmp/tz发行材料.")) {
      EXPECT_EQ(含有(暂存, "外面的秘密"), std::vector<std::string>{}) << e.路径;
    }
  }
}

// The members of each ZIP of 乙 missing from the same ZIP of 甲 ("-") and
// those only 乙 has ("+"); "" when the lists agree.
std::string 成员差异(const std::vector<std::vector<std::string>>& 甲, const std::vector<std::vector<std::string>>& 乙) {
  std::string 差;
  if (甲.size() != 乙.size()) 差 += "ZIP 数 " + std::to_string(甲.size()) + " / " + std::to_string(乙.size()) + "\n";
  for (std::size_t i = 0; i < std::min(甲.size(), 乙.size()); ++i) {
    for (const std::string& 名 : 甲[i]) {
      if (std::find(乙[i].begin(), 乙[i].end(), 名) == 乙[i].end()) 差 += std::to_string(i) + " -" + 名 + "\n";
    }
    for (const std::string& 名 : 乙[i]) {
      if (std::find(甲[i].begin(), 甲[i].end(), 名) == 甲[i].end()) 差 += std::to_string(i) + " +" + 名 + "\n";
    }
  }
  return 差;
}

// A root package with the default output below it, packed three times (0.1.0,
// then 0.2.0, then 0.2.0 again with --重新打包). Settings of Git's
// environment that change how pathspecs are read change nothing: the ZIPs
// hold the same members as without them, nothing below .tzbuild or
// .tzbuild.nosync (also when a name there is one Git would quote), and a
// folder whose name only resembles them is published like any other.
TEST_F(复制防护测试, 路径规格的环境变量不改变发行内容) {
  int 号 = 0;
  auto 三次打包 = [&](const std::map<std::string, std::string>& 额外, bool 含引号名) {
    const std::string 根 = 临时.下("单根" + std::to_string(++号));
    const std::string 输出 = 根 + "/.tzbuild/发布";
    测试::初始化仓库(根);
    测试::写包(根, "单", "o");
    写入(根 + "/源/单。棠", "单\n");
    if (含引号名) 写入(根 + "/.tzbuild/缓存/a\"b", "x");
    写入(根 + "/.tzbuild.nosync/记录", "x");
    写入(根 + "/源/.tzbuild", "x");
    写入(根 + "/源/.tzbuild.nosync/记录", "x");
    写入(根 + "/.TzBuild/记", "x");
    auto r = 打包(根, {}, 额外);
    EXPECT_EQ(r.状态, 0) << 号 << r.标准输出;
    写入(根 + "/单。包。棠", std::regex_replace(读出(根 + "/单。包。棠"), std::regex("0\\.1\\.0"), "0.2.0"));
    r = 打包(根, {}, 额外);
    EXPECT_EQ(r.状态, 0) << 号 << r.标准输出;
    r = 打包(根, {"--重新打包"}, 额外);
    EXPECT_EQ(r.状态, 0) << 号 << r.标准输出;
    std::vector<std::string> 归档们{输出 + "/o/单/0.1.0/发布.zip", 输出 + "/o/单/0.2.0/发布.zip"};
    if (fs::is_directory(输出 + "/o/单/0.2.0")) {
      for (const auto& e : fs::directory_iterator(输出 + "/o/单/0.2.0")) {
        if (e.is_directory()) 归档们.push_back(e.path().string() + "/发布.zip");
      }
    }
    std::vector<std::vector<std::string>> 各成员;
    for (const std::string& 归档 : 归档们) {
      auto 成员们 = 成员(归档);
      std::sort(成员们.begin(), 成员们.end());
      各成员.push_back(成员们);
    }
    return 各成员;
  };
  for (const bool 含引号名 : {false, true}) {
    const auto 平常 = 三次打包({}, 含引号名);
    ASSERT_EQ(平常.size(), 3u);
    for (const auto& 成员们 : 平常) {
      EXPECT_NE(std::find(成员们.begin(), 成员们.end(), "源码/源/单。棠"), 成员们.end());
      EXPECT_NE(std::find(成员们.begin(), 成员们.end(), "源码/.TzBuild/记"), 成员们.end());
      for (const std::string& 名 : 成员们) EXPECT_FALSE(含段(名, ".tzbuild") || 含段(名, ".tzbuild.nosync")) << 名;
    }
    // (Git refuses to run at all with both set.)
    for (const char* 变量 : {"GIT_LITERAL_PATHSPECS", "GIT_ICASE_PATHSPECS"}) {
      EXPECT_BYTES(成员差异(平常, 三次打包({{变量, "1"}}, 含引号名)), "") << 变量 << " " << 含引号名;
    }
  }
}

}  // namespace
