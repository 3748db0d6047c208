// The task scheduler's queue: 100,000 tasks spawned, then all run by one
// 异步_等待 on the last. Reported against a plain std::deque of the same
// std::function tasks, filled and drained in the same process (倍数_队列).
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>

#include "启动.hpp"
#include "标准库/控制/异步.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

constexpr int 任务数 = 100000;

void 基线_双端队列(benchmark::State& state) {
  for (auto _ : state) {
    整数 和 = 0;
    std::deque<std::function<有(有)>> 队列;
    for (int i = 0; i < 任务数; ++i) 队列.push_back([&和, i](有) { 和 += i; return 元; });
    while (!队列.empty()) {
      auto 任务 = std::move(队列.front());
      队列.pop_front();
      任务(元);
    }
    benchmark::DoNotOptimize(和);
  }
}

void 派生并等待(benchmark::State& state) {
  for (auto _ : state) {
    整数 和 = 0;
    for (int i = 1; i < 任务数; ++i) 派生([&和, i] { 和 += i; return 元; });
    const 整数 末 = 异步_等待(派生([&和] { return 和; }));
    benchmark::DoNotOptimize(末);
  }
}

BENCHMARK(基线_双端队列)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(派生并等待)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
