/*
 * Runs the TCP operations as scheduler tasks over loopback sockets. A task that meets 暂需等待 parks
 * in the wait list and tries again when its socket is ready; any other answer, failures included,
 * is its value. Both ends live in the same test, so 让出 is used to let a spawned task reach its
 * first wait before the other end acts.
 */
#include "标准库/网络/异步传输控制协议.hpp"

#include <errno.h>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

class 异步传输控制协议_异步传输 : public ::testing::Test {
 protected:
  // The run queue and the wait list are shared by the tests, so a task left in either would leak
  // into the next one.
  void TearDown() override {
    EXPECT_TRUE(调度队列().empty());
    EXPECT_TRUE(读引用(输入输出等待项们()).是罄());
  }
};

template <class T>
操作结果<T> 失败(整数 码) {
  return 操作失败(码);
}

TEST_F(异步传输控制协议_异步传输, 操作结果转异步步骤) {
  EXPECT_EQ(操作结果转异步步骤(5, 关注可读, 暂需等待(字符串("x"))),
            异步步骤<操作结果<字符串>>(异步步骤等待输入输出(5, 关注可读)));
  EXPECT_EQ(操作结果转异步步骤(5, 关注可写, 失败<整数>(-9)), 异步步骤完成(失败<整数>(-9)));
  EXPECT_EQ(操作结果转异步步骤(5, 关注可读, 操作结果<整数>(连接已关闭)), 异步步骤完成(操作结果<整数>(连接已关闭)));
  EXPECT_EQ(操作结果转异步步骤(5, 关注可读, 操作成功(整数{3})), 异步步骤完成(操作成功(整数{3})));
}

TEST_F(异步传输控制协议_异步传输, 连接的参数错误不等待就结束) {
  EXPECT_EQ(异步_等待(异步开始连接("", 80)), 失败<传输连接>(-EINVAL));
  EXPECT_EQ(异步_等待(异步开始连接("127.0.0.1", 65536)), 失败<传输连接>(-EINVAL));
  EXPECT_EQ(异步_等待(异步从字节序数写入(0, "ab", 3)), 失败<整数>(-EINVAL));
  EXPECT_EQ(异步_等待(异步从字节序数写入字节串(0, "ab", -1)), 失败<整数>(-EINVAL));
  EXPECT_EQ(异步_等待(异步写入(-1, "")), 操作成功(整数{0}));
}

TEST_F(异步传输控制协议_异步传输, 无人监听时连接被拒) {
  const auto 听 = 监听("127.0.0.1", 0, 1);
  const 整数 端口 = 获取本地端口(听.值()).值();
  关闭(听.值());
  EXPECT_EQ(异步_等待(异步开始连接("127.0.0.1", 端口)), 失败<传输连接>(-ECONNREFUSED));
}

TEST_F(异步传输控制协议_异步传输, 接受连接并收发) {
  const auto 听 = 监听("127.0.0.1", 0, 4);
  const 整数 端口 = 获取本地端口(听.值()).值();
  // Spawned first, so it waits for the listener before the connection starts.
  const auto 收 = 异步接受(听.值());
  // Lets the accept make its first attempt; with no client yet it parks, as the one entry counted
  // below.
  让出(元);
  EXPECT_FALSE(完成了吗(收));
  EXPECT_EQ(长度(读引用(输入输出等待项们())), 1);
  const auto 连 = 异步_等待(异步开始连接("127.0.0.1", 端口));
  ASSERT_TRUE(连.是操作成功());
  const auto 主 = 异步_等待(收);
  ASSERT_TRUE(主.是操作成功());
  EXPECT_TRUE(获取本地端口(连.值()).是操作成功());

  const auto 读 = 异步读取(主.值(), 2);
  让出(元);
  EXPECT_FALSE(完成了吗(读));
  EXPECT_EQ(异步_等待(异步写入(连.值(), "abc")), 操作成功(整数{3}));
  EXPECT_EQ(异步_等待(读), 操作成功(字符串("ab")));
  EXPECT_EQ(异步_等待(异步读取字节串(主.值(), 10)), 操作成功(字节串("c")));
  EXPECT_EQ(异步_等待(异步写入字节串(主.值(), "de")), 操作成功(整数{2}));
  EXPECT_EQ(异步_等待(异步读取(连.值(), 10)), 操作成功(字符串("de")));

  关闭(主.值());
  EXPECT_EQ(异步_等待(异步读取(连.值(), 10)), 操作结果<字符串>(连接已关闭));
  关闭(连.值());
  关闭(听.值());
}

}  // namespace
}  // namespace 棠舟
