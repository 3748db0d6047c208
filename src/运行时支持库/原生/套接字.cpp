/*
 * Turns single TCP system calls into code-and-value answers, checking arguments first so that bad
 * ones never reach the system. No state is kept between calls: the descriptor number is the whole
 * handle, and the caller owns it until it is closed. A server listens, waits and accepts; a client
 * starts a connection, waits until it is writable and then completes it. Both then read and write
 * in steps, waiting again whenever the answer is 1. Errno values and lookup codes share the
 * negative range, and the error text function separates them again.
 */
#include "运行时支持库/原生/套接字.hpp"

#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {
namespace {

// The type of slot 1 follows from T, so callers spell out 整数{0} or 字符串() to keep it the same on
// failure paths.
template <class T>
混合数组引用类 答(整数 码, T 值) {
  混合数组引用类 a(2);
  a.写(0, 码);
  a.写(1, std::move(值));
  return a;
}

整数 负错误(int 错误号) { return -static_cast<整数>(错误号); }

// A descriptor that does not fit the system's int would name another socket
// once narrowed; it is refused as a bad descriptor instead.
bool 取描述符(整数 连接, int& fd) {
  // Without the range test, 4294967299 would narrow to 3 and act on that descriptor. Negative
  // values that fit pass through here.
  if (连接 < INT_MIN || 连接 > INT_MAX) return false;
  fd = static_cast<int>(连接);
  return true;
}

// Non-blocking, close-on-exec, SIGPIPE-free. 0 or the error number.
int 配置套接字(int fd) {
  // The flags are read first and the new bit is added to them, so flags already set survive.
  const int 状态 = fcntl(fd, F_GETFL);
  if (状态 == -1 || fcntl(fd, F_SETFL, 状态 | O_NONBLOCK) == -1) return errno;
  const int 描述 = fcntl(fd, F_GETFD);
  if (描述 == -1 || fcntl(fd, F_SETFD, 描述 | FD_CLOEXEC) == -1) return errno;
#ifdef SO_NOSIGPIPE
  const int 一 = 1;
  if (setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &一, sizeof 一) == -1) return errno;
#endif
  return 0;
}

// getaddrinfo for TCP stream sockets of any family; 0 or the lookup code.
int 查找地址(const 字符串& 主机, 整数 端口, bool 被动, addrinfo*& 列表) {
  addrinfo 提示{};
  提示.ai_family = AF_UNSPEC;
  提示.ai_socktype = SOCK_STREAM;
  提示.ai_protocol = IPPROTO_TCP;
  if (被动) 提示.ai_flags = AI_PASSIVE;
  const std::string 端口文字 = std::to_string(端口);
  // A null name with AI_PASSIVE means the wildcard address. Without that flag it would mean
  // loopback, so the connecting side rejects an empty host before coming here.
  const char* 名 = 主机.empty() ? nullptr : 主机.c_str();
  列表 = nullptr;
  return getaddrinfo(名, 端口文字.c_str(), &提示, &列表);
}

// The offset keeps lookup codes clear of errno values: −2 becomes −20002, while errno 2 is
// answered as −2.
整数 查找失败码(int 码) { return static_cast<整数>(码) - 20000; }

// One receive into a scratch buffer of 最大长度 bytes; the two reads differ
// only in their length limit.
混合数组引用类 接收(整数 连接, 整数 最大长度, 整数 长度上限) {
  // The limit is exclusive: with 4294967295 the longest accepted request is 4294967294.
  if (最大长度 < 0 || 最大长度 >= 长度上限) return 答(负错误(EINVAL), 字符串());
  // Answered without a receive, because recv with length 0 can return 0, which below would be
  // taken for the peer's end of stream.
  if (最大长度 == 0) return 答(0, 字符串());
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 字符串());
  const auto 容量 = static_cast<std::size_t>(最大长度);
  char* 缓冲 = static_cast<char*>(std::malloc(容量));
  if (缓冲 == nullptr) return 答(负错误(ENOMEM), 字符串());
  ssize_t n;
  do {
    n = recv(fd, 缓冲, 容量, 0);
  } while (n < 0 && errno == EINTR);
  // Saved at once, since later library calls may change errno.
  const int 错误号 = errno;
  if (n > 0 && static_cast<std::uint64_t>(n) > 字节串长度上限) {
    std::free(缓冲);
    原生失败("字节串长度超过运行时上限");
  }
  混合数组引用类 结果 = n > 0    ? 答(0, 字符串(缓冲, static_cast<std::size_t>(n)))
                        : n == 0 ? 答(2, 字符串())
                        : (错误号 == EAGAIN || 错误号 == EWOULDBLOCK) ? 答(1, 字符串())
                                                                      : 答(负错误(错误号), 字符串());
  std::free(缓冲);
  return 结果;
}

