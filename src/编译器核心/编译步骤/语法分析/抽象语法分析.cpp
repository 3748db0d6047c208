#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译步骤/语法分析/函数合集.hpp"
#include "编译器核心/编译步骤/语法分析/导入解析.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.hpp"
#include "编译器核心/编译步骤/语法分析/整数小数解析.hpp"
#include "编译器核心/编译步骤/语法分析/注释操作.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/爻术.hpp"
#include "标准库/语言核心/引用.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

namespace {

bool 是种类(const 表达式& 式, 节点种类 种类) { return 式.是式节点() && 式.节点().种类() == 种类; }

// The children of a node as a vector, for the rows that need an exact count.
std::vector<表达式> 子们(const 表达式& 式) {
  std::vector<表达式> 各;
  for (const 表达式& c : 式.子节点()) 各.push_back(c);
  return 各;
}

文件定义列 前加(const 字符串& 名称, const 表达式& 式, const 文件定义列& 列) {
  return 缀(文件定义列项(名称, 阳, 式), 列);
}

// Whether the list has exactly n elements, without counting past n + 1.
bool 恰有(const 列<表达式>& 各, std::size_t n) {
  auto 位 = 各.begin();
  for (std::size_t i = 0; i < n; ++i, ++位) {
    if (位 == 各.end()) return false;
  }
  return 位 == 各.end();
}

}  // namespace

表达式 近似类型占位式() { return 式节点(近似类型占位节点, 罄); }

字符串 内部匿名顶层表达式名(有) { return "《《内部匿名顶层表达式_" + 整数表示(下个序数(元)) + "》》"; }

const 字符串& 结构名末位(const 列<字符串>& 列) { return 第N个(长度(列) - 1, 列); }

文件定义列 添加文件操作近似定义(爻 需导入, 爻 需打开, 爻 需导出, const 列<字符串>& 结构名, const 字符串& 目标文件名,
                                const 文件定义列& 定义列) {
  文件定义列 结果 = 定义列;
  if (需导出) {
    const 字符串 名 = 内部匿名顶层表达式名(元);
    结果 = 前加(名, 式节点(文件导出近似类型节点(目标文件名), 罄), 结果);
  }
  if (需打开) {
    const 字符串 名 = 内部匿名顶层表达式名(元);
    结果 = 前加(名, 式节点(文件打开近似类型节点(目标文件名), 罄), 结果);
  }
  if (需导入) {
    const 字符串 名 = 内部匿名顶层表达式名(元);
    结果 = 前加(名, 式节点(文件命名近似类型节点(结构名末位(结构名), 目标文件名), 罄), 结果);
  }
  return 结果;
}

字符串 表达式分析后名称表达式转字符串(const 表达式& 式) {
  if (式.是自由变量()) return 式.变量名();
  发生事故("顶层声明名称必须是自由变量，得到：" + 消息表达式表示(式));
}

namespace {

// 表达式分析后转换顶层表达式, its definitions added to 出: the same checks,
// raises and draws in the same order.
void 转换顶层表达式到(const 字符串& 文件名, const 表达式& 式, 列构造器<文件定义列项>& 出) {
  if (式.是式节点()) {
    const 列<表达式>& 子 = 式.子节点();
    const 节点名称& 节点 = 式.节点();
    switch (节点.种类()) {
      case 节点种类::定义声明近似类型节点:
        if (恰有(子, 3)) {
          auto 位 = 子.begin();
          const 表达式& 名式 = *位;
          const 表达式& 类型 = *++位;
          const 表达式& 值 = *++位;
          字符串 名称 = 表达式分析后名称表达式转字符串(名式);
          出.加(文件定义列项(std::move(名称), 阳, 式节点(定义声明近似类型节点(节点.透明性()), {类型, 值})));
          return;
        }
        break;
      case 节点种类::类型声明近似类型节点:
        if (恰有(子, 2)) {
          字符串 名称 = 表达式分析后名称表达式转字符串(子.头());
          出.加(文件定义列项(std::move(名称), 阳, 式节点(类型声明近似类型节点, {子.尾().头()})));
          return;
        }
        break;
      case 节点种类::构造声明近似类型节点:
        if (恰有(子, 1)) {
          const 表达式& 构 = 子.头();
          if (是种类(构, 节点种类::唯一构造器节点) && 恰有(构.子节点(), 1)) {
            出.加(文件定义列项(构.节点().串二(), 阳, 式));
            return;
          }
          发生事故("顶层构造声明实现不符合规范：" + 消息表达式表示(构));
        }
        break;
      case 节点种类::文件操作近似类型节点:
        if (恰有(子, 1)) {
          for (const 文件定义列项& 项 : 表达式分析后转换顶层表达式(文件名, 式)) 出.加(项);
          return;
        }
        break;
      default: break;
    }
  }
  字符串 名 = 内部匿名顶层表达式名(元);
  出.加(文件定义列项(std::move(名), 阳, 式节点(定义声明近似类型节点(定义不透明), {近似类型占位式(), 式})));
}

// 带注释声明列转文件定义列; with 可含注释, a declaration marked false is known
// to hold no comment node, so stripping would give it back unchanged.
文件定义列 转文件定义列(const 字符串& 文件名, const 带注释声明列& 声明列, const std::vector<bool>* 可含注释) {
  列构造器<文件定义列项> 结果;
  std::size_t i = 0;
  for (const 表达式& 声明 : 声明列) {
    if (可含注释 == nullptr || (*可含注释)[i]) {
      转换顶层表达式到(文件名, 去除表达式注释(声明), 结果);
    } else {
      转换顶层表达式到(文件名, 声明, 结果);
    }
    ++i;
  }
  return 结果.完成(罄);
}

}  // namespace

