// 内建, 内建元类型, 内建元类型式, 抽象替换自由变量, 进行抽象, 进行多抽象, 进行无名抽象,
// 构造抽象, 解构替换绑定变量, 解构替换绑定名非重复, 替换抽象名称, 表达式完整性检查,
// 获取可能绑定名, 更新可能绑定名, 更新可能绑定名特殊变换, 绑定变量少一, 绑定变量包括,
// 抽象是有名的, 解构抽象, 解构无名抽象, 抽象表达式带名操作条件, 抽象表达式操作,
// 解构抽象名称条件, 解构无绑定抽象;
// 式替换, 式替换不重复名, 式有名替换, 同时式替换, 结构名称转表达式;
// 读取模式匹配新变量, 读取式自由变量, 自由变量在式出现, 自由变量不在式出现,
// 自由变量在式出现次数, 读取文件引用依赖, 读取函数引用依赖, 式递归不解构抽象,
// 自由变量在式顶层出现, 表达式统一操作, 表达式可选操作.
//
// Binding, substitution and queries over the locally nameless tree. Only 绑定
// binds; a 绑定变量 counts enclosing 绑定 nodes from 1; nothing here shifts an
// index, so a tree put in place of a variable goes in unchanged.
//
// Fresh names come from 下个字符序数, and which operation draws, when and how
// often is visible in every name the front end prints: the comments say it.
//
// Trees can be as deep as their input makes them (a chain of binders, a long
// nest of calls), so every walk here is a loop over an explicit stack. Where
// an operation is defined as a handler around each level (the retries of
// 抽象表达式操作, the clauses of 绑定变量少一), the loop keeps those levels as
// frames and plays the handlers back on them in the same order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// ---------------------------------------------------------------------------
// Plumbing shared by the walks.

