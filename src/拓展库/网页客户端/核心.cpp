#include "拓展库/网页客户端/核心.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/爻术.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

const 字符串& 网页属性::名称() const {
  if (const 文本体* t = std::get_if<文本体>(&内容_)) return t->名称;
  return std::get<开关体>(内容_).名称;
}

网页属性 文本属性(字符串 名称, 字符串 值) {
  return 网页属性(网页属性::变体(网页属性::文本体{std::move(名称), std::move(值)}));
}
网页属性 开关属性(字符串 名称, 爻 开启) { return 网页属性(网页属性::变体(网页属性::开关体{std::move(名称), 开启})); }
网页属性 事件属性(字符串 事件名, 网页事件处理 处理) {
  return 网页属性(网页属性::变体(网页属性::事件体{std::move(事件名), std::move(处理)}));
}

网页节点::构造器 网页节点::构造器号() const {
  if (!节点_) return 空号;
  return static_cast<构造器>(内容().index() + 2);
}

const 列<网页节点>& 网页节点::子节点们() const {
  if (const 元素体* e = std::get_if<元素体>(&内容())) return e->子节点们;
  return std::get<组体>(内容()).子节点们;
}

网页节点 文字节点(字符串 文字值) { return 网页节点(网页节点::变体(网页节点::文字体{std::move(文字值)})); }
网页节点 原文节点(字符串 原文值) { return 网页节点(网页节点::变体(网页节点::原文体{std::move(原文值)})); }
网页节点 元素节点(字符串 标签, 列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 网页节点(网页节点::变体(网页节点::元素体{std::move(标签), std::move(属性们), std::move(子节点们)}));
}
网页节点 节点组(列<网页节点> 子节点们) { return 网页节点(网页节点::变体(网页节点::组体{std::move(子节点们)})); }

网页属性 属性(字符串 名称, 字符串 值) { return 文本属性(std::move(名称), std::move(值)); }
网页属性 布尔属性(字符串 名称, 爻 开启) { return 开关属性(std::move(名称), 开启); }
网页属性 标识(字符串 值) { return 文本属性("id", std::move(值)); }
网页属性 样式(字符串 值) { return 文本属性("style", std::move(值)); }
网页属性 类名(字符串 值) { return 文本属性("class", std::move(值)); }

网页节点 空白(有) { return 空节点; }
网页节点 文字(字符串 文字值) { return 文字节点(std::move(文字值)); }
网页节点 可信原文(字符串 原文值) { return 原文节点(std::move(原文值)); }
网页节点 元素(字符串 标签, 列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点(std::move(标签), std::move(属性们), std::move(子节点们));
}
网页节点 片段(列<网页节点> 子节点们) { return 节点组(std::move(子节点们)); }
网页节点 分区(列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点("div", std::move(属性们), std::move(子节点们));
}
网页节点 段落(列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点("p", std::move(属性们), std::move(子节点们));
}
网页节点 一级标题(列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点("h1", std::move(属性们), std::move(子节点们));
}
网页节点 按钮(列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点("button", std::move(属性们), std::move(子节点们));
}
网页节点 无序列表(列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点("ul", std::move(属性们), std::move(子节点们));
}
网页节点 列表项(列<网页属性> 属性们, 列<网页节点> 子节点们) {
  return 元素节点("li", std::move(属性们), std::move(子节点们));
}
网页节点 输入框(列<网页属性> 属性们) { return 元素节点("input", std::move(属性们), 罄); }

有 验证网页名称(const 字符串& 名称) {
  // All six tests, no early exit.
  const 爻 空 = 字符串相等吗(名称, "");
  const 爻 有空格 = 是子字符串吗(" ", 名称);
  const 爻 有小于 = 是子字符串吗("<", 名称);
  const 爻 有大于 = 是子字符串吗(">", 名称);
  const 爻 有引号 = 是子字符串吗("\"", 名称);
  const 爻 有等号 = 是子字符串吗("=", 名称);
  if (或者(空, 或者(有空格, 或者(有小于, 或者(有大于, 或者(有引号, 有等号)))))) {
    发生事故("无效的网页名称：" + 名称);
  }
  return 元;
}

