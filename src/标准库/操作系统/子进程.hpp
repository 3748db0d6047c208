// 获取输出, 子进程_运行, 运行并传递输出, 运行并继承标准流, 命令输出错误文字,
// 成功运行, 成功运行并打印结果.
//
// Each runner runs 命令 with 参数列 to completion and differs only in where the
// child's standard streams go and in what it returns (see the natives in
// 运行时支持库/原生/子进程.hpp). No quoting, splitting or shell is involved.
// 成功运行 and 成功运行并打印结果 turn an unsuccessful run into an ordinary,
// catchable error; a program that cannot be started still ends the program
// inside 获取输出.
#pragma once

#include <tuple>

#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// (exited with status 0, standard output, standard error), every byte of each.
std::tuple<爻, 字符串, 字符串> 获取输出(const 字符串& 命令, const 列<字符串>& 参数列);

// Every stream on /dev/null; 阳 exactly when the child exited with status 0.
爻 子进程_运行(const 字符串& 命令, const 列<字符串>& 参数列);

// Output passed through; the exit code, 128 + the signal, or the error number
// when the program cannot be started.
整数 运行并传递输出(const 字符串& 命令, const 列<字符串>& 参数列);

// Every stream inherited; the exit code, 128 + the signal, or 127 when the
// program cannot be started.
整数 运行并继承标准流(const 字符串& 命令, const 列<字符串>& 参数列);

// 前缀 命令 " " 参数文字 "\n标准输出：" 标准输出 "\n错误输出：" 错误输出; nothing
// is put after 前缀.
字符串 命令输出错误文字(const 字符串& 前缀, const 字符串& 命令, const 字符串& 参数文字, const 字符串& 标准输出,
                        const 字符串& 错误输出);

// 阳, or raises 命令输出错误文字 "命令执行失败：\n" …; prints nothing.
爻 成功运行(const 字符串& 命令, const 列<字符串>& 参数列);

// The same run, echoed on standard error: the command line with two trailing
// spaces before the child starts, then "标准输出：" and "错误输出：" lines. Its
// error's label is "命令执行失败", without a colon or newline.
爻 成功运行并打印结果(const 字符串& 命令, const 列<字符串>& 参数列);

}  // namespace 棠舟
