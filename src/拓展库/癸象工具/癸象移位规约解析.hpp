// 癸象移位规约解析_栈素, 关键字, 未完成数字, 未完成数组, 未完成对象, 象,
// 癸象移位规约解析_栈素表示, 移位规约, 癸象移位规约解析, 癸象移位规约解析_消息限长.
//
// JSON text to 癸象 by a shift-reduce automaton over a character stream. The
// dialect is small: no signs, no exponents; numbers are runs of digits and
// points. Blanks between tokens are space, tab, line feed and carriage return
// (a reply that ends in CR LF is still read). Anything else is reported with
// the rest of the input and the automaton's stack. A bad string literal raises
// the stream reader's own message, which a caller may catch like the others.
#pragma once

#include <cstddef>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "拓展库/癸象工具/癸象数据结构.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/字符流术.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

// One element of the automaton's stack.
class 癸象移位规约解析_栈素 {
 public:
  enum 构造器 : 整数 { 关键字号 = 1, 未完成数字号, 未完成数组号, 未完成对象号, 象号 };

  构造器 构造器号() const { return static_cast<构造器>(内容_.index() + 1); }
  // The keyword read (关键字) or the number's characters so far (未完成数字).
  const 字符串& 文字() const;
  // The elements or members completed so far, in order.
  const 列<癸象>& 元素() const { return std::get<2>(内容_); }
  const 列<癸象成员>& 成员() const { return std::get<3>(内容_); }
  // The finished value (象).
  const 癸象& 值() const { return std::get<4>(内容_); }

 private:
  using 变体 = std::variant<字符串, 字符串, 列<癸象>, 列<癸象成员>, 癸象>;
  explicit 癸象移位规约解析_栈素(变体 x) : 内容_(std::move(x)) {}

  friend 癸象移位规约解析_栈素 关键字(字符串 k);
  friend 癸象移位规约解析_栈素 未完成数字(字符串 d);
  friend 癸象移位规约解析_栈素 未完成数组(列<癸象> 元素);
  friend 癸象移位规约解析_栈素 未完成对象(列<癸象成员> 成员);
  friend 癸象移位规约解析_栈素 象(癸象 v);

  变体 内容_;
};

// A keyword read; the reader only ever pushes ":".
癸象移位规约解析_栈素 关键字(字符串 k);
// The characters of a number so far, from "0123456789.".
癸象移位规约解析_栈素 未完成数字(字符串 d);
// An array after its "[", with the elements completed so far.
癸象移位规约解析_栈素 未完成数组(列<癸象> 元素);
// An object after its "{", with the members completed so far.
癸象移位规约解析_栈素 未完成对象(列<癸象成员> 成员);
// A finished value.
癸象移位规约解析_栈素 象(癸象 v);

// The element's text in the reader's messages; open containers do not show
// what they hold.
字符串 癸象移位规约解析_栈素表示(const 癸象移位规约解析_栈素& e);

template <>
struct 值转储<癸象移位规约解析_栈素> {
  static void 写(std::string& 出, const 癸象移位规约解析_栈素& e, 整数 深度);
};

// The automaton, one step at a time; 移位规约 runs it to the end. Each step
// consumes at least one character or finishes a number without consuming, so
// a read of n characters takes at most 2n + 2 steps.
//
// The stack is held as a vector with open containers collecting into vectors,
// so that adding an element costs O(1) instead of copying the list; only the
// messages show the stack, and they show it as the element texts above.
class 癸象移位规约机 {
 public:
  // 栈 with its top at the head. The messages raised carry at most their
  // first 消息上限 bytes, and no more of them is built.
  癸象移位规约机(const 列<癸象移位规约解析_栈素>& 栈, const 字符流& 流,
                 std::size_t 消息上限 = std::numeric_limits<std::size_t>::max());

  // One step: 阳 once the read has finished with 结果(). Raises the reader's
  // messages for input it refuses.
  爻 走一步();
  const 癸象& 结果() const { return 结果_; }

 private:
  struct 关键字帧 {
    字符串 k;
  };
  struct 数字帧 {
    字符串 d;
  };
  struct 数组帧 {
    std::vector<癸象> 元素;
  };
  struct 对象帧 {
    std::vector<癸象成员> 成员;
  };
  struct 象帧 {
    癸象 v;
  };
  using 帧 = std::variant<关键字帧, 数字帧, 数组帧, 对象帧, 象帧>;

  爻 结束时一步();
  // The texts of the stack, top first, joined with 分隔; once 消息上限_ bytes
  // stand, the rest of the stack is left out.
  字符串 栈文字(const 字符串& 分隔) const;
  // The message's first 消息上限_ bytes.
  [[noreturn]] void 报告(字符串 消息) const;
  [[noreturn]] void 不期待的字符() const;
  // The 象 (癸象字符串) key and 未完成对象 under a value and a ":" keyword on top
  // (4a, 6a), or under the top itself (7); nullptr when they are not there.
  对象帧* 键下的对象(std::size_t 键位);
  字符流 当前流() const;

  std::vector<帧> 栈_;  // top at the back
  可索引字符串 文本_;
  整数 长度_;
  整数 位置_;
  std::size_t 消息上限_;
  癸象 结果_;
};

// 移位规约 栈 流: runs the automaton from that stack and stream to the end.
癸象 移位规约(const 列<癸象移位规约解析_栈素>& 栈, const 字符流& 流);

// The empty stack and the text's stream at position 0.
癸象 癸象移位规约解析(const 字符串& 文本);

// 癸象移位规约解析 whose messages carry only their first 消息上限 bytes: a
// caller that quotes only the start of a refusal need not have a text built
// as long as the input and its stack together.
癸象 癸象移位规约解析_消息限长(const 字符串& 文本, std::size_t 消息上限);

}  // namespace 棠舟
