// The run-time's three ways of giving up: a native primitive that fails, the
// handler of an error nothing caught, and an internal fault.
#pragma once

#include <cstddef>
#include <string_view>

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// Outside text in a printed line: every C0 control character but newline and
// tab, DEL, both bytes of each C1 control (U+0080 to U+009F), and every byte
// that is no part of a well-formed UTF-8 character, shown as "\x" and two
// lower-case hexadecimal digits, so that no byte from a file or a peer can move
// the cursor or forge a line. The result is well-formed UTF-8, and escaping it
// again changes nothing.
字符串 显示控制字符(std::string_view 文字);

// At most the first 上限 bytes of 文字, cut at a character boundary, then "…"
// when anything was cut.
字符串 截取前部(std::string_view 文字, std::size_t 上限);

// A failing native primitive: the message (up to its first NUL, shown as
// 显示控制字符 shows it) and a newline on standard error, then an ordinary exit
// with status 1 (standard output flushed, exit actions run). Not an exception,
// so no protected run can catch it.
[[noreturn]] void 原生失败(std::string_view 消息);

// The same, after a detail line of the primitive's own (written the same way,
// followed by a newline).
[[noreturn]] void 原生失败(std::string_view 细节行, std::string_view 消息);

// The most of an uncaught error's message that is shown, in bytes.
inline constexpr std::size_t 未捕捉消息上限 = 64 * 1024;

// The handler current when no protected run is active: the two header lines,
// then on standard error the message with its control characters shown
// (显示控制字符), at most its first 未捕捉消息上限 bytes (截取前部), and a
// newline; exit 1.
[[noreturn]] void 全局异常处理器(const 字符串& 值);

// A state that correct code never reaches: message, the value's dump line, abort
// without exit actions.
[[noreturn]] void 内部错误(std::string_view 消息, std::string_view 转储);

}  // namespace 棠舟
