// A faulty package file among valid ones, end to end: whichever stage of the
// reader refuses it (lexer, parser, decoder, a field check), the run names the
// file and the message, and no nesting depth ends the program by a signal.
#include <algorithm>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "发布夹具.hpp"
#include "testkit.hpp"
#include "运行时支持库/原生/失败.hpp"

namespace {

namespace fs = std::filesystem;
using 测试::写入;
using 测试::读出;

const std::string 未捕捉头 = "未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n";

std::string 替换一次(std::string 文字, const std::string& 旧, const std::string& 新) {
  const auto 位 = 文字.find(旧);
  if (位 == std::string::npos) throw std::runtime_error("fixture text lacks " + 旧);
  return 文字.replace(位, 旧.size(), 新);
}

// A work tree (a Git work tree, owner o) and a fake toolchain beside it.
class 包文件错误测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    根 = fs::canonical(临时.路径()).string() + "/根";
    工具链 = 临时.下("工具链");
    测试::初始化仓库(根);
    测试::写假工具链(工具链);
  }

  测试::子进程结果 运行(std::vector<std::string> 参数, const std::string& 栈 = "") {
    参数.insert(参数.begin(), 测试::主程序路径());
    if (!栈.empty()) 参数.insert(参数.begin(), {"/bin/sh", "-c", "ulimit -s " + 栈 + " && exec \"$0\" \"$@\""});
    auto 环境 = 测试::隔离环境(临时.下("家"));
    记录.加入(环境);
    return 测试::运行程序(参数, "", 环境, 根);
  }

  测试::临时文件夹 临时;
  测试::临时记录 记录{临时.路径()};  // the staging folders the runs make
  std::string 根, 工具链;
};

struct 错例 {
  const char* 名;
  std::string (*改)(const std::string&);  // the valid text → the faulty one
  std::string 消息;                       // after the path prefix
  bool 自带路径 = false;                  // the message names the file itself
};

// Raised by the lexer, the parser, the decoder and each field check, in that order.
const std::vector<错例>& 错例们() {
  static const std::vector<错例> 表{
      {"Lexer", [](const std::string& t) { return t + "『未完"; }, "未关闭的字符串"},
      {"Parser", [](const std::string& t) { return 替换一次(t, "也。", "也"); },
       "未定义优先级关系：〇也〇 与 〇者〇也"},
      // Each 寻观诵 reads four ways, and every way stays alive until the
      // operand: ten of them pass the bound on readings kept at once.
      {"ParserReadings",
       [](const std::string& t) {
         std::string 串;
         for (int i = 0; i < 10; ++i) 串 += "寻观诵";
         return t + "「依赖」者" + 串 + "「甲」也。";
       },
       "无法解析，可能的理解过多（超过 100000 种）"},
      {"DecoderShape", [](const std::string& t) { return t + "「甲」即『a』也。"; },
       "棠构文件顶层只允许“名称者值也。”，字段「甲」不合法"},
      {"DecoderRepeat", [](const std::string& t) { return t + "「简介」者『又』也。"; }, "棠构配置含重复字段「简介」"},
      {"UnknownField", [](const std::string& t) { return t + "「名字」者『x』也。"; }, "含未知字段「名字」", true},
      {"Deps", [](const std::string& t) { return t + "「依赖」者『甲』也。"; }, "依赖字段必须是列"},
      {"Type", [](const std::string& t) { return 替换一次(t, "「典」【「种类」者『库』也】", "『库』"); },
       "类型必须是含种类的典"},
      {"Native", [](const std::string& t) { return t + "「原生」者「列」【】也。"; }, "原生字段必须是典"},
      {"Name", [](const std::string& t) { return 替换一次(t, "『丙』", "『丁』"); }, "名称必须与包文件名一致"},
      {"Owner", [](const std::string& t) { return 替换一次(t, "『o』", "『a/b』"); }, "名称含非法路径或控制字符：a/b"},
      {"Version", [](const std::string& t) { return 替换一次(t, "『0.1.0』", "『0.1』"); },
       "版本应为三个十进制整数，如 0.1.0"},
      {"Summary", [](const std::string& t) { return 替换一次(t, "『示例包』", "『』"); }, "简介不可为空"},
      {"Docs", [](const std::string& t) { return 替换一次(t, "『说明.文言.md』", "『说明.md』"); },
       "说明文件必须使用对应的 .汉语.md 或 .文言.md 后缀"},
      {"SystemLibs",
       [](const std::string& t) { return t + "「原生」者「典」【「系统依赖」者「列」【『a b』】也】也。"; },
       "系统库名只接受 ASCII 字母、数字及 _ + - ."},
  };
  return 表;
}

