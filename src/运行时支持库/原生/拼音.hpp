// Transliteration to toneless pinyin: the system's own transform, loaded at run
// time where the platform has it, and a plain filter of ASCII letters and digits
// elsewhere. Texts are read up to their first NUL byte.
#pragma once

#include <cstdint>

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

字符串 棠舟_字符串转无调拼音(const 字符串& 文字);
字符串 棠舟_字符串转拼音首字母(const 字符串& 文字);

namespace 拼音 {

// The few entry points of the platform's string framework that the transform
// needs, as looked up by name. The two transforms are the framework's constant
// string objects themselves (dlsym gives the address of each constant).
struct 转写接口 {
  void* (*CFStringCreateMutable)(const void* 分配器, long 最大长度);
  void (*CFStringAppendCString)(void* 串, const char* 文字, std::uint32_t 编码);
  unsigned char (*CFStringTransform)(void* 串, void* 范围, const void* 变换, unsigned char 反向);
  long (*CFStringGetLength)(const void* 串);
  long (*CFStringGetMaximumSizeForEncoding)(long 长度, std::uint32_t 编码);
  unsigned char (*CFStringGetCString)(const void* 串, char* 缓冲, long 缓冲大小, std::uint32_t 编码);
  void (*CFRelease)(const void* 对象);
  const void* kCFStringTransformToLatin;
  const void* kCFStringTransformStripCombiningMarks;
};

inline constexpr std::uint32_t UTF8编码 = 0x08000100u;

// The text through both transforms, as NUL-terminated UTF-8 in a buffer from
// malloc; nullptr when any step fails (what was made is released).
char* 以接口转拉丁(const 转写接口& 接口, const char* 文字);

// Lower-cased ASCII letters and digits of 拼写; with 首字母 only the first of
// each run of them. A malloc'd buffer, or nullptr when none can be had.
char* 过滤拉丁拼写(const char* 拼写, bool 首字母);

// What remains when the framework is absent or fails: the text's ASCII letters
// and digits, lower-cased, with the other characters skipped.
char* 拼写后备(const char* 文字);

// Whether the framework has been looked for yet (it is opened at most once).
bool 已尝试加载框架();

}  // namespace 拼音
}  // namespace 棠舟
