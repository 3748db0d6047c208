#include "运行时支持库/原生/失败.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace 棠舟 {
namespace {

// Writers of console texts stop at the first NUL byte.
void 写到标准错误(std::string_view 文字) {
  std::string_view 截断 = 文字.substr(0, 文字.find('\0'));
  std::fwrite(截断.data(), 1, 截断.size(), stderr);
}

}  // namespace

void 原生失败(std::string_view 消息) {
  写到标准错误(消息);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(1);
}

void 原生失败(std::string_view 细节行, std::string_view 消息) {
  写到标准错误(细节行);
  std::fputc('\n', stderr);
  原生失败(消息);
}

void 全局异常处理器(const 字符串& 值) {
  std::fputs("未捕捉的棠舟异常：\n尝试打印异常值（打印过程也可能失败）：\n", stderr);
  std::fflush(stderr);
  写到标准错误(值);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(1);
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
