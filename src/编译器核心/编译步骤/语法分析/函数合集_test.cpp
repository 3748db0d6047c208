#include "编译器核心/编译步骤/语法分析/函数合集.hpp"

#include <cstdio>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 棠舟 {
namespace {

// Fresh cells, as the module leaves them before any defining module stores
// into them; in a forked copy, so the cells of this process stay as start-up
// left them.
TEST(函数合集, 占位函数在完全应用时报错) {
  const 测试::子进程结果 结果 = 测试::分叉运行([] {
    初始化函数合集();
    const 列<表达式> 词法{自由变量("甲")};
    std::string 出;
    出 += 测试::事故([&] { 读引用(解表达式引用())(词法); }) + "\n";
    // The curried placeholders take their first argument without complaint.
    const auto 解 = 读引用(解表达式默认操作符引用())("文件");
    出 += "一参\n";
    出 += 测试::事故([&] { 解(词法); }) + "\n";
    const auto 编 = 读引用(抽象语法解析编译单元引用())("文件");
    出 += "一参\n";
    出 += 测试::事故([&] { 编(词法); }) + "\n";
    出 += 测试::事故([&] { 读引用(编译全局主模块引用())("任意"); }) + "\n";
    std::fputs(出.c_str(), stdout);
  });
  EXPECT_EQ(结果.状态, 0);
  EXPECT_BYTES(结果.标准输出, "尚未设置具体值\n一参\n尚未设置具体值\n一参\n尚未设置具体值\n尚未设置具体值41\n");
}

TEST(函数合集, 存入的函数经由格调用) {
  const 测试::子进程结果 结果 = 测试::分叉运行([] {
    初始化函数合集();
    写引用(解表达式默认操作符引用(), 解表达式默认操作符类型([](const 字符串& 文件名) {
             return std::function<表达式(const 列<表达式>&)>(
                 [文件名](const 列<表达式>& 词法) { return 式节点(字符串节点(文件名), 词法); });
           }));
    const 表达式 x = 读引用(解表达式默认操作符引用())("文")({自由变量("甲")});
    std::fputs(x == 式节点(字符串节点("文"), {自由变量("甲")}) ? "同\n" : "异\n", stdout);
  });
  EXPECT_BYTES(结果.标准输出, "同\n");
}

}  // namespace
}  // namespace 棠舟
