#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"

#include "标准库/数据结构/多态列工具.hpp"
#include "标准库/数据结构/爻术.hpp"
#include "标准库/数学运算/具体列.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"

namespace 棠舟 {

namespace 树操作细节 {

表达式 重建绑定(const 表达式& 原, std::optional<或可有<字符串>> 名, 表达式 体) {
  // A name given but equal to the old one is no change either.
  const bool 名同 = !名.has_value() || *名 == 原.绑定名();
  if (名同 && 体.同一(原.绑定体())) return 原;
  if (名同) return 绑定(原.共享绑定名(), std::move(体));
  return 绑定(std::move(*名), std::move(体));
}

表达式 重建式节点(const 表达式& 原, const std::vector<表达式>& 结果, std::size_t 起点) {
  bool 未变 = true;
  std::size_t i = 起点;
  for (const 表达式& 子 : 原.子节点()) {
    if (!结果[i].同一(子)) {
      未变 = false;
      break;
    }
    ++i;
  }
  if (未变) return 原;
  列构造器<表达式> 子节点;
  for (i = 起点; i < 结果.size(); ++i) 子节点.加(结果[i]);
  return 式节点(原.节点(), 子节点.完成());
}

表达式 重建式节点共享尾(const 表达式& 原, const std::vector<表达式>& 结果, std::size_t 起点) {
  // The last changed child, and the cell after it.
  std::size_t 末改 = 结果.size();
  列<表达式>::迭代器 之后 = 原.子节点().end();
  {
    std::size_t i = 起点;
    for (auto 位 = 原.子节点().begin(); 位 != 原.子节点().end(); ++i) {
      const bool 改 = !结果[i].同一(*位);
      ++位;
      if (改) {
        末改 = i;
        之后 = 位;
      }
    }
  }
  if (末改 == 结果.size()) return 原;
  列构造器<表达式> 子节点;
  for (std::size_t i = 起点; i <= 末改; ++i) 子节点.加(结果[i]);
  return 式节点(原.节点(), 子节点.完成(之后.余下()));
}

void 非绑定事故(const char* 前缀, const 表达式& 式) { 发生事故(前缀 + 表达式表示(式)); }

}  // namespace 树操作细节

namespace {

using 树操作细节::非绑定事故;

// Module values, filled by the initialiser.
constinit 表达式* 元类型甲 = nullptr;
constinit 表达式* 元类型乙 = nullptr;

std::optional<或可有<字符串>> 名不变(const 或可有<字符串>&, 整数) { return std::nullopt; }

}  // namespace

// ---------------------------------------------------------------------------
// Abstraction and opening binders.

表达式 内建(内建常量 c) { return 式节点(内建节点(c), 罄); }

const 表达式& 内建元类型() { return *元类型甲; }
const 表达式& 内建元类型式() { return *元类型乙; }

表达式 抽象替换自由变量_参照(const 字符串& 名, 整数 d, const 表达式& 式) {
  return 树操作细节::深度重建(
      式, d,
      [&](const 表达式& 叶, 整数 深) {
        if (叶.是自由变量() && 字符串相等吗(叶.变量名(), 名)) return 绑定变量(深);
        return 叶;
      },
      名不变);
}

// The walk neither draws a name nor raises, so when it is done is not seen: a
// tree whose paths down to the name are short is closed at once, which keeps
// no table; a longer walk is deferred to when the tree is read (see
// 闭合自由变量), so that closing name after name over one deep spine costs no
// walk of the spine each time. An abandoned walk leaves nothing behind.
namespace {
// 查 is 表达式::查名(名): a name held shared brings its number with it, so
// nothing here reads the text but to tell apart names past the last number.
表达式 抽象替换自由变量之(const 字符串& 名, const 表达式::名查询& 查, 整数 d, const 表达式& 式) {
  constexpr int 即时预算 = 64;
  int 余 = 即时预算;
  表达式 即时 = 树操作细节::剪枝重建(
      式, d,
      [&](const 表达式& t, 整数) {
        // Out of budget, every node left is taken as it is and the result
        // thrown away.
        if (余 <= 0 || !t.可能含自由变量(查)) return true;
        // A deferred closing that may hold the name takes it into its table
        // instead.
        if (t.尚待闭合()) {
          余 = 0;
          return true;
        }
        --余;
        return false;
      },
      [&](const 表达式& 叶, 整数 深) {
        if (叶.是名为(查, 名)) return 绑定变量(深);
        return 叶;
      },
      名不变);
  if (余 > 0) return 即时;
  return 闭合自由变量(名, 查, d, 式);
}
}  // namespace

表达式 抽象替换自由变量(const 字符串& 名, 整数 d, const 表达式& 式) {
  return 抽象替换自由变量之(名, 表达式::查名(名), d, 式);
}

表达式 进行抽象(const 字符串& 名, const 表达式& 体) { return 进行抽象(共享名(名), 体); }

表达式 进行抽象(const 共享名& 名, const 表达式& 体) {
  表达式 闭合后 = 抽象替换自由变量之(名.文字(), 表达式::查名(名), 1, 体);
  return 绑定(名, std::move(闭合后));
}

表达式 进行多抽象(const 列<字符串>& 名称们, const 表达式& 体) {
  return 从右折叠([](const 字符串& x, const 表达式& 累积) { return 进行抽象(x, 累积); }, 体, 名称们);
}

表达式 进行无名抽象(const 表达式& 体) { return 绑定(可无, 体); }

namespace {

表达式 替换绑定变量叶(const 表达式& 叶, 整数 深, const 表达式& 值) {
  if (叶.是绑定变量() && 等(叶.序数(), 深)) return 值;
  return 叶;
}

// Index 深 becomes 自由变量(名); a free 名 raises.
表达式 绑定变量改名叶(const 表达式& 叶, 整数 深, const 字符串& 名) {
  if (叶.是绑定变量()) {
    if (等(叶.序数(), 深)) return 自由变量(名);
  } else if (字符串相等吗(叶.变量名(), 名)) {
    发生事故("名称重复");
  }
  return 叶;
}

}  // namespace

表达式 解构替换绑定变量_参照(整数 d, const 表达式& 值, const 表达式& 式) {
  return 树操作细节::深度重建(
      式, d, [&](const 表达式& 叶, 整数 深) { return 替换绑定变量叶(叶, 深, 值); }, 名不变);
}

表达式 解构替换绑定变量(整数 d, const 表达式& 值, const 表达式& 式) {
  return 树操作细节::剪枝重建(
      式, d, [](const 表达式& t, 整数 深) { return !t.可能含序数不小于(深); },
      [&](const 表达式& 叶, 整数 深) { return 替换绑定变量叶(叶, 深, 值); }, 名不变);
}

表达式 解构替换绑定名非重复_参照(整数 d, const 字符串& 名, const 表达式& 式) {
  return 树操作细节::深度重建(
      式, d, [&](const 表达式& 叶, 整数 深) { return 绑定变量改名叶(叶, 深, 名); },
      [&](const 或可有<字符串>& 原名, 整数) -> std::optional<或可有<字符串>> {
        if (原名.是可有() && 字符串相等吗(原名.内容(), 名)) return 可有(下个字符序数(原名.内容()));
        return std::nullopt;
      });
}

表达式 解构替换绑定名非重复(整数 d, const 字符串& 名, const 表达式& 式) {
  const 表达式::名查询 查 = 表达式::查名(名);
  return 树操作细节::剪枝重建(
      式, d,
      [&](const 表达式& t, 整数 深) {
        return !t.可能含自由变量(查) && !t.可能含绑定名(查) && !t.可能含序数不小于(深);
      },
      [&](const 表达式& 叶, 整数 深) { return 绑定变量改名叶(叶, 深, 名); },
      [&](const 或可有<字符串>& 原名, 整数) -> std::optional<或可有<字符串>> {
        if (原名.是可有() && 字符串相等吗(原名.内容(), 名)) return 可有(下个字符序数(原名.内容()));
        return std::nullopt;
      });
}

表达式 替换抽象名称(const 字符串& 新名, const 表达式& 式) {
  if (!式.是绑定()) 发生事故("不可替换抽象于非绑定式");
  return 绑定(可有(新名), 式.绑定体());
}

有 表达式完整性检查(整数 d, const 表达式& 式) {
  树操作细节::先序遍历深度(式, d, [](const 表达式& t, 整数 深) {
    if (t.是绑定变量()) {
      if (小于(深, t.序数())) 发生事故("表达式不完整，出现绑定变量：" + 整数操作_表示(t.序数()));
    } else if (t.是自由变量()) {
      const 字符串& x = t.变量名();
      const 爻 是内建 = 存在吗([&](内建常量 c) { return 字符串相等吗(x, 内建常量表示(c)); }, 所有内建常量());
      if (!是内建) 发生事故("表达式不完整，出现自由变量：" + x);
    }
  });
  return 元;
}

字符串 获取可能绑定名(const 表达式& 式) {
  if (!式.是绑定()) 非绑定事故("不可读取非绑定式", 式);
  if (式.绑定名().是可有()) return 式.绑定名().内容();
  return 下个字符序数("绑");
}

表达式 更新可能绑定名(const 表达式& 式) {
  if (!式.是绑定()) 非绑定事故("不可读取非绑定式", 式);
  if (!式.绑定名().是可有()) return 绑定(可有(下个字符序数("绑")), 式.绑定体());
  return 绑定(可有(下个字符序数(式.绑定名().内容() + "_更新_")), 式.绑定体());
}

表达式 绑定变量少一_参照(整数 d, const 表达式& 式) {
  // One frame per call still in progress: the path from the top to the
  // current node. A failing leaf gets the clause of its own call, then one
  // for each frame from the innermost out, as the per-level handlers add them.
  struct 帧 {
    const 表达式* 原;
    整数 深度;
    列<表达式>::迭代器 下个, 末;
  };
  std::vector<帧> 栈;
  auto 子句 = [](整数 深, const 表达式& t) {
    return "=》在试图减少序数为" + 整数操作_表示(深) + "的变量，于表达式：" + 表达式表示(t) + "时\n";
  };
  const 表达式* t = &式;
  整数 深 = d;
  for (;;) {
    if (t->是式节点()) {
      栈.push_back(帧{t, 深, t->子节点().begin(), t->子节点().end()});
    } else if (t->是绑定()) {
      栈.push_back(帧{t, 深, {}, {}});
      t = &t->绑定体();
      深 = 整数操作_加(深, 1);
      continue;
    } else if (t->是绑定变量() && !小于(t->序数(), 深)) {
      字符串 消息 = "无法减少绑定变量";
      消息 += 子句(深, *t);
      for (auto i = 栈.rbegin(); i != 栈.rend(); ++i) 消息 += 子句(i->深度, *i->原);
      发生事故(消息);
    }
    while (!栈.empty() && (!栈.back().原->是式节点() || 栈.back().下个 == 栈.back().末)) 栈.pop_back();
    if (栈.empty()) return 式;
    帧& f = 栈.back();
    t = &*f.下个;
    ++f.下个;
    深 = f.深度;
  }
}

表达式 绑定变量少一(整数 d, const 表达式& 式) {
  // One frame per call still in progress: the path from the top to the
  // current node. A failing leaf gets the clause of its own call, then one
  // for each frame from the innermost out, as the per-level handlers add them.
  struct 帧 {
    const 表达式* 原;
    整数 深度;
    列<表达式>::迭代器 下个, 末;
  };
  std::vector<帧> 栈;
  auto 子句 = [](整数 深, const 表达式& t) {
    return "=》在试图减少序数为" + 整数操作_表示(深) + "的变量，于表达式：" + 表达式表示(t) + "时\n";
  };
  const 表达式* t = &式;
  整数 深 = d;
  for (;;) {
    if (!t->可能含序数不小于(深)) {
      // Nothing below can fail: passed over as a finished call.
    } else if (t->是式节点()) {
      栈.push_back(帧{t, 深, t->子节点().begin(), t->子节点().end()});
    } else if (t->是绑定()) {
      栈.push_back(帧{t, 深, {}, {}});
      t = &t->绑定体();
      深 = 整数操作_加(深, 1);
      continue;
    } else if (t->是绑定变量() && !小于(t->序数(), 深)) {
      字符串 消息 = "无法减少绑定变量";
      消息 += 子句(深, *t);
      for (auto i = 栈.rbegin(); i != 栈.rend(); ++i) 消息 += 子句(i->深度, *i->原);
      发生事故(消息);
    }
    while (!栈.empty() && (!栈.back().原->是式节点() || 栈.back().下个 == 栈.back().末)) 栈.pop_back();
    if (栈.empty()) return 式;
    帧& f = 栈.back();
    t = &*f.下个;
    ++f.下个;
    深 = f.深度;
  }
}

爻 绑定变量包括(整数 d, const 表达式& 式) {
  // Every node is one call of the operation: an entry line, its answer (every
  // child examined), an exit line.
  struct 帧 {
    const 表达式* 原;
    整数 深度;
    列<表达式>::迭代器 下个, 末;
    爻 答;
  };
  auto 进入 = [](const 表达式* t) {
    编译调试打印行("binder_is_named", [t] { return "检查绑定变量包括" + 表达式表示(*t); });
  };
  auto 离开 = [](const 表达式* t, 爻 答) {
    编译调试打印行("binder_is_named", [t, 答] { return "完成检查绑定变量包括" + 爻表示(答) + 表达式表示(*t); });
  };
  std::vector<帧> 栈;
  const 表达式* t = &式;
  整数 深 = d;
  爻 答 = 阴;
  for (;;) {
    进入(t);
    bool 有答 = false;
    if (t->是式节点()) {
      栈.push_back(帧{t, 深, t->子节点().begin(), t->子节点().end(), 阴});
    } else if (t->是绑定()) {
      栈.push_back(帧{t, 深, {}, {}, 阴});
      t = &t->绑定体();
      深 = 整数操作_加(深, 1);
      continue;
    } else {
      答 = t->是绑定变量() && 等(t->序数(), 深);
      if (答) 编译调试打印行("binder_is_named", [t] { return "找到绑定变量" + 表达式表示(*t); });
      离开(t, 答);
      有答 = true;
    }
    for (;;) {
      if (栈.empty()) return 答;
      帧& f = 栈.back();
      if (有答) {
        f.答 = 或者(f.答, 答);
        有答 = false;
      }
      if (f.原->是式节点() && f.下个 != f.末) {
        t = &*f.下个;
        ++f.下个;
        深 = f.深度;
        break;
      }
      答 = f.答;
      离开(f.原, 答);
      栈.pop_back();
      有答 = true;
    }
  }
}

爻 抽象是有名的(const 表达式& 式) {
  编译调试打印行("binder_is_named", [&] { return "检查抽象是有名的，" + 表达式表示(式); });
  if (!式.是绑定()) 非绑定事故("不可解构非抽象式：", 式);
  const 爻 r = 绑定变量包括(1, 式.绑定体());
  编译调试打印行("binder_is_named", [&] { return "抽象是有名的，结果：" + 爻表示(r) + 表达式表示(式); });
  return r;
}

std::pair<字符串, 表达式> 解构抽象(const 表达式& 式) {
  if (!式.是绑定()) 非绑定事故("23不可解构非绑定式：", 式);
  const 字符串 x = 获取可能绑定名(式);
  const 表达式& 体 = 式.绑定体();
  return 尝试运行(
      [&]() -> std::pair<字符串, 表达式> {
        return {x, 解构替换绑定名非重复(1, x, 体)};
      },
      [&](const 字符串&) -> std::pair<字符串, 表达式> {
        const 字符串 x2 = 下个字符序数(x);
        return {x2, 解构替换绑定名非重复(1, x2, 体)};
      });
}

表达式 解构无名抽象(const 表达式& 式) {
  if (!式.是绑定()) 非绑定事故("206不可解构非绑定式：", 式);
  return 式.绑定体();
}

表达式 解构无绑定抽象(const 字符串& 上下文, const 表达式& 式) {
  if (!式.是绑定()) 非绑定事故("267不可解构非绑定式：", 式);
  return 尝试运行([&]() -> 表达式 { return 绑定变量少一(1, 式.绑定体()); },
                  [&](const 字符串& 消息) -> 表达式 {
                    发生事故(消息 + "，在解构无绑定抽象时，" + 上下文 + "：" + 表达式表示(式));
                  });
}

// ---------------------------------------------------------------------------
// Substitution.

表达式 式替换(const 表达式& 值, const 表达式& 式) {
  if (式.是绑定()) return 解构替换绑定变量(1, 值, 式.绑定体());
  const 字符串 值文字 = 表达式表示(值);
  const 字符串 式文字 = 表达式表示(式);
  发生事故("不可替换非绑定式：" + ("\n试图用" + 值文字 + "对" + 式文字 + "进行替换"));
}

表达式 式替换不重复名(const 字符串& 名, const 表达式& 式) {
  if (式.是绑定()) return 解构替换绑定名非重复(1, 名, 式.绑定体());
  发生事故("不可替换非绑定式：" + ("\n试图用" + 名 + "对" + 表达式表示(式) + "进行替换"));
}

表达式 式有名替换(const 表达式& 值, const 字符串& 名, const 表达式& 式) {
  const 表达式 抽象 = 进行抽象(名, 式);
  return 式替换(值, 抽象);
}

表达式 同时式替换(const 列<表达式>& 值们, const 列<字符串>& 名称们, const 表达式& 式) {
  if (不等于(长度(值们), 长度(名称们))) 发生事故("同时替换，长度不同");
  const 表达式 抽象 = 进行多抽象(名称们, 式);
  return 从左折叠([](const 表达式& v, const 表达式& 累积) { return 式替换(v, 累积); }, 抽象, 值们);
}

表达式 结构名称转表达式(const 列<字符串>& 名称们) {
  if (名称们.是罄()) 发生事故("不可为空");
  // Built from the bottom up: the first name is the variable, each later one
  // a projection around what stands so far.
  表达式 式 = 自由变量(名称们.头());
  for (const 字符串& 名 : 名称们.尾()) 式 = 式节点(结构投影(名), {式});
  return 式;
}

// ---------------------------------------------------------------------------
// Queries and traversals.

列<字符串> 读取模式匹配新变量(const 表达式& 式) {
  列构造器<字符串> 出;
  树操作细节::先序遍历(式, [&](const 表达式& t) {
    if (t.是式节点() && t.节点().种类() == 节点种类::模式匹配新变量) {
      出.加(t.节点().串一());
      return false;
    }
    return true;
  });
  return 出.完成();
}

列<字符串> 读取式自由变量(const 表达式& 式) {
  // A two-child pattern branch filters what its children gave once both are
  // done, so its frame remembers where its part of the output begins.
  struct 帧 {
    列<表达式>::迭代器 下个, 末;
    std::size_t 起点;
    const 表达式* 模式;  // the pattern of a two-child 模式匹配分支, else null
  };
  std::vector<帧> 栈;
  std::vector<字符串> 出;
  const 表达式* t = &式;
  for (;;) {
    if (t->是绑定()) {
      t = &t->绑定体();
      continue;
    }
    if (t->是自由变量()) {
      出.push_back(t->变量名());
    } else if (t->是式节点()) {
      const 列<表达式>& 子 = t->子节点();
      const bool 是分支 = t->节点().种类() == 节点种类::模式匹配分支 && 长度(子) == 2;
      栈.push_back(帧{子.begin(), 子.end(), 出.size(), 是分支 ? &子.头() : nullptr});
    }
    for (;;) {
      if (栈.empty()) {
        列构造器<字符串> 结果;
        for (字符串& 名 : 出) 结果.加(std::move(名));
        return 结果.完成();
      }
      帧& f = 栈.back();
      if (f.下个 != f.末) {
        t = &*f.下个;
        ++f.下个;
        break;
      }
      if (f.模式) {
        列构造器<字符串> 段;
        for (std::size_t i = f.起点; i < 出.size(); ++i) 段.加(std::move(出[i]));
        const 列<字符串> 留下 = 列减(字符串相等吗, 段.完成(), 读取模式匹配新变量(*f.模式));
        树操作细节::截断(出, f.起点);
        for (const 字符串& 名 : 留下) 出.push_back(名);
      }
      栈.pop_back();
    }
  }
}

爻 自由变量在式出现(const 字符串& 名, const 表达式& 式) {
  return 存在吗([&](const 字符串& 元素) { return 字符串相等吗(名, 元素); }, 读取式自由变量(式));
}

爻 自由变量不在式出现(const 字符串& 名, const 表达式& 式) { return 非(自由变量在式出现(名, 式)); }

整数 自由变量在式出现次数(const 字符串& 名, const 表达式& 式) {
  整数 次数 = 0;
  树操作细节::先序遍历(式, [&](const 表达式& t) {
    if (t.是自由变量() && 字符串相等吗(t.变量名(), 名)) 次数 = 整数操作_加(次数, 1);
    return true;
  });
  return 次数;
}

列<字符串> 读取文件引用依赖(const 表达式& 式) {
  列构造器<字符串> 出;
  树操作细节::先序遍历(式, [&](const 表达式& t) {
    if (!t.是式节点()) return true;
    switch (t.节点().种类()) {
      case 节点种类::文件引用节点:
      case 节点种类::文件定义引用节点:
      case 节点种类::文件定义内存引用节点:
        if (t.子节点().是罄()) 出.加(t.节点().串一());
        return true;
      case 节点种类::文件定义存储节点: 出.加(t.节点().串一()); return true;
      default: return true;
    }
  });
  return 出.完成();
}

列<字符串> 读取函数引用依赖(const 表达式& 式) {
  列构造器<字符串> 出;
  树操作细节::先序遍历(式, [&](const 表达式& t) {
    if (t.是式节点() && t.节点().种类() == 节点种类::函数引用节点 && t.子节点().是罄()) 出.加(t.节点().串一());
    return true;
  });
  return 出.完成();
}

爻 自由变量在式顶层出现(const 表达式& 式, const 字符串& 名) {
  return 式递归不解构抽象(
      式,
      [&](const 表达式& t) -> 或可有<爻> {
        if (t.是自由变量()) return 可有(字符串相等吗(t.变量名(), 名));
        const 节点种类 k = t.节点().种类();
        if (k == 节点种类::拉姆达抽象 || k == 节点种类::拉姆达抽象带类型) return 可有(阴);
        return 可无;
      },
      阴, [](const 节点名称&) { return [](const 列<爻>& 各结果) { return 从左折叠(或者, 阴, 各结果); }; });
}

void 初始化抽象语法树基础操作() {
  delete 元类型甲;
  元类型甲 = new 表达式(内建(内建类型元类型));
  delete 元类型乙;
  元类型乙 = new 表达式(内建(内建类型元类型));
}

}  // namespace 棠舟
