// 传输连接, 操作结果 (操作成功, 暂需等待, 连接已关闭, 操作失败), 转换操作结果,
// 监听, 开始连接, 完成连接, 接受, 读取, 读取字节串, 从字节序数写入, 写入,
// 从字节序数写入字节串, 写入字节串, 关注可读, 关注可写, 关注可读写, 事件可读,
// 事件可写, 事件错误, 事件挂断, 传输控制协议_等待, 等待可读, 等待可写,
// 获取本地端口, 设置无延迟, 关闭写入, 关闭, 错误消息, 事件包含, 事件可读吗,
// 事件可写吗, 事件错误吗, 事件挂断吗.
//
// A thin non-blocking TCP layer: every operation returns at once with an
// 操作结果 and none raises. The caller owns each descriptor and releases it
// with 关闭; nothing is closed behind its back.
#pragma once

#include <optional>
#include <utility>

#include "标准库/数学运算/数组转换.hpp"
#include "标准库/数据结构/字节串.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "运行时支持库/原生/套接字.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟 {

// A socket, carried as its descriptor.
using 传输连接 = 整数;

// The field-less constructors are tags that convert to a result of any value type.
struct 连接已关闭型 {};
inline constexpr 连接已关闭型 连接已关闭{};
struct 操作失败型 {
  整数 错误码;
};
inline 操作失败型 操作失败(整数 错误码) { return {错误码}; }

// 操作成功 (1, the value), 暂需等待 (2, the value), 连接已关闭 (3), 操作失败 (4, the code).
template <class T>
class 操作结果 {
 public:
  enum class 种类 { 成功种 = 1, 等待种, 关闭种, 失败种 };
  操作结果(连接已关闭型) : 种_(种类::关闭种) {}
  操作结果(操作失败型 失败) : 种_(种类::失败种), 码_(失败.错误码) {}
  static 操作结果 带值(种类 种, T 值) {
    操作结果 r(种);
    r.值_.emplace(std::move(值));
    return r;
  }
  种类 构造器() const { return 种_; }
  bool 是操作成功() const { return 种_ == 种类::成功种; }
  bool 是暂需等待() const { return 种_ == 种类::等待种; }
  bool 是连接已关闭() const { return 种_ == 种类::关闭种; }
  bool 是操作失败() const { return 种_ == 种类::失败种; }
  // The field of 操作成功 and 暂需等待.
  const T& 值() const { return *值_; }
  // The field of 操作失败.
  整数 错误码() const { return 码_; }
  friend bool operator==(const 操作结果& a, const 操作结果& b) {
    return a.种_ == b.种_ && a.值_ == b.值_ && a.码_ == b.码_;
  }

 private:
  explicit 操作结果(种类 种) : 种_(种) {}
  种类 种_;
  std::optional<T> 值_;
  整数 码_ = 0;
};

template <class T>
操作结果<std::decay_t<T>> 操作成功(T&& 值) {
  using 果 = 操作结果<std::decay_t<T>>;
  return 果::带值(果::种类::成功种, std::forward<T>(值));
}
template <class T>
操作结果<std::decay_t<T>> 暂需等待(T&& 值) {
  using 果 = 操作结果<std::decay_t<T>>;
  return 果::带值(果::种类::等待种, std::forward<T>(值));
}

template <class T>
struct 值转储<操作结果<T>> {
  static void 写(std::string& 出, const 操作结果<T>& r, 整数 深度) {
    const auto 号 = static_cast<整数>(r.构造器());
    if (r.是操作成功() || r.是暂需等待()) {
      转储构造器(出, 深度, 号, r.值());
    } else if (r.是连接已关闭()) {
      转储构造器(出, 深度, 号);
    } else {
      转储构造器(出, 深度, 号, r.错误码());
    }
  }
};

// Code 0 success, 1 wait, 2 closed; anything else a failure with that code
// (the value dropped).
template <class T>
操作结果<T> 转换操作结果(const std::pair<整数, T>& 对) {
  if (对.first == 0) return 操作成功(对.second);
  if (对.first == 1) return 暂需等待(对.second);
  if (对.first == 2) return 连接已关闭;
  return 操作失败(对.first);
}

namespace 传输控制协议_内部 {
template <class T>
操作结果<T> 转换(const 数组& 答) {
  return 转换操作结果(数组转对子<整数, T>(答));
}
}  // namespace 传输控制协议_内部

