// 成功解析器, 继续解析, 顺序组合, 顺序组合取前, 顺序组合取后, 顺序包裹, 结果变换,
// 失败解析器, 选择解析, 尝试解析, 零或多个, 一或多个, 以分割至少一个, 以分割.
//
// Each builds a parser; nothing runs until the parser is run. A sub-parser's
// failure is handed on unchanged (text and stream) except where noted, and no
// error text is ever added to or joined. Errors raised by a caller's function
// pass through untouched: nothing here catches. The repetitions loop, so a
// long run of items costs no stack; a round that succeeds without consuming
// input (an item, or a separator and item) would repeat for ever, so it fails
// the parse there with "重复解析的项目未消耗输入".
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "拓展库/文本解析组合子/组合子数据结构.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

// Yields the value without consuming; never fails.
template <class 甲>
解析器<std::decay_t<甲>> 成功解析器(甲&& 值) {
  using 值类型 = std::decay_t<甲>;
  return 解析器<值类型>(
      [值 = 值类型(std::forward<甲>(值))](const 字符流& 输入) { return 解析结果<值类型>::成功(值, 输入); });
}

// Runs 器甲, hands its value to 器乙生 (called anew on every success) and runs
// the parser it gives from where 器甲 stopped.
template <class 甲, class 生成>
auto 继续解析(解析器<甲> 器甲, 生成 器乙生) {
  using 器乙 = std::decay_t<std::invoke_result_t<生成&, 甲>>;
  using 乙 = typename 解析器值类型<器乙>::类型;
  return 解析器<乙>([器甲 = std::move(器甲), 器乙生 = std::move(器乙生)](const 字符流& 输入) {
    解析结果<甲> 甲果 = 运行解析器(器甲, 输入);
    if (!甲果.成功了()) return 解析结果<乙>(std::move(甲果).取失败());
    字符流 此后 = 甲果.剩余();
    const 器乙 下个 = 器乙生(std::move(甲果).取结果());
    return 运行解析器(下个, 此后);
  });
}

// first, then second from where it stopped; combine (first's value, second's
// value) only when both succeeded.
template <class 甲, class 乙, class 组合函数>
auto 顺序组合(解析器<甲> 前, 解析器<乙> 后, 组合函数 组合) {
  using 丙 = std::decay_t<std::invoke_result_t<组合函数&, 甲, 乙>>;
  return 解析器<丙>([前 = std::move(前), 后 = std::move(后), 组合 = std::move(组合)](const 字符流& 输入) {
    解析结果<甲> 甲果 = 运行解析器(前, 输入);
    if (!甲果.成功了()) return 解析结果<丙>(std::move(甲果).取失败());
    解析结果<乙> 乙果 = 运行解析器(后, 甲果.剩余());
    if (!乙果.成功了()) return 解析结果<丙>(std::move(乙果).取失败());
    字符流 此后 = 乙果.剩余();
    丙 值 = 组合(std::move(甲果).取结果(), std::move(乙果).取结果());
    return 解析结果<丙>::成功(std::move(值), std::move(此后));
  });
}

template <class 甲, class 乙>
解析器<甲> 顺序组合取前(解析器<甲> 前, 解析器<乙> 后) {
  return 顺序组合(std::move(前), std::move(后), [](甲 a, 乙) { return a; });
}

template <class 甲, class 乙>
解析器<乙> 顺序组合取后(解析器<甲> 前, 解析器<乙> 后) {
  return 顺序组合(std::move(前), std::move(后), [](甲, 乙 b) { return b; });
}

// The middle parser's value, the stream where the closing parser stopped.
template <class 甲, class 乙, class 丙>
解析器<乙> 顺序包裹(解析器<甲> 开, 解析器<乙> 中, 解析器<丙> 闭) {
  return 顺序组合取前(顺序组合取后(std::move(开), std::move(中)), std::move(闭));
}

// 变换 of a success's value; a failure unchanged, 变换 not called.
template <class 甲, class 变换函数>
auto 结果变换(解析器<甲> 器, 变换函数 变换) {
  using 乙 = std::decay_t<std::invoke_result_t<变换函数&, 甲>>;
  return 解析器<乙>([器 = std::move(器), 变换 = std::move(变换)](const 字符流& 输入) {
    解析结果<甲> 果 = 运行解析器(器, 输入);
    if (!果.成功了()) return 解析结果<乙>(std::move(果).取失败());
    字符流 此后 = 果.剩余();
    乙 值 = 变换(std::move(果).取结果());
    return 解析结果<乙>::成功(std::move(值), std::move(此后));
  });
}

// Fails with the text, consuming nothing.
template <class 甲>
解析器<甲> 失败解析器(字符串 原因) {
  return 解析器<甲>([原因 = std::move(原因)](const 字符流& 输入) { return 解析结果<甲>(失败解析(原因, 输入)); });
}

