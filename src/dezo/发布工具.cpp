#include "dezo/发布工具.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/操作系统/子进程.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/操作系统/路径.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/网络/超文本传输协议.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/输入输出/笔.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/子进程.hpp"

namespace 棠舟 {

有 须(爻 条件, const 字符串& 消息) {
  if (!条件) 发生事故(消息);
  return 元;
}

字符串 去尾(const 字符串& 文字) {
  // A line feed is a whole character, so dropping the last character of a
  // text that ends in one is dropping its last byte.
  字符串 结果 = 文字;
  while (!结果.empty() && 结果.back() == '\n') 结果.pop_back();
  return 结果;
}

字符串 节选(const 字符串& 文字) {
  constexpr std::size_t 上限 = 4096;
  // Escaping only lengthens a text, a character is at most four bytes, and the
  // cut looks at no byte past the limit: the first 上限 + 4 bytes give the
  // quote the whole text gives.
  return 截取前部(显示控制字符(std::string_view(文字).substr(0, 上限 + 4)), 上限);
}

有 打印显示行(const 字符串& 文字) { return 打印行(显示控制字符(文字)); }

namespace {

字符串 失败文字(const 字符串& 程序, const 字符串& 错误输出, const 字符串& 标准输出) {
  return 合并片段({程序, " 失败：", 节选(错误输出), 节选(标准输出)});
}

}  // namespace

字符串 求输出(const 字符串& 程序, const 列<字符串>& 参数列) {
  const auto [成功, 标准输出, 错误输出] = 获取输出(程序, 参数列);
  if (!成功) 发生事故(失败文字(程序, 错误输出, 标准输出));
  return 去尾(标准输出);
}

字符串 求有限输出(const 字符串& 程序, const 列<字符串>& 参数列, 整数 上限, const 字符串& 超限消息) {
  const auto [成功, 超限, 标准输出, 错误输出] = 棠舟_同步运行子进程并获取有限输出(程序, 多态列转数组(参数列), 上限);
  if (超限) 发生事故(超限消息);
  if (!成功) 发生事故(失败文字(程序, 错误输出, 标准输出));
  return 去尾(标准输出);
}

有 行步骤(const 字符串& 程序, const 列<字符串>& 参数列) {
  const 字符串 参数文字 = 间合(" ", 参数列);
  打印显示行(合并片段({"  → ", 程序, " ", 参数文字}));
  const 整数 结果 = 运行并传递输出(程序, 参数列);
  if (结果 != 0) 发生事故(合并片段({"步骤失败：", 程序}));
  return 元;
}

有 建目录(const 字符串& 路径) {
  if (!子进程_运行("mkdir", {"-p", 路径})) 发生事故(合并片段({"无法创建目录：", 路径}));
  return 元;
}

有 换目录(const 字符串& 路径) {
  const auto [错误号, 错误文字] = 切换当前路径(路径);
  if (错误号 != 0) 发生事故(错误文字);
  return 元;
}

爻 文件存在(const 字符串& 路径) {
  // The regular-file test ends the run on a missing path, so it comes second.
  return 路径存在(路径) && 路径是普通文件(路径);
}

有 复制文件(const 字符串& 源, const 字符串& 目标) {
  const 爻 是文件 = 文件存在(源);
  const 爻 是链接 = 路径为链接(源);
  if (!(是文件 && !是链接)) 发生事故(合并片段({"拒绝链接或非普通文件：", 源}));
  建目录(获取文件夹名(目标));
  if (!子进程_运行("cp", {源, 目标})) 发生事故(合并片段({"复制失败：", 源}));
  return 元;
}

字符串 壳引(const 字符串& 文字) { return 合并片段({"'", 串查找替换(文字, "'", "'\"'\"'"), "'"}); }

整数 文件字节数(const 字符串& 系统名, const 字符串& 路径) {
  const 列<字符串> 参数列 =
      字符串相等吗(系统名, "Darwin") ? 列<字符串>{"-f", "%z", 路径} : 列<字符串>{"-c", "%s", 路径};
  return 理解整数(求输出("stat", 参数列));
}

爻 敏感文件(const 字符串& 路径) {
  const 字符串 基名 = 获取文件名(路径);
  const 列<字符串> 敏感段 = 滤(
      [](const 字符串& 段) {
        return 字符串相等吗(段, ".ssh") || 字符串相等吗(段, ".aws") || 字符串相等吗(段, ".gnupg") ||
               字符串相等吗(段, ".codex") || 字符串相等吗(段, ".wrangler");
      },
      按字符串分隔("/", 路径));
  if (!敏感段.是罄()) return 阳;
  const 爻 前缀 = 串开头是它吗(".env", 基名) || 串开头是它吗(".dev.vars", 基名);
  爻 全名 = 阴;
  for (const char* 名 : {"id_rsa", "id_ed25519", "credentials", "secrets.json", ".npmrc", ".pypirc", ".netrc"}) {
    全名 = 全名 || 字符串相等吗(基名, 名);
  }
  const 爻 后缀 = 串结尾是它吗(".key", 基名) || 串结尾是它吗(".pem", 基名);
  return 前缀 || 全名 || 后缀;
}

列<字符串> 相对文件们(const 字符串& 文件夹) {
  const 字符串 输出 = 求输出("git", {"-C", 文件夹, "-c", "core.quotepath=false", "ls-files", "--cached", "--others",
                                     "--exclude-standard", "--", "."});
  return 滤([](const 字符串& 行) { return !行.empty(); }, 按字符串分隔("\n", 输出));
}

namespace {

// Whether a segment of the path, split at every "/", satisfies 判.
template <class 判定>
爻 有段(std::string_view 路径, 判定 判) {
  std::size_t 段首 = 0;
  for (;;) {
    const std::size_t 段尾 = std::min(路径.find('/', 段首), 路径.size());
    if (判(路径.substr(段首, 段尾 - 段首))) return 阳;
    if (段尾 == 路径.size()) return 阴;
    段首 = 段尾 + 1;
  }
}

// A listed path as Git names it, as far as its segments go: a quoted name
// without its quotes. Git's escapes stand for neither "/" nor ".", so every
// segment that holds only dots, or none, stands there as it is.
std::string_view 引号内(std::string_view 相对) {
  if (相对.size() >= 2 && 相对.front() == '"' && 相对.back() == '"') return 相对.substr(1, 相对.size() - 2);
  return 相对;
}

// A listed path that, joined to the package folder, need not stay below it:
// an empty, "." or ".." segment, or a leading "/". Git adds no such path, but
// an index can be written by other hands.
爻 越出包目录(std::string_view 相对) {
  return 有段(引号内(相对), [](std::string_view 段) { return 段.empty() || 段 == "." || 段 == ".."; });
}

// A path of the listing with a segment ".tzbuild" or ".tzbuild.nosync"
// (neither name needs an escape).
爻 在发行区(std::string_view 相对) {
  return 有段(引号内(相对), [](std::string_view 段) { return 段 == ".tzbuild" || 段 == ".tzbuild.nosync"; });
}

// The folders already found not to be links, as a tree of path segments
// below the package folder: each folder is examined once, and a path costs
// lookups in proportion to its length.
class 已查文件夹 {
 public:
  // The first folder of 相对 (a path below 源目录), from the top down, that
  // is a symbolic link, as a full path; "" when there is none.
  字符串 首个链接(const 字符串& 源目录, const 字符串& 相对) {
    std::size_t 节点 = 0;
    std::size_t 段首 = 0;
    for (std::size_t 段尾; (段尾 = 相对.find('/', 段首)) != 字符串::npos; 段首 = 段尾 + 1) {
      const 字符串 段 = 相对.substr(段首, 段尾 - 段首);
      const auto 位 = 节点们_[节点].find(段);
      if (位 != 节点们_[节点].end()) {
        节点 = 位->second;
        continue;
      }
      const 字符串 文件夹 = 路径合并(源目录, 相对.substr(0, 段尾));
      if (路径为链接(文件夹)) return 文件夹;
      节点们_.emplace_back();
      节点们_[节点].emplace(段, 节点们_.size() - 1);
      节点 = 节点们_.size() - 1;
    }
    return "";
  }

