// 条目, 命名环境, 操作符集, 操作符数据结构_组件, 操作符, 优先级关系,
// 操作符数据结构_栈素, 语义标记种类, 语义标记草稿, 结构投影符标号, 函数调用操作符标号.
//
// The types that every mixfix operator and the expression parser share. An
// operator is its keyword pattern, an id and an elaboration; arity is the
// number of holes, and precedence is decided between pattern names elsewhere.
// Every value here is immutable once built and shared freely.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 条目: 本地条目 (1), 文件定义条目 (2). Nothing builds, reads or matches one,
// so the constructors keep no fields.
enum class 条目 : std::uint8_t { 本地条目 = 1, 文件定义条目 };

// ---------------------------------------------------------------------------
// 操作符数据结构_组件: 字符串组件 串 (1, a keyword), 元素组件 (2, "〇", an
// expression hole), 绑定组件 (3, "□", the name the operator binds).

enum class 组件种类 : std::uint8_t { 字符串组件 = 1, 元素组件, 绑定组件 };

// The two holes are tags that convert to a component, as 罄 converts to a list.
struct 元素组件型 {};
inline constexpr 元素组件型 元素组件{};
struct 绑定组件型 {};
inline constexpr 绑定组件型 绑定组件{};

class 操作符数据结构_组件 {
 public:
  操作符数据结构_组件(元素组件型) : 种类_(组件种类::元素组件) {}
  操作符数据结构_组件(绑定组件型) : 种类_(组件种类::绑定组件) {}
  static 操作符数据结构_组件 关键词组件(字符串 串) { return 操作符数据结构_组件(std::move(串)); }

  组件种类 种类() const { return 种类_; }
  整数 构造器号() const { return static_cast<整数>(种类_); }
  // The keyword of a 字符串组件 ("" for a hole).
  const 字符串& 串() const { return 串_; }
  friend bool operator==(const 操作符数据结构_组件&, const 操作符数据结构_组件&) = default;

 private:
  explicit 操作符数据结构_组件(字符串 串) : 种类_(组件种类::字符串组件), 串_(std::move(串)) {}
  组件种类 种类_;
  字符串 串_;
};

inline 操作符数据结构_组件 字符串组件(字符串 串) { return 操作符数据结构_组件::关键词组件(std::move(串)); }

// ---------------------------------------------------------------------------
// 操作符: 构造操作符 组 级 阐述 符名.

// 阐述 文件名 参数们: the tree for the hole arguments (one per hole, binder
// holes included, left to right), or 可无 when the operator declines them.
using 操作符阐述 = std::function<或可有<表达式>(const 字符串& 文件名, const 列<表达式>& 参数们)>;

class 操作符 {
 public:
  const 列<操作符数据结构_组件>& 组() const { return 数_->组; }
  整数 级() const { return 数_->级; }
  const 操作符阐述& 阐述() const { return 数_->阐述; }
  const 字符串& 符名() const { return 数_->符名; }

  // Operators are told apart by id alone: two records with the same
  // components and name but different ids are different operators.
  friend bool operator==(const 操作符& a, const 操作符& b) { return a.级() == b.级(); }
  // The record itself, for tables keyed by operator that must not mistake two
  // records of one id for each other.
  const void* 记录() const { return 数_.get(); }

 private:
  struct 数据 {
    列<操作符数据结构_组件> 组;
    整数 级;
    操作符阐述 阐述;
    字符串 符名;
  };
  explicit 操作符(std::shared_ptr<const 数据> 数) : 数_(std::move(数)) {}
  friend 操作符 构造操作符(列<操作符数据结构_组件> 组, 整数 级, 操作符阐述 阐述, 字符串 符名);

  std::shared_ptr<const 数据> 数_;
};

操作符 构造操作符(列<操作符数据结构_组件> 组, 整数 级, 操作符阐述 阐述, 字符串 符名);

// 操作符集: a list of operators. Declared without users.
using 操作符集 = 列<操作符>;
// 命名环境: a list of entries. Declared without users.
using 命名环境 = 列<条目>;

// ---------------------------------------------------------------------------
// 优先级关系: 左规约 (1, the stacked operator takes the expression between the
// two and is reduced first), 右规约 (2, the incoming operator takes it).

enum class 优先级关系 : std::uint8_t { 左规约 = 1, 右规约 };
inline constexpr 优先级关系 左规约 = 优先级关系::左规约;
inline constexpr 优先级关系 右规约 = 优先级关系::右规约;

