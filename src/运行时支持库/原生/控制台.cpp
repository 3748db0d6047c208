#include "运行时支持库/原生/控制台.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/标准流.hpp"

namespace 棠舟 {
namespace {

void 写到(std::FILE* 流, const 字符串& 文字, bool 换行) {
  std::string_view 截断(文字.data(), 文字.size());
  截断 = 截断.substr(0, 截断.find('\0'));
  // The errno of the first of the three calls that fails is the one kept.
  errno = 0;
  bool 成 = std::fwrite(截断.data(), 1, 截断.size(), 流) == 截断.size();
  int 错误号 = errno;
  if (换行 && std::fputc('\n', 流) == EOF && 成) {
    成 = false;
    错误号 = errno;
  }
  if (std::fflush(流) != 0 && 成) {
    成 = false;
    错误号 = errno;
  }
  if (!成 && 流 == stdout) 记下标准输出失败(错误号);
}

void 检查长度(std::size_t 长) {
  if (长 > 字节串长度上限) 原生失败("字节串长度超过运行时上限");
}

// The process-wide terminal state. Trivially destructible, so the restore at
// exit can still use it while static objects are being destroyed.
struct 终端状态 {
  bool 已进入原始输入模式;
  termios 原终端设置;
  bool 已登记恢复;
};

终端状态& 终端() {
  static 终端状态 状态{};
  return 状态;
}

void 退出时恢复终端() { 棠舟_退出终端原始输入模式(); }

// One read of up to 长 bytes into 缓冲, repeated when a signal interrupts it.
ssize_t 读标准输入(char* 缓冲, std::size_t 长) {
  for (;;) {
    ssize_t 读到 = ::read(0, 缓冲, 长);
    if (读到 < 0 && errno == EINTR) continue;
    return 读到;
  }
}

}  // namespace

有 棠舟_打印字符串(const 字符串& 文字) {
  写到(stdout, 文字, false);
  return 元;
}

有 棠舟_打印行(const 字符串& 文字) {
  写到(stdout, 文字, true);
  return 元;
}

有 棠舟_标准错误打印行(const 字符串& 文字) {
  写到(stderr, 文字, true);
  return 元;
}

std::pair<爻, 字符串> 棠舟_尝试读取标准输入行() {
  char* 缓冲 = nullptr;
  std::size_t 容量 = 0;
  ssize_t 读到 = ::getline(&缓冲, &容量, stdin);
  if (读到 <= 0) {
    std::free(缓冲);
    return {阴, 字符串()};
  }
  std::size_t 长 = static_cast<std::size_t>(读到);
  if (缓冲[长 - 1] == '\n') --长;
  if (长 > 0 && 缓冲[长 - 1] == '\r') --长;
  检查长度(长);
  字符串 行(缓冲, 长);
  std::free(缓冲);
  return {阳, std::move(行)};
}

爻 棠舟_标准输入是终端() { return ::isatty(0) == 1; }
爻 棠舟_标准输出是终端() { return ::isatty(1) == 1; }

爻 棠舟_进入终端原始输入模式() {
  终端状态& 状态 = 终端();
  if (状态.已进入原始输入模式) return 阳;
  if (!::isatty(0) || ::tcgetattr(0, &状态.原终端设置) != 0) return 阴;
  termios 原始 = 状态.原终端设置;
  原始.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  原始.c_cflag |= CS8;
  原始.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  原始.c_cc[VMIN] = 1;
  原始.c_cc[VTIME] = 0;
  if (::tcsetattr(0, TCSAFLUSH, &原始) != 0) return 阴;
  状态.已进入原始输入模式 = true;
  if (!状态.已登记恢复) {
    std::atexit(退出时恢复终端);
    状态.已登记恢复 = true;
  }
  return 阳;
}

有 棠舟_退出终端原始输入模式() {
  终端状态& 状态 = 终端();
  if (状态.已进入原始输入模式) {
    ::tcsetattr(0, TCSAFLUSH, &状态.原终端设置);
    状态.已进入原始输入模式 = false;
  }
  return 元;
}

std::pair<爻, 字符串> 棠舟_读取终端按键() {
  constexpr std::size_t 序列上限 = 16;
  char 缓冲[序列上限];
  if (读标准输入(缓冲, 1) <= 0) return {阴, 字符串()};
  const unsigned char 首 = static_cast<unsigned char>(缓冲[0]);
  std::size_t 已有 = 1;
  if (首 == 0x1B) {
    // An escape sequence arrives in one burst; a lone Escape key is followed by
    // nothing within a few milliseconds.
    while (已有 < 序列上限) {
      pollfd 等待{0, POLLIN, 0};
      if (::poll(&等待, 1, 5) <= 0) break;
      ssize_t 读到 = ::read(0, 缓冲 + 已有, 序列上限 - 已有);
      if (读到 <= 0) break;
      已有 += static_cast<std::size_t>(读到);
    }
  } else {
    std::size_t 余 = (首 & 0xE0) == 0xC0 ? 1 : (首 & 0xF0) == 0xE0 ? 2 : (首 & 0xF8) == 0xF0 ? 3 : 0;
    while (余 > 0) {
      ssize_t 读到 = 读标准输入(缓冲 + 已有, 余);
      if (读到 <= 0) break;
      已有 += static_cast<std::size_t>(读到);
      余 -= static_cast<std::size_t>(读到);
    }
  }
  return {阳, 字符串(缓冲, 已有)};
}

}  // namespace 棠舟
