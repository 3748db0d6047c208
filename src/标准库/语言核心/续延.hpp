// The escape-only continuation.
#pragma once

#include <type_traits>
#include <utility>

#include "运行时支持库/原生/异常.hpp"

namespace 棠舟 {

// The continuation k that 以当前续延调用 hands to f: k(x) ends that call with x.
// Valid only while the call is active.
template <class T>
class 续延 {
 public:
  explicit 续延(std::uint64_t 编号) : 编号_(编号) {}
  [[noreturn]] void operator()(T 值) const { throw 续延逃逸<T>{编号_, std::move(值)}; }

 private:
  std::uint64_t 编号_;
};

// 以当前续延调用 f: f(k)'s own result, or the value passed to k. The escape passes
// every protected run inside f without running its handler; since handlers are
// C++ catch frames, the handler current when the call began is current again.
template <class T, class F>
T 以当前续延调用(F&& f) {
  const std::uint64_t 编号 = 下个续延编号();
  try {
    return std::forward<F>(f)(续延<T>(编号));
  } catch (续延逃逸<T>& 逃逸) {
    if (逃逸.编号 != 编号) throw;
    return std::move(逃逸.值);
  }
}

}  // namespace 棠舟
