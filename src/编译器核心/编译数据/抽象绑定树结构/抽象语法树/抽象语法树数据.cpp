#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace 棠舟 {

// ---------------------------------------------------------------------------
// 节点名称

小数 节点名称::小数值() const { return std::bit_cast<小数>(数_[0]); }

bool operator==(const 节点名称& a, const 节点名称& b) {
  if (a.种类_ != b.种类_ || a.枚举_ != b.枚举_ || a.数_[0] != b.数_[0] || a.数_[1] != b.数_[1]) return false;
  return a.串一() == b.串一() && a.串二() == b.串二() && a.列一() == b.列一() && a.列二() == b.列二();
}

节点名称 节点名称建::带文本(节点种类 k, std::uint8_t e, 整数 a, 整数 b, 字符串 甲, 字符串 乙, 列<字符串> 列甲,
                            列<字符串> 列乙) {
  // An empty text needs no object of its own: it reads as "" either way.
  共享名 一 = 甲.empty() ? 共享名() : 共享名(std::move(甲));
  共享名 二 = 乙.empty() ? 共享名() : 共享名(std::move(乙));
  auto* 文本 = new 节点名称::文本{1, {std::move(一), std::move(二)}, {std::move(列甲), std::move(列乙)}};
  return 节点名称(k, e, a, b, 节点名称::文本指针(文本));
}

节点名称 节点名称建::带共享文本(节点种类 k, std::uint8_t e, 整数 a, 整数 b, 共享名 甲, 共享名 乙) {
  auto* 文本 = new 节点名称::文本{1, {std::move(甲), std::move(乙)}, {罄, 罄}};
  return 节点名称(k, e, a, b, 节点名称::文本指针(文本));
}

节点名称 小数节点(小数 数, std::pair<字符串, 字符串> 整部小部) {
  return 节点名称建::带文本(节点种类::小数节点, 0, std::bit_cast<整数>(数), 0, std::move(整部小部.first),
                            std::move(整部小部.second));
}

void 值转储<节点名称>::写(std::string& 出, const 节点名称& n, 整数 深度) {
  const 整数 号 = n.构造器号();
  switch (字段形(n.种类())) {
    case 节点字段形::无: 转储构造器(出, 深度, 号); return;
    case 节点字段形::参式: 转储构造器(出, 深度, 号, n.参式()); return;
    case 节点字段形::常量: 转储构造器(出, 深度, 号, n.常量()); return;
    case 节点字段形::数: 转储构造器(出, 深度, 号, n.数一()); return;
    case 节点字段形::数数: 转储构造器(出, 深度, 号, n.数一(), n.数二()); return;
    case 节点字段形::小数串串:
      转储构造器(出, 深度, 号, n.小数值(), std::pair<字符串, 字符串>(n.串一(), n.串二()));
      return;
    case 节点字段形::串: 转储构造器(出, 深度, 号, n.串一()); return;
    case 节点字段形::串数: 转储构造器(出, 深度, 号, n.串一(), n.数一()); return;
    case 节点字段形::串串: 转储构造器(出, 深度, 号, n.串一(), n.串二()); return;
    case 节点字段形::串串数: 转储构造器(出, 深度, 号, n.串一(), n.串二(), n.数一()); return;
    case 节点字段形::数串串: 转储构造器(出, 深度, 号, n.数一(), n.串一(), n.串二()); return;
    case 节点字段形::串列: 转储构造器(出, 深度, 号, n.列一()); return;
    case 节点字段形::列列: 转储构造器(出, 深度, 号, n.列一(), n.列二()); return;
    case 节点字段形::范围: 转储构造器(出, 深度, 号, n.范围()); return;
    case 节点字段形::透明性: 转储构造器(出, 深度, 号, n.透明性()); return;
    case 节点字段形::作: 转储构造器(出, 深度, 号, n.作()); return;
    case 节点字段形::串方向: 转储构造器(出, 深度, 号, n.串一(), n.方向()); return;
  }
}

// ---------------------------------------------------------------------------
// 表达式

