#include "编译器核心/编译步骤/语法分析/具体语法树.hpp"

#include "标准库/数据结构/字符串术.hpp"

namespace 棠舟 {

或可有<列<表达式>> 顶层匹配(const 列<表达式>& 输入, const 列<字符串>& 字列) {
  // Walked with an iterator: only the rest that is returned is a new handle.
  auto 位 = 输入.begin();
  const auto 末 = 输入.end();
  for (const 字符串& 字 : 字列) {
    if (位 == 末) return 可无;
    const 表达式& 首 = *位;
    if (!首.是式节点() || 首.节点().种类() != 节点种类::具体字符节点 || !首.子节点().是罄()) return 可无;
    if (!字符串相等吗(字, 首.节点().串一())) return 可无;
    ++位;
  }
  return 可有(位.余下());
}

// The walk as first written, one list handle per step: the oracle.
或可有<列<表达式>> 顶层匹配_参照(const 列<表达式>& 输入, const 列<字符串>& 字列) {
  列<表达式> 余 = 输入;
  for (const 字符串& 字 : 字列) {
    if (余.是罄()) return 可无;
    const 表达式& 首 = 余.头();
    if (!首.是式节点() || 首.节点().种类() != 节点种类::具体字符节点 || !首.子节点().是罄()) return 可无;
    if (!字符串相等吗(字, 首.节点().串一())) return 可无;
    余 = 余.尾();
  }
  return 可有(余);
}

}  // namespace 棠舟
