/*
 * Tests operators, the printed form of stack items, and joined strings of semantic marks. The
 * mark-string tests read each value twice, by the in-order walk 逐个 and from the list 展开 builds,
 * and compare the results on hand-picked shapes, then on random joins. The last walks one long
 * chain.
 */
#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(操作符数据结构, 保留标号在启动时最先取得) {
  // Nothing draws from the counter before this module's initialiser.
  EXPECT_EQ(结构投影符标号(), 1);
  EXPECT_EQ(函数调用操作符标号(), 2);
}

TEST(操作符数据结构, 操作符只按标号区分) {
  const 操作符阐述 无 = [](const 字符串&, const 列<表达式>&) -> 或可有<表达式> { return 可无; };
  const 列<操作符数据结构_组件> 组 = {元素组件, 字符串组件("于"), 元素组件};
  const 操作符 甲 = 构造操作符(组, 100, 无, "〇于〇");
  const 操作符 乙 = 构造操作符(组, 101, 无, "〇于〇");
  // 丙 shares the number 100 with 甲 but has other components and another name, while 乙 differs from
  // 甲 in the number alone, so equality here follows that number.
  const 操作符 丙 = 构造操作符({字符串组件("若")}, 100, 无, "若");
  EXPECT_FALSE(甲 == 乙);
  EXPECT_TRUE(甲 == 丙);
  EXPECT_EQ(甲.组(), 组);
  EXPECT_EQ(甲.级(), 100);
  EXPECT_BYTES(甲.符名(), "〇于〇");
}

TEST(操作符数据结构, 转储显示构造器号与字段顺序) {
  const 列<操作符数据结构_组件> 组 = {字符串组件("若"), 元素组件, 绑定组件};
  std::string 出;
  打印棠舟值(出, 组, 0);
  // The length counts UTF-8 bytes, of which 若 takes three.
  EXPECT_NE(出.find("<构造器(1)：元组(1): [堆字节串（长度：3）]>"), std::string::npos) << 出;
  EXPECT_NE(出.find("<构造器(2)：元组(0): []>"), std::string::npos) << 出;
  EXPECT_NE(出.find("<构造器(3)：元组(0): []>"), std::string::npos) << 出;

  struct 例 {
    操作符数据结构_栈素 素;
    整数 号;
  };
  const 例 各例[] = {
      {栈操作符(罄, "【"), 1},
      {栈绑定("甲", {"前"}, 罄), 2},
      {栈式(自由变量("甲"), {构造语义标记草稿(注释标记, "注")}), 3},
      {栈文件结尾, 4},
  };
  for (const auto& [素, 号] : 各例) {
    EXPECT_EQ(素.构造器号(), 号);
    std::string 文;
    打印棠舟值(文, 素, 0);
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(文.rfind("<构造器(" + std::to_string(号) + ")：", 0), 0u) << 文;
  }
  EXPECT_BYTES(栈绑定("甲", {"前"}, {"后"}).后注释().头(), "后");
  EXPECT_EQ(static_cast<int>(结构终止符标记), 13);
  EXPECT_EQ(static_cast<int>(右规约), 2);
}

// The in-order walk of joined marks must give exactly the list that 展开
// reads out, whatever the shape of the joins.
std::vector<语义标记草稿> 逐个列出(const 标记串& 串) {
  std::vector<语义标记草稿> 出;
  串.逐个([&](const 语义标记草稿& 记) { 出.push_back(记); });
  return 出;
}

std::vector<语义标记草稿> 展开列出(const 标记串& 串) {
  const 列<语义标记草稿> 各 = 串.展开();
  return std::vector<语义标记草稿>(各.begin(), 各.end());
}

语义标记草稿 第(int i) { return 构造语义标记草稿(引用标识符标记, "记" + std::to_string(i)); }

TEST(操作符数据结构, 标记串逐个与展开一致_边界) {
  const 标记串 空;
  const 标记串 单 = 标记串::单一(第(1));
  const 标记串 叶(列<语义标记草稿>{第(2), 第(3)});
  auto 连 = [](std::vector<标记串> 段) { return 标记串::连接(std::move(段)); };
  const std::vector<标记串> 表{
      空,
      单,
      叶,
      标记串(列<语义标记草稿>()),
      连({}),
      连({空, 空}),
      连({叶}),
      连({空, 单, 空}),
      连({单, 叶}),
      连({叶, 单}),
      连({叶, 叶, 空, 单}),
      连({连({单, 叶}), 连({叶, 连({单})}), 单}),
  };
  for (std::size_t i = 0; i < 表.size(); ++i) EXPECT_EQ(逐个列出(表[i]), 展开列出(表[i])) << "第 " << i << " 项";
}

TEST(操作符数据结构, 标记串逐个与展开一致_随机) {
  std::mt19937 随机(20240517);
  int 号 = 0;
  for (int 轮 = 0; 轮 < 300; ++轮) {
    // A pool of pieces, each new one joined from earlier ones, singles and leaves.
    std::vector<标记串> 池{标记串()};
    for (int k = 0; k < 30; ++k) {
      const int 形 = static_cast<int>(随机() % 4);
      if (形 == 0) {
        池.push_back(标记串::单一(第(号++)));
      } else if (形 == 1) {
        列构造器<语义标记草稿> b;
        for (int n = static_cast<int>(随机() % 4); n > 0; --n) b.加(第(号++));
        池.push_back(标记串(b.完成()));
      } else {
        标记串::构造器 构;
        for (int n = static_cast<int>(随机() % 5); n > 0; --n) {
          if (随机() % 3 == 0) {
            构.加(第(号++));
          } else {
            // An earlier piece may be drawn repeatedly, so joins can share parts. The pool starts
            // with an empty string, so the modulus is never zero.
            构.加(池[随机() % 池.size()]);
          }
        }
        池.push_back(构.完成());
      }
    }
    for (const 标记串& 串 : 池) ASSERT_EQ(逐个列出(串), 展开列出(串));
  }
}

TEST(操作符数据结构, 标记串逐个走深的连接不递归) {
  标记串 串 = 标记串::单一(第(0));
  for (int i = 1; i < 200000; ++i) {
    标记串::构造器 构;
    // The whole string so far goes in front of one new mark, so a walk recursing once per join
    // could exhaust the call stack.
    构.加(串);
    构.加(第(i));
    串 = 构.完成();
  }
  int 下个 = 0;
  bool 有序 = true;
  // Once 有序 is false, && skips the increment: a wrong mark at index 5 leaves 下个 at 6.
  串.逐个([&](const 语义标记草稿& 记) { 有序 = 有序 && 记 == 第(下个++); });
  EXPECT_TRUE(有序);
  EXPECT_EQ(下个, 200000);
}

}  // namespace
}  // namespace 棠舟
