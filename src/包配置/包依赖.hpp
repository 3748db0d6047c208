// 已解析包图, 补全包索引, 发现具名包, 确认包说明, 解析包图.
//
// The package index with declared owners, and the dependency graph of one
// package, every package of it checked on the way. Package files are read
// afresh whenever their fields are needed; a record never holds a parsed 包.
#pragma once

#include <tuple>

#include "包配置/配置数据.hpp"
#include "构建基础/包定位.hpp"

namespace 棠舟 {

struct 已解析包图 {
  包索引 索引;        // the completed index, every reached record resolved
  列<包标识> 顺序;    // the reached identities in post-order, the root last
  列<字符串> 根入口;  // the root's entry; [] for a library
};

// Reads every record's package file, gives each record its declared owner and
// inserts them all, in the given order, into a new index.
包索引 补全包索引(const 列<包记录>& 记录们);
包索引 发现具名包(const 字符串& 项目目录, const 字符串& 外部目录);
// Both description files exist as regular files reached canonically inside
// the package itself; one 元 per path.
列<有> 确认包说明(const 包索引& 索引, const 包记录& 记录, const 包& 所读);
// Every error raised while a package is resolved carries that package's file
// path and "：\n" in front, one prefix per level, the root's outermost.
已解析包图 解析包图(const 列<包记录>& 记录们, const 包标识& 请求);

}  // namespace 棠舟
