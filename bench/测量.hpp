// What every benchmark program shares: start the modules, then run the
// benchmarks named on the command line.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "启动.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟::基准 {

inline int 运行全部基准(int argc, char** argv) {
  启动::初始化全部模块();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

inline double 每次秒数(const std::chrono::steady_clock::duration& d, benchmark::IterationCount n) {
  return std::chrono::duration<double>(d).count() / static_cast<double>(n);
}

// The plainest pass over a text that builds a new one: the baseline of the
// text benchmarks.
inline 字符串 逐字节复制(const 字符串& t) {
  字符串 出;
  出.reserve(t.size());
  for (char c : t) 出.push_back(c);
  return 出;
}

// A baseline's time per run: the best of 次数 runs of f().
template <class F>
double 最好秒数(int 次数, F&& f) {
  double 最好 = 1e9;
  for (int k = 0; k < 次数; ++k) {
    const auto 始 = std::chrono::steady_clock::now();
    f();
    最好 = std::min(最好, 每次秒数(std::chrono::steady_clock::now() - 始, 1));
  }
  return 最好;
}

// The timed loop over f(t); gives the seconds per iteration and reports the
// bytes of t as processed.
template <class F>
double 每轮秒数(benchmark::State& state, const 字符串& t, F&& f) {
  std::chrono::steady_clock::duration 合计{};
  for (auto _ : state) {
    const auto 始 = std::chrono::steady_clock::now();
    f(t);
    合计 += std::chrono::steady_clock::now() - 始;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
  return 每次秒数(合计, state.iterations());
}

// The CPU time this thread has used, in seconds.
inline double 线程CPU秒() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

inline double 中位数(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// f() run 次数 times back to back, each timed in this thread's CPU time: the
// median.
template <class F>
double 连续中位秒数(int 次数, F&& f) {
  std::vector<double> 各;
  for (int k = 0; k < 次数; ++k) {
    const double 始 = 线程CPU秒();
    f();
    各.push_back(线程CPU秒() - 始);
  }
  return 中位数(std::move(各));
}

// 基线() and f() by turns, 轮数 times each, every run timed in this thread's
// CPU time: the median of each. Taking turns puts both under the same load
// of a shared machine, so their ratio holds where either time alone swings.
template <class B, class F>
std::pair<double, double> 轮流中位秒数(int 轮数, B&& 基线, F&& f) {
  std::vector<double> 基, 本;
  for (int k = 0; k < 轮数; ++k) {
    double 始 = 线程CPU秒();
    基线();
    基.push_back(线程CPU秒() - 始);
    始 = 线程CPU秒();
    f();
    本.push_back(线程CPU秒() - 始);
  }
  return {中位数(std::move(基)), 中位数(std::move(本))};
}

// f(t) timed, with its time as a ratio to the baseline's: 基线秒数 is called
// once before the loop so that its one measurement is not timed with it.
template <class B, class F>
void 按基线计时(benchmark::State& state, const 字符串& t, B&& 基线秒数, F&& f) {
  基线秒数();
  state.counters["倍数"] = 每轮秒数(state, t, f) / 基线秒数();
}

}  // namespace 棠舟::基准