inline 操作结果<传输连接> 监听(const 字符串& 主机, 整数 端口, 整数 队列长度) {
  return 传输控制协议_内部::转换<传输连接>(棠舟_传输控制协议_监听(主机, 端口, 队列长度));
}
inline 操作结果<传输连接> 开始连接(const 字符串& 主机, 整数 端口) {
  return 传输控制协议_内部::转换<传输连接>(棠舟_传输控制协议_开始连接(主机, 端口));
}
inline 操作结果<传输连接> 完成连接(传输连接 连接) {
  return 传输控制协议_内部::转换<传输连接>(棠舟_传输控制协议_完成连接(连接));
}
inline 操作结果<传输连接> 接受(传输连接 连接) {
  return 传输控制协议_内部::转换<传输连接>(棠舟_传输控制协议_接受(连接));
}
inline 操作结果<字符串> 读取(传输连接 连接, 整数 最大长度) {
  return 传输控制协议_内部::转换<字符串>(棠舟_传输控制协议_读取(连接, 最大长度));
}
inline 操作结果<字节串> 读取字节串(传输连接 连接, 整数 最大长度) {
  return 传输控制协议_内部::转换<字节串>(棠舟_传输控制协议_读取字节串(连接, 最大长度));
}
inline 操作结果<整数> 从字节序数写入(传输连接 连接, const 字符串& 文本, 整数 起点) {
  return 传输控制协议_内部::转换<整数>(棠舟_传输控制协议_从字节序数写入(连接, 文本, 起点));
}
inline 操作结果<整数> 写入(传输连接 连接, const 字符串& 文本) { return 从字节序数写入(连接, 文本, 0); }
inline 操作结果<整数> 从字节序数写入字节串(传输连接 连接, const 字节串& 字节, 整数 起点) {
  return 传输控制协议_内部::转换<整数>(棠舟_传输控制协议_从字节序数写入字节串(连接, 字节, 起点));
}
inline 操作结果<整数> 写入字节串(传输连接 连接, const 字节串& 字节) { return 从字节序数写入字节串(连接, 字节, 0); }

inline constexpr 整数 关注可读 = 1;
inline constexpr 整数 关注可写 = 2;
inline constexpr 整数 关注可读写 = 3;
inline constexpr 整数 事件可读 = 1;
inline constexpr 整数 事件可写 = 2;
inline constexpr 整数 事件错误 = 4;
inline constexpr 整数 事件挂断 = 8;

// 超时 in milliseconds: −1 waits without limit, 0 only looks.
inline 操作结果<整数> 传输控制协议_等待(传输连接 连接, 整数 关注, 整数 超时) {
  return 传输控制协议_内部::转换<整数>(棠舟_传输控制协议_等待(连接, 关注, 超时));
}
inline 操作结果<整数> 等待可读(传输连接 连接, 整数 超时) { return 传输控制协议_等待(连接, 关注可读, 超时); }
inline 操作结果<整数> 等待可写(传输连接 连接, 整数 超时) { return 传输控制协议_等待(连接, 关注可写, 超时); }

inline 操作结果<整数> 获取本地端口(传输连接 连接) {
  return 传输控制协议_内部::转换<整数>(棠舟_传输控制协议_获取本地端口(连接));
}
inline 操作结果<有> 设置无延迟(传输连接 连接, 爻 开关) {
  return 传输控制协议_内部::转换<有>(棠舟_传输控制协议_设置无延迟(连接, 开关));
}
inline 操作结果<有> 关闭写入(传输连接 连接) { return 传输控制协议_内部::转换<有>(棠舟_传输控制协议_关闭写入(连接)); }
inline 操作结果<有> 关闭(传输连接 连接) { return 传输控制协议_内部::转换<有>(棠舟_传输控制协议_关闭(连接)); }

inline 字符串 错误消息(整数 码) { return 棠舟_传输控制协议_错误消息(码); }

// Integer arithmetic only, so a negative set or a flag that is no power of two
// gives what the formula gives: (事件 ÷ 标志) − (事件 ÷ (标志 × 2)) × 2 ≠ 0.
constexpr 爻 事件包含(整数 事件, 整数 标志) {
  const 整数 商 = 整数操作_除以(事件, 标志);
  const 整数 倍商 = 整数操作_乘(整数操作_除以(事件, 整数操作_乘(标志, 2)), 2);
  return 不等于(整数操作_减(商, 倍商), 0);
}
constexpr 爻 事件可读吗(整数 事件) { return 事件包含(事件, 事件可读); }
constexpr 爻 事件可写吗(整数 事件) { return 事件包含(事件, 事件可写); }
constexpr 爻 事件错误吗(整数 事件) { return 事件包含(事件, 事件错误); }
constexpr 爻 事件挂断吗(整数 事件) { return 事件包含(事件, 事件挂断); }

}  // namespace 棠舟