namespace 树操作细节 {

// Runs f under a protected run: the raised message, or 可无.
template <class F>
或可有<字符串> 捕获事故(F&& f) {
  return 尝试运行(
      [&]() -> 或可有<字符串> {
        f();
        return 可无;
      },
      [](const 字符串& 消息) -> 或可有<字符串> { return 可有(消息); });
}

// Drops the elements from 起点 on (trees have no empty state to resize to).
template <class T>
void 截断(std::vector<T>& 各, std::size_t 起点) {
  各.erase(各.begin() + static_cast<std::ptrdiff_t>(起点), 各.end());
}

// 式节点 of 原's kind over 结果[起点, end); 原 itself when every child came
// back as the very same tree.
表达式 重建式节点(const 表达式& 原, const std::vector<表达式>& 结果, std::size_t 起点);

// The content type of an option type.
template <class O>
struct 可选内容;
template <class T>
struct 可选内容<或可有<T>> {
  using 类型 = T;
};

// 原 (a 绑定) with 名 (if given) and 体: 原 itself when neither changed.
表达式 重建绑定(const 表达式& 原, std::optional<或可有<字符串>> 名, 表达式 体);

// Rebuilds a tree over an explicit stack, carrying the target depth (one more
// below each 绑定). 叶(leaf, d) gives a variable's replacement; 进绑定(name, d)
// gives a binder's new name, or std::nullopt to keep it (shared, not copied),
// and runs before its body is walked. Effects happen in the order of a
// depth-first walk, children first to last.
template <class 叶规则, class 绑定名规则>
表达式 深度重建(const 表达式& 根, 整数 d, 叶规则&& 叶, 绑定名规则&& 进绑定) {
  struct 帧 {
    const 表达式* 原;
    整数 深度;
    列<表达式>::迭代器 下个, 末;  // 式节点: the children still to walk
    std::size_t 起点;             // where its results begin
    std::optional<或可有<字符串>> 名;  // 绑定: its new name in the result, if any
  };
  std::vector<帧> 栈;
  std::vector<表达式> 结果;
  const 表达式* t = &根;
  整数 深 = d;
  for (;;) {
    // Down from t to the first leaf or operator node.
    for (;;) {
      if (t->是式节点()) {
        栈.push_back(帧{t, 深, t->子节点().begin(), t->子节点().end(), 结果.size(), std::nullopt});
        break;
      }
      if (t->是绑定()) {
        std::optional<或可有<字符串>> 名 = 进绑定(t->绑定名(), 深);
        栈.push_back(帧{t, 深, {}, {}, 结果.size(), std::move(名)});
        t = &t->绑定体();
        深 = 整数操作_加(深, 1);
        continue;
      }
      结果.push_back(叶(*t, 深));
      break;
    }
    // Up through the finished frames to the next child.
    for (;;) {
      if (栈.empty()) return std::move(结果.back());
      帧& f = 栈.back();
      if (f.原->是式节点()) {
        if (f.下个 != f.末) {
          t = &*f.下个;
          ++f.下个;
          深 = f.深度;
          break;
        }
        表达式 新 = 重建式节点(*f.原, 结果, f.起点);
        截断(结果, f.起点);
        栈.pop_back();
        结果.push_back(std::move(新));
      } else {
        表达式 体 = std::move(结果.back());
        结果.pop_back();
        表达式 新 = 重建绑定(*f.原, std::move(f.名), std::move(体));
        栈.pop_back();
        结果.push_back(std::move(新));
      }
    }
  }
}

// 原 rebuilt over 结果[起点, end) (one result per child), sharing the cells
// of 原's child list after the last child that changed; 原 itself when none
// did.
表达式 重建式节点共享尾(const 表达式& 原, const std::vector<表达式>& 结果, std::size_t 起点);

// 深度重建 that does not enter a subtree t for which 不变(t, depth at t)
// holds: t stands in the result as it is. 不变 must hold only where neither
// rule could change anything or have an effect, so results and effects are
// those of 深度重建, in the same order; with the summaries every tree root
// keeps (可能含自由变量, 可能含绑定名, 可能含序数不小于) only the paths down to what can
// change are walked. Unchanged subtrees and the tails of child lists after
// the last changed child are shared.
template <class 不变规则, class 叶规则, class 绑定名规则>
表达式 剪枝重建(const 表达式& 根, 整数 d, 不变规则&& 不变, 叶规则&& 叶, 绑定名规则&& 进绑定) {
  struct 帧 {
    const 表达式* 原;
    整数 深度;
    列<表达式>::迭代器 下个, 末;  // 式节点: the children still to walk
    std::size_t 起点;             // where its results begin
    std::optional<或可有<字符串>> 名;  // 绑定: its new name in the result, if any
  };
  std::vector<帧> 栈;
  std::vector<表达式> 结果;
  const 表达式* t = &根;
  整数 深 = d;
  for (;;) {
    // Down from t to the first leaf, operator node or subtree left as it is.
    for (;;) {
      if (不变(*t, 深)) {
        if (栈.empty()) return *t;
        结果.push_back(*t);
        break;
      }
      if (t->是式节点()) {
        栈.push_back(帧{t, 深, t->子节点().begin(), t->子节点().end(), 结果.size(), std::nullopt});
        break;
      }
      if (t->是绑定()) {
        std::optional<或可有<字符串>> 名 = 进绑定(t->绑定名(), 深);
        栈.push_back(帧{t, 深, {}, {}, 结果.size(), std::move(名)});
        t = &t->绑定体();
        深 = 整数操作_加(深, 1);
        continue;
      }
      结果.push_back(叶(*t, 深));
      break;
    }
    // Up through the finished frames to the next child.
    for (;;) {
      if (栈.empty()) return std::move(结果.back());
      帧& f = 栈.back();
      if (f.原->是式节点()) {
        if (f.下个 != f.末) {
          t = &*f.下个;
          ++f.下个;
          深 = f.深度;
          break;
        }
        表达式 新 = 重建式节点共享尾(*f.原, 结果, f.起点);
        截断(结果, f.起点);
        栈.pop_back();
        结果.push_back(std::move(新));
      } else {
        表达式 体 = std::move(结果.back());
        结果.pop_back();
        表达式 新 = 重建绑定(*f.原, std::move(f.名), std::move(体));
        栈.pop_back();
        结果.push_back(std::move(新));
      }
    }
  }
}

// The tree with each 自由变量 leaf t replaced by 替换(t), every other node
// kept: 替换 runs on the free variables alone, in the order of a depth-first
// walk, children first to last. A subtree in which no leaf changed is the very
// same tree, and a rebuilt node shares the cells of its child list after the
// last changed child. Binders keep their names; no depth is counted.
// The walk's stacks, which a caller may keep across walks so that their
// storage is not allocated again (a deep tree needs a large stack). Empty
// between walks.
struct 替换工作区 {
  struct 帧 {
    const 表达式* 原;
    列<表达式>::迭代器 下个;  // 式节点: the child after the one being walked
    std::size_t 序;           // how many children have been entered
    std::size_t 起点;         // where its changed children begin in 改
  };
  std::vector<帧> 栈;
  std::vector<std::pair<std::size_t, 表达式>> 改;  // (child position, new child)
};

template <class 替换规则>
表达式 替换自由变量叶(const 表达式& 根, 替换规则&& 替换, 替换工作区& 区) {
  using 帧 = 替换工作区::帧;
  auto& 栈 = 区.栈;
  auto& 改 = 区.改;
  // Left empty on every way out, a raise from 替换 included.
  struct 清空 {
    替换工作区& 区;
    ~清空() {
      区.栈.clear();
      区.改.clear();
    }
  } 清{区};
  const 表达式* t = &根;
  for (;;) {
    // Down from t to the first leaf or a 式节点 to walk. A changed tree goes
    // to its parent's changes, at its position there.
    for (;;) {
      if (t->是绑定()) {
        栈.push_back(帧{t, {}, 1, 改.size()});
        t = &t->绑定体();
        continue;
      }
      if (t->是式节点()) {
        const 列<表达式>& 子 = t->子节点();
        if (!子.是罄()) 栈.push_back(帧{t, 子.begin(), 0, 改.size()});
        break;
      }
      if (t->是自由变量()) {
        表达式 新 = 替换(*t);
        if (!新.同一(*t)) {
          if (栈.empty()) return 新;
          改.emplace_back(栈.back().序 - 1, std::move(新));
        }
      }
      break;
    }
    // Up through the finished frames to the next child.
    for (;;) {
      if (栈.empty()) return 根;
      帧& f = 栈.back();
      if (f.原->是式节点() && f.下个 != f.原->子节点().end()) {
        t = &*f.下个;
        ++f.下个;
        ++f.序;
        break;
      }
      if (改.size() == f.起点) {
        栈.pop_back();
        continue;
      }
      表达式 新 = [&] {
        if (f.原->是绑定()) return 绑定(f.原->共享绑定名(), std::move(改.back().second));
        列构造器<表达式> 子节点;
        auto 位 = f.原->子节点().begin();
        std::size_t i = 0;
        for (std::size_t k = f.起点; k < 改.size(); ++k) {
          for (; i < 改[k].first; ++i, ++位) 子节点.加(*位);
          子节点.加(std::move(改[k].second));
          ++i;
          ++位;
        }
        return 式节点(f.原->节点(), 子节点.完成(位.余下()));
      }();
      截断(改, f.起点);
      栈.pop_back();
      if (栈.empty()) return 新;
      改.emplace_back(栈.back().序 - 1, std::move(新));
    }
  }
}

template <class 替换规则>
表达式 替换自由变量叶(const 表达式& 根, 替换规则&& 替换) {
  替换工作区 区;
  return 替换自由变量叶(根, std::forward<替换规则>(替换), 区);
}

// Visits every node depth first, children first to last. 访问(t) runs on each
// node and, for a 式节点, says whether its children are visited; a 绑定's body
// is always visited (no binder is opened).
template <class 访问者>
void 先序遍历(const 表达式& 根, 访问者&& 访问) {
  std::vector<std::pair<列<表达式>::迭代器, 列<表达式>::迭代器>> 栈;
  const 表达式* t = &根;
  for (;;) {
    const bool 下去 = 访问(*t);
    if (t->是绑定()) {
      t = &t->绑定体();
      continue;
    }
    if (t->是式节点() && 下去) 栈.emplace_back(t->子节点().begin(), t->子节点().end());
    while (!栈.empty() && 栈.back().first == 栈.back().second) 栈.pop_back();
    if (栈.empty()) return;
    t = &*栈.back().first;
    ++栈.back().first;
  }
}

// The same walk over every node, 访问(t, d) told the target depth there.
template <class 访问者>
void 先序遍历深度(const 表达式& 根, 整数 d, 访问者&& 访问) {
  struct 帧 {
    列<表达式>::迭代器 下个, 末;
    整数 深度;
  };
  std::vector<帧> 栈;
  const 表达式* t = &根;
  整数 深 = d;
  for (;;) {
    访问(*t, 深);
    if (t->是绑定()) {
      t = &t->绑定体();
      深 = 整数操作_加(深, 1);
      continue;
    }
    if (t->是式节点()) 栈.push_back(帧{t->子节点().begin(), t->子节点().end(), 深});
    while (!栈.empty() && 栈.back().下个 == 栈.back().末) 栈.pop_back();
    if (栈.empty()) return;
    t = &*栈.back().下个;
    ++栈.back().下个;
    深 = 栈.back().深度;
  }
}

}  // namespace 树操作细节

