/*
 * Builds the values a package file is made of and gives them release, equality and a dump. Each
 * builder fills one field of a fresh payload and tags the value with the kind that tells readers
 * which field counts. Payloads are constant and shared between copies. Release and equality keep
 * their pending work in heap vectors, so a deeply nested value does not exhaust the call stack
 * there.
 */
#include "包配置/配置数据.hpp"

#include <vector>

namespace 棠舟 {

配置值 配置爻(爻 值) { return 配置值(配置值种类::爻种, {.爻值 = 值}); }
配置值 配置整数(整数 值) { return 配置值(配置值种类::整数种, {.整数值 = 值}); }
配置值 配置小数(小数 值) { return 配置值(配置值种类::小数种, {.小数值 = 值}); }
配置值 配置字符串(字符串 值) { return 配置值(配置值种类::字符串种, {.文字 = std::move(值)}); }
配置值 配置符号(字符串 名) { return 配置值(配置值种类::符号种, {.文字 = std::move(名)}); }
配置值 配置列(列<配置值> 项) { return 配置值(配置值种类::列种, {.项 = std::move(项)}); }
配置值 配置典(列<配置字段> 字段) { return 配置值(配置值种类::典种, {.字段 = std::move(字段)}); }

void 配置值::释放(std::shared_ptr<const 数据> 内容) noexcept {
  // A payload with other owners is only let go here; the last owner alone queues it for deletion.
  if (!内容 || 内容.use_count() != 1) return;
  // Freeing a payload destroys the values it holds, which only join the queue.
  static std::vector<std::shared_ptr<const 数据>>* 待删 = nullptr;
  static bool 正在删除 = false;
  // Nothing deletes the queue, so it stays usable for values destroyed at program exit.
  if (待删 == nullptr) 待删 = new std::vector<std::shared_ptr<const 数据>>;
  待删->push_back(std::move(内容));
  // A nested call, made by a destructor under the reset below, stops here and leaves its payload
  // to the outermost loop. For a list inside a list, the inner payload is queued while the outer
  // one dies and is freed on the next round.
  if (正在删除) return;
  正在删除 = true;
  while (!待删->empty()) {
    // Taken out of the vector first, because the reset can push to it and move its storage.
    std::shared_ptr<const 数据> 这个 = std::move(待删->back());
    待删->pop_back();
    这个.reset();
  }
  正在删除 = false;
}

// Compares over an explicit stack of pairs, in the order of the recursive
// reading (heads before tails, children in order).
bool operator==(const 配置值& a, const 配置值& b) {
  std::vector<std::pair<const 配置值*, const 配置值*>> 待比{{&a, &b}};
  while (!待比.empty()) {
    const auto [x, y] = 待比.back();
    待比.pop_back();
    if (x->种类_ != y->种类_) return false;
    // Holds for copies of one value, and for two empty values, whose payloads are both null.
    if (x->数据_ == y->数据_) continue;
    switch (x->种类_) {
      case 配置值种类::空种: break;
      case 配置值种类::爻种:
        if (x->爻值() != y->爻值()) return false;
        break;
      case 配置值种类::整数种:
        if (x->整数值() != y->整数值()) return false;
        break;
      case 配置值种类::小数种:
        if (x->小数值() != y->小数值()) return false;
        break;
      case 配置值种类::字符串种:
      case 配置值种类::符号种:
        if (x->文字() != y->文字()) return false;
        break;
      case 配置值种类::列种: {
        std::vector<std::pair<const 配置值*, const 配置值*>> 子;
        auto i = x->项().begin(), j = y->项().begin();
        for (; i != x->项().end() && j != y->项().end(); ++i, ++j) 子.emplace_back(&*i, &*j);
        if (i != x->项().end() || j != y->项().end()) return false;
        // Pushed in reverse so that the first child is popped first; lists of unequal length have
        // already failed above.
        待比.insert(待比.end(), 子.rbegin(), 子.rend());
        break;
      }
      case 配置值种类::典种: {
        std::vector<std::pair<const 配置值*, const 配置值*>> 子;
        auto i = x->字段().begin(), j = y->字段().begin();
        for (; i != x->字段().end() && j != y->字段().end(); ++i, ++j) {
          // Fields are matched by position, so the same fields in another order compare unequal.
          if (i->first != j->first) return false;
          子.emplace_back(&i->second, &j->second);
        }
        if (i != x->字段().end() || j != y->字段().end()) return false;
        待比.insert(待比.end(), 子.rbegin(), 子.rend());
        break;
      }
    }
  }
  return true;
}

void 值转储<配置值>::写(std::string& 出, const 配置值& v, 整数 深度) {
  const 整数 号 = v.构造器号();
  switch (v.种类()) {
    case 配置值种类::空种: 转储构造器(出, 深度, 号); return;
    case 配置值种类::爻种: 转储构造器(出, 深度, 号, v.爻值()); return;
    case 配置值种类::整数种: 转储构造器(出, 深度, 号, v.整数值()); return;
    case 配置值种类::小数种: 转储构造器(出, 深度, 号, v.小数值()); return;
    case 配置值种类::字符串种:
    case 配置值种类::符号种: 转储构造器(出, 深度, 号, v.文字()); return;
    case 配置值种类::列种: 转储构造器(出, 深度, 号, v.项()); return;
    case 配置值种类::典种: 转储构造器(出, 深度, 号, v.字段()); return;
  }
}

}  // namespace 棠舟