// Discovery reads every package file before the plan, in every mode, so the
// faulty file ends the run with the uncaught-error output naming it.
TEST_F(包文件错误测试, 发现时的错误在计划与打包模式都指出文件) {
  测试::写包(根 + "/甲", "甲", "o");
  测试::写包(根 + "/乙", "乙", "o", "0.2.0", "tzdemo", "甲");
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  const std::string 好 = 读出(丙);
  for (const 错例& e : 错例们()) {
    写入(丙, e.改(好));
    const std::string 期望 = 未捕捉头 + (e.自带路径 ? "包配置：" + 丙 : 丙 + "：\n") + e.消息 + "\n";
    for (const std::vector<std::string>& 参数 :
         std::vector<std::vector<std::string>>{{}, {"--打包", "--工具链", 工具链}}) {
      const auto r = 运行(参数);
      EXPECT_EQ(r.状态, 1) << e.名;
      EXPECT_BYTES(r.标准输出, "") << e.名;
      EXPECT_BYTES(r.标准错误, 期望) << e.名 << " " << 参数.size();
      EXPECT_FALSE(fs::exists(根 + "/.tzbuild")) << e.名;
    }
  }
}

// A file that turns faulty after discovery (the first package's build step
// rewrites it) fails only the packages that read it again: m through the
// graph resolution's index, z through its own re-read.
TEST_F(包文件错误测试, 发现之后才坏的文件只使读它的包失败) {
  测试::写包(根 + "/a", "a", "o");
  测试::写包(根 + "/m", "m", "o");
  const std::string z = 测试::写包(根 + "/z", "z", "o");
  const std::string 坏 = 替换一次(读出(z), "『0.1.0』", "『0.1』");
  写入(临时.下("坏文本"), 坏);
  const std::string 构建 = 读出(工具链 + "/tz棠构");
  写入(工具链 + "/tz棠构",
       替换一次(构建, "#!/bin/sh\n",
                "#!/bin/sh\n[ \"$1\" = 类型检查 ] && cp '" + 临时.下("坏文本") + "' '" + z + "'\n"));
  const auto r = 运行({"--打包", "--工具链", 工具链});
  EXPECT_EQ(r.状态, 1);
  EXPECT_EQ(r.信号, 0);
  const std::string& 出 = r.标准输出;
  EXPECT_NE(出.find("已打包："), std::string::npos) << 出;
  EXPECT_NE(出.find("失败：所有者「o」的包「m」：" + z +
                    "：\n版本应为三个十进制整数，如 0.1.0\n处理：所有者「o」的包「z」\n"
                    "失败：所有者「o」的包「z」：" +
                    z + "：\n版本应为三个十进制整数，如 0.1.0\n"),
            std::string::npos)
      << 出;
  EXPECT_NE(出.find("批次结束，总数：3，失败：2\n"), std::string::npos) << 出;
  EXPECT_BYTES(r.标准错误, "");
}

