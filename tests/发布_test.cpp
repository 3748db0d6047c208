// The zadodu program end to end: fixture work trees and a fake toolchain in a
// temporary folder, the real git, zip, unzip, tar and curl, and a package
// service on 127.0.0.1 played by a thread of the test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "dezo/入口.hpp"
#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;
using 测试::行们;

// Tests build the whole expected stderr as this text, the message and one line feed, and compare
// it byte for byte, so any extra warning on stderr fails them. It is a plain pointer, so one side
// of a + must be a std::string.
const char* const 未捕捉头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";
// Sixty-four lowercase letters are accepted as a token. The checks before a batch show the edges:
// 63 or 65 of them are refused, and so are 63 with a capital A at the end.
const std::string 好令牌(64, 'a');

// The machine part of the archive names, taken from uname as the program takes it. The trailing
// line feed has to go, or a name such as Linux-x86_64.tar.gz would be split in two.
std::string 机器名() {
  std::string 名 = 测试::运行程序({"/usr/bin/env", "uname", "-m"}).标准输出;
  while (!名.empty() && 名.back() == '\n') 名.pop_back();
  return 名;
}

// A work tree with a library 甲 and an executable 乙 (program tzdemo) that
// depends on it, both of the owner o, and a toolchain beside it.
class 发布程序测试 : public ::testing::Test {
 protected:
  // The toolchain lies beside the tree and not in it, so the scan for packages cannot reach it. 输出
  // is just the path of the default output folder; nothing creates it here, and some tests check
  // that it stays absent.
  void SetUp() override {
    根 = 临时.下("根");
    工具链 = 临时.下("工具链");
    测试::初始化仓库(根);
    测试::写包(根 + "/甲", "甲", "o", "0.1.0", "", "", "a<b & c");
    写入(根 + "/甲/源/甲。棠", "甲\n");
    测试::写包(根 + "/乙", "乙", "o", "0.2.0", "tzdemo", "甲");
    测试::写假工具链(工具链);
    输出 = 根 + "/.tzbuild/发布";
  }

  static std::string 真程序(const std::string& 名) { return 测试::临时记录::真程序(名); }
  std::vector<std::string> 所建(const std::string& 前缀) const { return 记录.所建(前缀); }
  // Later steps win: the caller's values replace the PATH set here, and the recorder is added last
  // so that its mktemp still comes first when a test passes its own PATH. Adding it earlier would
  // let such a PATH drop it, and 所建 would find nothing.
  std::map<std::string, std::string> 环境(const std::map<std::string, std::string>& 额外) {
    auto 环境 = 测试::隔离环境(临时.下("家"));
    const char* 原 = std::getenv("PATH");
    环境["PATH"] = 原 == nullptr ? "/usr/bin:/bin" : 原;
    for (const auto& [名, 值] : 额外) 环境[名] = 值;
    记录.加入(环境);
    return 环境;
  }

  // Runs the program in the root of the work tree and picks the staging folders out of its output.
  // The list grows over all runs of one test. A run that reports no folder, such as one that
  // reuses a ZIP, leaves 最近暂存 pointing at the folder of an earlier run.
  测试::子进程结果 运行(std::vector<std::string> 参数, std::map<std::string, std::string> 额外 = {}) {
    参数.insert(参数.begin(), 测试::主程序路径());
    测试::子进程结果 r = 测试::运行程序(参数, "", 环境(额外), 根);
    for (const std::string& 行 : 行们(r.标准输出)) {
      const std::string 头 = "暂存材料：";
      if (行.rfind(头, 0) == 0) 暂存们.push_back(行.substr(头.size()));
    }
    return r;
  }
  // No output folder is given, so the ZIPs land in 输出 unless the caller adds the option. The extra
  // arguments follow the fixed ones.
  测试::子进程结果 打包(std::vector<std::string> 更多 = {}, std::map<std::string, std::string> 额外 = {}) {
    std::vector<std::string> 参数{"--打包", "--工具链", 工具链};
    参数.insert(参数.end(), 更多.begin(), 更多.end());
    return 运行(参数, 额外);
  }
  std::string 最近暂存() const { return 暂存们.empty() ? "" : 暂存们.back(); }
  // Lists the names in a ZIP, one per line, in byte order. Sorting makes the comparison
  // independent of the order in which zip walked the folders; an expected list must be sorted the
  // same way.
  std::vector<std::string> 成员(const std::string& 归档) const {
    auto r = 测试::运行程序({"/usr/bin/env", "unzip", "-Z1", 归档});
    auto v = 行们(r.标准输出);
    std::sort(v.begin(), v.end());
    return v;
  }

  // Must stay above 记录, which is built from its path: members are initialised in the order of
  // declaration.
  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};
  std::string 根, 工具链, 输出;
  std::vector<std::string> 暂存们;
};

TEST_F(发布程序测试, 帮助出现在任何位置都只打印帮助) {
  // Written out line by line; the option column is 25 terminal columns wide.
  const std::string 帮助 =
      std::string(
          "zadodu：扫描当前 Git 工作目录中的所有 。包。棠\n"
          "默认只列出计划，不构建、不联网、不上传。\n"
          "  --打包                 生成源码、标准文档、独立构建包及当前平台运行包\n"
          "  --发布                 生成或复用 ZIP，然后上传；必须指定 --所有者\n"
          "  --重新打包             重新生成当前版本 ZIP，成档后备份旧 ZIP；上传新增修订\n"
          "  --所有者 名称          只选择该所有者；服务器最终核对令牌身份\n"
          "  --包 名称              只处理指定包（默认全部）\n"
          "  --输出 目录            默认 .tzbuild/发布；保留 ZIP 与逐包结果\n"
          "  --工具链 目录          默认本工具所在目录，需 tz4_bs、tz棠构及运行时源码\n"
          "  --服务 HTTPS地址       默认 ") +
      ZADODU_DEFAULT_SERVICE +
      "\n"
      "  -h, --help             显示帮助\n"
      "\n"
      "示例：\n"
      "  ./zadodu\n"
      "  ./zadodu --打包 --所有者 棠舟\n"
      "  ./zadodu --发布 --所有者 棠舟\n"
      "\n"
      "发布读取 TZ_UPLOAD_TOKEN；请在 shell 安全设置，不要把令牌写进参数。\n"
      "失败包不阻止后续包；有任一失败时退出码为 1。再次运行复用已有 ZIP，\n"
      "默认不重建已有 ZIP；加 --重新打包 后按工作树生成，服务器为不同 ZIP 分配同版本的新上传序数。\n"
      "需 Git、curl、zip、tar、clang 和包声明的 C 系统库。\n"
      "当前仅支持 macOS/Linux；独立构建与运行材料只针对当前平台。\n"
      "\n";
  // The upload path is appended to the service as it stands, so a default ending in a slash would
  // give //api in each request. These two lines guard the value that the build passes in.
  const std::string 默认服务 = ZADODU_DEFAULT_SERVICE;
  EXPECT_EQ(默认服务.rfind("https://", 0), 0u);
  EXPECT_NE(默认服务.back(), '/');
  // Help must win in each position: alone, after an argument that is itself an error, where --所有者
  // and --输出 expect their value, and after a mode that would start work.
  for (const std::vector<std::string>& 参数 : std::vector<std::vector<std::string>>{
           {"-h"}, {"--help"}, {"乱写", "--help"}, {"--所有者", "-h"}, {"--打包", "--输出", "--help"}}) {
    const auto r = 运行(参数);
    EXPECT_EQ(r.状态, 0);
    EXPECT_BYTES(r.标准输出, 帮助);
    EXPECT_BYTES(r.标准错误, "");
  }
}

TEST_F(发布程序测试, 计划列出每个包的版本且不动文件) {
  // 乙 is listed before 甲 although the fixture writes 甲 first and 乙 depends on it, so the order is
  // neither that of creation nor that of dependency. The later tests rely on this order when they
  // index the staging folders.
  const auto r = 运行({});
  EXPECT_EQ(r.状态, 0);
  EXPECT_BYTES(r.标准输出,
               "所有者「o」的包「乙」  版本：0.2.0\n所有者「o」的包「甲」  版本：0.1.0\n"
               "以上仅为计划；加 --打包 或 --发布 执行。\n");
  EXPECT_FALSE(fs::exists(根 + "/.tzbuild"));
  EXPECT_BYTES(运行({"--包", "乙"}).标准输出,
               "所有者「o」的包「乙」  版本：0.2.0\n以上仅为计划；加 --打包 或 --发布 执行。\n");
}

