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
#include "测量.hpp"

using namespace 棠舟;

namespace {

// A reply-like document of about 8 MiB.
const 字符串& 文本() {
  static const 字符串 t = [] {
    字符串 s = "{\"incomplete\":false,\"release\":{\"owner\":\"示例\",\"files\":[";
    for (int i = 0; s.size() < (8u << 20); ++i) {
      if (i > 0) s += ',';
      s += "{\"path\":\"源码/模块" + std::to_string(i) + "。棠\",\"size\":" + std::to_string(i * 37) + ",\"ratio\":0." +
           std::to_string(i % 1000) + ",\"tags\":[\"a\\\"b\",\"c\\nd\",null,true]}";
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

// The baseline's time per run, measured once (best of several runs).
double 基线秒数() {
  static const double 秒 = 基准::最好秒数(10, [] {
    字符串 出 = 基准::逐字节复制(文本());
    benchmark::DoNotOptimize(出.data());
  });
  return 秒;
}

template <class F>
void 计时(benchmark::State& state, F&& f) {
  基准::按基线计时(state, 文本(), 基线秒数, f);
}

void 基线_逐字节复制(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    字符串 出 = 基准::逐字节复制(t);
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

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
