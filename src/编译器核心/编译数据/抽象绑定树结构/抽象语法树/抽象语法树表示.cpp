/*
 * Turns syntax trees, node labels, argument forms and definition lists into one-line text,
 * appended piece by piece to a 限长文字 that limits the length. The tree walk asks the label writer
 * for the text of each operator node; that text comes from a table generated from 节点名称表.def, or
 * from hand-written cases where the table holds 特标. The walk keeps its own stack, so deep trees do
 * not deepen the call stack. The 前部 forms give the writer an upper bound, and the walk stops once
 * the writer is full.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/小数操作.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/输入输出/笔.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/字符串.hpp"

namespace 棠舟 {

namespace {

using 表示细节::限长文字;

// Decimal as "%lld" writes it.
void 写数(限长文字& 出, 整数 n) {
  // A 64-bit decimal needs at most 20 characters with its sign, so to_chars cannot run out of room
  // and its error code is not read. It writes no terminator, hence the length taken from the end
  // pointer.
  char 缓冲[24];
  const auto 结果 = std::to_chars(缓冲, 缓冲 + sizeof 缓冲, n);
  出 += std::string_view(缓冲, static_cast<std::size_t>(结果.ptr - 缓冲));
}

整数 个数(const 列<字符串>& l) { return 长度(l); }

// The debug hooks. The identifier text is made once per top-level call.
void 表达式钩子(const 字符串& 标识, const 表达式& 树) {
  // The printing is passed as a closure, so it happens only if 编译调试打印行 calls it.
  编译调试打印行(标识, [&] {
    调试打印("print_log", 树);
    return 字符串("表达式表示");
  });
}
void 节点名钩子(const 字符串& 标识, const 节点名称& 节点) {
  编译调试打印行(标识, [&] {
    调试打印("print_log", 节点);
    return 字符串("节点名表示");
  });
}

void 写转义(限长文字& 出, const 字符串& 文字) {
  // A newline byte always begins a character; it is the whole character
  // unless continuation bytes follow it.
  const std::size_t 长 = 文字.size();
  // Start of the run not yet copied. Runs go out whole, and only a newline that stands as its own
  // character is replaced: "a\nb" becomes "a「：换行：」b".
  std::size_t 段首 = 0;
  for (std::size_t i = 0; i < 长; ++i) {
    if (文字[i] != '\n') continue;
    if (i + 1 < 长 && 是续字节(static_cast<unsigned char>(文字[i + 1]))) continue;
    出 += std::string_view(文字).substr(段首, i - 段首);
    出 += "「：换行：」";
    段首 = i + 1;
  }
  出 += std::string_view(文字).substr(段首);
}

void 写参式(限长文字& 出, 参数形式 参式) {
  switch (参式.种类()) {
    case 参数形式种类::隐式: 出 += "（隐式）"; return;
    case 参数形式种类::显式: return;
    case 参数形式种类::合并式: 出 += "（合并）"; return;
    case 参数形式种类::多参数形:
      出 += "（多参数,";
      写数(出, 参式.个数());
      出 += "）";
      return;
    case 参数形式种类::尾多参数形:
      出 += "（尾多参数,";
      写数(出, 参式.个数());
      出 += "）";
      return;
  }
  // Reached only by a form outside the cases above, since each of them returns.
  模式匹配失败(参式, "参式表示");
}

void 写括文字(限长文字& 出, const char* 前, const 字符串& 文字, const char* 后) {
  出 += 前;
  出 += 文字;
  出 += 后;
}

void 写括数(限长文字& 出, const char* 前, 整数 数, const char* 后) {
  出 += 前;
  写数(出, 数);
  出 += 后;
}

// The label column of 节点名称表.def: the texts around the shown fields.
struct 标签说明 {
  int 段数;  // 0 for 特标
  std::array<std::string_view, 4> 段;
};
constexpr 标签说明 特标{0, {}};
template <class... 段们>
constexpr 标签说明 标签(段们... 段) {
  // One more piece than shown fields: three pieces print as piece, field, piece, field, piece.
  return {static_cast<int>(sizeof...(段)), {std::string_view(段)...}};
}

constexpr std::array<标签说明, 节点种类数> 标签表 = {{
#define 节点(号, 名, 形, 标, 象) 标,
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/节点名称表.def"
#undef 节点
}};

// A shown field must have a text of its own: no list, range or direction.
constexpr bool 标签可写() {
  for (std::size_t i = 0; i < 标签表.size(); ++i) {
    // Constructor numbers start at 1 and table slots at 0, hence i + 1 here and the matching - 1
    // in 写节点名称.
    const 字段形说明 形 = 字段形字段(字段形(static_cast<节点种类>(i + 1)));
    // 特标 has no pieces, so this is -1 and both checks below pass it.
    const int 示 = 标签表[i].段数 - 1;
    if (示 > 形.个数) return false;
    for (int j = 0; j < 示; ++j) {
      switch (形.字段[static_cast<std::size_t>(j)]) {
        case 节点字段::列一:
        case 节点字段::列二:
        case 节点字段::范围:
        case 节点字段::方向: return false;
        default: break;
      }
    }
  }
  return true;
}
static_assert(标签可写(), "a label shows only fields that have a text");

void 写字段(限长文字& 出, const 节点名称& n, 节点字段 位) {
  switch (位) {
    case 节点字段::参式: 写参式(出, n.参式()); return;
    case 节点字段::常量: 出 += 内建常量表示(n.常量()); return;
    case 节点字段::透明性: 出 += 定义透明性表示(n.透明性()); return;
    case 节点字段::作: 出 += 结构名称操作表示(n.作()); return;
    case 节点字段::数一: 写数(出, n.数一()); return;
    case 节点字段::数二: 写数(出, n.数二()); return;
    case 节点字段::小数值: 出 += 小数表示(n.小数值()); return;
    case 节点字段::串一: 出 += n.串一(); return;
    case 节点字段::串二: 出 += n.串二(); return;
    case 节点字段::方向:
    case 节点字段::范围:
    case 节点字段::列一:
    case 节点字段::列二: break;  // never shown (标签可写)
  }
}

// The labels with logic of their own (特标 in the list).
void 写特别标签(限长文字& 出, const 节点名称& n) {
  switch (n.种类()) {
    case 节点种类::内建节点:
      // The meta type prints without the 内建 prefix that the other constants get.
      if (n.常量() == 内建类型元类型) {
        出 += "(Type)";
      } else {
        出 += "内建：";
        出 += 内建常量表示(n.常量());
      }
      return;
    case 节点种类::字符串节点:
      出 += "『";
      写转义(出, n.串一());
      出 += "』";
      return;
    case 节点种类::带注释节点:
      // Two leading comments and one trailing comment give 带注释(前2,后1).
      写括数(出, "带注释(前", 个数(n.列一()), ",后");
      写括数(出, "", 个数(n.列二()), ")");
      return;
    case 节点种类::顶层注释节点:
      写括数(出, "顶层注释(前", 个数(n.列一()), ",后");
      写括数(出, "", 个数(n.列二()), ")");
      return;
    case 节点种类::唯一构造器节点:
      // Only the last path component is shown: "a/b", 3 and "甲" give ⌂(b#3,甲).
      写括文字(出, "⌂(", 构造器文件名表示(n.串一()), "#");
      写括数(出, "", n.数一(), ",");
      写括文字(出, "", n.串二(), ")");
      return;
    case 节点种类::表达式树组节点: 写括文字(出, "表达式树组节点(", 间合(",", n.列一()), ")"); return;
    case 节点种类::具体字符节点:
      出 += "『";
      写转义(出, n.串一());
      出 += "』ᶜ";
      return;
    default: break;
  }
  模式匹配失败(n, "节点名称表示");
}

// The label of a node kind, without the debug hook.
void 写节点名称(限长文字& 出, const 节点名称& n) {
  const 标签说明& 标 = 标签表[static_cast<std::size_t>(n.构造器号() - 1)];
  if (标.段数 == 0) {
    写特别标签(出, n);
    return;
  }
  const 字段形说明 形 = 字段形字段(字段形(n.种类()));
  出 += 标.段[0];
  // Shown fields are the first ones of the kind's field shape, in that order; a label cannot skip
  // a field to reach a later one.
  for (int j = 1; j < 标.段数; ++j) {
    写字段(出, n, 形.字段[static_cast<std::size_t>(j - 1)]);
    出 += 标.段[static_cast<std::size_t>(j)];
  }
}

// The tree in pre-order with an explicit stack: one frame per operator node
// whose children are still being written; binders continue in place.
void 写表达式(限长文字& 出, const 表达式& 根, const 字符串& 标识) {
  // Iterators and 当前 borrow from 根 and own nothing, so the tree must outlive the walk.
  struct 框 {
    列<表达式>::迭代器 下个, 末;
  };
  std::vector<框> 栈;
  const 表达式* 当前 = &根;
  for (;;) {
    while (当前 != nullptr) {
      // Leaving here writes no pending "]", so a bounded text can end in the middle of a tree.
      if (出.已满()) return;
      表达式钩子(标识, *当前);
      switch (当前->构造器()) {
        case 表达式构造器::式节点: {
          节点名钩子(标识, 当前->节点());
          写节点名称(出, 当前->节点());
          出 += "[";
          const 列<表达式>& 子 = 当前->子节点();
          if (子.是罄()) {
            出 += "]";
            当前 = nullptr;
          } else {
            auto 首 = 子.begin();
            // The first child is taken before the iterator advances; the frame then starts at the
            // second child.
            当前 = &*首;
            栈.push_back({++首, 子.end()});
          }
          break;
        }
        case 表达式构造器::绑定:
          出 += 当前->绑定名().是可有() ? 当前->绑定名().内容() : 字符串("_");
          出 += ".";
          // A binder has no closing mark, so it needs no frame: an unnamed binder over variable 1
          // prints "_.1".
          当前 = &当前->绑定体();
          break;
        case 表达式构造器::绑定变量:
          写数(出, 当前->序数());
          当前 = nullptr;
          break;
        case 表达式构造器::自由变量:
          写括文字(出, "「 ", 当前->变量名(), " 」");
          当前 = nullptr;
          break;
      }
    }
    // A subtree has just ended. Every frame without children left is closed with "]", then the
    // nearest one with a next child supplies it. In 元组[_.1；「 y 」] the separator is written here
    // after "_.1", and the bracket after y.
    for (;;) {
      if (栈.empty() || 出.已满()) return;
      框& 顶 = 栈.back();
      if (顶.下个 == 顶.末) {
        出 += "]";
        栈.pop_back();
        continue;
      }
      出 += "；";
      当前 = &*顶.下个;
      ++顶.下个;
      break;
    }
  }
}

const char 打印树标识[] = "log_print_tree";

}  // namespace

// Its definition joins the characters again, hence that join's message.
字符串 棠舟_字符串表示转义(const 字符串& 文字) {
  限长文字 出(0, 通字符拼接超限);
  写转义(出, 文字);
  return std::move(出).完成();
}

字符串 参式表示(参数形式 参式) {
  限长文字 出;
  写参式(出, 参式);
  return std::move(出).完成();
}

字符串 定义透明性表示(定义透明性 透明性) {
  switch (透明性) {
    case 定义透明: return "透明";
    case 定义不透明: return "不透明";
  }
  模式匹配失败(透明性, "定义透明性表示");
}

字符串 构造器文件名表示(const 字符串& 路径) {
  const 或可有<整数> 位置 = 串从右搜索单个("/", 路径);
  if (!位置.是可有()) return 路径;
  // "a/b/c" has its last slash at 3, so the text from 4 on, "c", remains.
  return 获取子字符串(位置.内容() + 1, 串长度(路径), 路径);
}

void 表示细节::限长文字::超限() const { 原生失败(超限消息_); }

字符串 表示细节::限长文字::完成() && {
  // Having nothing left of the allowance is already a failure here. The text is moved out, so the
  // writer is spent afterwards.
  if (剩余_ == 0) 原生失败("字节串长度超过运行时上限");
  return std::move(文字_);
}

void 表示细节::写表达式表示(限长文字& 出, const 表达式& 树) {
  const 字符串 标识 = 打印树标识;
  写表达式(出, 树, 标识);
}

字符串 节点名称表示(const 节点名称& 节点) {
  // 写节点名称 does not call the hook itself; the tree walk calls it for each operator node, and this
  // entry must do the same.
  节点名钩子(打印树标识, 节点);
  限长文字 出;
  写节点名称(出, 节点);
  return std::move(出).完成();
}

字符串 表达式表示(const 表达式& 树) {
  限长文字 出;
  表示细节::写表达式表示(出, 树);
  return std::move(出).完成();
}

字符串 表达式表示前部(const 表达式& 树, std::size_t 上限) {
  限长文字 出(0, 表示细节::拼接超限, 上限);
  表示细节::写表达式表示(出, 树);
  return std::move(出).完成();
}

namespace {

void 写表达式列(限长文字& 出, const 列<表达式>& 各树) {
  const 字符串 标识 = 打印树标识;
  出 += "[";
  bool 首个 = true;
  for (const 表达式& 树 : 各树) {
    // Checked between trees too, so a full writer ends a long list early, without its closing
    // bracket.
    if (出.已满()) return;
    if (!首个) 出 += "；";
    首个 = false;
    写表达式(出, 树, 标识);
  }
  出 += "]";
}

}  // namespace

字符串 表达式列表示(const 列<表达式>& 各树) {
  限长文字 出;
  写表达式列(出, 各树);
  return std::move(出).完成();
}

字符串 表达式列表示前部(const 列<表达式>& 各树, std::size_t 上限) {
  限长文字 出(0, 表示细节::拼接超限, 上限);
  写表达式列(出, 各树);
  return std::move(出).完成();
}

字符串 树组表示(const 文件定义列& 树组) {
  const 字符串 标识 = 打印树标识;
  限长文字 出;
  出 += "[";
  bool 首个 = true;
  // Publicity is bound but left out of the text: two entries print as [a := 「 x 」；b := 「 y 」].
  for (const auto& [名, 公开, 树] : 树组) {
    (void)公开;
    if (!首个) 出 += "；";
    首个 = false;
    出 += 名;
    出 += " := ";
    写表达式(出, 树, 标识);
  }
  出 += "]";
  return std::move(出).完成();
}

}  // namespace 棠舟