TEST_F(发布程序测试, 选项与选择的错误) {
  struct 例 {
    std::vector<std::string> 参数;
    std::string 消息;
  };
  const std::vector<例> 例们{
      {{"--所有者"}, "未知选项或缺少参数，请运行 -h"},
      {{"乱写"}, "未知选项或缺少参数，请运行 -h"},
      {{""}, "未知选项或缺少参数，请运行 -h"},
      {{"--所有者", "别人"}, "没有匹配的包"},
      // The value of --包 is taken whatever it is, so the mode stays a plan.
      {{"--包", "--打包"}, "没有匹配的包"},
  };
  // These errors come before the plan is printed, hence the empty stdout. The first three are
  // found while reading the arguments, the last two after the packages have been filtered.
  for (const 例& e : 例们) {
    const auto r = 运行(e.参数);
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准输出, "");
    EXPECT_BYTES(r.标准错误, 未捕捉头 + e.消息 + "\n");
  }
}

// Started by its bare name from another folder, the program still finds the
// toolchain beside its own file, and a file of that name in the current
// folder does not count.
TEST_F(发布程序测试, 经PATH以裸名启动时用自身旁的工具链) {
  // The real program is copied next to the tools. The decoy in the current folder prints nothing
  // and succeeds, so the check of stdout, and not the exit status, tells which of the two ran.
  fs::copy_file(测试::主程序路径(), 工具链 + "/zadodu");
  测试::设为可执行(工具链 + "/zadodu");
  写入(根 + "/zadodu", "#!/bin/sh\nexit 0\n");
  测试::设为可执行(根 + "/zadodu");
  // The toolchain is put before everything on PATH, the fixture's recorder included, so that env
  // finds the copy there. These runs do not go through 运行 and leave 暂存们 as it was.
  auto 变量 = 环境({});
  变量["PATH"] = 工具链 + ":" + 变量["PATH"];
  auto r = 测试::运行程序({"/usr/bin/env", "zadodu"}, "", 变量, 根);
  EXPECT_EQ(r.状态, 0) << r.标准错误;
  EXPECT_BYTES(r.标准输出,
               "所有者「o」的包「乙」  版本：0.2.0\n所有者「o」的包「甲」  版本：0.1.0\n"
               "以上仅为计划；加 --打包 或 --发布 执行。\n");
  EXPECT_BYTES(r.标准错误, "");

  // Without the generator the program has to build it inside the toolchain it chose. Its
  // appearance there, and the full path in the later step, show which folder was taken, since no
  // --工具链 is given.
  fs::remove(工具链 + "/tz文档网站生成器");
  r = 测试::运行程序({"/usr/bin/env", "zadodu", "--打包", "--包", "甲", "--输出", 临时.下("出")}, "", 变量, 根);
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("版本：0.1.0\n  → ./tz棠构 构建 文档网站生成器 "), std::string::npos) << r.标准输出;
  EXPECT_TRUE(fs::exists(工具链 + "/tz文档网站生成器"));
  EXPECT_NE(r.标准输出.find("  → " + 工具链 + "/tz文档网站生成器 构建包 "), std::string::npos) << r.标准输出;
}

