// 癸象, 癸象空, 癸象爻, 癸象整数, 癸象小数, 癸象字符串, 癸象数组, 癸象对象,
// 癸象字符串转义, 癸象表示.
//
// 癸象 is the JSON value: an immutable, shared tree. An object is a plain list
// of members in the order they were built or read; repeated keys are further
// members, and nothing indexes them.
#pragma once

#include <utility>
#include <variant>

#include "拓展库/共享节点.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

class 癸象;
using 癸象成员 = std::pair<字符串, 癸象>;

// The null value, convertible to a 癸象 (like 罄 to a list).
struct 癸象空型 {};
inline constexpr 癸象空型 癸象空{};

class 癸象 {
 public:
  // Constructor numbers, in declaration order.
  enum 构造器 : 整数 { 空号 = 1, 爻号, 整数号, 小数号, 字符串号, 数组号, 对象号 };

  癸象() noexcept = default;
  癸象(癸象空型) noexcept {}

  构造器 构造器号() const;
  // The field of each constructor; asking a value for a field it lacks is a
  // programming error (std::bad_variant_access).
  爻 真假() const { return std::get<爻>(内容()); }
  整数 整数值() const { return std::get<整数>(内容()); }
  小数 小数值() const { return std::get<小数>(内容()); }
  const 字符串& 串() const { return std::get<字符串>(内容()); }
  const 列<癸象>& 数组() const { return std::get<列<癸象>>(内容()); }
  const 列<癸象成员>& 字段() const { return std::get<列<癸象成员>>(内容()); }

  // The same node (sharing is otherwise invisible).
  bool 同一(const 癸象& 另) const noexcept { return 节点_.身份() == 另.节点_.身份(); }

 private:
  // Alternatives in constructor order from 癸象爻 on; 癸象空 holds no node.
  using 变体 = std::variant<爻, 整数, 小数, 字符串, 列<癸象>, 列<癸象成员>>;
  struct 节点 {
    变体 值;
  };
  explicit 癸象(变体 值) : 节点_(节点{std::move(值)}) {}
  const 变体& 内容() const { return 节点_->值; }

  friend 癸象 癸象爻(爻 真假);
  friend 癸象 癸象整数(整数 数);
  friend 癸象 癸象小数(小数 数);
  friend 癸象 癸象字符串(字符串 串);
  friend 癸象 癸象数组(列<癸象> 数组);
  friend 癸象 癸象对象(列<癸象成员> 字段);

  共享节点<节点> 节点_;
};

癸象 癸象爻(爻 真假);
癸象 癸象整数(整数 数);
癸象 癸象小数(小数 数);
癸象 癸象字符串(字符串 串);
癸象 癸象数组(列<癸象> 数组);
癸象 癸象对象(列<癸象成员> 字段);

// Backslash, line feed, tab and double quote escaped; every other byte as it is.
字符串 癸象字符串转义(const 字符串& 串);

// The compact JSON text: no white space, integers "%lld", decimals "%lf".
字符串 癸象表示(const 癸象& 值);

// The dump shows the constructor number and the field. It stops ten levels
// down, so it does not recurse on the depth of a value.
template <>
struct 值转储<癸象> {
  static void 写(std::string& 出, const 癸象& v, 整数 深度);
};

}  // namespace 棠舟
