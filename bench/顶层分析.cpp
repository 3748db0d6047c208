// The top-level analysis of package-like texts against the lexing of the same
// text, with its parts: cutting into statements, the expression parse of
// every statement, and the whole analysis, with and without the semantic
// marks. The texts: many short definitions, and one definition holding a long
// list of owner dictionaries. 倍数 is the ratio of the medians of their CPU
// times with the two run by turns, as a reader lexes and analyses file after
// file; 连续倍数 the same with each run back to back, where each meets the
// heap as its own kind of work left it.
#include <benchmark/benchmark.h>

#include <string>

#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析工具.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

const 字符串& 文本(int 形) {
  static 字符串 t[2];
  if (!t[形].empty()) return t[形];
  字符串& s = t[形];
  if (形 == 0) {
    for (int i = 0; i < 2000; ++i) {
      const std::string n = std::to_string(i);
      s += "「名称" + n + "」者『包名』也。\n";
      s += "「依赖" + n + "」者「列」【『甲』，『乙』，『丙』】也。\n";
      s += "「选项" + n + "」者「典」【「甲」者『一』也，「乙」者「二」也】也。\n";
    }
  } else {
    s = "「名称」者『长包』也。\n「依赖」者「列」【";
    for (int i = 0; i < 10000; ++i) {
      if (i > 0) s += "，";
      s += "「典」【「所有者」者『主』也，「包」者『包" + std::to_string(i) + "』也】";
    }
    s += "】也。\n";
  }
  return t[形];
}

template <class F>
void 对词法计时(benchmark::State& state, F&& f) {
  const 字符串& t = 文本(static_cast<int>(state.range(0)));
  const 列<表达式> 词素 = 词法解析顶层(t);
  auto 词法 = [&] { benchmark::DoNotOptimize(词法解析顶层(t)); };
  auto 本身 = [&] { f(词素); };
  const auto [词法秒, 秒] = 基准::轮流中位秒数(7, 词法, 本身);
  const double 连续词法秒 = 基准::连续中位秒数(7, 词法);
  const double 连续秒 = 基准::连续中位秒数(7, 本身);
  基准::每轮秒数(state, t, [&](const 字符串&) { 本身(); });
  state.counters["倍数"] = 秒 / 词法秒;
  state.counters["连续倍数"] = 连续秒 / 连续词法秒;
}

void 切分语句(benchmark::State& state) {
  对词法计时(state, [](const 列<表达式>& 词素) { benchmark::DoNotOptimize(切分顶层语句(词素)); });
}

void 逐句解析(benchmark::State& state) {
  对词法计时(state, [](const 列<表达式>& 词素) {
    for (const 列<表达式>& 句 : 切分顶层语句(词素)) benchmark::DoNotOptimize(解表达式默认操作符及语义标记("包.tz", 句));
  });
}

void 顶层分析(benchmark::State& state) {
  对词法计时(state, [](const 列<表达式>& 词素) {
    benchmark::DoNotOptimize(抽象语法解析编译单元顶层及语义标记("包.tz", 词素));
  });
}

// The package reader's road: the same analysis without the semantic marks.
void 顶层分析无标记(benchmark::State& state) {
  对词法计时(state, [](const 列<表达式>& 词素) { benchmark::DoNotOptimize(抽象语法解析编译单元顶层("包.tz", 词素)); });
}

void 词法加顶层分析(benchmark::State& state) {
  对词法计时(state, [&](const 列<表达式>&) {
    const 字符串& t = 文本(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(抽象语法解析编译单元顶层及语义标记("包.tz", 词法解析顶层(t)));
  });
}

BENCHMARK(切分语句)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(逐句解析)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(顶层分析)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(顶层分析无标记)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(词法加顶层分析)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
