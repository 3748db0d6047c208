#include "标准库/数据结构/字符串术.hpp"

#include <cstring>

#include "标准库/语言核心/异常.hpp"
#include "运行时支持库/原生/字节串.hpp"
#include "运行时支持库/原生/拼音.hpp"

namespace 棠舟 {
namespace {

using 视 = std::string_view;

// A match of some bytes at p..e is a match of characters when both ends are
// character boundaries of t.
bool 是字符终点(视 t, std::size_t e) { return e == t.size() || !是续字节(static_cast<unsigned char>(t[e])); }
bool 字符对齐(视 t, std::size_t p, std::size_t e) { return 是字符起点(t, p) && 是字符终点(t, e); }

// The offset after k characters from the boundary p, or npos when the text
// has fewer.
std::size_t 跳过字符(视 t, std::size_t p, std::uint64_t k) {
  for (; k > 0; --k) {
    if (p == t.size()) return 视::npos;
    p = 字符终点(t, p);
  }
  return p;
}

[[noreturn]] void 索引异常() { 发生事故("索引异常"); }

}  // namespace

列<字符串> 串转通字符(const 字符串& 文字) {
  const 视 t(文字);
  列构造器<字符串> 构造;
  for (std::size_t p = 0; p < t.size();) {
    const std::size_t q = 字符终点(t, p);
    构造.加(字符串(t.substr(p, q - p)));
    p = q;
  }
  return 构造.完成();
}

字符串 通字符转串(const 列<字符串>& 各串) {
  拼接长度计 长度(通字符拼接超限);
  for (const 字符串& s : 各串) 长度.加(s.size());
  字符串 结果;
  结果.reserve(长度.结束());
  for (const 字符串& s : 各串) 结果 += s;
  return 结果;
}

字符串 合并片段(std::initializer_list<视> 片段) {
  拼接长度计 长度(通字符拼接超限);
  for (视 s : 片段) 长度.加(s.size());
  字符串 结果;
  结果.reserve(长度.结束());
  for (视 s : 片段) 结果 += s;
  return 结果;
}

字符串 字符串拼接(const 字符串& 甲, const 字符串& 乙) { return 棠舟_字符串拼接(甲, 乙); }

字符串 间合(const 字符串& 分隔符, const 列<字符串>& 各串) {
  // The list x1, s, x2, s, …, xn joined.
  拼接长度计 长度(通字符拼接超限);
  bool 首个 = true;
  for (const 字符串& s : 各串) {
    if (!首个) 长度.加(分隔符.size());
    长度.加(s.size());
    首个 = false;
  }
  字符串 结果;
  结果.reserve(长度.结束());
  首个 = true;
  for (const 字符串& s : 各串) {
    if (!首个) 结果 += 分隔符;
    结果 += s;
    首个 = false;
  }
  return 结果;
}

爻 串组相等(const 列<字符串>& 甲, const 列<字符串>& 乙) {
  auto i = 甲.begin(), j = 乙.begin();
  for (; i != 甲.end() && j != 乙.end(); ++i, ++j) {
    if (!字符串相等吗(*i, *j)) return 阴;
  }
  return i == 甲.end() && j == 乙.end();
}

爻 串结尾是它吗(const 字符串& 后缀, const 字符串& 文字) {
  const 视 t(文字), s(后缀);
  if (s.size() > t.size()) return 阴;
  const std::size_t 起 = t.size() - s.size();
  // Inside the suffix the boundaries agree byte for byte; its first character
  // must begin where one of the text's does.
  return t.substr(起) == s && (s.empty() || 是字符起点(t, 起));
}

爻 串开头是它吗(const 字符串& 前缀, const 字符串& 文字) {
  const 视 t(文字), s(前缀);
  if (s.empty()) return 阳;
  if (s.size() > t.size()) return 阴;
  // The prefix's last character must end where one of the text's does.
  return t.substr(0, s.size()) == s && 是字符终点(t, s.size());
}

字符串 去除串结尾(const 字符串& 后缀, const 字符串& 文字) {
  const 视 t(文字);
  const std::size_t 去 = 字符个数(后缀), 共 = 字符个数(t);
  if (去 > 共) 索引异常();
  return 字符串(t.substr(0, 跳过字符(t, 0, 共 - 去)));
}

字符串 去除串开头(const 字符串& 前缀, const 字符串& 文字) {
  const 视 t(文字);
  const std::size_t p = 跳过字符(t, 0, 字符个数(前缀));
  if (p == 视::npos) 索引异常();
  return 字符串(t.substr(p));
}

字符串 表示串(const 字符串& 文字) {
  static constexpr 视 换行 = "「：换行：」", 制表 = "「：制表：」", 右括 = "「：』：」", 左括冒号 = "「：「：：」";
  const 视 t(文字);
  拼接长度计 长度(通字符拼接超限);
  字符串 结果 = "『";
  长度.加(结果.size());
  auto 放 = [&](视 片) {
    长度.加(片.size());
    结果 += 片;
  };
  for (std::size_t p = 0; p < t.size();) {
    const std::size_t q = 字符终点(t, p);
    const 视 c = t.substr(p, q - p);
    if (c == "\n") {
      放(换行);
    } else if (c == "\t") {
      放(制表);
    } else if (c == "』") {
      放(右括);
    } else if (c == "「" && q < t.size() && t.substr(q, 字符终点(t, q) - q) == "：") {
      放(左括冒号);
      p = 字符终点(t, q);
      continue;
    } else {
      放(c);
    }
    p = q;
  }
  放("』");
  长度.结束();
  return 结果;
}

字符串 获取子字符串(整数 起, 整数 止, const 字符串& 文字) {
  const 视 t(文字);
  if (起 < 0) 索引异常();
  const std::size_t p = 跳过字符(t, 0, static_cast<std::uint64_t>(起));
  if (p == 视::npos) 索引异常();
  // 取 with a negative count never reaches 0 and keeps everything.
  const 整数 个数 = static_cast<整数>(static_cast<std::uint64_t>(止) - static_cast<std::uint64_t>(起));
  if (个数 < 0) return 字符串(t.substr(p));
  std::size_t q = p;
  for (整数 k = 0; k < 个数 && q < t.size(); ++k) q = 字符终点(t, q);
  return 字符串(t.substr(p, q - p));
}

整数 串长度(const 字符串& 文字) { return static_cast<整数>(字符个数(文字)); }

或可有<整数> 搜索单个(爻 从左, const 字符串& 针, const 字符串& 文字) {
  const 视 t(文字), n(针);
  if (t.empty()) return 可无;
  if (n.empty()) return 可有(从左 ? 整数{0} : static_cast<整数>(字符个数(t)) - 1);
  auto 位置 = [&](std::size_t p) { return 可有(static_cast<整数>(字符个数(t.substr(0, p)))); };
  if (从左) {
    for (std::size_t p = t.find(n); p != 视::npos; p = t.find(n, p + 1)) {
      if (字符对齐(t, p, p + n.size())) return 位置(p);
    }
  } else {
    for (std::size_t p = t.rfind(n); p != 视::npos; p = p == 0 ? 视::npos : t.rfind(n, p - 1)) {
      if (字符对齐(t, p, p + n.size())) return 位置(p);
    }
  }
  return 可无;
}

整数 字符转整数(const 字符串& 文字, 整数 i) {
  if (i > 字符串术_字节长度(文字)) 发生事故("序数超出范围");
  return 棠舟_字符转整数(文字, i);
}

字符串 字符串转无调拼音(const 字符串& 文字) { return 棠舟_字符串转无调拼音(文字); }
字符串 字符串转拼音首字母(const 字符串& 文字) { return 棠舟_字符串转拼音首字母(文字); }

爻 串是模糊子序列吗(const 字符串& 查询, const 字符串& 目标) {
  const 视 q(查询), t(目标);
  std::size_t i = 0, j = 0;
  while (i < q.size()) {
    if (j == t.size()) return 阴;
    const std::size_t i2 = 字符终点(q, i), j2 = 字符终点(t, j);
    if (q.substr(i, i2 - i) == t.substr(j, j2 - j)) i = i2;
    j = j2;
  }
  return 阳;
}

爻 串含非阿斯基字符吗(const 字符串& 文字) {
  // The first byte of a character is byte 0 or a non-continuation byte; above
  // 127 the latter are 0xC0 … 0xFF.
  const 视 t(文字);
  if (t.empty()) return 阴;
  if (static_cast<unsigned char>(t[0]) > 127) return 阳;
  for (char c : t) {
    if (static_cast<unsigned char>(c) >= 0xC0) return 阳;
  }
  return 阴;
}

字符串 串查找替换(const 字符串& 文字, const 字符串& 查找, const 字符串& 替换) {
  const 视 t(文字), q(查找), r(替换);
  if (t.empty()) return 字符串();
  if (q.empty()) 发生事故("查找内容不可为空");
  拼接长度计 长度(通字符拼接超限);
  字符串 结果;
  auto 放 = [&](视 片) {
    长度.加(片.size());
    结果 += 片;
  };
  // Every character from 当前 up to the next aligned occurrence is copied as it is.
  std::size_t 当前 = 0;
  for (;;) {
    std::size_t p = t.find(q, 当前);
    while (p != 视::npos && !字符对齐(t, p, p + q.size())) p = t.find(q, p + 1);
    if (p == 视::npos) break;
    放(t.substr(当前, p - 当前));
    放(r);
    当前 = p + q.size();
  }
  放(t.substr(当前));
  长度.结束();
  return 结果;
}

字符串 列括起(const 字符串& 中) {
  // "【" + 中, then + "】": two concatenations, each checked.
  constexpr 视 左 = "【", 右 = "】";
  检查拼接长度(左.size(), 中.size(), "字符串拼接结果超过运行时长度上限");
  检查拼接长度(左.size() + 中.size(), 右.size(), "字符串拼接结果超过运行时长度上限");
  字符串 结果;
  结果.reserve(左.size() + 中.size() + 右.size());
  结果 += 左;
  结果 += 中;
  结果 += 右;
  return 结果;
}

字符串 串列表示(const 列<字符串>& 各串) {
  return 多态列表示([](const 字符串& s) { return s; }, 各串);
}

}  // namespace 棠舟
