// 异步任务状态 (任务待运行, 任务运行中, 任务成功, 任务失败), 异步任务 (构造异步任务),
// 异步步骤 (异步步骤完成, 异步步骤等待输入输出), 待调度任务, 输入输出等待项
// (构造输入输出等待项), 调度队列, 输入输出等待项们, 加入调度队列, 注册输入输出等待,
// 输入输出关注项们, 输入输出多路等待, 处理输入输出事件, 推进输入输出, 执行下一个任务,
// 派生, 派生可等待, 立即完成, 完成了吗, 异步_等待, 让出, 限时让出, 异步_运行.
//
// A cooperative scheduler for the one thread. A task runs to its end as an
// ordinary call inside the scheduling operation that took it from the queue,
// so tasks that wait nest on the call stack; nothing is suspended. Waits for
// descriptors are gathered into one poll. The queue and the wait list are
// process-wide state made by 初始化异步.
#pragma once

#include <deque>

#include <functional>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "标准库/数据结构/多态列.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/语言核心/引用.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

// The field-less states and the failure are tags that convert to the state of
// any value type.
struct 任务待运行型 {};
inline constexpr 任务待运行型 任务待运行{};
struct 任务运行中型 {};
inline constexpr 任务运行中型 任务运行中{};
struct 任务失败型 {
  字符串 错误;
};
inline 任务失败型 任务失败(字符串 错误) { return {std::move(错误)}; }

// 任务待运行 (1), 任务运行中 (2), 任务成功 (3, 值), 任务失败 (4, 错误).
template <class 甲>
class 异步任务状态 {
 public:
  enum class 种类 { 待运行种 = 1, 运行中种, 成功种, 失败种 };
  异步任务状态(任务待运行型) : 种_(种类::待运行种) {}
  异步任务状态(任务运行中型) : 种_(种类::运行中种) {}
  异步任务状态(任务失败型 失败) : 种_(种类::失败种), 错误_(std::make_shared<const 字符串>(std::move(失败.错误))) {}
  static 异步任务状态 成功(甲 值) {
    异步任务状态 s(任务待运行);
    s.种_ = 种类::成功种;
    s.值_.emplace(std::move(值));
    return s;
  }
  种类 构造器() const { return 种_; }
  const 甲& 值() const { return *值_; }
  // "" unless failed.
  const 字符串& 错误() const { return 错误_ ? *错误_ : 无错误; }
  friend bool operator==(const 异步任务状态& a, const 异步任务状态& b) {
    return a.种_ == b.种_ && a.值_ == b.值_ && a.错误() == b.错误();
  }

 private:
  种类 种_;
  std::optional<甲> 值_;
  // Shared, so that a state is small to make and write: the cell of every
  // spawned task is written twice as it runs.
  std::shared_ptr<const 字符串> 错误_;
  static inline const 字符串 无错误;
};

template <class 甲>
异步任务状态<std::decay_t<甲>> 任务成功(甲&& 值) {
  return 异步任务状态<std::decay_t<甲>>::成功(std::forward<甲>(值));
}

// The handle: copies share the one state cell.
template <class 甲>
struct 异步任务 {
  引用类<异步任务状态<甲>> 状态引用;
};
template <class 甲>
异步任务<甲> 构造异步任务(引用类<异步任务状态<甲>> 状态引用) {
  return {std::move(状态引用)};
}

struct 异步步骤等待输入输出型 {
  整数 文件描述符;
  整数 关注事件;
};
inline 异步步骤等待输入输出型 异步步骤等待输入输出(整数 文件描述符, 整数 关注事件) { return {文件描述符, 关注事件}; }

// 异步步骤完成 (1, 结果), 异步步骤等待输入输出 (2, 文件描述符, 关注事件).
template <class 甲>
class 异步步骤 {
 public:
  using 结果类型 = 甲;
  异步步骤(异步步骤等待输入输出型 等待) : 描述符_(等待.文件描述符), 关注_(等待.关注事件) {}
  static 异步步骤 完成(甲 结果) {
    异步步骤 s(异步步骤等待输入输出(0, 0));
    s.结果_.emplace(std::move(结果));
    return s;
  }
  bool 是完成() const { return 结果_.has_value(); }
  const 甲& 结果() const { return *结果_; }
  整数 文件描述符() const { return 描述符_; }
  整数 关注事件() const { return 关注_; }
  friend bool operator==(const 异步步骤& a, const 异步步骤& b) {
    return a.结果_ == b.结果_ && a.描述符_ == b.描述符_ && a.关注_ == b.关注_;
  }