namespace {
// A node over at most this many children gets its summary when built.
constexpr int 即时摘要子数 = 8;

// The numbers of the names used so far. Never shrinks: a number must stay
// the name's while any tree holds it. Past the last number every new name
// shares it, which only makes the ranges wider. The texts and the table's
// cells live in blocks of their own, so that a run that numbers many names
// leaves no long-lived cells strewn among the trees' in the general heap.
struct 名号表 {
  std::pmr::monotonic_buffer_resource 块{std::size_t{1} << 16};
  std::pmr::unordered_map<std::string_view, std::uint32_t> 号{&块};
  static constexpr std::uint32_t 末号 = 表达式::名号满;
  std::string_view 留存(const 字符串& 名) {
    if (名.empty()) return {};
    char* p = static_cast<char*>(块.allocate(名.size(), 1));
    std::memcpy(p, 名.data(), 名.size());
    return {p, 名.size()};
  }
};
名号表& 名号们() {
  // Left to the end of the process: trees may outlive static destruction.
  static 名号表& 表 = *new 名号表;
  return 表;
}

void 并区间(std::uint32_t& 下, std::uint32_t& 上, std::uint32_t 乙下, std::uint32_t 乙上) {
  if (乙下 < 下) 下 = 乙下;
  if (乙上 > 上) 上 = 乙上;
}
}  // namespace

std::uint32_t 表达式::名号(const 字符串& 名) {
  名号表& 表 = 名号们();
  const auto 在 = 表.号.find(std::string_view(名));
  if (在 != 表.号.end()) return 在->second;
  if (表.号.size() + 1 >= 名号表::末号) return 名号表::末号;
  const auto 新 = static_cast<std::uint32_t>(表.号.size() + 1);
  表.号.emplace(表.留存(名), 新);
  return 新;
}

constinit thread_local std::uint64_t 表达式::已建_ = 0;

std::uint32_t 表达式::名号(const 共享名& 名) {
  共享名::体* p = 名.p_;
  if (p == nullptr) return 名号(名.文字());
  if (!p->有号) {
    p->号 = 名号(名.文字());
    p->有号 = true;
  }
  return p->号;
}

std::uint64_t 表达式::名印位(const 共享名& 名) noexcept {
  共享名::体* p = 名.p_;
  if (p == nullptr) return 名印位(名.文字());
  if (!p->有印) {
    p->印 = 名印位(名.文字());
    p->有印 = true;
  }
  return p->印;
}

表达式::名查询 表达式::查名(const 共享名& 名) {
  // A name with a number keeps it: the table never forgets one.
  if (名.p_ != nullptr && 名.p_->有号) return {名印位(名), 名.p_->号, true};
  return 查名(名.文字());
}

bool 表达式::是名为(const 名查询& q, const 字符串& 名) const noexcept {
  if (!是自由变量() || !q.有号 || 头_->自由下 != q.号) return false;
  // Past the last number, names share it and only their texts tell them apart.
  return q.号 != 名号表::末号 || 变量名() == 名;
}

表达式::名查询 表达式::查名(const 字符串& 名) {
  const 名号表& 表 = 名号们();
  const auto 在 = 表.号.find(std::string_view(名));
  if (在 != 表.号.end()) return {名印位(名), 在->second, true};
  // Once the numbers ran out an unlisted name may hold the last one.
  if (表.号.size() + 1 >= 名号表::末号) return {名印位(名), 名号表::末号, true};
  return {名印位(名), 0, false};
}

void 表达式::合摘要(头* 结) noexcept {
  switch (结->构造器) {
    case 表达式构造器::式节点: {
      std::uint64_t 名印 = 0;
      std::uint32_t 自由下 = 号无下, 自由上 = 号无上, 绑下 = 号无下, 绑上 = 号无上;
      std::int32_t 悬 = 悬无;
      for (const 表达式& 子 : static_cast<式结点*>(结)->子节点) {
        const 头& c = *子.头_;
        assert(c.已知);
        名印 |= c.名印;
        并区间(自由下, 自由上, c.自由下, c.自由上);
        并区间(绑下, 绑上, c.绑下, c.绑上);
        if (c.悬 > 悬) 悬 = c.悬;
      }
      结->名印 = 名印;
      结->自由下 = 自由下;
      结->自由上 = 自由上;
      结->绑下 = 绑下;
      结->绑上 = 绑上;
      结->悬 = 悬;
      break;
    }
    case 表达式构造器::绑定: {
      // The binder's own name was numbered when it was built, into 绑下/绑上.
      auto* b = static_cast<绑定结点*>(结);
      const 头& 体 = *b->体.头_;
      assert(体.已知);
      结->名印 = 体.名印;
      结->自由下 = 体.自由下;
      结->自由上 = 体.自由上;
      并区间(结->绑下, 结->绑上, 体.绑下, 体.绑上);
      // One binder more between this node and every index below.
      结->悬 = 体.悬 == 悬无 || 体.悬 == 悬满 || 体.悬 == 悬无 + 1 ? 体.悬 : 体.悬 - 1;
      break;
    }
    case 表达式构造器::绑定变量:
    case 表达式构造器::自由变量: break;  // filled when built
  }
  结->已知 = true;
}

