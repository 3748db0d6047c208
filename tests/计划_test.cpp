// The plan over a generated tree of a few hundred packages: the lines come in
// owner-then-name byte order, each with the version its file declares.
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "发布夹具.hpp"

namespace {

TEST(计划, 生成的树按所有者与名的字节序列出) {
  测试::临时文件夹 临时;
  const std::string 根 = 临时.路径() + "/根";
  const std::vector<std::string> 所有者们{"乙", "甲", "B", "a"};
  std::mt19937 随机(11);
  std::vector<std::pair<std::pair<std::string, std::string>, std::string>> 期望;
  for (int i = 0; i < 300; ++i) {
    const std::string& 所有者 = 所有者们[随机() % 所有者们.size()];
    // Names that share prefixes, so that byte order and length both count.
    const std::string 名 = (i % 3 == 0 ? "库" : i % 3 == 1 ? "z" : "库z") + std::to_string(i * 7 % 300);
    const std::string 版本 = "1." + std::to_string(i) + ".0";
    std::string 夹 = 根;
    for (int 层 = 0, 深 = static_cast<int>(随机() % 4); 层 < 深; ++层) 夹 += "/d" + std::to_string(随机() % 3);
    测试::写包(夹 + "/p" + std::to_string(i), 名, 所有者, 版本);
    期望.push_back({{所有者, 名}, 版本});
  }
  std::sort(期望.begin(), 期望.end());
  std::string 输出;
  for (const auto& [标识, 版本] : 期望) {
    输出 += "所有者「" + 标识.first + "」的包「" + 标识.second + "」  版本：" + 版本 + "\n";
  }
  输出 += "以上仅为计划；加 --打包 或 --发布 执行。\n";
  const 测试::子进程结果 r = 测试::运行程序({测试::主程序路径()}, "", 测试::隔离环境(临时.路径() + "/家"), 根);
  EXPECT_BYTES(r.标准错误, "");
  EXPECT_BYTES(r.标准输出, 输出);
  EXPECT_EQ(r.状态, 0);
}

}  // namespace
