#include "构建基础/包定位.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "标准库/操作系统/文件系统.hpp"
#include "标准库/操作系统/路径.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"
#include "运行时支持库/原生/包上下文.hpp"
#include "运行时支持库/原生/字节串.hpp"
#include "运行时支持库/原生/真实路径.hpp"

namespace 棠舟 {

namespace {

const char* const 包文件后缀 = "。包。棠";

// The end of the character that starts at i: its lead byte and the
// continuation bytes after it.
std::size_t 字符末(const 字符串& 文字, std::size_t i) {
  std::size_t j = i + 1;
  while (j < 文字.size() && (static_cast<unsigned char>(文字[j]) & 0xC0) == 0x80) ++j;
  return j;
}

// 阳 when the text is exactly one character.
爻 是单个字符(const 字符串& 文字) { return !文字.empty() && 字符末(文字, 0) == 文字.size(); }

void 连接(列构造器<包记录>& 构造, const 列<包记录>& 记录们) {
  for (const 包记录& r : 记录们) 构造.加(r);
}

}  // namespace

字符串 真实路径(const 字符串& 路径) { return 棠舟_取得真实路径(路径); }

爻 路径为链接(const 字符串& 路径) { return 棠舟_路径为符号链接(路径); }

爻 忽略发现目录(const 字符串& 名) {
  for (const char* 跳过 : {".", "..", ".git", ".tzbuild", ".tzbuild.nosync"}) {
    if (名 == 跳过) return 阳;
  }
  return 串结尾是它吗("_v0", 名);
}

namespace {

// The package files among a directory's listed names, tested in listing order.
列<字符串> 所列包文件(const 字符串& 目录, const 列<字符串>& 名们) {
  列构造器<字符串> 构造;
  for (const 字符串& 名 : 名们) {
    if (!串结尾是它吗(包文件后缀, 名)) continue;
    const 字符串 路径 = 路径合并(目录, 名);
    if (路径为链接(路径)) continue;
    if (!路径是普通文件(路径)) continue;
    构造.加(名);
  }
  return 构造.完成();
}

}  // namespace

列<字符串> 目录包文件(const 字符串& 目录) { return 所列包文件(目录, 读文件夹(目录)); }

// Depth first with a stack of open directories, each listed once: the file
// tests and the descent happen in the order of a plain recursive walk.
列<包记录> 发现目录包(const 字符串& 目录, const 字符串& 所有者, const 字符串& 排除) {
  struct 打开目录 {
    字符串 目录;
    列<字符串> 余下;  // the names not yet looked at
  };
  列构造器<包记录> 构造;
  std::vector<打开目录> 栈;
  auto 进入 = [&](const 字符串& 这目录) {
    if (这目录 == 排除) return;
    列<字符串> 名们 = 读文件夹(这目录);
    const 列<字符串> 文件们 = 所列包文件(这目录, 名们);
    if (!文件们.是罄() && !文件们.尾().是罄()) 发生事故("同一目录存在多个包描述文件：" + 这目录);
    if (!文件们.是罄()) {
      const 字符串 文件 = 路径合并(这目录, 文件们.头());
      // Named by its path, as every fault of reading a package file is: with
      // thousands of packages the short name alone does not find the file.
      字符串 短名 = 尝试运行([&] { return 包文件短名(文件们.头()); },
                             [&](const 字符串& 消息) -> 字符串 { 发生事故(文件 + "：\n" + 消息); });
      构造.加(包记录(所有者, std::move(短名), 文件, 列<包标识>()));
    }
    栈.push_back({这目录, std::move(名们)});
  };
  进入(目录);
  while (!栈.empty()) {
    打开目录& 顶 = 栈.back();
    if (顶.余下.是罄()) {
      栈.pop_back();
      continue;
    }
    const 字符串 名 = 顶.余下.头();
    顶.余下 = 列<字符串>(顶.余下.尾());
    const 字符串 路径 = 路径合并(顶.目录, 名);
    if (忽略发现目录(名)) continue;
    if (路径为链接(路径)) continue;
    if (!路径是文件夹(路径)) continue;
    进入(路径);
  }
  return 构造.完成();
}

列<包记录> 发现包(const 字符串& 项目目录, const 字符串& 外部目录) {
  const 字符串 根 = 真实路径(项目目录);
  const 字符串 外 = 外部目录.empty() ? 字符串() : 真实路径(外部目录);
  列构造器<包记录> 外部构造;
  if (!外.empty()) {
    const 爻 相等 = 外 == 根;
    const 爻 包含 = 路径位于目录(根, 外);
    if (相等 || 包含) 发生事故("外部包集合目录不能等于或包含当前项目目录");
    for (const 字符串& 名 : 读文件夹(外)) {
      const 字符串 路径 = 路径合并(外, 名);
      if (路径为链接(路径)) continue;
      if (忽略发现目录(名)) continue;
      if (路径是文件夹(路径)) {
        确认短包名(名);
        连接(外部构造, 发现目录包(路径, 名, ""));
      } else if (串结尾是它吗(包文件后缀, 名)) {
        发生事故("外部包必须位于第一层所有者名目录内");
      }
    }
  }
  const 列<包记录> 外部记录 = 外部构造.完成();
  列构造器<包记录> 构造;
  连接(构造, 发现目录包(根, "", 外));
  return 构造.完成(外部记录);
}

爻 包名在前(const 包记录& 甲, const 包记录& 乙) {
  if (字符串相等吗(甲.所有者, 乙.所有者)) return 棠舟_字符串按字节在前(甲.名, 乙.名);
  return 棠舟_字符串按字节在前(甲.所有者, 乙.所有者);
}

包索引 插入包索引(const 包记录& 记录, const 包索引& 索引) {
  列构造器<包记录> 前部;
  const 包标识 标识 = 包身份(记录);
  for (auto 位 = 索引.begin(); 位 != 索引.end(); ++位) {
    const 包记录& 头 = *位;
    if (包标识相等(标识, 包身份(头))) {
      发生事故("包名冲突：" + 包全名(记录) + "\n" + 记录.文件 + "\n" + 头.文件);
    }
    if (包名在前(记录, 头)) return 前部.完成(缀(记录, 位.余下()));
    前部.加(头);
  }
  return 前部.完成(缀(记录, 罄));
}

包索引 逐个插入包索引(const 列<包记录>& 记录们) {
  包索引 索引;
  for (const 包记录& 记录 : 记录们) 索引 = 插入包索引(记录, 索引);
  return 索引;
}

// Without NUL bytes 包名在前 is a strict total order on identities, so the fold
// meets an identity already inserted before it passes its place: it raises at
// the first record whose identity came earlier, naming that record's path and
// the path of the first record with the identity. Otherwise it sorts stably.
包索引 建包索引(const 列<包记录>& 记录们) {
  std::vector<const 包记录*> 各;
  for (const 包记录& r : 记录们) {
    if (r.所有者.find('\0') != 字符串::npos || r.名.find('\0') != 字符串::npos) return 逐个插入包索引(记录们);
    各.push_back(&r);
  }
  // Strictly ascending in a strict total order: no identity twice, and the
  // stable sort would leave every record where it is.
  bool 升序 = true;
  for (std::size_t i = 1; i < 各.size() && 升序; ++i) 升序 = 包名在前(*各[i - 1], *各[i]);
  if (升序) return 记录们;
  std::unordered_map<字符串, const 包记录*> 首见;
  首见.reserve(各.size());
  for (const 包记录* r : 各) {
    // Owner and name hold no NUL, so the joined key is one per identity.
    const auto [位, 新] = 首见.try_emplace(r->所有者 + '\0' + r->名, r);
    if (!新) 发生事故("包名冲突：" + 包全名(*r) + "\n" + r->文件 + "\n" + 位->second->文件);
  }
  std::stable_sort(各.begin(), 各.end(), [](const 包记录* 甲, const 包记录* 乙) { return 包名在前(*甲, *乙); });
  列构造器<包记录> 构造;
  for (const 包记录* r : 各) 构造.加(*r);
  return 构造.完成();
}

爻 包内含名(const 列<字符串>& 名们, const 字符串& 名) {
  for (const 字符串& x : 名们) {
    if (字符串相等吗(x, 名)) return 阳;
  }
  return 阴;
}

列<字符串> 按字符分段(const 字符串& 分隔符, const 字符串& 文字) {
  if (文字.empty()) return 罄;
  列构造器<字符串> 构造;
  const 爻 可分 = 是单个字符(分隔符);
  std::size_t 段首 = 0;
  for (std::size_t i = 0; i < 文字.size();) {
    const std::size_t j = 字符末(文字, i);
    if (可分 && 文字.compare(i, j - i, 分隔符) == 0) {
      构造.加(文字.substr(段首, i - 段首));
      段首 = j;
    }
    i = j;
  }
  构造.加(文字.substr(段首));
  return 构造.完成();
}

有 确认名称段(const 字符串& 名) {
  if (包内含名({"", ".", ".."}, 名)) 发生事故("包或模块名称不可为空、点或双点");
  // By byte: none of these bytes is ever a continuation byte, and a stray
  // continuation byte after one must not hide it (a NUL still cuts every
  // path made from the name, a "/" still splits it). A C1 control (U+0080 to
  // U+009F) is the lead byte C2 and a continuation byte up to 9F.
  for (std::size_t i = 0; i < 名.size(); ++i) {
    const char c = 名[i];
    const unsigned char b = static_cast<unsigned char>(c);
    const 爻 是C1 = b == 0xC2 && i + 1 < 名.size() && static_cast<unsigned char>(名[i + 1]) <= 0x9F &&
                    static_cast<unsigned char>(名[i + 1]) >= 0x80;
    if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F || 是C1) 发生事故("名称含非法路径或控制字符：" + 名);
  }
  return 元;
}