// ---------------------------------------------------------------------------
// Abstraction and opening binders.

// 式节点(内建节点(c), 罄).
表达式 内建(内建常量 c);

// 内建(内建类型元类型), built by the initialiser, once for each name.
const 表达式& 内建元类型();
const 表达式& 内建元类型式();

// Every free occurrence of 名 becomes the index of the binder at depth d; an
// occurrence under k binders of the tree becomes d + k. In O(log n): the
// nodes are built as they are read (闭合自由变量).
表达式 抽象替换自由变量(const 字符串& 名, 整数 d, const 表达式& 式);
// The same by a rebuild of the whole tree: the reference for the fast form.
表达式 抽象替换自由变量_参照(const 字符串& 名, 整数 d, const 表达式& 式);

// 绑定(可有 名, 体 with 名 bound to it).
表达式 进行抽象(const 字符串& 名, const 表达式& 体);
// The same with the binder's name shared with 名's other holders.
表达式 进行抽象(const 共享名& 名, const 表达式& 体);

// One binder per name around 体, the first name outermost.
表达式 进行多抽象(const 列<字符串>& 名称们, const 表达式& 体);

// 绑定(可无, 体), 体 untouched: a dangling index 1 becomes its variable.
表达式 进行无名抽象(const 表达式& 体);

