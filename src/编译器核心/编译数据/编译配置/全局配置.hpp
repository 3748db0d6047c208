// The compiler's global settings: 57 cells with built-in defaults, and
// 正在生成可移植自举包. Definitions in definition order, each with its default.
//
// Each setting is a cell made once by 初始化全局配置 and shared by every
// reader; read it with 读引用 and write it with 写引用. Readers read the cell
// anew on every call, so a write takes effect at the next read.
#pragma once

#include "标准库/数据结构/可选值.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

const 引用类<爻>& 打印详细调试信息();                  // 阴
const 引用类<爻>& 打印非常详细调试信息();              // 阴
const 引用类<爻>& 打印粗略调试信息();                  // 阴
const 引用类<爻>& 打印非常粗略调试信息();              // 阳
const 引用类<爻>& 仅执行语法分析();                    // 阴
const 引用类<爻>& 仅执行类型检查();                    // 阴
const 引用类<爻>& 仅生成模块();                        // 阴
const 引用类<爻>& 仅执行编译不运行();                  // 阳
const 引用类<或可有<字符串>>& 输出可执行文件路径();    // 可无
const 引用类<或可有<字符串>>& 可移植自举包输出路径();  // 可无
// 阳 when 可移植自举包输出路径 holds a path (which is not looked at).
爻 正在生成可移植自举包(有 = 元);
const 引用类<字符串>& 原生链接清单路径();            // ""
const 引用类<爻>& 字节码打印调试信息();              // 阳
const 引用类<爻>& 打印执行的外部指令();              // 阴
const 引用类<爻>& 执行自我完整性检查();              // 阴
const 引用类<爻>& 不加载缓存();                      // 阴
const 引用类<爻>& 不进行缓存();                      // 阴
const 引用类<爻>& 需要显式帮助();                    // 阴
const 引用类<爻>& 需要显式版本();                    // 阴
const 引用类<爻>& 需要显式关于();                    // 阴
const 引用类<列<字符串>>& 要编译的文件();            // 罄
const 引用类<列<字符串>>& 运行时命令行参数();        // 罄
const 引用类<或可有<字符串>>& 覆写目标三元组();      // 可无
const 引用类<爻>& 不写目标三元组();                  // 阴
const 引用类<爻>& 不进行优化();                      // 阴
const 引用类<爻>& 进行优化();                        // 阴
const 引用类<整数>& 执行优化总轮数();                // 3
const 引用类<整数>& 函数内联优化限制();              // 500
const 引用类<整数>& 跨文件内联优化限制();            // 500
const 引用类<爻>& 执行未使用式消除优化();            // 阳
const 引用类<爻>& 执行常量展开优化();                // 阳
const 引用类<爻>& 执行去柯里化优化();                // 阳
const 引用类<爻>& 执行函数内联优化();                // 阳
const 引用类<爻>& 执行尾调用优化();                  // 阳
const 引用类<爻>& 执行栈分配优化();                  // 阳
const 引用类<爻>& 执行函数参数优化();                // 阳
const 引用类<爻>& 优化单一中间文件();                // 阴
const 引用类<爻>& 打印优化调试信息();                // 阴
const 引用类<爻>& 使用全局编译();                    // 阴
const 引用类<字符串>& 目标平台();                    // "llvm"
const 引用类<爻>& 打印优化警告信息();                // 阳
const 引用类<爻>& 不检查依赖更新();                  // 阴
const 引用类<列<字符串>>& 编译调试打印标识符();      // 罄
const 引用类<列<字符串>>& 编译调试条件检查标识符();  // 罄
const 引用类<字符串>& 当前模式();                    // "regular"
const 引用类<字符串>& 单一工作模式任务();            // "to_be_set"
const 引用类<列<字符串>>& 文件编译顺序();            // 罄
const 引用类<列<字符串>>& 跳过编译优化诸名称();      // 罄
const 引用类<爻>& 使用并行编译();                    // 阴
const 引用类<整数>& 并行编译上限();                  // 0
const 引用类<爻>& 使用静态链接();                    // 阳
const 引用类<爻>& 进入调试模式();                    // 阴
const 引用类<爻>& 写二进制文件调试标签();            // 阳
const 引用类<爻>& 保存编译期中间产物();              // 阴
const 引用类<列<字符串>>& 编译期属性();              // 罄
const 引用类<整数>& 优化内联复杂度();                // 12
const 引用类<爻>& 生成网页汇编();                    // 阴
const 引用类<字符串>& 网页汇编工具链目录();          // "./tz_wasi_sdk"

// Makes every cell with its default, in definition order. Runs at start-up
// before every module that reads a setting.
void 初始化全局配置();

}  // namespace 棠舟
