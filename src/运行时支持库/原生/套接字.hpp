// TCP natives over POSIX sockets. Every socket made or accepted here is
// non-blocking, close-on-exec and never raises SIGPIPE. Each primitive but the
// error text answers with a two-slot mixed array (code, value): code 0 success,
// 1 would block or under way, 2 the peer closed its stream, negative an error
// (−errno, or a getaddrinfo code − 20000 for a failed lookup). The value's type
// is the same on every path, so the wrapper reads slot 1 without a test.
// Nothing here ends the program on a network failure.
#pragma once

#include "运行时支持库/原生/引用.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Value 整数: the listening descriptor (−1 on failure). An empty host is the
// wildcard address.
混合数组引用类 棠舟_传输控制协议_监听(const 字符串& 主机, 整数 端口, 整数 队列长度);
// Value 整数: the descriptor, also while the connection is under way.
混合数组引用类 棠舟_传输控制协议_开始连接(const 字符串& 主机, 整数 端口);
// Value 整数: the descriptor; never closes it.
混合数组引用类 棠舟_传输控制协议_完成连接(整数 连接);
// Value 整数: the accepted descriptor, −1 when none is pending.
混合数组引用类 棠舟_传输控制协议_接受(整数 连接);
// Value 字符串: at most 最大长度 received bytes, "" otherwise.
混合数组引用类 棠舟_传输控制协议_读取(整数 连接, 整数 最大长度);
// Value 字节串: as 读取, with a length limit one higher.
混合数组引用类 棠舟_传输控制协议_读取字节串(整数 连接, 整数 最大长度);
// Value 整数: the number of bytes sent from byte 起点 on, 0 otherwise.
混合数组引用类 棠舟_传输控制协议_从字节序数写入(整数 连接, const 字符串& 文本, 整数 起点);
混合数组引用类 棠舟_传输控制协议_从字节序数写入字节串(整数 连接, const 字符串& 字节, 整数 起点);
// Value 整数: the event bits (1 readable, 2 writable, 4 error, 8 hang-up), 0
// when the time-out passed.
混合数组引用类 棠舟_传输控制协议_等待(整数 连接, 整数 关注, 整数 超时);
// Value 整数: the local port, 0 on failure.
混合数组引用类 棠舟_传输控制协议_获取本地端口(整数 连接);
// Value 有.
混合数组引用类 棠舟_传输控制协议_设置无延迟(整数 连接, 爻 开关);
混合数组引用类 棠舟_传输控制协议_关闭写入(整数 连接);
混合数组引用类 棠舟_传输控制协议_关闭(整数 连接);
// The text of an error code of the primitives above.
字符串 棠舟_传输控制协议_错误消息(整数 码);

}  // namespace 棠舟
