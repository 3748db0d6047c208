/*
 * Exercises package contexts from their text form to their use in resolving imports. The text
 * tests turn an index into canonical text and back, and pin the message for malformed records. The
 * storing tests check how a text is given a numbered file below the current directory, including
 * under concurrent processes. The last test joins both: a context file is enabled, its index and
 * file name land in process-wide cells, and imports are then resolved through them.
 */
#include "构建基础/包上下文.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "分叉运行.hpp"
#include "testkit.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/语言核心/引用.hpp"
#include "编译器核心/编译步骤/语法分析/导入解析.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;

const 字符串 头 = "棠构包上下文二\n";

// A temporary folder that is the current directory for the length of a test
// (the store works relative to it), with real package files in it.
class 工作夹 {
 public:
  工作夹() : 原目录_(获取当前路径()), 根(真实路径(夹_.路径())) { EXPECT_EQ(::chdir(根.c_str()), 0); }
  // The body runs before the members are destroyed, so the process has left the folder by the time
  // 夹_ goes. With two of these in one test, the later one returns to the earlier one's folder
  // first.
  ~工作夹() { EXPECT_EQ(::chdir(原目录_.c_str()), 0); }
  字符串 文件(const 字符串& 相对, const 字符串& 内容 = "") const {
    写文件(根 + "/" + 相对, 内容);
    return 根 + "/" + 相对;
  }
  字符串 读(const 字符串& 相对) const { return 读文件(根 + "/" + 相对); }

 private:
  测试::临时文件夹 夹_;
  字符串 原目录_;

 public:
  // Declared last because members are initialised in declaration order and this one is computed
  // from 夹_. It is the real path, since contexts reject paths that pass through links.
  const 字符串 根;
};

// Puts the cells back as start-up made them.
class 清上下文 {
 public:
  // The cells outlive a test, so an index left enabled here would be seen by whichever test runs
  // next in the process.
  ~清上下文() {
    写引用(包上下文索引(), 包索引());
    写引用(包上下文缓存号(), 字符串());
  }
};

TEST(包上下文_文本, 编码与解码) {
  EXPECT_BYTES(编码包上下文(罄), 头);
  EXPECT_TRUE(解码包上下文(头).是罄());
  工作夹 w;
  const 字符串 甲 = w.文件("甲/甲。包。棠");
  const 字符串 乙 = w.文件("乙/乙。包。棠");
  // Out of order, with blank lines and a final line feed.
  const 字符串 手写 = 头 + "x\t乙\t" + 乙 + "\n\n\t甲\t" + 甲 + "\tx\t乙\n";
  const 包索引 索引 = 解码包上下文(手写);
  // Decoding sorts the records: 甲 has the empty owner and comes before the 乙 owned by x, although
  // the text lists them the other way round.
  const 包索引 期望{{"", "甲", 甲, {{"x", "乙"}}}, {"x", "乙", 乙, 罄}};
  EXPECT_EQ(索引, 期望);
  const 字符串 规范 = 头 + "\t甲\t" + 甲 + "\tx\t乙\nx\t乙\t" + 乙;
  EXPECT_BYTES(编码包上下文(索引), 规范);
  EXPECT_EQ(解码包上下文(规范), 索引);
  // Encoding validates nothing but line feeds and tabs.
  EXPECT_BYTES(编码包上下文({{"", "..", "相对", 罄}}), 头 + "\t..\t相对");
  EXPECT_BYTES(事故([] { 编码包上下文({{"", "a", "p", {{"o\n", "b"}}}}); }), "包上下文字段不能包含换行或制表符");
  EXPECT_BYTES(事故([] { 编码包上下文({{"", "a\t", "p", 罄}}); }), "包上下文字段不能包含换行或制表符");
}

