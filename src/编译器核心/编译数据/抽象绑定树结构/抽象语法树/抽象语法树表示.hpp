// 棠舟_字符串表示转义, 参式表示, 定义透明性表示, 构造器文件名表示, 节点名称表示,
// 表达式表示, 表达式列表示, 树组表示, 表达式表示前部, 表达式列表示前部,
// 消息表达式表示, 消息表达式列表示.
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
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

namespace 表示细节 {

inline constexpr char 拼接超限[] = "字符串拼接结果超过运行时长度上限";

// The text a printer builds. The running length is checked as each piece is
// added, so a text that passes the limit ends the program before it is
// built (the rule of 拼接长度计). 前长 counts bytes as already written, which lets the limit be
// reached without 4 GiB of text.
//
// A text made with 截止 keeps only its first 截止 bytes: whatever comes after
// is dropped (and not counted), and 已满 tells a printer it may stop.
class 限长文字 {
 public:
  explicit 限长文字(std::uint64_t 前长 = 0, const char* 超限消息 = 拼接超限,
                    std::size_t 截止 = static_cast<std::size_t>(-1))
      : 超限消息_(超限消息), 截止_(截止) {
    计(前长);
  }
  限长文字& operator+=(std::string_view 段) {
    if (段.size() > 截止_ - 文字_.size()) 段 = 段.substr(0, 截止_ - 文字_.size());
    计(段.size());
    文字_.append(段);
    return *this;
  }
  限长文字& operator+=(char c) { return *this += std::string_view(&c, 1); }
  // 个数 copies of c, checked before any is written.
  限长文字& 添(std::uint64_t 个数, char c) {
    if (个数 > 截止_ - 文字_.size()) 个数 = 截止_ - 文字_.size();
    计(个数);
    文字_.append(static_cast<std::size_t>(个数), c);
    return *this;
  }
  bool 已满() const { return 文字_.size() >= 截止_; }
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
  std::size_t 截止_;
  std::uint64_t 剩余_ = 4294967295u;  // bytes that may still be added
  字符串 文字_;
};

// Appends the one-line text of 树 to 出 (表达式表示 is this on a fresh text).
// The walk stops once 出 is full (限长文字::已满).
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

// The first 上限 bytes of 表达式表示(树), or all of it when it is shorter (the
// cut may fall inside a character). The walk stops there, so neither time nor
// memory depends on the rest of the tree; only the nodes walked run the debug
// hooks.
字符串 表达式表示前部(const 表达式& 树, std::size_t 上限);

// The same for 表达式列表示.
字符串 表达式列表示前部(const 列<表达式>& 各树, std::size_t 上限);

// The tree's text in a message that ends the run through the uncaught-error
// handler: that handler shows at most 未捕捉消息上限 bytes and reads one more,
// so after a head of any length this prefix shows as the whole text would.
// A user's tree can print to many times its file's size; this is never built.
inline 字符串 消息表达式表示(const 表达式& 树) { return 表达式表示前部(树, 未捕捉消息上限 + 1); }
inline 字符串 消息表达式列表示(const 列<表达式>& 各树) { return 表达式列表示前部(各树, 未捕捉消息上限 + 1); }

// "[" name " := " tree, the entries joined by "；", "]"; publicity is not shown.
字符串 树组表示(const 文件定义列& 树组);

}  // namespace 棠舟
