#include "编译器核心/编译步骤/语法分析/词法解析.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"
#include "运行时支持库/原生/字符串.hpp"

namespace 棠舟 {
namespace {

using 视 = std::string_view;

// The scans run over one of two cursors with the same four operations: is the
// input used up, the current character, step past it, and is the character
// after it exactly s.

// Over the bytes of a text, always at a character's first byte.
class 字节游标 {
 public:
  explicit 字节游标(视 文) : 文_(文) {}
  bool 空() const { return 位_ >= 文_.size(); }
  视 字() const { return 文_.substr(位_, 字符终点(文_, 位_) - 位_); }
  void 进() { 位_ = 字符终点(文_, 位_); }
  bool 次字是(视 s) const {
    const std::size_t 次 = 字符终点(文_, 位_);
    if (次 >= 文_.size()) return false;
    return 文_.substr(次, 字符终点(文_, 次) - 次) == s;
  }
  列<字符串> 余下() const { return 串转通字符(字符串(文_.substr(位_))); }

 private:
  视 文_;
  std::size_t 位_ = 0;
};

// Over a list of characters, compared element by element.
class 列游标 {
 public:
  explicit 列游标(const 列<字符串>& 列) : 当前_(列.begin()) {}
  bool 空() const { return 当前_ == 列<字符串>::迭代器(); }
  视 字() const { return *当前_; }
  void 进() { ++当前_; }
  bool 次字是(视 s) const {
    auto 次 = 当前_;
    ++次;
    return 次 != 列<字符串>::迭代器() && 视(*次) == s;
  }
  列<字符串> 余下() const { return 当前_.余下(); }

 private:
  列<字符串>::迭代器 当前_;
};

constexpr 视 冒号 = "：";

template <class 游标>
字符串 扫描转义(游标& 入) {
  字符串 序列;
  for (;;) {
    if (入.空()) 发生事故("未关闭的字符串转义序列");
    const 视 c = 入.字();
    if (c == 冒号 && 入.次字是("」")) {
      入.进();
      入.进();
      return 解析转义序列(序列);
    }
    序列 += c;
    入.进();
  }
}

// A lexeme's text. A short one met before on this thread is the same 共享名:
// a file's keywords, and the short names and strings it repeats, hold one
// text for all their lexemes (and a name's number is found once for them).
// The table is small and indexed by the text's hash, an entry taken over by
// the next text that lands on it, so no lookup grows with the input.
共享名 文字于(字符串 文) {
  constexpr std::size_t 短 = 15;
  constexpr std::size_t 格数 = 1024;
  if (文.size() > 短) return 共享名(std::move(文));
  static thread_local std::array<共享名, 格数> 表;
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : 文) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  共享名& 格 = 表[(h ^ (h >> 32)) & (格数 - 1)];
  if (!格.是可有() || 格.文字() != 文) 格 = 共享名(std::move(文));
  return 格;
}

template <class 游标>
表达式 扫描字符串(游标& 入) {
  字符串 文;
  for (;;) {
    if (入.空()) 发生事故("未关闭的字符串");
    const 视 c = 入.字();
    if (c == "』") {
      入.进();
      return 式节点(字符串节点(文字于(std::move(文))), 罄);
    }
    if (c == "「" && 入.次字是(冒号)) {
      入.进();
      入.进();
      文 += 扫描转义(入);
      continue;
    }
    文 += c;
    入.进();
  }
}

template <class 游标>
表达式 扫描标识符(游标& 入) {
  字符串 名;
  for (;;) {
    if (入.空()) 发生事故("未关闭的标识符");
    const 视 c = 入.字();
    入.进();
    if (c == "」") return 自由变量(文字于(std::move(名)));
    名 += c;
  }
}

struct 注释扫描结果 {
  字符串 文;
  爻 含换行;
};

template <class 游标>
注释扫描结果 扫描注释(游标& 入) {
  注释扫描结果 结果{{}, 阴};
  std::uint64_t 嵌套深度 = 0;
  for (;;) {
    if (入.空()) 发生事故("未关闭的注释");
    const 视 c = 入.字();
    if (c == "「" && 入.次字是(冒号)) {
      结果.文 += "「：";
      ++嵌套深度;
      入.进();
      入.进();
    } else if (c == 冒号 && 入.次字是("」")) {
      入.进();
      入.进();
      if (嵌套深度 == 0) return 结果;
      结果.文 += "：」";
      --嵌套深度;
    } else {
      if (c == "\n") 结果.含换行 = 阳;
      结果.文 += c;
      入.进();
    }
  }
}

列<表达式> 成列(const std::vector<表达式>& 各项) {
  列构造器<表达式> 构造;
  for (const 表达式& x : 各项) 构造.加(x);
  return 构造.完成();
}

列<表达式> 成列(std::vector<表达式>&& 各项) {
  列构造器<表达式> 构造;
  for (表达式& x : 各项) 构造.加(std::move(x));
  各项.clear();
  return 构造.完成();
}

// The loop keeps the top element's lexemes in a vector, so appending is cheap;
// the elements under the top never change, since no step pushes or pops.
template <class 游标>
列<表达式> 词法循环(const 列<词法解析_栈素>& 栈, 游标 入, 爻 本行已有词素) {
  bool 有栈 = !栈.是罄();
  令符 顶令符 = 令符开始;
  std::vector<表达式> 顶词素;
  列<词法解析_栈素> 下层;
  if (有栈) {
    顶令符 = 栈.头().first;
    for (const 表达式& x : 栈.头().second) 顶词素.push_back(x);
    下层 = 栈.尾();
  }
  const auto 添 = [&](表达式 x) { 顶词素.push_back(std::move(x)); };

  for (;;) {
    非常详细调试打印行([&]() -> 字符串 {
      列构造器<字符串> 各素;
      if (有栈) {
        各素.加(词法栈素表示({顶令符, 成列(顶词素)}));
        for (const 词法解析_栈素& 素 : 下层) 各素.加(词法栈素表示(素));
      }
      return 合并片段({"词法解析，【输入】：", 间合("·", 入.余下()), "    ||  【栈】：", 间合("|||||", 各素.完成())});
    });

    if (!有栈) {
      有栈 = true;
      本行已有词素 = 阴;
      continue;
    }
    if (入.空()) {
      if (下层.是罄()) return 成列(std::move(顶词素));
      const 字符串 剩余 = 通字符转串(入.余下());
      发生事故(合并片段(
          {"未关闭的开始符号：", 令符表示(顶令符), "\n剩余输入：", 剩余, "当前输入：", 表达式列表示(成列(顶词素))}));
    }

    const 视 c = 入.字();
    if (c == "「" && 入.次字是(冒号)) {
      入.进();
      入.进();
      注释扫描结果 注 = 扫描注释(入);
      添(式节点(词法注释节点(std::move(注.文), 本行已有词素 ? 后置注释 : 前置注释), 罄));
      if (注.含换行) 本行已有词素 = 阴;
    } else if (c == "「") {
      入.进();
      添(扫描标识符(入));
      本行已有词素 = 阳;
    } else if (c == "『") {
      入.进();
      添(扫描字符串(入));
      本行已有词素 = 阳;
    } else if (c == "\n") {
      入.进();
      本行已有词素 = 阴;
    } else if (c == "\t" || c == " ") {
      入.进();
    } else {
      添(式节点(具体字符节点(文字于(字符串(c))), 罄));
      入.进();
      本行已有词素 = 阳;
    }
  }
}

}  // namespace