namespace {

// The four replacements, "&" first, are four joins; each one's total is
// checked against the length limit in turn, as the passes would check it.
// Returns the length of the escaped text.
std::size_t 检查网页转义长度(const 字符串& 文字) {
  std::uint64_t 个数[4] = {0, 0, 0, 0};
  for (char c : 文字) {
    switch (c) {
      case '&': ++个数[0]; break;
      case '<': ++个数[1]; break;
      case '>': ++个数[2]; break;
      case '"': ++个数[3]; break;
      default: break;
    }
  }
  constexpr std::uint64_t 增长[4] = {4, 3, 3, 5};
  std::uint64_t 长 = 文字.size();
  if (长 == 0) return 0;
  for (int i = 0; i < 4; ++i) {
    长 += 增长[i] * 个数[i];
    拼接长度计 计(通字符拼接超限);
    计.加(长);
    计.结束();
  }
  return static_cast<std::size_t>(长);
}

// The four replacements in one pass: since "&" goes first, none of the
// inserted entities is escaped again, exactly as with four passes in order.
// Every special byte is escaped, also one followed by stray continuation
// bytes, so no quote or angle bracket of the input reaches the page raw.
void 写网页转义(std::string& 出, const 字符串& 文字) {
  出.reserve(出.size() + 检查网页转义长度(文字));
  const char* p = 文字.data();
  const char* 末 = p + 文字.size();
  const char* 段首 = p;
  for (; p != 末; ++p) {
    const char* 实体;
    switch (*p) {
      case '&': 实体 = "&amp;"; break;
      case '<': 实体 = "&lt;"; break;
      case '>': 实体 = "&gt;"; break;
      case '"': 实体 = "&quot;"; break;
      default: continue;
    }
    出.append(段首, p);
    出 += 实体;
    段首 = p + 1;
  }
  出.append(段首, 末);
}

void 写属性(std::string& 出, const 网页属性& a) {
  switch (a.构造器号()) {
    case 网页属性::文本号:
      验证网页名称(a.名称());
      出 += ' ';
      出 += a.名称();
      出 += "=\"";
      写网页转义(出, a.值());
      出 += '"';
      break;
    case 网页属性::开关号:
      if (!a.开启()) break;  // switched off: not even the name is checked
      验证网页名称(a.名称());
      出 += ' ';
      出 += a.名称();
      break;
    case 网页属性::事件号: break;
  }
}

// Pre-order over an explicit stack, so the first rejected name in document
// order is the one raised and a deep tree costs no machine stack. The sink
// takes the pieces of the text in order.
template <class 汇>
void 走节点(汇& 出, const 网页节点& 根) {
  struct 待办 {
    const 网页节点* 节点;    // a node to render, or
    const 字符串* 闭合标签;  // the closing tag of an element whose children are done
  };
  std::vector<待办> 栈{{&根, nullptr}};
  auto 压入子节点 = [&](const 列<网页节点>& 子) {
    const std::size_t 起 = 栈.size();
    for (const 网页节点& c : 子) 栈.push_back({&c, nullptr});
    std::reverse(栈.begin() + static_cast<std::ptrdiff_t>(起), 栈.end());
  };
  while (!栈.empty()) {
    const 待办 w = 栈.back();
    栈.pop_back();
    if (w.闭合标签 != nullptr) {
      出.加("</");
      出.加(*w.闭合标签);
      出.加(">");
      continue;
    }
    const 网页节点& n = *w.节点;
    switch (n.构造器号()) {
      case 网页节点::空号: break;
      case 网页节点::文字号: 出.加转义(n.文字值()); break;
      case 网页节点::原文号: 出.加(n.原文值()); break;
      case 网页节点::元素号: {
        验证网页名称(n.标签());
        出.加("<");
        出.加(n.标签());
        出.加属性(n.属性们());
        出.加(">");
        if (空元素吗(n.标签())) break;  // a void element drops its children unseen
        栈.push_back({nullptr, &n.标签()});
        压入子节点(n.子节点们());
        break;
      }
      case 网页节点::组号: 压入子节点(n.子节点们()); break;
    }
  }
}

// The first pass: every name checked and the total length counted against
// the limit, so a page too long fails before any of it is built. The
// attribute texts are kept for the second pass.
struct 计长汇 {
  拼接长度计 计{"字符串拼接结果超过运行时长度上限"};
  std::vector<字符串> 属性文字们;
  void 加(std::string_view 段) { 计.加(段.size()); }
  void 加转义(const 字符串& 文字) { 计.加(检查网页转义长度(文字)); }
  void 加属性(const 列<网页属性>& 属性们) {
    属性文字们.push_back(渲染属性们(属性们));
    计.加(属性文字们.back().size());
  }
};

struct 写出汇 {
  std::string 出;
  const std::vector<字符串>* 属性文字们;
  std::size_t 下个属性 = 0;
  void 加(std::string_view 段) { 出 += 段; }
  void 加转义(const 字符串& 文字) { 写网页转义(出, 文字); }
  void 加属性(const 列<网页属性>&) { 出 += (*属性文字们)[下个属性++]; }
};

template <class 各节点>
字符串 写节点们(const 各节点& 节点们) {
  计长汇 计长;
  for (const 网页节点& n : 节点们) 走节点(计长, n);
  写出汇 写{{}, &计长.属性文字们};
  写.出.reserve(static_cast<std::size_t>(计长.计.结束()));
  for (const 网页节点& n : 节点们) 走节点(写, n);
  return std::move(写.出);
}

}  // namespace

字符串 转义网页文字(const 字符串& 文字) {
  std::string 出;
  写网页转义(出, 文字);
  return 出;
}

字符串 渲染属性(const 网页属性& 属性) {
  std::string 出;
  写属性(出, 属性);
  return 出;
}