有 确认短包名(const 字符串& 名) { return 确认名称段(名); }

namespace {
const char* const 系统库字符 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_+-.";
}

有 确认系统库名(const 字符串& 名) {
  确认名称段(名);
  for (std::size_t i = 0; i < 名.size();) {
    const std::size_t j = 字符末(名, i);
    if (!是子字符串吗(名.substr(i, j - i), 系统库字符)) 发生事故("系统库名只接受 ASCII 字母、数字及 _ + - .");
    i = j;
  }
  return 元;
}

字符串 包文件短名(const 字符串& 路径) {
  const 字符串 文件名 = 获取文件名(路径);
  if (!串结尾是它吗(包文件后缀, 文件名)) 发生事故("不是包描述文件：" + 路径);
  字符串 短名 = 去除串结尾(包文件后缀, 文件名);
  确认短包名(短名);
  return 短名;
}

包标识 包身份(const 包记录& 记录) { return {记录.所有者, 记录.名}; }

爻 包标识相等(const 包标识& 甲, const 包标识& 乙) {
  return 字符串相等吗(甲.first, 乙.first) && 字符串相等吗(甲.second, 乙.second);
}

爻 含包标识(const 列<包标识>& 标识们, const 包标识& 标识) {
  for (const 包标识& x : 标识们) {
    if (包标识相等(x, 标识)) return 阳;
  }
  return 阴;
}

