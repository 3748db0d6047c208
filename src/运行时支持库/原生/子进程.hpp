// Subprocess natives: run a program to completion on the calling thread with
// posix_spawnp and report how it ended. They differ only in where the child's
// three standard streams go and in what they return.
//
// The program is handed to posix_spawnp both as the file to run (a name without
// "/" is searched along PATH) and as argument 0; the arguments follow from the
// counted array (slot 0: 数组引用类<字符串>, slot 1: count), each up to its first
// NUL. The environment and the working directory are this process's own.
#pragma once

#include <tuple>

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Standard input from /dev/null, standard output and error captured through two
// pipes drained together. (exited with status 0, output, error output). A
// program that cannot be started, or a failure while reading or waiting, ends
// the process.
std::tuple<爻, 字符串, 字符串> 棠舟_同步运行子进程并获取输出(const 字符串& 命令, const 混合数组引用类& 参数数组);

// The same, reading at most 上限 + 1 bytes of standard output: once more than
// 上限 bytes have come, reading stops and the child is killed and reaped.
// (exited with status 0, more than 上限 bytes came, output, error output).
std::tuple<爻, 爻, 字符串, 字符串> 棠舟_同步运行子进程并获取有限输出(const 字符串& 命令, const 混合数组引用类& 参数数组,
                                                                     整数 上限);

// Ignores the signal in this process from now on, while every child started
// later still begins with its default action. A signal ignored already (as
// this process was started) is left alone, and children inherit it ignored.
void 棠舟_本进程忽略信号(int 信号);

// The process id of the child that a captured run is waiting for, or 0. It
// may be read in a signal handler.
整数 棠舟_捕获中的子进程();

// All three streams on /dev/null. 阳 exactly when the child exited with status 0;
// a program that cannot be started gives 阴 after the spawn line.
爻 棠舟_同步运行子进程(const 字符串& 命令, const 混合数组引用类& 参数数组);

// Standard input from /dev/null, output and error inherited. The status number
// (exit code, 128 + signal, 1 for a stopped child); a program that cannot be
// started gives its error number after the spawn line.
整数 棠舟_同步运行子进程并传递输出(const 字符串& 命令, const 混合数组引用类& 参数数组);

// All three streams inherited. The status number; a program that cannot be
// started gives 127 after the spawn line.
整数 棠舟_同步运行子进程并继承标准流(const 字符串& 命令, const 混合数组引用类& 参数数组);

}  // namespace 棠舟
