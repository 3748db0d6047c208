#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/总集.hpp"
#include "编译器核心/编译数据/操作符/操作符操作.hpp"
#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"
#include "编译器核心/编译步骤/语法分析/具体语法树.hpp"
#include "编译器核心/编译步骤/语法分析/注释操作.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/多态列工具.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

列<关键词匹配> 匹配操作符字符(const 列<表达式>& 输入, const 列<符序>& 候选) {
  列构造器<关键词匹配> 匹配们;
  for (const 符序& 候 : 候选) {
    字符串 关键词 = 获取操作符组件字符串(候.first, 候.second);
    const 列<字符串> 字列 = 串转通字符(关键词);
    或可有<列<表达式>> 后输入 = 顶层匹配(输入, 字列);
    if (后输入.是可有()) 匹配们.加(关键词匹配(std::move(关键词), 候, 后输入.内容()));
  }
  return 匹配们.完成(罄);
}

列<输入分析结果> 合并操作符栈素(const 列<操作符数据结构_栈素>& 已有, const 列<关键词匹配>& 待处理) {
  // Each pass takes the first match left and gathers the others of its
  // length; the rest go round again.
  列构造器<输入分析结果> 结果;
  列<关键词匹配> 余 = 待处理;
  while (!余.是罄()) {
    const auto& [关键词, 符序零, 后输入] = 余.头();
    const 整数 长 = 串长度(关键词);
    列构造器<符序> 同长;
    同长.加(符序零);
    列构造器<关键词匹配> 异长;
    for (const 关键词匹配& 匹 : 余.尾()) {
      if (串长度(std::get<0>(匹)) == 长) {
        同长.加(std::get<1>(匹));
      } else {
        异长.加(匹);
      }
    }
    列<操作符数据结构_栈素> 待移入{栈操作符(同长.完成(罄), 关键词)};
    结果.加(输入分析结果(已有, std::move(待移入), 后输入));
    余 = 异长.完成(罄);
  }
  return 结果.完成(罄);
}

列<输入分析结果> 匹配操作符字符随后合并栈素(const 列<操作符数据结构_栈素>& 已有, const 列<表达式>& 输入,
                                            const 列<符序>& 候选) {
  const 列<关键词匹配> 匹配们 = 匹配操作符字符(输入, 候选);
  return 合并操作符栈素(已有, 匹配们);
}

namespace {

using 栈素列 = 列<操作符数据结构_栈素>;

bool 是种类(const 表达式& 式, 节点种类 种类) { return 式.是式节点() && 式.节点().种类() == 种类; }

// The operand reading of an identifier or a string, bare or wrapped: 可无 for
// a character lexeme, which the caller matches against keywords.
或可有<输入分析结果> 读作操作数(const 栈素列& 已有, const 列<表达式>& 输入) {
  const 表达式& x = 输入.头();
  const 列<表达式>& 尾 = 输入.尾();
  // The lexeme itself is pushed, wrapper included; the mark takes the bare text.
  auto 读法 = [&](语义标记种类 种类, const 字符串& 文字) {
    return 输入分析结果(已有, 栈素列{栈式(x, {构造语义标记草稿(种类, 文字)})}, 尾);
  };
  if (x.是自由变量()) return 可有(读法(引用标识符标记, x.变量名()));
  if (是种类(x, 节点种类::字符串节点) && x.子节点().是罄()) return 可有(读法(字符串标记, x.节点().串一()));
  if (是种类(x, 节点种类::带注释节点) && !x.子节点().是罄() && x.子节点().尾().是罄()) {
    const 表达式& y = x.子节点().头();
    if (y.是自由变量()) return 可有(读法(引用标识符标记, y.变量名()));
    if (是种类(y, 节点种类::字符串节点) && y.子节点().是罄()) return 可有(读法(字符串标记, y.节点().串一()));
    发生事故("带注释词法元素不是字符串或标识符");
  }
  if (是种类(x, 节点种类::具体字符节点) && x.子节点().是罄()) return 可无;
  发生事故("解表73：输入是" + 表达式列表示(输入));
}

}  // namespace

列<输入分析结果> 处理下个字符开始(const 栈素列& 已有, const 列<表达式>& 输入) {
  if (输入.是罄()) return 罄;
  或可有<输入分析结果> 操作数 = 读作操作数(已有, 输入);
  if (操作数.是可有()) return {操作数.内容()};
  const 列<符序> 候选 = 获取所有开始关键词(默认操作符());
  return 匹配操作符字符随后合并栈素(已有, 输入, 候选);
}

