#include "标准库/控制/异步.hpp"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

template <class F>
字符串 事故(F f) {
  return 尝试运行(
      [&]() -> 字符串 {
        f();
        return "<none>";
      },
      [](const 字符串& 消息) { return 消息; });
}

// Every test leaves the process-wide queue and wait list as it found them:
// empty. A test that leaves a wait behind on purpose clears it itself.
class 异步_调度 : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(调度队列().empty());
    EXPECT_TRUE(读引用(输入输出等待项们()).是罄());
    调度队列().clear();
    写引用(输入输出等待项们(), 列<输入输出等待项>(罄));
  }
  // A pipe: [0] read end, [1] write end (always writable while empty).
  struct 管道 {
    int 端[2];
    管道() { EXPECT_EQ(pipe(端), 0); }
    ~管道() {
      close(端[0]);
      close(端[1]);
    }
  };
};

TEST_F(异步_调度, 运行前先跑完之前派生的任务) {
  std::vector<int> 记录;
  const auto 甲 = 派生([&] {
    记录.push_back(1);
    return 元;
  });
  const auto 乙 = 派生([&](有) {
    记录.push_back(2);
    return 字符串("b");
  });
  EXPECT_FALSE(完成了吗(甲));
  EXPECT_TRUE(记录.empty());
  EXPECT_EQ(异步_运行([&] {
              记录.push_back(3);
              return 整数{7};
            }),
            7);
  EXPECT_EQ(记录, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(完成了吗(乙));
  EXPECT_EQ(读引用(乙.状态引用), 任务成功(字符串("b")));
}

TEST_F(异步_调度, 立即完成不跑任何任务) {
  int 次数 = 0;
  const auto 排着 = 派生([&] { return ++次数; });
  EXPECT_EQ(异步_等待(立即完成(整数{5})), 5);
  EXPECT_EQ(次数, 0);
  EXPECT_EQ(异步_等待(排着), 1);
}

TEST_F(异步_调度, 任务的事故由等待者重新发出) {
  const auto 任务 = 派生([]() -> 整数 { 发生事故("x"); });
  EXPECT_BYTES(事故([&] { 异步_等待(任务); }), "x");
  EXPECT_TRUE(完成了吗(任务));
  EXPECT_EQ(读引用(任务.状态引用), 异步任务状态<整数>(任务失败("x")));
  EXPECT_BYTES(转储文字(读引用(任务.状态引用)), "<构造器(4)：元组(1): [堆字节串（长度：1）]>");
}

TEST_F(异步_调度, 等待自身的任务死锁) {
  std::vector<int> 记录;
  auto 自身 = 新引用(std::optional<异步任务<整数>>());
  const auto 任务 = 派生([&]() -> 整数 {
    记录.push_back(1);
    return 异步_等待(*读引用(自身));
  });
  写引用(自身, 任务);
  派生([&] {
    记录.push_back(2);
    return 元;
  });
  EXPECT_BYTES(事故([&] { 异步_等待(任务); }), "异步任务死锁：正在运行的任务等待自身或形成等待环");
  EXPECT_EQ(记录, (std::vector<int>{1, 2}));
  EXPECT_EQ(读引用(任务.状态引用), 异步任务状态<整数>(任务失败("异步任务死锁：正在运行的任务等待自身或形成等待环")));
}

TEST_F(异步_调度, 未开始的任务无从运行) {
  const auto 孤儿 = 构造异步任务(新引用(异步任务状态<整数>(任务待运行)));
  EXPECT_BYTES(事故([&] { 异步_等待(孤儿); }), "异步调度停止：任务尚未完成，但已无可运行任务");
  EXPECT_FALSE(执行下一个任务(元));
}

TEST_F(异步_调度, 让出只跑队首一个) {
  EXPECT_EQ(让出(元), 元);
  std::vector<int> 记录;
  for (int i = 1; i <= 3; ++i)
    派生([&, i] {
      记录.push_back(i);
      return 元;
    });
  让出(元);
  EXPECT_EQ(记录, (std::vector<int>{1}));
  // Added after the front was refilled: still behind the two older ones.
  派生([&] {
    记录.push_back(4);
    return 元;
  });
  while (执行下一个任务(元)) {}
  EXPECT_EQ(记录, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(异步_调度, 限时让出) {
  using 时钟 = std::chrono::steady_clock;
  auto 起 = 时钟::now();
  限时让出(0);
  限时让出(50);
  const auto 毫秒 = std::chrono::duration_cast<std::chrono::milliseconds>(时钟::now() - 起).count();
  EXPECT_GE(毫秒, 45);
  EXPECT_LT(毫秒, 2000);
  EXPECT_BYTES(事故([] { 限时让出(-2); }), "限时输入输出等待失败");
  EXPECT_BYTES(事故([] { 限时让出(整数{1} << 31); }), "限时输入输出等待失败");
  // With a task queued it runs that one and makes no poll, so a bad limit goes unseen.
  int 次数 = 0;
  派生([&] { return ++次数; });
  派生([&] { return ++次数; });
  限时让出(-2);
  EXPECT_EQ(次数, 1);
  让出(元);
}

TEST_F(异步_调度, 就绪的等待按登记的逆序唤醒) {
  管道 a, b;
  std::vector<char> 记录;
  注册输入输出等待(a.端[1], 2, [&](有) {
    记录.push_back('A');
    return 元;
  });
  注册输入输出等待(b.端[1], 2, [&](有) {
    记录.push_back('B');
    return 元;
  });
  注册输入输出等待(a.端[0], 1, [&](有) {
    记录.push_back('R');
    return 元;
  });
  限时让出(1000);
  // Only queued so far.
  EXPECT_TRUE(记录.empty());
  EXPECT_EQ(长度(读引用(输入输出等待项们())), 1);
  while (!调度队列().empty()) 让出(元);
  EXPECT_EQ(记录, (std::vector<char>{'B', 'A'}));
  // The reader wakes once its pipe has a byte.
  ASSERT_EQ(write(a.端[1], "x", 1), 1);
  EXPECT_TRUE(执行下一个任务(元));
  EXPECT_EQ(记录.back(), 'R');
}

TEST_F(异步_调度, 无效的等待使无限等待失败且留在表中) {
  管道 p;
  注册输入输出等待(p.端[1], 0, [](有) { return 元; });
  for (int 次 = 0; 次 < 2; ++次) {
    EXPECT_BYTES(事故([] { 推进输入输出(元); }), "输入输出多路等待失败，状态码：-22");
  }
  EXPECT_EQ(长度(读引用(输入输出等待项们())), 1);
  写引用(输入输出等待项们(), 列<输入输出等待项>(罄));
  注册输入输出等待(-1, 1, [](有) { return 元; });
  EXPECT_BYTES(事故([] { 执行下一个任务(元); }), "输入输出多路等待失败，状态码：-22");
  写引用(输入输出等待项们(), 列<输入输出等待项>(罄));
  EXPECT_FALSE(推进输入输出(元));
}

TEST_F(异步_调度, 多路等待的原生检查与事件掩码) {
  管道 p;
  int 已关[2];
  ASSERT_EQ(pipe(已关), 0);
  close(已关[0]);
  close(已关[1]);
  using 对 = std::pair<整数, 整数>;
  const auto 答 = 输入输出多路等待(缀(对(p.端[1], 2), 缀(对(p.端[0], 1), 缀(对(已关[0], 3), 罄))), 0);
  EXPECT_EQ(答.first, 0);
  EXPECT_EQ(std::vector<整数>(答.second.begin(), 答.second.end()), (std::vector<整数>{2, 0, 4}));
  // Writer gone: the reader sees a hang-up.
  管道 q;
  close(q.端[1]);
  const auto 挂 = 输入输出多路等待(缀(对(q.端[0], 1), 罄), 0);
  EXPECT_TRUE((挂.second.头() & 8) != 0);
  q.端[1] = dup(q.端[0]);  // something for the destructor to close
  for (const auto& [关注项, 限时] : std::vector<std::pair<列<对>, 整数>>{{罄, -2},
                                                                         {罄, 整数{1} << 31},
                                                                         {缀(对(-1, 1), 罄), 0},
                                                                         {缀(对(0, 4), 罄), 0},
                                                                         {缀(对(整数{1} << 31, 1), 罄), 0}}) {
    const auto 错 = 输入输出多路等待(关注项, 限时);
    EXPECT_EQ(错.first, -EINVAL);
    EXPECT_TRUE(错.second.是罄());
  }
  const auto 空 = 输入输出多路等待(罄, 0);
  EXPECT_EQ(空.first, 0);
  EXPECT_TRUE(空.second.是罄());
}

TEST_F(异步_调度, 处理事件保留未就绪的等待) {
  std::vector<int> 记录;
  auto 记 = [&](int i) {
    return 待调度任务([&, i](有) {
      记录.push_back(i);
      return 元;
    });
  };
  const 列<输入输出等待项> 项 =
      缀(构造输入输出等待项(1, 1, 记(1)), 缀(构造输入输出等待项(2, 1, 记(2)), 缀(构造输入输出等待项(3, 1, 记(3)), 罄)));
  const 列<输入输出等待项> 留 = 处理输入输出事件(项, 缀(整数{0}, 缀(整数{4}, 缀(整数{0}, 罄))));
  EXPECT_EQ(输入输出关注项们(留), (缀(std::pair<整数, 整数>(1, 1), 缀(std::pair<整数, 整数>(3, 1), 罄))));
  让出(元);
  EXPECT_EQ(记录, (std::vector<int>{2}));
  // Too few masks: the ready ones before the end are queued all the same.
  EXPECT_BYTES(事故([&] { 处理输入输出事件(项, 缀(整数{1}, 罄)); }), "输入输出多路等待返回了错误数量的事件");
  EXPECT_BYTES(事故([&] { 处理输入输出事件(罄, 缀(整数{1}, 罄)); }), "输入输出多路等待返回了错误数量的事件");
  让出(元);
  EXPECT_EQ(记录, (std::vector<int>{2, 1}));
}

TEST_F(异步_调度, 可等待的操作每次就绪都从头再试) {
  管道 p;
  int 次数 = 0;
  const auto 任务 = 派生可等待([&]() -> 异步步骤<整数> {
    ++次数;
    if (次数 < 3) return 异步步骤等待输入输出(p.端[1], 2);
    return 异步步骤完成(整数{1});
  });
  让出(元);
  EXPECT_EQ(次数, 1);
  EXPECT_EQ(读引用(任务.状态引用), 异步任务状态<整数>(任务运行中));
  EXPECT_EQ(长度(读引用(输入输出等待项们())), 1);
  EXPECT_EQ(异步_等待(任务), 1);
  EXPECT_EQ(次数, 3);
  const auto 失败 = 派生可等待([]() -> 异步步骤<整数> { 发生事故("坏"); });
  EXPECT_BYTES(事故([&] { 异步_等待(失败); }), "坏");
}

}  // namespace
}  // namespace 棠舟

namespace 棠舟 {
namespace {

// The queue as two lists in a cell, the front run from its head and the back
// holding additions newest first, turned round when the front runs out: the
// order the scheduler must keep. Tasks spawn children (a fixed random plan)
// and some wait for one of them, so runs nest.
TEST_F(异步_调度, 任务顺序与两个列表的队列相同) {
  std::mt19937 随机(7);
  constexpr int 任务数 = 3000;
  std::vector<std::vector<int>> 子任务(任务数);
  std::vector<bool> 等第一个(任务数);
  for (int i = 1, 下个 = 1; i < 任务数 && 下个 < 任务数; ++i) {
    for (int k = static_cast<int>(随机() % 4); k > 0 && 下个 < 任务数; --k) 子任务[i - 1].push_back(下个++);
    等第一个[i - 1] = 随机() % 3 == 0;
  }

  // The reference: the two-list queue, driven by the same plan.
  std::vector<int> 期望;
  {
    列<int> 前 = 罄, 后 = 罄;
    后 = 缀(0, 后);
    std::function<void(int)> 运行 = [&](int t) {
      期望.push_back(t);
      for (int c : 子任务[t]) 后 = 缀(c, 后);
      if (等第一个[t] && !子任务[t].empty()) {
        // Wait: run from the queue until the first child has run.
        const int 目标 = 子任务[t].front();
        while (std::find(期望.begin(), 期望.end(), 目标) == 期望.end()) {
          if (前.是罄()) {
            前 = 反转(后);
            后 = 罄;
          }
          const int 下 = 前.头();
          前 = 列<int>(前.尾());
          运行(下);
        }
      }
    };
    for (;;) {
      if (前.是罄()) {
        if (后.是罄()) break;
        前 = 反转(后);
        后 = 罄;
      }
      const int 下 = 前.头();
      前 = 列<int>(前.尾());
      运行(下);
    }
  }

  std::vector<int> 实际;
  std::function<有(int)> 做 = [&](int t) -> 有 {
    实际.push_back(t);
    std::vector<异步任务<有>> 子;
    for (int c : 子任务[t]) 子.push_back(派生([&, c] { return 做(c); }));
    if (等第一个[t] && !子.empty()) 异步_等待(子.front());
    return 元;
  };
  派生([&] { return 做(0); });
  while (执行下一个任务(元)) {}
  EXPECT_EQ(实际, 期望);
  EXPECT_EQ(实际.size(), static_cast<std::size_t>(任务数));
}

// State cells are reused once freed: a cell still held keeps its own state,
// and a reused one starts afresh, in both a value type and a failure.
TEST_F(异步_调度, 重用的状态格互不相干) {
  constexpr int 个数 = 1000;
  std::vector<异步任务<整数>> 留着;
  for (int 轮 = 0; 轮 < 3; ++轮) {
    std::vector<异步任务<整数>> 这轮;
    for (int i = 0; i < 个数; ++i) {
      这轮.push_back(派生([轮, i]() -> 整数 {
        if (i % 7 == 0) 发生事故("第" + std::to_string(i) + "个");
        return 轮 * 个数 + i;
      }));
      // Every other handle of the round is dropped before its task runs.
      if (i % 2 == 1) 这轮.pop_back();
    }
    EXPECT_FALSE(完成了吗(这轮.back()));
    while (执行下一个任务(元)) {}
    for (const auto& t : 留着) EXPECT_TRUE(完成了吗(t));
    for (std::size_t k = 0; k < 这轮.size(); ++k) {
      const int i = static_cast<int>(2 * k);
      if (i % 7 == 0) {
        EXPECT_EQ(事故([&] { 异步_等待(这轮[k]); }), "第" + std::to_string(i) + "个");
      } else {
        EXPECT_EQ(异步_等待(这轮[k]), 轮 * 个数 + i);
      }
    }
    if (轮 == 0) 留着 = 这轮;
  }
  for (std::size_t k = 0; k < 留着.size(); ++k) {
    if (2 * k % 7 != 0) {
      EXPECT_EQ(异步_等待(留着[k]), static_cast<整数>(2 * k));
    }
  }
}

}  // namespace
}  // namespace 棠舟
