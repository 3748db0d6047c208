// Lexing a large package-like source text with 词法解析顶层, against baselines
// measured in the same run over the same text: a byte loop that walks it
// character by character (the scan's floor), and 串转通字符 (what lexing over
// the character list would pay before its first step).
#include <benchmark/benchmark.h>

#include <string>

#include "启动.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "运行时支持库/原生/字符串.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

// Definitions as a package file writes them: names, strings with escapes,
// keywords spelt as single characters, comments, indentation.
const 字符串& 大文本() {
  static const 字符串 文本 = [] {
    字符串 t;
    for (int i = 0; i < 20000; ++i) {
      t += "「：第" + std::to_string(i) + "个定义：」\n";
      t += "「名称」者『包名「：换行：」第二行』也。\n";
      t += "「依赖」者「列」【『甲』，『乙』】也。「：依赖的包：」\n";
      t += "    「版本」者 若 「阳」 则 『1.0』 否则 『0.9』 也。\n";
    }
    return t;
  }();
  return 文本;
}

void 词法解析顶层_大文本(benchmark::State& 状态) {
  std::size_t 词素数 = 0;
  for (auto _ : 状态) {
    const 列<表达式> 词素 = 词法解析顶层(大文本());
    词素数 = static_cast<std::size_t>(长度(词素));
    benchmark::DoNotOptimize(&词素);
  }
  状态.counters["lexemes"] = static_cast<double>(词素数);
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 大文本().size()));
}
BENCHMARK(词法解析顶层_大文本)->Unit(benchmark::kMillisecond);

void 基线_逐字符字节循环(benchmark::State& 状态) {
  const std::string_view t(大文本());
  for (auto _ : 状态) {
    std::size_t 字符数 = 0;
    for (std::size_t p = 0; p < t.size(); p = 字符终点(t, p)) ++字符数;
    benchmark::DoNotOptimize(字符数);
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * t.size()));
}
BENCHMARK(基线_逐字符字节循环)->Unit(benchmark::kMillisecond);

void 基线_串转通字符(benchmark::State& 状态) {
  for (auto _ : 状态) {
    const 列<字符串> 各字 = 串转通字符(大文本());
    benchmark::DoNotOptimize(&各字);
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 大文本().size()));
}
BENCHMARK(基线_串转通字符)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
