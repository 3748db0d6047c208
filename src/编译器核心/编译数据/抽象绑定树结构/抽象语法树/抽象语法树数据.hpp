// The compiler's term model: 参数形式, 定义透明性, 注释方向, 语法类, 源码范围, 声明,
// 节点名称 (90 kinds), 表达式, 文件定义列, 表达式树组, 带注释声明列, 带注释编译单元.
//
// A tree is locally nameless: only 绑定 binds, a 绑定变量 is a 1-based index
// counted in enclosing 绑定 nodes (1 is the innermost), a free variable is a
// named 自由变量. Operator nodes bind nothing.
//
// How to use it from C++:
//
//   Building. Every constructor with fields is a function of its fields in
//   declared order, every constructor without fields a constant:
//     式节点(函数调用, {自由变量("f"), 式节点(参数节点(显式), {自由变量("x")})})
//     绑定(可有(字符串("甲")), 绑定变量(1)),  绑定(可无, 体)
//     式节点(小数节点(3.14, {"3", "14"}), 罄)
//
//   Taking apart. 表达式::构造器() (or 构造器号()) tells the constructor, then
//     式节点:   节点() → const 节点名称&,  子节点() → const 列<表达式>&
//     绑定:     绑定名() → const 或可有<字符串>&,  绑定体() → const 表达式&
//     绑定变量: 序数() → 整数
//     自由变量: 变量名() → const 字符串&
//   节点名称::种类() gives the kind as a 节点种类 for a switch; the fields are
//   read with the accessors of its field form (字段形(kind), see 节点字段形;
//   each kind's form is in 节点名称表.def). Reading an accessor of another
//   constructor is a bug.
//
//   Sharing. 表达式 is a reference-counted handle to an immutable node; copies
//   are cheap and share. A node dies with its last handle; the children of
//   dying nodes are released from an explicit list, not by recursion, so a
//   tree of any depth or width is destroyed in constant stack space.
//
//   operator== on these types is plain structural equality (for tests and
//   containers), not the library's 表达式相等 or 参式相等.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.hpp"
#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// ---------------------------------------------------------------------------
// 参数形式: 隐式 (1), 显式 (2), 合并式 (3), 多参数形 个数 (4), 尾多参数形 个数 (5).

enum class 参数形式种类 : std::uint8_t { 隐式 = 1, 显式, 合并式, 多参数形, 尾多参数形 };

class 参数形式 {
 public:
  constexpr 参数形式(参数形式种类 种类, 整数 个数) : 种类_(种类), 个数_(个数) {}
  constexpr 参数形式种类 种类() const { return 种类_; }
  constexpr 整数 构造器号() const { return static_cast<整数>(种类_); }
  // The count of 多参数形 and 尾多参数形 (0 for the others).
  constexpr 整数 个数() const { return 个数_; }
  friend constexpr bool operator==(const 参数形式&, const 参数形式&) = default;

 private:
  参数形式种类 种类_;
  整数 个数_;
};

inline constexpr 参数形式 隐式{参数形式种类::隐式, 0};
inline constexpr 参数形式 显式{参数形式种类::显式, 0};
inline constexpr 参数形式 合并式{参数形式种类::合并式, 0};
constexpr 参数形式 多参数形(整数 个数) { return 参数形式(参数形式种类::多参数形, 个数); }
constexpr 参数形式 尾多参数形(整数 个数) { return 参数形式(参数形式种类::尾多参数形, 个数); }

// 定义透明性: 定义透明 (1), 定义不透明 (2).
enum class 定义透明性 : std::uint8_t { 定义透明 = 1, 定义不透明 };
inline constexpr 定义透明性 定义透明 = 定义透明性::定义透明;
inline constexpr 定义透明性 定义不透明 = 定义透明性::定义不透明;

// 注释方向: 前置注释 (1, goes with what follows), 后置注释 (2, with what precedes).
enum class 注释方向 : std::uint8_t { 前置注释 = 1, 后置注释 };
inline constexpr 注释方向 前置注释 = 注释方向::前置注释;
inline constexpr 注释方向 后置注释 = 注释方向::后置注释;

// 语法类: 元类 (1) and 函类 (2, two fields). Nothing builds or reads one.
class 语法类 {
 public:
  constexpr 语法类(整数 构造器号, 整数 甲, 整数 乙) : 号_(构造器号), 甲_(甲), 乙_(乙) {}
  constexpr 整数 构造器号() const { return 号_; }
  constexpr 整数 字段一() const { return 甲_; }
  constexpr 整数 字段二() const { return 乙_; }
  friend constexpr bool operator==(const 语法类&, const 语法类&) = default;

 private:
  整数 号_, 甲_, 乙_;
};
inline constexpr 语法类 元类{1, 0, 0};
constexpr 语法类 函类(整数 甲, 整数 乙) { return 语法类(2, 甲, 乙); }

// 源码范围: a source range. Nothing builds or reads one, so it carries nothing;
// it is the field of 源码范围标注节点 and 源码绑定范围标注节点.
struct 源码范围 {
  friend constexpr bool operator==(源码范围, 源码范围) { return true; }
};

// 声明: a type without constructors.
struct 声明 {
  声明() = delete;
};

// ---------------------------------------------------------------------------
// 共享名: an immutable name or text (a lexeme's, a binder's, a projection's)
// that every node, stack element and reading holding it shares, so a long
// lexeme is copied neither per reading nor per elaboration. What follows from
// the text alone is worked out once and kept with it: the name's number and
// print bits (see 表达式::查名) and its reading as a tuple index.

class 共享名 {
 public:
  // No name (可无), whose text reads as "".
  共享名() noexcept = default;
  explicit 共享名(字符串 文字);
  explicit 共享名(或可有<字符串> 名);
  共享名(const 共享名& 另) noexcept : p_(另.p_) {
    if (p_) ++p_->计数;
  }
  共享名(共享名&& 另) noexcept : p_(std::exchange(另.p_, nullptr)) {}
  共享名& operator=(共享名 另) noexcept {
    std::swap(p_, 另.p_);
    return *this;
  }
  ~共享名() {
    if (p_ && --p_->计数 == 0) delete p_;
  }