字符串 包标识表示(const 包标识& 标识) {
  if (标识.first.empty()) return 标识.second;
  return "所有者「" + 标识.first + "」的包「" + 标识.second + "」";
}

字符串 包全名(const 包记录& 记录) { return 包标识表示(包身份(记录)); }

字符串 包目录(const 包记录& 记录) { return 获取文件夹名(记录.文件); }

包记录 查包(const 包索引& 索引, const 包标识& 标识) {
  // 包标识相等(包身份(r), 标识), without the pair of copies per record.
  for (const 包记录& r : 索引) {
    if (字符串相等吗(r.所有者, 标识.first) && 字符串相等吗(r.名, 标识.second)) return r;
  }
  发生事故("发现范围内没有包：" + 包标识表示(标识));
}

包标识 选择包身份(const 包索引& 索引, const 包标识& 请求) {
  if (!请求.first.empty()) return 包身份(查包(索引, 请求));
  const 包记录* 所选 = nullptr;
  整数 个数 = 0;
  for (const 包记录& r : 索引) {
    if (r.名 == 请求.second) {
      if (个数 == 0) 所选 = &r;
      ++个数;
    }
  }
  if (个数 == 0) 发生事故("没有包：" + 请求.second);
  if (个数 > 1) 发生事故("目标包名不唯一，请用 --所有者 指定所有者");
  return 包身份(*所选);
}

