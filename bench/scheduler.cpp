// The task scheduler's queue: 100,000 tasks spawned, then all run by one
// 异步_等待 on the last. Reported against a plain std::deque of the same
// std::function tasks, filled and drained in the same process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>

#include "启动.hpp"
#include "标准库/控制/异步.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

constexpr int 任务数 = 100000;

void 双端队列一轮() {
  整数 和 = 0;
  std::deque<std::function<有(有)>> 队列;
  for (int i = 0; i < 任务数; ++i)
    队列.push_back([&和, i](有) {
      和 += i;
      return 元;
    });
  while (!队列.empty()) {
    auto 任务 = std::move(队列.front());
    队列.pop_front();
    任务(元);
  }
  benchmark::DoNotOptimize(和);
}

void 调度一轮() {
  整数 和 = 0;
  for (int i = 1; i < 任务数; ++i)
    派生([&和, i] {
      和 += i;
      return 元;
    });
  const 整数 末 = 异步_等待(派生([&和] { return 和; }));
  benchmark::DoNotOptimize(末);
}

void 基线_双端队列(benchmark::State& state) {
  for (auto _ : state) 双端队列一轮();
}

// 倍数_队列: this loop's mean round (rounds back to back, each one allocating
// where the last one freed) against the best baseline round; 倍数_最好: the
// best of 15 rounds of each, taken in turn so that both see the same load.
void 派生并等待(benchmark::State& state) {
  std::chrono::steady_clock::duration 合计{};
  for (auto _ : state) {
    const auto 始 = std::chrono::steady_clock::now();
    调度一轮();
    合计 += std::chrono::steady_clock::now() - 始;
  }
  const double 平均 = 基准::每次秒数(合计, state.iterations());
  double 基线 = 1e9, 本身 = 1e9;
  for (int k = 0; k < 15; ++k) {
    基线 = std::min(基线, 基准::最好秒数(1, 双端队列一轮));
    本身 = std::min(本身, 基准::最好秒数(1, 调度一轮));
  }
  state.counters["倍数_队列"] = 平均 / 基线;
  state.counters["倍数_最好"] = 本身 / 基线;
}

BENCHMARK(基线_双端队列)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(派生并等待)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