列<输入分析结果> 处理下个字符后续(const 栈素列& 已有, const 列<表达式>& 输入) {
  if (输入.是罄()) return 罄;
  // Two operands never stand side by side.
  if (读作操作数(已有, 输入).是可有()) return 罄;
  const 列<符序> 候选 = 获取所有继续关键词(1, 默认操作符());
  return 匹配操作符字符随后合并栈素(已有, 输入, 候选);
}

或可有<std::pair<栈素列, 列<表达式>>> 扫描绑定(const 列<表达式>& 输入, const 操作符数据结构_组件& 次字,
                                               const 操作符数据结构_栈素& 截止栈素) {
  if (输入.是罄()) return 可无;
  const 表达式& x = 输入.头();
  const 表达式 e = 去除表达式表层注释(x);
  if (!e.是自由变量()) return 可无;
  列<字符串> 前 = 表达式表层前置注释(x);
  列<字符串> 后 = 表达式表层后置注释(x);
  const 字符串 关键词 = 读取组件字符串(次字);
  const 或可有<列<表达式>> 余下输入 = 顶层匹配(输入.尾(), 串转通字符(关键词));
  if (!余下输入.是可有()) return 可无;
  栈素列 新栈素{栈绑定(e.共享变量名(), std::move(前), std::move(后)), 截止栈素};
  return 可有(std::pair<栈素列, 列<表达式>>(std::move(新栈素), 余下输入.内容()));
}

namespace {

// The keywords that may follow the operand on top: for the operator element
// at 起点 and, where an operator ends with the hole the operand fills, the
// elements further down. Walked with an explicit work list in the order the
// nested search visits them: each candidate in turn, a candidate's deeper
// element before the next candidate.
列<关键词匹配> 匹配外层继续关键词(const 栈素列& 栈, const 列<表达式>& 输入, 整数 起点) {
  const 整数 栈长 = 长度(栈);
  std::vector<操作符数据结构_栈素> 各素;
  for (const auto& 素 : 栈) 各素.push_back(素);
  // A task visits an element (候 absent) or examines one candidate of it.
  struct 任务 {
    整数 k;
    const 符序* 候;
  };
  std::vector<任务> 待办{{起点, nullptr}};
  列构造器<关键词匹配> 匹配们;
  while (!待办.empty()) {
    const 任务 当前 = 待办.back();
    待办.pop_back();
    const 操作符数据结构_栈素& 素 = 各素[static_cast<std::size_t>(当前.k)];
    if (当前.候 == nullptr) {
      if (素.种类() != 栈素种类::栈操作符) 发生事故("不可能285，期待栈操作符");
      非常详细调试打印行([&] {
        return "[D][D]正在匹配操作符，序数：" + 整数操作_表示(当前.k) + "，操作符：" + 操作符操作_栈素表示(素);
      });
      std::vector<const 符序*> 候们;
      for (const 符序& 候 : 素.符序们()) 候们.push_back(&候);
      for (auto 它 = 候们.rbegin(); 它 != 候们.rend(); ++它) 待办.push_back({当前.k, *它});
      continue;
    }
    const auto& [整符, 序号] = *当前.候;
    const 整数 L = 长度(获取所有组件(整符));
    if (序号 + 2 < L) {
      if (!组件是字符串组件(获取组件(整符, 序号 + 2))) 发生事故("组件中纯真连续的参数");
      for (const 关键词匹配& 匹 : 匹配操作符字符(输入, {符序(整符, 序号 + 2)})) 匹配们.加(匹);
    } else if (序号 + 2 == L) {
      const 整数 m = 当前.k + 序号 + 1;
      if (m < 栈长) 待办.push_back({m, nullptr});
    } else {
      发生事故("组件的长度不正确");
    }
  }
  return 匹配们.完成(罄);
}

}  // namespace

