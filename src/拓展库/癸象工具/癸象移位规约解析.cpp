/*
 * Reads JSON text one step at a time, deciding from the next character and the top few stack
 * entries. Opening brackets, strings, words and digits push entries; a comma or closing bracket
 * folds the finished value into the container beneath it. A number stays open on the stack until a
 * character that cannot extend it arrives. The callers repeat the step until it returns 阳 and only
 * then take the result; refused input leaves by a raised message instead. Lists passed in have the
 * stack's top at the head, while the machine keeps it at the back.
 */
#include "拓展库/癸象工具/癸象移位规约解析.hpp"

#include <algorithm>

#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/小数操作.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

const 字符串& 癸象移位规约解析_栈素::文字() const {
  // The first two alternatives have the same type, so they can be told apart only by index. An
  // element that is neither throws std::bad_variant_access.
  return 内容_.index() == 0 ? std::get<0>(内容_) : std::get<1>(内容_);
}

癸象移位规约解析_栈素 关键字(字符串 k) {
  return 癸象移位规约解析_栈素(癸象移位规约解析_栈素::变体(std::in_place_index<0>, std::move(k)));
}
癸象移位规约解析_栈素 未完成数字(字符串 d) {
  return 癸象移位规约解析_栈素(癸象移位规约解析_栈素::变体(std::in_place_index<1>, std::move(d)));
}
癸象移位规约解析_栈素 未完成数组(列<癸象> 元素) {
  return 癸象移位规约解析_栈素(癸象移位规约解析_栈素::变体(std::in_place_index<2>, std::move(元素)));
}
癸象移位规约解析_栈素 未完成对象(列<癸象成员> 成员) {
  return 癸象移位规约解析_栈素(癸象移位规约解析_栈素::变体(std::in_place_index<3>, std::move(成员)));
}
癸象移位规约解析_栈素 象(癸象 v) {
  return 癸象移位规约解析_栈素(癸象移位规约解析_栈素::变体(std::in_place_index<4>, std::move(v)));
}

