// Operators and lexemes written briefly, for the tests of the operator
// tables and of the expression reader.
#pragma once

#include <utility>

#include <gtest/gtest.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"
#include "标准库/数据结构/字符串术.hpp"

namespace 测试 {

// The components of an operator from its pattern: every "〇" and "□" is a
// hole, each run of other characters one keyword.
inline 棠舟::列<棠舟::操作符数据结构_组件> 按式造组件(const 棠舟::字符串& 符名) {
  using namespace 棠舟;
  列构造器<操作符数据结构_组件> 组;
  字符串 词;
  for (const auto& 字 : 串转通字符(符名)) {
    if (字 == "〇" || 字 == "□") {
      if (!词.empty()) 组.加(字符串组件(std::exchange(词, "")));
      if (字 == "〇") 组.加(元素组件);
      else 组.加(绑定组件);
    } else {
      词 += 字;
    }
  }
  if (!词.empty()) 组.加(字符串组件(词));
  return 组.完成();
}

// An operator from its pattern whose elaboration is 阐述.
inline 棠舟::操作符 按式造符(const 棠舟::字符串& 符名, 棠舟::整数 级, 棠舟::操作符阐述 阐述) {
  return 棠舟::构造操作符(按式造组件(符名), 级, std::move(阐述), 符名);
}

// An operator from its pattern that declines every argument list.
inline 棠舟::操作符 按式造符(const 棠舟::字符串& 符名, 棠舟::整数 级) {
  using namespace 棠舟;
  return 按式造符(符名, 级, [](const 字符串&, const 列<表达式>&) -> 或可有<表达式> { return 可无; });
}

// Lexemes from a text: each character one lexeme, 「…」 one identifier.
inline 棠舟::列<棠舟::表达式> 词(const 棠舟::字符串& 文) {
  using namespace 棠舟;
  列构造器<表达式> 出;
  字符串 名;
  bool 在名 = false;
  for (const 字符串& c : 串转通字符(文)) {
    if (c == "「") {
      在名 = true;
    } else if (c == "」") {
      出.加(自由变量(std::exchange(名, "")));
      在名 = false;
    } else if (在名) {
      名 += c;
    } else {
      出.加(式节点(具体字符节点(c), 罄));
    }
  }
  return 出.完成(罄);
}

// The elaboration of 符 on 参数们, for the file 文件名.
inline 棠舟::或可有<棠舟::表达式> 阐(const 棠舟::操作符& 符, const 棠舟::列<棠舟::表达式>& 参数们,
                                     const 棠舟::字符串& 文件名 = "甲.棠") {
  return 符.阐述()(文件名, 参数们);
}

// An elaboration that gives the tree 期望; shows both trees otherwise.
inline ::testing::AssertionResult 得树(const 棠舟::或可有<棠舟::表达式>& 实际, const 棠舟::表达式& 期望) {
  using 棠舟::表达式表示;
  if (!实际.是可有()) return ::testing::AssertionFailure() << "可无，期望：" << 表达式表示(期望);
  if (实际.内容() == 期望) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "实际：" << 表达式表示(实际.内容()) << "\n期望：" << 表达式表示(期望);
}

}  // namespace 测试