// Draws x = 下个字符序数(提示) first, then builds 构造(x), then abstracts x in
// it; names drawn inside 构造 come after x. A 构造 that takes the name as a
// 共享名 gets the binder's own, so its variables share it and its number.
template <class 构造器>
表达式 构造抽象(const 字符串& 提示, 构造器&& 构造) {
  const 共享名 x(下个字符序数(提示));
  if constexpr (std::is_invocable_v<构造器&, const 共享名&>) {
    const 表达式 体 = 构造(x);
    return 进行抽象(x, 体);
  } else {
    const 表达式 体 = 构造(x.文字());
    return 进行抽象(x, 体);
  }
}

// Index d becomes 值, inserted unchanged at whatever depth it is met.
表达式 解构替换绑定变量(整数 d, const 表达式& 值, const 表达式& 式);
表达式 解构替换绑定变量_参照(整数 d, const 表达式& 值, const 表达式& 式);

// Index d becomes 自由变量(名). A free variable already called 名 raises
// "名称重复" (draws made before it stay spent); each binder named 名 gets
// 下个字符序数(名) before its body is walked. The fast form skips the
// subtrees that hold no index d, no free 名 and no binder named 名, so it
// draws and raises exactly as the whole-tree reference does, in its order.
表达式 解构替换绑定名非重复(整数 d, const 字符串& 名, const 表达式& 式);
表达式 解构替换绑定名非重复_参照(整数 d, const 字符串& 名, const 表达式& 式);