混合数组引用类 发送(整数 连接, const 字符串& 文本, 整数 起点) {
  const auto 长 = static_cast<整数>(文本.size());
  if (起点 < 0 || 起点 > 长) return 答(负错误(EINVAL), 整数{0});
  if (起点 == 长) return 答(0, 整数{0});
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 整数{0});
  ssize_t n;
  do {
    // The system may take only part of the rest. With 10 bytes, 起点 4 and an answer of 3, the
    // caller goes on from 7.
    n = send(fd, 文本.data() + 起点, static_cast<std::size_t>(长 - 起点), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n >= 0) return 答(0, static_cast<整数>(n));
  if (errno == EAGAIN || errno == EWOULDBLOCK) return 答(1, 整数{0});
  return 答(负错误(errno), 整数{0});
}

混合数组引用类 元答(int 返回) {
  if (返回 == -1) return 答(负错误(errno), 元);
  return 答(0, 元);
}

}  // namespace

混合数组引用类 棠舟_传输控制协议_监听(const 字符串& 主机, 整数 端口, 整数 队列长度) {
  // The queue bound keeps the later cast to int exact. Port 0 is allowed: the system picks a free
  // port, which 获取本地端口 can then report.
  if (队列长度 < 0 || 队列长度 >= (整数{1} << 31) || 端口 < 0 || 端口 >= 65536) {
    return 答(负错误(EINVAL), 整数{-1});
  }
  addrinfo* 列表;
  if (const int 码 = 查找地址(主机, 端口, true, 列表); 码 != 0) return 答(查找失败码(码), 整数{-1});
  int 末错误 = 0;
  bool 有地址 = false;
  for (addrinfo* p = 列表; p != nullptr; p = p->ai_next) {
    有地址 = true;
    const int fd = socket(p->ai_family, p->ai_socktype, p->ai_protocol);
    if (fd == -1) {
      末错误 = errno;
      continue;
    }
    const int 一 = 1;
    // The first failing step keeps its error number and skips the later ones. The socket is then
    // closed and the next address tried, so a total failure reports the last address's error.
    int 错误号 = 配置套接字(fd);
    if (错误号 == 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &一, sizeof 一) == -1) 错误号 = errno;
    if (错误号 == 0 && bind(fd, p->ai_addr, p->ai_addrlen) == -1) 错误号 = errno;
    if (错误号 == 0 && listen(fd, static_cast<int>(队列长度)) == -1) 错误号 = errno;
    if (错误号 == 0) {
      freeaddrinfo(列表);
      return 答(0, static_cast<整数>(fd));
    }
    close(fd);
    末错误 = 错误号;
  }
  freeaddrinfo(列表);
  return 答(负错误(有地址 ? 末错误 : EADDRNOTAVAIL), 整数{-1});
}

混合数组引用类 棠舟_传输控制协议_开始连接(const 字符串& 主机, 整数 端口) {
  if (主机.empty() || 端口 < 0 || 端口 > 65535) return 答(负错误(EINVAL), 整数{-1});
  addrinfo* 列表;
  if (const int 码 = 查找地址(主机, 端口, false, 列表); 码 != 0) return 答(查找失败码(码), 整数{-1});
  int 末错误 = 0;
  bool 有地址 = false;
  for (addrinfo* p = 列表; p != nullptr; p = p->ai_next) {
    有地址 = true;
    const int fd = socket(p->ai_family, p->ai_socktype, p->ai_protocol);
    if (fd == -1) {
      末错误 = errno;
      continue;
    }
    // This must come before connect, which would otherwise block until the handshake ends.
    if (const int 错误号 = 配置套接字(fd); 错误号 != 0) {
      close(fd);
      末错误 = 错误号;
      continue;
    }
    if (connect(fd, p->ai_addr, p->ai_addrlen) == 0) {
      freeaddrinfo(列表);
      return 答(0, static_cast<整数>(fd));
    }
    const int 错误号 = errno;
    // The attempt goes on in the background, even after EINTR, so connect is not repeated. The
    // remaining addresses are given up: if this one fails later, the caller has to start again.
    if (错误号 == EINPROGRESS || 错误号 == EALREADY || 错误号 == EINTR) {
      freeaddrinfo(列表);
      return 答(1, static_cast<整数>(fd));
    }
    close(fd);
    末错误 = 错误号;
  }
  freeaddrinfo(列表);
  return 答(负错误(有地址 ? 末错误 : ECONNREFUSED), 整数{-1});
}

混合数组引用类 棠舟_传输控制协议_完成连接(整数 连接) {
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 连接);
  int 待决 = 0;
  socklen_t 长 = sizeof 待决;
  // Call this after the wait reports the socket writable, as a pending error of 0 can also be read
  // while the handshake is still running. Reading the option clears it, so a failure is reported
  // once.
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &待决, &长) == -1) return 答(负错误(errno), 连接);
  if (待决 == EINPROGRESS || 待决 == EALREADY) return 答(1, 连接);
  if (待决 == 0) return 答(0, 连接);
  return 答(负错误(待决), 连接);
}

混合数组引用类 棠舟_传输控制协议_接受(整数 连接) {
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 整数{-1});
  int 新;
  do {
    新 = accept(fd, nullptr, nullptr);
  } while (新 == -1 && errno == EINTR);
  if (新 == -1) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 答(1, 整数{-1});
    return 答(负错误(errno), 整数{-1});
  }
  // Accepted sockets do not inherit these flags on every platform, so they are set again. On
  // failure the new socket is closed here because the caller never learns its number.
  if (const int 错误号 = 配置套接字(新); 错误号 != 0) {
    close(新);
    return 答(负错误(错误号), 整数{-1});
  }
  return 答(0, static_cast<整数>(新));
}

