#include "编译器核心/编译步骤/语法分析/注释操作.hpp"

#include <cstddef>
#include <optional>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

namespace {

bool 单子(const 表达式& 式) { return !式.子节点().是罄() && 式.子节点().尾().是罄(); }

bool 是注释包装(const 表达式& 式) { return 式.是式节点() && 式.节点().种类() == 节点种类::带注释节点 && 单子(式); }

bool 是顶层注释包装(const 表达式& 式) {
  return 式.是式节点() && 式.节点().种类() == 节点种类::顶层注释节点 && 单子(式);
}

bool 是任一包装(const 表达式& 式) { return 是注释包装(式) || 是顶层注释包装(式); }

列<表达式> 成列(std::vector<表达式>&& 各项) {
  列构造器<表达式> 构造;
  for (表达式& x : 各项) 构造.加(std::move(x));
  return 构造.完成();
}

}  // namespace

爻 表达式是词法注释(const 表达式& 式) {
  return 式.是式节点() && 式.节点().种类() == 节点种类::词法注释节点 && 式.子节点().是罄();
}

字符串 词法注释文字(const 表达式& 式) {
  if (!表达式是词法注释(式)) 发生事故("期待词法注释节点");
  return 式.节点().串一();
}

注释方向 词法注释方向(const 表达式& 式) {
  if (!表达式是词法注释(式)) 发生事故("期待词法注释节点");
  return 式.节点().方向();
}

表达式 去除表达式表层注释(const 表达式& 式) {
  表达式 当前 = 式;
  while (是任一包装(当前)) {
    const 表达式 子 = 当前.子节点().头();
    当前 = 子;
  }
  return 当前;
}

列<字符串> 表达式表层前置注释(const 表达式& 式) {
  if (是注释包装(式)) return 式.节点().列一();
  return 罄;
}

列<字符串> 表达式表层后置注释(const 表达式& 式) {
  if (是注释包装(式)) return 式.节点().列二();
  return 罄;
}

表达式 添加注释列到表达式(const 表达式& 式, const 列<字符串>& 前置列, const 列<字符串>& 后置列) {
  if (前置列.是罄() && 后置列.是罄()) return 式;
  if (是注释包装(式)) {
    return 式节点(带注释节点(附加(式.节点().列一(), 前置列), 附加(式.节点().列二(), 后置列)), 式.子节点());
  }
  return 式节点(带注释节点(前置列, 后置列), {式});
}

表达式 添加单个注释到表达式(const 表达式& 式, const 字符串& 文字, 注释方向 方向) {
  if (方向 == 前置注释) return 添加注释列到表达式(式, {文字}, 罄);
  return 添加注释列到表达式(式, 罄, {文字});
}

表达式 转移表达式表层注释(const 表达式& 来源, const 表达式& 目标) {
  const 列<字符串> 前置 = 表达式表层前置注释(来源);
  const 列<字符串> 后置 = 表达式表层后置注释(来源);
  return 添加注释列到表达式(目标, 前置, 后置);
}

// A post-order rebuild over an explicit stack: each frame is a 绑定 or a
// 式节点 whose children are being stripped; unchanged subtrees are shared.
表达式 去除表达式注释(const 表达式& 式) {
  struct 帧 {
    表达式 原;
    列<表达式>::迭代器 下个, 末;
    std::size_t 起点;
  };
  std::vector<帧> 栈;
  std::vector<表达式> 结果;
  std::optional<表达式> 待(式);
  for (;;) {
    if (待) {
      表达式 当前 = 去除表达式表层注释(*待);
      待.reset();
      if (表达式是词法注释(当前)) 发生事故("词法注释尚未归属表达式");
      if (当前.是绑定() || (当前.是式节点() && !当前.子节点().是罄())) {
        帧 f{当前, {}, {}, 结果.size()};
        if (当前.是式节点()) {
          f.下个 = 当前.子节点().begin();
          f.末 = 当前.子节点().end();
        }
        栈.push_back(std::move(f));
        if (当前.是绑定()) 待.emplace(当前.绑定体());
      } else {
        结果.push_back(std::move(当前));
      }
    } else if (栈.empty()) {
      return std::move(结果.back());
    } else {
      帧& f = 栈.back();
      if (f.原.是式节点() && f.下个 != f.末) {
        待.emplace(*f.下个);
        ++f.下个;
        continue;
      }
      表达式 完成 = f.原;
      if (f.原.是绑定()) {
        表达式 体 = std::move(结果.back());
        结果.pop_back();
        if (!体.同一(f.原.绑定体())) 完成 = 绑定(f.原.绑定名(), std::move(体));
      } else {
        完成 = 树操作细节::重建式节点(f.原, 结果, f.起点);
        树操作细节::截断(结果, f.起点);
      }
      栈.pop_back();
      结果.push_back(std::move(完成));
    }
  }
}