  bool 是可有() const noexcept { return p_ != nullptr && p_->名.是可有(); }
  const 或可有<字符串>& 可选() const noexcept { return p_ ? p_->名 : 无名(); }
  const 字符串& 文字() const noexcept { return 是可有() ? p_->名.内容() : 空文字(); }
  // Whether both hold the very same text object (then their texts are equal).
  bool 同一(const 共享名& 另) const noexcept { return p_ == 另.p_; }

  // The text's reading as a tuple index, found by 读 (a function of the
  // text giving 可有 its value or 可无) on the first request only.
  template <class F>
  或可有<整数> 序数读法(F&& 读) const {
    if (p_ == nullptr) return 读(空文字());
    if (p_->序数态 == 0) {
      const 或可有<整数> 值 = 读(文字());
      p_->序数态 = 值.是可有() ? 1 : 2;
      p_->序数值 = 值.是可有() ? 值.内容() : 0;
    }
    return p_->序数态 == 1 ? 可有(p_->序数值) : 或可有<整数>();
  }

 private:
  friend class 表达式;
  struct 体 {
    std::size_t 计数;
    或可有<字符串> 名;
    // Kept by 表达式: the name's number once it has one, and its print bits.
    std::uint32_t 号 = 0;
    bool 有号 = false;
    bool 有印 = false;
    std::uint8_t 序数态 = 0;  // 0 not read yet, 1 an index, 2 none
    std::uint64_t 印 = 0;
    整数 序数值 = 0;
  };
  static const 或可有<字符串>& 无名() noexcept {
    static const 或可有<字符串> 无;
    return 无;
  }
  static const 字符串& 空文字() noexcept {
    static const 字符串 空;
    return 空;
  }
  体* p_ = nullptr;
};

inline 共享名::共享名(字符串 文字) : p_(new 体{1, 可有(std::move(文字))}) {}
inline 共享名::共享名(或可有<字符串> 名) : p_(名.是可有() ? new 体{1, std::move(名)} : nullptr) {}

// ---------------------------------------------------------------------------
// 节点名称: the kind of an operator node with its non-tree data.

// The kinds, numbered as constructors; their labels, fields and JSON forms
// stand beside them in 节点名称表.def.
enum class 节点种类 : std::uint8_t {
#define 节点(号, 名, 形, 标, 象) 名 = 号,
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/节点名称表.def"
#undef 节点
};
inline constexpr int 节点种类数 = 90;

// The field forms: a kind's fields in declared order, and the accessor of
// 节点名称 that reads each (the kind functions below take them in that order).
enum class 节点字段形 : std::uint8_t {
  无,        // no fields
  参式,      // 参式()
  常量,      // 常量()
  数,        // 数一()
  数数,      // 数一(), 数二()
  小数串串,  // 小数值(), (串一(), 串二())
  串,        // 串一()
  串数,      // 串一(), 数一()
  串串,      // 串一(), 串二()
  串串数,    // 串一(), 串二(), 数一()
  数串串,    // 数一(), 串一(), 串二()
  串列,      // 列一()
  列列,      // 列一(), 列二()
  范围,      // 范围()
  透明性,    // 透明性()
  作,        // 作()
  串方向,    // 串一(), 方向()
};

// One field's accessor.
enum class 节点字段 : std::uint8_t { 参式, 常量, 透明性, 作, 方向, 范围, 数一, 数二, 小数值, 串一, 串二, 列一, 列二 };

// A form's fields in declared order (小数's pair counts as its two texts).
struct 字段形说明 {
  int 个数;
  std::array<节点字段, 3> 字段;
};
constexpr 字段形说明 字段形字段(节点字段形 形) {
  using enum 节点字段;
  switch (形) {
    case 节点字段形::无: return {0, {}};
    case 节点字段形::参式: return {1, {参式}};
    case 节点字段形::常量: return {1, {常量}};
    case 节点字段形::数: return {1, {数一}};
    case 节点字段形::数数: return {2, {数一, 数二}};
    case 节点字段形::小数串串: return {3, {小数值, 串一, 串二}};
    case 节点字段形::串: return {1, {串一}};
    case 节点字段形::串数: return {2, {串一, 数一}};
    case 节点字段形::串串: return {2, {串一, 串二}};
    case 节点字段形::串串数: return {3, {串一, 串二, 数一}};
    case 节点字段形::数串串: return {3, {数一, 串一, 串二}};
    case 节点字段形::串列: return {1, {列一}};
    case 节点字段形::列列: return {2, {列一, 列二}};
    case 节点字段形::范围: return {1, {范围}};
    case 节点字段形::透明性: return {1, {透明性}};
    case 节点字段形::作: return {1, {作}};
    case 节点字段形::串方向: return {2, {串一, 方向}};
  }
  return {0, {}};
}

namespace 节点表细节 {
inline constexpr std::array<int, 节点种类数> 号表 = {
#define 节点(号, 名, 形, 标, 象) 号,
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/节点名称表.def"
#undef 节点
};
constexpr bool 按序编号() {
  for (int i = 0; i < 节点种类数; ++i) {
    if (号表[static_cast<std::size_t>(i)] != i + 1) return false;
  }
  return true;
}
static_assert(按序编号(), "节点名称表.def lists the kinds 1 to 90 in order");

inline constexpr std::array<节点字段形, 节点种类数> 形表 = {
#define 节点(号, 名, 形, 标, 象) 节点字段形::形,
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/节点名称表.def"
#undef 节点
};
}  // namespace 节点表细节

constexpr 节点字段形 字段形(节点种类 k) { return 节点表细节::形表[static_cast<std::size_t>(k) - 1]; }