TEST_F(发布程序测试, 打包两个包的完整输出) {
  const auto r = 打包();
  ASSERT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  ASSERT_EQ(暂存们.size(), 2u);
  const std::string 平台 = "Linux-" + 机器名() + ".tar.gz";
  // Staging folders are in processing order, so index 0 belongs to 乙. The size check above must be
  // an ASSERT, because these lines index the list.
  const std::string 乙S = 暂存们[0], 甲S = 暂存们[1];
  const std::string 甲Z = 输出 + "/o/甲/0.1.0/发布.zip", 乙Z = 输出 + "/o/乙/0.2.0/发布.zip";
  // The two halves differ where the packages do. 乙 has a program: it is built and a run archive is
  // packed. 甲 is a library: it is type-checked and gets no run archive. Both ZIPs travel in two
  // moves, first to a name ending in .新 beside the target and then onto it, so the final name
  // never holds a half-copied file.
  const std::string 期望 =
      "所有者「o」的包「乙」  版本：0.2.0\n所有者「o」的包「甲」  版本：0.1.0\n"
      "处理：所有者「o」的包「乙」\n暂存材料：" +
      乙S +
      "\n"
      "  → chmod u+x " +
      乙S +
      "/构建树/重建.sh\n"
      "  → " +
      工具链 + "/tz文档网站生成器 构建包 软件/o/乙/乙。包。棠 " + 乙S +
      "/构建树/接口文档暂存\n"
      "  → mv " +
      乙S + "/构建树/接口文档暂存 " + 乙S +
      "/发行/文档/接口\n"
      "  → " +
      工具链 + "/tz源码树浏览器 构建源码 软件/o/乙 " + 乙S +
      "/发行/文档/源码浏览\n"
      "  → ./tz棠构 构建 乙 --所有者 o --编译器 ./tz4_bs --输出 " +
      乙S +
      "/tzdemo\n"
      "  → tar -czf " +
      乙S + "/发行/运行/" + 平台 + " -C " + 乙S +
      "/运行树 .\n"
      "  → tar -czf " +
      乙S + "/发行/构建/" + 平台 +
      " 软件 运行时支持库 tz4_bs tz棠构 重建.sh LICENSE\n"
      "  → env LC_ALL=C.UTF-8 zip -q -r -D -X " +
      乙S +
      "/发布.zip .\n"
      "  → mv " +
      乙S + "/发布.zip " + 乙Z +
      ".新\n"
      "  → mv " +
      乙Z + ".新 " + 乙Z +
      "\n"
      "已打包：" +
      乙Z +
      "\n"
      "处理：所有者「o」的包「甲」\n暂存材料：" +
      甲S +
      "\n"
      "  → chmod u+x " +
      甲S +
      "/构建树/重建.sh\n"
      "  → " +
      工具链 + "/tz文档网站生成器 构建包 软件/o/甲/甲。包。棠 " + 甲S +
      "/构建树/接口文档暂存\n"
      "  → mv " +
      甲S + "/构建树/接口文档暂存 " + 甲S +
      "/发行/文档/接口\n"
      "  → " +
      工具链 + "/tz源码树浏览器 构建源码 软件/o/甲 " + 甲S +
      "/发行/文档/源码浏览\n"
      "  → ./tz棠构 类型检查 甲 --所有者 o --编译器 ./tz4_bs\n"
      "  → tar -czf " +
      甲S + "/发行/构建/" + 平台 +
      " 软件 运行时支持库 tz4_bs tz棠构 重建.sh LICENSE\n"
      "  → env LC_ALL=C.UTF-8 zip -q -r -D -X " +
      甲S +
      "/发布.zip .\n"
      "  → mv " +
      甲S + "/发布.zip " + 甲Z +
      ".新\n"
      "  → mv " +
      甲Z + ".新 " + 甲Z +
      "\n"
      "已打包：" +
      甲Z +
      "\n"
      "  → rmdir " +
      输出 +
      "/.发布锁\n"
      "批次结束，总数：2，失败：0\n";
  EXPECT_BYTES(r.标准输出, 期望);
  EXPECT_FALSE(fs::exists(输出 + "/.发布锁"));

  // The complete list, so an unexpected file in the ZIP fails too. There are no folder entries,
  // because zip runs with -D, and nothing under 运行, because 甲 has no program.
  std::vector<std::string> 甲成员{"构建/" + 平台,           "文档/index.html",     "文档/接口/index.html",
                                  "文档/接口/sub/x.html",   "文档/源码浏览/a.htm", "文档/源码浏览/index.html",
                                  "文档/源码浏览/two.html", "文档/生成状态.json",  "源码/工具链许可",
                                  "源码/源/甲。棠",         "源码/甲。包。棠",     "源码/说明.文言.md",
                                  "源码/说明.汉语.md"};
  std::sort(甲成员.begin(), 甲成员.end());
  EXPECT_EQ(成员(甲Z), 甲成员);
  const auto 乙成员 = 成员(乙Z);
  EXPECT_NE(std::find(乙成员.begin(), 乙成员.end(), "运行/" + 平台), 乙成员.end());

  // The run bundle holds the program alone; the build bundle the closure.
  auto 列包 = [](const std::string& 包) {
    auto v = 行们(测试::运行程序({"/usr/bin/env", "tar", "-tzf", 包}).标准输出);
    std::sort(v.begin(), v.end());
    return v;
  };
  // The entry ./ is there because the run tree is packed as a dot after -C; the program is the one
  // file in it.
  EXPECT_EQ(列包(乙S + "/发行/运行/" + 平台), (std::vector<std::string>{"./", "./tzdemo"}));
  const auto 构建成员 = 列包(乙S + "/发行/构建/" + 平台);
  // The files of 甲 must be in the bundle of 乙, because 乙 depends on it and the bundle has to build
  // alone. Of the runtime library, lib.a at the top is carried, while the file in its sub folder,
  // checked below, is not.
  for (const char* 名 : {"软件/o/甲/甲。包。棠", "软件/o/乙/乙。包。棠", "运行时支持库/核心.c", "运行时支持库/lib.a",
                         "tz4_bs", "tz棠构", "重建.sh", "LICENSE"}) {
    EXPECT_NE(std::find(构建成员.begin(), 构建成员.end(), 名), 构建成员.end()) << 名;
  }
  EXPECT_EQ(std::find(构建成员.begin(), 构建成员.end(), "运行时支持库/sub/ignored.a"), 构建成员.end());

  // The rebuild script mirrors the step the batch ran, type check for the library and build for
  // the program. It changes to its own folder first, since the compiler and the tool are named
  // relative to it. The names are in single quotes for the shell.
  EXPECT_BYTES(读出(甲S + "/构建树/重建.sh"),
               "#!/bin/sh\nset -eu\ncd \"$(dirname \"$0\")\"\n./tz棠构 类型检查 '甲' --所有者 'o' --编译器 ./tz4_bs\n");
  EXPECT_BYTES(读出(乙S + "/构建树/重建.sh"),
               "#!/bin/sh\nset -eu\ncd \"$(dirname \"$0\")\"\n./tz棠构 构建 '乙' --所有者 'o' --编译器 ./tz4_bs\n");
  EXPECT_BYTES(读出(甲S + "/发行/文档/生成状态.json"), "{\"源码浏览\":\"已生成\",\"API文档\":\"已生成\"}");
  // The bar goes in before each closing body tag: two.html has two bodies and gets it twice. The
  // links begin with ../, so they resolve from pages directly inside 源码浏览 or 接口; sub/x.html lies
  // deeper and stays as it was, and so does a.htm, whose ending differs.
  const std::string 导航 =
      "<nav aria-label=\"包文档导航\" style=\"position:fixed;bottom:1rem;right:1rem;z-index:100;padding:.6rem;"
      "background:white;color:#222;border:1px solid #888;border-radius:.4rem;writing-mode:horizontal-tb\">"
      "<a href=\"../index.html\">包说明 / 阅读首页</a> · <a href=\"../源码浏览/index.html\">源码浏览</a> · "
      "<a href=\"../接口/index.html\">API 文档</a></nav>";
  const std::string 文档 = 甲S + "/发行/文档/";
  EXPECT_BYTES(读出(文档 + "源码浏览/index.html"), "<html><body>源码" + 导航 + "</body></html>");
  EXPECT_BYTES(读出(文档 + "源码浏览/two.html"), "<body>" + 导航 + "</body><body>" + 导航 + "</body>");
  EXPECT_BYTES(读出(文档 + "源码浏览/a.htm"), "x");
  EXPECT_BYTES(读出(文档 + "接口/index.html"), "<html><body>接口" + 导航 + "</body></html>");
  EXPECT_BYTES(读出(文档 + "接口/sub/x.html"), "<body></body>");
  // The description a<b & c must arrive as a&lt;b &amp;amp; c with one level of escaping, or the
  // text of a package could add markup to its page. The comparison covers the whole page, so a
  // change of its wording or style has to be repeated here.
  EXPECT_BYTES(
      读出(文档 + "index.html"),
      "<!doctype html><html lang=\"zh-CN\"><meta charset=\"utf-8\"><meta name=\"viewport\" "
      "content=\"width=device-width,initial-scale=1\"><title>包阅读首页</title><style>body{max-width:64rem;margin:2rem "
      "auto;padding:1rem;font:18px/1.7 system-ui}pre{white-space:pre-wrap;overflow-wrap:anywhere}nav{margin:1rem "
      "0}</style><body><h1>o / 甲 @ 0.1.0</h1><p>a&lt;b &amp; c</p><nav><a href=\"源码浏览/index.html\">览源码 / "
      "源码浏览</a> · <a href=\"接口/index.html\">览接口 / API "
      "文档</a>（已生成）</nav><p>源码浏览已生成；不能解析的文件以纯文本展示，"
      "不表示通过类型检查。</p><section><h2>说明.汉语.md</h2><pre>汉语说明 &amp;lt;\n</pre></section><section><h2>"
      "说明.文言.md</h2><pre>文言说明\n</pre></section></body></html>");
}

TEST_F(发布程序测试, 再次运行复用而重新打包时备份旧档) {
  ASSERT_EQ(打包({"--包", "甲"}).状态, 0);
  const std::string 版本夹 = 输出 + "/o/甲/0.1.0";
  const std::string 归档 = 版本夹 + "/发布.zip";
  const std::string 旧内容 = 读出(归档);
  // Trailing line feeds of the package file do not count.
  写入(根 + "/甲/甲。包。棠", 读出(根 + "/甲/甲。包。棠") + "\n\n");
  // The same version is packed again: the ZIP is tested with unzip and its declaration compared
  // with the tree, and no staging folder is made. The exact output shows that no tool was started.
  auto r = 打包({"--包", "甲"});
  EXPECT_EQ(r.状态, 0);
  EXPECT_BYTES(r.标准输出, "所有者「o」的包「甲」  版本：0.1.0\n处理：所有者「o」的包「甲」\n  → unzip -tqq " + 归档 +
                               "\n复用已生成 ZIP：" + 归档 + "\n已打包：" + 归档 + "\n  → rmdir " + 输出 +
                               "/.发布锁\n批次结束，总数：1，失败：0\n");

  // Adds a real line under an unchanged version number. Reusing the ZIP would then publish
  // something other than the tree, so the package fails, and the existing ZIP must come through
  // untouched.
  写入(根 + "/甲/甲。包。棠", 读出(根 + "/甲/甲。包。棠") + "「依赖」者「列」【】也。\n");
  r = 打包({"--包", "甲"});
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(
      r.标准输出.find("失败：所有者「o」的包「甲」：已有 ZIP 的包声明与工作树不同，请更新版本或使用新的输出目录\n"),
      std::string::npos)
      << r.标准输出;
  EXPECT_BYTES(读出(归档), 旧内容);

  r = 打包({"--包", "甲", "--重新打包"});
  ASSERT_EQ(r.状态, 0) << r.标准输出;
  // Everything in the version folder besides the ZIP is collected, so the count of one also shows
  // that the .新 file is gone. The six free characters of the backup name keep repeated backups
  // apart.
  std::vector<std::string> 备份;
  for (const auto& e : fs::directory_iterator(版本夹)) {
    const std::string 名 = e.path().filename().string();
    if (名 != "发布.zip") 备份.push_back(名);
  }
  ASSERT_EQ(备份.size(), 1u);
  EXPECT_TRUE(std::regex_match(备份[0], std::regex("旧档\\.[A-Za-z0-9]{6}")));
  EXPECT_BYTES(读出(版本夹 + "/" + 备份[0] + "/发布.zip"), 旧内容);
  EXPECT_NE(r.标准输出.find("  → mv " + 归档 + " " + 版本夹 + "/" + 备份[0] + "/发布.zip\n"), std::string::npos);
}

