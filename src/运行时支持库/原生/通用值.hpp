// The debug dump of any value: the form the run-time writes for a pattern match
// that finds no branch, for an internal fault and for 调试打印.
//
// Each type says how it dumps by specialising 值转储<T> with a static
// 写(出, 值, 深度); a variant type writes 转储构造器(出, 深度, 构造器号, 字段...)
// with its constructor number (1-based, declaration order) and its fields, an
// enumeration 转储构造器(出, 深度, 构造器号). The scalars, texts, tuples and
// functions are handled here; a type with no specialisation does not compile.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "运行时支持库/原生/值.hpp"
#include "运行时支持库/原生/数字.hpp"

namespace 棠舟 {

template <class T, class = void>
struct 值转储;

// 打印棠舟值 v d: the dump of v at nesting depth d, appended to 出. Values more
// than ten levels below the top show as "...".
template <class T>
void 打印棠舟值(std::string& 出, const T& 值, 整数 深度) {
  if (深度 > 10) {
    出 += "...";
    return;
  }
  值转储<T>::写(出, 值, 深度);
}

// "元组(n): [" the elements at depth d+1 ", "-separated "]", for a tuple at depth d.
template <class... 元素>
void 转储元组(std::string& 出, 整数 深度, const 元素&... 各元素) {
  if (深度 > 10) {
    出 += "...";
    return;
  }
  出 += "元组(";
  出 += std::to_string(sizeof...(元素));
  出 += "): [";
  bool 首个 = true;
  auto 一个 = [&](const auto& x) {
    if (!首个) 出 += ", ";
    首个 = false;
    打印棠舟值(出, x, 深度 + 1);
  };
  (一个(各元素), ...);
  (void)一个;  // unused for the empty tuple
  出 += "]";
}

// "<构造器(k)：" the fields as a tuple one level down ">".
template <class... 字段>
void 转储构造器(std::string& 出, 整数 深度, 整数 构造器号, const 字段&... 各字段) {
  出 += "<构造器(";
  出 += std::to_string(构造器号);
  出 += ")：";
  转储元组(出, 深度 + 1, 各字段...);
  出 += ">";
}

inline std::string 指针文字(const void* 指针) {
  char 缓冲[32];
  std::snprintf(缓冲, sizeof 缓冲, "%p", 指针);
  return 缓冲;
}

template <>
struct 值转储<有> {
  static void 写(std::string& 出, const 有&, 整数) { 出 += "（空值）"; }
};

template <>
struct 值转储<整数> {
  static void 写(std::string& 出, const 整数& n, 整数) {
    char 缓冲[32];
    std::snprintf(缓冲, sizeof 缓冲, "%" PRId64, n);
    出 += "整数：";
    出 += 缓冲;
  }
};

// The "%f" text, NaN without a sign as in every number text.
template <>
struct 值转储<小数> {
  static void 写(std::string& 出, const 小数& x, 整数) {
    出 += "小数：";
    出 += 棠舟_小数转字符串(x);
  }
};

template <>
struct 值转储<爻> {
  static void 写(std::string& 出, const 爻& b, 整数) { 出 += b ? "爻：阳" : "爻：阴"; }
};

// A 字符串 is made at run time; a C++ string literal is a text of the program.
template <>
struct 值转储<字符串> {
  static void 写(std::string& 出, const 字符串& s, 整数) {
    出 += "堆字节串（长度：";
    出 += std::to_string(s.size());
    出 += "）";
  }
};

template <std::size_t N>
struct 值转储<char[N]> {
  static void 写(std::string& 出, const char (&)[N], 整数) {
    出 += "静态字节串（长度：";
    出 += std::to_string(N - 1);
    出 += "）";
  }
};

template <class A, class B>
struct 值转储<std::pair<A, B>> {
  static void 写(std::string& 出, const std::pair<A, B>& p, 整数 深度) { 转储元组(出, 深度, p.first, p.second); }
};

template <class... T>
struct 值转储<std::tuple<T...>> {
  static void 写(std::string& 出, const std::tuple<T...>& t, 整数 深度) {
    std::apply([&](const auto&... 各元素) { 转储元组(出, 深度, 各元素...); }, t);
  }
};

// A plain function shows the address of its code.
template <class R, class... A>
struct 值转储<R (*)(A...)> {
  static void 写(std::string& 出, R (*f)(A...), 整数) {
    出 += "函数指针：";
    出 += 指针文字(reinterpret_cast<const void*>(f));
  }
};

template <class R, class... A>
struct 值转储<R(A...)> {
  static void 写(std::string& 出, R (&f)(A...), 整数 深度) { 值转储<R (*)(A...)>::写(出, &f, 深度); }
};

// A stored function value keeps no code pointer that C++ can show, so the
// object's address stands for it.
template <class F>
struct 值转储<std::function<F>> {
  static void 写(std::string& 出, const std::function<F>& f, 整数) {
    出 += "函数指针：";
    出 += 指针文字(&f);
  }
};

// The dump of a value as a text, at depth 0.
template <class T>
std::string 转储文字(const T& 值) {
  std::string 出;
  打印棠舟值(出, 值, 0);
  return 出;
}

// 棠舟_打印通用值 label v: "[棠舟通用值打印] " label ": " dump "\n" on standard
// error, which is unbuffered.
void 写通用值行(const 字符串& 标签, const std::string& 转储);

template <class T>
有 棠舟_打印通用值(const 字符串& 标签, const T& 值) {
  写通用值行(标签, 转储文字(值));
  return 元;
}

}  // namespace 棠舟