TEST(包上下文_文本, 解码错误) {
  工作夹 w;
  const 字符串 甲 = w.文件("甲/甲。包。棠");
  w.文件("别/x.txt");
  ASSERT_EQ(::symlink((w.根 + "/甲").c_str(), (w.根 + "/链").c_str()), 0);
  // The 链 row names an existing file through a linked folder, so only the comparison with its real
  // path rejects it. In the row where 甲 depends on x's 甲, one import name would have two meanings.
  const std::vector<std::pair<字符串, 字符串>> 表{
      {"", "不支持的包上下文格式"},
      {"棠构包上下文二\r\n", "不支持的包上下文格式"},
      {"棠构包上下文一\n", "不支持的包上下文格式"},
      {头 + "\t甲", "包上下文记录不完整"},
      {头 + "\t甲\t" + 甲 + "\tx", "包上下文依赖字段必须成对出现"},
      {头 + "\t乙\t" + 甲, "上下文包名与包文件名不一致"},
      {头 + "\t甲\t" + w.根 + "/甲/x.txt", "不是包描述文件：" + w.根 + "/甲/x.txt"},
      {头 + "\t甲\t" + w.根 + "/./甲/甲。包。棠", "包上下文要求规范的绝对包文件路径"},
      {头 + "\t甲\t" + w.根 + "/链/甲。包。棠", "包上下文要求规范的绝对包文件路径"},
      {头 + "a/b\t甲\t" + 甲, "名称含非法路径或控制字符：a/b"},
      {头 + "\t甲\t" + 甲 + "\t\t..", "包或模块名称不可为空、点或双点"},
      {头 + "\t甲\t" + 甲 + "\tx\t甲", "可见包名冲突：甲 中的「甲」；自身与直接依赖为：甲，所有者「x」的包「甲」"},
      {头 + "\t甲\t" + 甲 + "\n\t甲\t" + 甲, "包名冲突：甲\n" + 甲 + "\n" + 甲},
  };
  for (const auto& 例 : 表) EXPECT_BYTES(事故([&] { 解码包上下文(例.first); }), 例.second);
  // A relative path of an existing file.
  EXPECT_BYTES(事故([&] { 解码包上下文(头 + "\t甲\t甲/甲。包。棠"); }), "包上下文要求规范的绝对包文件路径");
  EXPECT_TRUE(测试::原生失败于([&] { 解码包上下文(头 + "\t无\t" + w.根 + "/无。包。棠"); }, "无法取得真实路径\n"));
}

TEST(包上下文_存放, 编号与复用) {
  工作夹 w;
  // Numbers start at 1 and grow only for a text not yet stored; storing the same text again
  // returns the existing path. The empty text is a text like the others and gets file 3.
  const 字符串 一 = 存放上下文("甲");
  EXPECT_BYTES(一, w.根 + "/.tzbuild/棠构上下文/1.上下文");
  EXPECT_BYTES(存放上下文("甲"), 一);
  EXPECT_BYTES(w.读(".tzbuild/棠构上下文/1.上下文"), "甲");
  EXPECT_BYTES(存放上下文("乙"), w.根 + "/.tzbuild/棠构上下文/2.上下文");
  EXPECT_BYTES(存放上下文(""), w.根 + "/.tzbuild/棠构上下文/3.上下文");
  EXPECT_BYTES(存放上下文(""), w.根 + "/.tzbuild/棠构上下文/3.上下文");
  struct stat 状态;
  ASSERT_EQ(::stat(".tzbuild/棠构上下文/1.上下文", &状态), 0);
  EXPECT_EQ(状态.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(".tzbuild/棠构上下文/锁", &状态), 0);
  EXPECT_EQ(状态.st_size, 0);
  EXPECT_EQ(状态.st_mode & 0777, 0600u);
  for (const char* 夹 : {".tzbuild", ".tzbuild/棠构上下文"}) {
    ASSERT_EQ(::lstat(夹, &状态), 0);
    EXPECT_TRUE(S_ISDIR(状态.st_mode));
    EXPECT_EQ(状态.st_mode & 0777, 0700u) << 夹;
  }
  // A longer text that begins like file 1 is another text.
  EXPECT_BYTES(存放上下文("甲乙"), w.根 + "/.tzbuild/棠构上下文/4.上下文");
  // A text larger than one read chunk.
  const 字符串 大(10000, 'x');
  EXPECT_BYTES(存放上下文(大), w.根 + "/.tzbuild/棠构上下文/5.上下文");
  EXPECT_BYTES(存放上下文(大), w.根 + "/.tzbuild/棠构上下文/5.上下文");
}