列<输入分析结果> 分析输入(const 栈素列& 栈, const 列<表达式>& 输入) {
  const 或可有<整数> n =
      查找元素序数条件([](const 操作符数据结构_栈素& 素) { return 素.种类() == 栈素种类::栈操作符; }, 栈);
  if (!n.是可有()) {
    if (栈.是罄()) return 处理下个字符开始(栈, 输入);
    return 处理下个字符后续(栈, 输入);
  }
  if (n.内容() == 0) {
    const 操作符数据结构_栈素& 顶 = 栈.头();
    const 栈素列& 栈尾 = 栈.尾();
    列构造器<输入分析结果> 结果;
    列构造器<符序> 无绑定;
    for (const 符序& 候 : 顶.符序们()) {
      const auto& [整符, 序号] = 候;
      const 或可有<操作符数据结构_组件> 次字 = 获取随后的绑定信息(整符, 序号);
      if (!次字.是可有()) {
        无绑定.加(候);
        continue;
      }
      const 操作符数据结构_栈素 截止栈素 = 栈操作符({符序(整符, 序号 + 2)}, 读取组件字符串(次字.内容()));
      const auto 扫描 = 扫描绑定(输入, 次字.内容(), 截止栈素);
      if (扫描.是可有()) {
        栈素列 窄栈 = 缀(栈操作符({候}, 顶.关键词()), 栈尾);
        结果.加(输入分析结果(std::move(窄栈), 扫描.内容().first, 扫描.内容().second));
      }
    }
    const 列<符序> 无绑定们 = 无绑定.完成(罄);
    if (无绑定们.是罄()) return 结果.完成(罄);
    const 栈素列 窄栈 = 缀(栈操作符(无绑定们, 顶.关键词()), 栈尾);
    return 结果.完成(处理下个字符开始(窄栈, 输入));
  }
  if (n.内容() == 1) {
    const 列<关键词匹配> 外层 = 匹配外层继续关键词(栈, 输入, 1);
    const 列<输入分析结果> 继续 = 合并操作符栈素(栈, 外层);
    const 列<输入分析结果> 后续 = 处理下个字符后续(栈, 输入);
    return 附加(继续, 后续);
  }
  发生事故("栈上不应当存在连续表达式！");
}

// ---------------------------------------------------------------------------
// The parser's form of the analysis.

namespace {

// A candidate with its keyword, the keyword's characters and its length in
// characters (串长度, by which readings are grouped).
struct 关键词项 {
  符序 候;
  字符串 关键词;
  std::vector<字符串> 字组;
  整数 长;
  列<符序> 单候;  // [候], shared by every reading of this keyword alone
};

关键词项 关键词项之(const 符序& 候) {
  字符串 关键词 = 获取操作符组件字符串(候.first, 候.second);
  std::vector<字符串> 字组;
  for (const 字符串& 字 : 串转通字符(关键词)) 字组.push_back(字);
  const 整数 长 = 串长度(关键词);
  return 关键词项{候, std::move(关键词), std::move(字组), 长, 列<符序>::缀(候, 罄)};
}

// 顶层匹配 of a keyword's characters: the lexemes after them, within 输入,
// or null when the keyword does not stand at the front.
const 列<表达式>* 匹配字组(const 列<表达式>& 输入, const std::vector<字符串>& 字组) {
  const 列<表达式>* 余 = &输入;
  for (const 字符串& 字 : 字组) {
    if (余->是罄()) return nullptr;
    const 表达式& 首 = 余->头();
    if (!首.是式节点() || 首.节点().种类() != 节点种类::具体字符节点 || !首.子节点().是罄()) return nullptr;
    if (字 != 首.节点().串一()) return nullptr;
    余 = &余->尾();
  }
  return 余;
}

// One keyword match of the fast analysis: the candidate's entry and the
// lexemes after the keyword (a tail of the input).
struct 快匹配 {
  const 关键词项* 项;
  const 列<表达式>* 余;
};

// 合并操作符栈素 over the matches: one reading per keyword length, in the
// order each length first occurs, the candidates of a length in match order.
void 合并到(const 栈素列& 已有, const std::vector<快匹配>& 匹配们, std::vector<快读法>& 出) {
  const std::size_t n = 匹配们.size();
  if (n == 0) return;
  auto 读法 = [&](列<符序> 符序们, const 快匹配& 首) {
    快读法& r = 出.emplace_back();
    r.栈 = 已有;
    r.移入[0] = 栈操作符(std::move(符序们), 首.项->关键词);
    r.移入数 = 1;
    r.余下 = *首.余;
  };
  if (n == 1) {
    读法(匹配们[0].项->单候, 匹配们[0]);
    return;
  }
  借来的<unsigned char> 已用;
  已用->assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if ((*已用)[i]) continue;
    const 整数 长 = 匹配们[i].项->长;
    bool 有同长 = false;
    for (std::size_t j = i + 1; j < n && !有同长; ++j) 有同长 = !(*已用)[j] && 匹配们[j].项->长 == 长;
    if (!有同长) {
      读法(匹配们[i].项->单候, 匹配们[i]);
      continue;
    }
    列构造器<符序> 同长;
    同长.加(匹配们[i].项->候);
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!(*已用)[j] && 匹配们[j].项->长 == 长) {
        同长.加(匹配们[j].项->候);
        (*已用)[j] = 1;
      }
    }
    读法(同长.完成(罄), 匹配们[i]);
  }
}

