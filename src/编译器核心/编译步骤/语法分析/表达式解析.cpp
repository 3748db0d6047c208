#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.hpp"
#include "编译器核心/编译数据/操作符/操作符操作.hpp"
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"
#include "编译器核心/编译步骤/语法分析/函数合集.hpp"
#include "编译器核心/编译步骤/语法分析/注释操作.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.hpp"
#include "标准库/数据结构/多态列工具.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/爻术.hpp"
#include "标准库/语言核心/引用.hpp"
#include "标准库/语言核心/异常.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <functional>
#include <vector>

namespace 棠舟 {

namespace {

struct 操作符组表 {
  列<操作符> 结构;
  列<操作符> 类型;
  列<操作符> 控制;
  std::unordered_map<整数, 语义标记种类> 按标号;
};
const 操作符组表* 组表 = nullptr;

}  // namespace

// ---------------------------------------------------------------------------
// Semantic marks of reduced operators.

const 列<操作符>& 结构操作符们() { return 组表->结构; }
const 列<操作符>& 类型操作符们() { return 组表->类型; }
const 列<操作符>& 控制操作符们() { return 组表->控制; }

爻 操作符在集合中(const 操作符& 符, const 列<操作符>& 集合) {
  const 整数 标号 = 获取标号(符);
  return 存在吗([&](const 操作符& 员) { return 获取标号(员) == 标号; }, 集合);
}

语义标记种类 操作符标记种类(const 操作符& 符, const 字符串& 文字) {
  // The groups never change after start-up: their kinds by id, first group first.
  if (const auto 有 = 组表->按标号.find(获取标号(符)); 有 != 组表->按标号.end()) return 有->second;
  // The prefixes are built once, not at every keyword.
  static const 字符串* const 内建类型 = new 字符串("《《内建类型：");
  static const 字符串* const 内建函数 = new 字符串("《《内建函数：");
  static const 字符串* const 内建 = new 字符串("《《内建");
  if (串开头是它吗(*内建类型, 文字)) return 内建类型标记;
  if (串开头是它吗(*内建函数, 文字)) return 内建函数标记;
  if (串开头是它吗(*内建, 文字)) return 内建常量标记;
  return 普通操作符标记;
}

列<语义标记草稿> 规约组件语义标记(const 操作符& 顶栈整符, const 解析栈& 栈素们, const 列<操作符数据结构_组件>& 组件们) {
  列构造器<语义标记草稿> 标记;
  解析栈 素余 = 栈素们;
  列<操作符数据结构_组件> 组余 = 组件们;
  while (!素余.是罄() || !组余.是罄()) {
    if (素余.是罄() || 组余.是罄()) 发生事故("规约组件与栈素数量不一致");
    const 操作符数据结构_栈素& 素 = 素余.头();
    const 组件种类 组 = 组余.头().种类();
    if (素.种类() == 栈素种类::栈式 && 组 == 组件种类::元素组件) {
      for (const 语义标记草稿& 记 : 素.标记们()) 标记.加(记);
    } else if (素.种类() == 栈素种类::栈绑定 && 组 != 组件种类::字符串组件) {
      标记.加(构造语义标记草稿(绑定标识符标记, 素.名称()));
    } else if (素.种类() == 栈素种类::栈操作符 && 组 == 组件种类::字符串组件) {
      标记.加(构造语义标记草稿(操作符标记种类(顶栈整符, 素.关键词()), 素.关键词()));
    }
    素余 = 素余.尾();
    组余 = 组余.尾();
  }
  return 标记.完成(罄);
}

namespace {

// 匹配组件获取参数 over the elements in reading order, given by address.
或可有<列<表达式>> 匹配组件获取参数之(整数 标号, const std::vector<const 操作符数据结构_栈素*>& 栈素们,
                                      const 列<操作符数据结构_组件>& 组件们) {
  列构造器<表达式> 参数;
  std::size_t i = 0;
  for (const 操作符数据结构_组件& 组件 : 组件们) {
    const 操作符数据结构_栈素& 素 = *栈素们[i++];
    bool 合 = false;
    switch (组件.种类()) {
      case 组件种类::字符串组件:
        if (素.种类() == 栈素种类::栈操作符) {
          合 = 存在吗(
              [&](const 符序& 候) {
                return 获取标号(候.first) == 标号 && 获取操作符组件字符串(候.first, 候.second) == 组件.串();
              },
              素.符序们());
        }
        break;
      case 组件种类::元素组件:
        if (素.种类() == 栈素种类::栈式) {
          参数.加(素.式());
          合 = true;
          break;
        }
        [[fallthrough]];
      case 组件种类::绑定组件:
        if (素.种类() == 栈素种类::栈绑定) {
          参数.加(添加注释列到表达式(自由变量(素.共享名称()), 素.前注释(), 素.后注释()));
          合 = true;
        }
        break;
      default: 发生事故("表192？");
    }
    if (!合) return 可无;
  }
  return 可有(参数.完成(罄));
}

// 规约组件语义标记 over the elements in reading order, given by address,
// with the operands' marks joined, not copied.
标记串 规约组件语义标记串之(const 操作符& 顶栈整符, const std::vector<const 操作符数据结构_栈素*>& 栈素们,
                            const 列<操作符数据结构_组件>& 组件们) {
  std::vector<标记串> 段;
  std::size_t i = 0;
  for (const 操作符数据结构_组件& 组件 : 组件们) {
    const 操作符数据结构_栈素& 素 = *栈素们[i++];
    const 组件种类 组 = 组件.种类();
    if (素.种类() == 栈素种类::栈式 && 组 == 组件种类::元素组件) {
      段.push_back(素.标记串们());
    } else if (素.种类() == 栈素种类::栈绑定 && 组 != 组件种类::字符串组件) {
      段.push_back(标记串({构造语义标记草稿(绑定标识符标记, 素.名称())}));
    } else if (素.种类() == 栈素种类::栈操作符 && 组 == 组件种类::字符串组件) {
      段.push_back(标记串({构造语义标记草稿(操作符标记种类(顶栈整符, 素.关键词()), 素.关键词())}));
    }
  }
  return 标记串::连接(std::move(段));
}

// Whether 栈 has at least n elements, looking at no more than n of them.
bool 至少有(const 解析栈& 栈, 整数 n) {
  const 解析栈* l = &栈;
  for (整数 i = 0; i < n; ++i) {
    if (l->是罄()) return false;
    l = &l->尾();
  }
  return true;
}

// A diagnostic built to at most 诊断文字上限 bytes: pieces are added while
// there is room (a piece that does not fit is taken only as far as the
// bound), and the text is cut at a character boundary when it is done. A
// text that fits is the plain concatenation.
class 诊断文字 {
 public:
  bool 满() const { return 文字_.size() >= 诊断文字上限; }
  诊断文字& operator+=(std::string_view 段) {
    // Room for the bound and the bytes of one more character past it, by
    // which the cut finds a boundary.
    const std::size_t 余地 = 诊断文字上限 + 4;
    if (文字_.size() < 余地) 文字_.append(段.substr(0, 余地 - 文字_.size()));
    return *this;
  }
  字符串 完成() && {
    if (文字_.size() > 诊断文字上限) {
      std::size_t 止 = 诊断文字上限;
      for (int i = 0; i < 3 && 止 > 0 && (static_cast<unsigned char>(文字_[止]) & 0xC0) == 0x80; ++i) --止;
      文字_.resize(止);
    }
    return std::move(文字_);
  }