有 确认可见包名(const 包记录& 记录) {
  const 列<包标识> 可见 = 缀(包身份(记录), 记录.依赖);
  列<字符串> 已见;
  for (const 包标识& x : 可见) {
    if (包内含名(已见, x.second)) {
      列构造器<字符串> 表示们;
      for (const 包标识& y : 可见) 表示们.加(包标识表示(y));
      发生事故("可见包名冲突：" + 包全名(记录) + " 中的「" + x.second + "」；自身与直接依赖为：" +
               间合("，", 表示们.完成()));
    }
    已见 = 缀(x.second, 已见);
  }
  return 元;
}

爻 路径位于目录(const 字符串& 路径, const 字符串& 目录) {
  const 字符串 前缀 = 路径合并(目录, "");
  return 串开头是它吗(前缀, 路径);
}

包记录 所属包_参照(const 包索引& 索引, const 字符串& 文件) {
  const 包记录* 最佳 = nullptr;
  整数 最佳长 = 0;
  for (const 包记录& r : 索引) {
    const 字符串 目录 = 包目录(r);
    if (!路径位于目录(文件, 目录)) continue;
    const 整数 长 = 串长度(目录);
    if (最佳 == nullptr || 长 > 最佳长) {
      最佳 = &r;
      最佳长 = 长;
    }
  }
  if (最佳 == nullptr) 发生事故("文件不属于已发现的包：" + 文件);
  return *最佳;
}

namespace {

// 所属包_参照's view of one index, made once: per record its 包目录's length
// in characters and the prefix 路径合并(包目录, "") that 路径位于目录 tests,
// and the records of each prefix in index order.
struct 所属查表 {
  包索引 索引;  // held, so its cells (and the records below) stay as they are
  std::vector<const 包记录*> 各;
  std::vector<整数> 长;
  std::vector<字符串> 前缀;
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> 按前缀;
  bool 末字节[256] = {};  // the last bytes of the non-empty prefixes
  const std::vector<std::uint32_t>* 空前缀 = nullptr;