// One keyword table, with its candidates grouped by their keyword's first
// character (each group in table order).
struct 分组关键词表 {
  std::vector<关键词项> 项们;
  std::unordered_map<字符串, std::vector<std::size_t>> 按首字;
  // The same groups keyed by the character's bytes packed into a word, for
  // characters of at most seven bytes (all of them, in practice).
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> 按首字码;
  bool 有空关键词 = false;
};

// A character of at most seven bytes as a word (bytes and length), or 0.
std::uint64_t 字码(const 字符串& 字) {
  if (字.empty() || 字.size() > 7) return 0;
  std::uint64_t 码 = 字.size();
  for (unsigned char c : 字) 码 = (码 << 8) | c;
  return 码;
}

分组关键词表 分组(const 列<符序>& 候选) {
  分组关键词表 表;
  for (const 符序& 候 : 候选) {
    表.项们.push_back(关键词项之(候));
    const 关键词项& 项 = 表.项们.back();
    if (项.字组.empty()) {
      表.有空关键词 = true;
    } else {
      表.按首字[项.字组.front()].push_back(表.项们.size() - 1);
    }
  }
  for (const auto& [字, 组] : 表.按首字) {
    if (const std::uint64_t 码 = 字码(字)) 表.按首字码.emplace(码, 组);
  }
  return 表;
}

// The start and continuation tables of the default table, derived once and
// again only if the default table is another list.
struct 默认关键词表 {
  列<操作符> 来源;
  分组关键词表 开始;
  分组关键词表 继续;
};

const 默认关键词表& 关键词表() {
  static 默认关键词表* 表 = nullptr;
  const 列<操作符>& 当前 = 默认操作符();
  if (表 == nullptr || !表->来源.同一(当前)) {
    auto 新 = new 默认关键词表{当前, 分组(获取所有开始关键词(当前)), 分组(获取所有继续关键词(1, 当前))};
    delete 表;
    表 = 新;
  }
  return *表;
}

// 匹配操作符字符随后合并栈素 over a grouped table: a candidate whose keyword
// begins with another character cannot match, so only the group of the
// first lexeme's character is tried.
void 按表匹配到(const 栈素列& 已有, const 列<表达式>& 输入, const 分组关键词表& 表, std::vector<快读法>& 出) {
  借来的<快匹配> 匹配们;
  auto 试 = [&](const 关键词项& 项) {
    if (const 列<表达式>* 后 = 匹配字组(输入, 项.字组)) 匹配们->push_back({&项, 后});
  };
  if (表.有空关键词) {
    for (const 关键词项& 项 : 表.项们) 试(项);
  } else {
    const 字符串& 首字 = 输入.头().节点().串一();
    const std::vector<std::size_t>* 组 = nullptr;
    if (const std::uint64_t 码 = 字码(首字)) {
      const auto 有 = 表.按首字码.find(码);
      if (有 != 表.按首字码.end()) 组 = &有->second;
    } else {
      const auto 有 = 表.按首字.find(首字);
      if (有 != 表.按首字.end()) 组 = &有->second;
    }
    if (组 != nullptr) {
      for (std::size_t i : *组) 试(表.项们[i]);
    }
  }
  合并到(已有, *匹配们, 出);
}

