/*
 * Checks that calling a continuation ends its own 以当前续延调用 with the passed value, skipping pending
 * work and protected-run handlers on the way.
 */
#include "标准库/语言核心/续延.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "标准库/语言核心/异常.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(续延, 不调用k时返回f的结果) {
  EXPECT_EQ(以当前续延调用<整数>([](续延<整数>) { return 整数{4}; }), 4);
}

TEST(续延, 调用k立即结束调用并放弃其余工作) {
  std::vector<整数> 经过;
  整数 结果 = 以当前续延调用<整数>([&](续延<整数> k) -> 整数 {
    for (整数 i = 0; i < 10; ++i) {
      经过.push_back(i);
      // At i = 2 this throws with 20, so later rounds and the -1 below are never reached.
      if (i == 2) k(i * 10);
    }
    return -1;
  });
  EXPECT_EQ(结果, 20);
  EXPECT_EQ(经过, (std::vector<整数>{0, 1, 2}));
}

TEST(续延, 从受保护运行中逃出后原来的处理器重新生效) {
  int 被放弃的处理器运行 = 0;
  字符串 外层所见;
  尝试运行(
      [&] {
        整数 结果 = 以当前续延调用<整数>([&](续延<整数> k) -> 整数 {
          // The escape is not a 棠舟异常, so the protected run's catch does not match it.
          return 尝试运行([&]() -> 整数 { k(7); },
                          [&](const 字符串&) -> 整数 {
                            ++被放弃的处理器运行;
                            return 0;
                          });
        });
        EXPECT_EQ(结果, 7);
        // This raise must reach the outer run, not the abandoned inner one.
        发生事故("after");
      },
      [&](const 字符串& m) { 外层所见 = m; });
  EXPECT_EQ(被放弃的处理器运行, 0);
  EXPECT_BYTES(外层所见, "after");
}

TEST(续延, 嵌套调用各自只接住自己的逃逸) {
  std::vector<std::string> 经过;
  整数 外 = 以当前续延调用<整数>([&](续延<整数> 外k) -> 整数 {
    // Both calls catch the same escape type; the inner one sees a foreign number and rethrows, so
    // 1 ends the outer call.
    整数 内 = 以当前续延调用<整数>([&](续延<整数>) -> 整数 { 外k(1); });
    经过.push_back("inner returned " + std::to_string(内));
    return 2;
  });
  EXPECT_EQ(外, 1);
  EXPECT_TRUE(经过.empty());
}

TEST(续延, 处理器中调用k也结束调用) {
  字符串 结果 = 以当前续延调用<字符串>([](续延<字符串> k) -> 字符串 {
    // The handler runs while the call is still active, so k remains valid there.
    return 尝试运行([]() -> 字符串 { 发生事故("e"); }, [&](const 字符串& m) -> 字符串 { k("from handler " + m); });
  });
  EXPECT_BYTES(结果, "from handler e");
}

}  // namespace
}  // namespace 棠舟
