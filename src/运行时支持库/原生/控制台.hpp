// Console natives. Writers write their text up to its first NUL byte; standard
// output is flushed after every write, standard error is unbuffered. A failed
// write of standard output is not reported at once: the run goes on, and its
// end reports it and fails (标准流.hpp). Reading,
// the terminal tests, raw input mode and key reading work on descriptor 0.
#pragma once

#include <utility>

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

有 棠舟_打印字符串(const 字符串& 文字);
有 棠舟_打印行(const 字符串& 文字);
有 棠舟_标准错误打印行(const 字符串& 文字);

// (阳, the line without one "\n" and then one "\r"), or (阴, "") when nothing
// could be read.
std::pair<爻, 字符串> 棠舟_尝试读取标准输入行();

爻 棠舟_标准输入是终端();
爻 棠舟_标准输出是终端();

// 阳 when raw mode is on after the call. The first success in the process
// registers the restore that runs at every ordinary exit.
爻 棠舟_进入终端原始输入模式();
// Puts back the settings saved on entering; nothing when raw mode is off.
有 棠舟_退出终端原始输入模式();

// (阳, the bytes of one key: a byte, a UTF-8 character, or an escape sequence
// of at most 16 bytes) or (阴, "") at end of input or on a read error.
std::pair<爻, 字符串> 棠舟_读取终端按键();

}  // namespace 棠舟