文件定义列 表达式分析后转换顶层表达式(const 字符串& 文件名, const 表达式& 式) {
  if (式.是式节点()) {
    const std::vector<表达式> 子 = 子们(式);
    const 节点名称& 节点 = 式.节点();
    switch (节点.种类()) {
      case 节点种类::定义声明近似类型节点:
        if (子.size() == 3) {
          const 字符串 名称 = 表达式分析后名称表达式转字符串(子[0]);
          return 前加(名称, 式节点(定义声明近似类型节点(节点.透明性()), {子[1], 子[2]}), 罄);
        }
        break;
      case 节点种类::类型声明近似类型节点:
        if (子.size() == 2) {
          const 字符串 名称 = 表达式分析后名称表达式转字符串(子[0]);
          return 前加(名称, 式节点(类型声明近似类型节点, {子[1]}), 罄);
        }
        break;
      case 节点种类::构造声明近似类型节点:
        if (子.size() == 1) {
          const 表达式& 构 = 子[0];
          if (是种类(构, 节点种类::唯一构造器节点) && 子们(构).size() == 1) return 前加(构.节点().串二(), 式, 罄);
          发生事故("顶层构造声明实现不符合规范：" + 消息表达式表示(构));
        }
        break;
      case 节点种类::文件操作近似类型节点:
        if (子.size() == 1) {
          const 结构名称操作 操作 = 节点.作();
          const 列<字符串> 结构名 = 表达式结构名称转字符串列(子[0]);
          const 字符串 目标文件名 = 解析导入文件名(文件名, 结构名);
          return 添加文件操作近似定义(需要导入(操作), 需要打开(操作), 需要导出(操作), 结构名, 目标文件名, 罄);
        }
        break;
      default: break;
    }
  }
  const 字符串 名 = 内部匿名顶层表达式名(元);
  return 前加(名, 式节点(定义声明近似类型节点(定义不透明), {近似类型占位式(), 式}), 罄);
}

文件定义列 带注释声明列转文件定义列_参照(const 字符串& 文件名, const 带注释声明列& 声明列) {
  列构造器<文件定义列项> 结果;
  for (const 表达式& 声明 : 声明列) {
    const 表达式 无注 = 去除表达式注释(声明);
    for (const 文件定义列项& 项 : 表达式分析后转换顶层表达式(文件名, 无注)) 结果.加(项);
  }
  return 结果.完成(罄);
}

文件定义列 带注释声明列转文件定义列(const 字符串& 文件名, const 带注释声明列& 声明列) {
  return 转文件定义列(文件名, 声明列, nullptr);
}

