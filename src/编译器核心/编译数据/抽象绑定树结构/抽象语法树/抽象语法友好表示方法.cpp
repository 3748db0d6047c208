#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.hpp"

#include <cstdint>
#include <variant>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/爻术.hpp"

namespace 棠舟 {

namespace {

using 表示细节::限长文字;

// The block step: children of a bracketed block and the value of an inline let.
constexpr 整数 块缩进 = 4;

// The spaces are counted before they are written, so a level far past the
// length limit ends the program without building its text.
void 写换行(限长文字& 出, 整数 n) {
  出 += '\n';
  if (n > 0) 出.添(2 * static_cast<std::uint64_t>(n), ' ');
}

// The number of children, counted no further than 上限: the layouts only ask
// for small counts, and a wide node need not be walked.
整数 子数至多(const 列<表达式>& 子, 整数 上限) {
  整数 数 = 0;
  for (auto i = 子.begin(); i != 子.end() && 数 < 上限; ++i) ++数;
  return 数;
}

// Whether 计算表达式复杂度(式) < 10. The walk stops at the tenth operator
// node, so deciding costs no more than the first ten levels below a node,
// and a deep chain of blocks is not quadratic.
bool 复杂度低于十(const 表达式& 根) {
  std::vector<std::pair<列<表达式>::迭代器, 列<表达式>::迭代器>> 栈;
  const 表达式* t = &根;
  整数 数 = 0;
  for (;;) {
    if (t->是绑定()) {
      t = &t->绑定体();
      continue;
    }
    if (t->是式节点()) {
      if (++数 >= 10) return false;
      栈.emplace_back(t->子节点().begin(), t->子节点().end());
    }
    while (!栈.empty() && 栈.back().first == 栈.back().second) 栈.pop_back();
    if (栈.empty()) return true;
    t = &*栈.back().first;
    ++栈.back().first;
  }
}

// One pending piece of output: a finished text, a new line at a level, or a
// tree still to print with its flag and level.
struct 待印树 {
  爻 新行;
  整数 层;
  表达式 式;
};
struct 待印换行 {
  整数 层;
};
using 待印 = std::variant<字符串, 待印换行, 待印树>;

// Collects the pieces of one node's layout in writing order; they go on the
// work stack reversed, so they come off in that order.
class 片段 {
 public:
  void 文(字符串 t) { 项_.emplace_back(std::move(t)); }
  void 换行(整数 层) { 项_.emplace_back(待印换行{层}); }
  void 树(爻 新行, 整数 层, 表达式 式) { 项_.emplace_back(待印树{新行, 层, std::move(式)}); }
  void 压入(std::vector<待印>& 栈) {
    for (auto i = 项_.rbegin(); i != 项_.rend(); ++i) 栈.push_back(std::move(*i));
  }

