/*
 * Turns the text of a package file into a checked 包. The text is split into lexemes, analysed by
 * the front end through a replaceable cell, decoded into a list of named values, and then checked
 * field by field. A failed check raises through 发生事故, and the order of the checks decides which
 * fault is reported. Reading from disk adds a size limit, kept parses and the path in front of the
 * message, while the 尝试 functions turn a raised message into a failed result. 初始化配置解析 must run
 * before any text is parsed, since the cell is null until then.
 */
#include "包配置/配置解析.hpp"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "包配置/包文件缓存.hpp"
#include "构建基础/包定位.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/语言核心/引用.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "运行时支持库/原生/文件.hpp"

namespace 棠舟 {

namespace {

constinit 引用类<抽象语法解析编译单元顶层类型>* 顶层格 = nullptr;

// The kind, the transparency and the number of children of a definition node.
爻 是不透明定义(const 表达式& 式, 整数 子数) {
  if (!式.是式节点()) return 阴;
  const 节点名称& 节点 = 式.节点();
  if (节点.种类() != 节点种类::定义声明近似类型节点 || 节点.透明性() != 定义不透明) return 阴;
  整数 数 = 0;
  for (const 表达式& c : 式.子节点()) {
    (void)c;
    ++数;
  }
  return 数 == 子数;
}

爻 无子节点(const 表达式& 式) { return 式.子节点().是罄(); }

}  // namespace

const 引用类<抽象语法解析编译单元顶层类型>& 抽象语法解析编译单元顶层引用() { return *顶层格; }

配置根典 解析配置文本(const 字符串& 路径, const 字符串& 文本) {
  const 列<表达式> 词法列 = 词法解析顶层(文本);
  // The file's statements share one bound on the parser's work.
  const 分析步数共享范围 一个文件;
  // The cell is read on each call, so an analysis put in it takes effect from the next parse.
  const 文件定义列 定义们 = 读引用(抽象语法解析编译单元顶层引用())(路径, 词法列);
  return 解码顶层定义们(定义们);
}

// Applies neither the size limit nor the path prefix; those belong to 解析包文件于.
配置根典 解析配置文件(const 字符串& 路径) {
  const 字符串 文本 = 读文件(路径);
  return 解析配置文本(路径, 文本);
}

配置根典 解码顶层定义们(const 文件定义列& 定义们) {
  std::vector<配置字段> 对们;
  for (const 文件定义列项& 定义 : 定义们) 对们.push_back(解码顶层定义(定义));
  // Repeats are looked for only after every definition has decoded, so an unsupported value
  // anywhere is reported before a repeated name.
  return 配置解析细节::自后加字段(对们);
}

配置字段 解码顶层定义(const 文件定义列项& 定义) {
  const 字符串& 名称 = std::get<0>(定义);
  const 表达式& 式 = std::get<2>(定义);
  // The two children are the type position, which must hold the placeholder, and the value. An
  // item inside 「典」 has three, because its name comes first.
  if (!是不透明定义(式, 2)) 发生事故("棠构文件顶层只允许“名称者值也。”，字段「" + 名称 + "」不合法");
  if (!是近似类型占位式(式.子节点().头())) 发生事故("顶层字段「" + 名称 + "」不得声明类型");
  return {名称, 解码配置表达式(式.子节点().尾().头())};
}

namespace {

// One open 「列」 or 「典」 of the iterative decoder: the elements decoded so
// far and where the reading goes on.
struct 解码帧 {
  爻 是列;
  std::vector<配置值> 元素们{};
  std::optional<表达式> 余链{};  // 列: the rest of the 缀 chain
  std::vector<配置字段> 对们{};  // 典: the pairs decoded so far
  列<表达式> 余项{};             // 典: the items still to read
  字符串 项名{};                 // 典: the name of the item being decoded
};

// A literal leaf, or 可无 for the forms that open a frame or are refused.
爻 解码叶(const 表达式& 式, 配置值& 值) {
  if (式.是自由变量()) {
    // 罄 is the end of a 缀 chain, so on its own it is the empty list; any other bare name becomes a
    // symbol.
    值 = 式.变量名() == "罄" ? 配置列(罄) : 配置符号(式.变量名());
    return 阳;
  }
  if (!式.是式节点() || !无子节点(式)) return 阴;
  const 节点名称& 节点 = 式.节点();
  switch (节点.种类()) {
    case 节点种类::内建节点:
      if (节点.常量() == 内建爻阳) 值 = 配置爻(阳);
      else if (节点.常量() == 内建爻阴) 值 = 配置爻(阴);
      else if (节点.常量() == 内建有元) 值 = 配置空;
      else return 阴;
      return 阳;
    case 节点种类::字符串节点: 值 = 配置字符串(节点.串一()); return 阳;
    case 节点种类::整数节点: 值 = 配置整数(节点.数一()); return 阳;
    case 节点种类::小数节点: 值 = 配置小数(节点.小数值()); return 阳;
    default: return 阴;
  }
}

爻 是典序列(const 表达式& 式) {
  if (!式.是式节点() || 式.节点().种类() != 节点种类::通用序列节点) return 阴;
  const 列<表达式>& 子 = 式.子节点();
  return !子.是罄() && 子.头().是自由变量() && 子.头().变量名() == "典";
}

// The next link of a 缀 chain: 阳 with its element and rest, 阴 at 罄;
// a broken chain raises at the tree where it breaks.
爻 下一环(const 表达式& 链, const 表达式*& 元素, const 表达式*& 余下) {
  if (链.是自由变量() && 链.变量名() == "罄") return 阴;
  if (!链.是式节点() || 链.节点().种类() != 节点种类::函数调用) 配置解析细节::非静态列(链);
  const 列<表达式>& 子 = 链.子节点();
  auto 是显式参数 = [](const 表达式& x) {
    return x.是式节点() && x.节点().种类() == 节点种类::参数节点 && x.节点().参式().种类() == 参数形式种类::显式 &&
           !x.子节点().是罄() && x.子节点().尾().是罄();
  };
  // Exactly three children are wanted: 缀, the element and the rest. The tests run from left to
  // right so that no tail is taken of an empty list.
  if (子.是罄() || 子.尾().是罄() || 子.尾().尾().是罄() || !子.尾().尾().尾().是罄()) 配置解析细节::非静态列(链);
  const 表达式& 头 = 子.头();
  const 表达式& 参一 = 子.尾().头();
  const 表达式& 参二 = 子.尾().尾().头();
  if (!头.是自由变量() || 头.变量名() != "缀" || !是显式参数(参一) || !是显式参数(参二)) 配置解析细节::非静态列(链);
  // Both results point into 链, so the caller must copy them before it changes or drops that tree.
  元素 = &参一.子节点().头();
  余下 = &参二.子节点().头();
  return 阳;
}

}  // namespace

// The recursive reading (a value, each 「列」 element and 「典」 item in turn,
// a dictionary's repeats checked when its last item is done) run over an
// explicit stack, so the nesting depth costs heap, not stack.
配置值 解码配置表达式(const 表达式& 式) {
  // For 缀(1, 缀(2, 罄)) a frame opens with the whole chain; 1 and then 2 become 待, decode as leaves
  // and join 元素们. At 罄 the frame closes into a list value, which is returned because no frame is
  // left.
  std::vector<解码帧> 栈;
  表达式 待 = 式;
  配置值 值;
  for (;;) {
    // Decode 待: a leaf gives 值; a list or dictionary opens a frame.
    if (!解码叶(待, 值)) {
      if (待.是式节点() && 待.节点().种类() == 节点种类::函数调用) {
        // Any call is taken for a list at this point; 下一环 refuses it in the loop below if its head
        // is not 缀.
        栈.push_back(解码帧{.是列 = 阳, .余链 = 待});
      } else if (是典序列(待)) {
        栈.push_back(解码帧{.是列 = 阴, .余项 = 待.子节点().尾()});
      } else {
        发生事故("棠构配置不支持此表达式：" + 消息表达式表示(待));
      }
    } else if (栈.empty()) {
      return 值;
    } else {
      // Hand 值 to the innermost open frame.
      解码帧& 帧 = 栈.back();
      if (帧.是列) {
        帧.元素们.push_back(std::move(值));
      } else {
        帧.对们.emplace_back(std::move(帧.项名), std::move(值));
      }
    }
    // Go on in the innermost frame: the next element or item, or close it
    // and hand its value outwards.
    for (;;) {
      // Fetched anew each round, since pushing or popping a frame invalidates earlier references.
      解码帧& 帧 = 栈.back();
      if (帧.是列) {
        const 表达式* 元素 = nullptr;
        const 表达式* 余下 = nullptr;
        if (下一环(*帧.余链, 元素, 余下)) {
          // The element and the rest are both copied before 余链 is overwritten, because they live
          // in the tree it holds.
          待 = *元素;
          表达式 余 = *余下;
          帧.余链 = std::move(余);
          break;
        }
        列构造器<配置值> 构造;
        for (配置值& x : 帧.元素们) 构造.加(std::move(x));
        值 = 配置列(构造.完成());
      } else if (!帧.余项.是罄()) {
        const 表达式 项 = 帧.余项.头();
        // The tail is made a separate list before the assignment releases the old one; 项 was
        // copied for the same reason.
        帧.余项 = 列<表达式>(帧.余项.尾());
        表达式 值式 = 项;
        帧.项名 = 配置解析细节::内层典项形状(项, 值式).first;
        待 = std::move(值式);
        break;
      } else {
        值 = 配置典(配置解析细节::自后加字段(帧.对们));
      }
      栈.pop_back();
      if (栈.empty()) return 值;
      // A finished list or dictionary is itself a value of the frame around it, and the loop then
      // continues with that frame.
      解码帧& 外 = 栈.back();
      if (外.是列) {
        外.元素们.push_back(std::move(值));
      } else {
        外.对们.emplace_back(std::move(外.项名), std::move(值));
      }
    }
  }
}

namespace 配置解析细节 {

void 非静态列(const 表达式& 式) { 发生事故("棠构配置只允许由「列」【……】产生的静态列，得到：" + 消息表达式表示(式)); }

配置字段 内层典项形状(const 表达式& 式, 表达式& 值式) {
  if (!是不透明定义(式, 3) || !式.子节点().头().是自由变量()) {
    发生事故("「典」【……】内只允许“名称者值也”，得到：" + 消息表达式表示(式));
  }
  const 字符串& 名 = 式.子节点().头().变量名();
  const 列<表达式>& 后两 = 式.子节点().尾();
  if (!是近似类型占位式(后两.头())) 发生事故("内层字段「" + 名 + "」不得声明类型");
  值式 = 后两.尾().头();
  // The value is only a filler: the caller decodes 值式 and supplies the real one.
  return {名, 配置空};
}

列<配置字段> 自后加字段(const std::vector<配置字段>& 对们) {
  // 配置典加字段 from the back, with the names already added kept in a set:
  // the same first repeat, without a scan per field.
  std::unordered_set<std::string_view> 已有;
  已有.reserve(对们.size());
  列<配置字段> 典;
  for (auto 位 = 对们.rbegin(); 位 != 对们.rend(); ++位) {
    // With the names a, b, a, b the walk keeps the last b and the last a, then meets the second
    // definition and reports b.
    if (!已有.insert(位->first).second) 发生事故("棠构配置含重复字段「" + 位->first + "」");
    // Prepending while walking backwards leaves the fields in source order.
    典 = 缀(*位, 典);
  }
  return 典;
}

}  // namespace 配置解析细节

爻 是近似类型占位式(const 表达式& 式) {
  return 式.是式节点() && 式.节点().种类() == 节点种类::近似类型占位节点 && 无子节点(式);
}

字符串 配置值类名(const 配置值& 值) {
  switch (值.种类()) {
    case 配置值种类::空种: return "空";
    case 配置值种类::爻种: return "爻";
    case 配置值种类::整数种: return "整数";
    case 配置值种类::小数种: return "小数";
    case 配置值种类::字符串种: return "字符串";
    case 配置值种类::符号种: return "符号";
    case 配置值种类::列种: return "列";
    case 配置值种类::典种: return "典";
  }
  return "";
}

爻 配置典含字段(const 列<配置字段>& 典, const 字符串& 字段名) {
  for (const 配置字段& 对 : 典) {
    if (字符串相等吗(对.first, 字段名)) return 阳;
  }
  return 阴;
}

或可有<配置值> 配置典取字段(const 列<配置字段>& 典, const 字符串& 字段名) {
  for (const 配置字段& 对 : 典) {
    if (字符串相等吗(对.first, 字段名)) return 可有(对.second);
  }
  return 可无;
}

// Scans the whole dictionary for each added field, which is why the decoder uses 自后加字段 for
// complete lists.
列<配置字段> 配置典加字段(const 字符串& 字段名, const 配置值& 值, const 列<配置字段>& 典) {
  if (配置典含字段(典, 字段名)) 发生事故("棠构配置含重复字段「" + 字段名 + "」");
  return 缀(配置字段(字段名, 值), 典);
}

配置值 必取配置字段(const 列<配置字段>& 典, const 字符串& 字段名) {
  const 或可有<配置值> 所得 = 配置典取字段(典, 字段名);
  if (!所得.是可有()) 发生事故("棠构配置缺少必需字段「" + 字段名 + "」");
  return 所得.内容();
}

字符串 配置值取字符串(const 字符串& 所在, const 配置值& 值) {
  if (值.种类() != 配置值种类::字符串种) 发生事故(所在 + "应为字符串，实为" + 配置值类名(值));
  return 值.文字();
}

// Accepts a bare word as well as a quoted string, so 库 and its quoted form give the same text.
字符串 配置值取名称(const 字符串& 所在, const 配置值& 值) {
  if (值.种类() != 配置值种类::字符串种 && 值.种类() != 配置值种类::符号种) {
    发生事故(所在 + "应为字符串或符号，实为" + 配置值类名(值));
  }
  return 值.文字();
}

列<字符串> 配置列取字符串们(const 字符串& 所在, 爻 可用符号, const 列<配置值>& 值们) {
  列构造器<字符串> 构造;
  for (const 配置值& 值 : 值们) 构造.加(可用符号 ? 配置值取名称(所在, 值) : 配置值取字符串(所在, 值));
  return 构造.完成();
}

列<字符串> 配置值取字符串列(const 字符串& 所在, 爻 可用符号, const 配置值& 值) {
  switch (值.种类()) {
    // A single string stands for a list of one, so "a" yields the same result as a list holding
    // only "a".
    case 配置值种类::字符串种: return {值.文字()};
    case 配置值种类::符号种:
      if (!可用符号) 发生事故(所在 + "不接受符号");
      return {值.文字()};
    case 配置值种类::列种: return 配置列取字符串们(所在, 可用符号, 值.项());
    default: 发生事故(所在 + "应为列，实为" + 配置值类名(值));
  }
}

爻 字段名可用(const 列<字符串>& 可用名们, const 字符串& 字段名) { return 包内含名(可用名们, 字段名); }

有 确认无未知字段(const 字符串& 所在, const 列<字符串>& 可用名们, const 列<配置字段>& 典) {
  for (const 配置字段& 对 : 典) {
    if (!字段名可用(可用名们, 对.first)) 发生事故(所在 + "含未知字段「" + 对.first + "」");
  }
  return 元;
}

包引用 解码包引用(const 配置值& 值) {
  if (值.种类() == 配置值种类::字符串种) {
    确认短包名(值.文字());
    return {可无, 值.文字()};
  }
  if (值.种类() == 配置值种类::典种) {
    const 列<配置字段>& 典 = 值.字段();
    确认无未知字段("依赖典", {"所有者", "包"}, 典);
    // Both fields are fetched before either name is checked, so a missing 包 is reported ahead of a
    // badly formed 所有者.
    const 字符串 所有者 = 配置值取字符串("依赖典的所有者", 必取配置字段(典, "所有者"));
    const 字符串 名 = 配置值取字符串("依赖典的包", 必取配置字段(典, "包"));
    确认短包名(所有者);
    确认短包名(名);
    return {可有(所有者), 名};
  }
  发生事故("依赖列表的每项必须是包名字符串或含所有者、包字段的典");
}

列<包引用> 解码依赖列表(const 配置值& 值) {
  if (值.种类() != 配置值种类::列种) 发生事故("依赖字段必须是列");
  列构造器<包引用> 构造;
  for (const 配置值& 项 : 值.项()) 构造.加(解码包引用(项));
  return 构造.完成();
}

有 确认原生路径(const 字符串& 路径) {
  // Each part between slashes must pass on its own: src/a.c is checked as src and then a.c.
  for (const 字符串& 段 : 按字符分段("/", 路径)) 确认名称段(段);
  return 元;
}

列<字符串> 解码原生路径列(const 列<配置字段>& 典, const 字符串& 字段名) {
  const 或可有<配置值> 所得 = 配置典取字段(典, 字段名);
  // A missing field means no paths and is not an error.
  if (!所得.是可有()) return 罄;
  if (所得.内容().种类() != 配置值种类::列种) 发生事故(字段名 + "必须是字符串列");
  列构造器<字符串> 构造;
  for (const 配置值& 项 : 所得.内容().项()) 构造.加(配置值取字符串(字段名, 项));
  const 列<字符串> 路径们 = 构造.完成();
  // The views refer to strings owned by 路径们, which outlives the set. Repeats are found by exact
  // text.
  std::unordered_set<std::string_view> 已见;
  for (const 字符串& 路径 : 路径们) {
    确认原生路径(路径);
    if (!已见.insert(路径).second) 发生事故("原生路径重复：" + 路径);
  }
  return 路径们;
}

原生配置 解码原生配置(const 配置值& 值) {
  if (值.种类() != 配置值种类::典种) 发生事故("原生字段必须是典");
  const 列<配置字段>& 典 = 值.字段();
  // 系统依赖 is allowed here but not decoded; 解码系统依赖 reads it later from the root dictionary.
  确认无未知字段("原生", {"源文件", "包含目录", "系统依赖"}, 典);
  列<字符串> 源文件 = 解码原生路径列(典, "源文件");
  for (const 字符串& 源 : 源文件) {
    if (!串结尾是它吗(".c", 源)) 发生事故("原生源文件必须以 .c 结尾");
  }
  列<字符串> 包含目录 = 解码原生路径列(典, "包含目录");
  return {std::move(源文件), std::move(包含目录)};
}

字符串 必取非空串(const 列<配置字段>& 典, const 字符串& 字段名) {
  const 配置值 值 = 必取配置字段(典, 字段名);
  字符串 串 = 配置值取字符串(字段名, 值);
  if (串.empty()) 发生事故(字段名 + "不可为空");
  return 串;
}

有 确认包版本(const 字符串& 版本) {
  // 0.1.0 passes; 1.0 fails on the number of segments, 1..0 on an empty one and 01.0.0 on the
  // leading zero. The digits are never converted to a number, so the length of a segment has no
  // limit here.
  const 列<字符串> 段们 = 按字符分段(".", 版本);
  整数 段数 = 0;
  for (const 字符串& 段 : 段们) {
    (void)段;
    ++段数;
  }
  if (段数 != 3) 发生事故("版本应为三个十进制整数，如 0.1.0");
  for (const 字符串& 段 : 段们) {
    if (段.empty()) 发生事故("版本段不可为空");
    for (char c : 段) {
      if (c < '0' || c > '9') 发生事故("版本只接受十进制数字");
    }
    if (段.size() > 1 && 段[0] == '0') 发生事故("版本段不可有前导零");
  }
  return 元;
}

包类型 解码包类型(const 配置值& 值) {
  if (值.种类() != 配置值种类::典种) 发生事故("类型必须是含种类的典");
  const 列<配置字段>& 典 = 值.字段();
  // The kind is read first because it decides which other fields are allowed: 入口 is an unknown
  // field for a library.
  const 字符串 种类 = 配置值取名称("种类", 必取配置字段(典, "种类"));
  if (种类 == "库") {
    确认无未知字段("库类型", {"种类"}, 典);
    return 库类型;
  }
  if (种类 == "可执行文件") {
    确认无未知字段("可执行文件类型", {"种类", "入口", "文件名"}, 典);
    // Symbols are refused here, so the entry must be a quoted string or a list of them.
    列<字符串> 入口 = 配置值取字符串列("入口", 阴, 必取配置字段(典, "入口"));
    if (入口.是罄()) 发生事故("可执行文件入口不可为空");
    for (const 字符串& 段 : 入口) 确认名称段(段);
    字符串 文件名 = 必取非空串(典, "文件名");
    确认名称段(文件名);
    // Either mark is enough: tzfmt and fmt.exe pass, fmt does not.
    if (!串开头是它吗("tz", 文件名) && !串结尾是它吗(".exe", 文件名)) {
      发生事故("可执行文件名必须以 tz 开头或以 .exe 结尾");
    }
    return 可执行文件类型(std::move(入口), std::move(文件名));
  }
  发生事故("未知包类型：" + 种类);
}

namespace {
const char* const 系统库字符 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_+-.";
}

列<字符串> 解码系统依赖(const 配置根典& 典) {
  const 或可有<配置值> 原生 = 配置典取字段(典, "原生");
  // A 原生 that is not a dictionary yields an empty list here; on the way through 配置典解码为包, 解码原生配置
  // has already raised for it.
  if (!原生.是可有() || 原生.内容().种类() != 配置值种类::典种) return 罄;
  const 或可有<配置值> 系统依赖 = 配置典取字段(原生.内容().字段(), "系统依赖");
  if (!系统依赖.是可有()) return 罄;
  if (系统依赖.内容().种类() != 配置值种类::列种) 发生事故("系统依赖必须为库名字符串列");
  列构造器<字符串> 构造;
  for (const 配置值& 项 : 系统依赖.内容().项()) {
    字符串 名 = 配置值取字符串("系统依赖", 项);
    确认名称段(名);
    for (const 字符串& 字 : 串转通字符(名)) {
      // Each piece of the name is looked up as a substring of the allowed characters, so a Chinese
      // character, for example, is refused.
      if (!是子字符串吗(字, 系统库字符)) 发生事故("系统库名只接受 ASCII 字母、数字及 _ + - .");
    }
    构造.加(std::move(名));
  }
  return 构造.完成();
}

namespace {

字符串 说明路径(const 列<配置字段>& 典, const 字符串& 语言) {
  字符串 路径 = 必取非空串(典, 语言);
  确认原生路径(路径);
  // For 汉语 the path must end in .汉语.md, so a .文言.md file given under 汉语 is refused.
  if (!串结尾是它吗("." + 语言 + ".md", 路径)) 发生事故("说明文件必须使用对应的 .汉语.md 或 .文言.md 后缀");
  return 路径;
}

}  // namespace

包元数据 解码包资料(const 字符串& 短名, const 配置根典& 典) {
  const 字符串 名称 = 必取非空串(典, "名称");
  if (!字符串相等吗(名称, 短名)) 发生事故("名称必须与包文件名一致");
  字符串 所有者 = 必取非空串(典, "所有者");
  确认名称段(所有者);
  字符串 版本 = 必取非空串(典, "版本");
  确认包版本(版本);
  字符串 简介 = 必取非空串(典, "简介");
  const 配置值 说明值 = 必取配置字段(典, "说明");
  if (说明值.种类() != 配置值种类::典种) 发生事故("说明必须为双语路径典");
  确认无未知字段("说明", {"汉语", "文言"}, 说明值.字段());
  字符串 汉语 = 说明路径(说明值.字段(), "汉语");
  字符串 文言 = 说明路径(说明值.字段(), "文言");
  列<字符串> 说明{std::move(汉语), std::move(文言)};
  列<字符串> 系统库 = 解码系统依赖(典);
  // The order must follow the fields of 包元数据. The first three are all strings and the last two
  // both string lists, so a swap would still compile.
  return {std::move(所有者), std::move(版本), std::move(简介), std::move(说明), std::move(系统库)};
}

包 配置典解码为包(const 字符串& 路径, const 配置根典& 典) {
  字符串 短名 = 包文件短名(路径);
  // Unknown fields are refused before any value is examined. Next come 依赖, 类型, 原生 and the
  // descriptive fields, so a bad 类型 is reported before a missing 名称; moving a step changes which
  // error users see.
  确认无未知字段("包配置：" + 路径, {"名称", "所有者", "版本", "简介", "说明", "类型", "依赖", "原生"}, 典);
  const 或可有<配置值> 依赖值 = 配置典取字段(典, "依赖");
  列<包引用> 依赖 = 依赖值.是可有() ? 解码依赖列表(依赖值.内容()) : 列<包引用>();
  包类型 种类值 = 解码包类型(必取配置字段(典, "类型"));
  const 或可有<配置值> 原生值 = 配置典取字段(典, "原生");
  原生配置 原生 = 原生值.是可有() ? 解码原生配置(原生值.内容()) : 原生配置();
  包元数据 资料 = 解码包资料(短名, 典);
  return 构造包(std::move(短名), std::move(依赖), std::move(种类值), std::move(原生), std::move(资料));
}

字符串 带包文件前缀(const 字符串& 路径, const 字符串& 消息) {
  // The unknown-field message names the file already.
  if (串开头是它吗("包配置：" + 路径, 消息)) return 消息;
  return 路径 + "：\n" + 消息;
}

包 解析包文本(const 字符串& 路径, const 字符串& 文本) {
  const 配置根典 典 = 解析配置文本(路径, 文本);
  return 配置典解码为包(路径, 典);
}

const 包& 解析包文件于(const 字符串& 路径, std::optional<包>& 新) {
  // A larger file is refused from its size alone, before a byte is read, and
  // on every read: the kept parses are looked up only after this.
  std::optional<字符串> 所读 = 棠舟_同步读取有限文件(路径, 包文件字节上限);
  if (!所读) 发生事故(带包文件前缀(路径, "包描述文件超过 1 MiB"));
  const 字符串 文本 = std::move(*所读);
  // A pointer passes through 尝试运行 so that the package itself is not copied. The second function
  // never returns: it raises the message again with the path added.
  return *尝试运行([&] { return &经缓存解析包文本(路径, 文本, 新, [&] { return 解析包文本(路径, 文本); }); },
                   [&](const 字符串& 消息) -> const 包* { 发生事故(带包文件前缀(路径, 消息)); });
}

包 解析包文件(const 字符串& 路径) {
  std::optional<包> 新;
  const 包& 所读 = 解析包文件于(路径, 新);
  // A filled 新 belongs to this call and can be moved out; otherwise 所读 refers to a kept parse that
  // later reads share, so it is copied.
  return 新 ? std::move(*新) : 所读;
}

包解析结果 尝试解析包文本(const 字符串& 路径, const 字符串& 文本) {
  // Messages from this variant carry no added path, unlike those of 尝试解析包文件.
  return 尝试运行([&] { return 包解析成功(解析包文本(路径, 文本)); },
                  [](const 字符串& 消息) { return 包解析失败(消息); });
}

包解析结果 尝试解析包文件(const 字符串& 路径) {
  return 尝试运行([&] { return 包解析成功(解析包文件(路径)); }, [](const 字符串& 消息) { return 包解析失败(消息); });
}

void 初始化配置解析() {
  // Running this again replaces the cell, so references obtained from it earlier become invalid.
  // On the first run the pointer is null and the delete does nothing.
  delete 顶层格;
  顶层格 = new 引用类<抽象语法解析编译单元顶层类型>(抽象语法解析编译单元顶层);
}

}  // namespace 棠舟
