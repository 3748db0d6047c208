// Printing a large tree with 表达式表示, against two baselines measured in the
// same run over the same tree: a walk that only visits the nodes, and a plain
// byte loop that copies a text as long as the printed one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "启动.hpp"

using namespace 棠舟;

namespace {

// A package-file-like tree: a sequence of definitions, each a call with a
// string and an integer argument, plus a small function with a binder.
表达式 造大树(int 定义数) {
  列构造器<表达式> 各定义;
  for (int i = 0; i < 定义数; ++i) {
    const 表达式 调用 = 式节点(函数调用, {自由变量("构造包"), 式节点(参数节点(显式), {式节点(字符串节点("名字\n第二行"), 罄)}),
                                          式节点(参数节点(隐式), {式节点(整数节点(i), 罄)})});
    const 表达式 函数 = 式节点(拉姆达抽象(显式), {绑定(可有(字符串("甲")), 式节点(元组构造节点, {绑定变量(1), 自由变量("乙")}))});
    各定义.加(式节点(定义声明近似类型节点(定义透明), {式节点(近似类型占位节点, 罄), 式节点(逗号序列节点, {调用, 函数})}));
  }
  return 式节点(通用序列节点, 各定义.完成());
}

const 表达式& 大树() {
  static const 表达式 树 = 造大树(50000);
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

int main(int argc, char** argv) {
  启动::初始化全部模块();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
