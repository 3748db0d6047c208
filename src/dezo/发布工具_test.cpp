#include "dezo/发布工具.hpp"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "包配置/包依赖.hpp"
#include "发布夹具.hpp"
#include "分叉运行.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;
using 测试::写入;
namespace fs = std::filesystem;

std::vector<字符串> 向量(const 列<字符串>& l) { return std::vector<字符串>(l.begin(), l.end()); }

class 发布工具_测试 : public ::testing::Test {
 protected:
  void SetUp() override { 测试::隔离本进程(临时.路径()); }
  字符串 下(const 字符串& 名) const { return 临时.下(名); }
  测试::临时文件夹 临时;
};

TEST(发布工具_去尾, 只去掉结尾的换行) {
  const std::pair<字符串, 字符串> 例[] = {{"a\n\n", "a"},   {"\n", ""}, {"a\nb", "a\nb"},
                                          {"a\r\n", "a\r"}, {"", ""},   {"\n\n\n", ""}};
  for (const auto& [入, 出] : 例) EXPECT_BYTES(去尾(入), 出);
}

TEST(发布工具_须, 条件不成立时抛出原消息) {
  EXPECT_BYTES(事故([] { 须(阳, "不会"); }), "<none>");
  EXPECT_BYTES(事故([] { 须(阴, "原样消息"); }), "原样消息");
}

TEST(发布工具_求输出, 成功时去掉结尾换行) { EXPECT_BYTES(求输出("sh", {"-c", "printf 'x\\ny\\n\\n\\n'"}), "x\ny"); }

TEST(发布工具_求输出, 失败消息是程序名加错误输出再加标准输出) {
  EXPECT_BYTES(事故([] { 求输出("sh", {"-c", "printf O; printf E >&2; exit 1"}); }), "sh 失败：EO");
  EXPECT_BYTES(事故([] { 求输出("sh", {"-c", "kill -9 $$"}); }), "sh 失败：");
}

TEST(发布工具_求输出, 无法启动的程序结束整个运行) {
  const 测试::子进程结果 r = 测试::分叉运行([] { 求输出("没有这个程序", {}); });
  EXPECT_EQ(r.状态, 1);
  EXPECT_NE(r.标准错误.find("派生子进程失败： 没有这个程序: "), std::string::npos) << r.标准错误;
}

TEST(发布工具_节选, 长文只留前4096字节且不切断字符) {
  const 字符串 四千 = 字符串(4096, 'a');
  const std::pair<字符串, 字符串> 例[] = {
      {"", ""},
      {四千, 四千},
      {四千 + "b", 四千 + "…"},
      // 中 is three bytes; starting at 4095 it would be cut after its first.
      {字符串(4095, 'a') + "中", 字符串(4095, 'a') + "…"},
      {字符串(4094, 'a') + "中", 字符串(4094, 'a') + "…"},
      {字符串(4093, 'a') + "中b", 字符串(4093, 'a') + "中…"},
      // Control characters are escaped first, and the escapes count.
      {"\x1b[2K\r批次结束\x07\x7f\n\t", "\\x1b[2K\\x0d批次结束\\x07\\x7f\n\t"},
      {字符串(4092, 'a') + "\x1b", 字符串(4092, 'a') + "\\x1b"},
      {字符串(4093, 'a') + "\x1b", 字符串(4093, 'a') + "\\x1…"},
      {字符串(4090, 'a') + "\x1b中", 字符串(4090, 'a') + "\\x1b…"},
      // So do those of C1 controls and of bytes of no character.
      {字符串(4088, 'a') + "\xc2\x9b中", 字符串(4088, 'a') + "\\xc2\\x9b…"},
      {字符串(4093, 'a') + "\xff中", 字符串(4093, 'a') + "\\xf…"},
      {字符串(5000, '\0'), [] {
         字符串 t;
         for (int i = 0; i < 1024; ++i) t += "\\x00";
         return t + "…";
       }()},
  };
  for (const auto& [入, 出] : 例) EXPECT_BYTES(节选(入), 出);
}

TEST(发布工具_求输出, 失败消息里的两份输出各自节选) {
  const 字符串 消息 = 事故([] {
    求输出("sh", {"-c", "head -c 5000 /dev/zero | tr '\\0' o; head -c 5000 /dev/zero | tr '\\0' e >&2; exit 1"});
  });
  EXPECT_BYTES(消息, "sh 失败：" + 字符串(4096, 'e') + "…" + 字符串(4096, 'o') + "…");
}

