/*
 * Exercises the non-blocking TCP calls on real loopback sockets, along with the helpers that sort
 * result codes, test event sets and word errors. The client side starts connecting, waits for
 * writability and completes; the server side waits for its listener to be readable and accepts. A
 * call that can't go on answers 暂需等待, so the tests put a bounded wait before the next attempt.
 * Descriptors are plain integers, closed by 连接对 or by hand.
 */
#include "标准库/网络/传输控制协议.hpp"

#include <errno.h>
#include <netdb.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

template <class T>
操作结果<T> 失败(整数 码) {
  return 操作失败(码);
}

// A connected pair on 127.0.0.1: the listener, the client side and the server side.
struct 连接对 {
  传输连接 听 = -1, 客 = -1, 主 = -1;
  连接对() {
    const auto 听果 = 监听("127.0.0.1", 0, 16);
    EXPECT_TRUE(听果.是操作成功());
    听 = 听果.值();
    const 整数 端口 = 获取本地端口(听).值();
    auto 连 = 开始连接("127.0.0.1", 端口);
    // Loopback may connect at once or leave the attempt under way; in the second case the result
    // already carries the descriptor to wait on.
    if (连.是暂需等待()) {
      EXPECT_TRUE(事件可写吗(等待可写(连.值(), 5000).值()));
      连 = 完成连接(连.值());
    }
    EXPECT_TRUE(连.是操作成功());
    客 = 连.值();
    EXPECT_TRUE(事件可读吗(等待可读(听, 5000).值()));
    const auto 收 = 接受(听);
    EXPECT_TRUE(收.是操作成功());
    主 = 收.值();
  }
  ~连接对() {
    // −1 marks an end that was never opened or that a test has closed itself, so nothing is closed
    // twice.
    for (传输连接 c : {听, 客, 主}) {
      if (c >= 0) 关闭(c);
    }
  }
};

TEST(传输控制协议, 转换操作结果按码分四种) {
  EXPECT_EQ(转换操作结果(std::pair<整数, 字符串>(0, "v")), 操作成功(字符串("v")));
  EXPECT_EQ(转换操作结果(std::pair<整数, 字符串>(1, "v")), 暂需等待(字符串("v")));
  EXPECT_EQ(转换操作结果(std::pair<整数, 字符串>(2, "v")), 操作结果<字符串>(连接已关闭));
  EXPECT_EQ(转换操作结果(std::pair<整数, 字符串>(-5, "v")), 失败<字符串>(-5));
  EXPECT_EQ(转换操作结果(std::pair<整数, 字符串>(3, "v")), 失败<字符串>(3));
  EXPECT_BYTES(转储文字(暂需等待(整数{-1})), "<构造器(2)：元组(1): [整数：-1]>");
  EXPECT_BYTES(转储文字(操作结果<整数>(连接已关闭)), "<构造器(3)：元组(0): []>");
}

TEST(传输控制协议, 参数越界在触及系统前失败) {
  const 整数 无效 = -EINVAL;
  EXPECT_EQ(监听("127.0.0.1", 65536, 16), 失败<传输连接>(无效));
  EXPECT_EQ(监听("127.0.0.1", -1, 16), 失败<传输连接>(无效));
  EXPECT_EQ(监听("127.0.0.1", 0, -1), 失败<传输连接>(无效));
  EXPECT_EQ(监听("127.0.0.1", 0, 整数{1} << 31), 失败<传输连接>(无效));
  EXPECT_EQ(开始连接("", 80), 失败<传输连接>(无效));
  EXPECT_EQ(开始连接("127.0.0.1", 65536), 失败<传输连接>(无效));
  EXPECT_EQ(开始连接("127.0.0.1", -1), 失败<传输连接>(无效));
  // Length checks come before the descriptor is looked at.
  EXPECT_EQ(读取(-1, -1), 失败<字符串>(无效));
  // The text read refuses 2^32 − 1 bytes, while the byte read accepts that length and is refused
  // at 2^32.
  EXPECT_EQ(读取(-1, 4294967295), 失败<字符串>(无效));
  EXPECT_EQ(读取字节串(-1, 4294967296), 失败<字节串>(无效));
  EXPECT_EQ(读取(-1, 0), 操作成功(字符串()));
  EXPECT_EQ(从字节序数写入(-1, "abc", 4), 失败<整数>(无效));
  EXPECT_EQ(从字节序数写入(-1, "abc", -1), 失败<整数>(无效));
  EXPECT_EQ(从字节序数写入(-1, "abc", 3), 操作成功(整数{0}));
  EXPECT_EQ(写入字节串(-1, ""), 操作成功(整数{0}));
  for (整数 关注 : {0, 4}) EXPECT_EQ(传输控制协议_等待(0, 关注, 0), 失败<整数>(无效)) << 关注;
  // −1 is a wait without limit, so −2 is the first negative refused; 2^31 is one more than a
  // 32-bit int holds.
  EXPECT_EQ(传输控制协议_等待(0, 关注可读, -2), 失败<整数>(无效));
  EXPECT_EQ(传输控制协议_等待(0, 关注可读, 整数{1} << 31), 失败<整数>(无效));
}

