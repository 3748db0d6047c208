// 完整解析.
#pragma once

#include <utility>

#include "拓展库/文本解析组合子/基础组合子.hpp"
#include "拓展库/文本解析组合子/组合组合子.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

// Runs 器 and then 文件结束 over the whole of 输入 and gives 器's value. A
// failure raises its text + "。剩余输入：" + the input from the failure's
// position to the end.
template <class 甲>
甲 完整解析(const 解析器<甲>& 器, 字符串 输入) {
  const 字符流 流 = 创建字符流(std::move(输入));
  const 解析器<甲> 整体 = 顺序组合(器, 文件结束, [](甲 值, 有) { return 值; });
  解析结果<甲> 果 = 运行解析器(整体, 流);
  if (果.成功了()) return std::move(果).取结果();
  发生事故(合并片段({果.原因(), "。剩余输入：", 字符流获取剩余字符串(果.剩余())}));
}

}  // namespace 棠舟