TEST(发布工具_求有限输出, 超过上限就结束程序并报超限) {
  EXPECT_BYTES(求有限输出("sh", {"-c", "printf 'abcd\\n\\n'"}, 6, "超限"), "abcd");
  EXPECT_BYTES(事故([] { 求有限输出("sh", {"-c", "printf abcdef"}, 5, "超限"); }), "超限");
  // A program that never stops writing is ended once the limit is passed.
  EXPECT_BYTES(事故([] { 求有限输出("yes", {}, 1048576, "超限"); }), "超限");
  EXPECT_BYTES(事故([] { 求有限输出("sh", {"-c", "echo o; echo e >&2; exit 2"}, 100, "超限"); }), "sh 失败：e\no\n");
}

TEST(发布工具_行步骤, 先回显再运行) {
  EXPECT_BYTES(测试::捕获输出(1, [] { 行步骤("true", {}); }), "  → true \n");
  EXPECT_BYTES(测试::捕获输出(1, [] { 行步骤("true", {"a b", "c"}); }), "  → true a b c\n");
  // An argument's controls and bad bytes cannot act on the terminal.
  const 字符串 上移 = 字符串("\xc2\x9b") + "1A\xff";
  const std::string 出 = 测试::捕获输出(1, [&] { 行步骤("true", {"\x1b[2K\r", 上移}); });
  EXPECT_BYTES(出, "  → true \\x1b[2K\\x0d \\xc2\\x9b1A\\xff\n");
}

TEST(发布工具_行步骤, 失败只报程序名) {
  字符串 消息;
  const std::string 出 = 测试::捕获输出(1, [&] { 消息 = 事故([] { 行步骤("sh", {"-c", "exit 3"}); }); });
  EXPECT_BYTES(出, "  → sh -c exit 3\n");
  EXPECT_BYTES(消息, "步骤失败：sh");
  EXPECT_BYTES(事故([] { 行步骤("sh", {"-c", "kill -9 $$"}); }), "步骤失败：sh");
  std::string 错;
  const std::string 出二 =
      测试::捕获输出(1, [&] { 错 = 测试::捕获输出(2, [&] { 消息 = 事故([] { 行步骤("没有这个程序", {"x"}); }); }); });
  EXPECT_BYTES(出二, "  → 没有这个程序 x\n");
  EXPECT_EQ(错.rfind("派生子进程失败： 没有这个程序: ", 0), 0u) << 错;
  EXPECT_BYTES(消息, "步骤失败：没有这个程序");
}

TEST(发布工具_壳引, 单引号包起并替换单引号) {
  const std::pair<字符串, 字符串> 例[] = {{"", "''"}, {"abc", "'abc'"}, {"a'b", "'a'\"'\"'b'"}, {"a\nb$x", "'a\nb$x'"}};
  for (const auto& [入, 出] : 例) EXPECT_BYTES(壳引(入), 出);
}

TEST(发布工具_敏感文件, 逐字匹配) {
  for (const char* 是 : {"a/.ssh/config", ".ssh", "x/.aws", "keys/server.key", "cert.pem", ".env", ".env.example",
                         ".envrc", ".dev.vars.local", "conf/credentials", "id_ed25519", "a/.gnupg/k", ".codex",
                         "w/.wrangler/x", "secrets.json", ".npmrc", ".pypirc", ".netrc", "id_rsa"}) {
    EXPECT_TRUE(敏感文件(是)) << 是;
  }
  for (const char* 否 :
       {"a/.SSH/config", "id_rsa.pub", "credentials.txt", "my.env", "pem", "key", "docs/keys/readme", "src/a。棠"}) {
    EXPECT_FALSE(敏感文件(否)) << 否;
  }
}

TEST_F(发布工具_测试, 建目录与换目录) {
  const 字符串 深 = 下("a/b/c");
  建目录(深);
  建目录(深);
  EXPECT_TRUE(fs::is_directory(深));
  写入(下("文件"), "x");
  EXPECT_BYTES(事故([&] { 建目录(下("文件/子")); }), "无法创建目录：" + 下("文件/子"));
  const 字符串 原处 = 获取当前路径();
  EXPECT_BYTES(事故([&] { 换目录(下("没有")); }), "No such file or directory");
  EXPECT_BYTES(获取当前路径(), 原处);
}