class 节点名称 {
 public:
  constexpr 节点种类 种类() const { return 种类_; }
  constexpr 整数 构造器号() const { return static_cast<整数>(种类_); }

  参数形式 参式() const { return 参数形式(static_cast<参数形式种类>(枚举_), 数_[0]); }
  内建常量 常量() const { return static_cast<内建常量>(枚举_); }
  定义透明性 透明性() const { return static_cast<定义透明性>(枚举_); }
  结构名称操作 作() const { return static_cast<结构名称操作>(枚举_); }
  注释方向 方向() const { return static_cast<注释方向>(枚举_); }
  源码范围 范围() const { return {}; }
  整数 数一() const { return 数_[0]; }
  整数 数二() const { return 数_[1]; }
  小数 小数值() const;
  // Inline below, where the texts are complete: the parser reads them at
  // every lexeme.
  const 字符串& 串一() const;
  const 字符串& 串二() const;
  // The first text as held, for a mark or node that shares it.
  const 共享名& 共享串一() const;
  const 列<字符串>& 列一() const;
  const 列<字符串>& 列二() const;

  friend bool operator==(const 节点名称& a, const 节点名称& b);

 private:
  friend struct 节点名称建;
  struct 文本;
  // A counted pointer to the immutable texts. Its null state is a constant,
  // so the kinds without texts are constants too.
  class 文本指针 {
   public:
    constexpr 文本指针() = default;
    explicit 文本指针(文本* p) noexcept : p_(p) {}
    constexpr 文本指针(const 文本指针& 另) noexcept : p_(另.p_) {
      if (p_) 加一(p_);
    }
    constexpr 文本指针(文本指针&& 另) noexcept : p_(std::exchange(另.p_, nullptr)) {}
    constexpr 文本指针& operator=(文本指针 另) noexcept {
      std::swap(p_, 另.p_);
      return *this;
    }
    constexpr ~文本指针() {
      if (p_) 减一(p_);
    }
    const 文本* get() const noexcept { return p_; }

   private:
    static void 加一(文本* p) noexcept;
    static void 减一(文本* p) noexcept;
    文本* p_ = nullptr;
  };
  static const 字符串& 空串();
  static const 列<字符串>& 空列();

  constexpr 节点名称(节点种类 种类, std::uint8_t 枚举, 整数 数一, 整数 数二)
      : 种类_(种类), 枚举_(枚举), 数_{数一, 数二} {}
  节点名称(节点种类 种类, std::uint8_t 枚举, 整数 数一, 整数 数二, 文本指针 文本们)
      : 种类_(种类), 枚举_(枚举), 数_{数一, 数二}, 文本_(std::move(文本们)) {}

  节点种类 种类_;
  std::uint8_t 枚举_;  // the one enumerated field, if any
  整数 数_[2];         // integer fields; 小数节点 keeps its value's bits in 数_[0]
  文本指针 文本_;      // texts and text lists; null when the kind has none
};

struct 节点名称::文本 {
  std::size_t 计数;
  共享名 串[2];  // shared with the lexeme or binder they come from
  列<字符串> 串列[2];
};

inline void 节点名称::文本指针::加一(文本* p) noexcept { ++p->计数; }
inline void 节点名称::文本指针::减一(文本* p) noexcept {
  if (--p->计数 == 0) delete p;
}
inline const 字符串& 节点名称::空串() {
  static const 字符串 空;
  return 空;
}
inline const 列<字符串>& 节点名称::空列() {
  static const 列<字符串> 空;
  return 空;
}
inline const 字符串& 节点名称::串一() const { return 文本_.get() ? 文本_.get()->串[0].文字() : 空串(); }
inline const 共享名& 节点名称::共享串一() const {
  static const 共享名 无;
  return 文本_.get() ? 文本_.get()->串[0] : 无;
}
inline const 字符串& 节点名称::串二() const { return 文本_.get() ? 文本_.get()->串[1].文字() : 空串(); }
inline const 列<字符串>& 节点名称::列一() const { return 文本_.get() ? 文本_.get()->串列[0] : 空列(); }
inline const 列<字符串>& 节点名称::列二() const { return 文本_.get() ? 文本_.get()->串列[1] : 空列(); }

// The constructors' one way in; use the kind functions below.
struct 节点名称建 {
  static constexpr 节点名称 无字段(节点种类 k) { return 节点名称(k, 0, 0, 0); }
  static constexpr 节点名称 带枚举(节点种类 k, std::uint8_t e, 整数 n = 0) { return 节点名称(k, e, n, 0); }
  static constexpr 节点名称 带数(节点种类 k, 整数 a, 整数 b = 0) { return 节点名称(k, 0, a, b); }
  static 节点名称 带文本(节点种类 k, std::uint8_t e, 整数 a, 整数 b, 字符串 甲, 字符串 乙 = {}, 列<字符串> 列甲 = 罄,
                         列<字符串> 列乙 = 罄);
  // The same with its texts shared, not copied.
  static 节点名称 带共享文本(节点种类 k, std::uint8_t e, 整数 a, 整数 b, 共享名 甲, 共享名 乙 = {});
};

