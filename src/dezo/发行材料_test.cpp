/*
 * Runs the copying and page-patching steps on a fake toolchain in a temporary folder and checks
 * the files left behind. Each fixture test starts by isolating the process and writing the
 * toolchain, while the build tree stays a bare path until a copy creates it. Failure cases also
 * pin how far copying got.
 */
#include "dezo/发行材料.hpp"

#include <filesystem>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "发布夹具.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;
namespace fs = std::filesystem;

class 发行材料_备运行时测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    测试::隔离本进程(临时.路径());
    工具链 = 临时.下("工具链");
    构建树 = 临时.下("构建树");
    测试::写假工具链(工具链);
  }
  测试::临时文件夹 临时;
  字符串 工具链, 构建树;
};

TEST(发行材料_包存径, 软件下的所有者与包名) { EXPECT_BYTES(包存径({"o", "a", "/x/a/a。包。棠", 罄}), "软件/o/a"); }

TEST_F(发行材料_备运行时测试, 复制Git所列与顶层的归档) {
  // A file Git still lists but the work tree lost is passed over.
  测试::写入(工具链 + "/运行时支持库/已删.c", "x");
  // Staging puts the file in Git's index, so deleting it next leaves a listed name with nothing
  // behind it.
  ASSERT_EQ(测试::运行程序({"/usr/bin/env", "git", "-C", 工具链, "add", "运行时支持库"}).状态, 0);
  fs::remove(工具链 + "/运行时支持库/已删.c");
  备运行时(工具链, 构建树);
  for (const char* 有的 : {"运行时支持库/核心.c", "运行时支持库/lib.a", "tz4_bs", "tz棠构", "LICENSE"}) {
    EXPECT_TRUE(fs::is_regular_file(构建树 + "/" + 有的)) << 有的;
  }
  EXPECT_FALSE(fs::exists(构建树 + "/运行时支持库/已删.c"));
  EXPECT_FALSE(fs::exists(构建树 + "/运行时支持库/sub"));
}

TEST_F(发行材料_备运行时测试, 缺少许可在复制程序之后报错) {
  fs::remove(工具链 + "/LICENSE");
  EXPECT_BYTES(事故([&] { 备运行时(工具链, 构建树); }), "工具链缺少 LICENSE，不能再分发");
  // The programs are copied before the licence check, so this failure leaves a partly filled build
  // tree.
  EXPECT_TRUE(fs::is_regular_file(构建树 + "/tz棠构"));
}

TEST_F(发行材料_备运行时测试, 工具链不在Git工作树中时什么也不复制) {
  fs::remove_all(工具链 + "/.git");
  const 字符串 消息 = 事故([&] { 备运行时(工具链, 构建树); });
  EXPECT_EQ(消息.rfind("git 失败：", 0), 0u) << 消息;
  EXPECT_FALSE(fs::exists(构建树));
}

TEST_F(发行材料_备运行时测试, 文档资源缺一个就失败) {
  备文档资源(工具链, 构建树);
  EXPECT_TRUE(fs::is_regular_file(构建树 + "/工具/源码树浏览器/资源/界面.css"));
  fs::remove(工具链 + "/网站/共用/界面.js");
  // A fresh destination keeps the first call's copies out of this failure.
  EXPECT_BYTES(事故([&] { 备文档资源(工具链, 临时.下("另一")); }),
               "拒绝链接或非普通文件：" + 工具链 + "/网站/共用/界面.js");
}

TEST_F(发行材料_备运行时测试, 导航只补进目录本层的html页) {
  // Two closing tags in one page show that each gets its own N.
  测试::写入(临时.下("页/a.html"), "<p></body>x</body>");
  测试::写入(临时.下("页/b.html"), "无");
  测试::写入(临时.下("页/c.htm"), "</body>");
  测试::写入(临时.下("页/子/d.html"), "</body>");
  补阅读导航(临时.下("页"), "N");
  EXPECT_BYTES(测试::读出(临时.下("页/a.html")), "<p>N</body>xN</body>");
  EXPECT_BYTES(测试::读出(临时.下("页/b.html")), "无");
  EXPECT_BYTES(测试::读出(临时.下("页/c.htm")), "</body>");
  EXPECT_BYTES(测试::读出(临时.下("页/子/d.html")), "</body>");
}

}  // namespace
}  // namespace 棠舟
