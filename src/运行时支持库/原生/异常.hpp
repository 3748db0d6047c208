// What a raise carries up the stack, and the escape of an escape continuation.
#pragma once

#include <cstdint>
#include <utility>

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// The one exception type of raised errors. Deliberately not a std::exception:
// only protected runs and the outermost frame catch it.
struct 棠舟异常 {
  字符串 值;
};

// The escape of 以当前续延调用: only the call that made it catches it (by its
// serial number), and it passes every protected run untouched. The common base
// lets the outermost frame recognise a continuation called after its call
// returned, whatever its result type.
struct 续延逃逸基 {
  std::uint64_t 编号;
};

template <class T>
struct 续延逃逸 : 续延逃逸基 {
  续延逃逸(std::uint64_t 号, T 值_) : 续延逃逸基{号}, 值(std::move(值_)) {}
  T 值;
};

// Serial numbers of escape continuations, so nested calls of the same result
// type tell their escapes apart.
inline std::uint64_t 下个续延编号() {
  static std::uint64_t 计数 = 0;
  return ++计数;
}

}  // namespace 棠舟
