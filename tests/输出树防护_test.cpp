// Where a batch puts its releases and what it takes for one, end to end with
// the real git, zip, unzip, tar and curl, the fake toolchain and a service on
// 127.0.0.1: links below the output folder that lead into the lock or back
// into the scanned tree, a release ZIP that the repository itself tracks, and
// an output folder where the lock cannot be made.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;

const char* const 未捕捉头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";
const char* const 输出位置错误 = "输出须在扫描目录之外或 .tzbuild 内，避免将发行材料再次收进源码";
const char* const 锁被占 = "输出目录正被占用；若上次异常退出，请确认无运行任务后移除 .发布锁";

// The entries below a folder, links not followed, as paths relative to it.
std::vector<std::string> 树(const std::string& 夹) {
  std::vector<std::string> 结果;
  for (const auto& e : fs::recursive_directory_iterator(夹)) {
    const std::string 相对 = fs::relative(e.path(), 夹).string();
    if (相对.rfind(".git", 0) != 0) 结果.push_back(相对);
  }
  std::sort(结果.begin(), 结果.end());
  return 结果;
}

// A work tree 根 with the library 甲 of the owner o and the library 乙 of the
// owner p, and a toolchain beside it.
class 输出树防护测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = 临时.下("根");
    工具链 = 临时.下("工具链");
    测试::初始化仓库(根);
    测试::写包(根 + "/甲", "甲", "o");
    写入(根 + "/甲/源/甲。棠", "甲\n");
    测试::写包(根 + "/乙", "乙", "p");
    测试::写假工具链(工具链);
    输出 = 根 + "/.tzbuild/发布";
  }

  测试::子进程结果 运行(std::vector<std::string> 参数, std::map<std::string, std::string> 额外 = {}) {
    参数.insert(参数.begin(), {测试::主程序路径(), "--工具链", 工具链});
    auto 环境 = 测试::隔离环境(临时.下("家"));
    for (const auto& [名, 值] : 额外) 环境[名] = 值;
    记录.加入(环境);
    return 测试::运行程序(参数, "", 环境, 根);
  }
  void git(const std::vector<std::string>& 参数) {
    std::vector<std::string> 全{"/usr/bin/env", "git", "-C", 根};
    全.insert(全.end(), 参数.begin(), 参数.end());
    const auto r = 测试::运行程序(全, "", 测试::隔离环境(临时.下("家")));
    ASSERT_EQ(r.状态, 0) << r.标准错误;
  }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};
  std::string 根, 工具链, 输出;
};

// A link below the default output that leads into the lock, at the owner
// folder or at the version folder itself: the package fails with the lock
// message before anything is made for it, the other package is packed, the
// lock is removed, and the next run is not stopped at it.
TEST_F(输出树防护测试, 链向锁的文件夹使该包失败而批次照常结束) {
  for (const std::string 链接 : {"o", "o/甲/0.1.0"}) {
    fs::remove_all(输出);
    fs::create_directories(fs::path(输出 + "/" + 链接).parent_path());
    fs::create_directory_symlink(输出 + "/.发布锁", 输出 + "/" + 链接);
    for (int 次 = 1; 次 <= 2; ++次) {
      const auto r = 运行({"--打包"});
      EXPECT_EQ(r.状态, 1) << 链接 << 次 << r.标准输出 << r.标准错误;
      EXPECT_NE(
          r.标准输出.find("处理：所有者「o」的包「甲」\n失败：所有者「o」的包「甲」：版本目录不可位于 .发布锁 内\n"),
          std::string::npos)
          << 链接 << 次 << r.标准输出;
      EXPECT_NE(r.标准输出.find("已打包：" + 输出 + "/p/乙/0.1.0/发布.zip\n"), std::string::npos) << r.标准输出;
      EXPECT_NE(r.标准输出.find("  → rmdir " + 输出 + "/.发布锁\n批次结束，总数：2，失败：1\n"), std::string::npos)
          << 链接 << 次 << r.标准输出;
      EXPECT_BYTES(r.标准错误, "");
      EXPECT_FALSE(fs::exists(输出 + "/.发布锁")) << 链接 << 次;
    }
  }
}

