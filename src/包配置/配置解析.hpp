// 抽象语法解析编译单元顶层引用, 解析配置文本, 解析配置文件, 解码顶层定义们, 解码顶层定义,
// 解码配置表达式, 解码配置列表达式, 解码内层典项们, 解码内层典项, 是近似类型占位式,
// 配置值类名, 配置典含字段, 配置典取字段, 配置典加字段, 必取配置字段, 配置值取字符串,
// 配置值取名称, 配置列取字符串们, 配置值取字符串列, 字段名可用, 确认无未知字段, 解码包引用,
// 解码依赖列表, 确认原生路径, 解码原生路径列, 解码原生配置, 必取非空串, 确认包版本,
// 解码包类型, 解码系统依赖, 解码包资料, 配置典解码为包, 带包文件前缀, 解析包文本, 解析包文件,
// 解析包文件于, 尝试解析包文本, 尝试解析包文件.
//
// A package file is 棠舟 source read by the front end; only a static subset of
// the resulting top-level definitions is accepted. The checks run in one
// fixed order and the first failing one raises, so a file with several faults
// always reports the same one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>
#include <utility>

#include "包配置/配置数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "运行时支持库/原生/引用.hpp"

namespace 棠舟 {

// The front end's top-level analysis (file name, lexemes → file definitions).
// The reader calls it through this cell, which 初始化配置解析 fills with
// 抽象语法解析编译单元顶层, so that tests can stand a hand-made analysis in.
using 抽象语法解析编译单元顶层类型 = std::function<文件定义列(const 字符串&, const 列<表达式>&)>;
const 引用类<抽象语法解析编译单元顶层类型>& 抽象语法解析编译单元顶层引用();

// Text → lexemes → file definitions → 配置根典; 路径 is only the file name
// handed to the analysis.
配置根典 解析配置文本(const 字符串& 路径, const 字符串& 文本);
配置根典 解析配置文件(const 字符串& 路径);
配置根典 解码顶层定义们(const 文件定义列& 定义们);
配置字段 解码顶层定义(const 文件定义列项& 定义);
配置值 解码配置表达式(const 表达式& 式);

爻 是近似类型占位式(const 表达式& 式);
字符串 配置值类名(const 配置值& 值);
爻 配置典含字段(const 列<配置字段>& 典, const 字符串& 字段名);
或可有<配置值> 配置典取字段(const 列<配置字段>& 典, const 字符串& 字段名);
// Raises "棠构配置含重复字段「…」" when the name is already there.
列<配置字段> 配置典加字段(const 字符串& 字段名, const 配置值& 值, const 列<配置字段>& 典);

namespace 配置解析细节 {
[[noreturn]] void 非静态列(const 表达式& 式);
配置字段 内层典项形状(const 表达式& 式, 表达式& 值式);
// Adds the decoded pairs from the last back to the first, so a repeated name
// is reported for the last definition whose name occurs again further down.
列<配置字段> 自后加字段(const std::vector<配置字段>& 对们);
}  // namespace 配置解析细节

// The 缀 chain that 「列」【…】 elaborates to, each element through 解值 in
// source order.
template <class 解值型>
列<配置值> 解码配置列表达式(解值型&& 解值, const 表达式& 式) {
  列构造器<配置值> 构造;
  表达式 当前 = 式;
  for (;;) {
    if (当前.是自由变量() && 当前.变量名() == "罄") return 构造.完成();
    if (!当前.是式节点() || 当前.节点().种类() != 节点种类::函数调用) 配置解析细节::非静态列(当前);
    const 列<表达式>& 子 = 当前.子节点();
    auto 是显式参数 = [](const 表达式& x) {
      return x.是式节点() && x.节点().种类() == 节点种类::参数节点 && x.节点().参式().种类() == 参数形式种类::显式 &&
             !x.子节点().是罄() && x.子节点().尾().是罄();
    };
    if (子.是罄() || 子.尾().是罄() || 子.尾().尾().是罄() || !子.尾().尾().尾().是罄()) 配置解析细节::非静态列(当前);
    const 表达式& 头 = 子.头();
    const 表达式& 元素 = 子.尾().头();
    const 表达式& 余下 = 子.尾().尾().头();
    if (!头.是自由变量() || 头.变量名() != "缀" || !是显式参数(元素) || !是显式参数(余下)) 配置解析细节::非静态列(当前);
    构造.加(解值(元素.子节点().头()));
    当前 = 余下.子节点().头();
  }
}

template <class 解值型>
配置字段 解码内层典项(解值型&& 解值, const 表达式& 式) {
  表达式 值式 = 式;
  配置字段 对 = 配置解析细节::内层典项形状(式, 值式);
  对.second = 解值(值式);
  return 对;
}

template <class 解值型>
列<配置字段> 解码内层典项们(解值型&& 解值, const 列<表达式>& 式们) {
  std::vector<配置字段> 对们;
  for (const 表达式& 式 : 式们) 对们.push_back(解码内层典项(解值, 式));
  return 配置解析细节::自后加字段(对们);
}

// Field access.
配置值 必取配置字段(const 列<配置字段>& 典, const 字符串& 字段名);
字符串 配置值取字符串(const 字符串& 所在, const 配置值& 值);
字符串 配置值取名称(const 字符串& 所在, const 配置值& 值);
列<字符串> 配置列取字符串们(const 字符串& 所在, 爻 可用符号, const 列<配置值>& 值们);
列<字符串> 配置值取字符串列(const 字符串& 所在, 爻 可用符号, const 配置值& 值);
爻 字段名可用(const 列<字符串>& 可用名们, const 字符串& 字段名);
有 确认无未知字段(const 字符串& 所在, const 列<字符串>& 可用名们, const 列<配置字段>& 典);

// 依赖 and 原生.
包引用 解码包引用(const 配置值& 值);
列<包引用> 解码依赖列表(const 配置值& 值);
有 确认原生路径(const 字符串& 路径);
列<字符串> 解码原生路径列(const 列<配置字段>& 典, const 字符串& 字段名);
原生配置 解码原生配置(const 配置值& 值);

// The other fields and the reader.
字符串 必取非空串(const 列<配置字段>& 典, const 字符串& 字段名);
有 确认包版本(const 字符串& 版本);
包类型 解码包类型(const 配置值& 值);
列<字符串> 解码系统依赖(const 配置根典& 典);
包元数据 解码包资料(const 字符串& 短名, const 配置根典& 典);
包 配置典解码为包(const 字符串& 路径, const 配置根典& 典);
// 路径 + "：\n" + 消息, unless 消息 already begins with "包配置：" + 路径.
字符串 带包文件前缀(const 字符串& 路径, const 字符串& 消息);
包 解析包文本(const 字符串& 路径, const 字符串& 文本);
// The largest package file that 解析包文件 reads: 1 MiB.
inline constexpr std::size_t 包文件字节上限 = std::size_t{1} << 20;
// Every error raised while the file is read carries its path (带包文件前缀);
// a file over 包文件字节上限 is refused before it is read, with
// "包描述文件超过 1 MiB".
包 解析包文件(const 字符串& 路径);
// 解析包文件 without copying the result: the kept parse itself, or the fresh
// one, put in 新. The reference holds until the next read of a package file.
const 包& 解析包文件于(const 字符串& 路径, std::optional<包>& 新);
包解析结果 尝试解析包文本(const 字符串& 路径, const 字符串& 文本);
包解析结果 尝试解析包文件(const 字符串& 路径);

// Makes the forward-reference cell with its placeholder.
void 初始化配置解析();

}  // namespace 棠舟
