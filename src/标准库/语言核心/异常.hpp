// Raising and catching errors.
//
// A raise throws 棠舟异常; a protected run catches only that type, leaves the
// catch block and then calls its handler, so the handler runs under the
// enclosing protected run (or the global handler) exactly as the current-handler
// model requires. Escapes of 以当前续延调用 are a different type and pass through.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "运行时支持库/原生/异常.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

// 抛出异常 v: hands v to the current handler. Every raise in this system carries a text.
[[noreturn]] inline void 抛出异常(字符串 值) { throw 棠舟异常{std::move(值)}; }

// 发生事故 m: raises the message itself.
[[noreturn]] inline void 发生事故(字符串 消息) { 抛出异常(std::move(消息)); }

// 内建尝试运行 (body, handler): body() under a handler of its own; when it raises,
// the previous handler is current again before handler(message) runs.
template <class 体, class 处理>
auto 内建尝试运行(const std::pair<体, 处理>& 二者) {
  using 结果 = decltype(以元调用(二者.first));
  std::optional<字符串> 事故;
  try {
    if constexpr (std::is_void_v<结果>) {
      以元调用(二者.first);
      return;
    } else {
      return 以元调用(二者.first);
    }
  } catch (棠舟异常& e) {
    事故.emplace(std::move(e.值));
  }
  return static_cast<结果>(二者.second(*事故));
}

// 尝试运行 body handler: exactly 内建尝试运行 of the pair.
template <class 体, class 处理>
auto 尝试运行(体 主体, 处理 处理器) {
  return 内建尝试运行(std::pair<体, 处理>(std::move(主体), std::move(处理器)));
}

// A case analysis that meets a value it has no branch for: the "模式匹配失败式"
// dump line on standard error, then an ordinary, catchable error.
template <class T>
[[noreturn]] void 模式匹配失败(const T& 值, const 字符串& 描述) {
  棠舟_打印通用值("模式匹配失败式", 值);
  发生事故("模式匹配错误，缺少分支：" + 描述);
}

}  // namespace 棠舟
