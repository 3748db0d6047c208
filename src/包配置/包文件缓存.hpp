// 经缓存解析包文本, 清空包文件缓存.
//
// Parses of package files kept for reuse. A batch reads the same package
// files again and again (the plan's versions, every graph resolution); the
// files are still read each time, but the same path with the same bytes
// need not be parsed again while nothing a parse could observe has changed.
// A parse is kept only when it drew no fresh number (a second parse would
// draw others) and ran with every compile-log gate closed (a reused parse
// writes no log line). It is reused only while the front-end analysis cell
// has not been written since and the gates are still closed.
#pragma once

#include <cstdint>
#include <optional>

#include "包配置/配置数据.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

namespace 包文件缓存细节 {

// What a parse could observe besides its path and text.
struct 环境 {
  爻 日志全关;
  整数 待发;                 // the next fresh number
  std::uint64_t 分析格写号;  // 抽象语法解析编译单元顶层引用
};
环境 当前环境();
// The kept parse of these bytes at this path, or nullptr.
const 包* 查(const 字符串& 路径, const 字符串& 文本);
// Keeps the parse when the environment did not change while it ran.
void 存(const 字符串& 路径, const 字符串& 文本, const 包& 所得, const 环境& 解析前);

}  // namespace 包文件缓存细节

// 解析() parses 文本, the bytes just read from 路径; a kept parse stands in
// for it when one may. The answer is the kept parse itself, or the fresh one,
// put in 新; it holds until the next parse is kept.
template <class F>
const 包& 经缓存解析包文本(const 字符串& 路径, const 字符串& 文本, std::optional<包>& 新, F&& 解析) {
  if (const 包* 旧 = 包文件缓存细节::查(路径, 文本)) return *旧;
  const 包文件缓存细节::环境 前 = 包文件缓存细节::当前环境();
  新.emplace(解析());
  包文件缓存细节::存(路径, 文本, *新, 前);
  return *新;
}

// Forgets every kept parse.
void 清空包文件缓存();

}  // namespace 棠舟
