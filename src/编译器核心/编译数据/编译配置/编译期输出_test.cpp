/*
 * Tests the gated log lines by capturing descriptor 2 while 暂设 changes a setting for one scope.
 * Message functions count their calls, which shows that a closed gate never runs them. Time stamps
 * vary between runs, so most comparisons first replace them with a fixed text. Later tests pin the
 * order of stamp, message and output.
 */
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "标准库/语言核心/异常.hpp"
#include "testkit.hpp"
#include "暂设.hpp"

namespace 棠舟 {
namespace {

using 测试::暂设;

std::string 标准错误(const std::function<void()>& f) { return 测试::捕获输出(2, f); }

// "[YYYY-MM-DD hh:mm:ss] " stands in front of every line written.
const std::regex 时间前缀("\\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\] ");
std::string 去时间(const std::string& 文字) { return std::regex_replace(文字, 时间前缀, "[时间] "); }

TEST(编译期输出, 缺省设置下只有非常粗略一族写出) {
  int 调用 = 0;
  auto 消息 = [&] {
    ++调用;
    return 字符串("消息");
  };
  const std::string 出 = 标准错误([&] {
    详细调试打印行(消息);
    非常详细调试打印行(消息);
    粗略调试打印行(消息);
    编译调试打印行("log_print_tree", 消息);
    编译调试打印行("binder_is_named", 消息);
    编译调试打印行("", 消息);
    编译调试条件检查("log_print_tree", [&] {
      ++调用;
      return 元;
    });
  });
  EXPECT_EQ(调用, 0);
  EXPECT_BYTES(出, "");

  const std::string 粗略 = 标准错误([&] { 非常粗略调试打印行(消息); });
  EXPECT_EQ(调用, 1);
  EXPECT_TRUE(std::regex_match(粗略, std::regex("\\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\] 消息\n")))
      << 粗略;
}

TEST(编译期输出, 每族由自己的设置开启且每次重读) {
  int 调用 = 0;
  auto 消息 = [&](有) {
    ++调用;
    return 字符串("行");
  };
  const std::string 出 = 标准错误([&] {
    {
      暂设<爻> 开(打印非常详细调试信息(), 阳);
      非常详细调试打印行(消息);
      详细调试打印行(消息);
    }
    // The scope above has ended and the gate is closed again, so nothing is written. The three
    // counted calls come from the one open gate in each of the first three scopes.
    非常详细调试打印行(消息);
    {
      暂设<爻> 开(打印详细调试信息(), 阳);
      详细调试打印行(消息);
    }
    {
      暂设<爻> 开(打印粗略调试信息(), 阳);
      粗略调试打印行(消息);
    }
    {
      暂设<爻> 关(打印非常粗略调试信息(), 阴);
      非常粗略调试打印行(消息);
    }
  });
  EXPECT_EQ(调用, 3);
  EXPECT_BYTES(去时间(出), "[时间] 行\n[时间] 行\n[时间] 行\n");
}

TEST(编译期输出, 标识符逐字节比较) {
  暂设<列<字符串>> 开(编译调试打印标识符(), {"其他", "log_print_tree"});
  int 调用 = 0;
  auto 消息 = [&] {
    ++调用;
    return 字符串("树");
  };
  const std::string 出 = 标准错误([&] {
    // These three differ from the listed identifier by case, by a trailing space and by a missing
    // tail; none may match.
    编译调试打印行("LOG_PRINT_TREE", 消息);
    编译调试打印行("log_print_tree ", 消息);
    编译调试打印行("log_print", 消息);
    编译调试打印行("log_print_tree", 消息);
    // The other list gates the checks.
    编译调试条件检查("log_print_tree", [&] {
      ++调用;
      return 元;
    });
  });
  EXPECT_EQ(调用, 1);
  EXPECT_BYTES(去时间(出), "[时间] 树\n");
}

// Whatever the message function writes itself comes before the line.
TEST(编译期输出, 消息函数自己的输出在时间行之前) {
  暂设<列<字符串>> 开(编译调试打印标识符(), {"甲"});
  const std::string 出 = 标准错误([&] {
    编译调试打印行("甲", [] {
      标准错误打印行("消息函数写的");
      return 字符串("行文");
    });
  });
  EXPECT_BYTES(去时间(出), "消息函数写的\n[时间] 行文\n");
}

// The stamp is taken before the message is built: a message that runs into
// the next second still goes out under the second it was called in.
TEST(编译期输出, 时间戳在消息计算之前取得) {
  暂设<列<字符串>> 开(编译调试打印标识符(), {"甲"});
  字符串 进入时, 离开时;
  const std::string 出 = 标准错误([&] {
    编译调试打印行("甲", [&] {
      进入时 = 当前日期时间格式表示(时间格式);
      // Spins until the clock shows another second, so 离开时 is sure to differ from 进入时.
      do {
        离开时 = 当前日期时间格式表示(时间格式);
      } while (离开时 == 进入时);
      return 字符串("慢");
    });
  });
  ASSERT_EQ(出.size(), 进入时.size() + std::string("慢\n").size()) << 出;
  const std::string 前缀 = 出.substr(0, 进入时.size());
  // The stamp may be a second older than 进入时 if the clock ticks between the two readings, hence no
  // test for equality. The fields have fixed widths and run from year to second, so text order is
  // time order.
  EXPECT_LE(前缀, 进入时);
  EXPECT_LT(前缀, 离开时);
  EXPECT_BYTES(出.substr(前缀.size()), "慢\n");
}

TEST(编译期输出, 换行只有一个前缀且文字到NUL为止) {
  暂设<列<字符串>> 开(编译调试打印标识符(), {"甲"});
  const std::string 出 = 标准错误([&] {
    编译调试打印行("甲", [] { return 字符串("一\n二"); });
    // The explicit length 7 is 3 bytes for 前, one NUL and 3 for 后; without it the literal would be
    // cut at the NUL before reaching the log.
    编译调试打印行("甲", [] { return 字符串("前\0后", 7); });
  });
  EXPECT_BYTES(去时间(出), "[时间] 一\n二\n[时间] 前\n");
}

TEST(编译期输出, 条件检查开启时运行检查) {
  暂设<列<字符串>> 开(编译调试条件检查标识符(), {"查"});
  int 调用 = 0;
  const std::string 出 = 标准错误([&] {
    编译调试条件检查("查", [&](有) {
      ++调用;
      return 元;
    });
    // 查 is listed for checks only, so this message stays unbuilt and the count remains 1.
    编译调试打印行("查", [&] {
      ++调用;
      return 字符串("不该写");
    });
  });
  EXPECT_EQ(调用, 1);
  EXPECT_BYTES(出, "");
}

TEST(编译期输出, 消息函数的事故原样穿过且不写行) {
  暂设<列<字符串>> 开(编译调试打印标识符(), {"甲"});
  字符串 收到;
  const std::string 出 = 标准错误([&] {
    收到 = 尝试运行(
        [] {
          编译调试打印行("甲", []() -> 字符串 { 发生事故("消息失败"); });
          return 字符串("未到");
        },
        [](const 字符串& m) { return m; });
  });
  EXPECT_BYTES(收到, "消息失败");
  EXPECT_BYTES(出, "");
}

}  // namespace
}  // namespace 棠舟