// 读作操作数 without building the reading: whether the front lexeme is an
// operand, with the same errors.
bool 是操作数(const 列<表达式>& 输入) {
  const 表达式& x = 输入.头();
  if (x.是自由变量()) return true;
  if (是种类(x, 节点种类::字符串节点) && x.子节点().是罄()) return true;
  if (是种类(x, 节点种类::带注释节点) && !x.子节点().是罄() && x.子节点().尾().是罄()) {
    const 表达式& y = x.子节点().头();
    if (y.是自由变量()) return true;
    if (是种类(y, 节点种类::字符串节点) && y.子节点().是罄()) return true;
    发生事故("带注释词法元素不是字符串或标识符");
  }
  if (是种类(x, 节点种类::具体字符节点) && x.子节点().是罄()) return false;
  发生事故("解表73：输入是" + 表达式列表示(输入));
}

// 读作操作数 onto 出: whether the front lexeme was an operand.
bool 读作操作数到(const 栈素列& 已有, const 列<表达式>& 输入, bool 标记, std::vector<快读法>& 出) {
  if (!是操作数(输入)) return false;
  const 表达式& x = 输入.头();
  快读法& r = 出.emplace_back();
  r.栈 = 已有;
  r.移入数 = 1;
  r.余下 = 输入.尾();
  if (!标记) {
    r.移入[0] = 栈式(x, 标记串());
    return true;
  }
  // The lexeme itself is pushed, wrapper included; the mark takes the bare text.
  const 表达式& y = x.是式节点() && x.节点().种类() == 节点种类::带注释节点 ? x.子节点().头() : x;
  if (y.是自由变量()) {
    r.移入[0] = 栈式(x, 标记串::单一(引用标识符标记, y.共享变量名()));
  } else {
    r.移入[0] = 栈式(x, 标记串::单一(字符串标记, y.节点().共享串一()));
  }
  return true;
}

void 快速开始到(const 栈素列& 已有, const 列<表达式>& 输入, bool 标记, std::vector<快读法>& 出) {
  if (输入.是罄()) return;
  if (读作操作数到(已有, 输入, 标记, 出)) return;
  按表匹配到(已有, 输入, 关键词表().开始, 出);
}

void 快速后续到(const 栈素列& 已有, const 列<表达式>& 输入, std::vector<快读法>& 出) {
  if (输入.是罄()) return;
  if (是操作数(输入)) return;
  按表匹配到(已有, 输入, 关键词表().继续, 出);
}

快读法 转读法(const 输入分析结果& 读) {
  快读法 r;
  r.栈 = std::get<0>(读);
  for (const 操作符数据结构_栈素& e : std::get<1>(读)) {
    if (r.移入数 == 2) 发生事故("读法的待移入多于两个");
    r.移入[r.移入数++] = e;
  }
  r.余下 = std::get<2>(读);
  return r;
}

// For the keyword at 序号: the keyword that must follow a one-lexeme binder
// right after it (获取随后的绑定信息, by address), or null.
const 操作符数据结构_组件* 随后绑定关键词(const 操作符& 符, 整数 序号) {
  const auto& 组 = 符.组();
  if (!(整数操作_加(序号, 2) < 长度(组))) return nullptr;
  const 列<操作符数据结构_组件>* 其后 = &组;
  for (整数 n = 整数操作_加(序号, 1); n != 0; n = 整数操作_减(n, 1)) {
    if (其后->是罄()) 发生事故("索引异常");
    其后 = &其后->尾();
  }
  const auto& 第一 = 其后->头();
  const auto& 第二 = 其后->尾().头();
  if (第一.种类() == 组件种类::绑定组件 && 组件是字符串组件(第二)) return &第二;
  return nullptr;
}

}  // namespace

// For each operator cell met, the keywords the search of 匹配外层继续关键词
// reaches from it, in its order, or the error it raises first. They depend
// only on the cell and the cells below it, so they are noted in the cell's
// 栈操作符 (格备忘) and live as long as the cell; a right-nested chain, whose
// every step starts the search one cell higher, costs one cell per step.
struct 继续项 {
  bool 有错 = false;
  字符串 错;
  // The keywords, by address: each lives in the table of single notes below
  // for good.
  std::vector<const 关键词项*> 目标;
};
using 继续项指针 = std::shared_ptr<const 继续项>;

const 继续项指针& 期待栈操作符之错() {
  static const 继续项指针* 项 =
      new 继续项指针(std::make_shared<const 继续项>(继续项{true, "不可能285，期待栈操作符", {}}));
  return *项;
}

