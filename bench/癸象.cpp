// JSON at the scale of a large reply: reading 8 MiB of objects, arrays,
// strings and numbers with 癸象解析, and writing the value back with 癸象表示;
// also the page escaping of the same text. Each is reported with 倍数, its
// time per run divided by that of a plain byte loop over the same text (each
// byte read and appended to a new text), measured in the same process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "拓展库/癸象工具/癸象解析.hpp"
#include "拓展库/网页客户端/核心.hpp"
#include "启动.hpp"

using namespace 棠舟;

namespace {

// A reply-like document of about 8 MiB.
const 字符串& 文本() {
  static const 字符串 t = [] {
    字符串 s = "{\"incomplete\":false,\"release\":{\"owner\":\"示例\",\"files\":[";
    for (int i = 0; s.size() < (8u << 20); ++i) {
      if (i > 0) s += ',';
      s += "{\"path\":\"源码/模块" + std::to_string(i) + "。棠\",\"size\":" + std::to_string(i * 37) +
           ",\"ratio\":0." + std::to_string(i % 1000) + ",\"tags\":[\"a\\\"b\",\"c\\nd\",null,true]}";
    }
    s += "]}}\n";
    return s;
  }();
  return t;
}

const 癸象& 值() {
  static const 癸象 v = 癸象解析(文本());
  return v;
}

double 每次秒数(const std::chrono::steady_clock::duration& d, benchmark::IterationCount n) {
  return std::chrono::duration<double>(d).count() / static_cast<double>(n);
}

字符串 逐字节复制(const 字符串& t) {
  字符串 出;
  出.reserve(t.size());
  for (char c : t) 出.push_back(c);
  return 出;
}

// The baseline's time per run, measured once (best of several runs).
double 基线秒数() {
  static const double 秒 = [] {
    double 最好 = 1e9;
    for (int k = 0; k < 10; ++k) {
      const auto 始 = std::chrono::steady_clock::now();
      字符串 出 = 逐字节复制(文本());
      benchmark::DoNotOptimize(出.data());
      最好 = std::min(最好, 每次秒数(std::chrono::steady_clock::now() - 始, 1));
    }
    return 最好;
  }();
  return 秒;
}

template <class F>
void 计时(benchmark::State& state, F&& f) {
  const 字符串& t = 文本();
  基线秒数();
  std::chrono::steady_clock::duration 合计{};
  for (auto _ : state) {
    const auto 始 = std::chrono::steady_clock::now();
    f(t);
    合计 += std::chrono::steady_clock::now() - 始;
  }
  state.counters["倍数"] = 每次秒数(合计, state.iterations()) / 基线秒数();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}

void 基线_逐字节复制(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    字符串 出 = 逐字节复制(t);
    benchmark::DoNotOptimize(出.data());
  });
}
BENCHMARK(基线_逐字节复制)->Unit(benchmark::kMillisecond);

void 癸象解析_8MiB(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    癸象 v = 癸象解析(t);
    benchmark::DoNotOptimize(&v);
  });
}
BENCHMARK(癸象解析_8MiB)->Unit(benchmark::kMillisecond);

void 癸象表示_8MiB(benchmark::State& state) {
  值();
  计时(state, [](const 字符串&) {
    字符串 出 = 癸象表示(值());
    benchmark::DoNotOptimize(出.data());
  });
}
BENCHMARK(癸象表示_8MiB)->Unit(benchmark::kMillisecond);

void 转义网页文字_8MiB(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    字符串 出 = 转义网页文字(t);
    benchmark::DoNotOptimize(出.data());
  });
}
BENCHMARK(转义网页文字_8MiB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  棠舟::启动::初始化全部模块();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
