// The top-level analysis of a package-like file with 抽象语法解析编译单元顶层,
// against the lexing of the same text measured in the same run (the cost that
// any analysis starts from). Then statements that read in very many ways,
// each through the analysis until it refuses them (the work bound, or a
// diagnostic listing a stack or a tree per reading): 毫秒 is the median CPU
// time of one analysis, 倍数 its ratio to lexing the same text by turns, and
// 消息字节 the length of the message raised.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "启动.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "标准库/语言核心/异常.hpp"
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

字符串 重复(const 字符串& 段, int 次) {
  字符串 出;
  for (int i = 0; i < 次; ++i) 出 += 段;
  return 出;
}

// The statements, after the six fields of a valid package file.
const std::vector<std::pair<const char*, 字符串>>& 多理解文本() {
  static const auto* 表 = [] {
    const 字符串 头 =
        "「名称」者『示例库』也。\n「所有者」者『示例』也。\n「版本」者『0.1.0』也。\n"
        "「简介」者『库』也。\n「说明」者「典」【「汉语」者『说明.汉语.md』也】也。\n"
        "「类型」者「典」【「种类」者「库」也】也。\n";
    return new std::vector<std::pair<const char*, 字符串>>{
        // 4^7 readings, each walking a list of 1,000 items.
        {"理解众多的列", 头 + "「依赖」者" + 重复("寻观诵", 7) + "「列」【" + 重复("『a』，", 1000) + "】也。"},
        // As many readings, each reducing a stack 20,000 conditionals deep.
        {"深栈上的众多理解", 头 + "「依赖」者" + 重复("若「a」则「b」否则", 20000) + 重复("寻观诵", 6) + "「c」" +
                                 重复("之书", 10) + "也。"},
        // At every 者 a reading reduces 1,600 conditionals and dies.
        {"深栈反复规约",
         头 + "「依赖」者化" + 重复("若「c」则「a」否则", 1600) + "「y」" + 重复("者「z」也", 1600) + "也。"},
        // 331 statements of 4^6 readings each, under 64 KiB.
        {"多句共用上限",
         [&] {
           字符串 t = 头;
           for (int i = 0; i < 331; ++i) {
             t += "「依赖" + std::to_string(i) + "」者" + 重复("寻观诵", 6) + "「列」【" + 重复("『a』，", 6) +
                  "『a』】" + 重复("之书", 6) + "也。\n";
           }
           return t;
         }()},
        // 126 bytes whose readings each die with a stack of their own.
        {"一百二十六字节", "「」者寻观诵寻观诵寻「」者寻观诵寻承观诵寻观诵「」者寻观诵寻承观诵寻观诵「」【『』】"},
        // Readings that each finish with a tree holding a 1,000,000-byte name.
        {"百万字节名的多解", 重复("寻观诵", 6) + "「" + 字符串(1000000, 'a') + "」" + 重复("之书", 10) + "。"},
    };
  }();
  return *表;
}

void 多理解(benchmark::State& 状态) {
  const auto& [名, 文] = 多理解文本()[static_cast<std::size_t>(状态.range(0))];
  状态.SetLabel(名);
  std::size_t 消息字节 = 0;
  auto 一次 = [&] {
    尝试运行(
        [&] {
          // As the package reader runs it: one work count for the file.
          const 分析步数共享范围 一个文件;
          const 文件定义列 定义 = 抽象语法解析编译单元顶层("包.tz", 词法解析顶层(文));
          benchmark::DoNotOptimize(&定义);
          return 元;
        },
        [&](const 字符串& 消息) {
          消息字节 = 消息.size();
          return 元;
        });
  };
  const auto [词法秒, 秒] = 基准::轮流中位秒数(
      5, [&] { benchmark::DoNotOptimize(词法解析顶层(文)); }, 一次);
  for (auto _ : 状态) 一次();
  状态.counters["毫秒"] = 秒 * 1e3;
  状态.counters["倍数"] = 秒 / 词法秒;
  状态.counters["消息字节"] = static_cast<double>(消息字节);
  状态.counters["文本字节"] = static_cast<double>(文.size());
}
BENCHMARK(多理解)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