// The 90 kinds, in constructor order.
inline 节点名称 拉姆达抽象(参数形式 参式) {
  return 节点名称建::带枚举(节点种类::拉姆达抽象, static_cast<std::uint8_t>(参式.种类()), 参式.个数());
}
inline 节点名称 拉姆达抽象带类型(参数形式 参式) {
  return 节点名称建::带枚举(节点种类::拉姆达抽象带类型, static_cast<std::uint8_t>(参式.种类()), 参式.个数());
}
inline 节点名称 内建节点(内建常量 常量) {
  return 节点名称建::带枚举(节点种类::内建节点, static_cast<std::uint8_t>(常量));
}
inline 节点名称 展开后内建节点(内建常量 常量) {
  return 节点名称建::带枚举(节点种类::展开后内建节点, static_cast<std::uint8_t>(常量));
}
inline constexpr 节点名称 空缺 = 节点名称建::无字段(节点种类::空缺);
inline constexpr 节点名称 箭头类型节点 = 节点名称建::无字段(节点种类::箭头类型节点);
inline 节点名称 隐式派类型节点(整数 参数个数) { return 节点名称建::带数(节点种类::隐式派类型节点, 参数个数); }
inline constexpr 节点名称 函数调用 = 节点名称建::无字段(节点种类::函数调用);
inline 节点名称 参数节点(参数形式 参式) {
  return 节点名称建::带枚举(节点种类::参数节点, static_cast<std::uint8_t>(参式.种类()), 参式.个数());
}
inline 节点名称 函数调用等待函数值(参数形式 参式) {
  return 节点名称建::带枚举(节点种类::函数调用等待函数值, static_cast<std::uint8_t>(参式.种类()), 参式.个数());
}
inline 节点名称 函数调用等待参数值(参数形式 参式) {
  return 节点名称建::带枚举(节点种类::函数调用等待参数值, static_cast<std::uint8_t>(参式.种类()), 参式.个数());
}
inline 节点名称 字符串节点(字符串 串) { return 节点名称建::带文本(节点种类::字符串节点, 0, 0, 0, std::move(串)); }
inline 节点名称 字符串节点(共享名 串) { return 节点名称建::带共享文本(节点种类::字符串节点, 0, 0, 0, std::move(串)); }
inline 节点名称 整数节点(整数 数) { return 节点名称建::带数(节点种类::整数节点, 数); }
// 小数节点 数 (整部, 小部): the value and the digits before and after the point.
节点名称 小数节点(小数 数, std::pair<字符串, 字符串> 整部小部);
inline constexpr 节点名称 模式匹配分支 = 节点名称建::无字段(节点种类::模式匹配分支);
inline constexpr 节点名称 常量模式匹配分支 = 节点名称建::无字段(节点种类::常量模式匹配分支);
inline constexpr 节点名称 变量模式匹配分支 = 节点名称建::无字段(节点种类::变量模式匹配分支);
inline 节点名称 唯一构造器模式匹配分支(整数 序数) { return 节点名称建::带数(节点种类::唯一构造器模式匹配分支, 序数); }
inline constexpr 节点名称 模式匹配 = 节点名称建::无字段(节点种类::模式匹配);
inline 节点名称 模式匹配新变量(字符串 变量名) {
  return 节点名称建::带文本(节点种类::模式匹配新变量, 0, 0, 0, std::move(变量名));
}
inline 节点名称 结构投影(字符串 串) { return 节点名称建::带文本(节点种类::结构投影, 0, 0, 0, std::move(串)); }
inline 节点名称 结构投影(共享名 串) { return 节点名称建::带共享文本(节点种类::结构投影, 0, 0, 0, std::move(串)); }
inline 节点名称 结构投影带序数(字符串 串, 整数 数) {
  return 节点名称建::带文本(节点种类::结构投影带序数, 0, 数, 0, std::move(串));
}
inline 节点名称 结构投影等待结构值(字符串 串, 整数 数) {
  return 节点名称建::带文本(节点种类::结构投影等待结构值, 0, 数, 0, std::move(串));
}
inline constexpr 节点名称 爻分支节点 = 节点名称建::无字段(节点种类::爻分支节点);
inline constexpr 节点名称 通用序列节点 = 节点名称建::无字段(节点种类::通用序列节点);
inline constexpr 节点名称 逗号序列节点 = 节点名称建::无字段(节点种类::逗号序列节点);
inline constexpr 节点名称 外部调用头节点 = 节点名称建::无字段(节点种类::外部调用头节点);
inline constexpr 节点名称 外部调用节点 = 节点名称建::无字段(节点种类::外部调用节点);
inline 节点名称 解析后外部调用节点无类型(字符串 串) {
  return 节点名称建::带文本(节点种类::解析后外部调用节点无类型, 0, 0, 0, std::move(串));
}
inline 节点名称 解析后外部调用节点带类型(字符串 串) {
  return 节点名称建::带文本(节点种类::解析后外部调用节点带类型, 0, 0, 0, std::move(串));
}
inline constexpr 节点名称 类型定义节点 = 节点名称建::无字段(节点种类::类型定义节点);
inline 节点名称 自由变量标注节点(字符串 投影名) {
  return 节点名称建::带文本(节点种类::自由变量标注节点, 0, 0, 0, std::move(投影名));
}
inline constexpr 节点名称 内联虑 = 节点名称建::无字段(节点种类::内联虑);
inline constexpr 节点名称 内联虑带类型 = 节点名称建::无字段(节点种类::内联虑带类型);
inline constexpr 节点名称 顺序执行节点 = 节点名称建::无字段(节点种类::顺序执行节点);
inline constexpr 节点名称 类型判断节点 = 节点名称建::无字段(节点种类::类型判断节点);
inline constexpr 节点名称 元组构造节点 = 节点名称建::无字段(节点种类::元组构造节点);
inline constexpr 节点名称 元组类型节点 = 节点名称建::无字段(节点种类::元组类型节点);
inline constexpr 节点名称 栈元组构造节点 = 节点名称建::无字段(节点种类::栈元组构造节点);
inline constexpr 节点名称 擦除后类型节点 = 节点名称建::无字段(节点种类::擦除后类型节点);
inline 节点名称 元组解构节点(整数 序数) { return 节点名称建::带数(节点种类::元组解构节点, 序数); }
inline 节点名称 运行时元组构造转换节点(整数 序数) { return 节点名称建::带数(节点种类::运行时元组构造转换节点, 序数); }
inline 节点名称 指针偏移节点(整数 序数) { return 节点名称建::带数(节点种类::指针偏移节点, 序数); }
inline 节点名称 元组更新节点(整数 序数) { return 节点名称建::带数(节点种类::元组更新节点, 序数); }
inline 节点名称 元组解构节点等待元组值(整数 序数) { return 节点名称建::带数(节点种类::元组解构节点等待元组值, 序数); }
inline 节点名称 文件引用节点(字符串 串) { return 节点名称建::带文本(节点种类::文件引用节点, 0, 0, 0, std::move(串)); }
inline 节点名称 文件定义引用节点(字符串 文件名, 字符串 定义名, 整数 序数) {
  return 节点名称建::带文本(节点种类::文件定义引用节点, 0, 序数, 0, std::move(文件名), std::move(定义名));
}
inline 节点名称 源码范围标注节点(源码范围) { return 节点名称建::无字段(节点种类::源码范围标注节点); }
inline 节点名称 源码绑定范围标注节点(源码范围) { return 节点名称建::无字段(节点种类::源码绑定范围标注节点); }
inline 节点名称 带注释节点(列<字符串> 前置列, 列<字符串> 后置列) {
  return 节点名称建::带文本(节点种类::带注释节点, 0, 0, 0, {}, {}, std::move(前置列), std::move(后置列));
}
inline 节点名称 顶层注释节点(列<字符串> 前置列, 列<字符串> 后置列) {
  return 节点名称建::带文本(节点种类::顶层注释节点, 0, 0, 0, {}, {}, std::move(前置列), std::move(后置列));
}
inline 节点名称 文件定义内存引用节点(字符串 文件名, 字符串 定义名, 整数 序数) {
  return 节点名称建::带文本(节点种类::文件定义内存引用节点, 0, 序数, 0, std::move(文件名), std::move(定义名));
}
inline 节点名称 非自由变量节点(字符串 串) {
  return 节点名称建::带文本(节点种类::非自由变量节点, 0, 0, 0, std::move(串));
}
// 唯一构造器节点 数 文件路径 串: the constructor's number (1 for a type), the
// declaring file and the name.
inline 节点名称 唯一构造器节点(整数 数, 字符串 文件路径, 字符串 串) {
  return 节点名称建::带文本(节点种类::唯一构造器节点, 0, 数, 0, std::move(文件路径), std::move(串));
}
inline 节点名称 唯一构造器节点(整数 数, 字符串 文件路径, 共享名 串) {
  共享名 路径 = 文件路径.empty() ? 共享名() : 共享名(std::move(文件路径));
  return 节点名称建::带共享文本(节点种类::唯一构造器节点, 0, 数, 0, std::move(路径), std::move(串));
}
inline 节点名称 展开后唯一构造器节点(整数 数) { return 节点名称建::带数(节点种类::展开后唯一构造器节点, 数); }
inline 节点名称 唯一构造器序数元组节点(整数 序数, 整数 元组长) {
  return 节点名称建::带数(节点种类::唯一构造器序数元组节点, 序数, 元组长);
}
inline constexpr 节点名称 唯一构造器序数元组投影序数节点 = 节点名称建::无字段(节点种类::唯一构造器序数元组投影序数节点);
inline constexpr 节点名称 唯一构造器序数元组投影元组节点 = 节点名称建::无字段(节点种类::唯一构造器序数元组投影元组节点);
inline constexpr 节点名称 递归节点 = 节点名称建::无字段(节点种类::递归节点);
inline 节点名称 表达式树组节点(列<字符串> 串) {
  return 节点名称建::带文本(节点种类::表达式树组节点, 0, 0, 0, {}, {}, std::move(串));
}
inline constexpr 节点名称 待定节点 = 节点名称建::无字段(节点种类::待定节点);
inline constexpr 节点名称 近似类型原子节点 = 节点名称建::无字段(节点种类::近似类型原子节点);
inline constexpr 节点名称 近似类型占位节点 = 节点名称建::无字段(节点种类::近似类型占位节点);
inline constexpr 节点名称 构造声明近似类型节点 = 节点名称建::无字段(节点种类::构造声明近似类型节点);
inline constexpr 节点名称 类型声明近似类型节点 = 节点名称建::无字段(节点种类::类型声明近似类型节点);
inline 节点名称 定义声明近似类型节点(定义透明性 透明性) {
  return 节点名称建::带枚举(节点种类::定义声明近似类型节点, static_cast<std::uint8_t>(透明性));
}
inline 节点名称 文件操作近似类型节点(结构名称操作 作) {
  return 节点名称建::带枚举(节点种类::文件操作近似类型节点, static_cast<std::uint8_t>(作));
}
inline 节点名称 文件命名近似类型节点(字符串 别名, 字符串 串) {
  return 节点名称建::带文本(节点种类::文件命名近似类型节点, 0, 0, 0, std::move(别名), std::move(串));
}
inline 节点名称 文件导入近似类型节点(字符串 串) {
  return 节点名称建::带文本(节点种类::文件导入近似类型节点, 0, 0, 0, std::move(串));
}
inline 节点名称 文件打开近似类型节点(字符串 串) {
  return 节点名称建::带文本(节点种类::文件打开近似类型节点, 0, 0, 0, std::move(串));
}
inline 节点名称 文件导出近似类型节点(字符串 串) {
  return 节点名称建::带文本(节点种类::文件导出近似类型节点, 0, 0, 0, std::move(串));
}
inline constexpr 节点名称 续延调用节点 = 节点名称建::无字段(节点种类::续延调用节点);
inline constexpr 节点名称 续延调用返回节点 = 节点名称建::无字段(节点种类::续延调用返回节点);
inline constexpr 节点名称 拉姆达抽象两参数 = 节点名称建::无字段(节点种类::拉姆达抽象两参数);
inline 节点名称 拉姆达抽象续延(字符串 续延名) {
  return 节点名称建::带文本(节点种类::拉姆达抽象续延, 0, 0, 0, std::move(续延名));
}
inline 节点名称 拉姆达抽象续延无绑定(字符串 续延名) {
  return 节点名称建::带文本(节点种类::拉姆达抽象续延无绑定, 0, 0, 0, std::move(续延名));
}
inline 节点名称 函数调用续延(字符串 续延名) {
  return 节点名称建::带文本(节点种类::函数调用续延, 0, 0, 0, std::move(续延名));
}
inline constexpr 节点名称 函数尾调用 = 节点名称建::无字段(节点种类::函数尾调用);
inline 节点名称 函数调用续延无绑定(字符串 续延名) {
  return 节点名称建::带文本(节点种类::函数调用续延无绑定, 0, 0, 0, std::move(续延名));
}
inline 节点名称 文件定义存储节点(字符串 文件名, 字符串 定义名, 整数 序数) {
  return 节点名称建::带文本(节点种类::文件定义存储节点, 0, 序数, 0, std::move(文件名), std::move(定义名));
}
inline 节点名称 全局指针读取节点(字符串 全局名) {
  return 节点名称建::带文本(节点种类::全局指针读取节点, 0, 0, 0, std::move(全局名));
}
inline 节点名称 全局指针更新节点(字符串 全局名) {
  return 节点名称建::带文本(节点种类::全局指针更新节点, 0, 0, 0, std::move(全局名));
}
inline 节点名称 局部指针读取节点(字符串 局部名) {
  return 节点名称建::带文本(节点种类::局部指针读取节点, 0, 0, 0, std::move(局部名));
}
inline 节点名称 局部指针更新节点(字符串 局部名) {
  return 节点名称建::带文本(节点种类::局部指针更新节点, 0, 0, 0, std::move(局部名));
}
inline constexpr 节点名称 空值节点 = 节点名称建::无字段(节点种类::空值节点);
inline constexpr 节点名称 函数引用调用节点 = 节点名称建::无字段(节点种类::函数引用调用节点);
inline 节点名称 函数引用节点(字符串 函数名) {
  return 节点名称建::带文本(节点种类::函数引用节点, 0, 0, 0, std::move(函数名));
}
inline 节点名称 函数全局声明节点(字符串 函数名) {
  return 节点名称建::带文本(节点种类::函数全局声明节点, 0, 0, 0, std::move(函数名));
}
inline 节点名称 具体字符节点(共享名 文字) {
  return 节点名称建::带共享文本(节点种类::具体字符节点, 0, 0, 0, std::move(文字));
}
inline 节点名称 具体字符节点(字符串 文字) {
  return 节点名称建::带文本(节点种类::具体字符节点, 0, 0, 0, std::move(文字));
}
inline 节点名称 词法注释节点(字符串 文字, 注释方向 方向) {
  return 节点名称建::带文本(节点种类::词法注释节点, static_cast<std::uint8_t>(方向), 0, 0, std::move(文字));
}

