// The program's start-up and its outermost frame.
#pragma once

namespace 棠舟::启动 {

// Every module initialiser, in the one fixed order: each module after the
// modules it imports. Fresh identifiers drawn at start-up depend on this order.
void 初始化全部模块();

// The whole run: markers removed from the command line, the random generator
// seeded with the time in seconds, the initialisers, then the main program.
// An error that nothing caught ends here in the global handler (status 1).
int 运行程序(int 个数, char** 参数, void (*主程序)());

}  // namespace 棠舟::启动