void 表达式::补摘要(头* 根) noexcept {
  struct 帧 {
    头* 结;
    列<表达式>::迭代器 下个, 末;
  };
  auto 帧于 = [](头* 结) {
    if (结->构造器 == 表达式构造器::式节点) {
      const 列<表达式>& 子 = static_cast<式结点*>(结)->子节点;
      return 帧{结, 子.begin(), 子.end()};
    }
    return 帧{结, {}, {}};
  };
  std::vector<帧> 栈;
  栈.push_back(帧于(根));
  while (!栈.empty()) {
    帧& f = 栈.back();
    头* 待 = nullptr;
    if (f.结->构造器 == 表达式构造器::绑定) {
      头* 体 = static_cast<绑定结点*>(f.结)->体.头_;
      if (!体->已知) 待 = 体;
    } else {
      while (f.下个 != f.末 && f.下个->头_->已知) ++f.下个;
      if (f.下个 != f.末) 待 = f.下个->头_;
    }
    if (待 != nullptr) {
      栈.push_back(帧于(待));
      continue;
    }
    合摘要(f.结);
    栈.pop_back();
  }
}

表达式 式节点(节点名称 节点, 列<表达式> 子节点) {
  auto* 结 = new 表达式::式结点{{1, nullptr, 0, 表达式::号无下, 表达式::号无上, 表达式::号无下, 表达式::号无上, 表达式::悬无, 表达式构造器::式节点, false}, std::move(节点),
                                std::move(子节点)};
  int 数 = 0;
  bool 可即时 = true;
  for (const 表达式& 子 : 结->子节点) {
    if (++数 > 即时摘要子数 || !子.头_->已知) {
      可即时 = false;
      break;
    }
  }
  if (可即时) 表达式::合摘要(结);
  return 表达式(结);
}
表达式 式节点接一(const 表达式& 前, 表达式 末) {
  assert(前.是式节点());
  const auto* 原 = static_cast<const 表达式::式结点*>(前.头_);
  // Held as the list [前, 末] until it is read; the summary over those two is
  // the summary over 前's children and 末.
  auto* 结 = new 表达式::式结点{{1, nullptr, 0, 表达式::号无下, 表达式::号无上, 表达式::号无下, 表达式::号无上, 表达式::悬无, 表达式构造器::式节点, false, true}, 原->节点,
                                列<表达式>{前, std::move(末)}};
  if (前.头_->已知 && 结->子节点.尾().头().头_->已知) 表达式::合摘要(结);
  return 表达式(结);
}

void 表达式::展开(头* 结) {
  // The appended children from the last back to the first, down to a node
  // whose list is built.
  std::vector<const 表达式*> 末们;
  const 式结点* m = static_cast<const 式结点*>(结);
  while (m->待展开) {
    末们.push_back(&m->子节点.尾().头());
    m = static_cast<const 式结点*>(m->子节点.头().头_);
  }
  if (m->待闭合) 闭合(const_cast<式结点*>(m));
  列构造器<表达式> 新;
  for (const 表达式& 子 : m->子节点) 新.加(子);
  for (auto i = 末们.rbegin(); i != 末们.rend(); ++i) 新.加(**i);
  列<表达式> 列表 = 新.完成();
  auto* n = static_cast<式结点*>(结);
  n->待展开 = false;
  n->子节点 = std::move(列表);
}

