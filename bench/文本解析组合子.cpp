// The combinator library at the scale of a large reply: the recursive-descent
// JSON reader over 1 MiB of objects, arrays, strings and numbers, and a plain
// repetition (零或多个 任意字符) over the same text. Each is reported with 倍数,
// its time per run divided by that of the shift-reduce reader 癸象解析 on the
// same text, measured in the same process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "启动.hpp"
#include "拓展库/文本解析组合子/总集.hpp"
#include "拓展库/癸象工具/癸象解析.hpp"
#include "拓展库/癸象工具/癸象递归下降解析.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

// A reply-like document of about 1 MiB, in the dialect both readers accept.
const 字符串& 文本() {
  static const 字符串 t = [] {
    字符串 s = "{\"incomplete\":false,\"release\":{\"owner\":\"示例\",\"files\":[";
    for (int i = 0; s.size() < (1u << 20); ++i) {
      if (i > 0) s += ",\n  ";
      s += "{\"path\":\"源码/模块" + std::to_string(i) + "。棠\",\"size\":" + std::to_string(i * 37) + ",\"ratio\":0." +
           std::to_string(i % 1000) + ",\"tags\":[\"a\\\"b\",\"c\\nd\",null,true]}";
    }
    s += "]}}\n";
    return s;
  }();
  return t;
}

// The shift-reduce reader's time per run, measured once (best of several runs).
double 基线秒数() {
  static const double 秒 = 基准::最好秒数(5, [] {
    癸象 v = 癸象解析(文本());
    benchmark::DoNotOptimize(&v);
  });
  return 秒;
}

template <class F>
void 计时(benchmark::State& state, F&& f) {
  基准::按基线计时(state, 文本(), 基线秒数, f);
}

void 基线_癸象解析_1MiB(benchmark::State& state) {
  计时(state, [](const 字符串& t) {
    癸象 v = 癸象解析(t);
    benchmark::DoNotOptimize(&v);
  });
}
BENCHMARK(基线_癸象解析_1MiB)->Unit(benchmark::kMillisecond);

void 癸象递归下降解析_1MiB(benchmark::State& state) {
  if (癸象表示(癸象递归下降解析(文本())) != 癸象表示(癸象解析(文本()))) {
    state.SkipWithError("the two readers disagree");
    return;
  }
  计时(state, [](const 字符串& t) {
    癸象 v = 癸象递归下降解析(t);
    benchmark::DoNotOptimize(&v);
  });
}
BENCHMARK(癸象递归下降解析_1MiB)->Unit(benchmark::kMillisecond);

void 零或多个任意字符_1MiB(benchmark::State& state) {
  const 解析器<列<字符串>> 全部 = 零或多个(任意字符);
  计时(state, [&](const 字符串& t) {
    const 解析结果<列<字符串>> r = 运行解析器(全部, 创建字符流(t));
    benchmark::DoNotOptimize(&r);
  });
}
BENCHMARK(零或多个任意字符_1MiB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
