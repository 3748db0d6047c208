// 包上下文索引, 包上下文缓存号, 编码包上下文, 解码上下文依赖, 解码包上下文, 启用包上下文,
// 已启用包上下文, 解析上下文导入, 确认包上下文输入.
//
// A package context freezes one package index in a text file, so that a
// compilation resolves its imports against the packages recorded there. The
// text: the header line "棠构包上下文二", then one tab-separated line per record
// (owner, name, package file path, then owner and name of each dependency).
#pragma once

#include "构建基础/包定位.hpp"
#include "运行时支持库/原生/引用.hpp"

namespace 棠舟 {

// The enabled context's index, and its stored file's name ("" while none is
// enabled).
const 引用类<包索引>& 包上下文索引();
const 引用类<字符串>& 包上下文缓存号();

字符串 编码包上下文(const 包索引& 索引);
列<包标识> 解码上下文依赖(const 列<字符串>& 字段们);
包索引 解码包上下文(const 字符串& 文本);
// Reads the context file, stores its canonical text and enables it.
有 启用包上下文(const 字符串& 上下文文件);
爻 已启用包上下文(有 = 元);
// The module file that an import of the given file names, in the enabled context.
字符串 解析上下文导入(const 字符串& 文件, const 列<字符串>& 名称段们);
有 确认包上下文输入(const 字符串& 入口文件);

// Makes the two cells and stores the context services into the front end's
// import-resolution cells.
void 初始化包上下文();

}  // namespace 棠舟
