// 串典, 构造串典, 空串典, 串典态射, 串典插入, 串典查找, 串典所有键, 串典读取, 串典删除,
// 存在键, 串典删除如果存在, 串典操作, 串典引用操作, 串典更新, 串典引用更新.
//
// A string dictionary is an association list, newest entry first. Keys may
// repeat: the first entry with a key is live, the later ones are shadowed but
// kept, and they still take part in the key list, the mapping and the changes.
#pragma once

#include <utility>

#include "标准库/数据结构/列表搜索.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {

template <class V>
struct 串典 {
  列<std::pair<字符串, V>> 条目;
};

// The empty dictionary, convertible to a dictionary of any value type.
struct 空串典型 {
  template <class V>
  operator 串典<V>() const {
    return 串典<V>{罄};
  }
};
inline constexpr 空串典型 空串典{};

template <class V>
struct 值转储<串典<V>> {
  static void 写(std::string& 出, const 串典<V>& d, 整数 深度) { 转储构造器(出, 深度, 1, d.条目); }
};

template <class V>
串典<V> 构造串典(列<std::pair<字符串, V>> 条目) {
  return 串典<V>{std::move(条目)};
}

// f key value for every entry, in entry order: a list, not a dictionary.
template <class F, class V>
auto 串典态射(F&& f, const 串典<V>& d) {
  return 态射(d.条目, [&](const std::pair<字符串, V>& e) { return f(e.first, e.second); });
}

template <class V, class U>
串典<V> 串典插入(const 串典<V>& d, const 字符串& k, U&& v) {
  return 构造串典(列<std::pair<字符串, V>>::缀(std::pair<字符串, V>(k, V(std::forward<U>(v))), d.条目));
}

template <class V>
或可有<V> 串典查找(const 串典<V>& d, const 字符串& k) {
  return 列表查找(d.条目, k);
}

template <class V>
列<字符串> 串典所有键(const 串典<V>& d) {
  return 态射(d.条目, [](const std::pair<字符串, V>& e) { return e.first; });
}

// A missing key raises the search's message followed by this dictionary's keys.
template <class V>
V 串典读取(const 串典<V>& d, const 字符串& k) {
  return 尝试运行([&]() -> V { return 列表读取(d.条目, k); },
                  [&](const 字符串& m) -> V {
                    发生事故(合并片段({m, "\n串典读取失败，串典键：", 间合("，", 串典所有键(d))}));
                  });
}

template <class V>
串典<V> 串典删除(const 串典<V>& d, const 字符串& k) {
  return 尝试运行([&]() -> 串典<V> { return 构造串典(列表删除(d.条目, k)); },
                  [&](const 字符串& m) -> 串典<V> {
                    发生事故(合并片段({m, "\n串典删除失败，串典键：", 间合("，", 串典所有键(d))}));
                  });
}

template <class V>
爻 存在键(const 串典<V>& d, const 字符串& k) {
  return 串典查找(d, k).是可有();
}

template <class V>
串典<V> 串典删除如果存在(const 串典<V>& d, const 字符串& k) {
  if (存在键(d, k)) return 串典删除(d, k);
  return d;
}

// op on every entry with key k, shadowed ones included, newest first.
template <class V, class F>
串典<V> 串典操作(const 串典<V>& d, const 字符串& k, F&& op) {
  return 构造串典(态射(d.条目, [&](const std::pair<字符串, V>& e) {
    if (字符串相等吗(e.first, k)) return std::pair<字符串, V>(e.first, V(op(e.second)));
    return e;
  }));
}

// The cell is written only once the new dictionary is complete.
template <class V, class F>
有 串典引用操作(const 引用类<串典<V>>& c, const 字符串& k, F&& op) {
  const 串典<V> 旧 = 读引用(c);
  串典<V> 新 = 串典操作(旧, k, std::forward<F>(op));
  return 写引用(c, std::move(新));
}

// Every entry with key k takes v when there is one; otherwise v is inserted.
template <class V, class U>
串典<V> 串典更新(const 串典<V>& d, const 字符串& k, const U& v) {
  if (存在键(d, k)) return 串典操作(d, k, [&](const V&) { return V(v); });
  return 串典插入(d, k, v);
}

template <class V, class U>
有 串典引用更新(const 引用类<串典<V>>& c, const 字符串& k, const U& v) {
  const 串典<V> 旧 = 读引用(c);
  串典<V> 新 = 串典更新(旧, k, v);
  return 写引用(c, std::move(新));
}

}  // namespace 棠舟