 private:
  std::vector<待印> 项_;
};

// The layout of one node, or 阴 when its kind and child count have none.
// Binders are opened here, before anything below the node is printed.
bool 专有排版(整数 i, const 表达式& t, 片段& 片) {
  const 节点名称& k = t.节点();
  const 列<表达式>& 子 = t.子节点();
  const 整数 子数 = 子数至多(子, 4);
  const 整数 体层 = 整数操作_加(i, 缩进长度);
  switch (k.种类()) {
    case 节点种类::拉姆达抽象: {
      if (子数 != 1) return false;
      const 参数形式 参式 = k.参式();
      if (参式.种类() == 参数形式种类::多参数形) {
        字符串 头 = "λ";
        表达式 体 = 子.头();
        for (整数 j = 0; j < 参式.个数(); ++j) {
          auto [名, 开] = 解构抽象(体);
          头 += 名;
          头 += ".";
          体 = std::move(开);
        }
        头 += 参式表示(参式);
        片.文(std::move(头));
        片.树(阳, 体层, std::move(体));
        return true;
      }
      auto [名, 体] = 解构抽象(子.头());
      字符串 头 = "λ" + 名;
      if (参式.种类() != 参数形式种类::合并式) 头 += 参式表示(参式);
      头 += ".";
      片.文(std::move(头));
      片.树(阳, 体层, std::move(体));
      return true;
    }
    case 节点种类::常量模式匹配分支: {
      if (子数 != 2) return false;
      片.换行(i);
      片.文("有  " + 表达式表示(子.头()) + "  则  ");
      片.树(阳, 体层, 子.尾().头());
      return true;
    }
    case 节点种类::变量模式匹配分支: {
      if (子数 != 1) return false;
      auto [名, 体] = 解构抽象(子.头());
      片.换行(i);
      片.文("有  " + 名 + "  则  ");
      片.树(阳, 体层, std::move(体));
      return true;
    }
    case 节点种类::唯一构造器模式匹配分支: {
      if (子数 != 1) return false;
      auto [名, 体] = 解构抽象(子.头());
      片.换行(i);
      片.文("有  ⌂(" + 整数操作_表示(k.数一()) + ")  " + 名 + "  则  ");
      片.树(阳, 体层, std::move(体));
      return true;
    }
    case 节点种类::模式匹配: {
      if (子数 < 1) return false;
      片.换行(i);
      片.文("鉴  " + 表达式表示(子.头()) + "  而  ");
      for (const 表达式& 支 : 子.尾()) 片.树(阳, 体层, 支);
      return true;
    }
    case 节点种类::爻分支节点: {
      if (子数 != 3) return false;
      const 表达式& 条件 = 子.头();
      const 表达式& 则 = 子.尾().头();
      const 表达式& 否则 = 子.尾().尾().头();
      片.换行(i);
      片.文("若  ");
      片.树(阴, i, 条件);
      片.换行(i);
      片.文("  则  ");
      片.树(阳, 体层, 则);
      片.换行(i);
      片.文(" 否则 ");
      片.树(阳, 体层, 否则);
      return true;
    }
    case 节点种类::内联虑: {
      if (子数 != 2) return false;
      const 表达式& 值 = 子.头();
      auto [名, 体] = 解构抽象(子.尾().头());
      片.换行(i);
      片.文("虑 " + 名 + "  者  ");
      片.树(阴, 整数操作_加(i, 块缩进), 值);
      片.文("  而 ");
      片.树(阳, i, std::move(体));
      return true;
    }
    case 节点种类::内联虑带类型: {
      if (子数 != 3) return false;
      const 表达式& 值 = 子.尾().头();
      auto [名, 体] = 解构抽象(子.尾().尾().头());
      // The body's level is two more, the number itself (not 缩进长度).
      const 整数 下层 = 整数操作_加(i, 2);
      片.换行(i);
      片.文("虑  " + 名 + "  者  ");
      片.树(阳, 整数操作_加(i, 块缩进), 值);
      片.文("  而 ");
      片.换行(下层);
      片.树(阳, 下层, std::move(体));
      return true;
    }
    case 节点种类::顺序执行节点: {
      if (子数 != 2) return false;
      片.换行(i);
      片.文("虑 __ 者  ");
      片.树(阴, i, 子.头());
      片.文("  而 ");
      片.树(阳, i, 子.尾().头());
      return true;
    }
    case 节点种类::续延调用节点: {
      if (子数 != 1) return false;
      auto [名, 体] = 解构抽象(子.头());
      片.换行(i);
      片.文("续延调用  " + 名 + ".");
      片.树(阳, 体层, std::move(体));
      return true;
    }
    case 节点种类::拉姆达抽象续延: {
      if (子数 != 1) return false;
      auto [名, 体] = 解构抽象(子.头());
      片.文("λₖ(" + k.串一() + ")" + 名 + ".");
      片.树(阳, 体层, std::move(体));
      return true;
    }
    case 节点种类::拉姆达抽象续延无绑定: {
      if (子数 != 1) return false;
      片.文("λₖ(" + k.串一() + ")");
      片.树(阳, 体层, 子.头());
      return true;
    }
    default: return false;
  }
}

void 写友好(限长文字& 出, 爻 新行0, 整数 层0, const 表达式& 根) {
  std::vector<待印> 栈;
  栈.emplace_back(待印树{新行0, 层0, 根});
  while (!栈.empty()) {
    待印 项 = std::move(栈.back());
    栈.pop_back();
    if (auto* 文 = std::get_if<字符串>(&项)) {
      出 += *文;
      continue;
    }
    if (auto* 行 = std::get_if<待印换行>(&项)) {
      写换行(出, 行->层);
      continue;
    }
    auto& [新行, i, t] = std::get<待印树>(项);
    片段 片;
    if (t.是式节点() && 专有排版(i, t, 片)) {
      片.压入(栈);
      continue;
    }
    if (新行) 写换行(出, i);
    if (!t.是式节点() || 复杂度低于十(t)) {
      表示细节::写表达式表示(出, t);
      continue;
    }
    // The block: each child on its own lines four levels down, a ";" alone on
    // a line between neighbours, the "]" alone at the node's own level.
    const 整数 子层 = 整数操作_加(i, 块缩进);
    出 += 节点名称表示(t.节点());
    出 += "[";
    bool 首个 = true;
    for (const 表达式& c : t.子节点()) {
      if (!首个) {
        片.换行(子层);
        片.文(";");
      }
      首个 = false;
      片.树(阳, 子层, c);
    }
    片.换行(i);
    片.文("]");
    片.压入(栈);
  }
}

}  // namespace

字符串 换行(整数 n) {
  限长文字 出;
  写换行(出, n);
  return std::move(出).完成();
}

字符串 抽象语法友好表示(爻 新行, 整数 层, const 表达式& 式) {
  限长文字 出;
  写友好(出, 新行, 层, 式);
  return std::move(出).完成();
}

字符串 抽象语法友好表示顶层(const 表达式& 式) { return 抽象语法友好表示(阳, 0, 式); }

字符串 表达式树组友好表示(const 文件定义列& 树组) {
  限长文字 出;
  bool 首个 = true;
  for (const auto& [名, 公开, 式] : 树组) {
    if (!首个) 出 += "\n";
    首个 = false;
    出 += 名;
    出 += "（";
    出 += 爻表示(公开);
    出 += "）的定义是：";
    写友好(出, 阳, 0, 式);
  }
  return std::move(出).完成();
}

}  // namespace 棠舟