// 「列」 or 「典」 nested in 依赖 as deep as a file within the size limit
// holds: read to the end and refused with the field's message, on the default
// stack and on a 256 KiB one.
TEST_F(包文件错误测试, 上限内最深的嵌套依赖被读完并以字段消息拒绝) {
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  const std::string 好 = 读出(丙);
  // What the levels may take: the limit less the rest of the file.
  const std::size_t 余量 = (std::size_t{1} << 20) - 好.size() - 64;
  const std::string 列开 = "「列」【", 列闭 = "】", 典开 = "「典」【「甲」者", 典闭 = "也】";
  const std::size_t 列层 = 余量 / (列开.size() + 列闭.size()), 典层 = 余量 / (典开.size() + 典闭.size());
  ASSERT_GT(列层, 60000u);
  ASSERT_GT(典层, 30000u);
  std::string 列值, 典值;
  for (std::size_t i = 0; i < 列层; ++i) 列值 += 列开;
  列值 += "『甲』";
  for (std::size_t i = 0; i < 列层; ++i) 列值 += 列闭;
  for (std::size_t i = 0; i < 典层; ++i) 典值 += 典开;
  典值 += "『甲』";
  for (std::size_t i = 0; i < 典层; ++i) 典值 += 典闭;
  const std::vector<std::pair<std::string, std::string>> 例们{
      {列值, "依赖列表的每项必须是包名字符串或含所有者、包字段的典"},
      {典值, "依赖字段必须是列"},
  };
  for (const auto& [值, 消息] : 例们) {
    写入(丙, 好 + "「依赖」者" + 值 + "也。\n");
    ASSERT_LE(fs::file_size(丙), std::uintmax_t{1} << 20);
    for (const std::string 栈 : {"", "256"}) {
      const auto r = 运行({}, 栈);
      EXPECT_EQ(r.信号, 0) << 栈;
      EXPECT_EQ(r.状态, 1) << 栈;
      EXPECT_BYTES(r.标准错误, 未捕捉头 + 丙 + "：\n" + 消息 + "\n");
    }
  }
}

// A package file over 1 MiB is refused when its turn to be read comes, from
// its size alone: the files read before it are read as before (a fault there
// is still the one reported), and a file of exactly 1 MiB is read. The inner
// package b is always read after the outer a.
TEST_F(包文件错误测试, 超过1MiB的包文件在轮到它时即被拒绝) {
  const std::string a = 测试::写包(根 + "/a", "a", "o");
  const std::string b = 测试::写包(根 + "/a/b", "b", "o");
  const std::string 好a = 读出(a), 好b = 读出(b);
  constexpr std::size_t 上限 = std::size_t{1} << 20;
  // Line feeds after the last statement change nothing of the file's meaning.
  auto 补到 = [](const std::string& 文本, std::size_t 字节) { return 文本 + std::string(字节 - 文本.size(), '\n'); };
  const std::string 坏版本 = std::regex_replace(好a, std::regex("0\\.1\\.0"), "0.1");
  const std::string 超限 = "包描述文件超过 1 MiB";
  struct 例 {
    const char* 名;
    std::string a文本, b文本;
    std::string 标准错误;  // "" for a plan that lists both
  };
  const std::vector<例> 例们{
      {"b over", 好a, 补到(好b, 上限 + 1), 未捕捉头 + b + "：\n" + 超限 + "\n"},
      {"a over, b faulty", 补到(好a, 上限 + 1), 好b + "『未完", 未捕捉头 + a + "：\n" + 超限 + "\n"},
      {"a faulty, b over", 坏版本, 补到(好b, 上限 + 1),
       未捕捉头 + a + "：\n版本应为三个十进制整数，如 0.1.0\n"},
      {"both exactly 1 MiB", 补到(好a, 上限), 补到(好b, 上限), ""},
  };
  for (const 例& e : 例们) {
    写入(a, e.a文本);
    写入(b, e.b文本);
    for (const std::vector<std::string>& 参数 :
         std::vector<std::vector<std::string>>{{}, {"--打包", "--工具链", 工具链}}) {
      if (e.标准错误.empty() && !参数.empty()) continue;
      const auto r = 运行(参数);
      EXPECT_BYTES(r.标准错误, e.标准错误) << e.名;
      if (e.标准错误.empty()) {
        EXPECT_EQ(r.状态, 0) << e.名;
        EXPECT_BYTES(r.标准输出, "所有者「o」的包「a」  版本：0.1.0\n所有者「o」的包「b」  版本：0.1.0\n"
                                 "以上仅为计划；加 --打包 或 --发布 执行。\n");
      } else {
        EXPECT_EQ(r.状态, 1) << e.名;
        EXPECT_BYTES(r.标准输出, "") << e.名;
        EXPECT_FALSE(fs::exists(根 + "/.tzbuild")) << e.名;
      }
    }
  }
  // Far larger than memory, and never read: refused all the same. (A file
  // system without holes in files cannot make one.)
  写入(a, 好a);
  std::error_code 错;
  fs::resize_file(b, std::uintmax_t{1} << 40, 错);
  if (错) GTEST_SKIP() << "no sparse file: " << 错.message();
  const auto r = 运行({});
  fs::remove(b);
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, 未捕捉头 + b + "：\n" + 超限 + "\n");
}

