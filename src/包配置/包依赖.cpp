#include "包配置/包依赖.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "包配置/配置解析.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/操作系统/路径.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

// A record whose owner is already the declared one comes out equal to itself;
// while every record so far has, nothing is built, and when all have, the
// given list itself goes to 建包索引.
包索引 补全包索引(const 列<包记录>& 记录们) {
  列构造器<包记录> 补全构造;
  bool 未变 = true;
  std::size_t 已过 = 0;
  for (const 包记录& 记录 : 记录们) {
    std::optional<包> 新;
    const 包& 所读 = 解析包文件于(记录.文件, 新);
    const 字符串& 所有者 = 记录.所有者;
    const 字符串& 声明 = 包所有者(所读);
    if (!所有者.empty() && !字符串相等吗(所有者, 声明)) {
      发生事故("包所有者与发现目录不一致：" + 记录.文件);
    }
    if (未变 && !(所有者 == 声明)) {
      未变 = false;
      auto 位 = 记录们.begin();
      for (std::size_t i = 0; i < 已过; ++i, ++位) 补全构造.加(*位);
    }
    if (!未变) 补全构造.加(包记录(声明, 记录.名, 记录.文件, 记录.依赖));
    ++已过;
  }
  if (未变) return 建包索引(记录们);
  return 建包索引(补全构造.完成());
}

包索引 发现具名包(const 字符串& 项目目录, const 字符串& 外部目录) {
  const 列<包记录> 记录们 = 发现包(项目目录, 外部目录);
  return 补全包索引(记录们);
}

列<有> 确认包说明(const 包索引& 索引, const 包记录& 记录, const 包& 所读) {
  列构造器<有> 构造;
  for (const 字符串& 说明 : 包说明(所读)) {
    const 字符串 完整路径 = 路径合并(包目录(记录), 说明);
    if (!路径存在(完整路径)) 发生事故("说明文件不存在：" + 完整路径);
    if (!路径是普通文件(完整路径)) 发生事故("说明文件不存在：" + 完整路径);
    const 字符串 真实 = 真实路径(完整路径);
    const 爻 规范 = 字符串相等吗(真实, 完整路径);
    const 爻 本包 = 包标识相等(包身份(所属包(索引, 真实)), 包身份(记录));
    if (!规范 || !本包) 发生事故("说明文件越过包边界或符号链接：" + 完整路径);
    构造.加(元);
  }
  return 构造.完成();
}

namespace {

// The accumulators of one 解析包图 call. Resolution recurses once per level
// of dependency depth, each level under its own prefixing handler.
struct 图解析 {
  const 包索引& 索引;
  包标识 根;
  列构造器<包标识> 完成构造;
  列<包标识> 已完成;  // newest first, for the membership test
  列<包记录> 已解析;
  列<字符串> 根入口;

  void 解析(const 包标识& 标识, const 列<包标识>& 链) {
    if (含包标识(链, 标识)) {
      列构造器<字符串> 表示们;
      for (const 包标识& x : 链) 表示们.加(包标识表示(x));
      表示们.加(包标识表示(标识));
      发生事故("包依赖成环：" + 间合(" → ", 表示们.完成()));
    }
    if (含包标识(已完成, 标识)) return;
    const 包记录 记录 = 查包(索引, 标识);
    const 字符串 路径 = 记录.文件;
    尝试运行([&]() -> 有 { return 解析本层(标识, 链, 记录); },
             [&](const 字符串& 消息) -> 有 {
               // The package reader has named this file already.
               const 字符串 前缀 = 路径 + "：\n";
               发生事故(串开头是它吗(前缀, 消息) ? 消息 : 前缀 + 消息);
             });
  }

  有 解析本层(const 包标识& 标识, const 列<包标识>& 链, const 包记录& 记录) {
    const 包 所读 = 解析包文件(记录.文件);
    确认包说明(索引, 记录, 所读);
    列构造器<包标识> 依赖构造;
    for (const 包引用& 引用 : 包依赖(所读)) {
      依赖构造.加(包标识(引用.first.是可有() ? 引用.first.内容() : 记录.所有者, 引用.second));
    }
    const 列<包标识> 依赖们 = 依赖构造.完成();
    列<包标识> 已见;
    for (const 包标识& x : 依赖们) {
      if (含包标识(已见, x)) 发生事故("重复声明依赖：" + 包标识表示(x));
      已见 = 缀(x, 已见);
    }
    const 包记录 解析所得(记录.所有者, 记录.名, 记录.文件, 依赖们);
    确认可见包名(解析所得);
    for (const 包标识& x : 依赖们) {
      const 包记录 依赖记录 = 查包(索引, x);
      const 包 依赖包 = 解析包文件(依赖记录.文件);
      if (!包为库(依赖包)) 发生事故("依赖包未声明库能力：" + 包标识表示(x));
    }
    列构造器<包标识> 链构造;
    for (const 包标识& x : 链) 链构造.加(x);
    链构造.加(标识);
    const 列<包标识> 新链 = 链构造.完成();
    for (const 包标识& x : 依赖们) 解析(x, 新链);
    已解析 = 缀(解析所得, 已解析);
    完成构造.加(标识);
    已完成 = 缀(标识, 已完成);
    if (包标识相等(标识, 根)) 根入口 = 包入口(所读);
    return 元;
  }
};

}  // namespace

已解析包图 解析包图(const 列<包记录>& 记录们, const 包标识& 请求) {
  const 包索引 索引 = 补全包索引(记录们);
  const 包标识 根 = 选择包身份(索引, 请求);
  图解析 过程{索引, 根, {}, {}, {}, {}};
  过程.解析(根, 罄);
  // Each reached record replaced by its resolved one. A resolved record equal
  // to the index's changes nothing: the records up to the last one that
  // differs are built, the rest of the index is shared.
  列构造器<包记录> 部一;
  std::vector<std::pair<包索引::迭代器, 包记录>> 换;
  for (auto 位 = 索引.begin(); 位 != 索引.end(); ++位) {
    const 包记录& 记录 = *位;
    if (!含包标识(过程.已完成, 包身份(记录))) continue;
    包记录 解析所得 = 查包(过程.已解析, 包身份(记录));
    if (!(解析所得 == 记录)) 换.emplace_back(位, std::move(解析所得));
  }
  if (换.empty()) return {索引, 过程.完成构造.完成(), 过程.根入口};
  auto 位 = 索引.begin();
  for (auto& [处, 所得] : 换) {
    for (; 位 != 处; ++位) 部一.加(*位);
    部一.加(std::move(所得));
    ++位;
  }
  return {部一.完成(位.余下()), 过程.完成构造.完成(), 过程.根入口};
}

}  // namespace 棠舟
