#include "运行时支持库/原生/失败.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/标准流.hpp"

namespace 棠舟 {
namespace {

// Writers of console texts stop at the first NUL byte.
void 写到标准错误(std::string_view 文字) {
  std::string_view 截断 = 文字.substr(0, 文字.find('\0'));
  std::fwrite(截断.data(), 1, 截断.size(), stderr);
}

}  // namespace

字符串 显示控制字符(std::string_view 文字) {
  static constexpr char 数位[] = "0123456789abcdef";
  字符串 出;
  出.reserve(文字.size());
  for (const char 字 : 文字) {
    const auto 字节 = static_cast<unsigned char>(字);
    if ((字节 < 0x20 && 字 != '\n' && 字 != '\t') || 字节 == 0x7F) {
      const char 转义[] = {'\\', 'x', 数位[字节 >> 4], 数位[字节 & 0xF]};
      出.append(转义, 4);
    } else {
      出.push_back(字);
    }
  }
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
  // Escaping never shortens a byte, so one byte past the limit of the message
  // is enough to show it cut; the rest is never escaped.
  const std::string_view 前部(值.data(), std::min(值.size(), 未捕捉消息上限 + 1));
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