 private:
  std::optional<甲> 结果_;
  整数 描述符_, 关注_;
};

template <class 甲>
异步步骤<std::decay_t<甲>> 异步步骤完成(甲&& 结果) {
  return 异步步骤<std::decay_t<甲>>::完成(std::forward<甲>(结果));
}

// Queued work: run with 元, its result ignored.
using 待调度任务 = std::function<有(有)>;

struct 输入输出等待项 {
  整数 文件描述符;
  整数 关注事件;
  待调度任务 任务;
};
inline 输入输出等待项 构造输入输出等待项(整数 文件描述符, 整数 关注事件, 待调度任务 任务) {
  return {文件描述符, 关注事件, std::move(任务)};
}

template <class 甲>
struct 值转储<异步任务状态<甲>> {
  static void 写(std::string& 出, const 异步任务状态<甲>& s, 整数 深度) {
    const auto 号 = static_cast<整数>(s.构造器());
    if (号 == 3) {
      转储构造器(出, 深度, 号, s.值());
    } else if (号 == 4) {
      转储构造器(出, 深度, 号, s.错误());
    } else {
      转储构造器(出, 深度, 号);
    }
  }
};
template <class 甲>
struct 值转储<异步任务<甲>> {
  static void 写(std::string& 出, const 异步任务<甲>& t, 整数 深度) { 转储构造器(出, 深度, 1, t.状态引用); }
};
template <class 甲>
struct 值转储<异步步骤<甲>> {
  static void 写(std::string& 出, const 异步步骤<甲>& s, 整数 深度) {
    if (s.是完成()) {
      转储构造器(出, 深度, 1, s.结果());
    } else {
      转储构造器(出, 深度, 2, s.文件描述符(), s.关注事件());
    }
  }
};

// One queued task: a function of 有, held in place when it is small (as the
// scheduler's own closures and a 待调度任务 are), so that queuing a task
// allocates nothing beyond the queue itself. Moved, never copied.
class 调度项 {
 public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, 调度项>>>
  explicit 调度项(F&& f) {
    using 型 = std::decay_t<F>;
    if constexpr (sizeof(型) <= 容量 && alignof(型) <= alignof(std::max_align_t) &&
                  std::is_nothrow_move_constructible_v<型>) {
      ::new (static_cast<void*>(存_)) 型(std::forward<F>(f));
      表_ = &就地表<型>;
    } else {
      ::new (static_cast<void*>(存_)) 堆上<型>{std::make_unique<型>(std::forward<F>(f))};
      表_ = &就地表<堆上<型>>;
    }
  }
  调度项(调度项&& 另) noexcept : 表_(另.表_) {
    表_->移走(另.存_, 存_);
    另.表_ = &就地表<空项>;
  }
  调度项& operator=(调度项&&) = delete;
  调度项(const 调度项&) = delete;
  ~调度项() { 表_->销毁(存_); }
  有 operator()(有) { return 表_->调用(存_); }
  // Asks the cache for what the task will touch first, if it says.
  void 预取() const { 表_->预取(存_); }

 private:
  static constexpr std::size_t 容量 = 32;
  // What a moved-from item holds: nothing to run or free.
  struct 空项 {
    有 operator()(有) { return 元; }
  };
  template <class 型>
  struct 堆上 {
    std::unique_ptr<型> 体;
    有 operator()(有) { return (*体)(元); }
  };
  struct 操作表 {
    有 (*调用)(void*);
    void (*移走)(void* 从, void* 到) noexcept;
    void (*销毁)(void*) noexcept;
    void (*预取)(const void*) noexcept;
  };
  template <class 型>
  static constexpr 操作表 就地表 = {[](void* p) -> 有 { return (*static_cast<型*>(p))(元); },
                                    [](void* 从, void* 到) noexcept {
                                      ::new (到) 型(std::move(*static_cast<型*>(从)));
                                      static_cast<型*>(从)->~型();
                                    },
                                    [](void* p) noexcept { static_cast<型*>(p)->~型(); },
                                    [](const void* p) noexcept {
                                      if constexpr (requires(const 型& f) { f.预取(); })
                                        static_cast<const 型*>(p)->预取();
                                    }};

  alignas(std::max_align_t) unsigned char 存_[容量];
  const 操作表* 表_;
};

// The queued tasks in running order: the front runs next, additions go to the
// back.
using 调度队列内容 = std::deque<调度项>;

