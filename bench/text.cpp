// Text at the scale of whole files: splitting 16 MiB of 400,000 lines at "\n",
// find-and-replace over it, and the round trip through the character list.
// Each is reported against two plain byte loops over the same data, measured
// in the same process: 倍数_计数 divides its time per run by that of a loop that
// reads each byte and counts the line feeds, 倍数_复制 by that of a loop that
// appends each byte to a new text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "启动.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/网络/超文本传输协议.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

// 400,000 lines of mixed Chinese and ASCII, 16 MiB in all.
const 字符串& 文本() {
  static const 字符串 t = [] {
    constexpr std::size_t 总长 = 16u << 20, 行数 = 400000;
    字符串 s;
    s.reserve(总长);
    for (std::size_t i = 0; i < 行数; ++i) {
      字符串 行 = "第" + std::to_string(i) + "行 src/模块 ";
      const std::size_t 止 = (总长 * (i + 1)) / 行数 - 1;  // where this line's newline goes
      const std::size_t 目标 = 止 > s.size() ? 止 - s.size() : 0;
      while (行.size() < 目标) 行 += 行.size() + 3 <= 目标 ? "中" : "x";
      s += 行;
      s += '\n';
    }
    return s;
  }();
  return t;
}

std::size_t 逐字节计数(const 字符串& t) {
  std::size_t n = 0;
  for (char c : t) n += c == '\n';
  return n;
}

// A baseline's time per run: the best of ten runs.
template <class F>
double 最好秒数(F&& f) {
  return 基准::最好秒数(10, [&] { f(文本()); });
}

void 复制一次(const 字符串& t) {
  字符串 出 = 基准::逐字节复制(t);
  benchmark::DoNotOptimize(出.data());
}
void 计数一次(const 字符串& t) {
  std::size_t n = 逐字节计数(t);
  benchmark::DoNotOptimize(n);
}

double 计数基线() {
  static const double 秒 = 最好秒数(计数一次);
  return 秒;
}
double 复制基线() {
  static const double 秒 = 最好秒数(复制一次);
  return 秒;
}

template <class F>
void 计时(benchmark::State& state, F&& f) {
  const 字符串& t = 文本();
  计数基线();
  复制基线();
  const double 秒 = 基准::每轮秒数(state, t, f);
  state.counters["倍数_计数"] = 秒 / 计数基线();
  state.counters["倍数_复制"] = 秒 / 复制基线();
}

void 基线_逐字节计数(benchmark::State& state) { 计时(state, 计数一次); }
void 基线_逐字节复制(benchmark::State& state) { 计时(state, 复制一次); }

void 按换行分隔(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    列<字符串> 段 = 按字符串分隔("\n", t);
    benchmark::DoNotOptimize(段);
  });
}

void 查找替换(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    字符串 出 = 串查找替换(t, "模块", "单元");
    benchmark::DoNotOptimize(出.data());
  });
}

void 通字符往返(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    字符串 出 = 通字符转串(串转通字符(t));
    benchmark::DoNotOptimize(出.data());
  });
}

BENCHMARK(基线_逐字节计数)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(基线_逐字节复制)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(按换行分隔)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(查找替换)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(通字符往返)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
