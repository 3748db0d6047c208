// 配置值 (配置空, 配置爻, 配置整数, 配置小数, 配置字符串, 配置符号, 配置列, 配置典),
// 配置根典, 包引用, 原生配置, 包元数据, 包类型 (库类型, 可执行文件类型), 包 (构造包),
// 包解析结果 (包解析成功, 包解析失败), and the accessors 包名 … 包程序.
//
// Only types: the reader (配置解析) builds every 包, so the accessors check
// nothing. Values are immutable and shared.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 配置值: one literal value of a package file. The constructor numbers are
// the declaration order.
enum class 配置值种类 : std::uint8_t { 空种 = 1, 爻种, 整数种, 小数种, 字符串种, 符号种, 列种, 典种 };

class 配置值;
using 配置字段 = std::pair<字符串, 配置值>;

class 配置值 {
 public:
  配置值() = default;  // 配置空
  配置值(const 配置值&) = default;
  配置值(配置值&&) noexcept = default;
  配置值& operator=(配置值 另) noexcept {
    数据_.swap(另.数据_);
    std::swap(种类_, 另.种类_);
    return *this;
  }
  // Nesting can be as deep as the parser allows, so the last owner of a
  // payload frees it through a queue instead of recursing into it.
  ~配置值() { 释放(std::move(数据_)); }

  配置值种类 种类() const { return 种类_; }
  整数 构造器号() const { return static_cast<整数>(种类_); }
  爻 爻值() const { return 数据_->爻值; }
  整数 整数值() const { return 数据_->整数值; }
  小数 小数值() const { return 数据_->小数值; }
  // 配置字符串 and 配置符号
  const 字符串& 文字() const { return 数据_->文字; }
  const 列<配置值>& 项() const { return 数据_->项; }
  const 列<配置字段>& 字段() const { return 数据_->字段; }

  friend bool operator==(const 配置值& a, const 配置值& b);

 private:
  struct 数据 {
    爻 爻值 = 阴;
    整数 整数值 = 0;
    小数 小数值 = 0;
    字符串 文字{};
    列<配置值> 项{};
    列<配置字段> 字段{};
  };
  static void 释放(std::shared_ptr<const 数据> 内容) noexcept;
  配置值(配置值种类 种类, 数据 内容) : 种类_(种类), 数据_(std::make_shared<const 数据>(std::move(内容))) {}

  friend 配置值 配置爻(爻);
  friend 配置值 配置整数(整数);
  friend 配置值 配置小数(小数);
  friend 配置值 配置字符串(字符串);
  friend 配置值 配置符号(字符串);
  friend 配置值 配置列(列<配置值>);
  friend 配置值 配置典(列<配置字段>);

  配置值种类 种类_ = 配置值种类::空种;
  std::shared_ptr<const 数据> 数据_;
};

inline const 配置值 配置空{};
配置值 配置爻(爻 值);
配置值 配置整数(整数 值);
配置值 配置小数(小数 值);
配置值 配置字符串(字符串 值);
配置值 配置符号(字符串 名);
配置值 配置列(列<配置值> 项);
配置值 配置典(列<配置字段> 字段);

// The decoded top level of a package file: fields in source order, names unique.
using 配置根典 = 列<配置字段>;
// (owner, package name); the owner is 可无 for a bare package-name string.
using 包引用 = std::pair<或可有<字符串>, 字符串>;
// (C sources, include directories), relative to the package directory.
using 原生配置 = std::pair<列<字符串>, 列<字符串>>;
// The descriptive part of a package file.
struct 包元数据 {
  字符串 所有者;
  字符串 版本;
  字符串 简介;
  列<字符串> 说明;  // description paths [汉语, 文言]
  列<字符串> 系统库;
  friend bool operator==(const 包元数据&, const 包元数据&) = default;
};

// 包类型: 库类型 (1) | 可执行文件类型 入口 文件名 (2).
class 包类型 {
 public:
  包类型() = default;  // 库类型
  包类型(列<字符串> 入口, 字符串 文件名) : 是库_(阴), 入口_(std::move(入口)), 文件名_(std::move(文件名)) {}
  爻 是库() const { return 是库_; }
  整数 构造器号() const { return 是库_ ? 1 : 2; }
  const 列<字符串>& 入口() const { return 入口_; }
  const 字符串& 文件名() const { return 文件名_; }
  friend bool operator==(const 包类型&, const 包类型&) = default;

 private:
  爻 是库_ = 阳;
  列<字符串> 入口_;
  字符串 文件名_;
};

inline const 包类型 库类型{};
inline 包类型 可执行文件类型(列<字符串> 入口, 字符串 文件名) { return 包类型(std::move(入口), std::move(文件名)); }

// 包: one validated package description, 构造包 名 依赖 种类值 原生 资料.
struct 包 {
  字符串 名;
  列<包引用> 依赖;
  包类型 种类值;
  原生配置 原生;
  包元数据 资料;
  friend bool operator==(const 包&, const 包&) = default;
};

inline 包 构造包(字符串 名, 列<包引用> 依赖, 包类型 种类值, 原生配置 原生, 包元数据 资料) {
  return 包{std::move(名), std::move(依赖), std::move(种类值), std::move(原生), std::move(资料)};
}

// 包解析结果: 包解析成功 包 (1) | 包解析失败 消息 (2).
class 包解析结果 {
 public:
  爻 是成功() const { return 成功_.是可有(); }
  整数 构造器号() const { return 是成功() ? 1 : 2; }
  const 包& 所得包() const { return 成功_.内容(); }
  const 字符串& 消息() const { return 消息_; }
  friend 包解析结果 包解析成功(包 所得);
  friend 包解析结果 包解析失败(字符串 消息);

 private:
  或可有<包> 成功_;
  字符串 消息_;
};

inline 包解析结果 包解析成功(包 所得) {
  包解析结果 r;
  r.成功_ = 可有(std::move(所得));
  return r;
}
inline 包解析结果 包解析失败(字符串 消息) {
  包解析结果 r;
  r.消息_ = std::move(消息);
  return r;
}

// Accessors.
inline const 字符串& 包名(const 包& p) { return p.名; }
inline const 列<包引用>& 包依赖(const 包& p) { return p.依赖; }
inline const 包类型& 包种类(const 包& p) { return p.种类值; }
inline const 原生配置& 包原生(const 包& p) { return p.原生; }
inline const 包元数据& 包资料(const 包& p) { return p.资料; }
inline const 字符串& 包所有者(const 包& p) { return p.资料.所有者; }
inline const 字符串& 包版本(const 包& p) { return p.资料.版本; }
inline const 字符串& 包简介(const 包& p) { return p.资料.简介; }
inline const 列<字符串>& 包说明(const 包& p) { return p.资料.说明; }
inline const 列<字符串>& 包系统库(const 包& p) { return p.资料.系统库; }
inline 爻 包为库(const 包& p) { return p.种类值.是库(); }
inline 列<字符串> 包入口(const 包& p) { return p.种类值.入口(); }
inline 字符串 包程序(const 包& p) { return p.种类值.文件名(); }

template <>
struct 值转储<配置值> {
  static void 写(std::string& 出, const 配置值& v, 整数 深度);
};
template <>
struct 值转储<包类型> {
  static void 写(std::string& 出, const 包类型& v, 整数 深度) {
    if (v.是库()) {
      转储构造器(出, 深度, 1);
    } else {
      转储构造器(出, 深度, 2, v.入口(), v.文件名());
    }
  }
};

}  // namespace 棠舟
