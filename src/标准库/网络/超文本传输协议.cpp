#include "标准库/网络/超文本传输协议.hpp"

#include <string_view>

#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

列<字符串> 按字符串分隔(const 字符串& 分隔符, const 字符串& 内容) {
  if (字符串相等吗(分隔符, "")) 发生事故("分隔符不可为空");
  // Each round searches the rest from the left and cuts there. The rest always
  // starts at a character boundary of 内容, so the boundaries of the rest are
  // those of 内容 and the search can run over 内容 itself.
  const std::string_view t(内容), s(分隔符);
  auto 对齐 = [&](std::size_t p) {
    const std::size_t e = p + s.size();
    return 是字符起点(t, p) && (e == t.size() || !是续字节(static_cast<unsigned char>(t[e])));
  };
  列构造器<字符串> 各段;
  std::size_t 起 = 0;
  for (;;) {
    std::size_t p = t.find(s, 起);
    while (p != std::string_view::npos && !对齐(p)) p = t.find(s, p + 1);
    if (p == std::string_view::npos) break;
    各段.加(字符串(t.substr(起, p - 起)));
    起 = p + s.size();
  }
  各段.加(字符串(t.substr(起)));
  return 各段.完成();
}

}  // namespace 棠舟