// The note of a single next keyword depends on the candidate alone, so one
// is shared by every cell that reaches it; the table holds the operator, so
// that its record outlives the key.
const 继续项指针& 单一继续项(const 操作符& 符, 整数 序号) {
  struct 键哈希 {
    std::size_t operator()(const std::pair<const void*, 整数>& k) const {
      return std::hash<const void*>()(k.first) ^ (std::hash<整数>()(k.second) * 0x9e3779b97f4a7c15ULL);
    }
  };
  struct 单项 {
    关键词项 项;
    继续项指针 记;
  };
  // Nodes of an unordered map stay where they are, so the entries' addresses hold.
  static auto* 表 = new std::unordered_map<std::pair<const void*, 整数>, 单项, 键哈希>();
  const auto 键 = std::make_pair(符.记录(), 序号);
  auto 有 = 表->find(键);
  if (有 == 表->end()) {
    关键词项 项 = 关键词项之(符序(符, 序号));
    有 = 表->emplace(键, 单项{std::move(项), nullptr}).first;
    有->second.记 = std::make_shared<const 继续项>(继续项{false, {}, {&有->second.项}});
  }
  return 有->second.记;
}

namespace {

// A frame of the search below: a cell, the next candidate of it, and the
// notes gathered so far. The frames are kept between calls, so that the
// search allocates nothing of its own once warm; it calls nothing that could
// start another search, so one set per thread serves.
struct 继续帧 {
  const 栈素列* 格 = nullptr;
  列<符序>::迭代器 它{};
  bool 有错 = false;
  字符串 错;
  std::vector<继续项指针> 份;
};

}  // namespace

// The note of a cell, computed if it is not there yet: cells are computed
// below-first over an explicit stack of frames; a frame that needs a cell not
// yet known pushes it and looks again when it is. A cell whose top is not an
// operator has no note and gives its error at once. The note lives in the
// cell (or is shared for good), so the address stays valid while the cell does.
const 继续项* 继续关键词(const 栈素列& 起) {
  auto 已知 = [](const 栈素列& 格) -> const 继续项* {
    const 操作符数据结构_栈素& 素 = 格.头();
    if (素.种类() != 栈素种类::栈操作符) return 期待栈操作符之错().get();
    return static_cast<const 继续项*>(素.格备忘().get());
  };
  if (const 继续项* 有 = 已知(起)) return 有;
  thread_local std::vector<继续帧> 帧池;
  std::size_t 深 = 0;
  auto 推入 = [&](const 栈素列* 格) {
    if (深 == 帧池.size()) 帧池.emplace_back();
    继续帧& f = 帧池[深++];
    f.格 = 格;
    f.它 = 格->头().符序们().begin();
    f.有错 = false;
    f.错.clear();
    f.份.clear();
  };
  推入(&起);
  while (深 > 0) {
    继续帧* f = &帧池[深 - 1];
    const 操作符数据结构_栈素& 素 = f->格->头();
    bool 下推 = false;
    while (!f->有错 && f->它 != 素.符序们().end()) {
      const auto& [整符, 序号] = *f->它;
      const 整数 L = 长度(获取所有组件(整符));
      if (序号 + 2 < L) {
        if (!组件是字符串组件(获取组件(整符, 序号 + 2))) {
          f->有错 = true;
          f->错 = "组件中纯真连续的参数";
          break;
        }
        f->份.push_back(单一继续项(整符, 序号 + 2));
      } else if (序号 + 2 == L) {
        const 栈素列* 下 = f->格;
        for (整数 i = 0; i <= 序号 && !下->是罄(); ++i) 下 = &下->尾();
        if (!下->是罄()) {
          const 操作符数据结构_栈素& 下素 = 下->头();
          if (下素.种类() != 栈素种类::栈操作符) {
            f->有错 = true;
            f->错 = 期待栈操作符之错()->错;
            break;
          }
          const std::shared_ptr<const void>& 备忘 = 下素.格备忘();
          if (!备忘) {
            推入(下);
            下推 = true;
            break;
          }
          const auto* 有 = static_cast<const 继续项*>(备忘.get());
          if (有->有错) {
            f->有错 = true;
            f->错 = 有->错;
            break;
          }
          f->份.push_back(std::static_pointer_cast<const 继续项>(备忘));
        }
      } else {
        f->有错 = true;
        f->错 = "组件的长度不正确";
        break;
      }
      ++f->它;
    }
    if (下推) continue;
    继续项指针 结果;
    if (f->有错) {
      结果 = std::make_shared<const 继续项>(继续项{true, f->错, {}});
    } else if (f->份.size() == 1) {
      结果 = std::move(f->份.front());
    } else {
      继续项 合;
      for (const 继续项指针& 份 : f->份) 合.目标.insert(合.目标.end(), 份->目标.begin(), 份->目标.end());
      结果 = std::make_shared<const 继续项>(std::move(合));
    }
    f->份.clear();
    const 继续项* 答 = 结果.get();
    素.置格备忘(std::move(结果));
    --深;
    if (深 == 0) return 答;
  }
  return nullptr;  // not reached
}

