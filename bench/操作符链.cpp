// The operator chains whose trees once cost more than linear time: a package
// file of six fields with a 依赖 field made of one chain, read whole by the
// package reader (lexing, parsing, top-level analysis, decoding and the
// message of its error). Each chain at two lengths, the larger the longest
// whose file stays under 1 MiB and the smaller a quarter of it: 每项纳秒 (CPU
// time per link) stays flat when the cost is linear. 倍数 is the read's CPU
// time over that of lexing the same text (medians, the two run by turns).
// In the last two a "#" in a link stands for the link's number: lets of
// distinct names, and lets over a call that uses every one of their names.
#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <string>

#include "包配置/配置解析.hpp"
#include "编译器核心/编译步骤/语法分析/词法解析.hpp"
#include "测量.hpp"

using namespace 棠舟;

namespace {

struct 链 {
  const char* 名;
  const char* 节;  // repeated
  const char* 尾;
  int 最长;                    // the most links under 1 MiB of file
  const char* 尾节 = nullptr;  // repeated after 尾, if any
};

const 链 各链[] = {
    {"附", "「a」附", "「b」", 104000},
    {"虑", "虑「x」者「T」而", "「y」", 45000},
    {"承", "承「T」而", "「y」", 80000},
    {"于", "「a」于", "「b」", 104000},
    {"授以", "「a」授以", "「b」", 80000},
    {"虑异名", "虑「x#」者「T」而", "「y」", 37000},
    {"虑于", "虑「x#」者「T」而", "「f」", 24500, "于「x#」"},
};
constexpr int 链数 = static_cast<int>(std::size(各链));

// 节 with each "#" replaced by i.
void 加节(字符串& t, const char* 节, int i) {
  for (const char* p = 节; *p != '\0'; ++p) {
    if (*p == '#') {
      t += std::to_string(i);
    } else {
      t += *p;
    }
  }
}

const 字符串& 包文件文本(int 号, int 节数) {
  static std::map<std::pair<int, int>, 字符串> 已有;
  字符串& t = 已有[{号, 节数}];
  if (t.empty()) {
    t = "「名称」者『示例库』也。\n「所有者」者『示例』也。\n「版本」者『0.1.0』也。\n"
        "「简介」者『一个只有一个模块的库』也。\n"
        "「说明」者「典」【「汉语」者『说明.汉语.md』也，「文言」者『说明.文言.md』也】也。\n"
        "「类型」者「典」【「种类」者「库」也】也。\n「依赖」者";
    for (int i = 0; i < 节数; ++i) 加节(t, 各链[号].节, i);
    t += 各链[号].尾;
    if (各链[号].尾节 != nullptr) {
      for (int i = 0; i < 节数; ++i) 加节(t, 各链[号].尾节, i);
    }
    t += "也。\n";
  }
  return t;
}

void 操作符链(benchmark::State& state) {
  const int 号 = static_cast<int>(state.range(0));
  const int 节数 = state.range(1) ? 各链[号].最长 : 各链[号].最长 / 4;
  const 字符串& t = 包文件文本(号, 节数);
  auto 一次 = [&] {
    const 包解析结果 r = 尝试解析包文本("链。包。棠", t);
    benchmark::DoNotOptimize(&r);
  };
  const auto [词法秒, 秒] = 基准::轮流中位秒数(
      3, [&] { benchmark::DoNotOptimize(词法解析顶层(t)); }, 一次);
  基准::每轮秒数(state, t, [&](const 字符串&) { 一次(); });
  state.SetLabel(std::string(各链[号].名) + " ×" + std::to_string(节数) + "，" + std::to_string(t.size()) + " 字节");
  state.counters["中位秒"] = 秒;
  state.counters["倍数"] = 秒 / 词法秒;
  state.counters["每项纳秒"] = 秒 * 1e9 / 节数;
}

void 尺寸(benchmark::internal::Benchmark* b) {
  for (int 号 = 0; 号 < 链数; ++号) {
    for (int 大 : {0, 1}) b->Args({号, 大});
  }
}

BENCHMARK(操作符链)->Apply(尺寸)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return 棠舟::基准::运行全部基准(argc, argv); }