 private:
  字符串 文字_;
};

// 栈表示 of 栈 onto 出, element by element while there is room.
void 写栈表示(诊断文字& 出, const 列<操作符数据结构_栈素>& 栈) {
  if (出.满()) return;
  出 += "（已反转）";
  std::vector<const 操作符数据结构_栈素*> 各;
  for (const 操作符数据结构_栈素& 素 : 栈) 各.push_back(&素);
  for (auto 它 = 各.rbegin(); 它 != 各.rend() && !出.满(); ++它) {
    if (它 != 各.rbegin()) 出 += "··";
    出 += 操作符操作_栈素表示(**它);
  }
}

// 表达式列表示 of 各 onto 出, tree by tree while there is room.
void 写表达式列表示(诊断文字& 出, const 列<表达式>& 各) {
  if (出.满()) return;
  出 += "[";
  bool 首个 = true;
  for (const 表达式& 树 : 各) {
    if (出.满()) break;
    if (!首个) 出 += "；";
    首个 = false;
    出 += 表达式表示(树);
  }
  出 += "]";
}

// An elaboration's error with the stack and the operator after it.
[[noreturn]] void 阐述出错(const 字符串& 错误信息, const 列<操作符数据结构_栈素>& 栈, const 操作符& 符) {
  诊断文字 出;
  出 += 错误信息;
  出 += "\n当前栈是：";
  写栈表示(出, 栈);
  出 += "\n操作符是：";
  if (!出.满()) 出 += 操作符表示(符);
  发生事故(std::move(出).完成());
}

// How a parse is run: 参照 runs the definitions' own algorithms (fresh
// keyword tables and searches at every step, marks copied at every
// reduction), the oracle of the tests; otherwise the input analysis reuses
// what it noted in the stack cells and the marks are joined.
// The work of one parse (see 分析步数上限): the units counted so far, less
// the allowance of the lexemes read.
struct 计步 {
  整数 上限;
  // The count: 自有, or the one of the 分析步数共享范围 alive.
  整数* 步数;
  整数 自有 = 0;

  // 词素数: the lexemes of the readings the driver starts from.
  explicit 计步(整数 词素数);
  计步(const 计步&) = delete;
  计步& operator=(const 计步&) = delete;

