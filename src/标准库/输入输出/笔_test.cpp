#include "标准库/输入输出/笔.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/引用.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

const 字符串 带零 = 字符串("前\0后", 7);

std::string 重复(const std::string& 文字, int 次) {
  std::string 出;
  for (int i = 0; i < 次; ++i) 出 += 文字;
  return 出;
}

TEST(笔, 写出到第一个零字节为止) {
  EXPECT_BYTES(测试::捕获输出(1, [] { 打印(""); }), "");
  EXPECT_BYTES(测试::捕获输出(1, [] { 打印行(""); }), "\n");
  EXPECT_BYTES(测试::捕获输出(1,
                              [] {
                                打印("a");
                                打印(带零);
                                打印行(带零);
                                写(带零);
                                写("");
                              }),
               "a前前\n前\n\n");
  EXPECT_BYTES(测试::捕获输出(2, [] { 标准错误打印行(带零); }), "前\n");
}

// Runs the child with a mode and standard input, expecting status 0.
std::string 子进程输出(const std::vector<std::string>& 参数, const std::string& 输入) {
  std::vector<std::string> 命令{测试::子程序路径()};
  命令.insert(命令.end(), 参数.begin(), 参数.end());
  测试::子进程结果 结果 = 测试::运行程序(命令, 输入);
  EXPECT_EQ(结果.状态, 0) << 结果.标准错误;
  return 结果.标准输出;
}

TEST(笔, 读取标准输入行) {
  const std::pair<std::string, std::string> 各情形[] = {
      {"", "阴 \n"},
      {"a\r\nb", "阳 61\n阳 62\n阴 \n"},
      {"\n", "阳 \n阴 \n"},
      {"x\r", "阳 78\n阴 \n"},
      {"a\n\n", "阳 61\n阳 \n阴 \n"},
      {"\r\r\n", "阳 0d\n阴 \n"},  // one "\r" only
      {"\rx\n", "阳 0d78\n阴 \n"},
      {std::string("a\0b\n", 4), "阳 610062\n阴 \n"},
  };
  for (const auto& [输入, 期望] : 各情形) {
    EXPECT_BYTES(子进程输出({"lines"}, 输入), 期望) << 测试::码点(输入);
  }
}

TEST(笔, 读取按键) {
  const std::pair<std::string, std::string> 各情形[] = {
      {"", "阴 \n"},
      {"a中", "阳 61\n阳 e4b8ad\n阴 \n"},
      {"\xc3\xa9\xf0\x9f\x98\x80", "阳 c3a9\n阳 f09f9880\n阴 \n"},
      {"\xe4\xb8", "阳 e4b8\n阴 \n"},  // the input ends inside a character
      {"\x80\xff\xf8", "阳 80\n阳 ff\n阳 f8\n阴 \n"},
      // An escape sequence takes what is already there, at most 16 bytes.
      {"\x1b[A", "阳 1b5b41\n阴 \n"},
      {"\x1b" + std::string(20, 'x'), "阳 1b" + 重复("78", 15) + "\n" + 重复("阳 78\n", 5) + "阴 \n"},
  };
  for (const auto& [输入, 期望] : 各情形) {
    EXPECT_BYTES(子进程输出({"keys"}, 输入), 期望) << 测试::码点(输入);
  }
}

TEST(笔, 不是终端时原始模式给阴) { EXPECT_BYTES(子进程输出({"terminal-tests"}, "x"), "阴 阴 阴\n"); }

