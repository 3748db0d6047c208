#include "拓展库/癸象工具/癸象递归下降解析.hpp"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "拓展库/文本解析组合子/基础组合子.hpp"
#include "拓展库/文本解析组合子/复杂组合子.hpp"
#include "拓展库/文本解析组合子/组合组合子.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/小数操作.hpp"
#include "标准库/数据结构/整数操作.hpp"

namespace 棠舟 {
namespace {

// The reader's own white space between tokens: the combinators' white space
// and the carriage return. Filled by the initialiser.
解析器<有> 癸象空白;

解析器<癸象> 尝试小数;

// The structural characters, each with white space on either side.
struct 结构字符 {
  解析器<字符串> 左方括号, 右方括号, 左花括号, 右花括号, 逗号, 冒号;
};
结构字符 结构;

整数 位置(const 字符流& 流) { return std::get<2>(流); }
bool 同位(const 字符流& 甲, const 字符流& 乙) { return 位置(甲) == 位置(乙); }

// One open container of the value grammar: where its items began (an item that
// fails there without consuming leaves the list empty) and what it has so far.
struct 容器帧 {
  容器帧(bool 对象, 整数 起) : 是对象(对象), 项起(起) {}
  bool 是对象;
  整数 项起;
  列构造器<癸象> 项们;
  列构造器<癸象成员> 成员们;
};

// The value grammar, run over an explicit stack of open containers instead of
// one call per nesting level. It gives exactly what the choice among null,
// boolean, decimal (tried), integer, string, "[" items "]" and "{" members "}"
// gives, items and members separated by "," (possibly none): the same values,
// the same failure texts at the same positions. A container is reached only
// after all five scalars fail without consuming; the object is the last
// alternative, so its failure stands.
解析结果<癸象> 读值(const 字符流& 输入) {
  namespace 值 = 癸象递归下降解析_值;
  std::deque<容器帧> 栈;     // its builders stay in place
  std::vector<字符串> 键们;  // of the open objects, for the member being read
  字符流 当前 = 输入;
  std::optional<解析结果<癸象>> 果;  // the value just finished, or a failure

  // A container's items are over: the closing character, then the value.
  auto 闭合 = [&](const 字符流& 处) {
    容器帧& 帧 = 栈.back();
    解析结果<字符串> 闭 = 运行解析器(帧.是对象 ? 结构.右花括号 : 结构.右方括号, 处);
    if (!闭.成功了()) {
      果.emplace(std::move(闭).取失败());
    } else {
      癸象 v = 帧.是对象 ? 癸象对象(帧.成员们.完成()) : 癸象数组(帧.项们.完成());
      果.emplace(解析结果<癸象>::成功(std::move(v), 闭.剩余()));
    }
    if (帧.是对象) 键们.pop_back();
    栈.pop_back();
  };
  // An item (or member) failed: at the start of the items without consuming,
  // the list is empty; otherwise the container fails with it.
  auto 项失败 = [&](失败解析型 失败) {
    if (位置(失败.剩余) == 栈.back().项起) {
      字符流 起 = 失败.剩余;
      闭合(起);
    } else {
      if (栈.back().是对象) 键们.pop_back();
      栈.pop_back();
      果.emplace(std::move(失败));
    }
  };
  // A member from 当前: key, ":", then its value is read at the top of the loop.
  // false when the member failed (handed to 项失败).
  auto 开始成员 = [&]() -> bool {
    解析结果<字符串> 键 = 运行解析器(值::癸象字符串单体解析器, 当前);
    if (!键.成功了()) {
      项失败(std::move(键).取失败());
      return false;
    }
    解析结果<字符串> 冒 = 运行解析器(结构.冒号, 键.剩余());
    if (!冒.成功了()) {
      项失败(std::move(冒).取失败());
      return false;
    }
    键们.back() = std::move(键).取结果();
    当前 = 冒.剩余();
    return true;
  };

  for (;;) {
    if (!果) {
      // A value starts at 当前.
      for (const 解析器<癸象>* 器 :
           {&值::癸象空解析器, &值::癸象爻解析器, &尝试小数, &值::癸象整数解析器, &值::癸象字符串解析器}) {
        解析结果<癸象> r = 运行解析器(*器, 当前);
        if (r.成功了() || !同位(r.剩余(), 当前)) {
          果.emplace(std::move(r));
          break;
        }
      }
      if (!果) {
        解析结果<字符串> 开 = 运行解析器(结构.左方括号, 当前);
        if (开.成功了()) {
          栈.emplace_back(false, 位置(开.剩余()));
          当前 = 开.剩余();
          continue;
        }
        if (!同位(开.剩余(), 当前)) {
          果.emplace(std::move(开).取失败());
        } else {
          开 = 运行解析器(结构.左花括号, 当前);
          if (!开.成功了()) {
            果.emplace(std::move(开).取失败());
          } else {
            栈.emplace_back(true, 位置(开.剩余()));
            键们.emplace_back();
            当前 = 开.剩余();
            if (开始成员()) continue;
          }
        }
      }
    }
    // 果 holds the value (or failure) of the innermost open item.
    if (栈.empty()) return std::move(*果);
    解析结果<癸象> 项 = std::move(*果);
    果.reset();
    if (!项.成功了()) {
      项失败(std::move(项).取失败());
      continue;
    }
    容器帧& 帧 = 栈.back();
    const 字符流 此后 = 项.剩余();
    if (帧.是对象) {
      帧.成员们.加(癸象成员(std::move(键们.back()), std::move(项).取结果()));
    } else {
      帧.项们.加(std::move(项).取结果());
    }
    解析结果<字符串> 分 = 运行解析器(结构.逗号, 此后);
    if (!分.成功了()) {
      闭合(此后);
      continue;
    }
    当前 = 分.剩余();
    if (帧.是对象 && !开始成员()) continue;
  }
}

}  // namespace

解析器<字符串> 结构操作字符(字符串 c) { return 顺序包裹(癸象空白, 单个字符(std::move(c)), 癸象空白); }

癸象 癸象递归下降解析(const 字符串& 文本) { return 完整解析(顺序包裹(癸象空白, 癸象总解析器, 癸象空白), 文本); }

void 初始化癸象递归下降解析() {
  namespace 值 = 癸象递归下降解析_值;
  癸象空白 = 结果变换(零或多个(字符们之一({"\n", " ", "\t", "\r"})), [](const 列<字符串>&) { return 元; });
  结构 = {结构操作字符("["), 结构操作字符("]"), 结构操作字符("{"),
          结构操作字符("}"), 结构操作字符(","), 结构操作字符(":")};
  值::癸象空解析器 = 结果变换(单个字符串("null"), [](字符串) { return 癸象(癸象空); });
  值::癸象爻解析器 = 选择解析(列<解析器<癸象>>{结果变换(单个字符串("true"), [](字符串) { return 癸象爻(阳); }),
                                               结果变换(单个字符串("false"), [](字符串) { return 癸象爻(阴); })});
  值::阿拉伯整数字符串解析器 = 结果变换(一或多个(单个阿拉伯数字), 通字符转串);
  值::癸象小数解析器 = 顺序组合(顺序组合取前(阿拉伯整数字符串解析器, 单个字符(".")), 阿拉伯整数字符串解析器,
                                [](字符串 整部, 字符串 小部) {
                                  return 癸象小数(理解小数(合并片段({整部, ".", 小部})));
                                });
  尝试小数 = 尝试解析(癸象小数解析器);
  值::癸象整数解析器 = 结果变换(阿拉伯整数字符串解析器, [](字符串 s) { return 癸象整数(理解整数(s)); });
  值::癸象字符串转义解析器 = 顺序组合(单个字符("\\"), 字符们之一({"n", "t", "\\", "\""}), [](字符串, 字符串 第二) {
    if (第二 == "n") return 字符串("\n");
    if (第二 == "t") return 字符串("\t");
    return 第二;
  });
  值::癸象字符串单体解析器 = 结果变换(
      顺序包裹(单个字符("\""), 零或多个(选择解析(列<解析器<字符串>>{癸象字符串转义解析器, 不是字符们之一({"\""})})),
               单个字符("\"")),
      通字符转串);
  值::癸象字符串解析器 = 结果变换(癸象字符串单体解析器, [](字符串 s) { return 癸象字符串(std::move(s)); });
  值::癸象总解析器 = 解析器<癸象>(读值);
}

}  // namespace 棠舟
