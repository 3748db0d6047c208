// The tree JSON writer and reader and the indented printer on a large tree,
// against the one-line printer over the same tree, measured in the same run
// (every one of them visits each node once).
#include <benchmark/benchmark.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "启动.hpp"
#include "测量.hpp"
#include "大树.hpp"

using namespace 棠舟;

namespace {

const 表达式& 大树() {
  static const 表达式 树 = 基准::造大树(20000);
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

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