混合数组引用类 棠舟_传输控制协议_读取(整数 连接, 整数 最大长度) { return 接收(连接, 最大长度, 4294967295); }

混合数组引用类 棠舟_传输控制协议_读取字节串(整数 连接, 整数 最大长度) { return 接收(连接, 最大长度, 4294967296); }

混合数组引用类 棠舟_传输控制协议_从字节序数写入(整数 连接, const 字符串& 文本, 整数 起点) {
  return 发送(连接, 文本, 起点);
}

混合数组引用类 棠舟_传输控制协议_从字节序数写入字节串(整数 连接, const 字符串& 字节, 整数 起点) {
  return 发送(连接, 字节, 起点);
}

混合数组引用类 棠舟_传输控制协议_等待(整数 连接, 整数 关注, 整数 超时) {
  // 关注 is a bit set: 1 for reading, 2 for writing, 3 for both. A time-out of −1 waits without
  // limit and 0 only looks.
  if (关注 < 1 || 关注 > 3 || 超时 < -1 || 超时 > INT_MAX) return 答(负错误(EINVAL), 整数{0});
  int fd;
  // poll skips a negative descriptor and would only sleep out the time-out.
  if (!取描述符(连接, fd) || fd < 0) return 答(负错误(EBADF), 整数{0});
  pollfd 项{fd, 0, 0};
  if (关注 & 1) 项.events |= POLLIN;
  if (关注 & 2) 项.events |= POLLOUT;
  int n;
  do {
    项.revents = 0;
    n = poll(&项, 1, static_cast<int>(超时));
  } while (n == -1 && errno == EINTR);
  if (n == -1) return 答(负错误(errno), 整数{0});
  if (n == 0) return 答(0, 整数{0});
  if (项.revents & POLLNVAL) return 答(负错误(EBADF), 整数{0});
  整数 事件 = 0;
  // The bits add up, so data followed by a hang-up gives 1 + 8 = 9. Errors and hang-ups are
  // reported even when not asked for.
  if (项.revents & (POLLIN | POLLPRI)) 事件 += 1;
  if (项.revents & POLLOUT) 事件 += 2;
  if (项.revents & POLLERR) 事件 += 4;
  if (项.revents & POLLHUP) 事件 += 8;
  return 答(0, 事件);
}

混合数组引用类 棠舟_传输控制协议_获取本地端口(整数 连接) {
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 整数{0});
  // Large enough for either address family; the family decides which layout the port is read from.
  sockaddr_storage 地址{};
  socklen_t 长 = sizeof 地址;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&地址), &长) == -1) return 答(负错误(errno), 整数{0});
  if (地址.ss_family == AF_INET) {
    return 答(0, static_cast<整数>(ntohs(reinterpret_cast<const sockaddr_in*>(&地址)->sin_port)));
  }
  if (地址.ss_family == AF_INET6) {
    return 答(0, static_cast<整数>(ntohs(reinterpret_cast<const sockaddr_in6*>(&地址)->sin6_port)));
  }
  return 答(负错误(EAFNOSUPPORT), 整数{0});
}

混合数组引用类 棠舟_传输控制协议_设置无延迟(整数 连接, 爻 开关) {
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 元);
  const int 值 = 开关 ? 1 : 0;
  return 元答(setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &值, sizeof 值));
}

混合数组引用类 棠舟_传输控制协议_关闭写入(整数 连接) {
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 元);
  // Ends only the sending half: received data can still be read, and the descriptor still has to
  // be closed.
  return 元答(shutdown(fd, SHUT_WR));
}

混合数组引用类 棠舟_传输控制协议_关闭(整数 连接) {
  int fd;
  if (!取描述符(连接, fd)) return 答(负错误(EBADF), 元);
  // Not repeated on EINTR, because the number may already be free and reused by another open.
  return 元答(close(fd));
}

字符串 棠舟_传输控制协议_错误消息(整数 码) {
  const char* 文字 = nullptr;
  // code + 20100 in 0 … 200, computed without overflow at the extremes.
  if (码 >= -20100 && 码 <= -19900) {
    文字 = gai_strerror(static_cast<int>(码 + 20000));
  } else {
    // Negating as unsigned is defined even for the smallest 整数. The sign is dropped, so −111 and
    // 111 give the same text, and a magnitude beyond int is worded as EINVAL.
    const std::uint64_t 绝对 = 码 < 0 ? 0 - static_cast<std::uint64_t>(码) : static_cast<std::uint64_t>(码);
    const int 错误号 = 绝对 >= (std::uint64_t{1} << 31) ? EINVAL : static_cast<int>(绝对);
    文字 = std::strerror(错误号);
  }
  if (文字 == nullptr) return "未知传输控制协议错误";
  return 文字;
}

}  // namespace 棠舟
