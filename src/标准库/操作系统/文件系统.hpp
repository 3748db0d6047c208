// 读文件, 读, 删文件, 写文件, 读文件字节串, 写文件字节串, 读文件夹, 其文件夹乎,
// 路径是文件夹, 路径是普通文件, 路径存在, 获得文件修改时间, 获取当前路径,
// 切换当前路径, 路径可执行, 查找可执行程序.
//
// Each is a thin definition over one native. None raises an ordinary error:
// a failure ends the program (a line naming the path, then the message) or is
// part of the result. 路径是文件夹 and 路径是普通文件 end the program on a
// missing path, so callers that must go on test 路径存在 first.
#pragma once

#include <utility>

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数据结构/字节串.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/文件.hpp"
#include "运行时支持库/原生/路径.hpp"

namespace 棠舟 {

inline 字符串 读文件(const 字符串& 路径) { return 棠舟_同步读取文件(路径); }
// The very same function as 读文件.
inline constexpr 字符串 (&读)(const 字符串&) = 读文件;
inline 有 删文件(const 字符串& 路径) { return 棠舟_同步删除文件(路径); }
inline 有 写文件(const 字符串& 路径, const 字符串& 文本) { return 棠舟_同步写入文件(路径, 文本); }
inline 字节串 读文件字节串(const 字符串& 路径) { return 棠舟_同步读取文件字节串(路径); }
inline 有 写文件字节串(const 字符串& 路径, const 字节串& 字节) { return 棠舟_同步写入文件字节串(路径, 字节); }
inline 列<字符串> 读文件夹(const 字符串& 路径) { return 数组转多态列<字符串>(棠舟_同步列出文件夹(路径)); }
// A second definition that behaves exactly like 路径是文件夹.
inline 爻 其文件夹乎(const 字符串& 路径) { return 棠舟_路径是文件夹(路径); }
inline 爻 路径是文件夹(const 字符串& 路径) { return 棠舟_路径是文件夹(路径); }
inline 爻 路径是普通文件(const 字符串& 路径) { return 棠舟_路径是普通文件(路径); }
inline 爻 路径存在(const 字符串& 路径) { return 棠舟_路径存在(路径); }
inline 整数 获得文件修改时间(const 字符串& 路径) { return 棠舟_获取文件修改时间(路径); }
// The argument is ignored.
inline 字符串 获取当前路径(有 = 元) { return 棠舟_获取当前工作目录(); }
// (0, "") or (the error number, its text); never ends the program.
inline std::pair<整数, 字符串> 切换当前路径(const 字符串& 路径) {
  return 数组转对子<整数, 字符串>(棠舟_切换当前工作目录(路径));
}
inline 爻 路径可执行(const 字符串& 路径) { return 棠舟_路径可执行(路径); }
// (阳, the path found) or (阴, "").
inline std::pair<爻, 字符串> 查找可执行程序(const 字符串& 名称) {
  return 数组转对子<爻, 字符串>(棠舟_查找可执行程序(名称));
}

}  // namespace 棠舟