TEST_F(发布程序测试, 接口文档失败时仍发行源码浏览) {
  // Two ways to lose the interface pages: the generator fails, or it succeeds without leaving a
  // home page. The second round needs --重新打包, because the first has already made a ZIP of this
  // version and a plain run would reuse it without calling the generator.
  for (const char* 方式 : {"api", "api-nopage"}) {
    const auto r = 打包({"--包", "甲", "--重新打包"}, {{"FAKE_TOOLCHAIN_FAIL", 方式}});
    ASSERT_EQ(r.状态, 0) << r.标准输出;
    const std::string 原因 =
        std::string(方式) == "api" ? "步骤失败：" + 工具链 + "/tz文档网站生成器" : std::string("接口文档缺少首页");
    EXPECT_NE(r.标准输出.find("\nAPI 文档生成失败，保留源码阅读：" + 原因 + "\n  → " + 工具链 + "/tz源码树浏览器"),
              std::string::npos)
        << r.标准输出;
    // What the generator left must not be moved into the release. The status file, the bar on the
    // source pages and the reading page then all have to say that the pages are absent, since a
    // link to them would lead nowhere.
    EXPECT_EQ(r.标准输出.find("  → mv " + 最近暂存() + "/构建树/接口文档暂存"), std::string::npos);
    const std::string 文档 = 最近暂存() + "/发行/文档/";
    EXPECT_FALSE(fs::exists(文档 + "接口"));
    EXPECT_BYTES(读出(文档 + "生成状态.json"), "{\"源码浏览\":\"已生成\",\"API文档\":\"生成失败\"}");
    EXPECT_NE(读出(文档 + "源码浏览/index.html").find("源码浏览</a> · API 文档生成失败</nav></body>"),
              std::string::npos);
    EXPECT_NE(读出(文档 + "index.html").find("· 接口未成 / API 文档生成失败；源码仍可阅读。</nav>"), std::string::npos);
  }
}

TEST_F(发布程序测试, 一个包失败不挡后续包且退出码为一) {
  // The tool fails for the build of 乙 and for the type check of 甲. The second failure is the proof
  // that the batch went on after the first. The lock is still removed and the summary printed.
  auto r = 打包({}, {{"FAKE_TOOLCHAIN_FAIL", "build"}});
  EXPECT_EQ(r.状态, 1);
  const std::string 出 = r.标准输出;
  EXPECT_NE(出.find("失败：所有者「o」的包「乙」：步骤失败：./tz棠构\n处理：所有者「o」的包「甲」\n"),
            std::string::npos)
      << 出;
  EXPECT_NE(出.find("失败：所有者「o」的包「甲」：步骤失败：./tz棠构\n  → rmdir " + 输出 +
                    "/.发布锁\n批次结束，总数：2，失败：2\n"),
            std::string::npos)
      << 出;
  // The staging folders stay; no ZIP reached the output tree.
  EXPECT_TRUE(fs::exists(最近暂存() + "/构建树/重建.sh"));
  EXPECT_FALSE(fs::exists(输出 + "/o/甲/0.1.0/发布.zip"));
  EXPECT_TRUE(fs::is_directory(输出 + "/o/甲/0.1.0"));
}

TEST_F(发布程序测试, 源码浏览失败则包失败) {
  // Unlike the interface pages, the source browser is required: its failure fails the package.
  const auto r = 打包({"--包", "甲"}, {{"FAKE_TOOLCHAIN_FAIL", "browser"}});
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「甲」：步骤失败：" + 工具链 + "/tz源码树浏览器\n"),
            std::string::npos)
      << r.标准输出;
}

TEST_F(发布程序测试, 批次前的检查) {
  struct 例 {
    std::vector<std::string> 参数;
    std::map<std::string, std::string> 环境;
    std::string 消息;
  };
  const std::string 服务错 = "服务必须为 HTTPS（测试仅允许 127.0.0.1）";
  const std::string 令牌错 = "发布需要 --所有者 和有效的 TZ_UPLOAD_TOKEN";
  const std::string 位置错 = "输出须在扫描目录之外或 .tzbuild 内，避免将发行材料再次收进源码";
  // The service, the token and the place of the output are each checked before any package is
  // handled. Plain http needs the loopback address with a port, and the scheme must be lowercase.
  // Of the places, the root, .tzbuild itself and a folder in a package are refused, while a folder
  // below .tzbuild is accepted in a later test.
  const std::vector<例> 例们{
      {{"--打包", "--服务", "http://example.org"}, {}, 服务错},
      {{"--打包", "--服务", "http://127.0.0.1/"}, {}, 服务错},
      {{"--打包", "--服务", "http://127.0.0.1"}, {}, 服务错},
      {{"--打包", "--服务", "HTTPS://x"}, {}, 服务错},
      {{"--发布", "--所有者", "o"}, {{"TZ_UPLOAD_TOKEN", std::string(63, 'a')}}, 令牌错},
      {{"--发布", "--所有者", "o"}, {{"TZ_UPLOAD_TOKEN", std::string(65, 'a')}}, 令牌错},
      {{"--发布", "--所有者", "o"}, {{"TZ_UPLOAD_TOKEN", std::string(63, 'a') + "A"}}, 令牌错},
      {{"--发布", "--所有者", "o"}, {}, 令牌错},
      {{"--发布"}, {{"TZ_UPLOAD_TOKEN", 好令牌}}, 令牌错},
      {{"--发布", "--所有者", ""}, {{"TZ_UPLOAD_TOKEN", 好令牌}}, 令牌错},
      {{"--打包", "--输出", "."}, {}, 位置错},
      {{"--打包", "--输出", ".tzbuild"}, {}, 位置错},
      {{"--打包", "--输出", "甲/出"}, {}, 位置错},
  };
  for (const 例& e : 例们) {
    auto 参数 = e.参数;
    参数.insert(参数.end(), {"--工具链", 工具链});
    const auto r = 运行(参数, e.环境);
    EXPECT_EQ(r.状态, 1) << e.消息;
    EXPECT_BYTES(r.标准错误, 未捕捉头 + e.消息 + "\n");
  }
  // A rejected output folder has been made all the same.
  EXPECT_TRUE(fs::is_directory(根 + "/甲/出"));
  // The service and token cases use the default output, so its absence shows that those checks
  // come before the folder is made. The place can be judged later, which is why the refused folder
  // above exists.
  EXPECT_FALSE(fs::exists(根 + "/.tzbuild/发布"));
}

// A uname on PATH that names another system; both queries run before the
// name is looked at, and nothing is created.
TEST_F(发布程序测试, 其他系统在查看令牌之前就停下) {
  写入(临时.下("bin/uname"),
       "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$UNAME_LOG\"\n"
       "case \"$1\" in -s) printf 'FreeBSD\\n\\n';; *) printf 'amd64\\n';; esac\n");
  测试::设为可执行(临时.下("bin/uname"));
  const char* 原 = std::getenv("PATH");
  // This run has neither an owner nor a token, and would end with the token message if that check
  // came first. Getting the message about the system proves the order. The log then shows both
  // queries, -s before -m.
  const auto r = 运行(
      {"--发布", "--工具链", 工具链},
      {{"PATH", 临时.下("bin") + ":" + (原 == nullptr ? "/usr/bin:/bin" : 原)}, {"UNAME_LOG", 临时.下("uname.log")}});
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, std::string(未捕捉头) + "当前只支持 macOS/Linux\n");
  EXPECT_BYTES(读出(临时.下("uname.log")), "-s\n-m\n");
  EXPECT_FALSE(fs::exists(根 + "/.tzbuild"));
}

TEST_F(发布程序测试, 输出在根外或tzbuild下都可以) {
  // The service has a port and passes the check, though nothing listens there: packing alone does
  // not contact it.
  for (const std::string& 出 : {临时.下("外面"), 根 + "/.tzbuild/别处/深"}) {
    const auto r = 打包({"--包", "甲", "--输出", 出, "--服务", "http://127.0.0.1:1"});
    EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
    EXPECT_TRUE(fs::exists(出 + "/o/甲/0.1.0/发布.zip"));
  }
}

TEST_F(发布程序测试, 残留的锁挡住批次) {
  // Stands for a run that ended without cleaning up. The lock is a folder, and finding it stops
  // the whole batch with an uncaught error instead of failing one package, before any version
  // folder is made.
  fs::create_directories(输出 + "/.发布锁");
  const auto r = 打包();
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误,
               std::string(未捕捉头) + "输出目录正被占用；若上次异常退出，请确认无运行任务后移除 .发布锁\n");
  EXPECT_EQ(r.标准输出.find("处理："), std::string::npos);
  EXPECT_FALSE(fs::exists(输出 + "/o"));
}

