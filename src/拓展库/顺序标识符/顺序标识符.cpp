#include "拓展库/顺序标识符/顺序标识符.hpp"

#include <optional>

#include "标准库/控制/惰性求值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {

namespace {
// Always the next value to hand out. Empty until the initialiser runs.
std::optional<引用类<整数>> 内部存储;
}  // namespace

void 初始化顺序标识符() { 内部存储.emplace(新引用<整数>(1)); }

整数 下个序数(有) {
  const 整数 n = 读引用(*内部存储);
  const 整数 后继 = 整数操作_加(n, 1);
  写引用(*内部存储, 后继);
  return n;
}

整数 待发序数(有) { return 读引用(*内部存储); }

字符串 下个字符序数(const 字符串& 名) {
  const 整数 n = 行([] { return 下个序数(元); });
  return 通字符转串(列<字符串>{名, 整数操作_表示(n)});
}

}  // namespace 棠舟