// ---------------------------------------------------------------------------
// 语义标记种类 (13 constructors without fields) and 语义标记草稿 种类 文字.

enum class 语义标记种类 : std::uint8_t {
  结构操作符标记 = 1,
  类型操作符标记,
  控制操作符标记,
  普通操作符标记,
  内建类型标记,
  内建函数标记,
  内建常量标记,
  绑定标识符标记,
  引用标识符标记,
  数值标记,
  字符串标记,
  注释标记,
  结构终止符标记,
};
inline constexpr 语义标记种类 结构操作符标记 = 语义标记种类::结构操作符标记;
inline constexpr 语义标记种类 类型操作符标记 = 语义标记种类::类型操作符标记;
inline constexpr 语义标记种类 控制操作符标记 = 语义标记种类::控制操作符标记;
inline constexpr 语义标记种类 普通操作符标记 = 语义标记种类::普通操作符标记;
inline constexpr 语义标记种类 内建类型标记 = 语义标记种类::内建类型标记;
inline constexpr 语义标记种类 内建函数标记 = 语义标记种类::内建函数标记;
inline constexpr 语义标记种类 内建常量标记 = 语义标记种类::内建常量标记;
inline constexpr 语义标记种类 绑定标识符标记 = 语义标记种类::绑定标识符标记;
inline constexpr 语义标记种类 引用标识符标记 = 语义标记种类::引用标识符标记;
inline constexpr 语义标记种类 数值标记 = 语义标记种类::数值标记;
inline constexpr 语义标记种类 字符串标记 = 语义标记种类::字符串标记;
inline constexpr 语义标记种类 注释标记 = 语义标记种类::注释标记;
inline constexpr 语义标记种类 结构终止符标记 = 语义标记种类::结构终止符标记;

// The source text 文字 that a mark of kind 种类 covers.
struct 语义标记草稿 {
  语义标记种类 种类;
  字符串 文字;
  friend bool operator==(const 语义标记草稿&, const 语义标记草稿&) = default;
};
inline 语义标记草稿 构造语义标记草稿(语义标记种类 种类, 字符串 文字) { return 语义标记草稿{种类, std::move(文字)}; }

// The marks of a parsed expression as reductions build them: a reduction joins
// its pieces without copying them, and the list is read out once, in order,
// when asked for. Without it every reduction would copy its operands' marks,
// and a nested or chained statement would cost the square of its length.
class 标记串 {
  struct 节;
  // One mark as kept: its text is 共享 when that is set (a lexeme's, shared
  // by every reading that reads it), otherwise 草稿's own.
  struct 单记 {
    语义标记草稿 草稿;
    共享名 共享;
    语义标记草稿 读出() const {
      if (!共享.是可有()) return 草稿;
      return 语义标记草稿{草稿.种类, 共享.文字()};
    }
    // 用(the mark), copying its text only when it is shared.
    template <class F>
    void 交给(F& 用) const {
      if (共享.是可有()) {
        用(读出());
      } else {
        用(草稿);
      }
    }
  };
  // A piece of a join: a joined part (子), or one mark of its own (子 null).
  struct 片 {
    std::shared_ptr<const 节> 子;
    单记 记;
  };

 public:
  标记串() = default;
  explicit 标记串(列<语义标记草稿> 平);
  // One mark, kept in the value itself: an operand's mark costs no node.
  static 标记串 单一(语义标记草稿 记) {
    标记串 出;
    出.单_ = 单记{std::move(记), {}};
    return 出;
  }
  // The same, its text shared with the lexeme it marks.
  static 标记串 单一(语义标记种类 种类, 共享名 文字) {
    标记串 出;
    出.单_ = 单记{{种类, {}}, std::move(文字)};
    return 出;
  }
  // The pieces in order, joined; empty pieces are dropped.
  static 标记串 连接(std::vector<标记串> 段);
  bool 是空() const { return 根_ == nullptr && !单_.has_value(); }
  // The marks in order; the last piece's list is shared, not copied. Walks
  // with an explicit stack, whatever the depth of joins.
  列<语义标记草稿> 展开() const;
  // Calls 用(记) on every mark in order, as 展开 lists them, without building
  // the list. Walks with an explicit stack.
  template <class F>
  void 逐个(F&& 用) const;

