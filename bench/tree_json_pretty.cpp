// The tree JSON writer and reader and the indented printer on a large tree,
// against the one-line printer over the same tree, measured in the same run
// (every one of them visits each node once).
#include <benchmark/benchmark.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "启动.hpp"

using namespace 棠舟;

namespace {

// A package-file-like tree: a sequence of definitions, each a call with a
// string and an integer argument, plus a small function over a named binder.
表达式 造大树(int 定义数) {
  列构造器<表达式> 各定义;
  for (int i = 0; i < 定义数; ++i) {
    const 表达式 调用 = 式节点(函数调用, {自由变量("构造包"), 式节点(参数节点(显式), {式节点(字符串节点("名字"), 罄)}),
                                          式节点(参数节点(隐式), {式节点(整数节点(i), 罄)})});
    const 表达式 函数 = 式节点(拉姆达抽象(显式), {绑定(可有(字符串("甲")), 式节点(元组构造节点, {绑定变量(1), 自由变量("乙")}))});
    各定义.加(式节点(定义声明近似类型节点(定义透明), {式节点(近似类型占位节点, 罄), 式节点(逗号序列节点, {调用, 函数})}));
  }
  return 式节点(通用序列节点, 各定义.完成());
}

const 表达式& 大树() {
  static const 表达式 树 = 造大树(20000);
  return 树;
}

void 基线_表达式表示(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(表达式表示(大树()));
}
BENCHMARK(基线_表达式表示)->Unit(benchmark::kMillisecond);

void 抽象语法序列化_大树(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(抽象语法序列化(大树()));
}
BENCHMARK(抽象语法序列化_大树)->Unit(benchmark::kMillisecond);

void 抽象语法反序列化_大树(benchmark::State& 状态) {
  const 癸象 写出 = 抽象语法序列化(大树());
  for (auto _ : 状态) benchmark::DoNotOptimize(抽象语法反序列化(写出));
}
BENCHMARK(抽象语法反序列化_大树)->Unit(benchmark::kMillisecond);

void 抽象语法友好表示_大树(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(抽象语法友好表示顶层(大树()));
}
BENCHMARK(抽象语法友好表示_大树)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  启动::初始化全部模块();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