namespace {

// The analysis as first written, every statement through every comment step,
// the unit folded from the back: the oracle of the one below.
std::pair<带注释编译单元, 列<语义标记草稿>> 解析带注释声明列_参照(const 字符串& 文件名, const 列<列<表达式>>& 语句列,
                                                                  bool 要标记) {
  // Parse forwards, in source order; then fold the unit from the back, where
  // a comment-only statement hands its comments to what follows it.
  std::vector<std::variant<表达式, 列<字符串>>> 各项;
  列构造器<语义标记草稿> 标记;
  for (const 列<表达式>& 语句 : 语句列) {
    if (语句.是罄()) continue;
    const auto [开头注释, 剩余] = 分离语句开头注释(语句);
    const auto [中间, 末尾注释] = 分离语句末尾注释(剩余);
    if (中间.是罄()) {
      各项.emplace_back(附加(开头注释, 末尾注释));
      continue;
    }
    const auto [附着列, 前置无归属, 后置无归属] = 附着语句内部注释(中间);
    const 表达式解析结果 解析 =
        要标记 ? 解表达式默认操作符及语义标记(文件名, 附着列) : 表达式解析结果(解表达式默认操作符(文件名, 附着列), 罄);
    const 表达式 带注 = 添加注释列到表达式(解析.first, 前置无归属, 后置无归属);
    各项.emplace_back(添加顶层注释到表达式(带注, 开头注释, 末尾注释));
    for (const 语义标记草稿& m : 解析.second) 标记.加(m);
  }
  带注释编译单元 单元 = 构造带注释编译单元(罄, 罄);
  for (auto 它 = 各项.rbegin(); 它 != 各项.rend(); ++它) {
    if (const 列<字符串>* 注释们 = std::get_if<列<字符串>>(&*它)) {
      单元 = 带注释编译单元添加待定顶层注释(单元, *注释们);
    } else {
      单元 = 构造带注释编译单元(缀(std::get<表达式>(*它), 带注释编译单元声明列(单元)), 带注释编译单元文件尾注释(单元));
    }
  }
  return {std::move(单元), 标记.完成(罄)};
}

// The statements parsed: the unit, whether each of its declarations may hold
// a comment node (in order), and the marks.
struct 已解析声明 {
  带注释编译单元 单元;
  std::vector<bool> 可含注释;
  列<语义标记草稿> 标记;
  // With 读字面量: what reading the first mark that fails raised. It is raised
  // only after the definitions' own passes, which come first.
  std::optional<字符串> 标记事故;
};

// 要标记 false: the marks are not wanted, so none are read out or gathered.
// Parsed forwards, in source order. A comment-only statement's texts wait for
// the next declaration, which they lead (in front of its own opening
// comments), or, with none left, become the file-tail comments: what folding
// the unit from the back gives. A statement without a lexical comment skips
// the comment steps, which would hand it back unchanged and find no texts.
// 含注释, when given, tells for each statement whether it holds a lexical
// comment, as 切分顶层语句带注释标志 found while cutting.
// 读字面量: the marks are gathered through 解析语义标记草稿标识符字面量,
// each as it comes. Only a numeral-like text can make that raise, and then
// the error must wait: every later statement is parsed and the definitions
// converted, merged and resolved first, any of which may raise before it. So
// the message is kept (标记事故) and no later mark is gathered.
已解析声明 解析声明(const 字符串& 文件名, const 列<列<表达式>>& 语句列, bool 要标记,
                    const std::vector<bool>* 含注释 = nullptr, bool 读字面量 = false) {
  列构造器<表达式> 声明;
  std::vector<bool> 可含注释;
  列构造器<语义标记草稿> 标记;
  std::optional<字符串> 标记事故;
  列构造器<字符串> 待定;
  bool 有待定 = false;
  auto 读标记 = [&](const 语义标记草稿& m) {
    if (标记事故) return;
    if (!读字面量 || m.种类 != 引用标识符标记 || !可能是数字(m.文字)) {
      标记.加(m);
      return;
    }
    尝试运行([&] { 标记.加(解析语义标记草稿标识符字面量(m)); },
             [&](const 字符串& 消息) { 标记事故 = 消息; });
  };
  // The parse's marks are walked straight into 标记, never listed on their own.
  auto 加标记 = [&](const 标记串& 各) {
    if (!标记事故) 各.逐个(读标记);
  };
  auto 解析 = [&](const 列<表达式>& 列) {
    return 要标记 ? 进行解析及标记串(文件名, 列) : std::pair<表达式, 标记串>(解表达式默认操作符(文件名, 列), 标记串());
  };
  auto 加声明 = [&](表达式 式, bool 可含) {
    if (有待定) {
      式 = 添加顶层注释到表达式(式, 待定.完成(), 罄);
      有待定 = false;
      可含 = true;
    }
    声明.加(std::move(式));
    可含注释.push_back(可含);
  };
  std::size_t 句号 = 0;
  for (const 列<表达式>& 语句 : 语句列) {
    const bool 有注释 = 含注释 != nullptr ? (*含注释)[句号] : 词法列含注释(语句);
    ++句号;
    if (语句.是罄()) continue;
    if (!有注释) {
      std::pair<表达式, 标记串> 结果 = 解析(语句);
      加声明(std::move(结果.first), false);
      加标记(结果.second);
      continue;
    }
    const auto [开头注释, 剩余] = 分离语句开头注释(语句);
    const auto [中间, 末尾注释] = 分离语句末尾注释(剩余);
    if (中间.是罄()) {
      for (const 字符串& t : 开头注释) 待定.加(t);
      for (const 字符串& t : 末尾注释) 待定.加(t);
      有待定 = true;
      continue;
    }
    const auto [附着列, 前置无归属, 后置无归属] = 附着语句内部注释(中间);
    const std::pair<表达式, 标记串> 结果 = 解析(附着列);
    const 表达式 带注 = 添加注释列到表达式(结果.first, 前置无归属, 后置无归属);
    加声明(添加顶层注释到表达式(带注, 开头注释, 末尾注释), true);
    加标记(结果.second);
  }
  列<字符串> 文件尾注释 = 有待定 ? 待定.完成() : 列<字符串>();
  return {构造带注释编译单元(声明.完成(), std::move(文件尾注释)), std::move(可含注释), 标记.完成(罄),
          std::move(标记事故)};
}

}  // namespace