表达式 绑定(共享名 名, 表达式 体) {
  const bool 可即时 = 体.头_->已知;
  const std::uint32_t 号 = 名.是可有() ? 表达式::名号(名) : 0;
  auto* 结 = new 表达式::绑定结点{{1, nullptr, 0, 表达式::号无下, 表达式::号无上, 名.是可有() ? 号 : 表达式::号无下,
                                   名.是可有() ? 号 : 表达式::号无上, 表达式::悬无, 表达式构造器::绑定, false},
                                  std::move(名), std::move(体)};
  if (可即时) 表达式::合摘要(结);
  return 表达式(结);
}
表达式 绑定变量(整数 序数) {
  // The small indices are most of the leaves of any tree: one leaf each,
  // shared by every tree of the thread (as trees are), whose end lets go of
  // its hold (a tree still holding one keeps it).
  constexpr 整数 共享序数数 = 16;
  struct 小叶表 {
    std::optional<表达式> 叶[共享序数数];
  };
  static thread_local 小叶表 表;
  if (序数 < 1 || 序数 > 共享序数数) return 表达式::新绑定变量(序数);
  std::optional<表达式>& 叶 = 表.叶[序数 - 1];
  if (!叶) 叶.emplace(表达式::新绑定变量(序数));
  return *叶;
}

表达式 表达式::新绑定变量(整数 序数) {
  const std::int32_t 悬 = 序数 >= 表达式::悬满   ? 表达式::悬满
                          : 序数 <= 表达式::悬无 ? 表达式::悬无 + 1
                                                  : static_cast<std::int32_t>(序数);
  return 表达式(new 表达式::绑定变量结点{
      {1, nullptr, 0, 表达式::号无下, 表达式::号无上, 表达式::号无下, 表达式::号无上, 悬, 表达式构造器::绑定变量, true}, 序数});
}
表达式 自由变量(共享名 名) {
  const std::uint64_t 名印 = 表达式::名印位(名);
  const std::uint32_t 号 = 表达式::名号(名);
  return 表达式(new 表达式::自由变量结点{
      {1, nullptr, 名印, 号, 号, 表达式::号无下, 表达式::号无上, 表达式::悬无, 表达式构造器::自由变量, true}, std::move(名)});
}

// ---------------------------------------------------------------------------
// Deferred closing

namespace 闭合细节 {

// A persistent balanced search tree over (name number, name) of the names a
// closing replaces, each with its index relative to the node holding the
// table. Shared by reference count; its height is logarithmic, so the
// recursions below are shallow whatever the tree's shape.
struct 闭合项 {
  mutable std::size_t 计数;
  std::uint32_t 号;
  字符串 名;
  std::uint64_t 位;  // the name's two print bits
  整数 序;
  const 闭合项* 左;
  const 闭合项* 右;
  int 高;
  std::size_t 个数;
  // Over this subtree: the range of the numbers, the print, the largest 序.
  std::uint32_t 号下, 号上;
  std::uint64_t 印;
  整数 序上;
};

namespace {

整数 环加(整数 a, 整数 b) { return static_cast<整数>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b)); }
整数 环减(整数 a, 整数 b) { return static_cast<整数>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)); }

const 闭合项* 留(const 闭合项* p) {
  if (p != nullptr) ++p->计数;
  return p;
}
void 放(const 闭合项* p) {
  if (p == nullptr || --p->计数 != 0) return;
  放(p->左);
  放(p->右);
  delete p;
}
int 高(const 闭合项* p) { return p != nullptr ? p->高 : 0; }
std::size_t 个数(const 闭合项* p) { return p != nullptr ? p->个数 : 0; }
// Numbers tell names apart but past the last one, which many share: only
// there are the texts compared (and kept, see 造).
bool 先于(std::uint32_t 号甲, const 字符串& 名甲, std::uint32_t 号乙, const 字符串& 名乙) {
  if (号甲 != 号乙) return 号甲 < 号乙;
  return 号甲 == 表达式::名号满 && 名甲 < 名乙;
}