字符串 令符表示(令符) { return "（开始符）"; }

字符串 词法栈素表示(const 词法解析_栈素& 素) { return 令符表示(素.first) + "++" + 表达式列表示(素.second); }

字符串 解析转义序列(const 字符串& 序列) {
  if (序列 == "』") return "』";
  if (序列 == "「：") return "「：";
  if (序列 == "换行") return "\n";
  if (序列 == "制表") return "\t";
  发生事故("无法识别的转义序列：（开始）" + 序列 + "（结束）");
}

std::pair<字符串, 列<字符串>> 扫描词法转义序列(const 列<字符串>& 输入) {
  列游标 入(输入);
  字符串 意 = 扫描转义(入);
  return {std::move(意), 入.余下()};
}

std::pair<表达式, 列<字符串>> 扫描词法字符串(const 列<字符串>& 输入) {
  列游标 入(输入);
  表达式 x = 扫描字符串(入);
  return {std::move(x), 入.余下()};
}

std::pair<表达式, 列<字符串>> 扫描词法标识符(const 列<字符串>& 输入) {
  列游标 入(输入);
  表达式 x = 扫描标识符(入);
  return {std::move(x), 入.余下()};
}

std::tuple<字符串, 列<字符串>, 爻> 扫描词法注释(const 列<字符串>& 输入) {
  列游标 入(输入);
  注释扫描结果 注 = 扫描注释(入);
  return {std::move(注.文), 入.余下(), 注.含换行};
}

列<表达式> 词法解析(const 列<词法解析_栈素>& 栈, const 列<字符串>& 输入, 爻 本行已有词素) {
  return 词法循环(栈, 列游标(输入), 本行已有词素);
}

列<表达式> 词法解析顶层(const 字符串& 文本) { return 词法循环(罄, 字节游标(文本), 阴); }

}  // namespace 棠舟
