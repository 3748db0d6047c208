// Package files whose statements read in very many ways, end to end: the run
// ends within a CPU limit, and prints the parser's message (the work bound's,
// or a listing built only to the length that can be shown).
#include <filesystem>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;

const std::string 未捕捉头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";

class 解析上限测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = fs::canonical(临时.路径()).string() + "/根";
    测试::初始化仓库(根);
  }

  // zadodu planning over the work tree, under a CPU limit far above what the
  // run needs and far below what reading every way would take: 20 s (ended
  // by a signal past it). With 地址KiB, also under that address-space limit
  // (not with a memory checker, whose shadow memory alone passes any).
  测试::子进程结果 运行(long 地址KiB = 0) {
    std::string 限 = "ulimit -t 20";
    if (地址KiB > 0 && !测试::有内存检查器) 限 += " && ulimit -v " + std::to_string(地址KiB);
    const std::vector<std::string> 参数{"/bin/sh", "-c", 限 + " && exec \"$0\"", 测试::主程序路径()};
    auto 环境 = 测试::隔离环境(临时.下("家"));
    return 测试::运行程序(参数, "", 环境, 根);
  }

  测试::临时文件夹 临时;
  std::string 根;
};

std::string 重复(const std::string& 段, std::size_t 次) {
  std::string 出;
  for (std::size_t i = 0; i < 次; ++i) 出 += 段;
  return 出;
}

// 4^7 readings, each walking a list of 1,000 items: refused by the work bound.
TEST_F(解析上限测试, 理解众多的长语句以步数上限拒绝) {
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  写入(丙, 读出(丙) + "「依赖」者" + 重复("寻观诵", 7) + "「列」【" + 重复("『a』，", 1000) + "】也。\n");
  const auto r = 运行();
  EXPECT_EQ(r.信号, 0);
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准输出, "");
  EXPECT_BYTES(r.标准错误, 未捕捉头 + 丙 + "：\n无法解析，分析步数超过上限（250000）\n");
}

// 331 statements that each read 4^6 ways: any one alone stays under the work
// bound, the file's statements together do not.
TEST_F(解析上限测试, 一个文件的语句共用步数上限) {
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  std::string 文 = 读出(丙);
  for (int i = 0; i < 331; ++i) {
    文 += "「依赖" + std::to_string(i) + "」者" + 重复("寻观诵", 6) + "「列」【" + 重复("『a』，", 6) + "『a』】" +
          重复("之书", 6) + "也。\n";
  }
  ASSERT_LE(文.size(), 64 * 1024u);
  写入(丙, 文);
  const auto r = 运行();
  EXPECT_EQ(r.信号, 0);
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, 未捕捉头 + 丙 + "：\n无法解析，分析步数超过上限（250000）\n");
}

// A 126-byte file whose readings each die with a stack of their own, and a
// file of almost 1 MB whose readings each finish with a tree holding a
// 1,000,000-byte name: the listing stops at the length that can be shown.
TEST_F(解析上限测试, 按理解列出的诊断有界) {
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  const struct {
    std::string 文, 头;
  } 例们[] = {
      {"「」者寻观诵寻观诵寻「」者寻观诵寻承观诵寻观诵「」者寻观诵寻承观诵寻观诵「」【『』】",
       "无法解析，可能的理解：\n（已反转）式：「  」|··操作符(〇者〇也(〇者〇也)("},
      {重复("寻观诵", 6) + "「" + std::string(1000000, 'a') + "」" + 重复("之书", 10) + "。",
       "多于一个解法：\n近似文件操作(寻)[近似文件操作(观)[近似文件操作(诵)["},
  };
  for (const auto& [文, 头] : 例们) {
    写入(丙, 文);
    const auto r = 运行();
    EXPECT_EQ(r.信号, 0);
    EXPECT_EQ(r.状态, 1);
    const std::string 前 = 未捕捉头 + 丙 + "：\n" + 头;
    EXPECT_BYTES(r.标准错误.substr(0, 前.size()), 前);
    // 64 KiB shown, with a margin for the head and the cut.
    EXPECT_LE(r.标准错误.size(), 72 * 1024u);
    EXPECT_GE(r.标准错误.size(), 64 * 1024u);
  }
}

