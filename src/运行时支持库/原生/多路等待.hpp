// The scheduler's one blocking point: a single poll over every registered wait.
#pragma once

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// 关注项: a counted array of (descriptor, interest) pairs (std::pair<整数, 整数>;
// interest 1 readable, 2 writable, 3 both). 限时: milliseconds, −1 for no limit.
// The answer is a two-slot array (status, events): status 0, −EINVAL for a bad
// time-out, count, descriptor or interest, −ENOMEM, or −errno of poll; events a
// counted array of 整数 masks (1 readable, 2 writable, 4 error or invalid, 8
// hang-up), one per pair, empty on failure. A time-out is a success.
混合数组引用类 棠舟_异步_输入输出多路等待(const 混合数组引用类& 关注项, 整数 限时);

}  // namespace 棠舟
