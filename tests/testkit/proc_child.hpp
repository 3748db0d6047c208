// What the tests need to know of the helper program zd_proc_child
// (tests/testkit/proc_child.cpp), which the subprocess tests run.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace 测试 {

// The byte at position i of the pattern that "interleave" writes,
// for the stream 'o' (standard output) or 'e' (standard error). The two
// streams differ, so a mix-up or a lost chunk shows.
inline char 样式字节(char 流, std::size_t i) {
  return static_cast<char>((流 == 'o' ? 'a' : 'A') + (i * 7 + i / 4093) % 26);
}

// The path of zd_proc_child (ZADODU_PROC_CHILD, set by ctest).
inline std::string 进程助手路径() {
  const char* 值 = std::getenv("ZADODU_PROC_CHILD");
  if (值 == nullptr) throw std::runtime_error("ZADODU_PROC_CHILD is not set; run the tests through ctest");
  return 值;
}

}  // namespace 测试
