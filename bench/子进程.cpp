// Capturing a child's output: 获取输出 of `cat FILE` against the baseline
// `cat FILE` into /dev/null (子进程_运行), the same bytes in the same run, at
// 16 MiB and 64 MiB. The ratios show what the capture costs over producing
// the bytes; equal ratios at both sizes show that it is linear.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "标准库/操作系统/子进程.hpp"
#include "启动.hpp"

namespace {

using namespace 棠舟;

// The sample files live in a temporary folder that main removes at the end.
std::string& 样本文件夹() {
  static std::string 文件夹;
  return 文件夹;
}

std::string 样本文件(std::size_t 大小) {
  const std::string 路径 = 样本文件夹() + "/" + std::to_string(大小);
  if (access(路径.c_str(), R_OK) != 0) {
    std::string 块(1 << 20, '\0');
    for (std::size_t i = 0; i < 块.size(); ++i) 块[i] = static_cast<char>(i * 131 % 251);
    std::FILE* f = std::fopen(路径.c_str(), "wb");
    for (std::size_t 已写 = 0; 已写 < 大小; 已写 += 块.size()) std::fwrite(块.data(), 1, 块.size(), f);
    std::fclose(f);
  }
  return 路径;
}

void 捕获(benchmark::State& 状态) {
  const std::size_t 大小 = static_cast<std::size_t>(状态.range(0)) << 20;
  const 列<字符串> 参数 = {样本文件(大小)};
  for (auto _ : 状态) {
    auto 结果 = 获取输出("cat", 参数);
    if (std::get<1>(结果).size() != 大小) 状态.SkipWithError("short capture");
    benchmark::DoNotOptimize(结果);
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 大小));
}

void 基线(benchmark::State& 状态) {
  const std::size_t 大小 = static_cast<std::size_t>(状态.range(0)) << 20;
  const 列<字符串> 参数 = {样本文件(大小)};
  for (auto _ : 状态) {
    if (!子进程_运行("cat", 参数)) 状态.SkipWithError("cat failed");
  }
  状态.SetBytesProcessed(static_cast<int64_t>(状态.iterations() * 大小));
}

BENCHMARK(基线)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(捕获)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each run's real time per iteration, to print the ratios at the end.
class 记录报告 : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& 各次) override {
    for (const Run& r : 各次) 时间_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(各次);
  }
  void 打印比值() const {
    for (const char* 大小 : {"16", "64"}) {
      const auto 捕 = 时间_.find(std::string("捕获/") + 大小 + "/real_time");
      const auto 基 = 时间_.find(std::string("基线/") + 大小 + "/real_time");
      if (捕 == 时间_.end() || 基 == 时间_.end()) continue;
      std::printf("%s MiB: capture / cat into /dev/null = %.2f\n", 大小, 捕->second / 基->second);
    }
  }

 private:
  std::map<std::string, double> 时间_;
};

}  // namespace

int main(int argc, char** argv) {
  棠舟::启动::初始化全部模块();
  char 模板[] = "/tmp/zadodu-bench.XXXXXX";
  if (mkdtemp(模板) == nullptr) return 1;
  样本文件夹() = 模板;
  benchmark::Initialize(&argc, argv);
  记录报告 报告;
  benchmark::RunSpecifiedBenchmarks(&报告);
  报告.打印比值();
  benchmark::Shutdown();
  for (const char* 名 : {"/16777216", "/67108864"}) unlink((样本文件夹() + 名).c_str());
  rmdir(样本文件夹().c_str());
  return 0;
}