// Takes over a reference to each of 左 and 右.
const 闭合项* 造(std::uint32_t 号, const 字符串& 名, std::uint64_t 位, 整数 序, const 闭合项* 左, const 闭合项* 右) {
  字符串 留名 = 号 == 表达式::名号满 ? 名 : 字符串();
  auto* n = new 闭合项{
      1, 号, std::move(留名), 位, 序, 左, 右, 1 + std::max(高(左), 高(右)), 1 + 个数(左) + 个数(右), 号, 号, 位, 序};
  for (const 闭合项* c : {左, 右}) {
    if (c == nullptr) continue;
    n->号下 = std::min(n->号下, c->号下);
    n->号上 = std::max(n->号上, c->号上);
    n->印 |= c->印;
    n->序上 = std::max(n->序上, c->序上);
  }
  return n;
}
const 闭合项* 造如(const 闭合项* 键, const 闭合项* 左, const 闭合项* 右) {
  return 造(键->号, 键->名, 键->位, 键->序, 左, 右);
}

// The node of 键 over 左 and 右, whose heights differ by at most 2, rebalanced.
// Takes over the references to 左 and 右.
const 闭合项* 衡(const 闭合项* 键, const 闭合项* 左, const 闭合项* 右) {
  if (高(左) > 高(右) + 1) {
    const 闭合项* 结果;
    if (高(左->左) >= 高(左->右)) {
      结果 = 造如(左, 留(左->左), 造如(键, 留(左->右), 右));
    } else {
      const 闭合项* 中 = 左->右;
      结果 = 造如(中, 造如(左, 留(左->左), 留(中->左)), 造如(键, 留(中->右), 右));
    }
    放(左);
    return 结果;
  }
  if (高(右) > 高(左) + 1) {
    const 闭合项* 结果;
    if (高(右->右) >= 高(右->左)) {
      结果 = 造如(右, 造如(键, 左, 留(右->左)), 留(右->右));
    } else {
      const 闭合项* 中 = 右->左;
      结果 = 造如(中, 造如(键, 左, 留(中->左)), 造如(右, 留(中->右), 留(右->右)));
    }
    放(右);
    return 结果;
  }
  return 造如(键, 左, 右);
}

// The table with 名 ↦ 序; an entry already there is kept unless 覆盖. A new
// reference (the same table when nothing changes).
const 闭合项* 插(const 闭合项* t, std::uint32_t 号, const 字符串& 名, std::uint64_t 位, 整数 序, bool 覆盖) {
  if (t == nullptr) return 造(号, 名, 位, 序, nullptr, nullptr);
  if (先于(号, 名, t->号, t->名)) {
    const 闭合项* 新 = 插(t->左, 号, 名, 位, 序, 覆盖);
    if (新 == t->左) {
      放(新);
      return 留(t);
    }
    return 衡(t, 新, 留(t->右));
  }
  if (先于(t->号, t->名, 号, 名)) {
    const 闭合项* 新 = 插(t->右, 号, 名, 位, 序, 覆盖);
    if (新 == t->右) {
      放(新);
      return 留(t);
    }
    return 衡(t, 留(t->左), 新);
  }
  if (!覆盖 || t->序 == 序) return 留(t);
  return 造(号, 名, 位, 序, 留(t->左), 留(t->右));
}

const 闭合项* 查(const 闭合项* t, std::uint32_t 号, const 字符串& 名) {
  while (t != nullptr) {
    if (先于(号, 名, t->号, t->名)) {
      t = t->左;
    } else if (先于(t->号, t->名, 号, 名)) {
      t = t->右;
    } else {
      return t;
    }
  }
  return nullptr;
}

// Closing first with (内, 内移), then with (外, 外移), both relative to the
// same node, is closing once with 内's entries and those of 外 whose names 内
// lacks: a name the first closing replaced is no longer free for the second.
// The smaller table is inserted into the larger. A new reference; 移 gets the
// shift of the result.
const 闭合项* 并(const 闭合项* 内, 整数 内移, const 闭合项* 外, 整数 外移, 整数& 移) {
  const bool 入外 = 个数(内) <= 个数(外);
  const 闭合项* 表 = 留(入外 ? 外 : 内);
  移 = 入外 ? 外移 : 内移;
  const 整数 差 = 入外 ? 环减(内移, 外移) : 环减(外移, 内移);
  std::vector<const 闭合项*> 待{入外 ? 内 : 外};
  while (!待.empty()) {
    const 闭合项* e = 待.back();
    待.pop_back();
    if (e == nullptr) continue;
    const 闭合项* 新 = 插(表, e->号, e->名, e->位, 环加(e->序, 差), 入外);
    放(表);
    表 = 新;
    待.push_back(e->左);
    待.push_back(e->右);
  }
  return 表;
}

}  // namespace
}  // namespace 闭合细节