// ---------------------------------------------------------------------------
// 表达式: 式节点 (1), 绑定 (2), 绑定变量 (3), 自由变量 (4).

enum class 表达式构造器 : std::uint8_t { 式节点 = 1, 绑定, 绑定变量, 自由变量 };

namespace 闭合细节 {
struct 闭合项;  // a node of the persistent table of names a deferred closing replaces
}

class 表达式 {
 public:
  表达式(const 表达式& 另) noexcept : 头_(另.头_) { ++头_->计数; }
  表达式(表达式&& 另) noexcept : 头_(std::exchange(另.头_, nullptr)) {}
  表达式& operator=(const 表达式& 另) noexcept {
    表达式(另).交换(*this);
    return *this;
  }
  表达式& operator=(表达式&& 另) noexcept {
    表达式(std::move(另)).交换(*this);
    return *this;
  }
  ~表达式() { 释放(头_); }

  表达式构造器 构造器() const { return 头_->构造器; }
  整数 构造器号() const { return static_cast<整数>(头_->构造器); }
  bool 是式节点() const { return 头_->构造器 == 表达式构造器::式节点; }
  bool 是绑定() const { return 头_->构造器 == 表达式构造器::绑定; }
  bool 是绑定变量() const { return 头_->构造器 == 表达式构造器::绑定变量; }
  bool 是自由变量() const { return 头_->构造器 == 表达式构造器::自由变量; }