// The binder under the name 可有 新名, its body unchanged.
表达式 替换抽象名称(const 字符串& 新名, const 表达式& 式);

// 元 when every index lies within the d binders around the tree and its own,
// and every free variable is a built-in constant's text; else the first
// offending variable raises.
有 表达式完整性检查(整数 d, const 表达式& 式);

// A named binder's name; for an unnamed one a fresh 下个字符序数("绑") on
// every call.
字符串 获取可能绑定名(const 表达式& 式);

// The binder renamed 下个字符序数(y + "_更新_"), or 下个字符序数("绑") when it
// has no name; the body is not walked.
表达式 更新可能绑定名(const 表达式& 式);

// As 更新可能绑定名, with 下个字符序数(变换(y + "_更新_")) for a named binder;
// the transform is not called for an unnamed one.
template <class 变换类型>
表达式 更新可能绑定名特殊变换(变换类型&& 变换, const 表达式& 式);

// The tree itself, once it is known to hold no index of d or more at the
// target depth. Otherwise "无法减少绑定变量" followed by one clause per level
// from the offending leaf up to the top, each naming that level's d and tree.
表达式 绑定变量少一(整数 d, const 表达式& 式);
// The same, every node examined: the reference for the fast form, which
// passes over the subtrees that hold no index reaching d.
表达式 绑定变量少一_参照(整数 d, const 表达式& 式);

// Whether index d occurs at the target depth; the whole tree is examined.
// Logs entry and exit of every node under "binder_is_named".
爻 绑定变量包括(整数 d, const 表达式& 式);

// Whether the binder's own variable occurs in its body.
爻 抽象是有名的(const 表达式& 式);

// (name, opened body). Opens under the binder's name (a fresh 绑 name when it
// has none); if that raises, whatever the message, once more unprotected under
// the name followed by a fresh number.
std::pair<字符串, 表达式> 解构抽象(const 表达式& 式);

// The body as stored, its variable left as a dangling index.
表达式 解构无名抽象(const 表达式& 式);

// Opens the binder under its name x (followed by a fresh number once when x is
// among 避免), then, protected: f = 操作(x), b = the body opened under x,
// r = f(b), and the result is 进行抽象(x, r). "名称重复" makes it do all of that
// once more, unprotected, under x followed by a fresh number; any other
// message goes on up unchanged.
template <class 操作类型>
表达式 抽象表达式带名操作条件(const 列<字符串>& 避免, const 表达式& 式, 操作类型&& 操作);

// 抽象表达式带名操作条件 with nothing to avoid and an operation that ignores
// the name: the body transformed under the binder's own name.
template <class 变换类型>
表达式 抽象表达式操作(const 表达式& 式, 变换类型&& 变换);

// (y, body opened under y), y the first of x, x followed by a fresh number,
// that followed by another, … that 可用 accepts (可用 sees x first). After
// "名称重复" once more under y followed by a fresh number, without asking
// 可用; any other message goes on up.
template <class 条件类型>
std::pair<字符串, 表达式> 解构抽象名称条件(const 表达式& 式, 条件类型&& 可用);

// The body, once 绑定变量少一 has shown that it does not use the binder's
// variable; otherwise that message with the context and the binder appended.
表达式 解构无绑定抽象(const 字符串& 上下文, const 表达式& 式);

// ---------------------------------------------------------------------------
// Substitution.

// The binder's body with its variable replaced by 值.
表达式 式替换(const 表达式& 值, const 表达式& 式);

// The binder's body with its variable replaced by 自由变量(名), as
// 解构替换绑定名非重复 does it.
表达式 式替换不重复名(const 字符串& 名, const 表达式& 式);

// Every free occurrence of 名 replaced by 值 (abstract, then instantiate).
表达式 式有名替换(const 表达式& 值, const 字符串& 名, const 表达式& 式);

// Each name replaced by the value at the same position, all at once.
表达式 同时式替换(const 列<表达式>& 值们, const 列<字符串>& 名称们, const 表达式& 式);

