// 解析导入文件名.
//
// The module name of a file operation becomes the path of its source file,
// and only inside an enabled package context. The package model, which sits
// above the front end, answers both questions through two forward-reference
// cells that it fills at start-up:
//   已启用包上下文引用   元 → 爻
//   解析上下文导入引用   (importing file, name segments) → path
// Until then the first answers 阴 (no context can have been enabled without
// the package model) and the second raises "尚未设置具体值".
#pragma once

#include <functional>

#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

using 已启用包上下文类型 = std::function<爻(有)>;
const 引用类<已启用包上下文类型>& 已启用包上下文引用();

using 解析上下文导入类型 = std::function<字符串(const 字符串&, const 列<字符串>&)>;
const 引用类<解析上下文导入类型>& 解析上下文导入引用();

// Without an enabled context raises "缺少包上下文，请使用 tz棠构 构建 包名";
// with one, the context's answer, its errors passed through unchanged.
字符串 解析导入文件名(const 字符串& 文件名, const 列<字符串>& 段列);

// Makes the two cells with their placeholders.
void 初始化导入解析();

}  // namespace 棠舟