std::pair<带注释编译单元, 列<语义标记草稿>> 抽象语法解析带注释声明列及语义标记(const 字符串& 文件名,
                                                                               const 列<列<表达式>>& 语句列) {
  已解析声明 r = 解析声明(文件名, 语句列, true);
  return {std::move(r.单元), std::move(r.标记)};
}

std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析声明列及语义标记(const 字符串& 文件名,
                                                                     const 列<列<表达式>>& 语句列) {
  已解析声明 r = 解析声明(文件名, 语句列, true);
  文件定义列 定义列 = 转文件定义列(文件名, r.单元.声明列, &r.可含注释);
  return {std::move(定义列), std::move(r.标记)};
}

文件定义列 抽象语法解析声明列(const 字符串& 文件名, const 列<列<表达式>>& 语句列) {
  const 已解析声明 r = 解析声明(文件名, 语句列, false);
  return 转文件定义列(文件名, r.单元.声明列, &r.可含注释);
}

// ---------------------------------------------------------------------------
// Type-declaration merging and automatic recursion.

爻 需要自动递归的类型(const 表达式& 类型) {
  return 是种类(类型, 节点种类::箭头类型节点) || 是种类(类型, 节点种类::隐式派类型节点);
}

爻 需要自动递归的定义(const 表达式& 定义) {
  const 表达式* e = &定义;
  while (e->是绑定()) e = &e->绑定体();
  return 是种类(*e, 节点种类::拉姆达抽象) || 是种类(*e, 节点种类::拉姆达抽象带类型);
}

爻 需要自动递归(const 表达式& 类型, const 表达式& 定义) {
  const 爻 类型要 = 需要自动递归的类型(类型);
  const 爻 定义要 = 需要自动递归的定义(定义);
  return 或者(类型要, 定义要);
}

表达式 去除顶层绑定(const 表达式& 式) { return 式.是绑定() ? 式.绑定体() : 式; }

表达式 按需自动递归定义(const 表达式& 类型, const 表达式& 定义) {
  if (是种类(定义, 节点种类::递归节点)) return 定义;
  if (需要自动递归(类型, 定义)) return 式节点(递归节点, {类型, 定义});
  return 去除顶层绑定(定义);
}