// [x1, …, xn] gives 结构投影(xn)[… 结构投影(x2)[自由变量(x1)] …].
表达式 结构名称转表达式(const 列<字符串>& 名称们);

// ---------------------------------------------------------------------------
// Queries and traversals. Binders are passed through without being opened;
// the lists keep the walk's order and every repetition.

// The names of the 模式匹配新变量 nodes (whose children are not visited).
列<字符串> 读取模式匹配新变量(const 表达式& 式);

// The free variables' names; a two-child 模式匹配分支 drops its pattern's new
// variables from what it and its result contribute.
列<字符串> 读取式自由变量(const 表达式& 式);

爻 自由变量在式出现(const 字符串& 名, const 表达式& 式);
爻 自由变量不在式出现(const 字符串& 名, const 表达式& 式);

// The number of 自由变量 leaves called 名, pattern branches included.
整数 自由变量在式出现次数(const 字符串& 名, const 表达式& 式);

// The files that childless file references name, and every 文件定义存储节点's
// file.
列<字符串> 读取文件引用依赖(const 表达式& 式);

// The functions that childless 函数引用节点 name.
列<字符串> 读取函数引用依赖(const 表达式& 式);

// A fold that never opens a binder. 测试 runs on a 式节点 before anything
// below it (可有 r: r is its result) and on every 自由变量 (which must answer
// 可有); a 绑定变量 gives 默认. For a 式节点 that 测试 declines, 合并(kind) is
// applied first, then the children are folded in order, then that partial
// result is applied to the list of their results.
template <class 测试类型, class 结果, class 合并类型>
结果 式递归不解构抽象(const 表达式& 式, 测试类型&& 测试, const 结果& 默认, 合并类型&& 合并);

// Whether 名 occurs free outside every 拉姆达抽象 and 拉姆达抽象带类型 node.
爻 自由变量在式顶层出现(const 表达式& 式, const 字符串& 名);

// One level: 操作 on each child of a 式节点; a 绑定 through 抽象表达式操作; a
// 自由变量 rebuilt; a 绑定变量 raises "不应出现绑定变量443".
template <class 操作类型>
表达式 表达式统一操作(操作类型&& 操作, const 表达式& 式);

// Top-down: 操作(t) = 可有 x replaces t by x; 可无 goes on with
// 表达式统一操作 of this same rewrite.
template <class 操作类型>
表达式 表达式可选操作(操作类型&& 操作, const 表达式& 式);

// Builds 内建元类型 and 内建元类型式. Runs at start-up after 内建常量数据.
void 初始化抽象语法树基础操作();

// ---------------------------------------------------------------------------
// Template definitions.

