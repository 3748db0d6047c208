// 网页事件, 事件名, 事件目标标识, 事件输入值, 网页属性, 文本属性, 开关属性,
// 事件属性, 网页节点, 空节点, 文字节点, 原文节点, 元素节点, 节点组, 属性,
// 布尔属性, 事件处理, 点击时, 输入时, 标识, 样式, 类名, 空白, 文字, 可信原文,
// 元素, 片段, 分区, 段落, 一级标题, 按钮, 无序列表, 列表项, 输入框,
// 验证网页名称, 转义网页文字, 渲染属性, 渲染属性们, 空元素吗, 渲染节点,
// 渲染节点们, 核心_组件, 构造组件, 建立组件, 静态组件, 组件节点, 呈现组件,
// 建立状态组件, 建立归约组件, 元素标识, 触发属性事件, 触发节点列表事件,
// 触发节点事件, 触发组件事件.
//
// A page fragment is a tree of immutable nodes, turned into HTML text in one
// pass. Rendering adds no white space of its own except the space in front of
// each attribute, and a rejected name leaves no partial text behind.
//
// A component builds its tree on demand, from the state in its cell if it has
// one. An event is delivered by target id: the tree is built afresh, the first
// element in document order with that id is found, and at most one of its
// handlers runs. Nothing renders again by itself and nothing is queued.
#pragma once

#include <functional>
#include <tuple>
#include <utility>
#include <variant>

#include "拓展库/共享节点.hpp"
#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/引用.hpp"
#include "运行时支持库/原生/通用值.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// (event name, id of the target element, input value).
using 网页事件 = std::tuple<字符串, 字符串, 字符串>;

inline const 字符串& 事件名(const 网页事件& e) { return std::get<0>(e); }
inline const 字符串& 事件目标标识(const 网页事件& e) { return std::get<1>(e); }
inline const 字符串& 事件输入值(const 网页事件& e) { return std::get<2>(e); }

using 网页事件处理 = std::function<有(const 网页事件&)>;

// 文本属性 (1), 开关属性 (2) or 事件属性 (3).
class 网页属性 {
 public:
  enum 构造器 : 整数 { 文本号 = 1, 开关号, 事件号 };

  构造器 构造器号() const { return static_cast<构造器>(内容_.index() + 1); }
  // 名称 of a 文本属性 or 开关属性.
  const 字符串& 名称() const;
  const 字符串& 值() const { return std::get<文本体>(内容_).值; }
  爻 开启() const { return std::get<开关体>(内容_).开启; }
  const 字符串& 事件名() const { return std::get<事件体>(内容_).事件名; }
  const 网页事件处理& 处理() const { return std::get<事件体>(内容_).处理; }

 private:
  struct 文本体 {
    字符串 名称, 值;
  };
  struct 开关体 {
    字符串 名称;
    爻 开启;
  };
  struct 事件体 {
    字符串 事件名;
    网页事件处理 处理;
  };
  using 变体 = std::variant<文本体, 开关体, 事件体>;
  explicit 网页属性(变体 x) : 内容_(std::move(x)) {}

  friend 网页属性 文本属性(字符串 名称, 字符串 值);
  friend 网页属性 开关属性(字符串 名称, 爻 开启);
  friend 网页属性 事件属性(字符串 事件名, 网页事件处理 处理);

  变体 内容_;
};

网页属性 文本属性(字符串 名称, 字符串 值);
网页属性 开关属性(字符串 名称, 爻 开启);
// Never rendered; it is there for event delivery.
网页属性 事件属性(字符串 事件名, 网页事件处理 处理);

class 网页节点;

// The node that renders as nothing, convertible to a 网页节点.
struct 空节点型 {};
inline constexpr 空节点型 空节点{};

// 空节点 (1), 文字节点 (2), 原文节点 (3), 元素节点 (4) or 节点组 (5).
class 网页节点 {
 public:
  enum 构造器 : 整数 { 空号 = 1, 文字号, 原文号, 元素号, 组号 };

  网页节点() noexcept = default;
  网页节点(空节点型) noexcept {}

  构造器 构造器号() const;
  const 字符串& 文字值() const { return std::get<文字体>(内容()).值; }
  const 字符串& 原文值() const { return std::get<原文体>(内容()).值; }
  const 字符串& 标签() const { return std::get<元素体>(内容()).标签; }
  const 列<网页属性>& 属性们() const { return std::get<元素体>(内容()).属性们; }
  // The children of an element or of a group.
  const 列<网页节点>& 子节点们() const;

 private:
  struct 文字体 {
    字符串 值;
  };
  struct 原文体 {
    字符串 值;
  };
  struct 元素体 {
    字符串 标签;
    列<网页属性> 属性们;
    列<网页节点> 子节点们;
  };
  struct 组体 {
    列<网页节点> 子节点们;
  };
  using 变体 = std::variant<文字体, 原文体, 元素体, 组体>;
  struct 节点 {
    变体 值;
  };
  explicit 网页节点(变体 x) : 节点_(节点{std::move(x)}) {}
  const 变体& 内容() const { return 节点_->值; }

  friend 网页节点 文字节点(字符串 文字值);
  friend 网页节点 原文节点(字符串 原文值);
  friend 网页节点 元素节点(字符串 标签, 列<网页属性> 属性们, 列<网页节点> 子节点们);
  friend 网页节点 节点组(列<网页节点> 子节点们);

  共享节点<节点> 节点_;
};