// The uncaught-error output of a message, its control characters shown as
// escapes.
::testing::AssertionResult 未捕捉输出为(const std::string& 实际, const std::string& 消息) {
  return 测试::字节相同(实际, 未捕捉头 + 棠舟::显示控制字符(消息) + "\n");
}

// An owner holding a NUL (which would cut every path made from it), an ESC, a
// DEL or a C1 control (CSI, NEL) is refused by the name rule, naming the
// file, and the C1 bytes are shown escaped.
TEST_F(包文件错误测试, 所有者含控制字符的文件被拒绝并指出文件) {
  测试::写包(根 + "/甲", "甲", "o");
  const std::string 丙 = 测试::写包(根 + "/丙", "丙", "o");
  const std::string 好 = 读出(丙);
  for (const std::string& 所有者 : {std::string("示\0例", 7), std::string("示\x1b例"), std::string("示\x7f"),
                                   std::string("示\xc2\x9b" "2J"), std::string("\xc2\x85例")}) {
    写入(丙, std::regex_replace(好, std::regex("『o』"), "『" + 所有者 + "』"));
    for (const std::vector<std::string>& 参数 :
         std::vector<std::vector<std::string>>{{}, {"--打包", "--工具链", 工具链}}) {
      const auto r = 运行(参数);
      EXPECT_EQ(r.状态, 1) << 测试::码点(所有者);
      EXPECT_BYTES(r.标准输出, "") << 测试::码点(所有者);
      EXPECT_TRUE(未捕捉输出为(r.标准错误, 丙 + "：\n名称含非法路径或控制字符：" + 所有者));
      EXPECT_EQ(r.标准错误.find("\xc2\x9b"), std::string::npos);
      EXPECT_EQ(r.标准错误.find("\xc2\x85"), std::string::npos);
      EXPECT_FALSE(fs::exists(根 + "/.tzbuild"));
    }
  }
}

// A package file whose own name gives no valid short name ends discovery
// naming the file.
TEST_F(包文件错误测试, 文件名不合规的包文件在发现时被指出) {
  测试::写包(根 + "/甲", "甲", "o");
  const std::vector<std::pair<std::string, std::string>> 例们{
      {"。包。棠", "包或模块名称不可为空、点或双点"},
      {"..。包。棠", "包或模块名称不可为空、点或双点"},
      {"a\\b。包。棠", "名称含非法路径或控制字符：a\\b"},
  };
  for (const auto& [文件名, 消息] : 例们) {
    const std::string 路径 = 根 + "/坏/" + 文件名;
    写入(路径, "");
    for (const std::vector<std::string>& 参数 :
         std::vector<std::vector<std::string>>{{}, {"--打包", "--工具链", 工具链}}) {
      const auto r = 运行(参数);
      EXPECT_EQ(r.状态, 1) << 文件名;
      EXPECT_BYTES(r.标准输出, "") << 文件名;
      EXPECT_BYTES(r.标准错误, 未捕捉头 + 路径 + "：\n" + 消息 + "\n") << 文件名;
    }
    fs::remove(路径);
  }
}

}  // namespace
