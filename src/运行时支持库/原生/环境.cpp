/*
 * Reads, removes and lists variables of the process environment, and ends the process with a
 * status that reflects failed standard output.
 */
#include "运行时支持库/原生/环境.hpp"

#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/标准流.hpp"

extern char** environ;

namespace 棠舟 {

std::pair<爻, 字符串> 棠舟_获取环境变量(const 字符串& 名称) {
  const char* 值 = std::getenv(名称.c_str());
  if (值 == nullptr) return {阴, 字符串()};
  const std::size_t 长 = std::strlen(值);
  if (长 > 字节串长度上限) 原生失败("字节串长度超过运行时上限");
  return {阳, 字符串(值, 长)};
}

void 棠舟_删除环境变量(const 字符串& 名称) { unsetenv(名称.c_str()); }

std::vector<字符串> 棠舟_环境变量名们() {
  std::vector<字符串> 名们;
  for (char** 项 = environ; *项 != nullptr; ++项) {
    const char* 等号 = std::strchr(*项, '=');
    // The first "=" ends the name, so "A=b=c" gives "A".
    名们.emplace_back(*项, 等号 == nullptr ? std::strlen(*项) : static_cast<std::size_t>(等号 - *项));
  }
  return 名们;
}

// The flush inside 计入标准输出失败 must precede exit, while the status can still change.
void 棠舟_退出进程(整数 状态) { std::exit(计入标准输出失败(static_cast<int>(状态))); }

}  // namespace 棠舟