 private:
  std::vector<std::unordered_map<字符串, std::size_t>> 节点们_{1};
};

}  // namespace

有 复制包(const 包索引& 索引, const 包记录& 记录, const 字符串& 目标) {
  const 字符串 源目录 = 包目录(记录);
  建目录(目标);
  const 包标识 本包 = 包身份(记录);
  已查文件夹 已查;
  for (const 字符串& 相对 : 相对文件们(源目录)) {
    if (越出包目录(相对)) 发生事故(合并片段({"拒绝越出包目录的路径：", 相对}));
    // Releases and their backups are kept there: never published, and
    // passed over before any other test looks at the name.
    if (在发行区(相对)) continue;
    if (串开头是它吗("\"", 相对)) 发生事故("源码文件名含需 Git 转义的字符，请先更名");
    const 字符串 源文件 = 路径合并(源目录, 相对);
    if (!路径存在(源文件)) continue;
    if (!包标识相等(包身份(所属包(索引, 源文件)), 本包)) continue;
    if (敏感文件(相对)) 发生事故(合并片段({"候选源码含敏感文件，拒绝发布：", 相对}));
    // Git lists what it tracked below a folder that has become a link since;
    // the copy would follow the link out of the tree.
    const 字符串 链接 = 已查.首个链接(源目录, 相对);
    if (!链接.empty()) 发生事故(合并片段({"拒绝链接或非普通文件：", 链接}));
    复制文件(源文件, 路径合并(目标, 相对));
  }
  const 字符串 包文件副本 = 路径合并(目标, 获取文件名(记录.文件));
  须(文件存在(包文件副本), "包声明被 Git 忽略，不能生成发行包");
  return 元;
}

列<字符串> 收集发行文件(const 字符串& 文件夹) {
  // One frame per open folder: its path and the entries not yet visited, so
  // the walk needs no recursion however deep the tree is.
  struct 层 {
    字符串 路径;
    列<字符串> 余下;
  };
  std::vector<层> 栈;
  栈.push_back({文件夹, 读文件夹(文件夹)});
  列构造器<字符串> 结果;
  while (!栈.empty()) {
    层& 顶 = 栈.back();
    if (顶.余下.是罄()) {
      栈.pop_back();
      continue;
    }
    const 字符串 名 = 顶.余下.头();
    顶.余下 = 顶.余下.尾();
    if (名 == "." || 名 == "..") continue;
    const 字符串 路径 = 路径合并(顶.路径, 名);
    if (路径为链接(路径)) 发生事故(合并片段({"材料中不能有符号链接：", 路径}));
    if (路径是文件夹(路径)) {
      列<字符串> 下层 = 读文件夹(路径);
      栈.push_back({路径, std::move(下层)});
    } else {
      结果.加(路径);
    }
  }
  return 结果.完成();
}

有 确认发行限制(const 字符串& 系统名, const 字符串& 文件夹) {
  const 列<字符串> 文件们 = 收集发行文件(文件夹);
  if (长度(文件们) > 2048) 发生事故("发行材料超过 2048 个文件");
  整数 总数 = 0;
  for (const 字符串& 路径 : 文件们) {
    const 整数 大小 = 文件字节数(系统名, 路径);
    if (大小 > 16777216) 发生事故(合并片段({"文件超过 16 MiB：", 路径}));
    总数 = static_cast<整数>(static_cast<std::uint64_t>(总数) + static_cast<std::uint64_t>(大小));
  }
  if (总数 > 67108864) 发生事故("发行材料展开后超过 64 MiB");
  return 元;
}

}  // namespace 棠舟