// A pseudo-terminal for the child: the test keeps the terminal side open, so
// it can read the settings while the child runs and after it has ended.
class 伪终端 {
 public:
  伪终端() {
    EXPECT_EQ(::openpty(&主_, &从_, nullptr, nullptr, nullptr), 0);
    ::tcgetattr(从_, &原设置_);
  }
  ~伪终端() {
    if (pid_ > 0) {  // a failed step left the child waiting for keys
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(主_);
    ::close(从_);
  }

  void 启动(const std::vector<std::string>& 参数) {
    std::vector<std::string> 命令{测试::子程序路径()};
    命令.insert(命令.end(), 参数.begin(), 参数.end());
    std::vector<char*> argv;
    for (auto& a : 命令) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      for (int fd : {0, 1, 2}) ::dup2(从_, fd);
      ::close(主_);
      ::close(从_);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }

  void 输入(const std::string& 字节) {
    ASSERT_EQ(::write(主_, 字节.data(), 字节.size()), static_cast<ssize_t>(字节.size()));
  }

  // Reads the child's output until it holds 文字 (at most ten seconds).
  bool 等到(const std::string& 文字) {
    auto 截止 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (输出_.find(文字) == std::string::npos) {
      if (std::chrono::steady_clock::now() > 截止) return false;
      pollfd p{主_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char 缓冲[256];
      ssize_t r = ::read(主_, 缓冲, sizeof 缓冲);
      if (r > 0) 输出_.append(缓冲, static_cast<std::size_t>(r));
    }
    return true;
  }

  // Its exit status (at most ten seconds, reading what it still writes;
  // after that it is killed and the status is -1).
  int 等待结束() {
    auto 截止 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int 状态 = 0;
    while (::waitpid(pid_, &状态, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > 截止) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
      }
      pollfd p{主_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char 缓冲[256];
      ssize_t r = ::read(主_, 缓冲, sizeof 缓冲);
      if (r > 0) 输出_.append(缓冲, static_cast<std::size_t>(r));
    }
    pid_ = -1;
    return WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
  }

  termios 当前设置() const {
    termios t{};
    ::tcgetattr(从_, &t);
    return t;
  }
  const termios& 原设置() const { return 原设置_; }
  const std::string& 输出() const { return 输出_; }

 private:
  int 主_ = -1, 从_ = -1;
  pid_t pid_ = -1;
  termios 原设置_{};
  std::string 输出_;
};

bool 与原设置相同(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

class 笔_原始模式 : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(笔_原始模式, 按键逐个读取且退出时恢复终端) {
  const auto& [结束方式, 期望状态] = GetParam();
  伪终端 终端;
  终端.启动({"raw", 结束方式});
  // Entering twice: 阳 both times.
  ASSERT_TRUE(终端.等到("进入 阳 阳\r\n")) << 终端.输出();
  const termios 原始 = 终端.当前设置();
  EXPECT_EQ(原始.c_lflag & (ECHO | ICANON | IEXTEN | ISIG), 0u);
  EXPECT_EQ(原始.c_iflag & (BRKINT | ICRNL | INPCK | ISTRIP | IXON), 0u);
  EXPECT_EQ(原始.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(原始.c_cc[VMIN], 1);
  EXPECT_EQ(原始.c_cc[VTIME], 0);
  EXPECT_EQ(原始.c_oflag, 终端.原设置().c_oflag);  // output processing stays: "\n" is written "\r\n"

  const std::pair<std::string, std::string> 各键[] = {
      {"a", "61"},    {"中", "e4b8ad"}, {"\x1b[A", "1b5b41"},  // one write, so the sequence arrives at once
      {"\x1b", "1b"},                                          // a lone Escape: nothing follows within the wait
      {"\r", "0d"},                                            // no carriage-return translation
      {"\x03", "03"},                                          // no signal from the interrupt character
  };
  for (const auto& [字节, 十六进制] : 各键) {
    终端.输入(字节);
    ASSERT_TRUE(终端.等到("键 " + 十六进制 + "\r\n")) << 终端.输出();
  }
  // A character whose bytes come apart is still one key.
  终端.输入("\xc3");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  终端.输入("\xa9");
  ASSERT_TRUE(终端.等到("键 c3a9\r\n")) << 终端.输出();

  终端.输入("q");
  if (结束方式 == "leave") {
    ASSERT_TRUE(终端.等到("离开\r\n")) << 终端.输出();
    EXPECT_TRUE(与原设置相同(终端.当前设置(), 终端.原设置()));
    终端.输入("x\n");
  }
  EXPECT_EQ(终端.等待结束(), 期望状态);
  EXPECT_TRUE(与原设置相同(终端.当前设置(), 终端.原设置()));
}

INSTANTIATE_TEST_SUITE_P(笔_结束方式, 笔_原始模式,
                         ::testing::Values(std::make_tuple("return", 0), std::make_tuple("exit", 3),
                                           std::make_tuple("raise", 1), std::make_tuple("native-fail", 1),
                                           std::make_tuple("leave", 0)),
                         [](const auto& 信息) {
                           std::string 名 = std::get<0>(信息.param);
                           for (char& c : 名) c = c == '-' ? '_' : c;
                           return 名;
                         });

// The debug dump.
template <int N>
auto 嵌套元组() {
  if constexpr (N == 0) {
    return 整数{1};
  } else {
    return std::make_tuple(嵌套元组<N - 1>());
  }
}

整数 某函数(整数 x) { return x; }

// A later type adds its dump by specialising 值转储.
struct 样例变体 {
  整数 号;
  字符串 名;
};

}  // namespace

template <>
struct 值转储<样例变体> {
  static void 写(std::string& 出, const 样例变体& v, 整数 深度) { 转储构造器(出, 深度, v.号, v.名, 列<整数>{1}); }
};

namespace {

TEST(笔_调试打印, 转储行) {
  EXPECT_BYTES(测试::捕获输出(2, [] { 调试打印("x", 整数{42}); }), "[棠舟通用值打印] x: 整数：42\n");
  EXPECT_BYTES(测试::捕获输出(2, [] { 调试打印("对", std::make_pair(整数{1}, 2.5)); }),
               "[棠舟通用值打印] 对: 元组(2): [整数：1, 小数：2.500000]\n");
  EXPECT_BYTES(测试::捕获输出(2, [] { 棠舟_打印通用值(带零, 元); }), "[棠舟通用值打印] 前: （空值）\n");
}

TEST(笔_调试打印, 各种值的转储) {
  const std::pair<std::string, std::string> 各情形[] = {
      {转储文字(元), "（空值）"},
      {转储文字(整数{-9}), "整数：-9"},
      {转储文字(-0.0), "小数：-0.000000"},
      {转储文字(std::nan("")), "小数：nan"},
      {转储文字(阳), "爻：阳"},
      {转储文字(阴), "爻：阴"},
      {转储文字(字符串("中文")), "堆字节串（长度：6）"},
      {转储文字("abc"), "静态字节串（长度：3）"},
      {转储文字(std::tuple<>()), "元组(0): []"},
      {转储文字(std::make_tuple(整数{1}, 字符串(""), 阴)), "元组(3): [整数：1, 堆字节串（长度：0）, 爻：阴]"},
      {转储文字(缀(整数{7}, 罄)), "<构造器(2)：元组(2): [整数：7, <构造器(1)：元组(0): []>]>"},
      {转储文字(样例变体{3, "ab"}),
       "<构造器(3)：元组(2): [堆字节串（长度：2）, <构造器(2)：元组(2): [整数：1, <构造器(1)：元组(0): []>]>]>"},
      {转储文字(std::make_pair(列<整数>(), 可有(整数{3}))),
       "元组(2): [<构造器(1)：元组(0): []>, <构造器(1)：元组(1): [整数：3]>]"},
      // Ten levels below the top are shown; the eleventh is "...".
      {转储文字(嵌套元组<10>()), 重复("元组(1): [", 10) + "整数：1" + 重复("]", 10)},
      {转储文字(嵌套元组<11>()), 重复("元组(1): [", 11) + "..." + 重复("]", 11)},
      {转储文字(嵌套元组<12>()), 重复("元组(1): [", 11) + "..." + 重复("]", 11)},
  };
  for (const auto& [实际, 期望] : 各情形) EXPECT_BYTES(实际, 期望);

  EXPECT_EQ(转储文字(&某函数).rfind("函数指针：0x", 0), 0u);
  EXPECT_EQ(转储文字(新引用(整数{1})).rfind("静态对象指针：0x", 0), 0u);
}

}  // namespace
}  // namespace 棠舟
