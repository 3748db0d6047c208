// 退出.
#pragma once

#include "运行时支持库/原生/环境.hpp"

namespace 棠舟 {

// Ends the process with the status (its low eight bits reach the system):
// standard output flushed, the exit actions (terminal restore) run.
[[noreturn]] inline void 退出(整数 状态) { 棠舟_退出进程(状态); }

}  // namespace 棠舟
