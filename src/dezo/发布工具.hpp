// 须, 去尾, 节选, 打印显示行, 求输出, 求有限输出, 行步骤, 建目录, 换目录, 文件存在, 复制文件, 壳引, 文件字节数,
// 敏感文件, 相对文件们, 复制包, 收集发行文件, 确认发行限制.
//
// The publisher's guarded actions. Every failure is an ordinary raised error,
// which the batch run catches per package, except a captured program that
// cannot be started: that ends the run (the runner's native failure). External
// programs get their arguments one each, with no shell in between.
#pragma once

#include "构建基础/包定位.hpp"
#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Raises the message, unchanged, when the condition is 阴.
有 须(爻 条件, const 字符串& 消息);

// Without every trailing line feed; a carriage return before them stays.
字符串 去尾(const 字符串& 文字);

// A text as a printed line quotes it: control characters shown as "\x" escapes
// (显示控制字符), then its first 4096 bytes, cut at a UTF-8 character boundary
// and followed by "…" when cut; a shorter text otherwise unchanged.
字符串 节选(const 字符串& 文字);

// Every line the run prints goes through here: the line with its control
// characters and malformed bytes shown as 显示控制字符 shows them.
有 打印显示行(const 字符串& 文字);

// The program's standard output less its trailing line feeds; an unsuccessful
// run raises program " 失败：" standard-error standard-output, each output
// shortened by 节选.
字符串 求输出(const 字符串& 程序, const 列<字符串>& 参数列);

// 求输出 that reads no more than 上限 + 1 bytes of standard output: a program
// that writes more is killed, and 超限消息 is raised.
字符串 求有限输出(const 字符串& 程序, const 列<字符串>& 参数列, 整数 上限, const 字符串& 超限消息);

// Echoes "  → " program " " arguments, then runs it with its output on the
// terminal; a result other than 0 raises "步骤失败：" program.
有 行步骤(const 字符串& 程序, const 列<字符串>& 参数列);

// mkdir -p, silently; "无法创建目录：" path.
有 建目录(const 字符串& 路径);

// Changes the process's working directory; the system's error text alone.
有 换目录(const 字符串& 路径);

// An existing regular file, links followed.
爻 文件存在(const 字符串& 路径);

// cp of a regular file that is not itself a link, into a folder made first.
有 复制文件(const 字符串& 源, const 字符串& 目标);

// One POSIX shell word in single quotes.
字符串 壳引(const 字符串& 文字);

// The size that stat prints, in the form of the system that uname named.
整数 文件字节数(const 字符串& 系统名, const 字符串& 路径);

// Paths that look like credentials or private keys; literal, case-sensitive.
爻 敏感文件(const 字符串& 路径);

// What Git would publish below the folder (tracked, or untracked and not
// ignored), relative to it, in Git's order.
列<字符串> 相对文件们(const 字符串& 文件夹);

// The record's own publishable sources, at their relative paths below 目标.
// A listed path with an empty, "." or ".." segment, or a leading "/", raises
// "拒绝越出包目录的路径：" + the path, before any other test of it.
// No listed path with a segment ".tzbuild" or ".tzbuild.nosync" is ever
// published (that is where releases and their backups are kept), whatever
// Git's settings make of pathspecs; a path below a folder of the package
// that is a symbolic link raises "拒绝链接或非普通文件：" + that folder.
有 复制包(const 包索引& 索引, const 包记录& 记录, const 字符串& 目标);

// Every entry below the folder that is not a folder, depth first in listing
// order; a symbolic link raises "材料中不能有符号链接：" path.
列<字符串> 收集发行文件(const 字符串& 文件夹);

// At most 2048 files, none over 16 MiB, at most 64 MiB in all.
有 确认发行限制(const 字符串& 系统名, const 字符串& 文件夹);

}  // namespace 棠舟
