// 棠舟_字符串表示转义, 参式表示, 定义透明性表示, 构造器文件名表示, 节点名称表示,
// 表达式表示, 表达式列表示, 树组表示.
//
// The one-line text of trees, the form every diagnostic quotes. The texts are
// fixed to the character: a changed one changes the program's messages.
//
// 表达式表示 and 节点名称表示 begin, for every tree and subtree and every node
// kind they print, with the debug line of the identifier "log_print_tree"
// (编译调试打印行): when enabled it dumps the value under "print_log" and writes
// "表达式表示" or "节点名表示"; by default it writes nothing. The printer walks
// the tree with an explicit stack, so any depth prints.
//
// The texts are joins, and like every join they end the program when they
// would pass the run-time length limit: "字符串拼接结果超过运行时长度上限"
// (and "字节串长度超过运行时上限" for a text of exactly 4294967295 bytes).
#pragma once

#include <cstdint>
#include <string_view>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

namespace 表示细节 {

inline constexpr char 拼接超限[] = "字符串拼接结果超过运行时长度上限";

// The text a printer builds. The running length is checked as each piece is
// added, so a text that passes the limit ends the program before it is
// built (the rule of 拼接长度计). 前长 counts bytes as already written, which lets the limit be
// reached without 4 GiB of text.
class 限长文字 {
 public:
  explicit 限长文字(std::uint64_t 前长 = 0, const char* 超限消息 = 拼接超限) : 超限消息_(超限消息) { 计(前长); }
  限长文字& operator+=(std::string_view 段) {
    计(段.size());
    文字_.append(段);
    return *this;
  }
  限长文字& operator+=(char c) { return *this += std::string_view(&c, 1); }
  // 个数 copies of c, checked before any is written.
  限长文字& 添(std::uint64_t 个数, char c) {
    计(个数);
    文字_.append(static_cast<std::size_t>(个数), c);
    return *this;
  }
  // The whole text; exactly 4294967295 bytes (with 前长) fails here, as the
  // joins' length counter does (拼接长度计).
  字符串 完成() &&;

 private:
  // Inline, since the printers add a piece for every few bytes.
  void 计(std::uint64_t 长) {
    if (长 > 剩余_) 超限();
    剩余_ -= 长;
  }
  [[noreturn]] void 超限() const;

  const char* 超限消息_;
  std::uint64_t 剩余_ = 4294967295u;  // bytes that may still be added
  字符串 文字_;
};

// Appends the one-line text of 树 to 出 (表达式表示 is this on a fresh text).
void 写表达式表示(限长文字& 出, const 表达式& 树);

}  // namespace 表示细节

// Each character that is exactly a newline becomes "「：换行：」"; nothing else
// changes. Not the literal escaping of source text.
字符串 棠舟_字符串表示转义(const 字符串& 文字);

// "（隐式）", "" for 显式, "（合并）", "（多参数," n "）", "（尾多参数," n "）".
字符串 参式表示(参数形式 参式);

// "透明" or "不透明".
字符串 定义透明性表示(定义透明性 透明性);

// The path's last segment: everything after its last "/" character, or the
// whole path when it has none.
字符串 构造器文件名表示(const 字符串& 路径);

字符串 节点名称表示(const 节点名称& 节点);

// 式节点: label "[" children joined by "；" "]"; 绑定: name (or "_") "." body;
// 绑定变量: its index; 自由变量: "「 " name " 」".
字符串 表达式表示(const 表达式& 树);

// "[" the trees joined by "；" "]".
字符串 表达式列表示(const 列<表达式>& 各树);

// "[" name " := " tree, the entries joined by "；", "]"; publicity is not shown.
字符串 树组表示(const 文件定义列& 树组);

}  // namespace 棠舟
