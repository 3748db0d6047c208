// 操作结果转异步步骤, 异步连接状态 (尚未开始连接, 正在建立连接), 异步开始连接,
// 异步接受, 异步读取, 异步读取字节串, 异步从字节序数写入, 异步写入,
// 异步从字节序数写入字节串, 异步写入字节串.
//
// The TCP operations as scheduler tasks. An attempt is one non-blocking call;
// 暂需等待 registers a wait on the socket and the attempt is made again when
// poll reports it. Every other answer is the task's value, unchanged: TCP
// failures are values here, never raises.
#pragma once

#include "标准库/控制/异步.hpp"
#include "标准库/网络/传输控制协议.hpp"

namespace 棠舟 {

// 暂需等待 (whatever its value) waits on 连接值 with 关注事件; anything else is done.
template <class T>
异步步骤<操作结果<T>> 操作结果转异步步骤(整数 连接值, 整数 关注事件, const 操作结果<T>& 结果) {
  if (结果.是暂需等待()) return 异步步骤等待输入输出(连接值, 关注事件);
  return 异步步骤完成(结果);
}

struct 尚未开始连接型 {};
inline constexpr 尚未开始连接型 尚未开始连接{};

// 尚未开始连接 (1), 正在建立连接 (2, the descriptor of the connection under way).
class 异步连接状态 {
 public:
  异步连接状态(尚未开始连接型) {}
  static 异步连接状态 建立中(整数 连接值) {
    异步连接状态 s(尚未开始连接);
    s.连接值_ = 连接值;
    return s;
  }
  bool 是尚未开始连接() const { return !连接值_.has_value(); }
  整数 连接值() const { return *连接值_; }
  friend bool operator==(const 异步连接状态&, const 异步连接状态&) = default;

 private:
  std::optional<整数> 连接值_;
};
inline 异步连接状态 正在建立连接(整数 连接值) { return 异步连接状态::建立中(连接值); }

template <>
struct 值转储<异步连接状态> {
  static void 写(std::string& 出, const 异步连接状态& s, 整数 深度) {
    if (s.是尚未开始连接()) {
      转储构造器(出, 深度, 1);
    } else {
      转储构造器(出, 深度, 2, s.连接值());
    }
  }
};

// 开始连接 once, then 完成连接 once per readiness report.
异步任务<操作结果<传输连接>> 异步开始连接(const 字符串& 主机, 整数 端口);
异步任务<操作结果<传输连接>> 异步接受(传输连接 连接);
异步任务<操作结果<字符串>> 异步读取(传输连接 连接, 整数 最大长度);
异步任务<操作结果<字节串>> 异步读取字节串(传输连接 连接, 整数 最大长度);
// One send: a partial write ends the task with the count sent.
异步任务<操作结果<整数>> 异步从字节序数写入(传输连接 连接, const 字符串& 文本, 整数 起点);
异步任务<操作结果<整数>> 异步写入(传输连接 连接, const 字符串& 文本);
异步任务<操作结果<整数>> 异步从字节序数写入字节串(传输连接 连接, const 字节串& 字节, 整数 起点);
异步任务<操作结果<整数>> 异步写入字节串(传输连接 连接, const 字节串& 字节);

}  // namespace 棠舟
