#include "标准库/操作系统/命令行参数.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

const std::string 标记 = "@棠舟:启用性能分析=1";

struct 情形 {
  std::string 名;
  std::vector<std::string> 参数;  // after the program name
  std::string 标准输出;           // what "args" prints, one argument a line
};

class 命令行参数_命令行 : public ::testing::TestWithParam<情形> {};

TEST_P(命令行参数_命令行, 启动时去掉开头的性能分析标记) {
  std::vector<std::string> 命令{测试::子程序路径()};
  命令.insert(命令.end(), GetParam().参数.begin(), GetParam().参数.end());
  测试::子进程结果 结果 = 测试::运行程序(命令);
  EXPECT_EQ(结果.状态, 0);
  EXPECT_BYTES(结果.标准输出, GetParam().标准输出);
}

INSTANTIATE_TEST_SUITE_P(
    命令行参数_标记, 命令行参数_命令行,
    ::testing::Values(情形{"none", {"args", "a", "b"}, "a\nb\n"},
                      情形{"one_marker", {标记, "args", "a", "b"}, "a\nb\n"},
                      情形{"two_markers", {标记, 标记 + "x", "args", "a"}, "a\n"},
                      // A marker-like argument after an ordinary one belongs to the program.
                      情形{"marker_after_argument", {"args", 标记, "b"}, 标记 + "\nb\n"},
                      情形{"leading_and_later", {标记, "args", "a", 标记}, "a\n" + 标记 + "\n"},
                      // Only texts that begin with all 28 bytes of the marker count.
                      情形{"shorter_prefix", {"@棠舟:启用性能分析=", "args", "a"}, ""},  // stays, and is no mode
                      情形{"no_arguments", {"args"}, ""}, 情形{"empty_argument", {"args", "", "c"}, "\nc\n"}),
    测试::按名());

TEST(命令行参数_命令行, 无参数时获取参数为罄) {
  测试::子进程结果 结果 = 测试::运行程序({测试::子程序路径(), 标记});
  EXPECT_EQ(结果.状态, 0);
  EXPECT_BYTES(结果.标准输出, "");
}

TEST(命令行参数_命令行, 程序名照调用时的样子) {
  const std::string 路径 = 测试::子程序路径();
  const std::string 文件夹 = 路径.substr(0, 路径.rfind('/'));
  const std::string 名 = 路径.substr(路径.rfind('/') + 1);
  测试::子进程结果 相对 = 测试::运行程序({"./" + 名, 标记, "program-name"}, "", {}, 文件夹);
  EXPECT_BYTES(相对.标准输出, "./" + 名 + "\n");
  测试::子进程结果 绝对 = 测试::运行程序({路径, "program-name"});
  EXPECT_BYTES(绝对.标准输出, 路径 + "\n");
}

}  // namespace
}  // namespace 棠舟