TEST(传输控制协议, 读取字节串接受最大长度四十二亿九千万) {
  连接对 对;
  // Accepted, so it reaches the socket, which has nothing yet.
  EXPECT_EQ(读取字节串(对.主, 4294967295), 暂需等待(字节串()));
}

TEST(传输控制协议, 监听连接接受与收发) {
  const auto 听 = 监听("127.0.0.1", 0, 16);
  ASSERT_TRUE(听.是操作成功());
  const 整数 端口 = 获取本地端口(听.值()).值();
  EXPECT_GT(端口, 0);
  EXPECT_EQ(接受(听.值()), 暂需等待(整数{-1}));

  auto 连 = 开始连接("127.0.0.1", 端口);
  ASSERT_TRUE(连.是操作成功() || 连.是暂需等待());
  const 传输连接 客 = 连.值();
  if (连.是暂需等待()) {
    EXPECT_TRUE(事件可写吗(等待可写(客, 5000).值()));
    EXPECT_EQ(完成连接(客), 操作成功(客));
  }
  EXPECT_TRUE(事件可读吗(等待可读(听.值(), 5000).值()));
  const auto 收 = 接受(听.值());
  ASSERT_TRUE(收.是操作成功());
  const 传输连接 主 = 收.值();

  EXPECT_EQ(设置无延迟(客, 阳), 操作成功(元));
  EXPECT_EQ(等待可读(主, 0), 操作成功(整数{0}));
  EXPECT_EQ(读取(主, 10), 暂需等待(字符串()));
  EXPECT_EQ(写入(客, 字符串("a\0bc", 4)), 操作成功(整数{4}));
  EXPECT_EQ(从字节序数写入(客, "xyz", 1), 操作成功(整数{2}));
  EXPECT_TRUE(事件可读吗(等待可读(主, 5000).值()));
  // One receive; the bytes written so far have all arrived on loopback.
  EXPECT_EQ(读取(主, 3), 操作成功(字符串("a\0b", 3)));
  EXPECT_EQ(读取字节串(主, 100), 操作成功(字节串("cyz")));

  EXPECT_EQ(写入(客, "end"), 操作成功(整数{3}));
  // Ends the sending side alone; the peer still gets "end" first and learns of the close on the
  // next read.
  EXPECT_EQ(关闭写入(客), 操作成功(元));
  EXPECT_TRUE(事件可读吗(等待可读(主, 5000).值()));
  EXPECT_EQ(读取(主, 100), 操作成功(字符串("end")));
  EXPECT_EQ(读取(主, 100), 操作结果<字符串>(连接已关闭));

  for (传输连接 c : {客, 主, 听.值()}) EXPECT_EQ(关闭(c), 操作成功(元));
  EXPECT_EQ(传输控制协议_等待(主, 关注可读写, 0), 失败<整数>(-EBADF));
  EXPECT_EQ(关闭(主), 失败<有>(-EBADF));
  EXPECT_EQ(读取(主, 0), 操作成功(字符串()));
  EXPECT_EQ(获取本地端口(主), 失败<整数>(-EBADF));
}

TEST(传输控制协议, 通配地址监听得到系统选的端口) {
  const auto 听 = 监听("", 0, 16);
  ASSERT_TRUE(听.是操作成功());
  const auto 端口 = 获取本地端口(听.值());
  ASSERT_TRUE(端口.是操作成功());
  EXPECT_GT(端口.值(), 0);
  EXPECT_LT(端口.值(), 65536);
  关闭(听.值());
}

TEST(传输控制协议, 无人监听的端口拒绝连接) {
  const auto 听 = 监听("127.0.0.1", 0, 1);
  const 整数 端口 = 获取本地端口(听.值()).值();
  关闭(听.值());
  auto 连 = 开始连接("127.0.0.1", 端口);
  if (连.是暂需等待()) {
    const 传输连接 c = 连.值();
    EXPECT_NE(等待可写(c, 5000).值(), 0);
    连 = 完成连接(c);
    关闭(c);
  }
  EXPECT_EQ(连, 失败<传输连接>(-ECONNREFUSED));
}