  explicit 所属查表(const 包索引& 索引_) : 索引(索引_) {
    for (const 包记录& r : 索引) {
      const 字符串 目录 = 包目录(r);
      各.push_back(&r);
      长.push_back(串长度(目录));
      前缀.push_back(路径合并(目录, ""));
    }
    // The views go into 前缀 only once it is complete.
    for (std::uint32_t i = 0; i < 前缀.size(); ++i) {
      按前缀[std::string_view(前缀[i])].push_back(i);
      if (!前缀[i].empty()) 末字节[static_cast<unsigned char>(前缀[i].back())] = true;
    }
    const auto 空 = 按前缀.find(std::string_view());
    if (空 != 按前缀.end()) 空前缀 = &空->second;
  }
};

// The tables of the last few index values, newest first. An index that is
// the same cells as a kept one is its value; one that is not is compared by
// value before a table is reused.
const 所属查表& 取所属查表(const 包索引& 索引) {
  static auto* const 表们 = new std::vector<std::shared_ptr<所属查表>>();
  auto 提前 = [&](std::size_t i) -> const 所属查表& {
    std::rotate(表们->begin(), 表们->begin() + static_cast<std::ptrdiff_t>(i),
                表们->begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return *表们->front();
  };
  for (std::size_t i = 0; i < 表们->size(); ++i) {
    if ((*表们)[i]->索引.同一(索引)) return 提前(i);
  }
  for (std::size_t i = 0; i < 表们->size(); ++i) {
    if ((*表们)[i]->索引 == 索引) return 提前(i);
  }
  if (表们->size() == 4) 表们->pop_back();
  表们->insert(表们->begin(), std::make_shared<所属查表>(索引));
  return *表们->front();
}

}  // namespace

// Every prefix the literal scan can accept is 文件's first k bytes for a k
// whose byte before it ends some record's prefix (or k = 0 for an empty
// prefix); each is looked up, and 路径位于目录's own test confirms it. The
// records found then go through the literal choice in index order.
包记录 所属包(const 包索引& 索引, const 字符串& 文件) {
  const 所属查表& 表 = 取所属查表(索引);
  std::vector<std::uint32_t> 命中;
  auto 收 = [&](const std::vector<std::uint32_t>& 位们) {
    if (!串开头是它吗(表.前缀[位们.front()], 文件)) return;
    命中.insert(命中.end(), 位们.begin(), 位们.end());
  };
  if (表.空前缀 != nullptr) 收(*表.空前缀);
  const std::string_view 全(文件);
  for (std::size_t k = 1; k <= 全.size(); ++k) {
    if (!表.末字节[static_cast<unsigned char>(全[k - 1])]) continue;
    const auto 位 = 表.按前缀.find(全.substr(0, k));
    if (位 != 表.按前缀.end()) 收(位->second);
  }
  if (命中.empty()) 发生事故("文件不属于已发现的包：" + 文件);
  std::sort(命中.begin(), 命中.end());
  std::uint32_t 最佳 = 命中.front();
  for (const std::uint32_t i : 命中) {
    if (表.长[i] > 表.长[最佳]) 最佳 = i;
  }
  return *表.各[最佳];
}

字符串 定位包内文件(const 包索引& 索引, const 包记录& 记录, const 列<字符串>& 段们) {
  if (段们.是罄()) 发生事故("未指定包内入口模块");
  for (const 字符串& 段 : 段们) 确认名称段(段);
  const 字符串 候选 = 路径合并(包目录(记录), 间合("/", 段们)) + "。棠";
  if (串结尾是它吗(包文件后缀, 候选)) 发生事故("包描述文件不能作为模块导入");
  if (!路径存在(候选)) 发生事故("包内模块不存在：" + 包全名(记录) + "之" + 间合("之", 段们));
  const 字符串 真实 = 真实路径(候选);
  if (真实 != 候选) 发生事故("包内模块不能通过符号链接或非规范路径访问");
  const 包记录 所有 = 所属包(索引, 真实);
  if (!包标识相等(包身份(所有), 包身份(记录))) 发生事故("模块跨越子包边界，应引用包：" + 包全名(所有));
  if (!路径是普通文件(真实)) 发生事故("模块必须是普通文件");
  return 真实;
}

字符串 定位包导入(const 包索引& 索引, const 包记录& 当前, const 列<字符串>& 段们) {
  确认可见包名(当前);
  if (段们.是罄()) 发生事故("导入缺少包名");
  const 字符串& 短名 = 段们.头();
  确认短包名(短名);
  const 列<包标识> 可见 = 缀(包身份(当前), 当前.依赖);
  列构造器<包标识> 匹配构造;
  整数 个数 = 0;
  for (const 包标识& x : 可见) {
    if (x.second == 短名) {
      匹配构造.加(x);
      ++个数;
    }
  }
  const 列<包标识> 匹配 = 匹配构造.完成();
  if (个数 != 1) 发生事故("未声明直接依赖：" + 包全名(当前) + " → " + 短名);
  const 包记录 目标 = 查包(索引, 匹配.头());
  const 列<字符串> 模块 = 段们.尾().是罄() ? 列<字符串>{"总集"} : 段们.尾();
  return 定位包内文件(索引, 目标, 模块);
}

列<字符串> 收集包源码(const 字符串& 目录, 爻 本包) {
  if (!本包 && !目录包文件(目录).是罄()) return 罄;
  列构造器<字符串> 构造;
  for (const 字符串& 名 : 读文件夹(目录)) {
    const 字符串 路径 = 路径合并(目录, 名);
    if (路径为链接(路径)) continue;
    if (路径是文件夹(路径)) {
      if (忽略发现目录(名)) continue;
      for (const 字符串& p : 收集包源码(路径, 阴)) 构造.加(p);
      continue;
    }
    if (串结尾是它吗("。棠", 名) && !串结尾是它吗(包文件后缀, 名)) 构造.加(路径);
  }
  return 构造.完成();
}

字符串 存放上下文(const 字符串& 文本) { return 棠舟_存放包上下文(文本); }

}  // namespace 棠舟