// One long lexeme under 2^6 readings, and a dense 附 chain under 2^2, each
// filling 64 KiB: the run ends within the bounds of such a file (here 20 s
// of CPU, and 128 MiB of address space, which holds its resident peak) with
// the message of the file. The index or name is read, and held, once for all
// readings; what the chain's readings build counts against the work bound.
TEST_F(解析上限测试, 长词素与密集附链在界内结束) {
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  const std::string 好 = 读出(丙);
  const std::string 前 = 重复("寻观诵", 6), 后 = 重复("之书", 18) + "。";
  // 好 + 头 + 单元×n + 尾 within 64 KiB, n as large as fits.
  const auto 满 = [&](const std::string& 头, const std::string& 单元, const std::string& 尾) {
    const std::size_t n = (64 * 1024 - 好.size() - 头.size() - 尾.size()) / 单元.size();
    return std::pair(好 + 头 + 重复(单元, n) + 尾, 重复(单元, n));
  };
  // The handler shows a message's first 64 KiB, cut at a character, and "…".
  const auto 显示 = [](const std::string& 消息) {
    if (消息.size() <= 65536) return 消息;
    std::size_t 止 = 65536;
    while ((static_cast<unsigned char>(消息[止]) & 0xC0) == 0x80) --止;
    return 消息.substr(0, 止) + "…";
  };
  // The outermost 寻 refuses what the other seventeen file operations make.
  const std::string 文件操作 =
      重复("近似文件操作(观)[近似文件操作(诵)[近似文件操作(寻)[", 5) + "近似文件操作(观)[近似文件操作(诵)[";
  const std::string 头 = "文件操作路径必须是结构路径表达式，得到：";
  const std::string 闭 = 重复("]", 17);
  struct 例 {
    std::string 文, 消息;
  };
  std::vector<例> 例们;
  // An index of 9s or 九s past 2^64 wraps to -1, as a shorter one would.
  for (const std::string 位 : {"9", "九"}) {
    例们.push_back({满(前 + "（「a」中「", 位, "」）" + 后).first, 头 + 文件操作 + "↓(-1)[「 a 」]" + 闭});
  }
  {
    const auto [文, 名] = 满(前 + "（「a」之「", "a", "」）" + 后);
    例们.push_back({文, 头 + 文件操作 + "↘" + 名 + "↙[「 a 」]" + 闭});
  }
  {
    const auto [文, 名] = 满(前 + "（会「", "a", "」而「y」）" + 后);
    例们.push_back({文, 头 + 文件操作 + "λ[" + 名 + ".「 y 」]" + 闭});
  }
  {
    const auto [文, 名] = 满(前 + "（虑「", "a", "」者「T」而「y」）" + 后);
    例们.push_back({文, 头 + 文件操作 + "虑[「 T 」；" + 名 + ".「 y 」]" + 闭});
  }
  例们.push_back({满("「依赖」者" + 重复("寻观诵", 2), "『』附", "『』" + 重复("之书", 6) + "也。\n").first,
                  "无法解析，分析步数超过上限（250000）"});
  for (const auto& [文, 消息] : 例们) {
    ASSERT_LE(文.size(), 64 * 1024u);
    ASSERT_GT(文.size(), 64 * 1024u - 64);
    写入(丙, 文);
    const auto r = 运行(128 * 1024);
    EXPECT_EQ(r.信号, 0) << 消息.substr(0, 120);
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准输出, "");
    EXPECT_BYTES(r.标准错误, 未捕捉头 + 显示(丙 + "：\n" + 消息) + "\n");
  }
}

}  // namespace