  // One unit: a pass of the driver, or an elaboration.
  void 加一() {
    if (++*步数 > 上限) 超限();
  }
  // What an elaboration built: a unit per 每步节点数 tree nodes, the rest
  // carried on to the next elaboration.
  void 计建(std::uint64_t 节点数) {
    节点余 += 节点数;
    const std::uint64_t 单位 = 节点余 / 每步节点数;
    节点余 %= 每步节点数;
    *步数 = 整数操作_加(*步数, static_cast<整数>(单位));
    if (*步数 > 上限) 超限();
  }
  [[noreturn]] void 超限() const { 发生事故("无法解析，分析步数超过上限（" + 整数表示(上限) + "）"); }
  std::uint64_t 节点余 = 0;
};

// The lexemes of the pending readings a driver starts from.
整数 起始词素数(const 列<待处理理解项>& 待处理理解) {
  整数 n = 0;
  for (const 待处理理解项& 项 : 待处理理解) n += 长度(项.second);
  return n;
}

struct 解析方式 {
  bool 参照 = false;
  // Whether the caller wants the marks: a caller that drops them is spared
  // joining them at every reduction and reading them out at the end.
  bool 标记 = true;
  // The driver's work count; null outside a driver (the single steps called
  // on their own count nothing).
  计步* 步 = nullptr;
};

using 栈素 = 操作符数据结构_栈素;
using 规约对 = std::pair<解析栈, 栈素>;

// The component at 序数 by address, with 获取组件's errors.
const 操作符数据结构_组件& 组件于(const 操作符& 符, 整数 序数);

// The fast road (below), in the order of the steps.
void 快栈尾规约(const 字符串& 文件名, const 栈素* 额外, const 解析栈& 栈, const 解析方式& 方式,
                std::vector<解析栈>& 出);
void 快操作符规约(const 字符串& 文件名, const 解析栈& 起始栈, const 栈素& 起始元素, const 解析方式& 方式,
                  std::vector<规约对>& 出);
void 快移位或规约(const 字符串& 文件名, const 解析栈& 起始栈, const 栈素* 移入, std::size_t 数, const 解析方式& 方式,
                  std::vector<解析栈>& 出);
void 快一步(const 字符串& 文件名, const 解析栈& 栈, const 列<表达式>& 输入, const 失败回调类型& 失败回调,
            const 解析方式& 方式, std::deque<待处理理解项>& 工作);
struct 快结果;
std::vector<快结果> 快全部步骤(const 字符串& 文件名, const 列<表达式解析结果>& 已有结果,
                               const 列<待处理理解项>& 待处理理解, const 失败回调类型& 失败回调, const 解析方式& 方式);

template <class T>
列<T> 成列(std::vector<T>& v) {
  列构造器<T> b;
  for (T& x : v) b.加(std::move(x));
  return b.完成(罄);
}

}  // namespace

// ---------------------------------------------------------------------------
// Stack-end reduction.

或可有<列<表达式>> 匹配组件获取参数(整数 标号, const 解析栈& 栈素们, const 列<操作符数据结构_组件>& 组件们) {
  if (长度(栈素们) != 长度(组件们)) 发生事故("栈与组件长度必须相等");
  列构造器<表达式> 参数;
  解析栈 素余 = 栈素们;
  for (const 操作符数据结构_组件& 组件 : 组件们) {
    const 操作符数据结构_栈素& 素 = 素余.头();
    素余 = 素余.尾();
    bool 合 = false;
    switch (组件.种类()) {
      case 组件种类::字符串组件:
        if (素.种类() == 栈素种类::栈操作符) {
          // The element must list this very operator at a component with the
          // same keyword; the text stored in the element is not compared.
          合 = 存在吗(
              [&](const 符序& 候) {
                return 获取标号(候.first) == 标号 && 获取操作符组件字符串(候.first, 候.second) == 组件.串();
              },
              素.符序们());
        }
        break;
      case 组件种类::元素组件:
        if (素.种类() == 栈素种类::栈式) {
          参数.加(素.式());
          合 = true;
          break;
        }
        [[fallthrough]];
      case 组件种类::绑定组件:
        if (素.种类() == 栈素种类::栈绑定) {
          参数.加(添加注释列到表达式(自由变量(素.共享名称()), 素.前注释(), 素.后注释()));
          合 = true;
        }
        break;
      default: 发生事故("表192？");
    }
    if (!合) return 可无;
  }
  return 可有(参数.完成(罄));
}

namespace {

列<解析栈> 栈尾规约(const 字符串& 文件名, const 解析栈& 栈, const 解析方式& 方式) {
  const 操作符数据结构_栈素* 关键素 = nullptr;
  if (!栈.是罄() && 栈.头().种类() == 栈素种类::栈操作符) {
    关键素 = &栈.头();
  } else if (!栈.是罄() && 栈.头().种类() == 栈素种类::栈式 && !栈.尾().是罄() &&
             栈.尾().头().种类() == 栈素种类::栈操作符) {
    关键素 = &栈.尾().头();
  } else {
    发生事故("405无法进行栈尾规约");
  }
  列构造器<解析栈> 新栈们;
  for (const 符序& 候 : 关键素->符序们()) {
    const 操作符& 符 = 候.first;
    const 列<操作符数据结构_组件>& 组件们 = 获取所有组件(符);
    const 整数 n = 长度(组件们);
    if (!至少有(栈, n)) continue;
    // The reference form takes the elements as a reversed list; the fast one
    // points at them where they are.
    解析栈 栈素们;
    std::vector<const 操作符数据结构_栈素*> 各素;
    const 解析栈* 余下 = &栈;
    if (方式.参照) {
      栈素们 = 反转(取(n, 栈));
      余下 = nullptr;
    } else {
      for (整数 i = 0; i < n; ++i) {
        各素.push_back(&余下->头());
        余下 = &余下->尾();
      }
      std::reverse(各素.begin(), 各素.end());
    }
    const 解析栈 余下栈素 = 方式.参照 ? 放(n, 栈) : *余下;
    const 或可有<列<表达式>> 参数 =
        方式.参照 ? 匹配组件获取参数(获取标号(符), 栈素们, 组件们) : 匹配组件获取参数之(获取标号(符), 各素, 组件们);
    if (!参数.是可有()) {
      非常详细调试打印行([] { return 字符串("参数获取失败"); });
      continue;
    }
    非常详细调试打印行([] { return 字符串("参数获取成功"); });
    if (方式.步 != nullptr) 方式.步->加一();
    const 列<表达式>& 参数列 = 参数.内容();
    const std::uint64_t 建前 = 表达式::已建节点数();
    const 或可有<表达式> 阐述结果 =
        尝试运行([&]() -> 或可有<表达式> { return 获取阐述(符)(文件名, 参数列); },
                 [&](const 字符串& 错误信息) -> 或可有<表达式> {
                   阐述出错(错误信息, 栈, 符);
                 });
    if (方式.步 != nullptr) 方式.步->计建(表达式::已建节点数() - 建前);
    if (!阐述结果.是可有()) continue;
    if (方式.参照) {
      列<语义标记草稿> 标记们 = 规约组件语义标记(符, 栈素们, 组件们);
      新栈们.加(解析栈::缀(栈式(阐述结果.内容(), std::move(标记们)), 余下栈素));
    } else if (方式.标记) {
      标记串 标记们 = 规约组件语义标记串之(符, 各素, 组件们);
      新栈们.加(解析栈::缀(栈式(阐述结果.内容(), std::move(标记们)), 余下栈素));
    } else {
      // No marks are wanted: the operands' marks go with them, not into a join.
      新栈们.加(解析栈::缀(栈式(阐述结果.内容(), 标记串()), 余下栈素));
    }
  }
  return 新栈们.完成(罄);
}

}  // namespace

列<解析栈> 进行一次栈尾规约(const 字符串& 文件名, const 解析栈& 栈) {
  std::vector<解析栈> 出;
  快栈尾规约(文件名, nullptr, 栈, 解析方式{}, 出);
  return 成列(出);
}

// ---------------------------------------------------------------------------
// Shift step and operator precedence.
//
// Both searches below fork and nest as deep as the operators open on the
// stack, so they run over explicit work lists. A task that forks pushes its
// successors in reverse, so they run in order, each one's whole subtree
// before the next; every reduction, elaboration and trace line happens in the
// order of the nested definition.

namespace {

// Whether the complete stacked operator takes the top expression before the
// incoming keyword is pushed.
爻 可以规约(const 符序& 入, const 符序& 顶, const 解析栈& 栈, const 栈素& 元素) {
  const auto& [整符, 整序] = 入;
  const auto& [顶栈整符, 顶栈序] = 顶;
  if (整序 == 0) 发生事故("后续组件序号不应当等于零");
  爻 答;
  if (顶栈序 + 2 != 长度(获取所有组件(顶栈整符))) {
    答 = 阴;
  } else {
    const 操作符数据结构_组件& 前组件 = 组件于(整符, 整序 - 1);
    if (前组件.种类() != 组件种类::元素组件) 发生事故("不可能的组件：299：" + 组件表示(前组件));
    if (整序 > 1) {
      答 = 阳;
    } else {
      const 或可有<优先级关系> 关系 = 文言优先级关系(获取符名(顶栈整符), 获取符名(整符));
      if (!关系.是可有()) 发生事故("未定义优先级关系：" + 获取符名(顶栈整符) + " 与 " + 获取符名(整符));
      答 = 关系.内容() == 左规约;
    }
  }
  非常详细调试打印行([&] { return "检查可以规约：" + 爻表示(答) + "，栈：" + 栈表示(缀(元素, 栈)); });
  return 答;
}

列<规约对> 操作符规约(const 字符串& 文件名, const 解析栈& 起始栈, const 栈素& 起始元素, const 解析方式& 方式) {
  struct 任务 {
    解析栈 栈;
    栈素 元素;
  };
  std::vector<任务> 待办{{起始栈, 起始元素}};
  列构造器<规约对> 结果;
  while (!待办.empty()) {
    任务 当前 = std::move(待办.back());
    待办.pop_back();
    const 解析栈& 栈 = 当前.栈;
    const 栈素& 元素 = 当前.元素;
    非常详细调试打印行([&] {
      const 解析栈 顶部 = 至少有(栈, 4) ? 取(3, 栈) : 栈;
      return "进行操作符规约中：" + 操作符操作_栈素表示(元素) + "，栈顶：" + 栈表示(顶部);
    });
    if (元素.种类() != 栈素种类::栈操作符) 发生事故("不存在");
    if (!至少有(栈, 2) || 栈.头().种类() == 栈素种类::栈绑定 || 栈.头().种类() == 栈素种类::栈操作符) {
      结果.加(规约对(栈, 元素));
      continue;
    }
    const 栈素& 顶式 = 栈.头();
    const 栈素& 顶键 = 栈.尾().头();
    if (顶式.种类() != 栈素种类::栈式 || 顶键.种类() != 栈素种类::栈操作符) 发生事故("栈的格式有问题");
    const 解析栈& 余下 = 栈.尾().尾();
    // Every pair (incoming candidate, stacked candidate) is tested, in order.
    bool 有可 = false;
    bool 有不可 = false;
    for (const 符序& a : 元素.符序们()) {
      for (const 符序& b : 顶键.符序们()) {
        if (可以规约(a, b, 栈, 元素)) {
          有可 = true;
        } else {
          有不可 = true;
        }
      }
    }
    if (!有可) {
      结果.加(规约对(栈, 元素));
      continue;
    }
    const std::size_t 起 = 待办.size();
    if (!有不可) {
      // Every pair reduces: reduce the stacked operator and look again.
      for (const 解析栈& s : 栈尾规约(文件名, 栈, 方式)) 待办.push_back({s, 元素});
    } else {
      // The pairs disagree: follow each pair on its own.
      for (const 符序& a : 元素.符序们()) {
        for (const 符序& b : 顶键.符序们()) {
          解析栈 S = 缀(顶式, 缀(栈操作符({b}, 顶键.关键词()), 余下));
          待办.push_back({std::move(S), 栈操作符({a}, 元素.关键词())});
        }
      }
    }
    std::reverse(待办.begin() + static_cast<std::ptrdiff_t>(起), 待办.end());
  }
  return 结果.完成(罄);
}

列<解析栈> 移位或规约(const 字符串& 文件名, const 解析栈& 起始栈, const 解析栈& 起始待移入, const 解析方式& 方式) {
  // A task pushes 待移入 on 栈; a pair task continues one answer of
  // 进行操作符规约 (栈 and the keyword 元素) with the elements after the
  // keyword.
  struct 任务 {
    bool 是对;
    解析栈 栈;
    解析栈 待移入;
    std::optional<栈素> 元素;
  };
  std::vector<任务> 待办;
  待办.push_back({false, 起始栈, 起始待移入, std::nullopt});
  列构造器<解析栈> 结果;
  while (!待办.empty()) {
    任务 当前 = std::move(待办.back());
    待办.pop_back();
    // Successors are pushed in order, then turned round so they run in order.
    const std::size_t 起 = 待办.size();
    if (当前.是对) {
      const 解析栈& 规约后栈 = 当前.栈;
      const 解析栈& 余 = 当前.待移入;
      非常详细调试打印行([&] { return "进行操作符规约后栈之一：" + 栈表示(规约后栈); });
      const 栈素& 键 = *当前.元素;
      auto 已完成 = [](const 符序& 候) { return 候.second == 长度(获取所有组件(候.first)) - 1; };
      bool 有完成 = false;
      bool 有未完成 = false;
      for (const 符序& 候 : 键.符序们()) (已完成(候) ? 有完成 : 有未完成) = true;
      if (有完成 && 有未完成) {
        const auto [完成的, 未完成的] = 条件分类(键.符序们(), 已完成);
        const 解析栈 推后 = 缀(栈操作符(完成的, 键.关键词()), 规约后栈);
        for (const 解析栈& t : 栈尾规约(文件名, 推后, 方式)) 待办.push_back({false, t, 余, std::nullopt});
        待办.push_back({false, 缀(栈操作符(未完成的, 键.关键词()), 规约后栈), 余, std::nullopt});
      } else if (有完成) {
        // All of them complete: the keyword as it is.
        const 解析栈 推后 = 缀(键, 规约后栈);
        for (const 解析栈& t : 栈尾规约(文件名, 推后, 方式)) 待办.push_back({false, t, 余, std::nullopt});
      } else if (有未完成) {
        待办.push_back({false, 缀(std::move(*当前.元素), 规约后栈), 余, std::nullopt});
      }
    } else {
      const 解析栈& 栈 = 当前.栈;
      const 解析栈& 待移入 = 当前.待移入;
      详细调试打印行([&] { return "移位或规约一步：" + 栈表示(反转(待移入)); });
      if (待移入.是罄()) {
        结果.加(栈);
        continue;
      }
      const 栈素& e = 待移入.头();
      const 解析栈& 余 = 待移入.尾();
      switch (e.种类()) {
        case 栈素种类::栈绑定:
        case 栈素种类::栈式: 待办.push_back({false, 缀(e, 栈), 余, std::nullopt}); break;
        case 栈素种类::栈操作符:
          for (const 规约对& 对 : 操作符规约(文件名, 栈, e, 方式)) 待办.push_back({true, 对.first, 余, 对.second});
          break;
        case 栈素种类::栈文件结尾:
          if (余.是罄()) {
            // End of input: reduce the top operator until one element is left.
            if (至少有(栈, 2)) {
              for (const 解析栈& t : 栈尾规约(文件名, 栈, 方式)) 待办.push_back({false, t, {栈文件结尾}, std::nullopt});
            } else {
              结果.加(缀(e, 栈));
            }
            break;
          }
          [[fallthrough]];
        default:
          发生事故("库/编译器核心/编译步骤/语法分析/表达式解析:210 表达式解析遇到故障，在输入" + 栈表示(反转(待移入)) +
                   "\n当前栈是：" + 栈表示(栈));
      }
    }
    std::reverse(待办.begin() + static_cast<std::ptrdiff_t>(起), 待办.end());
  }
  return 结果.完成(罄);
}

}  // namespace

列<规约对> 进行操作符规约(const 字符串& 文件名, const 解析栈& 栈, const 栈素& 元素) {
  std::vector<规约对> 出;
  快操作符规约(文件名, 栈, 元素, 解析方式{}, 出);
  return 成列(出);
}

列<解析栈> 移位或规约一步(const 字符串& 文件名, const 解析栈& 栈, const 解析栈& 待移入) {
  const std::vector<栈素> 各素(待移入.begin(), 待移入.end());
  std::vector<解析栈> 出;
  快移位或规约(文件名, 栈, 各素.data(), 各素.size(), 解析方式{}, 出);
  return 成列(出);
}

列<解析栈> 进行一次栈尾规约_参照(const 字符串& 文件名, const 解析栈& 栈) {
  return 栈尾规约(文件名, 栈, 解析方式{true});
}

列<规约对> 进行操作符规约_参照(const 字符串& 文件名, const 解析栈& 栈, const 栈素& 元素) {
  return 操作符规约(文件名, 栈, 元素, 解析方式{true});
}

列<解析栈> 移位或规约一步_参照(const 字符串& 文件名, const 解析栈& 栈, const 解析栈& 待移入) {
  return 移位或规约(文件名, 栈, 待移入, 解析方式{true});
}

// ---------------------------------------------------------------------------
// Parse driver and entry points.

namespace {

列<待处理理解项> 一步(const 字符串& 文件名, const 解析栈& 栈, const 列<表达式>& 输入, const 失败回调类型& 失败回调,
                      const 解析方式& 方式) {
  if (输入.是罄()) 发生事故("输入不可为空105");
  详细调试打印行([&] { return "正在执行单一步骤，输入是：" + 表达式列表示(输入) + "， 栈是" + 栈表示(栈); });
  列构造器<待处理理解项> 结果;
  const 列<输入分析结果> 读法 = 方式.参照 ? 分析输入(栈, 输入) : 快速分析输入(栈, 输入);
  for (const 输入分析结果& 读 : 读法) {
    const auto& [新栈, 待移入, 余下输入] = 读;
    const 列<解析栈> 各栈 = 移位或规约(文件名, 新栈, 待移入, 方式);
    if (各栈.是罄()) {
      // Reported on the stack as it was before the reading narrowed it.
      解析栈 推后 = 栈;
      for (const 栈素& e : 待移入) 推后 = 缀(e, 推后);
      失败回调("无规约：", 推后);
      continue;
    }
    for (const 解析栈& s : 各栈) 结果.加(待处理理解项(s, 余下输入));
  }
  return 结果.完成(罄);
}

// The finished stack's result, if it is one expression under the end marker
// (or the end marker alone, for an empty statement).
或可有<表达式解析结果> 完成检查(const 解析栈& s, const 失败回调类型& 失败回调, const 解析方式& 方式) {
  if (!s.是罄() && s.头().种类() == 栈素种类::栈文件结尾) {
    const 解析栈& 下 = s.尾();
    if (下.是罄()) return 可有(表达式解析结果(式节点(空缺, 罄), 罄));
    if (下.尾().是罄() && 下.头().种类() == 栈素种类::栈式) {
      return 可有(表达式解析结果(下.头().式(), 方式.标记 ? 下.头().标记们() : 列<语义标记草稿>()));
    }
  }
  失败回调("全栈非单一表达式：", s);
  return 可无;
}

// A finished reading of the fast road: the marks stay joined until the caller
// reads them.
struct 快结果 {
  表达式 式;
  标记串 标记;
};

// 完成检查 on the fast road.
或可有<快结果> 快完成检查(const 解析栈& s, const 失败回调类型& 失败回调, const 解析方式& 方式) {
  if (!s.是罄() && s.头().种类() == 栈素种类::栈文件结尾) {
    const 解析栈& 下 = s.尾();
    if (下.是罄()) return 可有(快结果{式节点(空缺, 罄), 标记串()});
    if (下.尾().是罄() && 下.头().种类() == 栈素种类::栈式) {
      return 可有(快结果{下.头().式(), 方式.标记 ? 下.头().标记串们() : 标记串()});
    }
  }
  失败回调("全栈非单一表达式：", s);
  return 可无;
}

thread_local 整数 步数上限 = 分析步数上限;
thread_local 整数* 共享步数 = nullptr;

[[noreturn]] void 理解过多() { 发生事故("无法解析，可能的理解过多（超过 " + 整数表示(理解数上限) + " 种）"); }

列<表达式解析结果> 全部步骤(const 字符串& 文件名, const 列<表达式解析结果>& 已有结果,
                            const 列<待处理理解项>& 待处理理解, const 失败回调类型& 失败回调, const 解析方式& 外方式) {
  计步 步(起始词素数(待处理理解));
  解析方式 方式 = 外方式;
  方式.步 = &步;
  // Breadth first: new alternatives go to the back of the worklist.
  std::deque<待处理理解项> 工作;
  for (const 待处理理解项& 项 : 待处理理解) 工作.push_back(项);
  列构造器<表达式解析结果> 结果;
  std::size_t 结果数 = 0;
  for (const 表达式解析结果& r : 已有结果) {
    结果.加(r);
    ++结果数;
  }
  // Every reading alive counts, pending or finished: past the bound the
  // parse gives up, so that memory stays bounded.
  auto 检查上限 = [&] {
    if (工作.size() + 结果数 > static_cast<std::size_t>(理解数上限)) 理解过多();
  };
  检查上限();
  while (!工作.empty()) {
    步.加一();
    const 待处理理解项 当前 = std::move(工作.front());
    工作.pop_front();
    const auto& [已有, 输入] = 当前;
    if (!输入.是罄()) {
      for (const 待处理理解项& 项 : 一步(文件名, 已有, 输入, 失败回调, 方式)) {
        工作.push_back(项);
        检查上限();
      }
      continue;
    }
    for (const 解析栈& s : 移位或规约(文件名, 已有, {栈文件结尾}, 方式)) {
      或可有<表达式解析结果> r = 完成检查(s, 失败回调, 方式);
      if (r.是可有()) {
        结果.加(r.内容());
        ++结果数;
        检查上限();
      }
    }
  }
  return 结果.完成(罄);
}

// ---------------------------------------------------------------------------
// The parser's fast road. The same steps in the same order as the forms
// above, with their lists replaced by work vectors lent from a per-thread
// pool, the elements of a reduction pointed at where they lie, and a keyword
// about to be reduced at once never pushed into a cell of its own.

const 操作符数据结构_组件& 组件于(const 操作符& 符, 整数 序数) {
  const auto& 组 = 符.组();
  if (长度(组) > 序数) return 第N个(序数, 组);
  发生事故("获取组件序数超出范围！");
}

// 获取操作符组件字符串 by address, with its errors.
const 字符串& 组件串于(const 操作符& 符, 整数 序数) {
  const 操作符数据结构_组件& 组件 = 组件于(符, 序数);
  if (!组件是字符串组件(组件)) 发生事故("不是字符串");
  return 组件.串();
}

// 匹配组件获取参数之 over elements given by address, the arguments added
// to 参数; the candidates of a keyword element are all looked at, as 存在吗 does.
bool 快匹配参数(整数 标号, const 栈素* const* 各素, const 列<操作符数据结构_组件>& 组件们, 列构造器<表达式>& 参数) {
  std::size_t i = 0;
  for (const 操作符数据结构_组件& 组件 : 组件们) {
    const 栈素& 素 = *各素[i++];
    bool 合 = false;
    switch (组件.种类()) {
      case 组件种类::字符串组件:
        if (素.种类() == 栈素种类::栈操作符) {
          for (const 符序& 候 : 素.符序们()) {
            if (获取标号(候.first) == 标号 && 组件串于(候.first, 候.second) == 组件.串()) 合 = true;
          }
        }
        break;
      case 组件种类::元素组件:
        if (素.种类() == 栈素种类::栈式) {
          参数.加(素.式());
          合 = true;
          break;
        }
        [[fallthrough]];
      case 组件种类::绑定组件:
        if (素.种类() == 栈素种类::栈绑定) {
          参数.加(添加注释列到表达式(自由变量(素.共享名称()), 素.前注释(), 素.后注释()));
          合 = true;
        }
        break;
      default: 发生事故("表192？");
    }
    if (!合) return false;
  }
  return true;
}

标记串 快规约标记串(const 操作符& 顶栈整符, const 栈素* const* 各素, const 列<操作符数据结构_组件>& 组件们) {
  标记串::构造器 段;
  段.预留(组件们);
  std::size_t i = 0;
  for (const 操作符数据结构_组件& 组件 : 组件们) {
    const 栈素& 素 = *各素[i++];
    const 组件种类 组 = 组件.种类();
    if (素.种类() == 栈素种类::栈式 && 组 == 组件种类::元素组件) {
      段.加(素.标记串们());
    } else if (素.种类() == 栈素种类::栈绑定 && 组 != 组件种类::字符串组件) {
      段.加(绑定标识符标记, 素.共享名称());
    } else if (素.种类() == 栈素种类::栈操作符 && 组 == 组件种类::字符串组件) {
      段.加(构造语义标记草稿(操作符标记种类(顶栈整符, 素.关键词()), 素.关键词()));
    }
  }
  return 段.完成();
}

// 栈尾规约 of the stack 额外 on 栈 (额外 null: 栈 itself), the new stacks
// appended to 出.
void 快栈尾规约(const 字符串& 文件名, const 栈素* 额外, const 解析栈& 栈, const 解析方式& 方式,
                std::vector<解析栈>& 出) {
  auto 整栈 = [&]() -> 解析栈 { return 额外 ? 缀(*额外, 栈) : 栈; };
  const 栈素* 顶 = 额外 ? 额外 : (栈.是罄() ? nullptr : &栈.头());
  const 解析栈* 顶下 = 额外 ? &栈 : (栈.是罄() ? nullptr : &栈.尾());
  const 栈素* 关键素 = nullptr;
  if (顶 != nullptr && 顶->种类() == 栈素种类::栈操作符) {
    关键素 = 顶;
  } else if (顶 != nullptr && 顶->种类() == 栈素种类::栈式 && !顶下->是罄() &&
             顶下->头().种类() == 栈素种类::栈操作符) {
    关键素 = &顶下->头();
  } else {
    发生事故("405无法进行栈尾规约");
  }
  constexpr std::size_t 固定数 = 32;
  const 栈素* 固定[固定数];
  std::vector<const 栈素*> 多余;
  for (const 符序& 候 : 关键素->符序们()) {
    const 操作符& 符 = 候.first;
    const 列<操作符数据结构_组件>& 组件们 = 获取所有组件(符);
    const 整数 n = 长度(组件们);
    if (额外 ? (n > 0 && !至少有(栈, n - 1)) : !至少有(栈, n)) continue;
    const auto 数 = static_cast<std::size_t>(n);
    const 栈素** 各素 = 固定;
    if (数 > 固定数) {
      多余.resize(数);
      各素 = 多余.data();
    }
    std::size_t i = 0;
    const 解析栈* 余下 = &栈;
    if (额外 && 数 > 0) 各素[i++] = 额外;
    for (; i < 数; ++i) {
      各素[i] = &余下->头();
      余下 = &余下->尾();
    }
    std::reverse(各素, 各素 + 数);
    列构造器<表达式> 参数构造;
    if (!快匹配参数(获取标号(符), 各素, 组件们, 参数构造)) {
      非常详细调试打印行([] { return 字符串("参数获取失败"); });
      continue;
    }
    非常详细调试打印行([] { return 字符串("参数获取成功"); });
    if (方式.步 != nullptr) 方式.步->加一();
    const 列<表达式> 参数列 = 参数构造.完成(罄);
    const std::uint64_t 建前 = 表达式::已建节点数();
    const 或可有<表达式> 阐述结果 =
        尝试运行([&]() -> 或可有<表达式> { return 获取阐述(符)(文件名, 参数列); },
                 [&](const 字符串& 错误信息) -> 或可有<表达式> {
                   阐述出错(错误信息, 整栈(), 符);
                 });
    if (方式.步 != nullptr) 方式.步->计建(表达式::已建节点数() - 建前);
    if (!阐述结果.是可有()) continue;
    解析栈 余下栈素 = (额外 && 数 == 0) ? 整栈() : *余下;
    标记串 标记们 = 方式.标记 ? 快规约标记串(符, 各素, 组件们) : 标记串();
    出.push_back(解析栈::缀(栈式(阐述结果.内容(), std::move(标记们)), std::move(余下栈素)));
  }
}

void 快操作符规约(const 字符串& 文件名, const 解析栈& 起始栈, const 栈素& 起始元素, const 解析方式& 方式,
                  std::vector<规约对>& 出) {
  // A task's element is the starting one (元素号 0) or one narrowed by a
  // fork, kept in 窄素 (元素号 k + 1 for 窄素[k]).
  struct 任务 {
    解析栈 栈;
    std::size_t 元素号;
  };
  借来的<任务> 待办;
  // Borrowed at the first fork only: most keywords never fork.
  std::optional<借来的<栈素>> 窄素;
  待办->push_back({起始栈, 0});
  while (!待办->empty()) {
    任务 当前 = std::move(待办->back());
    待办->pop_back();
    const 解析栈& 栈 = 当前.栈;
    const std::size_t 元素号 = 当前.元素号;
    const 栈素& 元素 = 元素号 == 0 ? 起始元素 : (**窄素)[元素号 - 1];
    非常详细调试打印行([&] {
      const 解析栈 顶部 = 至少有(栈, 4) ? 取(3, 栈) : 栈;
      return "进行操作符规约中：" + 操作符操作_栈素表示(元素) + "，栈顶：" + 栈表示(顶部);
    });
    if (元素.种类() != 栈素种类::栈操作符) 发生事故("不存在");
    if (!至少有(栈, 2) || 栈.头().种类() == 栈素种类::栈绑定 || 栈.头().种类() == 栈素种类::栈操作符) {
      出.emplace_back(std::move(当前.栈), 元素);
      continue;
    }
    const 栈素& 顶式 = 栈.头();
    const 栈素& 顶键 = 栈.尾().头();
    if (顶式.种类() != 栈素种类::栈式 || 顶键.种类() != 栈素种类::栈操作符) 发生事故("栈的格式有问题");
    const 解析栈& 余下 = 栈.尾().尾();
    bool 有可 = false;
    bool 有不可 = false;
    for (const 符序& a : 元素.符序们()) {
      for (const 符序& b : 顶键.符序们()) {
        if (可以规约(a, b, 栈, 元素)) {
          有可 = true;
        } else {
          有不可 = true;
        }
      }
    }
    if (!有可) {
      出.emplace_back(std::move(当前.栈), 元素);
      continue;
    }
    const std::size_t 起 = 待办->size();
    if (!有不可) {
      借来的<解析栈> 新栈们;
      快栈尾规约(文件名, nullptr, 栈, 方式, *新栈们);
      for (解析栈& s : *新栈们) 待办->push_back({std::move(s), 元素号});
    } else {
      // 元素 may live in 窄素, which grows here: the pairs are read first.
      std::vector<std::pair<解析栈, 栈素>> 分;
      for (const 符序& a : 元素.符序们()) {
        for (const 符序& b : 顶键.符序们()) {
          分.emplace_back(缀(顶式, 缀(栈操作符({b}, 顶键.关键词()), 余下)), 栈操作符({a}, 元素.关键词()));
        }
      }
      if (!窄素) 窄素.emplace();
      for (auto& [S, e] : 分) {
        (*窄素)->push_back(std::move(e));
        待办->push_back({std::move(S), (*窄素)->size()});
      }
    }
    std::reverse(待办->begin() + static_cast<std::ptrdiff_t>(起), 待办->end());
  }
}

// 移位或规约 of the 数 elements at 移入 (reading order).
void 快移位或规约(const 字符串& 文件名, const 解析栈& 起始栈, const 栈素* 移入, std::size_t 数, const 解析方式& 方式,
                  std::vector<解析栈>& 出) {
  // The elements from the k-th on, as the list the trace lines and messages show.
  auto 余列 = [&](std::size_t k) {
    列构造器<栈素> b;
    for (std::size_t i = k; i < 数; ++i) b.加(移入[i]);
    return b.完成(罄);
  };
  // A pair task's keyword element is kept in 键们 (元素号 its place there).
  struct 任务 {
    bool 是对;
    解析栈 栈;
    std::size_t 下标;
    std::size_t 元素号;
  };
  借来的<任务> 待办;
  // Borrowed at the first keyword pushed.
  std::optional<借来的<栈素>> 键们;
  待办->push_back({false, 起始栈, 0, 0});
  while (!待办->empty()) {
    任务 当前 = std::move(待办->back());
    待办->pop_back();
    const std::size_t 起 = 待办->size();
    const std::size_t 下标 = 当前.下标;
    if (当前.是对) {
      const 解析栈& 规约后栈 = 当前.栈;
      非常详细调试打印行([&] { return "进行操作符规约后栈之一：" + 栈表示(规约后栈); });
      栈素& 键 = (**键们)[当前.元素号];
      auto 已完成 = [](const 符序& 候) { return 候.second == 长度(获取所有组件(候.first)) - 1; };
      bool 有完成 = false;
      bool 有未完成 = false;
      for (const 符序& 候 : 键.符序们()) (已完成(候) ? 有完成 : 有未完成) = true;
      if (有完成 && 有未完成) {
        const auto [完成的, 未完成的] = 条件分类(键.符序们(), 已完成);
        const 栈素 完成素 = 栈操作符(完成的, 键.关键词());
        借来的<解析栈> 新栈们;
        快栈尾规约(文件名, &完成素, 规约后栈, 方式, *新栈们);
        for (解析栈& t : *新栈们) 待办->push_back({false, std::move(t), 下标, 0});
        待办->push_back({false, 缀(栈操作符(未完成的, 键.关键词()), 规约后栈), 下标, 0});
      } else if (有完成) {
        // All of them complete: the keyword as it is, reduced at once.
        借来的<解析栈> 新栈们;
        快栈尾规约(文件名, &键, 规约后栈, 方式, *新栈们);
        for (解析栈& t : *新栈们) 待办->push_back({false, std::move(t), 下标, 0});
      } else if (有未完成) {
        待办->push_back({false, 缀(std::move(键), 规约后栈), 下标, 0});
      }
    } else {
      const 解析栈& 栈 = 当前.栈;
      详细调试打印行([&] { return "移位或规约一步：" + 栈表示(反转(余列(下标))); });
      if (下标 == 数) {
        出.push_back(std::move(当前.栈));
        continue;
      }
      const 栈素& e = 移入[下标];
      const std::size_t 余 = 下标 + 1;
      switch (e.种类()) {
        case 栈素种类::栈绑定:
        case 栈素种类::栈式: 待办->push_back({false, 缀(e, 栈), 余, 0}); break;
        case 栈素种类::栈操作符: {
          借来的<规约对> 对们;
          快操作符规约(文件名, 栈, e, 方式, *对们);
          if (!键们) 键们.emplace();
          for (规约对& 对 : *对们) {
            (*键们)->push_back(std::move(对.second));
            待办->push_back({true, std::move(对.first), 余, (*键们)->size() - 1});
          }
          break;
        }
        case 栈素种类::栈文件结尾:
          if (余 == 数) {
            // End of input: reduce the top operator until one element is left.
            if (至少有(栈, 2)) {
              借来的<解析栈> 新栈们;
              快栈尾规约(文件名, nullptr, 栈, 方式, *新栈们);
              for (解析栈& t : *新栈们) 待办->push_back({false, std::move(t), 下标, 0});
            } else {
              出.push_back(缀(e, 栈));
            }
            break;
          }
          [[fallthrough]];
        default:
          发生事故("库/编译器核心/编译步骤/语法分析/表达式解析:210 表达式解析遇到故障，在输入" +
                   栈表示(反转(余列(下标))) + "\n当前栈是：" + 栈表示(栈));
      }
    }
    std::reverse(待办->begin() + static_cast<std::ptrdiff_t>(起), 待办->end());
  }
}

// 一步, its new alternatives appended to 工作.
void 快一步(const 字符串& 文件名, const 解析栈& 栈, const 列<表达式>& 输入, const 失败回调类型& 失败回调,
            const 解析方式& 方式, std::deque<待处理理解项>& 工作) {
  if (输入.是罄()) 发生事故("输入不可为空105");
  详细调试打印行([&] { return "正在执行单一步骤，输入是：" + 表达式列表示(输入) + "， 栈是" + 栈表示(栈); });
  借来的<快读法> 读法们;
  快速分析输入到(栈, 输入, 方式.标记, *读法们);
  for (快读法& 读 : *读法们) {
    借来的<解析栈> 各栈;
    快移位或规约(文件名, 读.栈, 读.移入, 读.移入数, 方式, *各栈);
    if (各栈->empty()) {
      // Reported on the stack as it was before the reading narrowed it.
      解析栈 推后 = 栈;
      for (std::uint8_t i = 0; i < 读.移入数; ++i) 推后 = 缀(读.移入[i], std::move(推后));
      失败回调("无规约：", 推后);
      continue;
    }
    for (解析栈& s : *各栈) 工作.emplace_back(std::move(s), 读.余下);
  }
}

const 栈素& 文件结尾素() {
  static const 栈素* 素 = new 栈素(栈文件结尾);
  return *素;
}

std::vector<快结果> 快全部步骤(const 字符串& 文件名, const 列<表达式解析结果>& 已有结果,
                               const 列<待处理理解项>& 待处理理解, const 失败回调类型& 失败回调,
                               const 解析方式& 外方式) {
  计步 步(起始词素数(待处理理解));
  解析方式 方式 = 外方式;
  方式.步 = &步;
  std::deque<待处理理解项> 工作;
  for (const 待处理理解项& 项 : 待处理理解) 工作.push_back(项);
  std::vector<快结果> 结果;
  std::size_t 结果数 = 0;
  for (const 表达式解析结果& r : 已有结果) {
    结果.push_back({r.first, 标记串(r.second)});
    ++结果数;
  }
  // Every reading alive counts, pending or finished. A step's alternatives
  // are appended and then counted: the count only grows while they are, so
  // it passes the bound after the step exactly when it passed it on the way.
  auto 检查上限 = [&] {
    if (工作.size() + 结果数 > static_cast<std::size_t>(理解数上限)) 理解过多();
  };
  检查上限();
  while (!工作.empty()) {
    步.加一();
    const 待处理理解项 当前 = std::move(工作.front());
    工作.pop_front();
    const auto& [已有, 输入] = 当前;
    if (!输入.是罄()) {
      快一步(文件名, 已有, 输入, 失败回调, 方式, 工作);
      检查上限();
      continue;
    }
    借来的<解析栈> 各栈;
    快移位或规约(文件名, 已有, &文件结尾素(), 1, 方式, *各栈);
    for (const 解析栈& s : *各栈) {
      或可有<快结果> r = 快完成检查(s, 失败回调, 方式);
      if (r.是可有()) {
        结果.push_back(r.内容());
        ++结果数;
        检查上限();
      }
    }
  }
  return 结果;
}

// The finished readings of a parse as 列<表达式解析结果>.
列<表达式解析结果> 结果成列(const std::vector<快结果>& 各) {
  列构造器<表达式解析结果> b;
  for (const 快结果& r : 各) b.加(表达式解析结果(r.式, r.标记.展开()));
  return b.完成(罄);
}

std::pair<表达式, 标记串> 解析(const 字符串& 文件名, const 列<表达式>& 词法元素, const 解析方式& 方式) {
  const 引用类<列<解析栈>> 失败记录 = 新引用(列<解析栈>());
  const 失败回调类型 失败回调 = [失败记录](const 字符串& 消息, const 解析栈& 栈) -> 有 {
    详细调试打印行([&] { return "分支解析失败，" + 消息 + "，栈：" + 栈表示(栈); });
    return 写引用(失败记录, 缀(栈, 读引用(失败记录)));
  };
  // The reference road's readings come as a list; each one's marks become a
  // single leaf, which reads out as that very list.
  std::vector<快结果> 结果们 = 尝试运行(
      [&]() -> std::vector<快结果> {
        const 列<待处理理解项> 起始{待处理理解项(解析栈(), 词法元素)};
        if (!方式.参照) return 快全部步骤(文件名, 罄, 起始, 失败回调, 方式);
        std::vector<快结果> 各;
        for (const 表达式解析结果& r : 全部步骤(文件名, 罄, 起始, 失败回调, 方式)) {
          各.push_back({r.first, 标记串(r.second)});
        }
        return 各;
      },
      [](const 字符串& 消息) -> std::vector<快结果> { 发生事故(消息); });
  if (结果们.size() == 1) return {std::move(结果们.front().式), std::move(结果们.front().标记)};
  // Every reading may add a stack or a tree: the texts stop where nothing
  // more of them could be shown.
  诊断文字 出;
  if (结果们.empty()) {
    出 += "无法解析，可能的理解：\n";
    bool 首个 = true;
    for (const 解析栈& 栈 : 读引用(失败记录)) {
      if (出.满()) break;
      if (!首个) 出 += "，\n";
      首个 = false;
      写栈表示(出, 栈);
    }
  } else {
    出 += "多于一个解法：\n";
    bool 首个 = true;
    for (const 快结果& r : 结果们) {
      if (出.满()) break;
      if (!首个) 出 += "\n";
      首个 = false;
      出 += 表达式表示(r.式);
    }
  }
  出 += "\n输入是：";
  写表达式列表示(出, 词法元素);
  发生事故(std::move(出).完成());
}

}  // namespace

列<待处理理解项> 单一步骤(const 字符串& 文件名, const 解析栈& 栈, const 列<表达式>& 输入,
                          const 失败回调类型& 失败回调) {
  std::deque<待处理理解项> 工作;
  快一步(文件名, 栈, 输入, 失败回调, 解析方式{}, 工作);
  列构造器<待处理理解项> 结果;
  for (待处理理解项& 项 : 工作) 结果.加(std::move(项));
  return 结果.完成(罄);
}

列<表达式解析结果> 所有步骤(const 字符串& 文件名, 列<表达式解析结果> 已有结果, 列<待处理理解项> 待处理理解,
                            const 失败回调类型& 失败回调) {
  return 结果成列(快全部步骤(文件名, 已有结果, 待处理理解, 失败回调, 解析方式{}));
}

表达式解析结果 进行解析及语义标记(const 字符串& 文件名, const 列<表达式>& 词法元素) {
  auto [式, 标记] = 解析(文件名, 词法元素, 解析方式{});
  return {std::move(式), 标记.展开()};
}

std::pair<表达式, 标记串> 进行解析及标记串(const 字符串& 文件名, const 列<表达式>& 词法元素) {
  return 解析(文件名, 词法元素, 解析方式{});
}

表达式解析结果 进行解析及语义标记_参照(const 字符串& 文件名, const 列<表达式>& 词法元素) {
  auto [式, 标记] = 解析(文件名, 词法元素, 解析方式{true});
  return {std::move(式), 标记.展开()};
}

表达式 进行解析(const 字符串& 文件名, const 列<表达式>& 词法元素) {
  return 解析(文件名, 词法元素, 解析方式{false, false}).first;
}

表达式 解表达式(const 列<表达式>& 词法元素) { return 解表达式默认操作符("", 词法元素); }

整数 当前分析步数上限() { return 步数上限; }

计步::计步(整数 词素数) : 上限(步数上限), 步数(共享步数 != nullptr ? 共享步数 : &自有) {
  *步数 = 整数操作_减(*步数, 整数操作_乘(每词素免计步数, 词素数));
}

分析步数共享范围::分析步数共享范围() : 原来_(共享步数) { 共享步数 = &步数_; }

分析步数共享范围::~分析步数共享范围() { 共享步数 = 原来_; }

分析步数上限替换::分析步数上限替换(整数 上限) : 原来_(步数上限) { 步数上限 = 上限; }

分析步数上限替换::~分析步数上限替换() { 步数上限 = 原来_; }

// ---------------------------------------------------------------------------

void 初始化表达式解析() {
  列<操作符> 结构{顶层寻操作符(),       顶层寻观操作符(),           顶层寻诵操作符(),        顶层寻观诵操作符(),
                  顶层观操作符(),       顶层观诵操作符(),           顶层诵操作符(),          顶层构造声明操作符(),
                  顶层类型声明操作符(), 顶层不透明定义声明操作符(), 顶层透明定义声明操作符()};
  列<操作符> 类型{普通函数类型操作符(),       派函数类型操作符(), 隐派函数类型操作符(),
                  隐派函数无类型类型操作符(), 对子类型操作符(),   类型判断操作符()};
  列<操作符> 控制{模式匹配分支符(),     模式匹配分支汇总符(), 模式匹配符(),   爻分支符(),
                  过期的不动点操作符(), 递归内联虑操作符(),   拉姆达操作符(), 有类型的拉姆达操作符(),
                  隐拉姆达操作符(),     内联虑操作符()};
  delete 组表;
  auto 新表 = new 操作符组表{std::move(结构), std::move(类型), std::move(控制), {}};
  // emplace keeps the first group an id is met in, as the tests in order do.
  for (const 操作符& 符 : 新表->结构) 新表->按标号.emplace(获取标号(符), 结构操作符标记);
  for (const 操作符& 符 : 新表->类型) 新表->按标号.emplace(获取标号(符), 类型操作符标记);
  for (const 操作符& 符 : 新表->控制) 新表->按标号.emplace(获取标号(符), 控制操作符标记);
  组表 = 新表;
  写引用(解表达式引用(), 解表达式类型([](const 列<表达式>& 词法元素) { return 解表达式(词法元素); }));
  写引用(解表达式默认操作符引用(), 解表达式默认操作符类型([](const 字符串& 文件名) {
           return std::function<表达式(const 列<表达式>&)>(
               [文件名](const 列<表达式>& 词法元素) { return 解表达式默认操作符(文件名, 词法元素); });
         }));
}

}  // namespace 棠舟
