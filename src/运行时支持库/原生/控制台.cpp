#include "运行时支持库/原生/控制台.hpp"

#include <cstdio>
#include <string_view>

namespace 棠舟 {
namespace {

void 写到(std::FILE* 流, const 字符串& 文字, bool 换行) {
  std::string_view 截断(文字.data(), 文字.size());
  截断 = 截断.substr(0, 截断.find('\0'));
  std::fwrite(截断.data(), 1, 截断.size(), 流);
  if (换行) std::fputc('\n', 流);
  std::fflush(流);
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

}  // namespace 棠舟