TEST_F(发布工具_测试, 文件存在只认普通文件) {
  写入(下("f"), "x");
  fs::create_directory(下("d"));
  fs::create_symlink(下("f"), 下("链"));
  fs::create_symlink(下("没有"), 下("断链"));
  EXPECT_TRUE(文件存在(下("f")));
  EXPECT_TRUE(文件存在(下("链")));
  EXPECT_FALSE(文件存在(下("d")));
  EXPECT_FALSE(文件存在(下("没有")));
  EXPECT_FALSE(文件存在(下("断链")));
}

TEST_F(发布工具_测试, 复制文件拒绝链接目录和缺失的源且不建目录) {
  写入(下("f"), "内容");
  fs::create_directory(下("d"));
  fs::create_symlink(下("f"), 下("链"));
  for (const char* 源 : {"d", "链", "没有"}) {
    EXPECT_BYTES(事故([&] { 复制文件(下(源), 下("目标/x")); }), "拒绝链接或非普通文件：" + 下(源));
  }
  EXPECT_FALSE(fs::exists(下("目标")));
  复制文件(下("f"), 下("目标/一/二/f"));
  EXPECT_BYTES(测试::读出(下("目标/一/二/f")), "内容");
  // cp cannot put a file where a folder of the same name stands.
  fs::create_directories(下("占/f"));
  EXPECT_BYTES(事故([&] { 复制文件(下("f"), 下("占")); }), "复制失败：" + 下("f"));
}

TEST_F(发布工具_测试, 文件字节数按系统名选择形式) {
  写入(下("f"), "12345");
  EXPECT_EQ(文件字节数("Linux", 下("f")), 5);
  EXPECT_EQ(文件字节数("darwin", 下("f")), 5);
  const 字符串 消息 = 事故([&] { 文件字节数("Linux", 下("没有")); });
  EXPECT_EQ(消息.rfind("stat 失败：", 0), 0u) << 消息;
}

// A stat on PATH that records its arguments shows which form each system
// name takes, and how its output becomes a number.
TEST_F(发布工具_测试, 文件字节数只对Darwin用f形式) {
  写入(下("bin/stat"), "#!/bin/sh\nprintf '%s|' \"$@\" > \"$STAT_LOG\"\nprintf \"$STAT_OUT\"\n");
  测试::设为可执行(下("bin/stat"));
  测试::路径前置 前置(下("bin"));
  setenv("STAT_LOG", 下("log").c_str(), 1);
  struct 例 {
    const char* 系统名;
    const char* 输出;
    const char* 参数;
    整数 大小;
  };
  const 例 例们[] = {
      {"Darwin", "42\n", "-f|%z|/x y|", 42},      {"Linux", "42\n", "-c|%s|/x y|", 42},
      {"darwin", "42", "-c|%s|/x y|", 42},        {"DarwinX", "7", "-c|%s|/x y|", 7},
      {"Linux", "  -3 bytes", "-c|%s|/x y|", -3}, {"Linux", "abc", "-c|%s|/x y|", 0},
  };
  for (const 例& e : 例们) {
    setenv("STAT_OUT", e.输出, 1);
    EXPECT_EQ(文件字节数(e.系统名, "/x y"), e.大小) << e.系统名 << " " << e.输出;
    EXPECT_BYTES(测试::读出(下("log")), e.参数);
  }
  unsetenv("STAT_LOG");
  unsetenv("STAT_OUT");
}

TEST_F(发布工具_测试, 相对文件们按Git列出可发布文件) {
  测试::初始化仓库(下("仓"));
  写入(下("仓/.gitignore"), "*.log\n");
  写入(下("仓/子/a。棠"), "a");
  写入(下("仓/子/b.log"), "b");
  写入(下("仓/子/深/c"), "c");
  EXPECT_EQ(向量(相对文件们(下("仓/子"))), (std::vector<字符串>{"a。棠", "深/c"}));
  fs::create_directory(下("仓/空"));
  EXPECT_TRUE(相对文件们(下("仓/空")).是罄());
  fs::create_directory(下("非仓"));
  const 字符串 消息 = 事故([&] { 相对文件们(下("非仓")); });
  EXPECT_EQ(消息.rfind("git 失败：", 0), 0u) << 消息;
}