// Escaped when rendered.
网页节点 文字节点(字符串 文字值);
// Emitted unchanged and unchecked: the caller vouches for it.
网页节点 原文节点(字符串 原文值);
网页节点 元素节点(字符串 标签, 列<网页属性> 属性们, 列<网页节点> 子节点们);
// A sequence of nodes with no element around it.
网页节点 节点组(列<网页节点> 子节点们);

// Attribute builders.
网页属性 属性(字符串 名称, 字符串 值);
网页属性 布尔属性(字符串 名称, 爻 开启);
template <class 处理函数>
网页属性 事件处理(字符串 事件名, 处理函数 处理) {
  return 事件属性(std::move(事件名), 网页事件处理(std::move(处理)));
}
template <class 处理函数>
网页属性 点击时(处理函数 处理) {
  return 事件处理("点击", std::move(处理));
}
template <class 处理函数>
网页属性 输入时(处理函数 处理) {
  return 事件处理("输入", std::move(处理));
}
网页属性 标识(字符串 值);
网页属性 样式(字符串 值);
网页属性 类名(字符串 值);

// Node builders.
网页节点 空白(有);
网页节点 文字(字符串 文字值);
网页节点 可信原文(字符串 原文值);
网页节点 元素(字符串 标签, 列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 片段(列<网页节点> 子节点们);
网页节点 分区(列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 段落(列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 一级标题(列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 按钮(列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 无序列表(列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 列表项(列<网页属性> 属性们, 列<网页节点> 子节点们);
网页节点 输入框(列<网页属性> 属性们);

// 元 for a usable tag or attribute name; raises "无效的网页名称：" + the name for
// an empty one or one holding a space, "<", ">", a double quote or "=".
有 验证网页名称(const 字符串& 名称);

// "&" first, then "<", ">" and the double quote; the single quote stays.
字符串 转义网页文字(const 字符串& 文字);

字符串 渲染属性(const 网页属性& 属性);
字符串 渲染属性们(const 列<网页属性>& 属性们);

// input, br, hr, img, meta, link: byte for byte, case-sensitive.
爻 空元素吗(const 字符串& 标签);

字符串 渲染节点(const 网页节点& 节点);
字符串 渲染节点们(const 列<网页节点>& 节点们);

template <>
struct 值转储<网页属性> {
  static void 写(std::string& 出, const 网页属性& a, 整数 深度);
};
template <>
struct 值转储<网页节点> {
  static void 写(std::string& 出, const 网页节点& n, 整数 深度);
};

// 构造组件 (视图函数): the view is called with 元 whenever the tree is wanted.
struct 核心_组件 {
  std::function<网页节点(有)> 视图函数;
};

核心_组件 构造组件(std::function<网页节点(有)> 视图函数);

template <class 视图>
核心_组件 建立组件(视图 视图函数) {
  return 构造组件(std::move(视图函数));
}

// The same node on every call.
核心_组件 静态组件(网页节点 节点);

网页节点 组件节点(const 核心_组件& 组件);

// Calls the view again on every rendering.
字符串 呈现组件(const 核心_组件& 组件);

// The cell is made here, once per component. 视图 (state, setter) builds the
// tree from the state read at each call; the setter only stores its value.
template <class 状态值, class 视图>
核心_组件 建立状态组件(状态值 初始状态, 视图 视图函数) {
  using 状态 = std::decay_t<状态值>;
  const 引用类<状态> 格 = 新引用(状态(std::move(初始状态)));
  return 构造组件([格, 视图函数 = std::move(视图函数)](有) -> 网页节点 {
    const 状态 s = 读引用(格);
    auto 设置 = [格](状态 新) { return 写引用(格, std::move(新)); };
    return 视图函数(s, 设置);
  });
}

// As 建立状态组件, but the view gets a dispatcher: given an action it reads
// the cell at that moment, so dispatches from one tree build on each other,
// and stores 归约器 (state, action).
template <class 状态值, class 归约, class 视图>
核心_组件 建立归约组件(状态值 初始状态, 归约 归约器, 视图 视图函数) {
  using 状态 = std::decay_t<状态值>;
  const 引用类<状态> 格 = 新引用(状态(std::move(初始状态)));
  return 构造组件([格, 归约器 = std::move(归约器), 视图函数 = std::move(视图函数)](有) -> 网页节点 {
    const 状态 s = 读引用(格);
    auto 分派 = [格, 归约器](const auto& 动作) {
      const 状态 现在 = 读引用(格);
      状态 新 = 归约器(现在, 动作);
      return 写引用(格, std::move(新));
    };
    return 视图函数(s, 分派);
  });
}

// The value of the first 文本属性 named "id"; switches and handlers are
// passed over whatever their names.
或可有<字符串> 元素标识(const 列<网页属性>& 属性们);

// Runs the first handler for 待查事件名 with the event: 阳 when one ran.
爻 触发属性事件(const 列<网页属性>& 属性们, const 字符串& 待查事件名, const 网页事件& 事件);

// Depth first in document order; the first element whose id is 目标标识 ends
// the search, whether or not it has a handler for the event. No name is
// validated.
爻 触发节点列表事件(const 列<网页节点>& 节点们, const 字符串& 目标标识, const 字符串& 待查事件名, const 字符串& 输入值);
爻 触发节点事件(const 网页节点& 节点, const 字符串& 目标标识, const 字符串& 待查事件名, const 字符串& 输入值);
// On a tree built afresh for this event.
爻 触发组件事件(const 核心_组件& 组件, const 字符串& 目标标识, const 字符串& 待查事件名, const 字符串& 输入值);

template <>
struct 值转储<核心_组件> {
  static void 写(std::string& 出, const 核心_组件& c, 整数 深度) { 转储构造器(出, 深度, 1, c.视图函数); }
};

}  // namespace 棠舟