// A name folder below the default output that links into a package, and an
// outside output whose owner folder links back into the scanned root: the
// version folder would be inside the package, so the package fails with the
// output message, nothing is made inside it, and the other package is packed.
TEST_F(输出树防护测试, 链回扫描目录的文件夹使该包失败且包内不添东西) {
  struct 例 {
    std::string 输出;  // "" for the default
    std::string 链接;  // below the output
    std::string 指向;
  };
  const std::vector<例> 例们{
      {"", "o/甲", 根 + "/甲"},
      {临时.下("外出"), "o", 根},
  };
  const std::vector<std::string> 原有 = 树(根 + "/甲");
  std::size_t 次 = 0;
  for (const 例& e : 例们) {
    const std::string 出 = e.输出.empty() ? 输出 : e.输出;
    fs::remove_all(出);
    fs::create_directories(fs::path(出 + "/" + e.链接).parent_path());
    fs::create_directory_symlink(e.指向, 出 + "/" + e.链接);
    std::vector<std::string> 参数{"--打包"};
    if (!e.输出.empty()) 参数.insert(参数.end(), {"--输出", e.输出});
    const auto r = 运行(参数);
    EXPECT_EQ(r.状态, 1) << e.链接 << r.标准输出 << r.标准错误;
    EXPECT_NE(r.标准输出.find(std::string("处理：所有者「o」的包「甲」\n失败：所有者「o」的包「甲」：") + 输出位置错误 +
                              "\n"),
              std::string::npos)
        << e.链接 << r.标准输出;
    EXPECT_NE(r.标准输出.find("已打包：" + 出 + "/p/乙/0.1.0/发布.zip\n"), std::string::npos) << r.标准输出;
    EXPECT_NE(r.标准输出.find("批次结束，总数：2，失败：1\n"), std::string::npos) << r.标准输出;
    EXPECT_EQ(树(根 + "/甲"), 原有) << e.链接;
    EXPECT_EQ(记录.所建("/tmp/tz发行材料.").size(), ++次) << e.链接;
  }
}

// An owner folder that links to a folder outside the root is where the
// releases of that owner go, as before.
TEST_F(输出树防护测试, 链到根外的属主文件夹照常使用) {
  const std::string 别处 = 临时.下("别处");
  fs::create_directories(别处);
  fs::create_directories(输出);
  fs::create_directory_symlink(别处, 输出 + "/o");
  const auto r = 运行({"--打包", "--包", "甲"});
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("已打包：" + 输出 + "/o/甲/0.1.0/发布.zip\n"), std::string::npos) << r.标准输出;
  EXPECT_TRUE(fs::is_regular_file(别处 + "/甲/0.1.0/发布.zip"));
}

// A release ZIP that the repository tracks (as a clone brings it) and that
// matches the work tree is neither tested, nor reused, nor uploaded.
// "--重新打包" builds it afresh from the work tree, keeping the tracked one in
// a backup folder.
TEST_F(输出树防护测试, 受Git跟踪的ZIP既不复用也不上传) {
  ASSERT_EQ(运行({"--打包"}).状态, 0);
  const std::string 归档 = 输出 + "/o/甲/0.1.0/发布.zip";
  const std::string 原档 = 读出(归档);
  git({"add", "-f", "--", 归档});
  测试::本机服务 服务({{200, "{\"incomplete\":false}"}});
  const auto r = 运行({"--发布", "--所有者", "o", "--服务", 服务.地址()}, {{"TZ_UPLOAD_TOKEN", std::string(64, 'a')}});
  EXPECT_EQ(r.状态, 1) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("处理：所有者「o」的包「甲」\n失败：所有者「o」的包「甲」：拒绝复用受 Git 跟踪的 ZIP：" +
                            归档 + "\n"),
            std::string::npos)
      << r.标准输出;
  EXPECT_EQ(r.标准输出.find("unzip"), std::string::npos) << r.标准输出;
  EXPECT_EQ(r.标准输出.find("复用已生成 ZIP"), std::string::npos) << r.标准输出;
  EXPECT_EQ(服务.连接数(), 0u);
  EXPECT_EQ(读出(归档), 原档);

  // The same ZIP when Git does not track it is reused, in the same
  // repository; then the tracked one is rebuilt.
  git({"rm", "-q", "--cached", "--", 归档});
  auto 又 = 运行({"--打包", "--包", "甲"});
  EXPECT_EQ(又.状态, 0) << 又.标准输出 << 又.标准错误;
  EXPECT_NE(又.标准输出.find("复用已生成 ZIP：" + 归档 + "\n已打包：" + 归档 + "\n"), std::string::npos) << 又.标准输出;
  git({"add", "-f", "--", 归档});
  又 = 运行({"--打包", "--包", "甲", "--重新打包"});
  EXPECT_EQ(又.状态, 0) << 又.标准输出 << 又.标准错误;
  EXPECT_NE(又.标准输出.find("暂存材料："), std::string::npos) << 又.标准输出;
  EXPECT_NE(又.标准输出.find("已打包：" + 归档 + "\n"), std::string::npos) << 又.标准输出;
  std::vector<std::string> 备份们;
  for (const auto& e : fs::directory_iterator(输出 + "/o/甲/0.1.0")) {
    if (e.is_directory()) 备份们.push_back(e.path().string() + "/发布.zip");
  }
  ASSERT_EQ(备份们.size(), 1u);
  EXPECT_EQ(读出(备份们[0]), 原档);
}