  // The readers are inline below, after the node types: the parser calls
  // them at every lexeme.
  // 式节点
  const 节点名称& 节点() const;
  const 列<表达式>& 子节点() const;
  // 绑定
  const 或可有<字符串>& 绑定名() const;
  const 表达式& 绑定体() const;
  // 绑定变量
  整数 序数() const;
  // 自由变量
  const 字符串& 变量名() const;
  // The binder's and the free variable's names as held, for building
  // another node that shares them.
  const 共享名& 共享绑定名() const;
  const 共享名& 共享变量名() const;

  // Whether the node is a closing of names not yet carried out (闭合自由变量):
  // reading its children carries it out.
  bool 尚待闭合() const noexcept { return 头_->待闭合; }

  // How many nodes this thread has built so far, for a caller that bounds
  // its work by what it builds.
  static std::uint64_t 已建节点数() noexcept { return 已建_; }

  // The same node (sharing is otherwise invisible).
  bool 同一(const 表达式& 另) const noexcept { return 头_ == 另.头_; }

  // What a walk may skip: a summary of the tree kept in its root. Each is an
  // over-approximation, so a "no" is certain and a "maybe" only means "look".
  // Leaves, binders and narrow nodes get it when built; a node with many
  // children (or over such a node) on first use, once, so that building a
  // node over a shared long child list stays O(1). Trees are used by one
  // thread at a time, as the counter of fresh names already requires.
  //
  // Names are numbered in the order they are first used as a free variable
  // or a binder's name, and a tree keeps the range of the numbers of each
  // kind, and two bits per free name's hash. A name drawn fresh after a tree
  // was built has a number above that tree's range, so a search for it
  // skips the tree at once however many names it holds.
  struct 名查询 {
    std::uint64_t 位;
    std::uint32_t 号;
    bool 有号;  // false: the name was never used, so no tree holds it
  };
  static 名查询 查名(const 字符串& 名);
  // The same, its number and print kept with the name once found.
  static 名查询 查名(const 共享名& 名);
  // Whether a free variable is called q's name, 名 (q is 查名(名)): by
  // number alone while numbers tell names apart.
  bool 是名为(const 名查询& q, const 字符串& 名) const noexcept;
  // The number that every name past the table's last one shares.
  static constexpr std::uint32_t 名号满 = UINT32_MAX - 1;
  // Whether a free variable called q's name may occur in the tree.
  bool 可能含自由变量(const 名查询& q) const noexcept {
    const 头& h = 摘要();
    return q.有号 && (h.名印 & q.位) == q.位 && h.自由下 <= q.号 && q.号 <= h.自由上;
  }
  // Whether a binder named q's name may occur in the tree, its root included.
  bool 可能含绑定名(const 名查询& q) const noexcept {
    const 头& h = 摘要();
    return q.有号 && h.绑下 <= q.号 && q.号 <= h.绑上;
  }
  // Whether the tree may hold an index that, counted from its root, reaches
  // at least d binders above it (序数 − binders between the root and the leaf
  // ≥ d): false is certain.
  bool 可能含序数不小于(整数 d) const noexcept {
    const std::int32_t 悬 = 摘要().悬;
    return 悬 != 悬无 && (悬 == 悬满 || static_cast<整数>(悬) >= d);
  }