TEST(传输控制协议, 慢的对端只收下一部分) {
  连接对 对;
  // 64 << 20 is 67108864 bytes, meant to be more than the socket buffers take while the peer reads
  // nothing.
  const 字符串 大(整数{64} << 20, 'x');
  const auto 第一次 = 写入(对.客, 大);
  ASSERT_TRUE(第一次.是操作成功());
  EXPECT_GT(第一次.值(), 0);
  EXPECT_LT(第一次.值(), static_cast<整数>(大.size()));
  // The rest, from where the first write stopped, until the buffers are full.
  整数 起点 = 第一次.值();
  for (;;) {
    const auto 再 = 从字节序数写入(对.客, 大, 起点);
    if (!再.是操作成功()) {
      EXPECT_EQ(再, 暂需等待(整数{0}));
      break;
    }
    起点 += 再.值();
    // Also bounds the loop: were the whole text ever taken, the test would fail here instead of
    // sending nothing for ever.
    ASSERT_LT(起点, static_cast<整数>(大.size()));
  }
  EXPECT_EQ(等待可写(对.客, 0), 操作成功(整数{0}));
}

TEST(传输控制协议, 对端关闭后事件含挂断) {
  连接对 对;
  关闭(对.主);
  对.主 = -1;
  EXPECT_TRUE(事件可读吗(等待可读(对.客, 5000).值()));
  EXPECT_EQ(读取(对.客, 10), 操作结果<字符串>(连接已关闭));
}

TEST(传输控制协议, 等待负描述符与已关闭描述符一样立即失败) {
  const auto 听果 = 监听("127.0.0.1", 0, 1);
  ASSERT_TRUE(听果.是操作成功());
  const 传输连接 已关 = 听果.值();
  关闭(已关);
  const 操作结果<整数> 坏 = 操作失败(-EBADF);
  // −1 is what 接受's 暂需等待 carries.
  for (传输连接 c : {传输连接{-1}, 传输连接{-2}, 已关}) {
    // poll skips a negative descriptor and would sleep out the limit, so 2000 ms against a bound
    // of 500 ms tells a refusal from a wait.
    for (整数 超时 : {整数{0}, 整数{2000}}) {
      const auto 起 = std::chrono::steady_clock::now();
      EXPECT_EQ(传输控制协议_等待(c, 关注可读写, 超时), 坏) << c << " " << 超时;
      EXPECT_LT(std::chrono::steady_clock::now() - 起, std::chrono::milliseconds(500));
    }
    // Without a limit a wrong wait would never return: a child with an alarm.
    const 测试::子进程结果 r = 测试::分叉运行([&] {
      alarm(5);
      std::printf("%d", 传输控制协议_等待(c, 关注可读, -1) == 坏);
    });
    EXPECT_EQ(r.信号, 0) << c;
    EXPECT_BYTES(r.标准输出, "1");
  }
}

TEST(传输控制协议, 事件包含只用整数算术) {
  struct 例 {
    整数 事件, 标志;
    爻 期望;
  };
  // A bitwise test would say yes to 6 and 3, since 6 & 3 is 2. The expected no fits a rule that
  // the quotient must be odd: 6 / 3 = 2 is even. A flag of 0 gives no instead of dividing by zero.
  const 例 表[] = {{9, 事件可读, 阳}, {9, 事件可写, 阴}, {9, 事件挂断, 阳}, {9, 事件错误, 阴}, {15, 事件错误, 阳},
                   {0, 事件可读, 阴}, {9, 0, 阴},        {6, 3, 阴},        {-1, 事件可读, 阳}};
  for (const 例& e : 表) EXPECT_EQ(事件包含(e.事件, e.标志), e.期望) << e.事件 << " " << e.标志;
  EXPECT_TRUE(事件可读吗(9));
  EXPECT_FALSE(事件可写吗(9));
  EXPECT_TRUE(事件挂断吗(9));
  EXPECT_FALSE(事件错误吗(9));
}

TEST(传输控制协议, 错误消息分查找错误与系统错误) {
  // Lookup codes are shifted by −20000 and reach 100 to either side; −19899 lies just outside and
  // is read as system error 19899.
  EXPECT_BYTES(错误消息(-20000), gai_strerror(0));
  EXPECT_BYTES(错误消息(EAI_NONAME - 20000), gai_strerror(EAI_NONAME));
  EXPECT_BYTES(错误消息(-20100), gai_strerror(-100));
  EXPECT_BYTES(错误消息(-19900), gai_strerror(100));
  EXPECT_BYTES(错误消息(-22), std::strerror(EINVAL));
  EXPECT_BYTES(错误消息(22), std::strerror(EINVAL));
  EXPECT_BYTES(错误消息(-19899), std::strerror(19899));
  EXPECT_BYTES(错误消息(0), std::strerror(0));
  // Neither value fits an int once its sign is dropped, and negating INT64_MIN would overflow, so
  // both give the EINVAL text.
  EXPECT_BYTES(错误消息(整数{1} << 31), std::strerror(EINVAL));
  EXPECT_BYTES(错误消息(INT64_MIN), std::strerror(EINVAL));
}

}  // namespace
}  // namespace 棠舟
