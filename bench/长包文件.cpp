// One long package file, three shapes of its dependency list at 1,000,
// 10,000 and 100,000 items: a flat list of names, a list of owner
// dictionaries, and 「列」 nested that deep. Each is timed through the front
// end (lexing and top-level analysis) and through the whole package reader
// (for the files over 1 MiB, which 解析包文件 refuses, the read and the text
// reader); 倍数 is its CPU time over that of lexing the same text (medians,
// the two run by turns), and 每项纳秒 that CPU time per item, which stays flat
// when the cost is linear.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "包配置/配置解析.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

enum 形状 { 平列 = 0, 依赖典列 = 1, 嵌套列 = 2 };

字符串 依赖列文本(形状 形, int 项数) {
  字符串 s;
  if (形 == 嵌套列) {
    for (int i = 0; i < 项数; ++i) s += "「列」【";
    s += "『底』";
    for (int i = 0; i < 项数; ++i) s += "】";
    return s;
  }
  s += "「列」【";
  for (int i = 0; i < 项数; ++i) {
    if (i > 0) s += "，";
    const std::string 名 = "包" + std::to_string(i);
    if (形 == 平列) {
      s += "『" + 名 + "』";
    } else {
      s += "「典」【「所有者」者『主" + std::to_string(i % 7) + "』也，「包」者『" + 名 + "』也】";
    }
  }
  s += "】";
  return s;
}

const 字符串& 包文件文本(形状 形, int 项数) {
  static std::map<std::pair<int, int>, 字符串> 已有;
  auto& t = 已有[{形, 项数}];
  if (t.empty()) {
    t = "「名称」者『长包』也。\n「所有者」者『示例』也。\n「版本」者『1.0.0』也。\n"
        "「简介」者『很长的依赖列』也。\n"
        "「类型」者「典」【「种类」者「可执行文件」也，「入口」者『主』也，「文件名」者『长包』也】也。\n"
        "「依赖」者" +
        依赖列文本(形, 项数) + "也。\n";
  }
  return t;
}

// Turns of the lexing and the timed step for the ratio: fewer for the
// largest files, which take seconds each.
int 轮数(const benchmark::State& state) { return state.range(1) >= 100000 ? 3 : 7; }

void 计数(benchmark::State& state, 形状 形, double 秒) {
  state.counters["每项纳秒"] = 秒 * 1e9 / static_cast<double>(state.range(1));
  (void)形;
}

void 前端(benchmark::State& state) {
  const 形状 形 = static_cast<形状>(state.range(0));
  const 字符串& t = 包文件文本(形, static_cast<int>(state.range(1)));
  auto 一次 = [&] {
    const 文件定义列 定义 = 抽象语法解析编译单元顶层("长包。包。棠", 词法解析顶层(t));
    benchmark::DoNotOptimize(&定义);
  };
  const auto [词法秒, 秒] = 基准::轮流中位秒数(
      轮数(state), [&] { benchmark::DoNotOptimize(词法解析顶层(t)); }, 一次);
  基准::每轮秒数(state, t, [&](const 字符串&) { 一次(); });
  state.counters["倍数"] = 秒 / 词法秒;
  计数(state, 形, 秒);
}

void 包读取(benchmark::State& state) {
  const 形状 形 = static_cast<形状>(state.range(0));
  const 字符串& t = 包文件文本(形, static_cast<int>(state.range(1)));
  const std::string 目录 = "/tmp/zd_bench_长包文件_" + std::to_string(::getpid());
  const std::string 路径 = 目录 + "/长包。包。棠";
  ::mkdir(目录.c_str(), 0700);
  { std::ofstream(路径, std::ios::binary) << t; }
  // 解析包文件 refuses a file over 1 MiB unread; past that size the file is
  // read and its text handed to the reader, which takes any size.
  const bool 超限 = t.size() > 包文件字节上限;
  auto 一次 = [&] {
    const 包解析结果 r = 超限 ? 尝试解析包文本(路径, 读文件(路径)) : 尝试解析包文件(路径);
    benchmark::DoNotOptimize(&r);
  };
  const auto [词法秒, 秒] = 基准::轮流中位秒数(
      轮数(state), [&] { benchmark::DoNotOptimize(词法解析顶层(t)); }, 一次);
  基准::每轮秒数(state, t, [&](const 字符串&) { 一次(); });
  std::remove(路径.c_str());
  ::rmdir(目录.c_str());
  state.counters["倍数"] = 秒 / 词法秒;
  计数(state, 形, 秒);
}

void 尺寸(benchmark::internal::Benchmark* b) {
  for (int 形 : {平列, 依赖典列, 嵌套列}) {
    for (int n : {1000, 10000, 100000}) b->Args({形, n});
  }
}

BENCHMARK(前端)->Apply(尺寸)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(包读取)->Apply(尺寸)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
