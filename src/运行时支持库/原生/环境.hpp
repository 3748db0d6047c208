// Environment natives: variables, the system the program was built for, and
// the process exit.
#pragma once

#include <utility>
#include <vector>

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// (阳, the value) when the variable is set, an empty value included; (阴, "")
// otherwise. The name is used up to its first NUL.
std::pair<爻, 字符串> 棠舟_获取环境变量(const 字符串& 名称);

// Removes the variable from this process's environment, so that no child
// started later inherits it. The name is used up to its first NUL.
void 棠舟_删除环境变量(const 字符串& 名称);

// The names of this process's environment variables, in the environment's
// order; an entry without "=" is all name.
std::vector<字符串> 棠舟_环境变量名们();

// Fixed when the program is built; the running system is not asked.
constexpr 爻 棠舟_运行于Windows() {
#if defined(_WIN32)
  return 阳;
#else
  return 阴;
#endif
}
constexpr 爻 棠舟_运行于MacOS() {
#if defined(__APPLE__)
  return 阳;
#else
  return 阴;
#endif
}
constexpr 爻 棠舟_运行于Linux() {
#if defined(__linux__)
  return 阳;
#else
  return 阴;
#endif
}

// The ordinary exit: output flushed, exit actions run; the system reports the
// low eight bits of the status (1 for 0 when a write of standard output
// failed, 标准流.hpp).
[[noreturn]] void 棠舟_退出进程(整数 状态);

}  // namespace 棠舟