  // Joins pieces and single marks in order, as 连接 does, into one node.
  class 构造器 {
   public:
    void 加(const 标记串& 段) {
      if (段.根_) {
        片们_.push_back(片{段.根_, {}});
      } else if (段.单_) {
        片们_.push_back(片{nullptr, *段.单_});
      }
    }
    void 加(语义标记草稿 记) { 片们_.push_back(片{nullptr, {std::move(记), {}}}); }
    void 加(语义标记种类 种类, 共享名 文字) { 片们_.push_back(片{nullptr, {{种类, {}}, std::move(文字)}}); }
    // Room for one piece per component.
    void 预留(const 列<操作符数据结构_组件>& 组件们) {
      std::size_t n = 0;
      for (auto 它 = 组件们.begin(); 它 != 组件们.end(); ++它) ++n;
      片们_.reserve(n);
    }
    标记串 完成();

   private:
    std::vector<片> 片们_;
  };

 private:
  struct 节 {
    列<语义标记草稿> 平;  // a leaf, when 段 is empty
    std::vector<片> 段;   // the pieces of a join
    节() = default;
    节(const 节&) = delete;
    节& operator=(const 节&) = delete;
    ~节();  // frees a deep join in a loop
  };
  std::shared_ptr<const 节> 根_;
  std::optional<单记> 单_;  // the single mark, when 根_ is null
};

