/*
 * Turns descriptor and interest pairs into pollfd records, waits in poll, and turns each revents
 * into a mask at the same index. Failures leave through the same two-slot shape as successes, and
 * the records are freed before each return that follows their allocation.
 */
#include "运行时支持库/原生/多路等待.hpp"

#include <errno.h>
#include <poll.h>

#include <climits>
#include <cstdlib>
#include <utility>

namespace 棠舟 {
namespace {

混合数组引用类 计数数组(数组引用类<整数> 元素, 整数 个数) {
  混合数组引用类 a(2);
  a.写(0, std::move(元素));
  a.写(1, 个数);
  return a;
}

混合数组引用类 答(整数 状态, 混合数组引用类 事件) {
  混合数组引用类 a(2);
  a.写(0, 状态);
  a.写(1, std::move(事件));
  return a;
}

混合数组引用类 失败答(int 错误号) { return 答(-static_cast<整数>(错误号), 计数数组(数组引用类<整数>::未初始化(0), 0)); }

}  // namespace

混合数组引用类 棠舟_异步_输入输出多路等待(const 混合数组引用类& 关注项, 整数 限时) {
  const 整数 n = 关注项.读<整数>(1);
  if (限时 < -1 || 限时 > INT_MAX || n < 0 || n >= (整数{1} << 31)) return 失败答(EINVAL);
  // One record more than asked, so that no pairs still gets a valid pointer.
  auto* 记录 = static_cast<pollfd*>(std::malloc((static_cast<std::size_t>(n) + 1) * sizeof(pollfd)));
  if (记录 == nullptr) return 失败答(ENOMEM);
  for (整数 i = 0; i < n; ++i) {
    const auto& [描述符, 关注] = 关注项.读<数组引用类<std::pair<整数, 整数>>>(0).读(i);
    if (描述符 < 0 || 描述符 > INT_MAX || 关注 < 1 || 关注 > 3) {
      std::free(记录);
      return 失败答(EINVAL);
    }
    short 事件 = 0;
    if (关注 & 1) 事件 |= POLLIN;
    // Interest is 1 to 3 here, so above 1 means the write bit is set; 3 sets both events.
    if (关注 > 1) 事件 |= POLLOUT;
    记录[i] = pollfd{static_cast<int>(描述符), 事件, 0};
  }
  int r;
  do {
    r = poll(记录, static_cast<nfds_t>(n), static_cast<int>(限时));
  } while (r == -1 && errno == EINTR);
  if (r == -1) {
    // errno is saved first because free may change it.
    const int 错误号 = errno;
    std::free(记录);
    return 失败答(错误号);
  }
  数组引用类<整数> 各事件 = 数组引用类<整数>::未初始化(n);
  for (整数 i = 0; i < n; ++i) {
    const short 发生 = 记录[i].revents;
    整数 掩码 = 0;
    // Bits add up: POLLIN with POLLHUP gives 1 + 8 = 9. poll reports errors and hang-ups even when
    // not asked for.
    if (发生 & (POLLIN | POLLPRI)) 掩码 += 1;
    if (发生 & POLLOUT) 掩码 += 2;
    if (发生 & (POLLERR | POLLNVAL)) 掩码 += 4;
    if (发生 & POLLHUP) 掩码 += 8;
    各事件.写(i, 掩码);
  }
  std::free(记录);
  return 答(0, 计数数组(std::move(各事件), n));
}

}  // namespace 棠舟