struct 表达式::闭合记录 {
  表达式 源;           // never itself deferred
  const 闭合项* 表;    // one reference, never empty
  整数 移;             // added to every index of 表
  ~闭合记录() { 闭合细节::放(表); }
};

表达式 表达式::造闭合(const 表达式& 源, const 闭合项* 表, 整数 移) {
  std::unique_ptr<闭合记录> 记(new 闭合记录{源, 表, 移});
  // A list still to be appended is built now, so that building this node's
  // children never builds another list whose first node is deferred in turn:
  // the reads nest at most two deep.
  if (源.头_->待展开) 展开(源.头_);
  const 头& s = 源.摘要();
  // An index put for an entry is its 序 + 移 more than the binders above it.
  std::int32_t 悬 = 悬满;
  constexpr 整数 界 = 整数{1} << 40;
  if (-界 < 表->序上 && 表->序上 < 界 && -界 < 移 && 移 < 界) {
    const 整数 v = 表->序上 + 移;
    悬 = v >= 悬满 ? 悬满 : v <= 悬无 ? 悬无 + 1 : static_cast<std::int32_t>(v);
  }
  if (s.悬 > 悬) 悬 = s.悬;
  头 h{1, nullptr, s.名印, s.自由下, s.自由上, s.绑下, s.绑上, 悬, 源.构造器(), true, false, true};
  if (源.是式节点()) {
    auto* 结 = new 式结点{h, 源.节点(), 罄, 记.get()};
    记.release();
    return 表达式(结);
  }
  assert(源.是绑定());
  auto* 结 = new 绑定结点{h, 源.共享绑定名(), 表达式(static_cast<头*>(nullptr)), 记.get()};
  记.release();
  return 表达式(结);
}

表达式 表达式::推闭合(const 表达式& 子, const 闭合项* 表, 整数 移) {
  const 头& c = 子.摘要();
  if (c.自由下 > c.自由上 || c.自由上 < 表->号下 || c.自由下 > 表->号上 || (c.名印 & 表->印) == 0) return 子;
  switch (子.构造器()) {
    case 表达式构造器::自由变量: {
      // A leaf's range is its own number.
      const 闭合项* e = 闭合细节::查(表, c.自由下, 子.变量名());
      return e != nullptr ? 绑定变量(闭合细节::环加(e->序, 移)) : 子;
    }
    case 表达式构造器::绑定变量: return 子;
    case 表达式构造器::式节点:
    case 表达式构造器::绑定: break;
  }
  if (!c.待闭合) return 造闭合(子, 闭合细节::留(表), 移);
  const 闭合记录* 记 = 子.是式节点() ? static_cast<const 式结点*>(子.头_)->记录 : static_cast<const 绑定结点*>(子.头_)->记录;
  整数 新移 = 0;
  const 闭合项* 新表 = 闭合细节::并(记->表, 记->移, 表, 移, 新移);
  return 造闭合(记->源, 新表, 新移);
}

void 表达式::闭合(头* 结) {
  if (结->构造器 == 表达式构造器::式节点) {
    auto* n = static_cast<式结点*>(结);
    const 闭合记录* 记 = n->记录;
    列构造器<表达式> 新;
    for (const 表达式& 子 : 记->源.子节点()) 新.加(推闭合(子, 记->表, 记->移));
    n->子节点 = 新.完成();
    n->记录 = nullptr;
    结->待闭合 = false;
    delete 记;
    return;
  }
  auto* n = static_cast<绑定结点*>(结);
  const 闭合记录* 记 = n->记录;
  n->体 = 推闭合(记->源.绑定体(), 记->表, 闭合细节::环加(记->移, 1));
  n->记录 = nullptr;
  结->待闭合 = false;
  delete 记;
}