字符串 渲染属性们(const 列<网页属性>& 属性们) {
  std::string 出;
  for (const 网页属性& a : 属性们) 写属性(出, a);
  return 出;
}

爻 空元素吗(const 字符串& 标签) {
  const 爻 a = 字符串相等吗(标签, "input");
  const 爻 b = 字符串相等吗(标签, "br");
  const 爻 c = 字符串相等吗(标签, "hr");
  const 爻 d = 字符串相等吗(标签, "img");
  const 爻 e = 字符串相等吗(标签, "meta");
  const 爻 f = 字符串相等吗(标签, "link");
  return 或者(a, 或者(b, 或者(c, 或者(d, 或者(e, f)))));
}

字符串 渲染节点(const 网页节点& 节点) {
  return 写节点们(std::array<std::reference_wrapper<const 网页节点>, 1>{std::cref(节点)});
}

字符串 渲染节点们(const 列<网页节点>& 节点们) { return 写节点们(节点们); }

核心_组件 构造组件(std::function<网页节点(有)> 视图函数) { return 核心_组件{std::move(视图函数)}; }

核心_组件 静态组件(网页节点 节点) {
  return 构造组件([节点 = std::move(节点)](有) { return 节点; });
}

网页节点 组件节点(const 核心_组件& 组件) { return 组件.视图函数(元); }

字符串 呈现组件(const 核心_组件& 组件) { return 渲染节点(组件节点(组件)); }

或可有<字符串> 元素标识(const 列<网页属性>& 属性们) {
  for (const 网页属性& a : 属性们) {
    if (a.构造器号() == 网页属性::文本号 && 字符串相等吗(a.名称(), "id")) return 可有(a.值());
  }
  return 可无;
}

爻 触发属性事件(const 列<网页属性>& 属性们, const 字符串& 待查事件名, const 网页事件& 事件) {
  for (const 网页属性& a : 属性们) {
    if (a.构造器号() == 网页属性::事件号 && 字符串相等吗(a.事件名(), 待查事件名)) {
      a.处理()(事件);
      return 阳;
    }
  }
  return 阴;
}

爻 触发节点列表事件(const 列<网页节点>& 节点们, const 字符串& 目标标识, const 字符串& 待查事件名,
                    const 字符串& 输入值) {
  // The work list as a stack of sibling lists still to visit: the top holds
  // the current node's children, below it the siblings that follow.
  std::vector<列<网页节点>> 待访;
  待访.push_back(节点们);
  while (!待访.empty()) {
    if (待访.back().是罄()) {
      待访.pop_back();
      continue;
    }
    const 网页节点 n = 待访.back().头();
    待访.back() = 列<网页节点>(待访.back().尾());
    switch (n.构造器号()) {
      case 网页节点::空号:
      case 网页节点::文字号:
      case 网页节点::原文号: break;
      case 网页节点::组号: 待访.push_back(n.子节点们()); break;
      case 网页节点::元素号: {
        const 或可有<字符串> 标识值 = 元素标识(n.属性们());
        if (标识值.是可有() && 字符串相等吗(标识值.内容(), 目标标识)) {
          return 触发属性事件(n.属性们(), 待查事件名, 网页事件(待查事件名, 目标标识, 输入值));
        }
        待访.push_back(n.子节点们());
        break;
      }
    }
  }
  return 阴;
}

爻 触发节点事件(const 网页节点& 节点, const 字符串& 目标标识, const 字符串& 待查事件名, const 字符串& 输入值) {
  return 触发节点列表事件(列<网页节点>{节点}, 目标标识, 待查事件名, 输入值);
}

爻 触发组件事件(const 核心_组件& 组件, const 字符串& 目标标识, const 字符串& 待查事件名, const 字符串& 输入值) {
  const 网页节点 树 = 组件节点(组件);
  return 触发节点事件(树, 目标标识, 待查事件名, 输入值);
}

void 值转储<网页属性>::写(std::string& 出, const 网页属性& a, 整数 深度) {
  switch (a.构造器号()) {
    case 网页属性::文本号: 转储构造器(出, 深度, 1, a.名称(), a.值()); break;
    case 网页属性::开关号: 转储构造器(出, 深度, 2, a.名称(), a.开启()); break;
    case 网页属性::事件号: 转储构造器(出, 深度, 3, a.事件名(), a.处理()); break;
  }
}

void 值转储<网页节点>::写(std::string& 出, const 网页节点& n, 整数 深度) {
  switch (n.构造器号()) {
    case 网页节点::空号: 转储构造器(出, 深度, 1); break;
    case 网页节点::文字号: 转储构造器(出, 深度, 2, n.文字值()); break;
    case 网页节点::原文号: 转储构造器(出, 深度, 3, n.原文值()); break;
    case 网页节点::元素号: 转储构造器(出, 深度, 4, n.标签(), n.属性们(), n.子节点们()); break;
    case 网页节点::组号: 转储构造器(出, 深度, 5, n.子节点们()); break;
  }
}

}  // namespace 棠舟