// The alternatives in list order: the first success wins; a failure that
// consumed input ends the choice; when all fail without consuming, the last
// one's failure stands. The empty list raises at once, while building.
template <class 甲>
解析器<甲> 选择解析(列<解析器<甲>> 器们) {
  if (器们.是罄()) 发生事故("空的选择解析");
  if (器们.尾().是罄()) return 器们.头();
  return 解析器<甲>([器们 = std::move(器们)](const 字符流& 输入) {
    auto 此 = 器们.begin();
    for (;;) {
      解析结果<甲> 果 = 运行解析器(*此, 输入);
      ++此;
      if (此 == 器们.end() || 果.成功了() || !字符流位置相等(果.剩余(), 输入)) return 果;
    }
  });
}

// A failure keeps its text but is put back to where 器 started.
template <class 甲>
解析器<甲> 尝试解析(解析器<甲> 器) {
  return 解析器<甲>([器 = std::move(器)](const 字符流& 输入) {
    解析结果<甲> 果 = 运行解析器(器, 输入);
    if (果.成功了()) return 果;
    return 解析结果<甲>(失败解析(std::move(果).取失败().原因, 输入));
  });
}

namespace 组合组合子_细节 {

inline constexpr char 未消耗输入[] = "重复解析的项目未消耗输入";

// Items from 当前 on until one fails; the failed attempt is undone.
template <class 甲>
解析结果<列<甲>> 重复(const 解析器<甲>& 器, 列构造器<甲>& 值们, 字符流 当前) {
  for (;;) {
    解析结果<甲> 果 = 运行解析器(器, 当前);
    if (!果.成功了()) return 解析结果<列<甲>>::成功(值们.完成(), std::move(当前));
    if (字符流位置相等(果.剩余(), 当前)) return 解析结果<列<甲>>(失败解析(未消耗输入, std::move(当前)));
    当前 = 果.剩余();
    值们.加(std::move(果).取结果());
  }
}

}  // namespace 组合组合子_细节

// Never fails: the values in input order, the stream after the last item that
// succeeded.
template <class 甲>
解析器<列<甲>> 零或多个(解析器<甲> 器) {
  return 解析器<列<甲>>([器 = std::move(器)](const 字符流& 输入) {
    列构造器<甲> 值们;
    return 组合组合子_细节::重复(器, 值们, 输入);
  });
}

// The first item's failure unchanged; then as 零或多个.
template <class 甲>
解析器<列<甲>> 一或多个(解析器<甲> 器) {
  return 解析器<列<甲>>([器 = std::move(器)](const 字符流& 输入) {
    解析结果<甲> 首 = 运行解析器(器, 输入);
    if (!首.成功了()) return 解析结果<列<甲>>(std::move(首).取失败());
    if (字符流位置相等(首.剩余(), 输入)) return 解析结果<列<甲>>(失败解析(组合组合子_细节::未消耗输入, 输入));
    字符流 此后 = 首.剩余();
    列构造器<甲> 值们;
    值们.加(std::move(首).取结果());
    return 组合组合子_细节::重复(器, 值们, std::move(此后));
  });
}

// item (separator item)*: a failing separator ends the list (undone), a
// failing item fails the whole, also right after a separator. Only a
// separator and item that together consume nothing fail as a round that
// consumed nothing; a first item alone may.
template <class 甲, class 乙>
解析器<列<乙>> 以分割至少一个(解析器<甲> 分割符, 解析器<乙> 本体) {
  return 解析器<列<乙>>([分割符 = std::move(分割符), 本体 = std::move(本体)](const 字符流& 输入) {
    列构造器<乙> 值们;
    字符流 当前 = 输入;
    std::optional<字符流> 轮起;  // where the round's separator began
    for (;;) {
      解析结果<乙> 项 = 运行解析器(本体, 当前);
      if (!项.成功了()) return 解析结果<列<乙>>(std::move(项).取失败());
      if (轮起 && 字符流位置相等(项.剩余(), *轮起)) {
        return 解析结果<列<乙>>(失败解析(组合组合子_细节::未消耗输入, std::move(*轮起)));
      }
      当前 = 项.剩余();
      值们.加(std::move(项).取结果());
      解析结果<甲> 分 = 运行解析器(分割符, 当前);
      if (!分.成功了()) return 解析结果<列<乙>>::成功(值们.完成(), std::move(当前));
      轮起 = 当前;
      当前 = 分.剩余();
    }
  });
}

// As 以分割至少一个, or the empty list when the first item fails without
// consuming input.
template <class 甲, class 乙>
解析器<列<乙>> 以分割(解析器<甲> 分割符, 解析器<乙> 本体) {
  return 选择解析(列<解析器<列<乙>>>{以分割至少一个(std::move(分割符), std::move(本体)), 成功解析器(列<乙>())});
}

}  // namespace 棠舟
