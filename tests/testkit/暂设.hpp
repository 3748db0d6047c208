// A setting changed for the length of a test.
#pragma once

#include <utility>

#include "标准库/语言核心/引用.hpp"

namespace 测试 {

// Sets a setting for the length of a scope and puts the old value back.
template <class T>
class 暂设 {
 public:
  暂设(const 棠舟::引用类<T>& 格, T 新值) : 格_(格), 旧值_(棠舟::读引用(格)) { 棠舟::写引用(格_, std::move(新值)); }
  ~暂设() { 棠舟::写引用(格_, 旧值_); }

 private:
  const 棠舟::引用类<T>& 格_;
  T 旧值_;
};

}  // namespace 测试
