// The three standard streams: opened at start-up, and standard output's write
// failures counted at the end of the run.
#pragma once

namespace 棠舟 {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed (read-only
// for 0, write-only for 1 and 2), so that no descriptor opened later takes a
// standard stream's number and is then written to, read from or replaced as
// if it were that stream. Runs first at start-up; an open that fails leaves
// that stream closed, as it was.
void 确保标准流已打开();

// A write or flush of standard output failed with 错误号. The first failure of
// the run is the one reported.
void 记下标准输出失败(int 错误号);

// At every ordinary end of the run, before the status is final: flushes
// standard output; when a write of it failed (then or before), writes
// "写入标准输出失败：" and the first failure's reason on standard error (once
// per process) and gives 1 for a status of 0. A failing run keeps its status.
int 计入标准输出失败(int 状态);

}  // namespace 棠舟
