// The top-level analysis of a package-like file with 抽象语法解析编译单元顶层,
// against the lexing of the same text measured in the same run (the cost that
// any analysis starts from).
#include <benchmark/benchmark.h>

#include <string>

#include "启动.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

// Definitions as a package file writes them.
const 字符串& 文本() {
  static const 字符串 t = [] {
    字符串 s;
    for (int i = 0; i < 200; ++i) {
      s += "「名称" + std::to_string(i) + "」者『包名』也。\n";
      s += "「依赖" + std::to_string(i) + "」者「列」【『甲』，『乙』，『丙』】也。\n";
      s += "「版本" + std::to_string(i) + "」者 若 「阳」 则 『1.0』 否则 『0.9』 也。\n";
      s += "「选项" + std::to_string(i) + "」者「典」【「甲」者『一』也，「乙」者「二」也】也。\n";
    }
    return s;
  }();
  return t;
}

void 抽象语法解析编译单元顶层_包文件(benchmark::State& 状态) {
  const 列<表达式> 词素 = 词法解析顶层(文本());
  for (auto _ : 状态) {
    const 文件定义列 定义 = 抽象语法解析编译单元顶层("包.tz", 词素);
    benchmark::DoNotOptimize(&定义);
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 文本().size()));
}
BENCHMARK(抽象语法解析编译单元顶层_包文件)->Unit(benchmark::kMillisecond);

void 基线_词法解析顶层(benchmark::State& 状态) {
  for (auto _ : 状态) {
    const 列<表达式> 词素 = 词法解析顶层(文本());
    benchmark::DoNotOptimize(&词素);
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 文本().size()));
}
BENCHMARK(基线_词法解析顶层)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
