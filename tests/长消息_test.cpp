// A package file near the size limit whose error quotes a tree that prints to
// many times the file, end to end: the uncaught-error output is the first
// 64 KiB of the whole message, then "…", and the whole message is never made.
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;

const std::string 未捕捉头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";

using 测试::有内存检查器;

std::string 重复(const std::string& 片, std::size_t 次) {
  std::string 出;
  出.reserve(片.size() * 次);
  for (std::size_t i = 0; i < 次; ++i) 出 += 片;
  return 出;
}

// What the uncaught-error handler shows of a longer message: its first 64 KiB
// cut back to a character boundary, then "…".
std::string 截断显示(const std::string& 消息) {
  std::size_t 止 = 65536;
  while ((static_cast<unsigned char>(消息[止]) & 0xC0) == 0x80) --止;
  return 消息.substr(0, 止) + "…";
}

struct 运行结果 {
  int 状态 = -1;
  std::string 标准错误;
  long 峰值KiB = 0;
};

class 长消息测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = fs::canonical(临时.路径()).string() + "/根";
    测试::初始化仓库(根);
    甲 = 测试::写包(根 + "/甲", "甲", "o");
    好 = 读出(甲);
  }

  // zadodu (the plan) in the work tree, with its own peak resident size from
  // wait4, so that no other child of this process counts.
  运行结果 运行() {
    auto 环境 = 测试::隔离环境(临时.下("家"));
    记录.加入(环境);
    std::vector<std::string> 环境行 = 测试::子进程环境(环境);
    const std::vector<char*> envp = 测试::指针表(环境行);
    std::string 程序 = 测试::主程序路径();
    char* argv[] = {程序.data(), nullptr};
    const std::string 错文件 = 临时.下("错");
    malloc_trim(0);  // the child's peak begins with what this process holds
    const pid_t 子 = fork();
    if (子 < 0) throw std::runtime_error("fork");
    if (子 == 0) {
      const int 空 = open("/dev/null", O_RDWR);
      const int 错 = open(错文件.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (空 < 0 || 错 < 0 || chdir(根.c_str()) != 0) _exit(126);
      dup2(空, 0);
      dup2(空, 1);
      dup2(错, 2);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
    运行结果 结果;
    int 状态 = 0;
    rusage 用量{};
    if (wait4(子, &状态, 0, &用量) != 子) throw std::runtime_error("wait4");
    结果.状态 = WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
    结果.标准错误 = 读出(错文件);
    结果.峰值KiB = 用量.ru_maxrss;
    return 结果;
  }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};
  std::string 根, 甲, 好;
};

const std::string 串型 = "类型判断[内建：《《内建类型：字符串》》[]；";

// The tree of 「a」附 … 「a」附 X (个数 links): each link a typed binding of
// the left operand around the rest, its two fresh names drawn innermost first
// from 起号.
std::string 附链文字(std::size_t 个数, long 起号, const std::string& 末) {
  std::string 出;
  for (std::size_t i = 个数; i >= 1; --i) {
    出 += "虑[" + 串型 + "「 a 」]；附左" + std::to_string(起号 + 2 * static_cast<long>(i - 1)) + ".虑[" + 串型;
  }
  出 += 末;
  for (std::size_t i = 1; i <= 个数; ++i) {
    出 += "]；附右" + std::to_string(起号 + 2 * static_cast<long>(i - 1) + 1) + "." + 串型 +
          "外部调用[『棠舟_字符串拼接』[]；元组[2；1]]]]]";
  }
  return 出;
}

const std::string 消息头 = "：\n棠构配置不支持此表达式：";

// The first fresh name the chain draws in this file: read from the message of
// a single link, which is short enough to be shown whole.
long 起号于(const std::string& 错误输出) {
  static const std::regex 号("附左([0-9]+)\\.");
  std::smatch m;
  if (!std::regex_search(错误输出, m, 号)) throw std::runtime_error("no fresh name in " + 错误输出);
  return std::stol(m[1]);
}

// A chain of 附 near 1 MiB prints a text about thirty times the file. Short
// chains, shown whole, fix the shape of the text; the long one shows exactly
// the first 64 KiB of that whole text.
TEST_F(长消息测试, 附链的消息截断显示) {
  写入(甲, 好 + "「依赖」者「a」附「b」也。");
  const auto 一 = 运行();
  ASSERT_EQ(一.状态, 1);
  const long 起号 = 起号于(一.标准错误);
  for (const std::size_t 个数 : {1, 2, 3, 150}) {
    写入(甲, 好 + "「依赖」者" + 重复("「a」附", 个数) + "「b」也。");
    const auto r = 运行();
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准错误, 未捕捉头 + 甲 + 消息头 + 附链文字(个数, 起号, "「 b 」") + "\n");
  }
  const std::size_t 个数 = (1048576 - 好.size() - 100) / std::string("「a」附").size();
  const std::string 文本 = 好 + "「依赖」者" + 重复("「a」附", 个数) + "「b」也。";
  ASSERT_LE(文本.size(), 1048576u);
  ASSERT_GT(文本.size(), 1048000u);
  写入(甲, 文本);
  const std::string 消息 = 甲 + 消息头 + 附链文字(个数, 起号, "「 b 」");
  ASSERT_GT(消息.size(), 20000000u);
  const auto r = 运行();
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, 未捕捉头 + 截断显示(消息) + "\n");
}

// A string of newlines near 1 MiB, each shown as "「：换行：」" in the quoted
// tree: the whole message would be eighteen times the file, and the run stays
// near the size of the file.
TEST_F(长消息测试, 换行串的消息截断显示且不建全文) {
  写入(甲, 好 + "「依赖」者「a」附「b」也。");
  const auto 一 = 运行();
  ASSERT_EQ(一.状态, 1);
  const long 起号 = 起号于(一.标准错误);
  const std::size_t 行数 = 1048576 - 好.size() - 100;
  写入(甲, 好 + "「依赖」者「a」附『" + std::string(行数, '\n') + "』也。");
  const auto r = 运行();
  const std::string 消息 = 甲 + 消息头 + 附链文字(1, 起号, "『" + 重复("「：换行：」", 行数) + "』[]");
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, 未捕捉头 + 截断显示(消息) + "\n");
  // Against the run on the short file, since a child's peak counts what it
  // shared with this process before its exec.
  if (!有内存检查器) {
    EXPECT_LT(r.峰值KiB - 一.峰值KiB, 12 * 1024) << r.峰值KiB << " KiB against " << 一.峰值KiB;
  }
}

}  // namespace
