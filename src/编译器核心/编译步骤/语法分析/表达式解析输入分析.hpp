// 关键词匹配, 输入分析结果, 匹配操作符字符, 合并操作符栈素, 匹配操作符字符随后合并栈素,
// 处理下个字符开始, 处理下个字符后续, 扫描绑定, 分析输入.
//
// The parser asks this module for every way the next piece of a statement can
// be read: an operand, a binder with the keyword right after it, a keyword of
// an operator still open on the stack, or a keyword of an operator that begins
// with a hole. Keywords come from the default operator table. Pure, apart from
// the optional trace lines.
#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

namespace 棠舟 {

// One keyword match: the keyword text, the candidate, the lexemes after it.
using 关键词匹配 = std::tuple<字符串, 符序, 列<表达式>>;

// One reading of the next piece of input: the stack it pushes onto (top
// first), the elements to push in reading order, the lexemes left over.
using 输入分析结果 = std::tuple<列<操作符数据结构_栈素>, 列<操作符数据结构_栈素>, 列<表达式>>;

// The candidates whose keyword stands at the front of 输入, in candidate
// order; every candidate is tried.
列<关键词匹配> 匹配操作符字符(const 列<表达式>& 输入, const 列<符序>& 候选);

// One reading per keyword length, in the order each length first occurs; the
// candidates of one length go into one 栈操作符, in match order.
列<输入分析结果> 合并操作符栈素(const 列<操作符数据结构_栈素>& 已有, const 列<关键词匹配>& 待处理);

列<输入分析结果> 匹配操作符字符随后合并栈素(const 列<操作符数据结构_栈素>& 已有, const 列<表达式>& 输入,
                                            const 列<符序>& 候选);

// Readings where an operand must begin, and right after a complete operand.
列<输入分析结果> 处理下个字符开始(const 列<操作符数据结构_栈素>& 已有, const 列<表达式>& 输入);
列<输入分析结果> 处理下个字符后续(const 列<操作符数据结构_栈素>& 已有, const 列<表达式>& 输入);

// A binder hole: one identifier (bare or wrapped) followed at once by the
// keyword 次字; gives [栈绑定, 截止栈素] and the input after the keyword.
或可有<std::pair<列<操作符数据结构_栈素>, 列<表达式>>> 扫描绑定(const 列<表达式>& 输入, const 操作符数据结构_组件& 次字,
                                                                const 操作符数据结构_栈素& 截止栈素);

// Every reading of the next piece of 输入 on the stack 栈. This form derives
// everything afresh at each call, as the definition reads; the parser uses
// the form below, and tests hold the two to the same readings and errors.
列<输入分析结果> 分析输入(const 列<操作符数据结构_栈素>& 栈, const 列<表达式>& 输入);

// The same readings and errors as 分析输入, faster: the keyword tables and
// their characters come from the default table once, a character lexeme is
// matched only against keywords that begin with it, and the search for
// keywords that continue an open operator is noted in the stack cells it
// visits (栈素 格备忘), so that later steps over the same cells reuse it. With
// the very detailed log on, the search runs as 分析输入 does, for its trace
// lines.
列<输入分析结果> 快速分析输入(const 列<操作符数据结构_栈素>& 栈, const 列<表达式>& 输入);

// ---------------------------------------------------------------------------
// The parser's own form of the readings, without the lists around them.

// One reading: the stack it pushes onto, the one or two elements to push (in
// reading order, 移入[0] first), the lexemes left over.
struct 快读法 {
  列<操作符数据结构_栈素> 栈;
  操作符数据结构_栈素 移入[2] = {栈文件结尾, 栈文件结尾};
  std::uint8_t 移入数 = 0;
  列<表达式> 余下;
};

// The readings of 快速分析输入, in its order, appended to 出. With 标记 off
// an operand is pushed without its mark (a caller that drops the marks never
// reads it); everything else is the same.
void 快速分析输入到(const 列<操作符数据结构_栈素>& 栈, const 列<表达式>& 输入, bool 标记, std::vector<快读法>& 出);

// A work vector lent for the length of a call and given back to a per-thread
// pool, so that the parser's hot loops allocate no fresh vectors; nested and
// re-entrant calls each borrow their own.
template <class T>
class 借来的 {
 public:
  借来的() {
    auto& 池 = 池子();
    if (!池.empty()) {
      v_ = std::move(池.back());
      池.pop_back();
    }
  }
  借来的(const 借来的&) = delete;
  借来的& operator=(const 借来的&) = delete;
  ~借来的() {
    v_.clear();
    池子().push_back(std::move(v_));
  }
  std::vector<T>& operator*() { return v_; }
  std::vector<T>* operator->() { return &v_; }

 private:
  static std::vector<std::vector<T>>& 池子() {
    thread_local std::vector<std::vector<T>> 池;
    return 池;
  }
  std::vector<T> v_;
};

}  // namespace 棠舟
