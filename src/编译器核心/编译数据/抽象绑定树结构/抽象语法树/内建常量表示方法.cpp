/*
 * Maps each built-in constant to the text that stands for it in source, with one switch branch per
 * enumerator.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"

#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

字符串 内建常量表示(内建常量 常量) {
  switch (常量) {
    case 内建类型字符串: return "《《内建类型：字符串》》";
    case 内建类型整数: return "《《内建类型：整数》》";
    case 内建类型小数: return "《《内建类型：小数》》";
    case 内建类型动态分类值: return "《《内建类型：动态分类值》》";
    case 内建类型有: return "《《内建类型：有》》";
    case 内建类型爻: return "《《内建类型：爻》》";
    case 内建类型元类型: return "《《内建类型：元类型》》";
    case 内建爻阳: return "《《内建爻：阳》》";
    case 内建爻阴: return "《《内建爻：阴》》";
    case 内建有元: return "《《内建有：元》》";
    case 内建函数抛出异常: return "《《内建函数：抛出异常字符串》》";
    case 内建函数尝试运行: return "《《内建函数：尝试运行字符串》》";
    case 内建函数整数相等: return "《《内建函数：整数：相等》》";
    case 内建函数整数大于: return "《《内建函数：整数：大于》》";
    case 内建函数整数减: return "《《内建函数：整数：减》》";
    case 内建函数以当前续延调用: return "《《内建函数：以当前续延调用》》";
  }
  // Reached only by a value outside the enumerators, such as a cast from 17; it never returns, so
  // no result is needed here.
  模式匹配失败(常量, "内建常量表示");
}

}  // namespace 棠舟
