// Reference cells and arrays: shared mutable storage with identity. Every
// holder of a cell sees every write. No primitive tests a bound or a length.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "运行时支持库/原生/值.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

namespace 引用细节 {
// Stamps for cell contents, unique over the process: a new cell and every
// write take the next one.
inline constinit std::uint64_t 末次写号 = 0;
inline std::uint64_t 下个写号() { return ++末次写号; }
}  // namespace 引用细节

template <class T>
class 引用类 {
 public:
  explicit 引用类(T 初值) : 格_(std::make_shared<格体>(std::move(初值))) {}
  // The same cell, its storage (count and contents in one block) from 分配.
  template <class 分配器>
  引用类(std::allocator_arg_t, const 分配器& 分配, T 初值) : 格_(std::allocate_shared<格体>(分配, std::move(初值))) {}
  const T& 读() const { return 格_->值; }
  void 写(T 值) const {
    格_->值 = std::move(值);
    格_->写号 = 引用细节::下个写号();
  }
  friend bool operator==(const 引用类& a, const 引用类& b) { return a.格_ == b.格_; }
  const void* 身份() const { return 格_.get(); }
  // Equal at two moments only when the cell was not written in between; no
  // two cells share one, so a remembered stamp never matches a newer cell.
  std::uint64_t 写号() const { return 格_->写号; }

 private:
  struct 格体 {
    explicit 格体(T 初值) : 值(std::move(初值)), 写号(引用细节::下个写号()) {}
    T 值;
    std::uint64_t 写号;
  };
  std::shared_ptr<格体> 格_;
};

template <class T>
class 数组引用类 {
  // An unwritten slot needs some content; a type without a default value is
  // held in an optional instead.
  static constexpr bool 直接存放 = std::is_default_constructible_v<T>;
  using 槽 = std::conditional_t<直接存放, T, std::optional<T>>;

 public:
  数组引用类() : 槽_(std::make_shared<std::vector<槽>>()) {}
  数组引用类(T 填充, 整数 长度)
      : 槽_(std::make_shared<std::vector<槽>>(static_cast<std::size_t>(长度), 槽(std::move(填充)))) {}
  static 数组引用类 未初始化(整数 长度) {
    数组引用类 a;
    a.槽_->resize(static_cast<std::size_t>(长度));
    return a;
  }
  const T& 读(整数 序数) const {
    const 槽& 这格 = (*槽_)[static_cast<std::size_t>(序数)];
    if constexpr (直接存放) {
      return 这格;
    } else {
      return *这格;
    }
  }
  void 写(整数 序数, T 值) const { (*槽_)[static_cast<std::size_t>(序数)] = std::move(值); }
  const void* 身份() const { return 槽_.get(); }

 private:
  std::shared_ptr<std::vector<槽>> 槽_;
};

// Slots of different types; a slot holds nothing until it is first written.
class 混合数组引用类 {
 public:
  explicit 混合数组引用类(整数 长度) : 槽_(std::make_shared<std::vector<std::any>>(static_cast<std::size_t>(长度))) {}
  template <class T>
  const T& 读(整数 序数) const {
    return std::any_cast<const T&>((*槽_)[static_cast<std::size_t>(序数)]);
  }
  template <class T>
  void 写(整数 序数, T 值) const {
    (*槽_)[static_cast<std::size_t>(序数)] = std::move(值);
  }
  const void* 身份() const { return 槽_.get(); }

 private:
  std::shared_ptr<std::vector<std::any>> 槽_;
};

template <class T>
引用类<T> 棠舟_新建引用(T 值) {
  return 引用类<T>(std::move(值));
}
template <class T>
const T& 棠舟_读取引用(const 引用类<T>& 格) {
  return 格.读();
}
template <class T>
有 棠舟_写入引用(T 值, const 引用类<T>& 格) {
  格.写(std::move(值));
  return 元;
}
template <class T>
数组引用类<T> 棠舟_新建引用数组(T 填充, 整数 长度) {
  return 数组引用类<T>(std::move(填充), 长度);
}
template <class T>
数组引用类<T> 棠舟_新建未初始化引用数组(整数 长度) {
  return 数组引用类<T>::未初始化(长度);
}
template <class T>
const T& 棠舟_读取引用数组(const 数组引用类<T>& 数组, 整数 序数) {
  return 数组.读(序数);
}
template <class T>
有 棠舟_写入引用数组(T 值, 整数 序数, const 数组引用类<T>& 数组) {
  数组.写(序数, std::move(值));
  return 元;
}
template <class T>
T 棠舟_不安全转换(T 值) {
  return 值;
}

// Cells and arrays are objects with identity, not constructor values.
template <class T>
struct 值转储<引用类<T>> {
  static void 写(std::string& 出, const 引用类<T>& 格, 整数) { 出 += "静态对象指针：" + 指针文字(格.身份()); }
};
template <class T>
struct 值转储<数组引用类<T>> {
  static void 写(std::string& 出, const 数组引用类<T>& a, 整数) { 出 += "静态对象指针：" + 指针文字(a.身份()); }
};
template <>
struct 值转储<混合数组引用类> {
  static void 写(std::string& 出, const 混合数组引用类& a, 整数) { 出 += "静态对象指针：" + 指针文字(a.身份()); }
};

}  // namespace 棠舟
