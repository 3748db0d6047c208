#pragma once

#include "运行时支持库/原生/引用.hpp"

namespace 棠舟 {

// The same value, retyped; no conversion happens. Typed C++ keeps the type.
template <class T>
T 不安全转换(T 值) {
  return 棠舟_不安全转换(std::move(值));
}

}  // namespace 棠舟
