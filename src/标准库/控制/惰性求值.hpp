// 行: runs a suspended computation. Nothing is cached; each call runs it again.
#pragma once

#include <utility>

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// A suspended computation is a function of 有 (or a nullary C++ callable).
template <class F>
decltype(auto) 行(F&& 计算) {
  return 以元调用(std::forward<F>(计算));
}

}  // namespace 棠舟