  void 交换(表达式& 另) noexcept { std::swap(头_, 另.头_); }

 private:
  struct 头 {
    std::size_t 计数;
    头* 待删下个;
    std::uint64_t 名印;      // free names: two bits per name's hash
    std::uint32_t 自由下, 自由上;  // free names: the range of their numbers (下 > 上: none)
    std::uint32_t 绑下, 绑上;      // binders' names: likewise
    // The largest 序数 − (binders between this node and the leaf) over the
    // indices below, clamped into int32: 悬无 when there is none, 悬满 when
    // it may be larger than int32 holds; a value below int32's range is kept
    // as 悬无 + 1, which is larger, so never skips wrongly.
    std::int32_t 悬;
    表达式构造器 构造器;
    bool 已知;            // whether the summary is filled
    bool 待展开 = false;  // a 式结点 made by 式节点接一, its list not yet built
    bool 待闭合 = false;  // made by 闭合自由变量: children not yet built
  };
  static constexpr std::int32_t 悬无 = INT32_MIN;
  static constexpr std::int32_t 悬满 = INT32_MAX;
  static constexpr std::uint32_t 号无下 = UINT32_MAX, 号无上 = 0;
  // The name's number, given on its first use.
  static std::uint32_t 名号(const 字符串& 名);
  static std::uint32_t 名号(const 共享名& 名);
  static std::uint64_t 名印位(const 共享名& 名) noexcept;
  static std::uint64_t 名印位(const 字符串& 名) noexcept {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : 名) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Two bits: with few names in a tree a stranger hits both far less often.
    h ^= h >> 29;
    return (std::uint64_t{1} << (h & 63)) | (std::uint64_t{1} << ((h >> 6) & 63));
  }
  const 头& 摘要() const noexcept {
    if (!头_->已知) 补摘要(头_);
    return *头_;
  }
  // Fills the summaries of 结 and of every node below it still without one,
  // over an explicit stack.
  static void 补摘要(头* 结) noexcept;
  // From the children's summaries, all filled.
  static void 合摘要(头* 结) noexcept;
  struct 式结点;
  struct 绑定结点;
  struct 闭合记录;
  using 闭合项 = 闭合细节::闭合项;
  // Builds the children of a node made by 闭合自由变量.
  static void 闭合(头* 结);
  static 表达式 造闭合(const 表达式& 源, const 闭合项* 表, 整数 移);
  static 表达式 推闭合(const 表达式& 子, const 闭合项* 表, 整数 移);
  friend 表达式 闭合自由变量(const 字符串& 名, const 名查询& 查, 整数 d, const 表达式& 式);
  struct 绑定变量结点;
  struct 自由变量结点;

  explicit 表达式(头* 结) noexcept : 头_(结) { ++已建_; }
  static constinit thread_local std::uint64_t 已建_;
  friend 表达式 式节点(节点名称 节点, 列<表达式> 子节点);
  friend 表达式 式节点接一(const 表达式& 前, 表达式 末);
  // Builds the child list of a node made by 式节点接一.
  static void 展开(头* 结);
  friend 表达式 绑定(共享名 名, 表达式 体);
  friend 表达式 绑定变量(整数 序数);
  static 表达式 新绑定变量(整数 序数);
  friend 表达式 自由变量(共享名 名);

  // Drops one reference. Nodes whose count reaches zero are queued and freed
  // by the outermost release in a loop, so no destructor recurses on a child.
  static void 释放(头* 结) noexcept;
  static void 销毁(头* 结) noexcept;

  头* 头_;
};

struct 表达式::式结点 : 头 {
  节点名称 节点;
  列<表达式> 子节点;
  闭合记录* 记录 = nullptr;  // while 待闭合
};
struct 表达式::绑定结点 : 头 {
  共享名 名;
  表达式 体;
  闭合记录* 记录 = nullptr;  // while 待闭合
};
struct 表达式::绑定变量结点 : 头 {
  整数 序数;
};
struct 表达式::自由变量结点 : 头 {
  共享名 名;
};

