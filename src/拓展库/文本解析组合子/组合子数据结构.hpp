// 解析结果, 成功解析, 失败解析, 解析器, 构造解析器, 运行解析器.
//
// A parser is a pure function from a character stream to a result; it keeps no
// state, so backtracking is running it again on an earlier stream. Success and
// failure both carry the stream where parsing stopped: a failure has consumed
// input exactly when its position differs from the position it was given.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "标准库/数据结构/字符流术.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 失败解析 (原因, 剩余): a failure carries no value, so it converts to a result
// of any value type (like 罄 to a list).
struct 失败解析型 {
  字符串 原因;
  字符流 剩余;
};
inline 失败解析型 失败解析(字符串 原因, 字符流 剩余) { return {std::move(原因), std::move(剩余)}; }

// 成功解析 (1) or 失败解析 (2).
template <class 甲>
class 解析结果 {
 public:
  enum 构造器 : 整数 { 成功号 = 1, 失败号 };

  解析结果(失败解析型 失败) : 内容_(std::in_place_index<1>, std::move(失败)) {}
  static 解析结果 成功(甲 结果, 字符流 剩余) {
    return 解析结果(std::in_place_index<0>, 成功体{std::move(结果), std::move(剩余)});
  }

  构造器 构造器号() const { return static_cast<构造器>(内容_.index() + 1); }
  bool 成功了() const { return 内容_.index() == 0; }
  // 结果 of a success; 原因 of a failure.
  const 甲& 结果() const { return std::get<0>(内容_).结果; }
  甲 取结果() && { return std::move(std::get<0>(内容_).结果); }
  const 字符串& 原因() const { return std::get<1>(内容_).原因; }
  const 字符流& 剩余() const {
    if (成功了()) return std::get<0>(内容_).剩余;
    return std::get<1>(内容_).剩余;
  }
  // A failure, unchanged, for a result of another value type.
  失败解析型 取失败() && { return std::move(std::get<1>(内容_)); }

 private:
  struct 成功体 {
    甲 结果;
    字符流 剩余;
  };
  template <std::size_t i, class T>
  解析结果(std::in_place_index_t<i> 号, T&& x) : 内容_(号, std::forward<T>(x)) {}

  std::variant<成功体, 失败解析型> 内容_;
};

template <class 甲>
解析结果<std::decay_t<甲>> 成功解析(甲&& 结果, 字符流 剩余) {
  return 解析结果<std::decay_t<甲>>::成功(std::forward<甲>(结果), std::move(剩余));
}

// 构造解析器 (解析函数). The function is shared, not copied, when the parser is:
// combinators hold their parts by reference count.
template <class 甲>
class 解析器 {
 public:
  using 函数 = std::function<解析结果<甲>(const 字符流&)>;

  // Holds no function: only a module's slot before its initialiser fills it.
  解析器() = default;
  explicit 解析器(函数 解析函数) : 函数_(std::make_shared<const 函数>(std::move(解析函数))) {}

  const 函数& 解析函数() const { return *函数_; }

 private:
  std::shared_ptr<const 函数> 函数_;
};

template <class T>
struct 解析结果值类型;
template <class 甲>
struct 解析结果值类型<解析结果<甲>> {
  using 类型 = 甲;
};

// The value type is that of the results the function returns.
template <class 函数类型>
auto 构造解析器(函数类型 解析函数) {
  using 结果类型 = std::decay_t<std::invoke_result_t<函数类型&, const 字符流&>>;
  return 解析器<typename 解析结果值类型<结果类型>::类型>(std::move(解析函数));
}

// The value type of a parser type.
template <class T>
struct 解析器值类型;
template <class 甲>
struct 解析器值类型<解析器<甲>> {
  using 类型 = 甲;
};

template <class 甲>
解析结果<甲> 运行解析器(const 解析器<甲>& 器, const 字符流& 输入) {
  return 器.解析函数()(输入);
}

template <class 甲>
struct 值转储<解析结果<甲>> {
  static void 写(std::string& 出, const 解析结果<甲>& r, 整数 深度) {
    if (r.成功了()) {
      转储构造器(出, 深度, 1, r.结果(), r.剩余());
    } else {
      转储构造器(出, 深度, 2, r.原因(), r.剩余());
    }
  }
};
template <class 甲>
struct 值转储<解析器<甲>> {
  static void 写(std::string& 出, const 解析器<甲>& p, 整数 深度) { 转储构造器(出, 深度, 1, p.解析函数()); }
};

}  // namespace 棠舟
