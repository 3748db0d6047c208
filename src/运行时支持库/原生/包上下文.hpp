// The package-context store: numbered files under ".tzbuild/棠构上下文" of the
// current directory, searched and written under an exclusive flock on
// ".tzbuild/棠构上下文/锁".
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Reuses the first numbered file holding exactly the text, or writes the text
// to the first free number; gives the file's canonical path. Every failure
// ends the process.
字符串 棠舟_存放包上下文(const 字符串& 文本);

}  // namespace 棠舟