namespace {

字符串 关键字表示(const 字符串& k) { return 字符串拼接("关键字", k); }
字符串 数字表示(const 字符串& d) { return 字符串拼接("未完成数字", d); }
字符串 数组表示(bool 空) { return 空 ? "未完成数组空" : "未完成数组"; }
字符串 对象表示(bool 空) { return 空 ? "未完成对象空" : "未完成对象"; }
字符串 象表示(const 癸象& v) { return 字符串拼接("象", 癸象表示(v)); }

// A number text holding a point is a decimal, any other an integer; both
// readings take the longest valid prefix and never fail.
癸象 数字值(const 字符串& d) {
  // One point anywhere makes a decimal: "1.2.3" reads as 1.2, while "007" reads as the integer 7.
  if (是子字符串吗(".", d)) return 癸象小数(理解小数(d));
  return 癸象整数(理解整数(d));
}

template <class T>
列<T> 成列(std::vector<T>&& 各项) {
  // The items are moved out, so the source vector must not be read for its values afterwards.
  列构造器<T> b;
  for (T& x : 各项) b.加(std::move(x));
  return b.完成();
}

bool 是数字字符(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

字符串 癸象移位规约解析_栈素表示(const 癸象移位规约解析_栈素& e) {
  switch (e.构造器号()) {
    case 癸象移位规约解析_栈素::关键字号: return 关键字表示(e.文字());
    case 癸象移位规约解析_栈素::未完成数字号: return 数字表示(e.文字());
    case 癸象移位规约解析_栈素::未完成数组号: return 数组表示(e.元素().是罄());
    case 癸象移位规约解析_栈素::未完成对象号: return 对象表示(e.成员().是罄());
    case 癸象移位规约解析_栈素::象号: break;
  }
  // 象号 leaves the switch and ends here, so the function returns a text on that path too.
  return 象表示(e.值());
}

void 值转储<癸象移位规约解析_栈素>::写(std::string& 出, const 癸象移位规约解析_栈素& e, 整数 深度) {
  switch (e.构造器号()) {
    case 癸象移位规约解析_栈素::关键字号: 转储构造器(出, 深度, 1, e.文字()); break;
    case 癸象移位规约解析_栈素::未完成数字号: 转储构造器(出, 深度, 2, e.文字()); break;
    case 癸象移位规约解析_栈素::未完成数组号: 转储构造器(出, 深度, 3, e.元素()); break;
    case 癸象移位规约解析_栈素::未完成对象号: 转储构造器(出, 深度, 4, e.成员()); break;
    case 癸象移位规约解析_栈素::象号: 转储构造器(出, 深度, 5, e.值()); break;
  }
}

癸象移位规约机::癸象移位规约机(const 列<癸象移位规约解析_栈素>& 栈, const 字符流& 流, std::size_t 消息上限)
    : 文本_(std::get<0>(流)), 长度_(std::get<1>(流)), 位置_(std::get<2>(流)), 消息上限_(消息上限) {
  for (const 癸象移位规约解析_栈素& e : 栈) {
    switch (e.构造器号()) {
      case 癸象移位规约解析_栈素::关键字号: 栈_.emplace_back(关键字帧{e.文字()}); break;
      case 癸象移位规约解析_栈素::未完成数字号: 栈_.emplace_back(数字帧{e.文字()}); break;
      case 癸象移位规约解析_栈素::未完成数组号:
        栈_.emplace_back(数组帧{std::vector<癸象>(e.元素().begin(), e.元素().end())});
        break;
      case 癸象移位规约解析_栈素::未完成对象号:
        栈_.emplace_back(对象帧{std::vector<癸象成员>(e.成员().begin(), e.成员().end())});
        break;
      case 癸象移位规约解析_栈素::象号: 栈_.emplace_back(象帧{e.值()}); break;
    }
  }
  // The loop pushed the top first. Reversing puts it at the back, where steps push and pop; the
  // contents of each container keep their order.
  std::reverse(栈_.begin(), 栈_.end());
}

字符流 癸象移位规约机::当前流() const { return 字符流(文本_, 长度_, 位置_); }

字符串 癸象移位规约机::栈文字(const 字符串& 分隔) const {
  // Appended in place: a list of one text per element costs several times the
  // joined text on a deep stack. The total is checked as the list join checks it.
  拼接长度计 长度(通字符拼接超限);
  字符串 出;
  bool 首个 = true;
  // The bound is tested between elements, so the last text added may run past it; 报告 makes the
  // exact cut.
  for (auto i = 栈_.rbegin(); i != 栈_.rend() && 出.size() < 消息上限_; ++i) {
    const 字符串 文字 = std::visit(
        [](const auto& f) -> 字符串 {
          using 型 = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<型, 关键字帧>) return 关键字表示(f.k);
          if constexpr (std::is_same_v<型, 数字帧>) return 数字表示(f.d);
          if constexpr (std::is_same_v<型, 数组帧>) return 数组表示(f.元素.empty());
          if constexpr (std::is_same_v<型, 对象帧>) return 对象表示(f.成员.empty());
          if constexpr (std::is_same_v<型, 象帧>) return 象表示(f.v);
        },
        *i);
    if (!首个) {
      长度.加(分隔.size());
      出 += 分隔;
    }
    长度.加(文字.size());
    出 += 文字;
    首个 = false;
  }
  // Below the bound, the loop can only have ended by running out of stack, so the counted length
  // is the full total.
  if (出.size() < 消息上限_) 长度.结束();
  return 出;
}

void 癸象移位规约机::报告(字符串 消息) const {
  if (消息.size() > 消息上限_) 消息.resize(消息上限_);
  发生事故(std::move(消息));
}

void 癸象移位规约机::不期待的字符() const {
  const 字符串& t = 文本_.文字();
  const std::size_t 起 = static_cast<std::size_t>(位置_);
  // Subtracting keeps the comparison from overflowing when the bound is the largest size_t. It
  // needs a position inside the text, which 走一步 has checked before coming here.
  const 字符串 余下 = 消息上限_ < t.size() - 起 ? t.substr(起, 消息上限_) : 字符流获取剩余字符串(当前流());
  const 字符串 栈 = 栈文字("|||||");
  报告(合并片段({"不期待的字符：", 余下, "\n\n，", 栈}));
}

癸象移位规约机::对象帧* 癸象移位规约机::键下的对象(std::size_t 键位) {
  // A caller may pass n - 1 with an empty stack; that wraps to the largest size_t and is refused
  // by the second test. Index 0 is refused because nothing lies beneath it to be the object.
  if (键位 < 1 || 键位 >= 栈_.size()) return nullptr;
  const 象帧* 键 = std::get_if<象帧>(&栈_[键位]);
  if (键 == nullptr || 键->v.构造器号() != 癸象::字符串号) return nullptr;
  return std::get_if<对象帧>(&栈_[键位 - 1]);
}

爻 癸象移位规约机::结束时一步() {
  // An open number is closed first and 阴 asks for another step, which then sees a finished value.
  // The new frame is complete before the assignment destroys the one 数 points to.
  if (数字帧* 数 = 栈_.empty() ? nullptr : std::get_if<数字帧>(&栈_.back())) {
    栈_.back() = 象帧{数字值(数->d)};
    return 阴;
  }
  // Success needs exactly one finished value. Empty text leaves none and "1 2" leaves two, so both
  // are reported.
  if (栈_.size() == 1) {
    if (象帧* 顶 = std::get_if<象帧>(&栈_.back())) {
      结果_ = 顶->v;
      return 阳;
    }
  }
  报告(字符串拼接("40不期待的文件结尾", 栈文字("+")));
}

// For "[1,2]" this runs eight times: five steps consume the characters, two close the numbers 1
// and 2 without moving, and the last one finds the end.
爻 癸象移位规约机::走一步() {
  if (位置_ == 长度_) return 结束时一步();
  const 字符串& t = 文本_.文字();
  // A position outside the text: the stream reader's own failure.
  if (位置_ < 0 || 位置_ >= static_cast<整数>(t.size())) (void)字符流获取下个字符(当前流());

  // The next character is the byte here and the continuation bytes after it;
  // it equals one of the automaton's ASCII characters only when it is that
  // one byte alone.
  const std::size_t p = static_cast<std::size_t>(位置_);
  const std::size_t 终 = 字符终点(t, p);
  const unsigned char 首 = static_cast<unsigned char>(t[p]);
  // '\0' marks whatever is not a single ASCII byte. It matches no case below, so "[" followed by a
  // stray 0x80 is refused as one character.
  const char c = 终 == p + 1 && 首 < 0x80 ? static_cast<char>(首) : '\0';
  const 整数 下个位置 = static_cast<整数>(终);

  // This comes before the switch, so no case below meets an open number on top. A blank therefore
  // separates "1 2" into two values.
  if (数字帧* 数 = 栈_.empty() ? nullptr : std::get_if<数字帧>(&栈_.back())) {
    if (c != '\0' && 是数字字符(c)) {  // 0a
      数->d += c;
      位置_ = 下个位置;
    } else {  // 0b: the character is looked at again by the next step
      栈_.back() = 象帧{数字值(数->d)};
    }
    return 阴;
  }

  // Taken once, before any change to the stack; the helpers below index from it and hold only
  // until the first push or pop.
  const std::size_t n = 栈_.size();
  // 4a and 6a: 象 v, 关键字 ":", 象 (癸象字符串 key), 未完成对象 m on top.
  auto 成员完成 = [&]() -> 对象帧* {
    if (n < 4 || !std::holds_alternative<象帧>(栈_[n - 1])) return nullptr;
    const 关键字帧* k = std::get_if<关键字帧>(&栈_[n - 2]);
    if (k == nullptr || k->k != ":") return nullptr;
    return 键下的对象(n - 3);
  };
  // 5b and 6b: 象 v, 未完成数组 items on top.
  auto 元素完成 = [&]() -> 数组帧* {
    if (n < 2 || !std::holds_alternative<象帧>(栈_[n - 1])) return nullptr;
    return std::get_if<数组帧>(&栈_[n - 2]);
  };
  // Moves the member under construction into m and leaves m on top.
  auto 收成员 = [&](对象帧& m) {
    // The value is moved out and the key copied before the resize destroys their entries.
    // Shrinking does not reallocate, so m stays valid: with n = 4, only the object at index 0
    // remains.
    癸象 v = std::move(std::get<象帧>(栈_[n - 1]).v);
    字符串 键 = std::get<象帧>(栈_[n - 3]).v.串();
    m.成员.emplace_back(std::move(键), std::move(v));
    栈_.resize(n - 3);
  };
  auto 收元素 = [&](数组帧& a) {
    a.元素.push_back(std::move(std::get<象帧>(栈_[n - 1]).v));
    栈_.pop_back();
  };

  // The cases that push a value do not check what lies beneath. A misplaced one is noticed later:
  // in "[1 2]" the "]" finds 2 lying on 1 instead of on the array.
  switch (c) {
    case '[':  // 1
      栈_.emplace_back(数组帧{});
      位置_ = 下个位置;
      return 阴;
    case '{':  // 2
      栈_.emplace_back(对象帧{});
      位置_ = 下个位置;
      return 阴;
    case '"': {  // 3
      std::pair<字符串, 字符流> 读 = 字符流获取癸象字符串(当前流());
      栈_.emplace_back(象帧{癸象字符串(std::move(读.first))});
      // The string reader has consumed the whole literal, so the position comes from the stream it
      // returns.
      位置_ = std::get<2>(读.second);
      return 阴;
    }
    case '}':
      if (对象帧* m = 成员完成()) {  // 4a
        收成员(*m);
        栈_.back() = 象帧{癸象对象(成列(std::move(std::get<对象帧>(栈_.back()).成员)))};
        位置_ = 下个位置;
        return 阴;
      }
      // Only an object without members may close directly. After a comma the object is on top but
      // not empty, which is how a trailing comma is refused.
      if (对象帧* m = n == 0 ? nullptr : std::get_if<对象帧>(&栈_.back()); m && m->成员.empty()) {  // 4b
        栈_.back() = 象帧{癸象对象(罄)};
        位置_ = 下个位置;
        return 阴;
      }
      break;
    case ']':
      if (数组帧* a = n == 0 ? nullptr : std::get_if<数组帧>(&栈_.back()); a && a->元素.empty()) {  // 5a
        栈_.back() = 象帧{癸象数组(罄)};
        位置_ = 下个位置;
        return 阴;
      }
      // The value on top is the last element, not yet in the array, so it is folded in before the
      // array is closed.
      if (数组帧* a = 元素完成()) {  // 5b
        收元素(*a);
        栈_.back() = 象帧{癸象数组(成列(std::move(std::get<数组帧>(栈_.back()).元素)))};
        位置_ = 下个位置;
        return 阴;
      }
      break;
    case ',':
      // Folding leaves the open container on top, ready for the next key or element.
      if (对象帧* m = 成员完成()) {  // 6a
        收成员(*m);
        位置_ = 下个位置;
        return 阴;
      }
      if (数组帧* a = 元素完成()) {  // 6b
        收元素(*a);
        位置_ = 下个位置;
        return 阴;
      }
      break;
    case ':':  // 7
      // A colon is accepted only straight after a string lying on an open object, so "{1:2}" and a
      // second colon are refused here.
      if (键下的对象(n - 1) != nullptr) {
        栈_.emplace_back(关键字帧{":"});
        位置_ = 下个位置;
        return 阴;
      }
      break;
    case ' ':
    case '\t':
    case '\n':
    case '\r':  // 8
      位置_ = 下个位置;
      return 阴;
    case 'n':
    case 't':
    case 'f': {  // 9, 10, 11
      const char* 词 = c == 'n' ? "null" : c == 't' ? "true" : "false";
      const 字符流 流 = 当前流();
      // The first letter only picks the candidate; the whole word must match. What follows is left
      // to the next step, so "nullx" is refused at the x.
      if (!字符流匹配字符串(流, 词)) break;
      栈_.emplace_back(象帧{c == 'n' ? 癸象(癸象空) : 癸象爻(c == 't')});
      位置_ = std::get<2>(字符流前进字符串(流, 词));
      return 阴;
    }
    default:
      // Signs and exponent letters do not count as number characters, so "-1" is refused at once
      // and "1e5" at the e.
      if (c != '\0' && 是数字字符(c)) {  // 12
        栈_.emplace_back(数字帧{字符串(1, c)});
        位置_ = 下个位置;
        return 阴;
      }
      break;
  }
  // The breaks above all end here, and this call does not return.
  不期待的字符();
}

癸象 移位规约(const 列<癸象移位规约解析_栈素>& 栈, const 字符流& 流) {
  癸象移位规约机 机(栈, 流);
  while (!机.走一步()) {}
  return 机.结果();
}

癸象 癸象移位规约解析(const 字符串& 文本) { return 移位规约(罄, 创建字符流(文本)); }

// The second function gets the raised message, cuts it and raises it again, so a refusal still
// reaches the caller as a failure.
癸象 癸象移位规约解析_消息限长(const 字符串& 文本, std::size_t 消息上限) {
  // The machine bounds the messages it builds; the string reader's few fixed
  // messages are cut here.
  return 尝试运行(
      [&]() -> 癸象 {
        癸象移位规约机 机(罄, 创建字符流(文本), 消息上限);
        while (!机.走一步()) {}
        return 机.结果();
      },
      [&](const 字符串& 消息) -> 癸象 { 发生事故(消息.substr(0, 消息上限)); });
}

}  // namespace 棠舟
