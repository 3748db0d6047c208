// The operator tables on the parser's paths, against baselines measured in the
// same run: the precedence relation over every pair of operator names against a
// byte comparison of the same two names; the keyword tables of the default
// table against a plain copy of that list; an elaboration against the tree
// builder it calls.
#include <benchmark/benchmark.h>

#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/总集.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.hpp"
#include "编译器核心/编译数据/操作符/操作符操作.hpp"
#include "启动.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

std::vector<字符串> 各名() {
  std::vector<字符串> 名;
  for (const auto& 符 : 默认操作符()) 名.push_back(符.符名());
  return 名;
}

void 基线_名称比较(benchmark::State& 状态) {
  const auto 名 = 各名();
  for (auto _ : 状态) {
    for (const auto& A : 名) {
      for (const auto& B : 名) benchmark::DoNotOptimize(字符串相等吗(A, B));
    }
  }
}
BENCHMARK(基线_名称比较);

void 优先级关系_全部名称对(benchmark::State& 状态) {
  const auto 名 = 各名();
  for (auto _ : 状态) {
    for (const auto& A : 名) {
      for (const auto& B : 名) benchmark::DoNotOptimize(文言优先级关系(A, B));
    }
  }
}
BENCHMARK(优先级关系_全部名称对);

void 基线_复制默认表(benchmark::State& 状态) {
  for (auto _ : 状态) {
    列构造器<符序> 出;
    for (const auto& 符 : 默认操作符()) 出.加(符序(符, 0));
    benchmark::DoNotOptimize(出.完成());
  }
}
BENCHMARK(基线_复制默认表);

void 关键词表_开始与继续(benchmark::State& 状态) {
  for (auto _ : 状态) {
    benchmark::DoNotOptimize(获取所有开始关键词(默认操作符()));
    benchmark::DoNotOptimize(获取所有继续关键词(1, 默认操作符()));
  }
}
BENCHMARK(关键词表_开始与继续);

void 基线_直接添加参数(benchmark::State& 状态) {
  const 表达式 f = 自由变量("f"), x = 自由变量("x");
  for (auto _ : 状态) benchmark::DoNotOptimize(添加函数调用参数(f, 显式, x));
}
BENCHMARK(基线_直接添加参数);

void 阐述_于(benchmark::State& 状态) {
  const 列<表达式> 参数们 = {自由变量("f"), 自由变量("x")};
  const auto& 阐述 = 函数调用操作符().阐述();
  for (auto _ : 状态) benchmark::DoNotOptimize(阐述("甲.棠", 参数们));
}
BENCHMARK(阐述_于);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
