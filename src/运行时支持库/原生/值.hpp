// The run-time representation of the built-in scalar types. Everything above
// the natives names these through 标准库/语言核心/内建类型.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace 棠舟 {

using 整数 = std::int64_t;  // wraps on overflow: arithmetic goes through unsigned
using 小数 = double;
using 爻 = bool;
inline constexpr 爻 阳 = true;
inline constexpr 爻 阴 = false;
using 字符串 = std::string;  // bytes; NUL allowed anywhere, never validated

// The unit type and its one value.
struct 有 {
  friend constexpr bool operator==(有, 有) { return true; }
};
inline constexpr 有 元{};

// Calls a function that takes no real argument: a function of 有, or, for C++
// callers, a nullary one.
template <class F>
decltype(auto) 以元调用(F&& f) {
  if constexpr (std::is_invocable_v<F&&, 有>) {
    return std::forward<F>(f)(元);
  } else {
    return std::forward<F>(f)();
  }
}

// The longest text or byte string the run-time holds.
inline constexpr std::uint64_t 字节串长度上限 = 4294967294u;

}  // namespace 棠舟
