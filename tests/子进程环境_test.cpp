// What a user's environment cannot do to a release, end to end with the real
// git, zip, unzip and tar and the fake toolchain: Git's repository variables
// (as hooks and aliases export them) do not move the listing, and the
// archivers' default options do not change what is packed or reused.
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

// A run's output with its staging folder's random part fixed, so that two
// runs compare.
std::string 去随机(const std::string& 输出) {
  return std::regex_replace(输出, std::regex("tz发行材料\\.[A-Za-z0-9]+"), "tz发行材料.X");
}

// A work tree whose root ignores 私密.txt, with the library 甲 (of owner o)
// holding one, and a toolchain beside it.
class 子进程环境测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = fs::canonical(临时.路径()).string() + "/根";
    工具链 = 临时.下("工具链");
    测试::初始化仓库(根);
    测试::写假工具链(工具链);
    写入(根 + "/.gitignore", "私密.txt\n");
    测试::写包(根 + "/甲", "甲", "o");
    写入(根 + "/甲/源/甲。棠", "甲\n");
    写入(根 + "/甲/私密.txt", "不可发布\n");
    归档 = 根 + "/.tzbuild/发布/o/甲/0.1.0/发布.zip";
  }

  测试::子进程结果 打包(const std::map<std::string, std::string>& 额外 = {}) {
    auto 环境 = 测试::隔离环境(临时.下("家"));
    for (const auto& [名, 值] : 额外) 环境[名] = 值;
    记录.加入(环境);
    return 测试::运行程序({测试::主程序路径(), "--打包", "--工具链", 工具链}, "", 环境, 根);
  }

  // The git command in the root, without the user's configuration.
  void 执行git(const std::vector<std::string>& 参数, const std::map<std::string, std::string>& 额外 = {}) {
    std::vector<std::string> 全{"/usr/bin/env", "git", "-C", 根};
    全.insert(全.end(), 参数.begin(), 参数.end());
    auto 环境 = 测试::隔离环境(临时.下("家"));
    for (const auto& [名, 值] : 额外) 环境[名] = 值;
    const 测试::子进程结果 r = 测试::运行程序(全, "", 环境, 根);
    if (r.状态 != 0) throw std::runtime_error("git: " + r.标准错误);
  }

  // What a release holds: its members, then the build bundle's entries.
  std::string 内容() const {
    const std::string 成员 = 测试::运行程序({"/usr/bin/env", "unzip", "-Z1", 归档}).标准输出;
    std::string 包名;
    for (const std::string& 行 : 行们(成员)) {
      if (行.rfind("构建/", 0) == 0 && 行.size() > 7) 包名 = 行;
    }
    const std::string 束 = 临时.下("构建束.tar.gz");
    写入(束, 测试::运行程序({"/usr/bin/env", "unzip", "-p", 归档, 包名}).标准输出);
    return 成员 + "--\n" + 测试::运行程序({"/usr/bin/env", "tar", "-tzf", 束}).标准输出;
  }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};
  std::string 根, 工具链, 归档;
};

// Git exports GIT_DIR to hooks and aliases, and hooks get GIT_INDEX_FILE: an
// absolute GIT_DIR makes the package folder the top of the work tree (the
// root's ignore file unread), another index lists what it tracks, and a work
// tree elsewhere ignores every package. None of them moves the listing: each
// release is the one the plain listing gives.
TEST_F(子进程环境测试, Git的仓库变量不改变清单) {
  const auto 对照 = 打包();
  ASSERT_EQ(对照.状态, 0) << 对照.标准输出 << 对照.标准错误;
  const std::string 对照内容 = 内容();
  ASSERT_NE(对照内容.find("源码/源/甲。棠\n"), std::string::npos) << 对照内容;
  ASSERT_EQ(对照内容.find("私密"), std::string::npos) << 对照内容;

  const std::string 别的索引 = 临时.下("别的索引");
  执行git({"add", "-f", "甲/私密.txt"}, {{"GIT_INDEX_FILE", 别的索引}});
  fs::create_directories(临时.下("别处"));
  const std::map<std::string, std::string> 例们[] = {
      {{"GIT_DIR", 根 + "/.git"}},
      {{"GIT_INDEX_FILE", 别的索引}},
      {{"GIT_WORK_TREE", 临时.下("别处")}},
  };
  for (const auto& 变量 : 例们) {
    const std::string 名 = 变量.begin()->first;
    fs::remove_all(根 + "/.tzbuild");
    const auto r = 打包(变量);
    EXPECT_EQ(r.状态, 0) << 名 << "\n" << r.标准输出 << r.标准错误;
    EXPECT_BYTES(去随机(r.标准输出), 去随机(对照.标准输出)) << 名;
    EXPECT_BYTES(内容(), 对照内容) << 名;
  }
}

