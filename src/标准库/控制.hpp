// 标准库/控制: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/控制/异步.hpp"
#include "标准库/控制/惰性求值.hpp"

namespace 棠舟::标准库::控制 {

namespace 惰性求值 {
using 棠舟::行;
}  // namespace 惰性求值

namespace 异步 {
using 棠舟::任务失败;
using 棠舟::任务待运行;
using 棠舟::任务成功;
using 棠舟::任务运行中;
using 棠舟::加入调度队列;
using 棠舟::处理输入输出事件;
using 棠舟::完成了吗;
using 棠舟::异步_等待;
using 棠舟::异步_运行;
using 棠舟::异步任务;
using 棠舟::异步任务状态;
using 棠舟::异步步骤;
using 棠舟::异步步骤完成;
using 棠舟::异步步骤等待输入输出;
using 棠舟::待调度任务;
using 棠舟::执行下一个任务;
using 棠舟::推进输入输出;
using 棠舟::构造异步任务;
using 棠舟::构造输入输出等待项;
using 棠舟::注册输入输出等待;
using 棠舟::派生;
using 棠舟::派生可等待;
using 棠舟::立即完成;
using 棠舟::让出;
using 棠舟::调度队列;
using 棠舟::输入输出关注项们;
using 棠舟::输入输出多路等待;
using 棠舟::输入输出等待项;
using 棠舟::输入输出等待项们;
using 棠舟::限时让出;
}  // namespace 异步

}  // namespace 棠舟::标准库::控制