namespace 树操作细节 {
[[noreturn]] void 非绑定事故(const char* 前缀, const 表达式& 式);

// A rewrite in the manner of 抽象表达式操作, for a rewrite that applies itself
// again to the children of every operator node and to the opened body of every
// binder. 规则(t) gives 可有 the result for t, or 可无 to go on by constructor:
// a 式节点 is rebuilt from its rewritten children; a 绑定 is opened under its
// own name (a fresh 绑 name when it has none), the body rewritten, and the same
// name abstracted again. Each binder's first attempt is protected: "名称重复"
// raised anywhere inside it (its opening, or the rewriting of its body) makes
// it try once more, unprotected, under the name followed by a fresh number,
// rewriting the body again from scratch. Other raises pass up unchanged.
template <class 规则类型>
表达式 重开重写(const 表达式& 根, 规则类型&& 规则) {
  struct 帧 {
    表达式 原;
    列<表达式>::迭代器 下个, 末;  // a rebuilt 式节点: the children still to do
    std::size_t 起点;
    bool 是绑定;
    字符串 名;    // a reopened 绑定: the name it is open under
    bool 受保护;  // ... and whether this is its first attempt
  };
  enum class 步 { 求值, 打开, 继续, 事故 };
  std::vector<帧> 栈;
  std::vector<表达式> 结果;
  std::optional<表达式> 待(根);
  字符串 消息;
  步 s = 步::求值;
  for (;;) {
    switch (s) {
      case 步::求值: {
        或可有<表达式> 决定;
        const 或可有<字符串> 错 = 捕获事故([&] { 决定 = 规则(*待); });
        if (错.是可有()) {
          消息 = 错.内容();
          s = 步::事故;
        } else if (决定.是可有()) {
          结果.push_back(决定.内容());
          s = 步::继续;
        } else if (待->是式节点()) {
          栈.push_back(帧{*待, 待->子节点().begin(), 待->子节点().end(), 结果.size(), false, {}, false});
          s = 步::继续;
        } else {
          // A binder: its name is chosen outside the protected run.
          字符串 名 = 获取可能绑定名(*待);
          栈.push_back(帧{*待, {}, {}, 结果.size(), true, std::move(名), true});
          s = 步::打开;
        }
        break;
      }
      case 步::打开: {
        const 帧& f = 栈.back();
        std::optional<表达式> 体;
        const 或可有<字符串> 错 = 捕获事故([&] { 体.emplace(解构替换绑定名非重复(1, f.名, f.原.绑定体())); });
        if (错.是可有()) {
          消息 = 错.内容();
          s = 步::事故;
        } else {
          待 = std::move(体);
          s = 步::求值;
        }
        break;
      }
      case 步::继续: {
        if (栈.empty()) return std::move(结果.back());
        帧& f = 栈.back();
        if (!f.是绑定) {
          if (f.下个 != f.末) {
            待 = *f.下个;
            ++f.下个;
            s = 步::求值;
            break;
          }
          表达式 新 = 重建式节点(f.原, 结果, f.起点);
          截断(结果, f.起点);
          栈.pop_back();
          结果.push_back(std::move(新));
        } else {
          表达式 体 = std::move(结果.back());
          结果.pop_back();
          表达式 新 = 进行抽象(f.名, 体);
          栈.pop_back();
          结果.push_back(std::move(新));
        }
        break;
      }
      case 步::事故: {
        while (!栈.empty()) {
          const 帧& f = 栈.back();
          if (f.是绑定 && f.受保护 && 字符串相等吗(消息, "名称重复")) break;
          截断(结果, f.起点);
          栈.pop_back();
        }
        if (栈.empty()) 发生事故(消息);
        帧& f = 栈.back();
        截断(结果, f.起点);
        f.名 = 下个字符序数(f.名);
        f.受保护 = false;
        s = 步::打开;
        break;
      }
    }
  }
}

}  // namespace 树操作细节

template <class 变换类型>
表达式 更新可能绑定名特殊变换(变换类型&& 变换, const 表达式& 式) {
  if (!式.是绑定()) 树操作细节::非绑定事故("不可读取非绑定式", 式);
  if (!式.绑定名().是可有()) return 绑定(可有(下个字符序数("绑")), 式.绑定体());
  const 字符串 变换后 = 变换(式.绑定名().内容() + "_更新_");
  return 绑定(可有(下个字符序数(变换后)), 式.绑定体());
}

template <class 操作类型>
表达式 抽象表达式带名操作条件(const 列<字符串>& 避免, const 表达式& 式, 操作类型&& 操作) {
  if (!式.是绑定()) 树操作细节::非绑定事故("43不可解构非绑定式：", 式);
  字符串 x = 获取可能绑定名(式);
  if (存在吗([&](const 字符串& 名) { return 字符串相等吗(名, x); }, 避免)) x = 下个字符序数(x);
  const 表达式& 体 = 式.绑定体();
  auto 一次 = [&](const 字符串& 名) -> 表达式 {
    auto f = 操作(名);
    const 表达式 b = 解构替换绑定名非重复(1, 名, 体);
    const 表达式 r = f(b);
    return 进行抽象(名, r);
  };
  return 尝试运行([&]() -> 表达式 { return 一次(x); },
                  [&](const 字符串& 消息) -> 表达式 {
                    if (!字符串相等吗(消息, "名称重复")) 发生事故(消息);
                    const 字符串 x2 = 下个字符序数(x);
                    return 一次(x2);
                  });
}

