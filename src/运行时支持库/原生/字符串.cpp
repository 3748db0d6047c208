/*
 * Measures, compares, searches, slices, joins and splits strings, and decodes JSON string
 * literals. Positions are byte offsets, and characters are found by looking for continuation bytes
 * alone, so malformed UTF-8 passes through. Splitting yields a two-slot array of elements and
 * count, the layout that the joining of characters reads back. Joins check the total length first,
 * reserve once, then copy. An offset outside the text ends in 原生失败, except in the match test,
 * which answers 阴.
 */
#include "运行时支持库/原生/字符串.hpp"

#include <cstring>

#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/字节串.hpp"

namespace 棠舟 {

std::size_t 字符个数(std::string_view t) {
  if (t.empty()) return 0;
  // Every non-continuation byte begins a character; so does byte 0 when a run
  // of continuation bytes opens the text.
  std::size_t n = 是续字节(static_cast<unsigned char>(t[0])) ? 1 : 0;
  for (char c : t) n += 是续字节(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

// Compares the piece with the room left instead of adding first, so the unsigned sum cannot wrap.
// With 4294967290 bytes counted, a piece of 5 is accepted and one of 6 is fatal.
void 拼接长度计::加(std::uint64_t 长) {
  constexpr std::uint64_t 最大总长 = 4294967295u;
  if (长 > 最大总长 - 总长_) 原生失败(超限消息_);
  总长_ += 长;
}

std::uint64_t 拼接长度计::结束() const {
  // 加 lets a total of exactly 4294967295 through, so the total is usable only once it has come
  // back from here.
  if (总长_ == 4294967295u) 原生失败("字节串长度超过运行时上限");
  return 总长_;
}

爻 棠舟_字符串相等(const 字符串& a, const 字符串& b) {
  // Equal sizes are established first, so memcmp stays inside both texts and a NUL counts as an
  // ordinary byte.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

爻 棠舟_是子字符串(const 字符串& 针, const 字符串& 草堆) {
  return std::string_view(草堆).find(std::string_view(针)) != std::string_view::npos;
}

整数 棠舟_字符串字节长度(const 字符串& s) { return static_cast<整数>(s.size()); }

整数 棠舟_字符转整数(const 字符串& s, 整数 i) {
  if (i < 0 || i > static_cast<整数>(s.size())) 原生失败("字符串取字节：序数越界");
  // The terminating NUL stands at offset size().
  return static_cast<unsigned char>(s.c_str()[i]);
}

字符串 棠舟_字节转字符串(整数 n) {
  // Zero is refused here, whereas 棠舟_字节串_单字节 accepts it.
  if (n < 1 || n > 255) 原生失败("字节转字符串只接受一至二百五十五之间的整数");
  return 字符串(1, static_cast<char>(n));
}

混合数组引用类 棠舟_获取通字符(const 字符串& s) {
  const std::string_view t(s);
  const 整数 个数 = static_cast<整数>(字符个数(t));
  // The array is sized by 字符个数 and filled by 字符终点; both must follow the same character rule or k
  // would miss 个数. Bytes 80 80 41 count as 2 and split into "80 80" and "41".
  数组引用类<字符串> 元素 = 数组引用类<字符串>::未初始化(个数);
  整数 k = 0;
  for (std::size_t p = 0; p < t.size();) {
    const std::size_t q = 字符终点(t, p);
    元素.写(k++, 字符串(t.substr(p, q - p)));
    p = q;
  }
  混合数组引用类 结果(2);
  结果.写(0, 元素);
  结果.写(1, 个数);
  return 结果;
}

字符串 棠舟_字符串拼接(const 字符串& a, const 字符串& b) {
  检查拼接长度(a.size(), b.size(), "字符串拼接结果超过运行时长度上限");
  字符串 结果;
  结果.reserve(a.size() + b.size());
  结果 += a;
  结果 += b;
  return 结果;
}

字符串 棠舟_通字符拼接(const 混合数组引用类& 数组) {
  const 数组引用类<字符串>& 元素 = 数组.读<数组引用类<字符串>>(0);
  const 整数 个数 = 数组.读<整数>(1);
  拼接长度计 长度(通字符拼接超限);
  for (整数 k = 0; k < 个数; ++k) 长度.加(元素.读(k).size());
  字符串 结果;
  结果.reserve(长度.结束());
  for (整数 k = 0; k < 个数; ++k) 结果 += 元素.读(k);
  return 结果;
}

整数 棠舟_字符串字节数组长度(const 字符串& s) { return static_cast<整数>(s.size()); }

可索引字符串 棠舟_字符串获取字节数组(字符串 s) { return 可索引字符串(std::move(s)); }

字符串 棠舟_子字符串从字节序数开始(const 字符串& s, 整数 i) {
  if (i < 0 || i > static_cast<整数>(s.size())) 原生失败("取子字符串：序数越界");
  return s.substr(static_cast<std::size_t>(i));
}

爻 棠舟_字符串匹配(const 字符串& s, 整数 i, const 字符串& 片段) {
  if (i < 0 || i > static_cast<整数>(s.size())) return 阴;
  const std::size_t p = static_cast<std::size_t>(i);
  // The range check above keeps this subtraction from wrapping, and the test keeps memcmp inside
  // s. An empty 片段 matches at every offset from 0 through the length.
  if (s.size() - p < 片段.size()) return 阴;
  return std::memcmp(s.data() + p, 片段.data(), 片段.size()) == 0;
}

字符串 棠舟_字符串获取字节序数当前字符(const 字符串& s, 整数 i) {
  if (i < 0 || i >= static_cast<整数>(s.size())) 原生失败("取 UTF-8 字符：序数越界");
  const std::size_t p = static_cast<std::size_t>(i);
  // The slice starts at i even inside a character: for E4 BD A0, offset 1 gives BD A0.
  return s.substr(p, 字符终点(s, p) - p);
}

namespace {

int 十六进制值(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of "\uXXXX" at t[p] (t[p] is the backslash), or -1.
long 读取码元(std::string_view t, std::size_t p) {
  // p must not exceed t.size(), or the subtraction wraps. The low-surrogate call meets this
  // because the first escape has already proved six bytes present.
  if (t.size() - p < 6 || t[p] != '\\' || t[p + 1] != 'u') return -1;
  long 值 = 0;
  for (std::size_t k = p + 2; k < p + 6; ++k) {
    const int d = 十六进制值(t[k]);
    if (d < 0) return -1;
    值 = 值 * 16 + d;
  }
  return 值;
}

// The lead byte carries the top bits and each later byte six more: 0x4F60 becomes E4 BD A0.
// Surrogates are not tested here; the caller filters them out.
void 写UTF8(字符串& 出, unsigned long 码) {
  if (码 < 0x80) {
    出 += static_cast<char>(码);
  } else if (码 < 0x800) {
    出 += static_cast<char>(0xC0 | (码 >> 6));
    出 += static_cast<char>(0x80 | (码 & 0x3F));
  } else if (码 < 0x10000) {
    出 += static_cast<char>(0xE0 | (码 >> 12));
    出 += static_cast<char>(0x80 | ((码 >> 6) & 0x3F));
    出 += static_cast<char>(0x80 | (码 & 0x3F));
  } else {
    出 += static_cast<char>(0xF0 | (码 >> 18));
    出 += static_cast<char>(0x80 | ((码 >> 12) & 0x3F));
    出 += static_cast<char>(0x80 | ((码 >> 6) & 0x3F));
    出 += static_cast<char>(0x80 | (码 & 0x3F));
  }
}

混合数组引用类 JSON结果(字符串 文字, 整数 字节数) {
  混合数组引用类 结果(2);
  结果.写(0, std::move(文字));
  结果.写(1, 字节数);
  return 结果;
}

}  // namespace

混合数组引用类 棠舟_字符串获取JSON字符串(const 字符串& s, 整数 i) {
  if (i < 0 || i >= static_cast<整数>(s.size())) 原生失败("JSON 字符串开始序数越界");
  const std::size_t 开 = static_cast<std::size_t>(i);
  if (s[开] != '"') 原生失败("JSON字符串必须以引号开始");

  // The closing quote first: a backslash skips the byte after it, whatever it is.
  std::size_t 闭 = 开 + 1;
  while (闭 < s.size() && s[闭] != '"') 闭 += s[闭] == '\\' ? 2 : 1;
  // A backslash as the last byte moves 闭 to size() + 1, hence >= and not ==.
  if (闭 >= s.size()) return JSON结果("JSON字符串必须以引号结束", 0);

  // Then the content; no escape makes the text longer than the literal.
  const std::string_view 内容 = std::string_view(s).substr(开 + 1, 闭 - 开 - 1);
  字符串 出;
  出.reserve(内容.size());
  for (std::size_t p = 0; p < 内容.size();) {
    if (内容[p] != '\\') {
      出 += 内容[p++];
      continue;
    }
    char 译 = 0;
    // p + 1 is always inside 内容: the scan for the closing quote stepped over backslashes in pairs,
    // so none can be the last byte.
    switch (内容[p + 1]) {
      case '"': 译 = '"'; break;
      case '\\': 译 = '\\'; break;
      case '/': 译 = '/'; break;
      case 'b': 译 = '\b'; break;
      case 'f': 译 = '\f'; break;
      case 'n': 译 = '\n'; break;
      case 'r': 译 = '\r'; break;
      case 't': 译 = '\t'; break;
      case 'u': {
        const long 高 = 读取码元(内容, p);
        // A low surrogate may only follow a high one, so meeting it first is an error.
        if (高 < 0 || (高 >= 0xDC00 && 高 <= 0xDFFF)) return JSON结果("JSON字符串中的转义字符不合法", 0);
        if (高 < 0xD800 || 高 > 0xDBFF) {
          写UTF8(出, static_cast<unsigned long>(高));
          p += 6;
          continue;
        }
        const long 低 = 读取码元(内容, p + 6);
        if (低 < 0xDC00 || 低 > 0xDFFF) return JSON结果("JSON字符串中的转义字符不合法", 0);
        // Each half supplies ten bits above 0x10000: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        写UTF8(出, 0x10000ul + ((static_cast<unsigned long>(高) - 0xD800) << 10) +
                       (static_cast<unsigned long>(低) - 0xDC00));
        p += 12;
        continue;
      }
      default: return JSON结果("JSON字符串中的转义字符不合法", 0);
    }
    出 += 译;
    p += 2;
  }
  // Both quotes are counted, so even an empty literal gives 2 and success never looks like the
  // error count 0.
  return JSON结果(std::move(出), static_cast<整数>(闭 - 开 + 1));
}

}  // namespace 棠舟