inline const 节点名称& 表达式::节点() const {
  assert(是式节点());
  return static_cast<const 式结点*>(头_)->节点;
}
inline const 列<表达式>& 表达式::子节点() const {
  assert(是式节点());
  if (头_->待闭合) 闭合(头_);
  if (头_->待展开) 展开(头_);
  return static_cast<const 式结点*>(头_)->子节点;
}
inline const 或可有<字符串>& 表达式::绑定名() const {
  assert(是绑定());
  return static_cast<const 绑定结点*>(头_)->名.可选();
}
inline const 共享名& 表达式::共享绑定名() const {
  assert(是绑定());
  return static_cast<const 绑定结点*>(头_)->名;
}
inline const 表达式& 表达式::绑定体() const {
  assert(是绑定());
  if (头_->待闭合) 闭合(头_);
  return static_cast<const 绑定结点*>(头_)->体;
}
inline 整数 表达式::序数() const {
  assert(是绑定变量());
  return static_cast<const 绑定变量结点*>(头_)->序数;
}
inline const 字符串& 表达式::变量名() const {
  assert(是自由变量());
  return static_cast<const 自由变量结点*>(头_)->名.文字();
}
inline const 共享名& 表达式::共享变量名() const {
  assert(是自由变量());
  return static_cast<const 自由变量结点*>(头_)->名;
}

表达式 式节点(节点名称 节点, 列<表达式> 子节点);
// 式节点(前's kind, 前's children followed by 末), 前 an operator node, in
// O(1): the list is built when it is first read, from the nearest node down
// the chain of such appends whose list is built. A left-nested chain of
// appends (an argument list growing one argument per step) so costs time
// linear in its length as long as only its last node is read.
表达式 式节点接一(const 表达式& 前, 表达式 末);
表达式 绑定(共享名 名, 表达式 体);
inline 表达式 绑定(或可有<字符串> 名, 表达式 体) { return 绑定(共享名(std::move(名)), std::move(体)); }
// 式 with every free 自由变量(名) replaced by the index of the binder d
// levels above 式's root (d + the binders between, at each leaf): the tree
// the whole-tree walk builds, made in O(log n). The node holds (式, the names
// to close with their indices) and builds its children when they are first
// read, each child again holding what it has to close; a node reached by a
// second closing merges the two records, so closing a name over a spine that
// already defers closings costs one insertion, not a walk. Nothing is drawn or
// raised, so when the work is done is not seen; readers see the eager tree.
表达式 闭合自由变量(const 字符串& 名, 整数 d, const 表达式& 式);
// The same with 查 = 表达式::查名(名) already found.
表达式 闭合自由变量(const 字符串& 名, const 表达式::名查询& 查, 整数 d, const 表达式& 式);
inline 表达式 绑定(可无型, 表达式 体) { return 绑定(或可有<字符串>(), std::move(体)); }
表达式 绑定变量(整数 序数);
表达式 自由变量(共享名 名);
inline 表达式 自由变量(字符串 名) { return 自由变量(共享名(std::move(名))); }

// Structural equality, in a loop over an explicit stack.
bool operator==(const 表达式& a, const 表达式& b);

// ---------------------------------------------------------------------------
// Definition lists: (name, publicity, definition) triples in file order; 阳 is public.
using 文件定义列项 = std::tuple<字符串, 爻, 表达式>;
using 文件定义列 = 列<文件定义列项>;
using 表达式树组 = 文件定义列;
using 带注释声明列 = 列<表达式>;

// 带注释编译单元: a parsed file's declarations and its end-of-file comments.
struct 带注释编译单元 {
  带注释声明列 声明列;
  列<字符串> 文件尾注释;
};
inline 带注释编译单元 构造带注释编译单元(带注释声明列 声明列, 列<字符串> 文件尾注释) {
  return 带注释编译单元{std::move(声明列), std::move(文件尾注释)};
}

// ---------------------------------------------------------------------------
// The debug dump: constructor numbers and fields in declared order.

template <>
struct 值转储<参数形式> {
  static void 写(std::string& 出, const 参数形式& p, 整数 深度) {
    if (p.种类() == 参数形式种类::多参数形 || p.种类() == 参数形式种类::尾多参数形) {
      转储构造器(出, 深度, p.构造器号(), p.个数());
    } else {
      转储构造器(出, 深度, p.构造器号());
    }
  }
};
template <>
struct 值转储<定义透明性> {
  static void 写(std::string& 出, const 定义透明性& t, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(t)); }
};
template <>
struct 值转储<注释方向> {
  static void 写(std::string& 出, const 注释方向& d, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(d)); }
};
template <>
struct 值转储<源码范围> {
  static void 写(std::string& 出, const 源码范围&, 整数 深度) { 转储构造器(出, 深度, 1); }
};
template <>
struct 值转储<语法类> {
  static void 写(std::string& 出, const 语法类& s, 整数 深度) {
    if (s.构造器号() == 1) {
      转储构造器(出, 深度, 1);
    } else {
      转储构造器(出, 深度, 2, s.字段一(), s.字段二());
    }
  }
};
template <>
struct 值转储<节点名称> {
  static void 写(std::string& 出, const 节点名称& n, 整数 深度);
};
template <>
struct 值转储<表达式> {
  // Bounded by the dump's depth limit, whatever the tree's depth.
  static void 写(std::string& 出, const 表达式& e, 整数 深度) {
    switch (e.构造器()) {
      case 表达式构造器::式节点: 转储构造器(出, 深度, 1, e.节点(), e.子节点()); return;
      case 表达式构造器::绑定: 转储构造器(出, 深度, 2, e.绑定名(), e.绑定体()); return;
      case 表达式构造器::绑定变量: 转储构造器(出, 深度, 3, e.序数()); return;
      case 表达式构造器::自由变量: 转储构造器(出, 深度, 4, e.变量名()); return;
    }
  }
};
template <>
struct 值转储<带注释编译单元> {
  static void 写(std::string& 出, const 带注释编译单元& u, 整数 深度) {
    转储构造器(出, 深度, 1, u.声明列, u.文件尾注释);
  }
};

}  // namespace 棠舟