列<表达式> 去除词法注释列(const 列<表达式>& 式们) {
  列构造器<表达式> 构造;
  for (const 表达式& x : 式们) {
    if (!表达式是词法注释(x)) 构造.加(x);
  }
  return 构造.完成();
}

爻 表达式可承载词法注释(const 表达式& 式) {
  const 表达式 e = 去除表达式表层注释(式);
  if (e.是自由变量()) return 阳;
  return e.是式节点() && e.节点().种类() == 节点种类::字符串节点 && e.子节点().是罄();
}

std::pair<爻, 列<表达式>> 向词法列最近承载元素添加注释(const 列<表达式>& 式们, const 字符串& 文字, 注释方向 方向) {
  列构造器<表达式> 前段;
  for (auto 位 = 式们.begin(); 位 != 式们.end(); ++位) {
    if (表达式可承载词法注释(*位)) {
      前段.加(添加单个注释到表达式(*位, 文字, 方向));
      auto 后 = 位;
      ++后;
      return {阳, 前段.完成(后.余下())};
    }
    前段.加(*位);
  }
  return {阴, 式们};
}

// The nearest carrier to the left of a trailing comment is the last carrier
// kept so far, so one pass with its position does what rescanning the
// reversed prefix would. The texts for that carrier are added together when
// the next carrier takes its place (or at the end), which is what adding them
// one by one gives, without copying its growing list at every comment.
std::pair<列<表达式>, 列<字符串>> 附着后置词法注释(const 列<表达式>& 式们) {
  std::vector<表达式> 已过;
  std::optional<std::size_t> 最近承载;
  std::vector<字符串> 待加;
  列构造器<字符串> 未附着;
  auto 加给承载 = [&] {
    if (待加.empty()) return;
    列构造器<字符串> 文字们;
    for (字符串& t : 待加) 文字们.加(std::move(t));
    待加.clear();
    表达式& 承载 = 已过[*最近承载];
    承载 = 添加注释列到表达式(承载, 罄, 文字们.完成());
  };
  for (const 表达式& 当前 : 式们) {
    if (表达式是词法注释(当前) && 词法注释方向(当前) == 后置注释) {
      if (最近承载) {
        待加.push_back(词法注释文字(当前));
      } else {
        未附着.加(词法注释文字(当前));
      }
      continue;
    }
    if (表达式可承载词法注释(当前)) {
      加给承载();
      最近承载 = 已过.size();
    }
    已过.push_back(当前);
  }
  加给承载();
  return {成列(std::move(已过)), 未附着.完成()};
}

