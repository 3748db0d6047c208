#include "标准库/操作系统/路径.hpp"

#include <string_view>
#include <utility>

#include "标准库/控制/惰性求值.hpp"
#include "标准库/操作系统/系统名称.hpp"

namespace 棠舟 {
namespace {

bool 是续字节(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character that begins at byte i is the one ASCII byte c: the byte is c
// and no continuation byte follows it.
bool 是该字符(std::string_view 文字, std::size_t i, char c) {
  return i < 文字.size() && 文字[i] == c && (i + 1 == 文字.size() || !是续字节(文字[i + 1]));
}

// The byte where the character after the one beginning at i begins.
std::size_t 下个字符(std::string_view 文字, std::size_t i) {
  std::size_t j = i + 1;
  while (j < 文字.size() && 是续字节(文字[j])) ++j;
  return j;
}

char 分隔符字节() { return 路径分隔符[0]; }

// The byte offset of the last separator character, or npos.
std::size_t 末分隔符(std::string_view 路径) {
  const char s = 分隔符字节();
  for (std::size_t i = 路径.size(); i-- > 0;) {
    if (是该字符(路径, i, s)) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void 初始化路径() {
  字符串 分隔符 = 行(当前系统是微软Windows) ? "\\" : "/";
  路径_值::路径分隔符 = std::move(分隔符);
}

字符串 获取文件夹名(const 字符串& 路径) {
  const std::size_t i = 末分隔符(路径);
  return i == std::string_view::npos ? 字符串() : 路径.substr(0, i);
}

字符串 获取文件名(const 字符串& 路径) {
  const std::size_t i = 末分隔符(路径);
  // 获取文件夹名 is "" both without a separator and with one only at the start.
  if (i == std::string_view::npos || i == 0) return 路径;
  return 路径.substr(i + 1);
}

字符串 路径合并(const 字符串& 前, const 字符串& 后) {
  const char s = 分隔符字节();
  std::string_view 余 = 后;
  for (;;) {
    if (余 == ".") return 前;
    if (余.size() >= 2 && 余[0] == '.' && 是该字符(余, 1, s)) {
      余.remove_prefix(2);
      continue;
    }
    break;
  }
  const bool 前以分隔符结尾 = !前.empty() && 前.back() == s;
  const bool 后以分隔符开头 = 是该字符(余, 0, s);
  if (前以分隔符结尾 && 后以分隔符开头) 余.remove_prefix(1);
  const bool 加分隔符 = !前以分隔符结尾 && !后以分隔符开头;
  字符串 结果;
  结果.reserve(前.size() + 加分隔符 + 余.size());
  结果.append(前.data(), 前.size());
  if (加分隔符) 结果.push_back(s);
  结果.append(余.data(), 余.size());
  return 结果;
}

爻 路径名是绝对路径(const 字符串& 路径) {
  const std::string_view p = 路径;
  if (是该字符(p, 0, '/')) return 阳;
  if (!p.empty()) {
    const std::size_t 第二 = 下个字符(p, 0);
    if (是该字符(p, 第二, ':') && 是该字符(p, 第二 + 1, '/')) return 阳;
  }
  return p.substr(0, 7) == "file://" && 是该字符(p, 6, '/');
}

}  // namespace 棠舟
