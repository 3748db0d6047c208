#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

#include "拓展库/顺序标识符/顺序标识符.hpp"

namespace 棠舟 {

namespace {
// Set once by the initialiser; 0 before it has run.
constinit 整数 投影符标号 = 0;
constinit 整数 调用符标号 = 0;
}  // namespace

操作符 构造操作符(列<操作符数据结构_组件> 组, 整数 级, 操作符阐述 阐述, 字符串 符名) {
  return 操作符(
      std::make_shared<const 操作符::数据>(操作符::数据{std::move(组), 级, std::move(阐述), std::move(符名)}));
}

操作符数据结构_栈素 栈操作符(列<符序> 符序们, 字符串 关键词) {
  return 操作符数据结构_栈素(操作符数据结构_栈素::操作符项{std::move(符序们), std::move(关键词), {}});
}

操作符数据结构_栈素 栈绑定(共享名 名称, 列<字符串> 前注释, 列<字符串> 后注释) {
  return 操作符数据结构_栈素(操作符数据结构_栈素::绑定项{std::move(名称), std::move(前注释), std::move(后注释)});
}

标记串::标记串(列<语义标记草稿> 平) {
  if (平.是罄()) return;
  auto 叶 = std::make_shared<节>();
  叶->平 = std::move(平);
  根_ = std::move(叶);
}

标记串 标记串::连接(std::vector<标记串> 段) {
  构造器 构造;
  for (const 标记串& 片 : 段) 构造.加(片);
  return 构造.完成();
}

标记串 标记串::构造器::完成() {
  标记串 出;
  if (片们_.size() == 1 && 片们_.front().子) {
    // One joined piece alone is its own join.
    出.根_ = std::move(片们_.front().子);
  } else if (片们_.size() == 1) {
    出.单_ = std::move(片们_.front().记);
  } else if (!片们_.empty()) {
    auto 合 = std::make_shared<节>();
    合->段 = std::move(片们_);
    出.根_ = std::move(合);
  }
  片们_.clear();
  return 出;
}

列<语义标记草稿> 标记串::展开() const {
  if (!根_) return 单_ ? 列<语义标记草稿>::缀(单_->读出(), 罄) : 列<语义标记草稿>();
  // A single leaf is its own reading.
  if (根_->段.empty()) return 根_->平;
  // The pieces in order, found by a depth-first walk over an explicit stack;
  // a leaf's list is copied out when the next mark is found, so that a last
  // leaf can be shared without listing them all first.
  std::vector<const 片*> 待;
  for (auto 它 = 根_->段.rbegin(); 它 != 根_->段.rend(); ++它) 待.push_back(&*它);
  const 列<语义标记草稿>* 前叶 = nullptr;
  列构造器<语义标记草稿> 出;
  auto 冲 = [&] {
    if (前叶) {
      for (const 语义标记草稿& 记 : *前叶) 出.加(记);
      前叶 = nullptr;
    }
  };
  while (!待.empty()) {
    const 片* p = 待.back();
    待.pop_back();
    if (!p->子) {
      冲();
      出.加(p->记.读出());
      continue;
    }
    const 节* n = p->子.get();
    if (n->段.empty()) {
      冲();
      前叶 = &n->平;
      continue;
    }
    for (auto 它 = n->段.rbegin(); 它 != n->段.rend(); ++它) 待.push_back(&*它);
  }
  if (!前叶) return 出.完成(罄);
  return 出.完成(*前叶);
}

标记串::节::~节() {
  // Pieces that only this join holds are emptied here, in a loop, so that a
  // deep join is not freed by nested destructors.
  std::vector<std::shared_ptr<const 节>> 待;
  for (片& p : 段) {
    if (p.子) 待.push_back(std::move(p.子));
  }
  while (!待.empty()) {
    std::shared_ptr<const 节> p = std::move(待.back());
    待.pop_back();
    if (p.use_count() == 1) {
      auto& 子段 = const_cast<节&>(*p).段;
      for (片& q : 子段) {
        if (q.子) 待.push_back(std::move(q.子));
      }
      子段.clear();
    }
  }
}

操作符数据结构_栈素 栈式(表达式 式, 列<语义标记草稿> 标记们) {
  标记串 串(标记们);
  return 操作符数据结构_栈素(操作符数据结构_栈素::式项{std::move(式), std::move(串), std::move(标记们), true});
}

操作符数据结构_栈素 栈式(表达式 式, 标记串 标记们) {
  return 操作符数据结构_栈素(操作符数据结构_栈素::式项{std::move(式), std::move(标记们), 罄, false});
}

const 列<语义标记草稿>& 操作符数据结构_栈素::标记们() const {
  const 式项& 项 = std::get<式项>(内容_);
  if (!项.已展开) {
    项.标记们 = 项.串.展开();
    项.已展开 = true;
  }
  return 项.标记们;
}

整数 结构投影符标号() { return 投影符标号; }
整数 函数调用操作符标号() { return 调用符标号; }

void 初始化操作符数据结构() {
  投影符标号 = 下个序数();
  调用符标号 = 下个序数();
}

}  // namespace 棠舟