void 快速分析输入到(const 栈素列& 栈, const 列<表达式>& 输入, bool 标记, std::vector<快读法>& 出) {
  const 或可有<整数> n =
      查找元素序数条件([](const 操作符数据结构_栈素& 素) { return 素.种类() == 栈素种类::栈操作符; }, 栈);
  if (!n.是可有()) {
    if (栈.是罄()) return 快速开始到(栈, 输入, 标记, 出);
    return 快速后续到(栈, 输入, 出);
  }
  if (n.内容() == 0) {
    const 操作符数据结构_栈素& 顶 = 栈.头();
    const 栈素列& 栈尾 = 栈.尾();
    // The common case first: no candidate binds, and the narrowed stack
    // would be the stack itself.
    bool 有绑定 = false;
    bool 有候 = false;
    for (const 符序& 候 : 顶.符序们()) {
      有候 = true;
      if (随后绑定关键词(候.first, 候.second) != nullptr) {
        有绑定 = true;
        break;
      }
    }
    if (!有候) return;
    if (!有绑定) return 快速开始到(栈, 输入, 标记, 出);
    列构造器<符序> 无绑定;
    bool 有无绑定 = false;
    for (const 符序& 候 : 顶.符序们()) {
      const auto& [整符, 序号] = 候;
      const 操作符数据结构_组件* 次字 = 随后绑定关键词(整符, 序号);
      if (次字 == nullptr) {
        无绑定.加(候);
        有无绑定 = true;
        continue;
      }
      const 操作符数据结构_栈素 截止栈素 = 栈操作符({符序(整符, 序号 + 2)}, 读取组件字符串(*次字));
      const auto 扫描 = 扫描绑定(输入, *次字, 截止栈素);
      if (扫描.是可有()) {
        快读法& r = 出.emplace_back();
        r.栈 = 缀(栈操作符({候}, 顶.关键词()), 栈尾);
        for (const 操作符数据结构_栈素& e : 扫描.内容().first) r.移入[r.移入数++] = e;
        r.余下 = 扫描.内容().second;
      }
    }
    if (!有无绑定) return;
    const 栈素列 窄栈 = 缀(栈操作符(无绑定.完成(罄), 顶.关键词()), 栈尾);
    return 快速开始到(窄栈, 输入, 标记, 出);
  }
  if (n.内容() == 1) {
    if (读引用(打印非常详细调试信息())) {
      // The trace lines name every element the search visits.
      for (const 输入分析结果& 读 : 合并操作符栈素(栈, 匹配外层继续关键词(栈, 输入, 1))) 出.push_back(转读法(读));
    } else {
      const 继续项* 项 = 继续关键词(栈.尾());
      if (项->有错) 发生事故(项->错);
      借来的<快匹配> 匹配们;
      for (const 关键词项* 目标 : 项->目标) {
        if (const 列<表达式>* 后 = 匹配字组(输入, 目标->字组)) 匹配们->push_back({目标, 后});
      }
      合并到(栈, *匹配们, 出);
    }
    return 快速后续到(栈, 输入, 出);
  }
  发生事故("栈上不应当存在连续表达式！");
}

列<输入分析结果> 快速分析输入(const 栈素列& 栈, const 列<表达式>& 输入) {
  借来的<快读法> 读法们;
  快速分析输入到(栈, 输入, true, *读法们);
  列构造器<输入分析结果> 结果;
  for (const 快读法& 读 : *读法们) {
    列构造器<操作符数据结构_栈素> 待移入;
    for (std::uint8_t i = 0; i < 读.移入数; ++i) 待移入.加(读.移入[i]);
    结果.加(输入分析结果(读.栈, 待移入.完成(罄), 读.余下));
  }
  return 结果.完成(罄);
}

}  // namespace 棠舟