// A ZIP of a root that no repository holds (the package's repository is a
// folder below it) is reused without asking Git, and so is a ZIP in an
// outside output that a repository of its own tracks.
TEST_F(输出树防护测试, 库外或根外的ZIP照常复用) {
  const std::string 上 = 临时.下("上");
  测试::初始化仓库(上 + "/仓");
  测试::写包(上 + "/仓/丙", "丙", "o");
  const auto 在上 = [&](const std::vector<std::string>& 参数) {
    std::vector<std::string> 全{测试::主程序路径(), "--打包", "--工具链", 工具链};
    全.insert(全.end(), 参数.begin(), 参数.end());
    auto 环境 = 测试::隔离环境(临时.下("家"));
    记录.加入(环境);
    return 测试::运行程序(全, "", 环境, 上);
  };
  ASSERT_EQ(在上({}).状态, 0);
  auto r = 在上({});
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("复用已生成 ZIP：" + 上 + "/.tzbuild/发布/o/丙/0.1.0/发布.zip\n"), std::string::npos)
      << r.标准输出;

  const std::string 外仓 = 临时.下("外仓");
  测试::初始化仓库(外仓);
  ASSERT_EQ(运行({"--打包", "--包", "甲", "--输出", 外仓}).状态, 0);
  const auto 加 = 测试::运行程序({"/usr/bin/env", "git", "-C", 外仓, "add", "o/甲/0.1.0/发布.zip"}, "",
                                 测试::隔离环境(临时.下("家")));
  ASSERT_EQ(加.状态, 0) << 加.标准错误;
  r = 运行({"--打包", "--包", "甲", "--输出", 外仓});
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("复用已生成 ZIP：" + 外仓 + "/o/甲/0.1.0/发布.zip\n"), std::string::npos) << r.标准输出;
}

// An output folder where mkdir makes nothing, for root too: the run stops
// naming the lock folder it could not make. Something at the lock path, a
// folder or not, is a lock held.
TEST_F(输出树防护测试, 建不成锁时报无法创建目录而已有的锁仍报占用) {
  for (const std::string 出 : {"/proc", "/sys"}) {
    if (!fs::is_directory(出)) continue;
    const auto r = 运行({"--打包", "--输出", 出});
    EXPECT_EQ(r.状态, 1) << 出;
    EXPECT_BYTES(r.标准错误, std::string(未捕捉头) + "无法创建目录：" + 出 + "/.发布锁\n");
    EXPECT_EQ(r.标准输出.find("处理："), std::string::npos) << r.标准输出;
  }
  const std::string 出 = 临时.下("出");
  fs::create_directories(出);
  for (const bool 是文件夹 : {true, false}) {
    if (是文件夹) {
      fs::create_directory(出 + "/.发布锁");
    } else {
      fs::remove(出 + "/.发布锁");
      fs::create_symlink(出 + "/无", 出 + "/.发布锁");
    }
    const auto r = 运行({"--打包", "--输出", 出});
    EXPECT_EQ(r.状态, 1) << 是文件夹;
    EXPECT_BYTES(r.标准错误, std::string(未捕捉头) + 锁被占 + "\n");
    EXPECT_EQ(r.标准输出.find("处理："), std::string::npos) << r.标准输出;
  }
}

}  // namespace