// Every child, git, the toolchain and the archivers alike, starts without
// Git's repository variables and the archivers' options; the user's own Git
// settings reach it. Stand-ins first on PATH record what each one saw.
TEST_F(子进程环境测试, 子进程看不到改向变量而保留用户设置) {
  const std::vector<std::string> 改向{"GIT_ALTERNATE_OBJECT_DIRECTORIES",
                                      "GIT_CONFIG",
                                      "GIT_CONFIG_PARAMETERS",
                                      "GIT_CONFIG_COUNT",
                                      "GIT_CONFIG_KEY_0",
                                      "GIT_CONFIG_VALUE_0",
                                      "GIT_CONFIG_KEY_12",
                                      "GIT_CONFIG_VALUE_12",
                                      "GIT_OBJECT_DIRECTORY",
                                      "GIT_DIR",
                                      "GIT_WORK_TREE",
                                      "GIT_IMPLICIT_WORK_TREE",
                                      "GIT_GRAFT_FILE",
                                      "GIT_INDEX_FILE",
                                      "GIT_NO_REPLACE_OBJECTS",
                                      "GIT_REPLACE_REF_BASE",
                                      "GIT_PREFIX",
                                      "GIT_INTERNAL_SUPER_PREFIX",
                                      "GIT_SHALLOW_FILE",
                                      "GIT_COMMON_DIR",
                                      "ZIPOPT",
                                      "ZIP",
                                      "UNZIP",
                                      "UNZIPOPT",
                                      "ZIPINFO",
                                      "ZIPINFOOPT",
                                      "TAR_OPTIONS",
                                      "GZIP"};
  const std::string 日志 = 临时.下("环境.log");
  const std::string 桩 = 临时.下("桩");
  for (const char* 程序 : {"git", "zip", "tar", "mkdir"}) {
    写入(桩 + "/" + 程序, std::string("#!/bin/sh\n{ echo '== ") + 程序 + "'; env; } >> \"$ZD_ENV_LOG\"\nexec " +
                              测试::临时记录::真程序(程序) + " \"$@\"\n");
    测试::设为可执行(桩 + "/" + 程序);
  }
  // The toolchain's build program is a child too.
  const std::string 构建 = 读出(工具链 + "/tz棠构");
  写入(工具链 + "/tz棠构",
       "#!/bin/sh\n{ echo '== tz棠构'; env; } >> \"$ZD_ENV_LOG\"\n" + 构建.substr(构建.find('\n') + 1));

  std::map<std::string, std::string> 变量{{"ZD_ENV_LOG", 日志}, {"PATH", 桩 + ":" + std::getenv("PATH")}};
  // Values that would do no harm if they got through, so that only what
  // the children see tells the runs apart.
  for (const std::string& 名 : 改向) 变量[名] = "";
  const auto r = 打包(变量);
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  const std::string 所见 = "\n" + 读出(日志);
  for (const char* 程序 : {"git", "zip", "tar", "mkdir", "tz棠构"}) {
    EXPECT_NE(所见.find(std::string("== ") + 程序 + "\n"), std::string::npos) << 程序;
  }
  for (const std::string& 名 : 改向) EXPECT_EQ(所见.find("\n" + 名 + "="), std::string::npos) << 名;
  const auto 见到 = [&](const std::string& 项) {
    std::size_t 次 = 0;
    for (std::size_t i = 所见.find("\n" + 项 + "\n"); i != std::string::npos; i = 所见.find("\n" + 项 + "\n", i + 1))
      ++次;
    return 次;
  };
  const std::size_t 子进程数 = 见到("== git") + 见到("== zip") + 见到("== tar") + 见到("== mkdir") + 见到("== tz棠构");
  for (const std::string& 项 : {"HOME=" + 临时.下("家"), "XDG_CONFIG_HOME=" + 临时.下("家") + "/.config",
                                std::string("GIT_CONFIG_GLOBAL=/dev/null"), std::string("GIT_CONFIG_NOSYSTEM=1")}) {
    EXPECT_EQ(见到(项), 子进程数) << 项;
  }
}

// Defaults that zip, unzip, tar and gzip take from the environment would drop
// the sources from the ZIP (ZIPOPT, ZIP), files from the build bundle
// (TAR_OPTIONS), fail the bundle (GZIP), or fail the reuse (UNZIP,
// UNZIPOPT). Set one at a time, each changes nothing: the fresh build prints
// and packs what it does without them, and the reuse is taken.
TEST_F(子进程环境测试, 归档程序的默认选项不改变发行) {
  const auto 对照 = 打包();
  ASSERT_EQ(对照.状态, 0) << 对照.标准输出 << 对照.标准错误;
  const std::string 对照内容 = 内容();
  ASSERT_NE(对照内容.find("源码/源/甲。棠\n"), std::string::npos) << 对照内容;
  ASSERT_NE(对照内容.find("运行时支持库/核心.c\n"), std::string::npos) << 对照内容;
  const auto 复用 = 打包();
  ASSERT_EQ(复用.状态, 0) << 复用.标准输出;
  ASSERT_NE(复用.标准输出.find("复用已生成 ZIP：" + 归档 + "\n"), std::string::npos) << 复用.标准输出;

  const std::pair<std::string, std::string> 例们[] = {
      {"ZIPOPT", "-x*源码/*"}, {"ZIP", "-x*源码/*"}, {"TAR_OPTIONS", "--exclude=*.c"},
      {"GZIP", "-S .x"},       {"UNZIP", "-x *"},    {"UNZIPOPT", "-x *"},
  };
  for (const auto& [名, 值] : 例们) {
    fs::remove_all(根 + "/.tzbuild");
    const auto 新建 = 打包({{名, 值}});
    EXPECT_EQ(新建.状态, 0) << 名 << "\n" << 新建.标准输出 << 新建.标准错误;
    EXPECT_BYTES(去随机(新建.标准输出), 去随机(对照.标准输出)) << 名;
    EXPECT_BYTES(新建.标准错误, "") << 名;
    EXPECT_BYTES(内容(), 对照内容) << 名;
    const auto 再次 = 打包({{名, 值}});
    EXPECT_EQ(再次.状态, 0) << 名 << "\n" << 再次.标准输出 << 再次.标准错误;
    EXPECT_BYTES(再次.标准输出, 复用.标准输出) << 名;
    EXPECT_BYTES(再次.标准错误, "") << 名;
  }
}

}  // namespace