// One walk; the definitions between merges are not copied until a merge
// follows them, and those after the last merge are the input's own cells.
文件定义列 归并类型声明文件定义列(const 文件定义列& 定义列) {
  列构造器<文件定义列项> 结果;
  auto 段首 = 定义列.begin();  // the first definition not yet in 结果
  auto 位 = 定义列.begin();
  const auto 末 = 定义列.end();
  while (位 != 末) {
    const auto& [名, 公开性, 式] = *位;
    if (!(是种类(式, 节点种类::类型声明近似类型节点) && 恰有(式.子节点(), 1))) {
      ++位;
      continue;
    }
    for (; 段首 != 位; ++段首) 结果.加(*段首);
    const 表达式& 原类 = 式.子节点().头();
    auto 后 = 位;
    ++后;
    if (后 == 末) 发生事故("类型声明之后必须紧接其定义：期待定义" + 名 + "，但已经到达文件结尾");
    const auto& [后名, 后公开性, 后式] = *后;
    if (是种类(后式, 节点种类::定义声明近似类型节点) && 恰有(后式.子节点(), 2)) {
      if (!字符串相等吗(名, 后名)) 发生事故("类型声明之后必须紧接其定义：期待定义" + 名 + "，得到定义" + 后名);
      const 表达式& 后原义 = 后式.子节点().尾().头();
      const 表达式 抽象 = 进行抽象(名, 后原义);
      const 表达式 值 = 按需自动递归定义(原类, 抽象);
      结果.加(文件定义列项(名, 阳, 式节点(定义声明近似类型节点(后式.节点().透明性()), {原类, 值})));
      ++后;
      位 = 后;
      段首 = 后;
      continue;
    }
    发生事故("类型声明之后必须紧接其定义：期待定义" + 名 + "，得到" + 消息表达式表示(后式));
  }
  if (段首 == 定义列.begin()) return 定义列;
  return 结果.完成(段首.余下());
}

文件定义列 归并类型声明文件定义列_参照(const 文件定义列& 定义列) {
  列构造器<文件定义列项> 结果;
  文件定义列 余 = 定义列;
  while (!余.是罄()) {
    const auto& [名, 公开性, 式] = 余.头();
    const 文件定义列 后定义列 = 余.尾();
    if (!(是种类(式, 节点种类::类型声明近似类型节点) && 子们(式).size() == 1)) {
      结果.加(余.头());
      余 = 后定义列;
      continue;
    }
    const 表达式 原类 = 式.子节点().头();
    if (后定义列.是罄()) 发生事故("类型声明之后必须紧接其定义：期待定义" + 名 + "，但已经到达文件结尾");
    const auto& [后名, 后公开性, 后式] = 后定义列.头();
    if (是种类(后式, 节点种类::定义声明近似类型节点) && 子们(后式).size() == 2) {
      if (!字符串相等吗(名, 后名)) 发生事故("类型声明之后必须紧接其定义：期待定义" + 名 + "，得到定义" + 后名);
      const 表达式 后原义 = 子们(后式)[1];
      const 表达式 抽象 = 进行抽象(名, 后原义);
      const 表达式 值 = 按需自动递归定义(原类, 抽象);
      结果.加(文件定义列项(名, 阳, 式节点(定义声明近似类型节点(后式.节点().透明性()), {原类, 值})));
      余 = 后定义列.尾();
      continue;
    }
    发生事故("类型声明之后必须紧接其定义：期待定义" + 名 + "，得到" + 消息表达式表示(后式));
  }
  return 结果.完成(罄);
}

// ---------------------------------------------------------------------------
// Identifier literals.

或可有<内建常量> 尝试解析标识符为内建常量_参照(const 字符串& 串) {
  for (const 内建常量 量 : 所有内建常量()) {
    if (字符串相等吗(内建常量表示(量), 串)) return 可有(量);
  }
  return 可无;
}

namespace {

struct 内建常量表 {
  std::unordered_map<字符串, 内建常量> 按文字;
  字符串 公共开头;  // the longest start that every text shares
};

}  // namespace

或可有<内建常量> 尝试解析标识符为内建常量(const 字符串& 串) {
  // Every identifier of a file is looked up: the texts are fixed, so they are
  // gathered once, the first constant of a text kept, as the search finds it.
  // An identifier that does not begin as they all do is none of them.
  static const 内建常量表* 表 = [] {
    auto* t = new 内建常量表();
    bool 首个 = true;
    for (const 内建常量 量 : 所有内建常量()) {
      const 字符串 文 = 内建常量表示(量);
      t->按文字.emplace(文, 量);
      if (首个) {
        t->公共开头 = 文;
        首个 = false;
      } else {
        std::size_t n = 0;
        while (n < t->公共开头.size() && n < 文.size() && t->公共开头[n] == 文[n]) ++n;
        t->公共开头.resize(n);
      }
    }
    return t;
  }();
  if (串.compare(0, 表->公共开头.size(), 表->公共开头) != 0) return 可无;
  const auto& 按文字 = 表->按文字;
  const auto 有 = 按文字.find(串);
  if (有 == 按文字.end()) return 可无;
  return 可有(有->second);
}

