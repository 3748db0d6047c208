// Printing a large tree with 表达式表示, against two baselines measured in the
// same run over the same tree: a walk that only visits the nodes, and a plain
// byte loop that copies a text as long as the printed one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "启动.hpp"
#include "测量.hpp"
#include "大树.hpp"

using namespace 棠舟;

namespace {

const 表达式& 大树() {
  static const 表达式 树 = 基准::造大树(50000, "名字\n第二行");
  return 树;
}

整数 数节点(const 表达式& 根) {
  std::vector<const 表达式*> 栈{&根};
  整数 个数 = 0;
  while (!栈.empty()) {
    const 表达式* 当前 = 栈.back();
    栈.pop_back();
    ++个数;
    if (当前->是式节点()) {
      for (const 表达式& 子 : 当前->子节点()) 栈.push_back(&子);
    } else if (当前->是绑定()) {
      栈.push_back(&当前->绑定体());
    }
  }
  return 个数;
}

void 打印(benchmark::State& 状态) {
  std::size_t 字节 = 0;
  for (auto _ : 状态) {
    const 字符串 文字 = 表达式表示(大树());
    字节 = 文字.size();
    benchmark::DoNotOptimize(文字.data());
  }
  状态.counters["nodes"] = static_cast<double>(数节点(大树()));
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 字节));
}
BENCHMARK(打印)->Unit(benchmark::kMillisecond);

void 基线_遍历(benchmark::State& 状态) {
  for (auto _ : 状态) benchmark::DoNotOptimize(数节点(大树()));
}
BENCHMARK(基线_遍历)->Unit(benchmark::kMillisecond);

void 基线_逐字节复制(benchmark::State& 状态) {
  const 字符串 源 = 表达式表示(大树());
  for (auto _ : 状态) {
    std::string 出;
    for (char c : 源) 出.push_back(c);
    benchmark::DoNotOptimize(出.data());
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 源.size()));
}
BENCHMARK(基线_逐字节复制)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
