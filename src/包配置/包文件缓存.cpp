#include "包配置/包文件缓存.hpp"

#include <unordered_map>

#include "包配置/配置解析.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {

namespace {

struct 所存 {
  字符串 文本;
  std::uint64_t 分析格写号;
  包 所得;
};

// Made on first use and never destroyed, so that an exit from anywhere finds
// nothing to tear down.
std::unordered_map<字符串, 所存>& 表() {
  static auto* const 各 = new std::unordered_map<字符串, 所存>();
  return *各;
}

// The gates of the log routines that the lexer, the parser and the tree
// printers reach. 打印非常粗略调试信息 opens a routine that nothing calls.
爻 日志全关() {
  return !读引用(打印详细调试信息()) && !读引用(打印非常详细调试信息()) && !读引用(打印粗略调试信息()) &&
         读引用(编译调试打印标识符()).是罄() && 读引用(编译调试条件检查标识符()).是罄();
}

}  // namespace

namespace 包文件缓存细节 {

环境 当前环境() { return {日志全关(), 待发序数(元), 抽象语法解析编译单元顶层引用().写号()}; }

const 包* 查(const 字符串& 路径, const 字符串& 文本) {
  const auto 位 = 表().find(路径);
  if (位 == 表().end()) return nullptr;
  const 所存& 项 = 位->second;
  if (项.文本 != 文本 || 项.分析格写号 != 抽象语法解析编译单元顶层引用().写号()) return nullptr;
  if (!日志全关()) return nullptr;
  return &项.所得;
}

void 存(const 字符串& 路径, const 字符串& 文本, const 包& 所得, const 环境& 解析前) {
  const 环境 后 = 当前环境();
  if (!解析前.日志全关 || !后.日志全关) return;
  if (解析前.待发 != 后.待发 || 解析前.分析格写号 != 后.分析格写号) return;
  表().insert_or_assign(路径, 所存{文本, 后.分析格写号, 所得});
}

}  // namespace 包文件缓存细节

void 清空包文件缓存() { 表().clear(); }

}  // namespace 棠舟
