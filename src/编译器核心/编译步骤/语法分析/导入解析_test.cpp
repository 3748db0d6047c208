#include "编译器核心/编译步骤/语法分析/导入解析.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {
namespace {

// Puts stand-ins for the package model into the two cells for the length of a
// test, and puts back what start-up stored.
class 换上下文 {
 public:
  换上下文(已启用包上下文类型 已启用, 解析上下文导入类型 解析)
      : 旧已启用_(读引用(已启用包上下文引用())), 旧解析_(读引用(解析上下文导入引用())) {
    写引用(已启用包上下文引用(), std::move(已启用));
    写引用(解析上下文导入引用(), std::move(解析));
  }
  ~换上下文() {
    写引用(已启用包上下文引用(), 旧已启用_);
    写引用(解析上下文导入引用(), 旧解析_);
  }

 private:
  已启用包上下文类型 旧已启用_;
  解析上下文导入类型 旧解析_;
};

TEST(导入解析, 无包上下文时拒绝一切导入) {
  std::vector<std::string> 调用;
  换上下文 换(
      [&](有) {
        调用.push_back("已启用");
        return 阴;
      },
      [&](const 字符串&, const 列<字符串>&) -> 字符串 {
        调用.push_back("解析");
        return "不应到此";
      });
  for (const 列<字符串>& 段列 : {列<字符串>{}, 列<字符串>{"标准库", "总集"}}) {
    EXPECT_BYTES(测试::事故([&] { 解析导入文件名("/工/甲。棠", 段列); }), "缺少包上下文，请使用 tz棠构 构建 包名");
  }
  EXPECT_EQ(调用, (std::vector<std::string>{"已启用", "已启用"}));
}

TEST(导入解析, 有包上下文时交给包模型) {
  换上下文 换([](有) { return 阳; },
              [](const 字符串& 文件名, const 列<字符串>& 段列) -> 字符串 {
                if (段列.是罄()) 发生事故("找不到模块");
                return 文件名 + "→" + 间合("/", 段列);
              });
  EXPECT_BYTES(解析导入文件名("/工/甲。棠", {"乙", "丙"}), "/工/甲。棠→乙/丙");
  EXPECT_BYTES(测试::事故([] { 解析导入文件名("/工/甲。棠", 罄); }), "找不到模块");
}

// Before the package model stores its functions: no context, and the
// resolver's placeholder raises.
TEST(导入解析, 占位函数) {
  const 测试::子进程结果 结果 = 测试::分叉运行([] {
    初始化导入解析();
    std::string 出 = 测试::事故([] { 解析导入文件名("甲", {"乙"}); }) + "\n";
    出 += 测试::事故([] { 读引用(解析上下文导入引用())("甲", {"乙"}); }) + "\n";
    std::fputs(出.c_str(), stdout);
  });
  EXPECT_BYTES(结果.标准输出, "缺少包上下文，请使用 tz棠构 构建 包名\n尚未设置具体值\n");
}

}  // namespace
}  // namespace 棠舟