TEST_F(发布程序测试, 缺少的文档工具先在工具链里构建) {
  fs::remove(工具链 + "/tz文档网站生成器");
  fs::remove(工具链 + "/tz源码树浏览器");
  const auto r = 打包({"--包", "甲"});
  ASSERT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  // The tools are built after the plan and before the first package, and stay in the toolchain for
  // later runs. The relative names in the two steps show that they run inside that folder.
  EXPECT_NE(r.标准输出.find("版本：0.1.0\n"
                            "  → ./tz棠构 构建 文档网站生成器 --编译器 ./tz4_bs --输出 tz文档网站生成器\n"
                            "  → ./tz棠构 构建 源码树浏览器 --编译器 ./tz4_bs --输出 tz源码树浏览器\n"
                            "处理："),
            std::string::npos)
      << r.标准输出;
  EXPECT_TRUE(fs::exists(工具链 + "/tz源码树浏览器"));
}

TEST_F(发布程序测试, 文档工具构建失败则在取锁前结束) {
  fs::remove(工具链 + "/tz文档网站生成器");
  // A tool that cannot be built ends the program through stderr, with no summary, unlike a failing
  // package. The output folder is already there by then but the lock is not, so the next run is
  // not blocked.
  写入(工具链 + "/tz棠构", "#!/bin/sh\nexit 5\n");
  const auto r = 打包({"--包", "甲"});
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准输出,
               "所有者「o」的包「甲」  版本：0.1.0\n"
               "  → ./tz棠构 构建 文档网站生成器 --编译器 ./tz4_bs --输出 tz文档网站生成器\n");
  EXPECT_BYTES(r.标准错误, std::string(未捕捉头) + "步骤失败：./tz棠构\n");
  EXPECT_TRUE(fs::is_directory(输出));
  EXPECT_FALSE(fs::exists(输出 + "/.发布锁"));
}

TEST_F(发布程序测试, 已有ZIP缺少包声明成员) {
  const std::string 版本夹 = 输出 + "/o/甲/0.1.0";
  写入(版本夹 + "/别的", "x");
  // A sound ZIP that holds just an unrelated file. It passes the test with unzip and fails when
  // the declaration is read from it. The folder is handed over as $0, so its path needs no quoting
  // inside the script. The program must report this and not quietly build a new ZIP.
  ASSERT_EQ(测试::运行程序({"/usr/bin/env", "sh", "-c", "cd \"$0\" && zip -q 发布.zip 别的", 版本夹}).状态, 0);
  const auto r = 打包({"--包", "甲"});
  EXPECT_EQ(r.状态, 1);
  const std::string 头 = "  → unzip -tqq " + 版本夹 + "/发布.zip\n失败：所有者「o」的包「甲」：unzip 失败：";
  EXPECT_NE(r.标准输出.find(头), std::string::npos) << r.标准输出;
  EXPECT_EQ(r.标准输出.find("暂存材料："), std::string::npos);
}

TEST_F(发布程序测试, 工具链缺少许可则包失败) {
  fs::remove(工具链 + "/LICENSE");
  const auto r = 打包({"--包", "甲"});
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「甲」：工具链缺少 LICENSE，不能再分发\n"), std::string::npos)
      << r.标准输出;
  // The licence is looked for after the staging tree has been partly filled, and that tree remains
  // after the failure.
  EXPECT_TRUE(fs::exists(最近暂存() + "/构建树/tz棠构"));
}

// The package service: answers each request with the next prepared reply and
// keeps what it received.
class 假服务 {
 public:
  struct 回复 {
    int 状态;
    std::string 体;
    bool 无长度 = false;  // no Content-Length: the body ends when the connection closes
  };
  // Port 0 lets the kernel choose a free port, which getsockname then reads back. Listening starts
  // before the thread, so a client may connect as soon as the constructor returns. The thread
  // starts in the body, when all members exist, although 请求们_ is declared after it. The
  // close-on-exec flag keeps the socket out of the programs that the test starts.
  explicit 假服务(std::vector<回复> 回复们) : 回复们_(std::move(回复们)) {
    监听_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in 址{};
    址.sin_family = AF_INET;
    址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(监听_, reinterpret_cast<sockaddr*>(&址), sizeof 址);
    listen(监听_, 4);
    socklen_t 长 = sizeof 址;
    getsockname(监听_, reinterpret_cast<sockaddr*>(&址), &长);
    端口_ = ntohs(址.sin_port);
    线程_ = std::thread([this] { 服务(); });
  }
  // The shutdown wakes a thread that still waits in accept because fewer requests came than
  // replies were prepared; without it the join could wait for ever. The join comes last, before
  // the vectors used by the thread are destroyed.
  ~假服务() {
    shutdown(监听_, SHUT_RDWR);
    close(监听_);
    线程_.join();
  }
  std::string 地址() const { return "http://127.0.0.1:" + std::to_string(端口_); }
  // Read this after the client has ended: a request is stored before its reply goes out, and no
  // lock guards the list.
  const std::vector<std::string>& 请求们() const { return 请求们_; }

 private:
  // One connection per reply, in order, so the list must have as many replies as the test makes
  // uploads; after the last one nobody accepts. Closing the connection is what ends a body without
  // a length. The send flag keeps a client that hung up from raising SIGPIPE and ending the test
  // process.
  void 服务() {
    for (const 回复& 答 : 回复们_) {
      const int 连 = accept(监听_, nullptr, nullptr);
      if (连 < 0) return;
      const std::string 收 = 测试::读请求(连);
      请求们_.push_back(收);
      const std::string 答文 = "HTTP/1.1 " + std::to_string(答.状态) + " X\r\nContent-Type: application/json\r\n" +
                               (答.无长度 ? "" : "Content-Length: " + std::to_string(答.体.size()) + "\r\n") +
                               "Connection: close\r\n\r\n" + 答.体;
      // The client may hang up before the whole reply is sent.
      send(连, 答文.data(), 答文.size(), MSG_NOSIGNAL);
      close(连);
    }
  }

  std::vector<回复> 回复们_;
  int 监听_ = -1;
  int 端口_ = 0;
  std::thread 线程_;
  std::vector<std::string> 请求们_;
};

