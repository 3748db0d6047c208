/*
 * Turns text into lower-case ASCII letters and digits, through the CoreFoundation transforms when
 * they can be loaded. The first call tries to open the framework and remembers the outcome; each
 * call then looks up the functions, transliterates to Latin without marks, and filters the result
 * to full spellings or initials. If any of these steps yields nullptr, the fallback filters the
 * original text instead. Intermediate buffers come from malloc and are freed by the function that
 * receives them.
 */
#include "运行时支持库/原生/拼音.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {
namespace 拼音 {
namespace {

// Set by the first transliteration and never reset; the handle is never closed.
bool 已尝试加载 = false;
// Null both before the first attempt and after a failed one; 已尝试加载 tells the two apart, so a
// failed load is not repeated.
void* 框架 = nullptr;

constexpr char 框架路径[] = "/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation";

bool 是字母或数字(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char 小写(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

// Looks every entry point up again on each call, as the loaded library may
// lack some of them.
bool 查找接口(void* 句柄, 转写接口& 接口) {
  auto 查 = [&](const char* 名, auto& 目标) {
    void* 符号 = dlsym(句柄, 名);
    if (符号) 目标 = reinterpret_cast<std::remove_reference_t<decltype(目标)>>(符号);
    return 符号 != nullptr;
  };
  void* 转拉丁 = nullptr;
  void* 去组合符 = nullptr;
  // The chain stops at the first missing symbol and leaves 接口 partly filled, so it may be used
  // only when this function returns true.
  bool 齐全 = 查("CFStringCreateMutable", 接口.CFStringCreateMutable) &&
              查("CFStringAppendCString", 接口.CFStringAppendCString) &&
              查("CFStringTransform", 接口.CFStringTransform) && 查("CFStringGetLength", 接口.CFStringGetLength) &&
              查("CFStringGetMaximumSizeForEncoding", 接口.CFStringGetMaximumSizeForEncoding) &&
              查("CFStringGetCString", 接口.CFStringGetCString) && 查("CFRelease", 接口.CFRelease) &&
              查("kCFStringTransformToLatin", 转拉丁) && 查("kCFStringTransformStripCombiningMarks", 去组合符);
  if (!齐全) return false;
  接口.kCFStringTransformToLatin = *static_cast<const void* const*>(转拉丁);
  接口.kCFStringTransformStripCombiningMarks = *static_cast<const void* const*>(去组合符);
  return true;
}

// The framework's transform of the text, or nullptr when it is absent or fails.
char* 苹果系统转拼音(const char* 文字) {
  if (!已尝试加载) {
    已尝试加载 = true;
    框架 = dlopen(框架路径, RTLD_LAZY | RTLD_LOCAL);
  }
  if (!框架) return nullptr;
  转写接口 接口{};
  if (!查找接口(框架, 接口)) return nullptr;
  return 以接口转拉丁(接口, 文字);
}

字符串 拼写转棠舟值(const 字符串& 文字, bool 首字母) {
  const char* 文 = 文字.c_str();  // up to the first NUL byte
  char* 拼写 = nullptr;
  if (char* 拉丁 = 苹果系统转拼音(文)) {
    拼写 = 过滤拉丁拼写(拉丁, 首字母);
    std::free(拉丁);
  }
  // Only nullptr leads to the fallback; a filtered result that is merely empty is kept. The
  // fallback never returns nullptr, so strlen below has a buffer to read.
  if (!拼写) 拼写 = 拼写后备(文);
  const std::size_t 长 = std::strlen(拼写);
  if (长 > 字节串长度上限) 原生失败("字节串长度超过运行时上限");
  字符串 结果(拼写, 长);
  std::free(拼写);
  return 结果;
}

}  // namespace

char* 以接口转拉丁(const 转写接口& 接口, const char* 文字) {
  void* 串 = 接口.CFStringCreateMutable(nullptr, 0);
  if (!串) return nullptr;
  接口.CFStringAppendCString(串, 文字, UTF8编码);
  char* 缓冲 = nullptr;
  // The order matters: the first transform may produce toned letters, such as "nǐ hǎo" for 你好, and
  // the second then reduces them to "ni hao".
  if (接口.CFStringTransform(串, nullptr, 接口.kCFStringTransformToLatin, 0) &&
      接口.CFStringTransform(串, nullptr, 接口.kCFStringTransformStripCombiningMarks, 0)) {
    const long 大小 = 接口.CFStringGetMaximumSizeForEncoding(接口.CFStringGetLength(串), UTF8编码);
    // The extra byte holds the terminating NUL. A negative size skips the allocation and leaves 缓冲
    // null, which reports failure.
    if (大小 >= 0) 缓冲 = static_cast<char*>(std::malloc(static_cast<std::size_t>(大小) + 1));
    if (缓冲 && !接口.CFStringGetCString(串, 缓冲, 大小 + 1, UTF8编码)) {
      std::free(缓冲);
      缓冲 = nullptr;
    }
  }
  // Success and failure both pass through here once 串 exists, so it is released exactly once.
  接口.CFRelease(串);
  return 缓冲;
}

char* 过滤拉丁拼写(const char* 拼写, bool 首字母) {
  const std::size_t 长 = std::strlen(拼写);
  char* 出 = static_cast<char*>(std::malloc(长 + 1));
  if (!出) return nullptr;
  std::size_t k = 0;
  for (std::size_t i = 0; i < 长; ++i) {
    const unsigned char c = static_cast<unsigned char>(拼写[i]);
    if (!是字母或数字(c)) continue;
    // The test looks at the preceding input byte, not at the output, so dropped separators still
    // start a new run: "ni hao" gives "nh". Letters and digits share a run, so "d9" gives only
    // "d".
    if (首字母 && i > 0 && 是字母或数字(static_cast<unsigned char>(拼写[i - 1]))) continue;
    出[k++] = 小写(c);
  }
  出[k] = '\0';
  return 出;
}

char* 拼写后备(const char* 文字) {
  const std::size_t 长 = std::strlen(文字);
  char* 出 = static_cast<char*>(std::malloc(长 + 1));
  if (!出) 原生失败("无法为拉丁拼写分配内存");
  std::size_t k = 0;
  for (std::size_t i = 0; i < 长;) {
    const unsigned char c = static_cast<unsigned char>(文字[i]);
    if (c < 128) {
      if (是字母或数字(c)) 出[k++] = 小写(c);
      ++i;
      continue;
    }
    // The lead byte alone decides the step: E4 skips three bytes, while a stray continuation byte
    // skips one, so the loop always advances.
    const std::size_t 跳 = c >= 0xC0 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF7 ? 4 : 1;
    // A sequence cut short by the end of the text never skips past its end.
    i = i + 跳 < 长 ? i + 跳 : 长;
  }
  出[k] = '\0';
  return 出;
}

bool 已尝试加载框架() { return 已尝试加载; }

}  // namespace 拼音

// With the framework 你好 can give "nihao" here and "nh" below; through the fallback both functions
// return the same text.
字符串 棠舟_字符串转无调拼音(const 字符串& 文字) { return 拼音::拼写转棠舟值(文字, false); }
字符串 棠舟_字符串转拼音首字母(const 字符串& 文字) { return 拼音::拼写转棠舟值(文字, true); }

}  // namespace 棠舟