爻 可能是数字(const 字符串& 串) {
  // The characters as 尝试解析字符串为数字 splits them (a byte and the
  // continuation bytes after it), each looked for in its digit text. A
  // one-byte ASCII character or a whole three-byte one can only be found there
  // as one of its characters; any other byte run is searched for.
  static constexpr std::string_view 数字字 = "0123456789.零一二三四五六七八九点";
  static constexpr std::string_view 中文数字[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "点"};
  if (串.empty()) return 阴;
  const std::string_view t(串);
  auto 是续 = [](char c) { return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0xBF; };
  for (std::size_t p = 0; p < t.size();) {
    std::size_t q = p + 1;
    while (q < t.size() && 是续(t[q])) ++q;
    const std::string_view 字 = t.substr(p, q - p);
    bool 在 = false;
    if (字.size() == 1 && static_cast<unsigned char>(字[0]) < 0x80) {
      在 = (字[0] >= '0' && 字[0] <= '9') || 字[0] == '.';
    } else if (字.size() == 3 && !是续(字[0])) {
      for (const std::string_view 中 : 中文数字) 在 = 在 || 字 == 中;
    } else {
      在 = 数字字.find(字) != std::string_view::npos;
    }
    if (!在) return 阴;
    p = q;
  }
  return 阳;
}

namespace {

或可有<单字解析结果> 解析数字(const 字符串& 串) {
  if (!可能是数字(串)) return 可无;
  return 尝试解析字符串为数字(串);
}

表达式 解析自由变量字面量(const 表达式& 变量) {
  const 字符串& 串 = 变量.变量名();
  if (串 == "阳") return 式节点(内建节点(内建常量::内建爻阳), 罄);
  if (串 == "阴") return 式节点(内建节点(内建常量::内建爻阴), 罄);
  if (串 == "元") return 式节点(内建节点(内建常量::内建有元), 罄);
  const 或可有<内建常量> 量 = 尝试解析标识符为内建常量(串);
  if (量.是可有()) return 式节点(内建节点(量.内容()), 罄);
  const 或可有<单字解析结果> 数 = 解析数字(串);
  if (数.是可有()) {
    const 单字解析结果& r = 数.内容();
    if (r.是整数解析()) return 式节点(整数节点(r.整数值()), 罄);
    return 式节点(小数节点(r.小数值(), r.整部小部()), 罄);
  }
  return 变量;
}

}  // namespace

表达式 解析标识符字面量(const 表达式& 式) {
  // One workspace for the thread, kept between calls (解析自由变量字面量
  // never comes back here, so it is never in use twice).
  thread_local 树操作细节::替换工作区 区;
  return 树操作细节::替换自由变量叶(式, 解析自由变量字面量, 区);
}

表达式 解析标识符字面量_参照(const 表达式& 式) {
  return 树操作细节::深度重建(
      式, 0, [](const 表达式& 叶, 整数) { return 叶.是自由变量() ? 解析自由变量字面量(叶) : 叶; },
      [](const 或可有<字符串>&, 整数) -> std::optional<或可有<字符串>> { return std::nullopt; });
}

// Definitions whose tree has no literal stay as they are; those after the
// last changed one are the input's own cells.
文件定义列 解析文件定义列标识符字面量(const 文件定义列& 定义列) {
  列构造器<文件定义列项> 结果;
  auto 段首 = 定义列.begin();  // the first definition not yet in 结果
  bool 有变 = false;
  for (auto 位 = 定义列.begin(); 位 != 定义列.end(); ++位) {
    const auto& [名称, 公开性, 式] = *位;
    表达式 新 = 解析标识符字面量(式);
    if (新.同一(式)) continue;
    for (; 段首 != 位; ++段首) 结果.加(*段首);
    结果.加(文件定义列项(名称, 公开性, std::move(新)));
    ++段首;
    有变 = true;
  }
  if (!有变) return 定义列;
  return 结果.完成(段首.余下());
}

文件定义列 解析文件定义列标识符字面量_参照(const 文件定义列& 定义列) {
  return 态射(定义列, [](const 文件定义列项& 项) {
    const auto& [名称, 公开性, 式] = 项;
    return 文件定义列项(名称, 公开性, 解析标识符字面量_参照(式));
  });
}

