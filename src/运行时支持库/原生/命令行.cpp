/*
 * Holds the command line in one function-local static. 记录命令行 replaces its contents, and the
 * getters read from it, so they give an empty name and no arguments until it has run.
 */
#include "运行时支持库/原生/命令行.hpp"

#include <cstring>
#include <vector>

namespace 棠舟 {
namespace {

struct 命令行 {
  字符串 程序名;
  std::vector<字符串> 参数;
};

命令行& 本进程命令行() {
  static 命令行 记录;
  return 记录;
}

// Leaving out the terminating NUL makes this a prefix test.
bool 是标记(const char* 参数) { return std::strncmp(参数, 性能分析标记, sizeof 性能分析标记 - 1) == 0; }

}  // namespace

void 记录命令行(int 个数, const char* const* 参数) {
  命令行& 记录 = 本进程命令行();
  记录 = {};
  if (个数 <= 0) return;
  记录.程序名 = 参数[0];
  int i = 1;
  while (i < 个数 && 是标记(参数[i])) ++i;
  for (; i < 个数; ++i) 记录.参数.emplace_back(参数[i]);
}

字符串 棠舟_获取命令行程序名() { return 本进程命令行().程序名; }

混合数组引用类 棠舟_获取命令行参数() {
  const auto& 参数 = 本进程命令行().参数;
  const 整数 n = static_cast<整数>(参数.size());
  auto 元素 = 棠舟_新建未初始化引用数组<字符串>(n);
  for (整数 i = 0; i < n; ++i) 棠舟_写入引用数组(参数[static_cast<std::size_t>(i)], i, 元素);
  混合数组引用类 结果(2);
  结果.写(0, 元素);
  结果.写(1, n);
  return 结果;
}

}  // namespace 棠舟