class 发布工具_复制包测试 : public 发布工具_测试 {
 protected:
  void SetUp() override {
    发布工具_测试::SetUp();
    测试::初始化仓库(下("仓"));
    测试::写包(下("仓/外"), "外", "o");
    写入(下("仓/外/源/主。棠"), "主");
    测试::写包(下("仓/外/内"), "内", "o");
    写入(下("仓/外/内/.env"), "SECRET=1");
  }
  包索引 索引() { return 发现具名包(下("仓"), ""); }
  包记录 外包() { return 查包(索引(), {"o", "外"}); }
};

TEST_F(发布工具_复制包测试, 只复制本包的文件) {
  复制包(索引(), 外包(), 下("出"));
  std::vector<std::string> 所得;
  for (const auto& e : fs::recursive_directory_iterator(下("出"))) {
    if (e.is_regular_file()) 所得.push_back(fs::relative(e.path(), 下("出")).string());
  }
  std::sort(所得.begin(), 所得.end());
  EXPECT_EQ(所得, (std::vector<std::string>{"外。包。棠", "源/主。棠", "说明.文言.md", "说明.汉语.md"}));
}

TEST_F(发布工具_复制包测试, 跳过工作树中已删的已跟踪文件) {
  ASSERT_EQ(测试::运行程序({"/usr/bin/env", "git", "-C", 下("仓"), "add", "."}).状态, 0);
  fs::remove(下("仓/外/源/主。棠"));
  复制包(索引(), 外包(), 下("出"));
  EXPECT_FALSE(fs::exists(下("出/源")));
}

TEST_F(发布工具_复制包测试, 拒绝的情形) {
  写入(下("仓/外/keys/a.pem"), "k");
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出一")); }), "候选源码含敏感文件，拒绝发布：keys/a.pem");
  fs::remove_all(下("仓/外/keys"));
  // Git quotes a name with a tab; the test comes before the nested-package one.
  写入(下("仓/外/内/a\tb"), "t");
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出二")); }), "源码文件名含需 Git 转义的字符，请先更名");
  fs::remove(下("仓/外/内/a\tb"));
  写入(下("仓/.gitignore"), "外。包。棠\n");
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出三")); }), "包声明被 Git 忽略，不能生成发行包");
  EXPECT_TRUE(fs::exists(下("出三/源/主。棠")));
}

// Git goes on listing what it tracked below a folder that has since become a
// link. The first link from the package folder down is named, after the
// nested-package and sensitive-file tests; a link inside the package's own
// tree is refused like one that leads out of it.
TEST_F(发布工具_复制包测试, 链接的文件夹在嵌套包与敏感文件之后拒绝) {
  auto 跟踪后换成链接 = [&](const 字符串& 文件, const 字符串& 链接, const 字符串& 指向) {
    写入(下("仓/" + 文件), "旧");
    ASSERT_EQ(测试::运行程序({"/usr/bin/env", "git", "-C", 下("仓"), "add", "-f", 文件}).状态, 0);
    fs::remove_all(下("仓/" + 链接));
    fs::create_directories(指向);
    写入(指向 + 文件.substr(链接.size()), "外");
    fs::create_directory_symlink(指向, 下("仓/" + 链接));
  };
  // The links themselves are ignored, so only the tracked files name them.
  写入(下("仓/外/.gitignore"), "/甲\n/丁\n/戊/己\n");
  写入(下("仓/外/内/.gitignore"), "/辛\n");
  跟踪后换成链接("外/甲/乙/丙.txt", "外/甲", 下("别处一"));
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出一")); }), "拒绝链接或非普通文件：" + 下("仓/外/甲"));
  EXPECT_FALSE(fs::exists(下("出一/甲")));
  fs::remove(下("仓/外/甲"));

  // A sensitive name below the link is reported as such.
  跟踪后换成链接("外/丁/.env", "外/丁", 下("别处二"));
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出二")); }), "候选源码含敏感文件，拒绝发布：丁/.env");
  fs::remove(下("仓/外/丁"));

  // Below a link into the package itself, deeper than a plain folder.
  跟踪后换成链接("外/戊/己/庚.txt", "外/戊/己", 下("仓/外/源"));
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出三")); }), "拒绝链接或非普通文件：" + 下("仓/外/戊/己"));
  fs::remove(下("仓/外/戊/己"));

  // A link in the nested package is the nested package's affair.
  跟踪后换成链接("外/内/辛/壬.txt", "外/内/辛", 下("别处三"));
  复制包(索引(), 外包(), 下("出四"));
  EXPECT_TRUE(fs::exists(下("出四/源/主。棠")));
  EXPECT_FALSE(fs::exists(下("出四/内")));
}

