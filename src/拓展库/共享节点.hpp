// A shared, immutable tree node whose release never recurses on the depth of
// the tree.
//
// JSON values and page nodes are trees of shared nodes. Freeing a deep tree
// the plain way runs one nested destructor per level, so 100,000 nested arrays
// would exhaust the stack. Here a release that happens while another release
// of the same node type is running is only queued, and the outermost release
// empties the queue in a loop.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace 棠舟 {

template <class 内容>
class 共享节点 {
 public:
  共享节点() noexcept = default;
  explicit 共享节点(内容 x) : 指_(std::make_shared<const 内容>(std::move(x))) {}
  共享节点(const 共享节点&) noexcept = default;
  共享节点(共享节点&& 另) noexcept : 指_(std::move(另.指_)) {}
  共享节点& operator=(const 共享节点& 另) noexcept {
    std::shared_ptr<const 内容> 旧 = std::exchange(指_, 另.指_);
    释放(std::move(旧));
    return *this;
  }
  共享节点& operator=(共享节点&& 另) noexcept {
    std::shared_ptr<const 内容> 旧 = std::exchange(指_, std::move(另.指_));
    释放(std::move(旧));
    return *this;
  }
  ~共享节点() { 释放(std::move(指_)); }

  explicit operator bool() const noexcept { return static_cast<bool>(指_); }
  const 内容& operator*() const noexcept { return *指_; }
  const 内容* operator->() const noexcept { return 指_.get(); }
  const void* 身份() const noexcept { return 指_.get(); }

 private:
  struct 释放状态 {
    bool 进行中 = false;
    std::vector<std::shared_ptr<const 内容>> 待释放;
  };
  static 释放状态& 状态() {
    thread_local 释放状态 s;
    return s;
  }

  static void 释放(std::shared_ptr<const 内容> 指) noexcept {
    if (!指) return;
    if (指.use_count() > 1) return;  // others still hold it: only the count drops
    释放状态& s = 状态();
    if (s.进行中) {
      s.待释放.push_back(std::move(指));
      return;
    }
    s.进行中 = true;
    指.reset();
    while (!s.待释放.empty()) {
      std::shared_ptr<const 内容> 下个 = std::move(s.待释放.back());
      s.待释放.pop_back();
      下个.reset();
    }
    s.进行中 = false;
  }

  std::shared_ptr<const 内容> 指_;
};

}  // namespace 棠舟