TEST(包上下文_存放, 搜索止于第一个空号) {
  工作夹 w;
  w.文件(".tzbuild/棠构上下文/1.上下文", "别的");
  w.文件(".tzbuild/棠构上下文/3.上下文", "甲");
  // File 3 already holds this text, but number 2 is free, so the search never reaches it and a
  // second copy is written.
  EXPECT_BYTES(存放上下文("甲"), w.根 + "/.tzbuild/棠构上下文/2.上下文");
  // A folder in place of a number is skipped.
  工作夹 v;
  v.文件(".tzbuild/棠构上下文/1.上下文/x", "");
  EXPECT_BYTES(存放上下文("甲"), v.根 + "/.tzbuild/棠构上下文/2.上下文");
}

// Several processes storing at once: the lock serialises the search and the
// write, so one text ends as one file and different texts get their own.
TEST(包上下文_存放, 多进程同时存放) {
  工作夹 w;
  const 字符串 甲(300000, 'a');
  const 字符串 乙(300000, 'b');
  std::vector<pid_t> 子们;
  std::vector<int> 读端们;
  for (int i = 0; i < 16; ++i) {
    int 管[2];
    ASSERT_EQ(::pipe(管), 0);
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child reports its letter and path through the pipe and leaves by _exit, so w's
    // destructor does not run in it.
    if (pid == 0) {
      ::close(管[0]);
      const 字符串 路径 = 存放上下文(i % 2 == 0 ? 甲 : 乙);
      const 字符串 行 = (i % 2 == 0 ? "甲" : "乙") + 字符串("\t") + 路径;
      (void)!::write(管[1], 行.data(), 行.size());
      ::_exit(0);
    }
    ::close(管[1]);
    子们.push_back(pid);
    读端们.push_back(管[0]);
  }
  std::vector<字符串> 甲路径们, 乙路径们;
  for (std::size_t i = 0; i < 子们.size(); ++i) {
    字符串 行;
    char 缓冲[4096];
    // The read returns 0 once every write end is closed. The parent closes its own copy right
    // after each fork, so later children do not inherit it.
    for (ssize_t n; (n = ::read(读端们[i], 缓冲, sizeof 缓冲)) > 0;) 行.append(缓冲, static_cast<std::size_t>(n));
    ::close(读端们[i]);
    int 状态 = 0;
    ASSERT_EQ(::waitpid(子们[i], &状态, 0), 子们[i]);
    ASSERT_TRUE(WIFEXITED(状态) && WEXITSTATUS(状态) == 0) << 行;
    const std::size_t 分 = 行.find('\t');
    ASSERT_NE(分, 字符串::npos);
    (行.substr(0, 分) == "甲" ? 甲路径们 : 乙路径们).push_back(行.substr(分 + 1));
  }
  ASSERT_EQ(甲路径们.size(), 8u);
  ASSERT_EQ(乙路径们.size(), 8u);
  for (const 字符串& x : 甲路径们) EXPECT_BYTES(x, 甲路径们[0]);
  for (const 字符串& x : 乙路径们) EXPECT_BYTES(x, 乙路径们[0]);
  EXPECT_NE(甲路径们[0], 乙路径们[0]);
  const 字符串 夹 = w.根 + "/.tzbuild/棠构上下文/";
  // Which text becomes file 1 depends on which process gets the lock first, so both outcomes are
  // accepted.
  EXPECT_TRUE(甲路径们[0] == 夹 + "1.上下文" || 甲路径们[0] == 夹 + "2.上下文") << 甲路径们[0];
  EXPECT_TRUE(乙路径们[0] == 夹 + "1.上下文" || 乙路径们[0] == 夹 + "2.上下文") << 乙路径们[0];
  EXPECT_FALSE(路径存在(夹 + "3.上下文"));
  EXPECT_BYTES(读文件(甲路径们[0]), 甲);
  EXPECT_BYTES(读文件(乙路径们[0]), 乙);
}