表达式 闭合自由变量(const 字符串& 名, 整数 d, const 表达式& 式) { return 闭合自由变量(名, 表达式::查名(名), d, 式); }

表达式 闭合自由变量(const 字符串& 名, const 表达式::名查询& 查, 整数 d, const 表达式& 式) {
  if (!式.可能含自由变量(查)) return 式;
  switch (式.构造器()) {
    case 表达式构造器::自由变量: return 式.是名为(查, 名) ? 绑定变量(d) : 式;
    case 表达式构造器::绑定变量: return 式;
    case 表达式构造器::式节点:
    case 表达式构造器::绑定: break;
  }
  if (!式.头_->待闭合) return 表达式::造闭合(式, 闭合细节::插(nullptr, 查.号, 名, 查.位, d, false), 0);
  const 表达式::闭合记录* 记 = 式.是式节点() ? static_cast<const 表达式::式结点*>(式.头_)->记录
                                               : static_cast<const 表达式::绑定结点*>(式.头_)->记录;
  // A name the deferred closing replaces is no longer free.
  if (闭合细节::查(记->表, 查.号, 名) != nullptr) return 式;
  return 表达式::造闭合(记->源, 闭合细节::插(记->表, 查.号, 名, 查.位, 闭合细节::环减(d, 记->移), false), 记->移);
}

namespace {
// Nodes waiting to be freed, chained through 待删下个, and whether a release
// further up this thread's stack is already draining them.
constinit thread_local void* 待删 = nullptr;
constinit thread_local bool 正在删除 = false;
}  // namespace

void 表达式::销毁(头* 结) noexcept {
  switch (结->构造器) {
    case 表达式构造器::式节点: {
      auto* n = static_cast<式结点*>(结);
      delete n->记录;
      delete n;
      return;
    }
    case 表达式构造器::绑定: {
      auto* n = static_cast<绑定结点*>(结);
      delete n->记录;
      delete n;
      return;
    }
    case 表达式构造器::绑定变量: delete static_cast<绑定变量结点*>(结); return;
    case 表达式构造器::自由变量: delete static_cast<自由变量结点*>(结); return;
  }
}

void 表达式::释放(头* 结) noexcept {
  if (结 == nullptr || --结->计数 != 0) return;
  // A leaf holds no tree, so freeing it releases nothing: at once, unqueued.
  if (结->构造器 == 表达式构造器::自由变量 || 结->构造器 == 表达式构造器::绑定变量 ||
      (结->构造器 == 表达式构造器::式节点 && !结->待闭合 && static_cast<式结点*>(结)->子节点.是罄())) {
    销毁(结);
    return;
  }
  结->待删下个 = static_cast<头*>(待删);
  待删 = 结;
  if (正在删除) return;
  // Freeing a node releases its children, which only join the queue.
  正在删除 = true;
  while (待删 != nullptr) {
    头* 这个 = static_cast<头*>(待删);
    待删 = 这个->待删下个;
    销毁(这个);
  }
  正在删除 = false;
}

bool operator==(const 表达式& 甲, const 表达式& 乙) {
  std::vector<std::pair<const 表达式*, const 表达式*>> 待比;
  待比.emplace_back(&甲, &乙);
  while (!待比.empty()) {
    auto [a, b] = 待比.back();
    待比.pop_back();
    if (a->同一(*b)) continue;
    if (a->构造器() != b->构造器()) return false;
    switch (a->构造器()) {
      case 表达式构造器::式节点: {
        if (!(a->节点() == b->节点())) return false;
        auto i = a->子节点().begin(), j = b->子节点().begin();
        const auto i末 = a->子节点().end(), j末 = b->子节点().end();
        for (; i != i末 && j != j末; ++i, ++j) 待比.emplace_back(&*i, &*j);
        if (i != i末 || j != j末) return false;
        break;
      }
      case 表达式构造器::绑定:
        if (!(a->绑定名() == b->绑定名())) return false;
        待比.emplace_back(&a->绑定体(), &b->绑定体());
        break;
      case 表达式构造器::绑定变量:
        if (a->序数() != b->序数()) return false;
        break;
      case 表达式构造器::自由变量:
        if (a->变量名() != b->变量名()) return false;
        break;
    }
  }
  return true;
}

}  // namespace 棠舟
