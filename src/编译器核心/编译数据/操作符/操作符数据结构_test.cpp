#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

#include <gtest/gtest.h>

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
    EXPECT_EQ(文.rfind("<构造器(" + std::to_string(号) + ")：", 0), 0u) << 文;
  }
  EXPECT_BYTES(栈绑定("甲", {"前"}, {"后"}).后注释().头(), "后");
  EXPECT_EQ(static_cast<int>(结构终止符标记), 13);
  EXPECT_EQ(static_cast<int>(右规约), 2);
}

}  // namespace
}  // namespace 棠舟
