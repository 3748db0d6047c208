#include "运行时支持库/原生/失败.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/标准流.hpp"

namespace 棠舟 {
namespace {

// The length of the well-formed UTF-8 character that starts at 文字[i], or 0
// when the byte there begins none (the second byte's range rules out overlong
// forms, surrogates and code points above U+10FFFF).
std::size_t 合法字符长(std::string_view 文字, std::size_t i) {
  const auto 字节 = [&](std::size_t k) { return static_cast<unsigned char>(文字[k]); };
  const unsigned char 首 = 字节(i);
  std::size_t 长 = 0;
  unsigned char 次低 = 0x80, 次高 = 0xBF;
  if (首 >= 0xC2 && 首 <= 0xDF) {
    长 = 2;
  } else if (首 >= 0xE0 && 首 <= 0xEF) {
    长 = 3;
    if (首 == 0xE0) 次低 = 0xA0;
    if (首 == 0xED) 次高 = 0x9F;
  } else if (首 >= 0xF0 && 首 <= 0xF4) {
    长 = 4;
    if (首 == 0xF0) 次低 = 0x90;
    if (首 == 0xF4) 次高 = 0x8F;
  } else {
    return 0;
  }
  if (文字.size() - i < 长 || 字节(i + 1) < 次低 || 字节(i + 1) > 次高) return 0;
  for (std::size_t k = i + 2; k < i + 长; ++k) {
    if ((字节(k) & 0xC0) != 0x80) return 0;
  }
  return 长;
}

// The escaped form of 文字 as a run of pieces: text to keep as it is, and
// escapes of four bytes, each handed to 写 in order.
template <class 写段>
void 逐段显示(std::string_view 文字, 写段 写) {
  static constexpr char 数位[] = "0123456789abcdef";
  const auto 转义 = [&](unsigned char 字节) {
    const char 形[] = {'\\', 'x', 数位[字节 >> 4], 数位[字节 & 0xF]};
    写(std::string_view(形, 4));
  };
  std::size_t 段首 = 0;  // the start of the bytes kept but not yet written
  for (std::size_t i = 0; i < 文字.size();) {
    const auto 字节 = static_cast<unsigned char>(文字[i]);
    std::size_t 长 = 1;
    bool 显 = 字节 >= 0x20 && 字节 != 0x7F;
    if (字节 < 0x80) {
      显 = 显 || 字节 == '\n' || 字节 == '\t';
    } else {
      // A byte of no well-formed character is shown alone; the next one is
      // looked at afresh. U+0080 to U+009F are C1 controls, which terminals
      // may obey.
      长 = std::max<std::size_t>(合法字符长(文字, i), 1);
      显 = 长 > 1 && !(字节 == 0xC2 && static_cast<unsigned char>(文字[i + 1]) <= 0x9F);
    }
    if (!显) {
      if (i > 段首) 写(文字.substr(段首, i - 段首));
      for (std::size_t k = i; k < i + 长; ++k) 转义(static_cast<unsigned char>(文字[k]));
      段首 = i + 长;
    }
    i += 长;
  }
  if (文字.size() > 段首) 写(文字.substr(段首));
}

// Writers of console texts stop at the first NUL byte; what comes before it
// may hold a path or a name from outside, so it is shown escaped. Nothing is
// allocated: a native may fail for want of memory.
void 写到标准错误(std::string_view 文字) {
  逐段显示(文字.substr(0, 文字.find('\0')), [](std::string_view 段) { std::fwrite(段.data(), 1, 段.size(), stderr); });
}

}  // namespace

字符串 显示控制字符(std::string_view 文字) {
  字符串 出;
  出.reserve(文字.size());
  逐段显示(文字, [&](std::string_view 段) { 出.append(段); });
  return 出;
}

字符串 截取前部(std::string_view 文字, std::size_t 上限) {
  if (文字.size() <= 上限) return 字符串(文字);
  // A character is at most one leading byte and three continuation bytes.
  std::size_t 止 = 上限;
  for (int i = 0; i < 3 && 止 > 0 && (static_cast<unsigned char>(文字[止]) & 0xC0) == 0x80; ++i) --止;
  字符串 出(文字.substr(0, 止));
  出 += "…";
  return 出;
}

void 原生失败(std::string_view 消息) {
  写到标准错误(消息);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(计入标准输出失败(1));
}

void 原生失败(std::string_view 细节行, std::string_view 消息) {
  写到标准错误(细节行);
  std::fputc('\n', stderr);
  原生失败(消息);
}

void 全局异常处理器(const 字符串& 值) {
  std::fputs("未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n", stderr);
  std::fflush(stderr);
  // Escaping never shortens a byte, and a character is at most four bytes: the
  // first limit + 4 bytes escape as the whole message does up to one byte past
  // the limit, which is all the cut looks at. The rest is never escaped.
  const std::string_view 前部(值.data(), std::min(值.size(), 未捕捉消息上限 + 4));
  const 字符串 显示 = 截取前部(显示控制字符(前部), 未捕捉消息上限);
  std::fwrite(显示.data(), 1, 显示.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(计入标准输出失败(1));
}

void 内部错误(std::string_view 消息, std::string_view 转储) {
  写到标准错误(消息);
  std::fputc('\n', stderr);
  写到标准错误(转储);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace 棠舟