TEST_F(发布程序测试, 上传并检查回应) {
  const std::string 令牌 = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  const std::string 好 = "{\"id\":7,\"incomplete\":false,\"x\":[1]}";
  {
    // The inner scope ends this service before the next ones start. When publishing, the success
    // line with the reply takes the place of the packed line, the token appears in neither output
    // stream, and the body of the request equals the ZIP byte for byte.
    假服务 服务({{200, 好}});
    const auto r = 运行({"--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 服务.地址()},
                        {{"TZ_UPLOAD_TOKEN", 令牌}});
    ASSERT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
    const std::string 归档 = 输出 + "/o/甲/0.1.0/发布.zip";
    EXPECT_NE(r.标准输出.find("  → mv " + 归档 + ".新 " + 归档 + "\n发布成功：" + 好 + "\n  → rmdir "),
              std::string::npos)
        << r.标准输出;
    EXPECT_EQ(r.标准输出.find("已打包"), std::string::npos);
    EXPECT_EQ(r.标准输出.find(令牌), std::string::npos);
    EXPECT_EQ(r.标准错误.find(令牌), std::string::npos);
    EXPECT_BYTES(读出(归档 + ".回应.json"), 好);
    ASSERT_EQ(服务.请求们().size(), 1u);
    const std::string& 请求 = 服务.请求们()[0];
    EXPECT_EQ(请求.rfind("POST /api/releases/zip HTTP/1.1\r\n", 0), 0u) << 请求;
    EXPECT_NE(请求.find("Authorization: Bearer " + 令牌 + "\r\n"), std::string::npos);
    EXPECT_NE(请求.find("Content-Type: application/zip\r\n"), std::string::npos);
    EXPECT_EQ(请求.substr(请求.find("\r\n\r\n") + 4), 读出(归档));
  }

  // Replies that fail, each on the reused ZIP.
  struct 例 {
    int 状态;
    std::string 体;
    std::string 消息头;
  };
  const std::string 未齐 = "版本已建立，但材料尚未全部展开；重传同一 ZIP 可补齐";
  // Success needs one member incomplete whose value is the JSON literal false. A doubled key,
  // true, the string, the number 0 and an absent member all count as not complete. An empty body
  // and an array fail earlier, as JSON that cannot be used, and 401 fails in curl.
  const std::vector<例> 例们{
      {200, "{\"incomplete\":false,\"incomplete\":false}", 未齐},
      {200, "{\"incomplete\":true}", 未齐},
      {200, "{\"incomplete\":\"false\"}", 未齐},
      {200, "{\"incomplete\":0}", 未齐},
      {200, "{}", 未齐},
      {200, "", "40不期待的文件结尾"},
      {200, "[false]", "服务回应不是 JSON 对象"},
      {401, "{\"error\":\"bad token\"}", "env 失败：curl: (22) The requested URL returned error: 401"},
  };
  const std::string 回应文件 = 输出 + "/o/甲/0.1.0/发布.zip.回应.json";
  for (const 例& e : 例们) {
    // Cleared before each round, so that the check below speaks of this upload and not of the one
    // before.
    fs::remove(回应文件);
    假服务 服务({{e.状态, e.体}});
    const auto r = 运行({"--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 服务.地址()},
                        {{"TZ_UPLOAD_TOKEN", 令牌}});
    EXPECT_EQ(r.状态, 1);
    const std::string 头 = "失败：所有者「o」的包「甲」：" + e.消息头;
    EXPECT_NE(r.标准输出.find(头), std::string::npos) << r.标准输出;
    // On an HTTP error the body is quoted in the failure and not stored. The other replies reached
    // the program, so they are stored even though the package then fails.
    if (e.状态 == 401) {
      EXPECT_NE(r.标准输出.find("{\"error\":\"bad token\"}\n  → rmdir"), std::string::npos) << r.标准输出;
      EXPECT_FALSE(fs::exists(回应文件));
    } else {
      EXPECT_BYTES(读出(回应文件), e.体);
    }
  }
  // One credentials file per upload, each gone again.
  const auto 凭据们 = 所建("/tmp/tz上传凭据.");
  EXPECT_EQ(凭据们.size(), 例们.size() + 1);
  for (const std::string& 凭据 : 凭据们) EXPECT_FALSE(fs::exists(凭据)) << 凭据;
}

TEST_F(发布程序测试, 服务地址以斜杠结尾时路径有两个斜杠) {
  假服务 服务({{200, "{\"incomplete\":false}"}});
  const auto r = 运行({"--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 服务.地址() + "/"},
                      {{"TZ_UPLOAD_TOKEN", 好令牌}});
  EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  ASSERT_EQ(服务.请求们().size(), 1u);
  EXPECT_EQ(服务.请求们()[0].rfind("POST //api/releases/zip ", 0), 0u);
}

TEST_F(发布程序测试, 依赖图解不出时暂存夹已建而未报告) {
  // 丙 is in no package of the tree, so the dependencies of 乙 cannot be resolved. That happens
  // after mktemp and before the folder is printed, so the test has to take the folder from the
  // recorder instead of 暂存们.
  测试::写包(根 + "/乙", "乙", "o", "0.2.0", "tzdemo", "丙");
  const auto r = 打包({"--包", "乙"});
  EXPECT_EQ(r.状态, 1);
  const auto 新的 = 所建("/tmp/tz发行材料.");
  ASSERT_EQ(新的.size(), 1u);
  EXPECT_TRUE(fs::is_directory(新的[0]));
  EXPECT_EQ(r.标准输出.find("暂存材料："), std::string::npos);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「乙」：" + 根 + "/乙/乙。包。棠：\n"), std::string::npos)
      << r.标准输出;
}

// Compares whole path parts. With a slash added at both ends, 源/.tzbuild matches the part
// .tzbuild, while .tzbuild.nosync/记录 does not, which is why callers ask for both names.
bool 含段(const std::string& 路径, const std::string& 段) {
  return ("/" + 路径 + "/").find("/" + 段 + "/") != std::string::npos;
}

// A package at the root of the scanned tree, with the default output inside
// it: no release may carry the releases, backups or caches kept there.
TEST_F(发布程序测试, 根包的发行不含tzbuild下的任何文件) {
  // Both paths are moved to a second tree, as 运行 works in 根 and the expected ZIPs lie below 输出.
  // The tree made by SetUp is not used.
  根 = 临时.下("单根");
  输出 = 根 + "/.tzbuild/发布";
  测试::初始化仓库(根);
  测试::写包(根, "单", "o");
  写入(根 + "/源/单。棠", "单\n");
  // A name that Git would quote, and the folder that is never synchronised.
  写入(根 + "/.tzbuild/缓存/a\"b", "x");
  写入(根 + "/.tzbuild.nosync/记录", "x");
  // A plain file of that name, deeper in the sources: the exclusion must hold for files and at any
  // depth, not just for the folder at the root.
  写入(根 + "/源/.tzbuild", "x");
  ASSERT_EQ(打包().状态, 0);
  // The new version makes the second run build afresh while the first ZIP already lies inside the
  // package. The third run adds a backup. So there are three ZIPs to look into, two current and
  // one old.
  写入(根 + "/单。包。棠", std::regex_replace(读出(根 + "/单。包。棠"), std::regex("0\\.1\\.0"), "0.2.0"));
  auto r = 打包();
  ASSERT_EQ(r.状态, 0) << r.标准输出;
  r = 打包({"--重新打包"});
  ASSERT_EQ(r.状态, 0) << r.标准输出;

  std::vector<std::string> 归档们{输出 + "/o/单/0.1.0/发布.zip", 输出 + "/o/单/0.2.0/发布.zip"};
  for (const auto& e : fs::directory_iterator(输出 + "/o/单/0.2.0")) {
    if (e.is_directory()) 归档们.push_back(e.path().string() + "/发布.zip");
  }
  ASSERT_EQ(归档们.size(), 3u);
  for (const std::string& 归档 : 归档们) {
    const auto 成员们 = 成员(归档);
    EXPECT_NE(std::find(成员们.begin(), 成员们.end(), "源码/源/单。棠"), 成员们.end()) << 归档;
    for (const std::string& 名 : 成员们) {
      EXPECT_FALSE(含段(名, ".tzbuild") || 含段(名, ".tzbuild.nosync")) << 归档 << ": " << 名;
    }
  }
  // The build bundle is an archive within the ZIP, so the member lists above do not show what it
  // holds; it is checked on its own.
  const std::string 构建包 = 最近暂存() + "/发行/构建/Linux-" + 机器名() + ".tar.gz";
  for (const std::string& 名 : 行们(测试::运行程序({"/usr/bin/env", "tar", "-tzf", 构建包}).标准输出)) {
    EXPECT_FALSE(含段(名, ".tzbuild") || 含段(名, ".tzbuild.nosync")) << 名;
  }
}

// A stand-in curl that keeps its arguments and its process id, then hands on.
void 写记录curl(const std::string& 路径, const std::string& 真curl) {
  写入(路径,
       "#!/bin/sh\necho $$ > \"$ZD_CURL_PID\"\n: > \"$ZD_CURL_ARGS\"\n"
       "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$ZD_CURL_ARGS\"; done\nexec " +
           真curl + " \"$@\"\n");
  测试::设为可执行(路径);
}

TEST_F(发布程序测试, 服务地址只认简单形式且curl不展开地址) {
  const std::string 服务错 = "服务必须为 HTTPS（测试仅允许 127.0.0.1）";
  // Each address tries to get more out of the service than a host, a port and a plain path: a user
  // part, a fragment, a query, curl's braces and brackets, a bad port, blanks. The check applies
  // although these runs only pack.
  for (const std::string 地址 :
       {"http://127.0.0.1:1@127.0.0.1:2", "http://127.0.0.1:1#x", "http://127.0.0.1:1?x", "http://127.0.0.1:{1,2}",
        "http://127.0.0.1:[1-2]", "http://127.0.0.1:1/{a,b}", "http://127.0.0.1:1/[a]", "http://127.0.0.1:80a",
        "http://127.0.0.1:", "http://127.0.0.1:123456", "http://127.0.0.1:1 ", "http://127.0.0.1:1/a b",
        "http://127.0.0.1:1/a%20b", "https://", "https://a b", "https://a\tb", "https://a\n"}) {
    const auto r = 打包({"--服务", 地址});
    EXPECT_EQ(r.状态, 1) << 地址;
    EXPECT_BYTES(r.标准错误, 未捕捉头 + 服务错 + "\n");
  }
  // The https form is looser: a user part and braces pass. For loopback, ports 0 and 65535 are
  // taken, and so is a final slash. The first run builds the ZIP and the others reuse it.
  for (const std::string 地址 : {"https://x", "https://a@b/{c}", "http://127.0.0.1:0", "http://127.0.0.1:65535/"}) {
    EXPECT_EQ(打包({"--包", "甲", "--服务", 地址}).状态, 0) << 地址;
  }

  写记录curl(临时.下("桩/curl"), 真程序("curl"));
  const std::map<std::string, std::string> 变量{
      {"TZ_UPLOAD_TOKEN", 好令牌}, {"ZD_CURL_PID", 临时.下("curl.pid")}, {"ZD_CURL_ARGS", 临时.下("curl.args")}};
  for (const std::string 路径 : {"", "/", "/a.b_c~d-e/f"}) {
    假服务 服务({{200, "{\"incomplete\":false}"}});
    const auto r =
        运行({"--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 服务.地址() + 路径}, 变量);
    EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
    ASSERT_EQ(服务.请求们().size(), 1u);
    EXPECT_EQ(服务.请求们()[0].rfind("POST " + 路径 + "/api/releases/zip ", 0), 0u) << 服务.请求们()[0];
    const auto 凭据们 = 所建("/tmp/tz上传凭据.");
    ASSERT_FALSE(凭据们.empty());
    // The complete command, in order. The -q must come first, where curl honours it, so that no
    // personal configuration is read. With --globoff the address is used literally. The token is
    // absent here and travels in the file named after --config, because arguments can be seen in
    // the process list.
    const std::vector<std::string> 期望{"-q",
                                        "--globoff",
                                        "--noproxy",
                                        "127.0.0.1",
                                        "--config",
                                        凭据们.back(),
                                        "--silent",
                                        "--show-error",
                                        "--fail-with-body",
                                        "--connect-timeout",
                                        "30",
                                        "--max-time",
                                        "1800",
                                        "--header",
                                        "Content-Type: application/zip",
                                        "--data-binary",
                                        "@" + 输出 + "/o/甲/0.1.0/发布.zip",
                                        服务.地址() + 路径 + "/api/releases/zip"};
    EXPECT_EQ(行们(读出(临时.下("curl.args"))), 期望);
  }
}

// Every program the run starts, found along PATH or in the toolchain, notes
// whether it saw the token.
TEST_F(发布程序测试, 没有子进程继承上传令牌) {
  const std::string 观察 = 临时.下("观察");
  // The +x form yields x when the variable is set, even to nothing, so an emptied token would
  // still count as inherited. The second log notes each start of a program, whether or not it saw
  // the token.
  auto 观察行 = [&](const std::string& 名) {
    return "[ -n \"${TZ_UPLOAD_TOKEN+x}\" ] && echo '" + 名 + "' >> \"$ZD_LEAK_LOG\"\necho '" + 名 +
           "' >> \"$ZD_RAN_LOG\"\n";
  };
  const std::vector<std::string> 名们{"uname", "git", "mkdir", "cp", "stat",  "chmod", "tar",
                                      "env",   "zip", "unzip", "mv", "rmdir", "curl"};
  for (const std::string& 名 : 名们) {
    // The wrapper calls the real program by its path; by bare name it would find itself again on
    // PATH.
    写入(观察 + "/" + 名, "#!/bin/sh\n" + 观察行(名) + "exec " + 真程序(名) + " \"$@\"\n");
    测试::设为可执行(观察 + "/" + 名);
  }
  // The fixture's own mktemp comes first on PATH: it watches too.
  const std::string 记录者 = 读出(临时.下("桩/mktemp"));
  // The watching lines are put after the first line, and the rest of the recorder is kept so that
  // 所建 goes on working. The scripts of the toolchain below are treated in the same way.
  写入(临时.下("桩/mktemp"), "#!/bin/sh\n" + 观察行("mktemp") + 记录者.substr(记录者.find('\n') + 1));
  for (const std::string 名 : {"tz棠构", "tz文档网站生成器", "tz源码树浏览器"}) {
    const std::string 文 = 读出(工具链 + "/" + 名);
    写入(工具链 + "/" + 名, "#!/bin/sh\n" + 观察行(名) + 文.substr(文.find('\n') + 1));
  }
  const char* 原 = std::getenv("PATH");
  const std::map<std::string, std::string> 变量{{"TZ_UPLOAD_TOKEN", 好令牌},
                                                {"PATH", 观察 + ":" + (原 == nullptr ? "/usr/bin:/bin" : 原)},
                                                {"ZD_LEAK_LOG", 临时.下("leak.log")},
                                                {"ZD_RAN_LOG", 临时.下("ran.log")}};
  // A fresh build and upload, then a reuse and upload.
  for (int 次 = 0; 次 < 2; ++次) {
    假服务 服务({{200, "{\"incomplete\":false}"}});
    const auto r = 运行({"--发布", "--所有者", "o", "--包", "乙", "--工具链", 工具链, "--服务", 服务.地址()}, 变量);
    EXPECT_EQ(r.状态, 0) << r.标准输出 << r.标准错误;
  }
  // An empty leak log proves nothing if the wrappers were bypassed, so each of them must first be
  // seen to have run.
  const std::string 所跑 = 读出(临时.下("ran.log"));
  for (const std::string 名 : {"uname", "git", "mkdir", "cp", "stat", "mktemp", "chmod", "tar", "env", "zip", "unzip",
                               "mv", "rmdir", "curl", "tz棠构", "tz文档网站生成器", "tz源码树浏览器"}) {
    EXPECT_NE(("\n" + 所跑).find("\n" + 名 + "\n"), std::string::npos) << 名;
  }
  EXPECT_BYTES(读出(临时.下("leak.log")), "");
}

// Starts the program without waiting for it; its output goes to files.
pid_t 启动程序(const std::vector<std::string>& 参数, const std::map<std::string, std::string>& 变量,
               const std::string& 目录, const std::string& 输出文件) {
  return 测试::后台启动(参数, 变量, 目录, 输出文件);
}

// Waits up to 30 s; the wait status, or -1 when the process did not end.
int 限时等待(pid_t pid) {
  for (int i = 0; i < 3000; ++i) {
    int 状态 = 0;
    if (waitpid(pid, &状态, WNOHANG) == pid) return 状态;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

TEST_F(发布程序测试, 上传中被信号结束时不留凭据也不留curl) {
  写记录curl(临时.下("桩/curl"), 真程序("curl"));
  // A service that takes the connection and never answers.
  const int 监听 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in 址{};
  址.sin_family = AF_INET;
  址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(监听, reinterpret_cast<sockaddr*>(&址), sizeof 址), 0);
  ASSERT_EQ(listen(监听, 8), 0);
  socklen_t 长 = sizeof 址;
  getsockname(监听, reinterpret_cast<sockaddr*>(&址), &长);
  const std::string 地址 = "http://127.0.0.1:" + std::to_string(ntohs(址.sin_port));
  // The ZIP is made beforehand, so the runs below reuse it and soon reach the upload. Nobody calls
  // accept: the kernel completes the connection from the backlog, and curl then waits for a reply
  // that does not come.
  ASSERT_EQ(打包({"--包", "甲"}).状态, 0);

  for (const int 信号 : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(信号);
    // The old number must go, or the wait below would take the curl of the previous round. The
    // lock goes too: the killed run of the previous round left it, and it would stop this one.
    fs::remove(临时.下("curl.pid"));
    fs::remove_all(输出 + "/.发布锁");
    auto 变量 = 环境(
        {{"TZ_UPLOAD_TOKEN", 好令牌}, {"ZD_CURL_PID", 临时.下("curl.pid")}, {"ZD_CURL_ARGS", 临时.下("curl.args")}});
    const pid_t pid =
        启动程序({测试::主程序路径(), "--发布", "--所有者", "o", "--包", "甲", "--工具链", 工具链, "--服务", 地址},
                 变量, 根, 临时.下("输出"));
    pid_t curl = 0;
    // Waits until the number ends in a line feed, so a half-written one is not parsed. The 200 ms
    // that follow give the shell time to become curl and curl time to connect.
    for (int i = 0; i < 3000 && curl == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::string 号 = 读出(临时.下("curl.pid"));
      if (!号.empty() && 号.back() == '\n') curl = std::stoi(号);
    }
    ASSERT_NE(curl, 0) << 读出(临时.下("输出"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, 信号);
    const int 状态 = 限时等待(pid);
    // On a timeout the program is killed and reaped here, so a hanging run does not outlive the
    // test.
    if (状态 == -1) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    // The program must die of the signal itself, so that its caller sees the interruption. An
    // ordinary exit, even with status 128 plus the signal number, would fail here.
    EXPECT_TRUE(状态 != -1 && WIFSIGNALED(状态) && WTERMSIG(状态) == 信号) << 状态;
    const auto 凭据们 = 所建("/tmp/tz上传凭据.");
    ASSERT_FALSE(凭据们.empty());
    EXPECT_FALSE(fs::exists(凭据们.back()));
    // Signal 0 only asks whether the process exists. It is asked again for up to one second,
    // because a curl that has just been killed stays visible until its new parent has reaped it.
    bool curl在 = kill(curl, 0) == 0;
    for (int i = 0; i < 100 && curl在; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      curl在 = kill(curl, 0) == 0;
    }
    EXPECT_FALSE(curl在);
    if (curl在) kill(curl, SIGKILL);  // the curl this test started, left running
    EXPECT_TRUE(fs::is_directory(输出 + "/.发布锁"));
  }
  close(监听);
}

TEST_F(发布程序测试, 名含通配字符的包也能复用) {
  测试::写包(根 + "/br", "br[1]", "o");
  测试::写包(根 + "/ab", "a*b", "o");
  // unzip's pattern 源码/a*b。包。棠 would also match this member.
  写入(根 + "/ab/a_v0/xb。包。棠", "别的\n");
  ASSERT_EQ(打包({"--包", "br[1]"}).状态, 0);
  ASSERT_EQ(打包({"--包", "a*b"}).状态, 0);
  // To be reused, the ZIP must yield its declaration under the literal name. Taken as a pattern,
  // br[1] would mean br1 and find nothing, and a*b could bring in the extra file as well.
  for (const std::string 名 : {"br[1]", "a*b"}) {
    const auto r = 打包({"--包", 名});
    EXPECT_EQ(r.状态, 0) << r.标准输出;
    EXPECT_NE(r.标准输出.find("复用已生成 ZIP：" + 输出 + "/o/" + 名 + "/0.1.0/发布.zip\n"), std::string::npos)
        << r.标准输出;
  }
}

// An mv that gives up half-way through the new ZIP, as a copy to a full disk
// or an interrupted one would.
TEST_F(发布程序测试, 新ZIP放置中途失败时旧ZIP完好且无残片) {
  ASSERT_EQ(打包({"--包", "甲"}).状态, 0);
  const std::string 版本夹 = 输出 + "/o/甲/0.1.0";
  const std::string 旧内容 = 读出(版本夹 + "/发布.zip");
  // This mv fails for one move alone, that of the new ZIP out of the staging folder, after writing
  // half of it to the target. All other moves go to the real program.
  写入(临时.下("半截/mv"),
       "#!/bin/sh\ncase \"$1\" in /tmp/tz发行材料.*/发布.zip)\n"
       "  head -c $(($(stat -c %s \"$1\") / 2)) \"$1\" > \"$2\"; exit 1;;\nesac\nexec " +
           真程序("mv") + " \"$@\"\n");
  测试::设为可执行(临时.下("半截/mv"));
  const char* 原 = std::getenv("PATH");
  const auto r =
      打包({"--包", "甲", "--重新打包"}, {{"PATH", 临时.下("半截") + ":" + (原 == nullptr ? "/usr/bin:/bin" : 原)}});
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「甲」：步骤失败：mv\n"), std::string::npos) << r.标准输出;
  EXPECT_BYTES(读出(版本夹 + "/发布.zip"), 旧内容);
  // Nothing but the old ZIP may remain: no partial file, and no backup folder either, so the old
  // ZIP must not be set aside before the new one has fully arrived.
  std::vector<std::string> 项;
  for (const auto& e : fs::directory_iterator(版本夹)) 项.push_back(e.path().filename().string());
  EXPECT_EQ(项, std::vector<std::string>{"发布.zip"});

  // A piece left by a run that was killed goes before the version is looked at.
  写入(版本夹 + "/发布.zip.新", "残片");
  EXPECT_EQ(打包({"--包", "甲"}).状态, 0);
  EXPECT_FALSE(fs::exists(版本夹 + "/发布.zip.新"));
}

TEST_F(发布程序测试, 回应超过1MiB只让该包失败且引文只印4096字节) {
  const std::string 令牌 = 好令牌;
  // 25 bytes before the string, so the first 中 takes bytes 4095 to 4097.
  const std::string 长串 = std::string(4070, 'x') + "中中";
  const std::string 长回应 = "{\"incomplete\":false,\"s\":\"" + 长串 + "\"}";
  const std::string 错误页 = std::string(4095, 'e') + "错" + std::string(100, 'e');
  // The replies go to 乙, to 甲 and to the second run, in this order. The first is 2 MiB, twice the
  // limit, and has no length, so its size shows only while it is being read.
  假服务 服务({{200, std::string(2 * 1048576, 'x'), true}, {200, 长回应, true}, {500, 错误页}});
  auto r = 运行({"--发布", "--所有者", "o", "--工具链", 工具链, "--服务", 服务.地址()}, {{"TZ_UPLOAD_TOKEN", 令牌}});
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「乙」：服务回应超过 1 MiB\n处理：所有者「o」的包「甲」\n"),
            std::string::npos)
      << r.标准输出.substr(0, 8192);
  EXPECT_FALSE(fs::exists(输出 + "/o/乙/0.2.0/发布.zip.回应.json"));
  // The cut at 4096 bytes would fall inside the first 中, so the quote ends at the last whole
  // character, after 4095 bytes, and an ellipsis follows. The stored reply below is complete.
  EXPECT_NE(r.标准输出.find("\n" + std::string("发布成功：") + 长回应.substr(0, 4095) + "…\n  → rmdir "),
            std::string::npos)
      << r.标准输出.substr(0, 8192);
  EXPECT_BYTES(读出(输出 + "/o/甲/0.1.0/发布.zip.回应.json"), 长回应);
  EXPECT_NE(r.标准输出.find("批次结束，总数：2，失败：1\n"), std::string::npos);
  // The bound shows that the reply of 2 MiB was not printed in some other form.
  EXPECT_LT(r.标准输出.size(), 20000u);

  // An error page is quoted as far as its first 4096 bytes.
  r = 运行({"--发布", "--所有者", "o", "--包", "乙", "--工具链", 工具链, "--服务", 服务.地址()},
           {{"TZ_UPLOAD_TOKEN", 令牌}});
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(
      r.标准输出.find("curl: (22) The requested URL returned error: 500\n" + std::string(4095, 'e') + "…\n  → rmdir"),
      std::string::npos)
      << r.标准输出.substr(0, 8192);
}

TEST_F(发布程序测试, 被Git忽略的说明文件只让该包失败) {
  // The file exists on disk, but Git does not list it, so the release of 乙 would lack one of its
  // descriptions. The error is confined to 乙: 甲 is packed, the summary counts one failure, and the
  // lock is removed.
  写入(根 + "/乙/.gitignore", "说明.文言.md\n");
  const auto r = 打包();
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准输出.find("失败：所有者「o」的包「乙」：说明文件未被 Git 收录：" + 根 +
                            "/乙/说明.文言.md\n处理：所有者「o」的包「甲」\n"),
            std::string::npos)
      << r.标准输出 << r.标准错误;
  EXPECT_NE(r.标准输出.find("已打包：" + 输出 + "/o/甲/0.1.0/发布.zip\n  → rmdir " + 输出 +
                            "/.发布锁\n批次结束，总数：2，失败：1\n"),
            std::string::npos)
      << r.标准输出;
  EXPECT_FALSE(fs::exists(输出 + "/.发布锁"));
}

}  // namespace