// Leading comments wait for the next carrier to their right; the ones that
// find it are added to it together, in source order, which is what adding
// them one by one gives. With no trailing comment in the list nothing raises,
// and any trailing comment is met before the walk ends, so the list is
// checked for one first.
std::pair<列<表达式>, 列<字符串>> 附着前置词法注释(const 列<表达式>& 式们) {
  for (const 表达式& 当前 : 式们) {
    if (表达式是词法注释(当前) && 词法注释方向(当前) == 后置注释) 发生事故("后置词法注释未在前一步处理");
  }
  列构造器<表达式> 结果;
  std::vector<字符串> 待附着;
  for (const 表达式& 当前 : 式们) {
    if (表达式是词法注释(当前)) {
      待附着.push_back(词法注释文字(当前));
    } else if (表达式可承载词法注释(当前) && !待附着.empty()) {
      列构造器<字符串> 文字们;
      for (字符串& t : 待附着) 文字们.加(std::move(t));
      待附着.clear();
      结果.加(添加注释列到表达式(当前, 文字们.完成(), 罄));
    } else {
      结果.加(当前);
    }
  }
  列构造器<字符串> 未附着;
  for (字符串& t : 待附着) 未附着.加(std::move(t));
  return {结果.完成(), 未附着.完成()};
}

std::tuple<列<表达式>, 列<字符串>, 列<字符串>> 附着语句内部注释(const 列<表达式>& 式们) {
  // Most statements hold no comment: both passes would copy them unchanged.
  bool 有注释 = false;
  for (const 表达式& 当前 : 式们) {
    if (表达式是词法注释(当前)) {
      有注释 = true;
      break;
    }
  }
  if (!有注释) return {式们, 罄, 罄};
  auto [l1, 后置] = 附着后置词法注释(式们);
  auto [l2, 前置] = 附着前置词法注释(l1);
  return {std::move(l2), std::move(前置), std::move(后置)};
}

std::pair<列<字符串>, 列<表达式>> 分离语句开头注释(const 列<表达式>& 式们) {
  列构造器<字符串> 文字们;
  auto 位 = 式们.begin();
  for (; 位 != 式们.end() && 表达式是词法注释(*位); ++位) 文字们.加(词法注释文字(*位));
  return {文字们.完成(), 位.余下()};
}

std::pair<列<表达式>, 列<字符串>> 分离语句末尾注释(const 列<表达式>& 式们) {
  // Everything up to and including the last lexeme that is not a comment.
  std::size_t 保留 = 0, i = 0;
  for (const 表达式& x : 式们) {
    ++i;
    if (!表达式是词法注释(x)) 保留 = i;
  }
  // Ending in a lexeme that is not a comment (the common case): unchanged.
  if (保留 == i) return {式们, 罄};
  列构造器<表达式> 前段;
  auto 位 = 式们.begin();
  for (std::size_t k = 0; k < 保留; ++k, ++位) 前段.加(*位);
  // The rest are all comments.
  列构造器<字符串> 文字们;
  for (; 位 != 式们.end(); ++位) 文字们.加(词法注释文字(*位));
  return {前段.完成(), 文字们.完成()};
}

爻 词法列含注释(const 列<表达式>& 式们) {
  for (const 表达式& x : 式们) {
    if (表达式是词法注释(x)) return 阳;
  }
  return 阴;
}

表达式 添加顶层注释到表达式(const 表达式& 式, const 列<字符串>& 前置列, const 列<字符串>& 后置列) {
  if (前置列.是罄() && 后置列.是罄()) return 式;
  if (是顶层注释包装(式)) {
    return 式节点(顶层注释节点(附加(前置列, 式.节点().列一()), 附加(式.节点().列二(), 后置列)), 式.子节点());
  }
  return 式节点(顶层注释节点(前置列, 后置列), {式});
}

const 带注释声明列& 带注释编译单元声明列(const 带注释编译单元& 单元) { return 单元.声明列; }

const 列<字符串>& 带注释编译单元文件尾注释(const 带注释编译单元& 单元) { return 单元.文件尾注释; }

带注释编译单元 带注释编译单元添加待定顶层注释(const 带注释编译单元& 单元, const 列<字符串>& 注释们) {
  if (单元.声明列.是罄()) return 构造带注释编译单元(罄, 附加(注释们, 单元.文件尾注释));
  const 表达式 首 = 添加顶层注释到表达式(单元.声明列.头(), 注释们, 罄);
  return 构造带注释编译单元(缀(首, 单元.声明列.尾()), 单元.文件尾注释);
}

}  // namespace 棠舟
