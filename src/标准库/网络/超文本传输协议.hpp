// 标头, 网址信息, 响应, 中止为, 含换行吗, 按字符串分隔, 去除开头空白, 解析标头行,
// 解析标头行们, 解析状态行, 解析响应, 编制标头, 编制标头们, 主机标头值, 编制请求,
// 确认有事件, 等待连接完成, 建立连接, 写完整, 读取完整, 发送请求, 解析明文网址,
// 请求网址, 获取, 提交.
//
// A plain HTTP/1.1 client over the TCP layer: one request per connection
// ("Connection: close", always a Content-Length), the reply read until the
// server closes, then its status line and headers parsed; the body is
// whatever follows the first blank line. It blocks the calling thread; each
// readiness wait gets the time-out afresh. Positions in texts are characters,
// lengths on the wire bytes. Every failure is an ordinary raise.
#pragma once

#include <tuple>
#include <utility>

#include "标准库/数据结构/多态列.hpp"
#include "标准库/网络/传输控制协议.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// (name, value).
using 标头 = std::pair<字符串, 字符串>;
// (host, port, target); the target always begins with "/".
using 网址信息 = std::tuple<字符串, 整数, 字符串>;
// (status code, reason phrase, headers in the order received, body).
using 响应 = std::tuple<整数, 字符串, 列<标头>, 字符串>;

// Raises the message exactly as 发生事故 does.
[[noreturn]] void 中止为(const 字符串& 消息);

// 阳 when the text holds a CR or an LF anywhere.
爻 含换行吗(const 字符串& 文字);

// The pieces between the occurrences of 分隔符 (characters, leftmost first,
// not overlapping); joining them with 分隔符 gives 内容 back. Never empty. An
// empty separator raises "分隔符不可为空".
列<字符串> 按字符串分隔(const 字符串& 分隔符, const 字符串& 内容);

// Without its leading spaces and horizontal tabs.
字符串 去除开头空白(const 字符串& 文字);

// Name before the first ":" as it stands; value after it less leading blanks.
标头 解析标头行(const 字符串& 行);
列<标头> 解析标头行们(const 列<字符串>& 行们);
// (status code, reason phrase).
std::pair<整数, 字符串> 解析状态行(const 字符串& 行);
响应 解析响应(const 字符串& 文字);

// name ": " value CR LF.
字符串 编制标头(const 标头& 头);
字符串 编制标头们(const 列<标头>& 头们);
// The host alone for port 80, else host ":" port.
字符串 主机标头值(const 字符串& 主机, 整数 端口);
字符串 编制请求(const 字符串& 方法, const 字符串& 主机, 整数 端口, const 字符串& 目标, const 列<标头>& 头们,
                const 字符串& 正文);

// 元 when a readiness wait reported any event; raises otherwise.
有 确认有事件(const 操作结果<整数>& 结果);
传输连接 等待连接完成(传输连接 连接, 整数 超时);
传输连接 建立连接(const 字符串& 主机, 整数 端口, 整数 超时);
有 写完整(传输连接 连接, const 字符串& 文字, 整数 超时);
// Everything until the peer closes.
字符串 读取完整(传输连接 连接, 整数 超时);
响应 发送请求(const 字符串& 方法, const 字符串& 主机, 整数 端口, const 字符串& 目标, const 列<标头>& 头们,
              const 字符串& 正文, 整数 超时);

网址信息 解析明文网址(const 字符串& 网址);
响应 请求网址(const 字符串& 方法, const 字符串& 网址, const 列<标头>& 头们, const 字符串& 正文, 整数 超时);
// GET, no headers, empty body, 30000 ms per wait.
响应 获取(const 字符串& 网址);
// POST, no headers, 30000 ms per wait.
响应 提交(const 字符串& 网址, const 字符串& 正文);

}  // namespace 棠舟
