// The three standard streams at start-up.
#pragma once

namespace 棠舟 {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed (read-only
// for 0, write-only for 1 and 2), so that no descriptor opened later takes a
// standard stream's number and is then written to, read from or replaced as
// if it were that stream. Runs first at start-up; an open that fails leaves
// that stream closed, as it was.
void 确保标准流已打开();

}  // namespace 棠舟