template <class 变换类型>
表达式 抽象表达式操作(const 表达式& 式, 变换类型&& 变换) {
  return 抽象表达式带名操作条件(列<字符串>(), 式,
                                [&](const 字符串&) { return [&](const 表达式& b) -> 表达式 { return 变换(b); }; });
}

template <class 条件类型>
std::pair<字符串, 表达式> 解构抽象名称条件(const 表达式& 式, 条件类型&& 可用) {
  if (!式.是绑定()) 树操作细节::非绑定事故("262不可解构非绑定式：", 式);
  字符串 y = 获取可能绑定名(式);
  while (!可用(y)) y = 下个字符序数(y);
  const 表达式& 体 = 式.绑定体();
  return 尝试运行(
      [&]() -> std::pair<字符串, 表达式> {
        return {y, 解构替换绑定名非重复(1, y, 体)};
      },
      [&](const 字符串& 消息) -> std::pair<字符串, 表达式> {
        if (!字符串相等吗(消息, "名称重复")) 发生事故(消息);
        const 字符串 y2 = 下个字符序数(y);
        return {y2, 解构替换绑定名非重复(1, y2, 体)};
      });
}

template <class 测试类型, class 结果, class 合并类型>
结果 式递归不解构抽象(const 表达式& 式, 测试类型&& 测试, const 结果& 默认, 合并类型&& 合并函数) {
  using 部分 = std::decay_t<std::invoke_result_t<合并类型&, const 节点名称&>>;
  struct 帧 {
    部分 合;
    列<表达式>::迭代器 下个, 末;
    std::size_t 起点;
  };
  std::vector<帧> 栈;
  std::vector<std::optional<结果>> 各结果;  // optional: no vector<bool> for 爻
  const 表达式* t = &式;
  for (;;) {
    for (;;) {
      if (t->是绑定()) {
        t = &t->绑定体();
        continue;
      }
      if (t->是绑定变量()) {
        各结果.emplace_back(默认);
        break;
      }
      const 或可有<结果> 答 = 测试(*t);
      if (答.是可有()) {
        各结果.emplace_back(答.内容());
        break;
      }
      if (t->是自由变量()) 发生事故("递归不解构抽象在自由变量获得了可无");
      部分 合 = 合并函数(t->节点());
      栈.push_back(帧{std::move(合), t->子节点().begin(), t->子节点().end(), 各结果.size()});
      break;
    }
    for (;;) {
      if (栈.empty()) return std::move(*各结果.back());
      帧& f = 栈.back();
      if (f.下个 != f.末) {
        t = &*f.下个;
        ++f.下个;
        break;
      }
      列构造器<结果> 子结果;
      for (std::size_t i = f.起点; i < 各结果.size(); ++i) 子结果.加(std::move(*各结果[i]));
      树操作细节::截断(各结果, f.起点);
      结果 r = f.合(子结果.完成());
      栈.pop_back();
      各结果.emplace_back(std::move(r));
    }
  }
}

template <class 操作类型>
表达式 表达式统一操作(操作类型&& 操作, const 表达式& 式) {
  switch (式.构造器()) {
    case 表达式构造器::式节点:
      return 式节点(式.节点(), 态射(式.子节点(), [&](const 表达式& c) -> 表达式 { return 操作(c); }));
    case 表达式构造器::绑定: return 抽象表达式操作(式, 操作);
    case 表达式构造器::自由变量: return 自由变量(式.变量名());
    case 表达式构造器::绑定变量: break;
  }
  发生事故("不应出现绑定变量443");
}

template <class 操作类型>
表达式 表达式可选操作(操作类型&& 操作, const 表达式& 式) {
  return 树操作细节::重开重写(式, [&](const 表达式& t) -> 或可有<表达式> {
    或可有<表达式> 答 = 操作(t);
    if (答.是可有()) return 答;
    if (t.是绑定变量()) 发生事故("不应出现绑定变量443");
    if (t.是自由变量()) return 可有(自由变量(t.变量名()));
    return 可无;
  });
}

}  // namespace 棠舟