语义标记草稿 解析语义标记草稿标识符字面量(const 语义标记草稿& 草稿) {
  if (草稿.种类 == 引用标识符标记 && 解析数字(草稿.文字).是可有()) {
    return 构造语义标记草稿(数值标记, 草稿.文字);
  }
  return 草稿;
}

// ---------------------------------------------------------------------------
// Entry points.

文件定义列 抽象语法解析编译单元(const 字符串& 文件名, const 列<表达式>& 词法列) {
  std::vector<bool> 含注释;
  const 列<列<表达式>> 语句列 = 切分顶层语句带注释标志(词法列, &含注释);
  const 已解析声明 r = 解析声明(文件名, 语句列, false, &含注释);
  const 文件定义列 定义列 = 转文件定义列(文件名, r.单元.声明列, &r.可含注释);
  const 文件定义列 归并 = 归并类型声明文件定义列(定义列);
  return 解析文件定义列标识符字面量(归并);
}

带注释编译单元 抽象语法解析编译单元带注释(const 字符串& 文件名, const 列<表达式>& 词法列) {
  std::vector<bool> 含注释;
  const 列<列<表达式>> 语句列 = 切分顶层语句带注释标志(词法列, &含注释);
  return std::move(解析声明(文件名, 语句列, false, &含注释).单元);
}

std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析编译单元及语义标记(const 字符串& 文件名, const 列<表达式>& 词法列) {
  std::vector<bool> 含注释;
  const 列<列<表达式>> 语句列 = 切分顶层语句带注释标志(词法列, &含注释);
  已解析声明 r = 解析声明(文件名, 语句列, true, &含注释, true);
  const 文件定义列 定义列 = 转文件定义列(文件名, r.单元.声明列, &r.可含注释);
  const 文件定义列 归并 = 归并类型声明文件定义列(定义列);
  文件定义列 结果 = 解析文件定义列标识符字面量(归并);
  if (r.标记事故) 发生事故(std::move(*r.标记事故));
  return {std::move(结果), std::move(r.标记)};
}

// The oracles: every step as first written.

带注释编译单元 抽象语法解析编译单元带注释_参照(const 字符串& 文件名, const 列<表达式>& 词法列) {
  const 列<列<表达式>> 语句列 = 切分顶层语句_参照(词法列);
  return 解析带注释声明列_参照(文件名, 语句列, false).first;
}

文件定义列 抽象语法解析编译单元_参照(const 字符串& 文件名, const 列<表达式>& 词法列) {
  const 列<列<表达式>> 语句列 = 切分顶层语句_参照(词法列);
  const 带注释编译单元 单元 = 解析带注释声明列_参照(文件名, 语句列, false).first;
  const 文件定义列 定义列 = 带注释声明列转文件定义列_参照(文件名, 单元.声明列);
  const 文件定义列 归并 = 归并类型声明文件定义列_参照(定义列);
  return 解析文件定义列标识符字面量_参照(归并);
}

std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析编译单元及语义标记_参照(const 字符串& 文件名,
                                                                            const 列<表达式>& 词法列) {
  const 列<列<表达式>> 语句列 = 切分顶层语句_参照(词法列);
  const auto [单元, 标记] = 解析带注释声明列_参照(文件名, 语句列, true);
  const 文件定义列 定义列 = 带注释声明列转文件定义列_参照(文件名, 单元.声明列);
  const 文件定义列 归并 = 归并类型声明文件定义列_参照(定义列);
  文件定义列 结果 = 解析文件定义列标识符字面量_参照(归并);
  return {std::move(结果), 态射(标记, 解析语义标记草稿标识符字面量)};
}

文件定义列 抽象语法解析编译单元顶层(const 字符串& 文件名, const 列<表达式>& 词法列) {
  return 抽象语法解析编译单元(文件名, 词法列);
}

std::pair<文件定义列, 列<语义标记草稿>> 抽象语法解析编译单元顶层及语义标记(const 字符串& 文件名,
                                                                           const 列<表达式>& 词法列) {
  return 抽象语法解析编译单元及语义标记(文件名, 词法列);
}

void 初始化抽象语法分析() {
  写引用(抽象语法解析编译单元引用(), 抽象语法解析编译单元类型([](const 字符串& 文件名) {
           return std::function<文件定义列(const 列<表达式>&)>(
               [文件名](const 列<表达式>& 词法列) { return 抽象语法解析编译单元(文件名, 词法列); });
         }));
}

}  // namespace 棠舟
