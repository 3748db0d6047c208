// 通用列表查找, 列表查找, 列表读取, 列表删除, 列表查找二, 列表读取二.
//
// Association lists: the first entry in list order whose key matches wins;
// later entries with the same key are shadowed but kept. The comparison always
// takes the entry's key first and the sought key second.
#pragma once

#include <tuple>
#include <utility>

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

namespace 列表搜索_内部 {
// "，"-joined keys (component 0) of every entry, in list order.
template <class 条目>
字符串 各键(const 列<条目>& l) {
  return 间合("，", 态射(l, [](const 条目& e) -> 字符串 { return std::get<0>(e); }));
}
}  // namespace 列表搜索_内部

// eq e k on each entry's key e, up to the first 阳.
template <class E, class K, class V, class 键>
或可有<V> 通用列表查找(E&& eq, const 列<std::pair<K, V>>& l, const 键& k) {
  for (const std::pair<K, V>& e : l) {
    if (eq(e.first, k)) return 可有(e.second);
  }
  return 可无;
}

template <class V>
或可有<V> 列表查找(const 列<std::pair<字符串, V>>& l, const 字符串& k) {
  return 通用列表查找(字符串相等吗, l, k);
}

template <class V>
V 列表读取(const 列<std::pair<字符串, V>>& l, const 字符串& k) {
  for (const std::pair<字符串, V>& e : l) {
    if (字符串相等吗(e.first, k)) return e.second;
  }
  发生事故(合并片段({"列表读取未找到：", k, "，列表：", 列表搜索_内部::各键(l)}));
}

// Only the first matching entry goes; the entries behind it are shared.
template <class V>
列<std::pair<字符串, V>> 列表删除(const 列<std::pair<字符串, V>>& l, const 字符串& k) {
  列构造器<std::pair<字符串, V>> 前;
  for (auto i = l.begin(); i != l.end(); ++i) {
    if (字符串相等吗(i->first, k)) {
      auto 后 = i;
      ++后;
      return 前.完成(后.余下());
    }
    前.加(*i);
  }
  发生事故(合并片段({"列表删除未找到：", k, "，列表：", 列表搜索_内部::各键(l)}));
}

// On triples (key, a, b): the fresh pair (a, b).
template <class A, class B>
或可有<std::pair<A, B>> 列表查找二(const 列<std::tuple<字符串, A, B>>& l, const 字符串& k) {
  for (const std::tuple<字符串, A, B>& e : l) {
    if (字符串相等吗(std::get<0>(e), k)) return 可有(std::pair<A, B>(std::get<1>(e), std::get<2>(e)));
  }
  return 可无;
}

template <class A, class B>
std::pair<A, B> 列表读取二(const 列<std::tuple<字符串, A, B>>& l, const 字符串& k) {
  for (const std::tuple<字符串, A, B>& e : l) {
    if (字符串相等吗(std::get<0>(e), k)) return std::pair<A, B>(std::get<1>(e), std::get<2>(e));
  }
  发生事故(合并片段({"列表查找二未找到：", k, "，列表：", 列表搜索_内部::各键(l)}));
}

}  // namespace 棠舟
