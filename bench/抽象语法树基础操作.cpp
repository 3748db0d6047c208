// The binding walks on a large tree, against baselines measured in the same
// run over the same tree: a walk that only visits the nodes, and a plain
// rebuild of every node (what a walk that changes everything must at least do).
#include <benchmark/benchmark.h>

#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.hpp"
#include "启动.hpp"
#include "测量.hpp"
#include "大树.hpp"

using namespace 棠舟;

namespace {

const 表达式& 大树() {
  static const 表达式 树 = 基准::造大树(20000);
  return 树;
}

// The tree is shallow (seven levels), so plain recursion is fine here.
表达式 全部重建(const 表达式& t) {
  switch (t.构造器()) {
    case 表达式构造器::式节点: {
      列构造器<表达式> 子;
      for (const 表达式& c : t.子节点()) 子.加(全部重建(c));
      return 式节点(t.节点(), 子.完成());
    }
    case 表达式构造器::绑定: return 绑定(t.绑定名(), 全部重建(t.绑定体()));
    case 表达式构造器::绑定变量: return 绑定变量(t.序数());
    case 表达式构造器::自由变量: return 自由变量(t.变量名());
  }
  return t;
}

void 基线_遍历(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(计算表达式复杂度(大树()));
}
BENCHMARK(基线_遍历)->Unit(benchmark::kMillisecond);

void 基线_全部重建(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(全部重建(大树()));
}
BENCHMARK(基线_全部重建)->Unit(benchmark::kMillisecond);

// Every definition mentions 乙: the paths to those leaves are rebuilt.
void 进行抽象_名字处处出现(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(进行抽象("乙", 大树()));
}
BENCHMARK(进行抽象_名字处处出现)->Unit(benchmark::kMillisecond);

// Nothing changes: the walk visits everything and shares the whole tree.
void 进行抽象_名字不出现(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(进行抽象("丁", 大树()));
}
BENCHMARK(进行抽象_名字不出现)->Unit(benchmark::kMillisecond);

void 解构抽象_打开(benchmark::State& 状态) {
  const 表达式 抽象 = 进行抽象("乙", 大树());
  for (auto _ : 状态) benchmark::DoNotOptimize(解构抽象(抽象));
}
BENCHMARK(解构抽象_打开)->Unit(benchmark::kMillisecond);

void 读取式自由变量_全树(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(读取式自由变量(大树()));
}
BENCHMARK(读取式自由变量_全树)->Unit(benchmark::kMillisecond);

// The operator tables' way of building a call, one argument at a time.
void 添加函数调用参数_八个参数(benchmark::State& 状态) {
  for (auto _ : 状态) {
    表达式 调用 = 自由变量("f");
    for (int i = 0; i < 8; ++i) 调用 = 添加函数调用参数(调用, 显式, 自由变量("x"));
    benchmark::DoNotOptimize(调用);
  }
}
BENCHMARK(添加函数调用参数_八个参数);

// The same flat call built in one go.
void 基线_直接构造调用(benchmark::State& 状态) {
  for (auto _ : 状态) {
    列构造器<表达式> 子;
    子.加(自由变量("f"));
    for (int i = 0; i < 8; ++i) 子.加(式节点(参数节点(显式), {自由变量("x")}));
    benchmark::DoNotOptimize(式节点(函数调用, 子.完成()));
  }
}
BENCHMARK(基线_直接构造调用);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