template <class F>
void 标记串::逐个(F&& 用) const {
  if (!根_) {
    if (单_) 单_->交给(用);
    return;
  }
  std::vector<const 节*> 待{根_.get()};
  std::vector<std::pair<const 片*, const 片*>> 段待;
  while (!待.empty()) {
    const 节* n = 待.back();
    待.pop_back();
    if (n->段.empty()) {
      for (const 语义标记草稿& 记 : n->平) 用(记);
    } else {
      // The pieces left of a join wait under the one walked into.
      段待.emplace_back(n->段.data(), n->段.data() + n->段.size());
    }
    while (待.empty() && !段待.empty()) {
      auto& [首, 末] = 段待.back();
      if (首 == 末) {
        段待.pop_back();
        continue;
      }
      const 片& p = *首++;
      if (p.子) {
        待.push_back(p.子.get());
      } else {
        p.记.交给(用);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// 操作符数据结构_栈素: an element of the parser's stack (a 列 of them, top
// first). 栈操作符 符序们 关键词 (1), 栈绑定 名称 前注释 后注释 (2),
// 栈式 式 标记们 (3), 栈文件结尾 (4).

// A candidate: an operator with the 0-based index of one of its keyword components.
using 符序 = std::pair<操作符, 整数>;

enum class 栈素种类 : std::uint8_t { 栈操作符 = 1, 栈绑定, 栈式, 栈文件结尾 };

struct 栈文件结尾型 {};
inline constexpr 栈文件结尾型 栈文件结尾{};

class 操作符数据结构_栈素 {
 public:
  操作符数据结构_栈素(栈文件结尾型) : 内容_(栈文件结尾型{}) {}

  栈素种类 种类() const { return static_cast<栈素种类>(内容_.index() + 1); }
  整数 构造器号() const { return static_cast<整数>(内容_.index() + 1); }

  // 栈操作符
  const 列<符序>& 符序们() const { return std::get<操作符项>(内容_).符序们; }
  const 字符串& 关键词() const { return std::get<操作符项>(内容_).关键词; }
  // What the parser has worked out about this 栈操作符 in the stack cell that
  // holds it (it depends on the cells below): null until set. A copy starts
  // without it, since a copy sits in another cell.
  const std::shared_ptr<const void>& 格备忘() const { return std::get<操作符项>(内容_).备忘.值; }
  void 置格备忘(std::shared_ptr<const void> 值) const { std::get<操作符项>(内容_).备忘.值 = std::move(值); }
  // 栈绑定
  const 字符串& 名称() const { return std::get<绑定项>(内容_).名称.文字(); }
  // The name as the lexeme holds it, for the variable a reduction makes of it.
  const 共享名& 共享名称() const { return std::get<绑定项>(内容_).名称; }
  const 列<字符串>& 前注释() const { return std::get<绑定项>(内容_).前注释; }
  const 列<字符串>& 后注释() const { return std::get<绑定项>(内容_).后注释; }
  // 栈式
  const 表达式& 式() const { return std::get<式项>(内容_).式; }
  const 列<语义标记草稿>& 标记们() const;
  const 标记串& 标记串们() const { return std::get<式项>(内容_).串; }

 private:
  // Copying or moving gives an empty note: the note belongs to one cell.
  struct 格备忘项 {
    mutable std::shared_ptr<const void> 值;
    格备忘项() = default;
    格备忘项(const 格备忘项&) noexcept {}
    格备忘项(格备忘项&&) noexcept {}
    格备忘项& operator=(const 格备忘项&) noexcept {
      值.reset();
      return *this;
    }
    格备忘项& operator=(格备忘项&&) noexcept {
      值.reset();
      return *this;
    }
  };
  struct 操作符项 {
    列<符序> 符序们;
    字符串 关键词;
    格备忘项 备忘;
  };
  struct 绑定项 {
    共享名 名称;
    列<字符串> 前注释;
    列<字符串> 后注释;
  };
  struct 式项 {
    表达式 式;
    标记串 串;
    // The marks read out of 串, on first request.
    mutable 列<语义标记草稿> 标记们;
    mutable bool 已展开 = false;
  };
  template <class 项>
  explicit 操作符数据结构_栈素(项 x) : 内容_(std::move(x)) {}

  friend 操作符数据结构_栈素 栈操作符(列<符序> 符序们, 字符串 关键词);
  friend 操作符数据结构_栈素 栈绑定(共享名 名称, 列<字符串> 前注释, 列<字符串> 后注释);
  friend 操作符数据结构_栈素 栈式(表达式 式, 列<语义标记草稿> 标记们);
  friend 操作符数据结构_栈素 栈式(表达式 式, 标记串 标记们);

  std::variant<操作符项, 绑定项, 式项, 栈文件结尾型> 内容_;
};

操作符数据结构_栈素 栈操作符(列<符序> 符序们, 字符串 关键词);
操作符数据结构_栈素 栈绑定(共享名 名称, 列<字符串> 前注释, 列<字符串> 后注释);
inline 操作符数据结构_栈素 栈绑定(字符串 名称, 列<字符串> 前注释, 列<字符串> 后注释) {
  return 栈绑定(共享名(std::move(名称)), std::move(前注释), std::move(后注释));
}
操作符数据结构_栈素 栈式(表达式 式, 列<语义标记草稿> 标记们);
// The same 栈式, its marks given as joined pieces.
操作符数据结构_栈素 栈式(表达式 式, 标记串 标记们);

// ---------------------------------------------------------------------------
// Reserved operator ids, drawn by the initialiser before any operator is built:
// the ids of "〇之〇" and of "〇于〇".

整数 结构投影符标号();
整数 函数调用操作符标号();

// Draws 结构投影符标号 and then 函数调用操作符标号 from 下个序数. Runs at start-up
// after the fresh-identifier counter and the tree library, before every module
// that builds operators.
void 初始化操作符数据结构();

// ---------------------------------------------------------------------------
// The debug dump.

template <>
struct 值转储<条目> {
  static void 写(std::string& 出, const 条目& e, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(e)); }
};
template <>
struct 值转储<操作符数据结构_组件> {
  static void 写(std::string& 出, const 操作符数据结构_组件& c, 整数 深度) {
    if (c.种类() == 组件种类::字符串组件) {
      转储构造器(出, 深度, 1, c.串());
    } else {
      转储构造器(出, 深度, c.构造器号());
    }
  }
};
template <>
struct 值转储<操作符> {
  static void 写(std::string& 出, const 操作符& f, 整数 深度) {
    转储构造器(出, 深度, 1, f.组(), f.级(), f.阐述(), f.符名());
  }
};
template <>
struct 值转储<优先级关系> {
  static void 写(std::string& 出, const 优先级关系& r, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(r)); }
};
template <>
struct 值转储<语义标记种类> {
  static void 写(std::string& 出, const 语义标记种类& k, 整数 深度) { 转储构造器(出, 深度, static_cast<整数>(k)); }
};
template <>
struct 值转储<语义标记草稿> {
  static void 写(std::string& 出, const 语义标记草稿& m, 整数 深度) { 转储构造器(出, 深度, 1, m.种类, m.文字); }
};
template <>
struct 值转储<操作符数据结构_栈素> {
  static void 写(std::string& 出, const 操作符数据结构_栈素& s, 整数 深度) {
    switch (s.种类()) {
      case 栈素种类::栈操作符: 转储构造器(出, 深度, 1, s.符序们(), s.关键词()); return;
      case 栈素种类::栈绑定: 转储构造器(出, 深度, 2, s.名称(), s.前注释(), s.后注释()); return;
      case 栈素种类::栈式: 转储构造器(出, 深度, 3, s.式(), s.标记们()); return;
      case 栈素种类::栈文件结尾: 转储构造器(出, 深度, 4); return;
    }
  }
};

}  // namespace 棠舟