调度队列内容& 调度队列();
// Newest first.
const 引用类<列<输入输出等待项>>& 输入输出等待项们();
void 初始化异步();

有 加入调度队列(待调度任务 任务);
有 注册输入输出等待(整数 文件描述符, 整数 关注事件, 待调度任务 任务);
列<std::pair<整数, 整数>> 输入输出关注项们(const 列<输入输出等待项>& 等待项们);
// (status, one event mask per pair); 限时 in milliseconds, −1 for none.
std::pair<整数, 列<整数>> 输入输出多路等待(const 列<std::pair<整数, 整数>>& 关注项们, 整数 限时);
// Queues the task of every woken wait, in list order; the others, in order.
列<输入输出等待项> 处理输入输出事件(const 列<输入输出等待项>& 等待项们, const 列<整数>& 事件们);
爻 推进输入输出(有);
爻 执行下一个任务(有);

namespace 异步_内部 {
// Blocks of one size kept for reuse. Every spawn makes a state cell and every
// finished task frees one, a round of frees just before a round of makes;
// the general allocator does that slowly. The free blocks are a stack of
// addresses, not a chain through the blocks, so that the block a few takes
// ahead is known and asked for early: a cell is written as soon as it is
// taken. Blocks come from chunks that are never given back, each chunk linked
// from the next so that all stay reachable. One thread, like the queue.
template <std::size_t 大小, std::size_t 对齐>
class 格池 {
  static constexpr std::size_t 块对齐 = 对齐 > alignof(void*) ? 对齐 : alignof(void*);
  static constexpr std::size_t 块大小 = ((大小 > sizeof(void*) ? 大小 : sizeof(void*)) + 块对齐 - 1) / 块对齐 * 块对齐;
  static constexpr std::size_t 每段块数 = 256;
  static constexpr std::size_t 提前 = 8;
  static_assert(块对齐 <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  static void* 取() {
    if (空闲数_ != 0) {
      --空闲数_;
      if (空闲数_ >= 提前) __builtin_prefetch(空闲_[空闲数_ - 提前], 1);
      return 空闲_[空闲数_];
    }
    if (剩余_ == 0) 加段();
    void* 块 = 游标_;
    游标_ += 块大小;
    --剩余_;
    if (剩余_ >= 提前) __builtin_prefetch(游标_ + (提前 - 1) * 块大小, 1);
    return 块;
  }
  static void 还(void* 块) noexcept {
    空闲_[空闲数_] = 块;
    ++空闲数_;
  }

 private:
  // The chunk's first block holds the address of the chunk before it. The
  // stack grows here, with the blocks, to hold them all, so that a free never
  // allocates.
  static void 加段() {
    if (空闲容量_ < 块数_ + 每段块数) {
      const std::size_t 新容量 = 块数_ + 每段块数 > 空闲容量_ * 2 ? 块数_ + 每段块数 : 空闲容量_ * 2;
      auto* 新栈 = static_cast<void**>(::operator new(新容量 * sizeof(void*)));
      for (std::size_t i = 0; i < 空闲数_; ++i) 新栈[i] = 空闲_[i];
      ::operator delete(空闲_);
      空闲_ = 新栈;
      空闲容量_ = 新容量;
    }
    auto* 段 = static_cast<unsigned char*>(::operator new(块大小*(每段块数 + 1)));
    ::new (static_cast<void*>(段)) void*(末段_);
    末段_ = 段;
    游标_ = 段 + 块大小;
    剩余_ = 每段块数;
    块数_ += 每段块数;
  }
  static inline constinit void** 空闲_ = nullptr;
  static inline constinit std::size_t 空闲数_ = 0;
  static inline constinit std::size_t 空闲容量_ = 0;
  static inline constinit std::size_t 块数_ = 0;
  static inline constinit unsigned char* 末段_ = nullptr;
  static inline constinit unsigned char* 游标_ = nullptr;
  static inline constinit std::size_t 剩余_ = 0;
};

// Single objects from their size's pool; arrays from the general allocator.
template <class T>
struct 格池分配器 {
  using value_type = T;
  格池分配器() = default;
  template <class U>
  格池分配器(const 格池分配器<U>&)
  noexcept {}
  T* allocate(std::size_t n) {
    if (n == 1) return static_cast<T*>(格池<sizeof(T), alignof(T)>::取());
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1) {
      格池<sizeof(T), alignof(T)>::还(p);
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }
  template <class U>
  friend bool operator==(const 格池分配器&, const 格池分配器<U>&) noexcept {
    return true;
  }
};

// A task's state cell, from the pool.
template <class 甲>
引用类<异步任务状态<甲>> 新状态格(异步任务状态<甲> 状态) {
  return 引用类<异步任务状态<甲>>(std::allocator_arg, 格池分配器<异步任务状态<甲>>(), std::move(状态));
}

// The queued run of a spawned operation: it marks the state running, then
// finished with the value or the message.
template <class 甲, class F>
struct 派生运行 {
  引用类<异步任务状态<甲>> 状态引用;
  F 操作;
  有 operator()(有) {
    return 尝试运行(
        [&] {
          写引用(状态引用, 任务运行中);
          甲 值 = 以元调用(操作);
          写引用(状态引用, 任务成功(std::move(值)));
          return 元;
        },
        [&](const 字符串& 消息) {
          写引用(状态引用, 任务失败(消息));
          return 元;
        });
  }
  // The state cell is written first when it runs.
  void 预取() const { __builtin_prefetch(状态引用.身份(), 1); }
};
}  // namespace 异步_内部

// A queued task around 操作; nothing of 操作 runs yet.
template <class F>
auto 派生(F 操作) {
  using 甲 = std::decay_t<decltype(以元调用(操作))>;
  引用类<异步任务状态<甲>> 状态引用 = 异步_内部::新状态格(异步任务状态<甲>(任务待运行));
  调度队列().emplace_back(异步_内部::派生运行<甲, F>{状态引用, std::move(操作)});
  return 构造异步任务(std::move(状态引用));
}

namespace 异步_内部 {
// One attempt of an awaitable operation. A wait registers a copy of the
// attempt itself; the operation object is shared by every copy, so whatever it
// keeps between attempts stays with it.
template <class 甲, class F>
struct 可等待尝试 {
  引用类<异步任务状态<甲>> 状态引用;
  std::shared_ptr<F> 操作;
  有 operator()(有) const {
    return 尝试运行(
        [&] {
          写引用(状态引用, 任务运行中);
          const 异步步骤<甲> 步 = 以元调用(*操作);
          if (步.是完成()) {
            写引用(状态引用, 任务成功(步.结果()));
          } else {
            注册输入输出等待(步.文件描述符(), 步.关注事件(), *this);
          }
          return 元;
        },
        [&](const 字符串& 消息) {
          写引用(状态引用, 任务失败(消息));
          return 元;
        });
  }
};
}  // namespace 异步_内部

template <class F>
auto 派生可等待(F 操作) {
  using 甲 = typename std::decay_t<decltype(以元调用(操作))>::结果类型;
  引用类<异步任务状态<甲>> 状态引用 = 异步_内部::新状态格(异步任务状态<甲>(任务待运行));
  调度队列().emplace_back(异步_内部::可等待尝试<甲, F>{状态引用, std::make_shared<F>(std::move(操作))});
  return 构造异步任务(std::move(状态引用));
}

template <class 甲>
异步任务<std::decay_t<甲>> 立即完成(甲&& 值) {
  return 构造异步任务(异步_内部::新状态格(任务成功(std::forward<甲>(值))));
}

template <class 甲>
爻 完成了吗(const 异步任务<甲>& 任务) {
  const auto 种 = 读引用(任务.状态引用).构造器();
  return 种 == 异步任务状态<甲>::种类::成功种 || 种 == 异步任务状态<甲>::种类::失败种;
}

// Runs other tasks until 任务 is finished; its value, or its message raised again.
template <class 甲>
甲 异步_等待(const 异步任务<甲>& 任务) {
  using 种类 = typename 异步任务状态<甲>::种类;
  for (;;) {
    // Looked at afresh after every task that runs: tasks rewrite the cell.
    const 异步任务状态<甲>& 状态 = 读引用(任务.状态引用);
    switch (状态.构造器()) {
      case 种类::成功种: return 状态.值();
      case 种类::失败种: 发生事故(状态.错误());
      case 种类::待运行种:
        if (!执行下一个任务(元)) 发生事故("异步调度停止：任务尚未完成，但已无可运行任务");
        break;
      case 种类::运行中种:
        if (!执行下一个任务(元)) 发生事故("异步任务死锁：正在运行的任务等待自身或形成等待环");
        break;
    }
  }
}

有 让出(有);
有 限时让出(整数 限时);

template <class F>
auto 异步_运行(F 操作) {
  return 异步_等待(派生(std::move(操作)));
}

}  // namespace 棠舟
