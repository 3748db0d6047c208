/*
 * Sends one labelled dump line to standard error, the label cut at its first NUL.
 */
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

void 写通用值行(const 字符串& 标签, const std::string& 转储) {
  std::string 行 = "[棠舟通用值打印] ";
  行 += std::string_view(标签).substr(0, std::string_view(标签).find('\0'));
  行 += ": ";
  行 += 转储;
  行 += '\n';
  std::fwrite(行.data(), 1, 行.size(), stderr);
}

}  // namespace 棠舟