// Whatever Git lists below a .tzbuild or .tzbuild.nosync segment is passed
// over before any test, a name Git quotes there included; names that only
// contain those words are published.
TEST_F(发布工具_复制包测试, 发行区的路径按段跳过) {
  for (const char* 名 : {".tzbuild/a", "源/.tzbuild", "源/.tzbuild.nosync/b", ".tzbuild/c\"d", ".tzbuild/.env",
                         ".tzbuild.nosync/e\tf"}) {
    写入(下("仓/外/") + 名, "x");
  }
  for (const char* 名 : {".tzbuildx/a", "x.tzbuild/b", "源/.tzbuild.nosyncy", ".Tzbuild/c"}) 写入(下("仓/外/") + 名, "x");
  复制包(索引(), 外包(), 下("出"));
  std::vector<std::string> 所得;
  for (const auto& e : fs::recursive_directory_iterator(下("出"))) {
    if (e.is_regular_file()) 所得.push_back(fs::relative(e.path(), 下("出")).string());
  }
  std::sort(所得.begin(), 所得.end());
  EXPECT_EQ(所得, (std::vector<std::string>{".Tzbuild/c", ".tzbuildx/a", "x.tzbuild/b", "外。包。棠", "源/.tzbuild.nosyncy",
                                           "源/主。棠", "说明.文言.md", "说明.汉语.md"}));
  // Outside those folders a quoted name still stops the copy.
  写入(下("仓/外/.tzbuildx/g\"h"), "x");
  EXPECT_BYTES(事故([&] { 复制包(索引(), 外包(), 下("出二")); }), "源码文件名含需 Git 转义的字符，请先更名");
}

TEST_F(发布工具_测试, 收集发行文件深度优先且拒绝链接) {
  fs::create_directories(下("材/空/更空"));
  EXPECT_TRUE(收集发行文件(下("材")).是罄());
  写入(下("材/甲/乙/丙"), "x");
  写入(下("材/丁"), "y");
  auto 所得 = 向量(收集发行文件(下("材")));
  std::sort(所得.begin(), 所得.end());
  EXPECT_EQ(所得, (std::vector<字符串>{下("材/丁"), 下("材/甲/乙/丙")}));
  fs::create_symlink(下("材/丁"), 下("材/甲/链"));
  EXPECT_BYTES(事故([&] { 收集发行文件(下("材")); }), "材料中不能有符号链接：" + 下("材/甲/链"));
}

void 造文件(const std::string& 路径, std::uintmax_t 大小) {
  写入(路径, "");
  fs::resize_file(路径, 大小);
}

TEST_F(发布工具_测试, 发行限制的边界都通过再多一点都失败) {
  造文件(下("大/a"), 16777216);
  确认发行限制("Linux", 下("大"));
  造文件(下("大/a"), 16777217);
  EXPECT_BYTES(事故([&] { 确认发行限制("Linux", 下("大")); }), "文件超过 16 MiB：" + 下("大/a"));
  for (const char* 名 : {"a", "b", "c", "d"}) 造文件(下("总/") + 名, 16777216);
  确认发行限制("Linux", 下("总"));
  造文件(下("总/e"), 1);
  EXPECT_BYTES(事故([&] { 确认发行限制("Linux", 下("总")); }), "发行材料展开后超过 64 MiB");
}

TEST_F(发布工具_测试, 文件数先于大小检查) {
  for (int i = 0; i < 2048; ++i) 写入(下("多/") + std::to_string(i), "");
  确认发行限制("Linux", 下("多"));
  造文件(下("多/大"), 16777217);
  EXPECT_BYTES(事故([&] { 确认发行限制("Linux", 下("多")); }), "发行材料超过 2048 个文件");
}

}  // namespace
}  // namespace 棠舟
