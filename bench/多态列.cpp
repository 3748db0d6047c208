// Building and folding a ten-million-element list, against the same work on a
// std::vector in the same run. Each iteration builds, sums and frees.
#include <benchmark/benchmark.h>

#include <vector>

#include "标准库/数据结构/多态列.hpp"
#include "标准库/数据结构/整数操作.hpp"

namespace {

using namespace 棠舟;

constexpr 整数 元素数 = 10'000'000;

void 列_打表并从左折叠(benchmark::State& 状态) {
  for (auto _ : 状态) {
    列<整数> l = 打表(元素数, [](整数 i) { return i; });
    整数 和 = 从左折叠([](整数 x, 整数 s) { return 整数操作_加(x, s); }, 整数{0}, l);
    benchmark::DoNotOptimize(和);
  }
  状态.SetItemsProcessed(状态.iterations() * 元素数);
}

void 列_构造器并从右折叠(benchmark::State& 状态) {
  for (auto _ : 状态) {
    列构造器<整数> b;
    for (整数 i = 0; i < 元素数; ++i) b.加(i);
    列<整数> l = b.完成();
    整数 和 = 从右折叠([](整数 x, 整数 s) { return 整数操作_加(x, s); }, 整数{0}, l);
    benchmark::DoNotOptimize(和);
  }
  状态.SetItemsProcessed(状态.iterations() * 元素数);
}

void 向量_填充并累加(benchmark::State& 状态) {
  for (auto _ : 状态) {
    std::vector<整数> v;
    for (整数 i = 0; i < 元素数; ++i) v.push_back(i);
    整数 和 = 0;
    for (整数 x : v) 和 = 整数操作_加(x, 和);
    benchmark::DoNotOptimize(和);
  }
  状态.SetItemsProcessed(状态.iterations() * 元素数);
}

BENCHMARK(向量_填充并累加)->Unit(benchmark::kMillisecond);
BENCHMARK(列_打表并从左折叠)->Unit(benchmark::kMillisecond);
BENCHMARK(列_构造器并从右折叠)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
