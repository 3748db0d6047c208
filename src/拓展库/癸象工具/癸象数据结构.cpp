#include "拓展库/癸象工具/癸象数据结构.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "标准库/数据结构/小数操作.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "运行时支持库/原生/字符串.hpp"

namespace 棠舟 {

癸象::构造器 癸象::构造器号() const {
  if (!节点_) return 空号;
  return static_cast<构造器>(内容().index() + 2);
}

癸象 癸象爻(爻 真假) { return 癸象(癸象::变体(std::in_place_type<爻>, 真假)); }
癸象 癸象整数(整数 数) { return 癸象(癸象::变体(std::in_place_type<整数>, 数)); }
癸象 癸象小数(小数 数) { return 癸象(癸象::变体(std::in_place_type<小数>, 数)); }
癸象 癸象字符串(字符串 串) { return 癸象(癸象::变体(std::in_place_type<字符串>, std::move(串))); }
癸象 癸象数组(列<癸象> 数组) { return 癸象(癸象::变体(std::in_place_type<列<癸象>>, std::move(数组))); }
癸象 癸象对象(列<癸象成员> 字段) { return 癸象(癸象::变体(std::in_place_type<列<癸象成员>>, std::move(字段))); }

namespace {

// The escape of a byte, or nullptr when it stands for itself. Only ASCII bytes
// are escaped, and each such byte is escaped wherever it stands, so a string
// always ends at its own closing quote.
const char* 转义形式(unsigned char b) {
  switch (b) {
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '"': return "\\\"";
    default: return nullptr;
  }
}

// Appends the escaped text and returns its length.
std::size_t 写转义(std::string& 出, const 字符串& 串) {
  const std::size_t 起点 = 出.size();
  const char* p = 串.data();
  const char* 末 = p + 串.size();
  const char* 段首 = p;
  for (; p != 末; ++p) {
    const char* 形式 = 转义形式(static_cast<unsigned char>(*p));
    if (形式 == nullptr) continue;
    出.append(段首, p);
    出.append(形式, 2);
    段首 = p + 1;
  }
  出.append(段首, 末);
  return 出.size() - 起点;
}

// Every text of the writer is one join of pieces; a join longer than the
// run-time limit ends the program as any join does. The check sees only the
// total, which is all the join's check depends on.
void 检查拼接(std::uint64_t 总长) {
  拼接长度计 计(通字符拼接超限);
  计.加(总长);
  计.结束();
}

// A quoted string: the escaped text is one join, the quotes around it another.
void 写串(std::string& 出, const 字符串& 串) {
  出 += '"';
  const std::size_t 长 = 写转义(出, 串);
  检查拼接(长);
  检查拼接(长 + 2);
  出 += '"';
}

// One open array or object of the walk.
struct 帧 {
  bool 是对象;
  列<癸象>::迭代器 元素, 元素末;
  列<癸象成员>::迭代器 成员, 成员末;
  std::size_t 内起点;    // where the joined inner text begins
  std::size_t 成员起点;  // where the current member's text begins
  bool 首个 = true;
  bool 成员未结 = false;  // a member's value has been written, its join not yet checked
};

}  // namespace

字符串 癸象字符串转义(const 字符串& 串) {
  std::string 出;
  出.reserve(串.size());
  const std::size_t 长 = 写转义(出, 串);
  检查拼接(长);
  return 出;
}

// An explicit stack of open containers, so that the depth of a value costs
// heap, not machine stack.
字符串 癸象表示(const 癸象& 值) {
  std::string 出;
  std::vector<帧> 栈;
  auto 写值 = [&](const 癸象& v) {
    switch (v.构造器号()) {
      case 癸象::空号: 出 += "null"; break;
      case 癸象::爻号: 出 += v.真假() ? "true" : "false"; break;
      case 癸象::整数号: 出 += 整数操作_表示(v.整数值()); break;
      case 癸象::小数号: 出 += 小数表示(v.小数值()); break;
      case 癸象::字符串号: 写串(出, v.串()); break;
      case 癸象::数组号:
        出 += '[';
        栈.push_back(帧{阴, v.数组().begin(), v.数组().end(), {}, {}, 出.size(), 0});
        break;
      case 癸象::对象号:
        出 += '{';
        栈.push_back(帧{阳, {}, {}, v.字段().begin(), v.字段().end(), 出.size(), 0});
        break;
    }
  };
  写值(值);
  while (!栈.empty()) {
    帧& 顶 = 栈.back();
    if (顶.成员未结) {
      检查拼接(出.size() - 顶.成员起点);
      顶.成员未结 = 阴;
    }
    const bool 还有 = 顶.是对象 ? 顶.成员 != 顶.成员末 : 顶.元素 != 顶.元素末;
    if (!还有) {
      const std::size_t 内长 = 出.size() - 顶.内起点;
      检查拼接(内长);
      检查拼接(内长 + 2);
      出 += 顶.是对象 ? '}' : ']';
      栈.pop_back();
      continue;
    }
    if (!顶.首个) 出 += ',';
    顶.首个 = 阴;
    if (顶.是对象) {
      const 癸象成员& 成员 = *顶.成员++;
      顶.成员起点 = 出.size();
      顶.成员未结 = 阳;
      出 += '"';
      检查拼接(写转义(出, 成员.first));
      出 += "\":";
      写值(成员.second);  // may push: 顶 is not used after this
    } else {
      const 癸象& 元素 = *顶.元素++;
      写值(元素);
    }
  }
  return 出;
}

void 值转储<癸象>::写(std::string& 出, const 癸象& v, 整数 深度) {
  switch (v.构造器号()) {
    case 癸象::空号: 转储构造器(出, 深度, 1); break;
    case 癸象::爻号: 转储构造器(出, 深度, 2, v.真假()); break;
    case 癸象::整数号: 转储构造器(出, 深度, 3, v.整数值()); break;
    case 癸象::小数号: 转储构造器(出, 深度, 4, v.小数值()); break;
    case 癸象::字符串号: 转储构造器(出, 深度, 5, v.串()); break;
    case 癸象::数组号: 转储构造器(出, 深度, 6, v.数组()); break;
    case 癸象::对象号: 转储构造器(出, 深度, 7, v.字段()); break;
  }
}

}  // namespace 棠舟