TEST(包上下文_存放, 致命失败) {
  工作夹 w;
  w.文件("别处/x", "");
  ASSERT_EQ(::symlink("别处", ".tzbuild"), 0);
  EXPECT_TRUE(测试::原生失败于([] { 存放上下文("甲"); }, "包上下文目录不是普通目录\n"));
  工作夹 v;
  v.文件(".tzbuild/棠构上下文/目标", "甲");
  // The link leads to a file with exactly the wanted text, yet it is a fatal failure, neither
  // reused nor skipped as a folder would be.
  ASSERT_EQ(::symlink("目标", ".tzbuild/棠构上下文/1.上下文"), 0);
  EXPECT_TRUE(测试::原生失败于([] { 存放上下文("甲"); }, "无法读取包上下文\n"));
  工作夹 u;
  u.文件(".tzbuild", "");
  EXPECT_TRUE(测试::原生失败于([] { 存放上下文("甲"); }, "包上下文目录不是普通目录\n"));
}

TEST(包上下文_启用, 启用后解析导入) {
  清上下文 清;
  工作夹 w;
  EXPECT_FALSE(已启用包上下文(元));
  EXPECT_BYTES(事故([] { 确认包上下文输入("x。棠"); }), "缺少包上下文，请使用 tz棠构 构建 包名");
  EXPECT_BYTES(事故([] { 解析导入文件名("x。棠", {"乙"}); }), "缺少包上下文，请使用 tz棠构 构建 包名");
  const 字符串 甲 = w.文件("甲/甲。包。棠");
  const 字符串 甲主 = w.文件("甲/主。棠");
  const 字符串 乙 = w.文件("乙/乙。包。棠");
  const 字符串 乙总集 = w.文件("乙/总集。棠");
  // Written out of order: the store keeps the canonical text as file 1.
  const 字符串 手写 = w.文件("手写.上下文", 头 + "x\t乙\t" + 乙 + "\n\t甲\t" + 甲 + "\tx\t乙\n");
  启用包上下文(手写);
  EXPECT_TRUE(已启用包上下文(元));
  EXPECT_BYTES(读引用(包上下文缓存号()), "1.上下文");
  EXPECT_BYTES(w.读(".tzbuild/棠构上下文/1.上下文"), 编码包上下文(读引用(包上下文索引())));
  // The one-segment import 乙 names a package, and resolves to that package's 总集。棠.
  EXPECT_BYTES(解析导入文件名(甲主, {"乙"}), 乙总集);
  // Dependencies work in one direction: 甲 declares 乙, which gives 乙 no right to import 甲.
  EXPECT_BYTES(事故([&] { 解析导入文件名(乙总集, {"甲"}); }), "未声明直接依赖：所有者「x」的包「乙」 → 甲");
  EXPECT_BYTES(事故([&] { 确认包上下文输入(甲主); }), "<none>");
  EXPECT_BYTES(事故([&] { 确认包上下文输入(甲); }), "包描述文件不能作为编译入口");
  const 字符串 外 = w.文件("外/x。棠");
  EXPECT_BYTES(事故([&] { 确认包上下文输入(外); }), "文件不属于已发现的包：" + 外);
  // A bad context leaves the enabled one in place.
  const 字符串 坏 = w.文件("坏.上下文", "坏");
  EXPECT_BYTES(事故([&] { 启用包上下文(坏); }), "不支持的包上下文格式");
  EXPECT_BYTES(读引用(包上下文缓存号()), "1.上下文");
}

}  // namespace
}  // namespace 棠舟
