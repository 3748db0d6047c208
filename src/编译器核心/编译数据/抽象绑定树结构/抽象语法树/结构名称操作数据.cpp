/*
 * Gives the keyword text of each file operation; a value outside the seven falls past the switch
 * into 模式匹配失败.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.hpp"

#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

字符串 结构名称操作表示(结构名称操作 作) {
  switch (作) {
    case 结构寻: return "寻";
    case 结构寻观: return "寻观";
    case 结构寻观诵: return "寻观诵";
    case 结构寻诵: return "寻诵";
    case 结构观: return "观";
    case 结构观诵: return "观诵";
    case 结构诵: return "诵";
  }
  模式匹配失败(作, "结构名称操作表示");
}

}  // namespace 棠舟
