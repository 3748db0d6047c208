// 包标识, 包记录, 包索引, 真实路径, 路径为链接, 忽略发现目录, 目录包文件, 发现目录包,
// 发现包, 包名在前, 插入包索引, 包内含名, 按字符分段, 确认名称段, 确认短包名,
// 确认系统库名, 包文件短名, 包身份, 包标识相等, 含包标识, 包标识表示, 包全名, 包目录,
// 查包, 选择包身份, 确认可见包名, 路径位于目录, 所属包, 所属包_参照, 定位包内文件,
// 定位包导入, 收集包源码, 存放上下文.
//
// Where the packages of a project are, what they are called and which one owns
// a file. Every call looks at the file system anew; the only thing kept is
// 所属包's lookup table, pure computation over an index value.
#pragma once

#include <tuple>
#include <utility>

#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// (owner, short name); owner "" for a project package before its declared
// owner is applied.
using 包标识 = std::pair<字符串, 字符串>;
// One discovered package.
struct 包记录 {
  包记录() = default;
  包记录(字符串 所有者_, 字符串 名_, 字符串 文件_, 列<包标识> 依赖_)
      : 所有者(std::move(所有者_)), 名(std::move(名_)), 文件(std::move(文件_)), 依赖(std::move(依赖_)) {}

  字符串 所有者;    // "" in the project tree until the declared owner is applied
  字符串 名;        // the short name
  字符串 文件;      // absolute path of the package file
  列<包标识> 依赖;  // direct dependencies; [] at discovery
  friend bool operator==(const 包记录&, const 包记录&) = default;
};
// Records sorted strictly by 包名在前: identities unique.
using 包索引 = 列<包记录>;

// The canonical absolute path (native failure "无法取得真实路径").
字符串 真实路径(const 字符串& 路径);
// 阳 when the path itself is a symbolic link; a missing path gives 阴.
爻 路径为链接(const 字符串& 路径);

// Directory names that discovery never enters.
爻 忽略发现目录(const 字符串& 名);
// The names of the directory's package files (regular, not links), in listing order.
列<字符串> 目录包文件(const 字符串& 目录);
// The records of the directory's subtree, in pre-order; 排除 is skipped.
列<包记录> 发现目录包(const 字符串& 目录, const 字符串& 所有者, const 字符串& 排除);
// The project's packages, then those of the external collection ("" for none).
列<包记录> 发现包(const 字符串& 项目目录, const 字符串& 外部目录);
// Owner first, then name, both in byte order.
爻 包名在前(const 包记录& 甲, const 包记录& 乙);
// The index with the record in its place; an identity already there raises
// "包名冲突：".
包索引 插入包索引(const 包记录& 记录, const 包索引& 索引);
// 插入包索引 folded over the records in order, from the empty index: the
// literal fold, quadratic in the number of records.
包索引 逐个插入包索引(const 列<包记录>& 记录们);
// The same index, or the same first "包名冲突：", in time n log n: a check
// for the first repeated identity in the given order, then a stable sort.
// Byte order is no strict weak order once an owner or a name holds a NUL
// byte; such records go through the literal fold. Records already in strictly
// ascending 包名在前 order are their own index: the list itself comes back.
包索引 建包索引(const 列<包记录>& 记录们);

爻 包内含名(const 列<字符串>& 名们, const 字符串& 名);
// Cuts at every character equal to 分隔符; "" gives no piece at all.
列<字符串> 按字符分段(const 字符串& 分隔符, const 字符串& 文字);
// The rule for every name that becomes one path segment.
有 确认名称段(const 字符串& 名);
有 确认短包名(const 字符串& 名);
有 确认系统库名(const 字符串& 名);
// The package file's name without "。包。棠", checked as a short package name.
字符串 包文件短名(const 字符串& 路径);

包标识 包身份(const 包记录& 记录);
爻 包标识相等(const 包标识& 甲, const 包标识& 乙);
爻 含包标识(const 列<包标识>& 标识们, const 包标识& 标识);
字符串 包标识表示(const 包标识& 标识);
字符串 包全名(const 包记录& 记录);
字符串 包目录(const 包记录& 记录);

包记录 查包(const 包索引& 索引, const 包标识& 标识);
// An owner "" asks for the only package of that name.
包标识 选择包身份(const 包索引& 索引, const 包标识& 请求);
// The record's own name and its direct dependencies' names differ pairwise.
有 确认可见包名(const 包记录& 记录);
// Strictly inside the directory, compared as text.
爻 路径位于目录(const 字符串& 路径, const 字符串& 目录);
// The innermost package whose directory contains the file: of the records
// whose 包目录 the file lies in (路径位于目录), the one with the most
// characters in its 包目录, the first in index order on a tie; none raises
// "文件不属于已发现的包：" + the file. 所属包 answers by lookup in a table made
// once per index value (the file's prefixes that end in a separator byte are
// looked up), 所属包_参照 by the literal scan over the index: same record,
// same error.
包记录 所属包(const 包索引& 索引, const 字符串& 文件);
包记录 所属包_参照(const 包索引& 索引, const 字符串& 文件);

// The canonical path of a module file inside the record's package.
字符串 定位包内文件(const 包索引& 索引, const 包记录& 记录, const 列<字符串>& 段们);
// The module file an import names, seen from the importing package.
字符串 定位包导入(const 包索引& 索引, const 包记录& 当前, const 列<字符串>& 段们);
// The module source files of a package directory, depth first; 本包 阴 for a
// subdirectory, which is skipped when it is a package of its own.
列<字符串> 收集包源码(const 字符串& 目录, 爻 本包);

// Stores a package-context text in the numbered store under the current
// directory and gives the stored file's canonical path.
字符串 存放上下文(const 字符串& 文本);

}  // namespace 棠舟
