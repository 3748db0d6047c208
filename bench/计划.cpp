// The plan over generated trees of valid package files, against walking the
// same tree and reading its package files (find and cat), in one run. Both
// are whole-program runs; CPU times are medians over the repetitions.
//
//   bench_计划 [counts…]     default 1000 10000 30000; ZADODU_BENCH_REPEAT runs (5)
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "包树.hpp"

using namespace 棠舟::基准;

int main(int argc, char** argv) {
  std::vector<int> 各数;
  for (int i = 1; i < argc; ++i) 各数.push_back(std::atoi(argv[i]));
  if (各数.empty()) 各数 = {1000, 10000, 30000};
  const char* 次数文字 = std::getenv("ZADODU_BENCH_REPEAT");
  const int 次数 = 次数文字 != nullptr ? std::atoi(次数文字) : 5;
  const std::string 程序 = 本程序旁("zadodu");
  const std::vector<std::string> 走读{"/bin/sh", "-c", "find . -name '*。包。棠' -exec cat {} + >/dev/null"};
  std::printf("%8s %12s %12s %10s %10s %14s %10s\n", "包数", "计划CPU秒", "走读CPU秒", "CPU倍数", "墙钟倍数",
              "每包微秒", "峰值MiB");
  double 首个每包 = 0;
  for (const int 数 : 各数) {
    临时树 树;
    for (int i = 0; i < 数; ++i) 写包(树.根, i, "测试");
    运行(走读, 树.根);  // warm the page cache
    std::vector<double> 计划CPU, 走读CPU, 计划墙, 走读墙;
    long 峰值 = 0;
    for (int k = 0; k < 次数; ++k) {
      const 运行所得 计 = 运行({程序}, 树.根);
      if (计.状态 != 0) {
        std::fprintf(stderr, "plan failed\n");
        return 1;
      }
      const 运行所得 走 = 运行(走读, 树.根);
      计划CPU.push_back(计.合计秒);
      计划墙.push_back(计.墙秒);
      走读CPU.push_back(走.合计秒);
      走读墙.push_back(走.墙秒);
      峰值 = std::max(峰值, 计.峰值KiB);
    }
    const double 每包 = 中位数(计划CPU) / 数 * 1e6;
    if (首个每包 == 0) 首个每包 = 每包;
    std::printf("%8d %12.3f %12.3f %10.2f %10.2f %14.1f %10.1f   (每包为首个的 %.2f 倍)\n", 数, 中位数(计划CPU),
                中位数(走读CPU), 中位数(计划CPU) / 中位数(走读CPU), 中位数(计划墙) / 中位数(走读墙), 每包,
                static_cast<double>(峰值) / 1024.0, 每包 / 首个每包);
    std::fflush(stdout);
  }
  return 0;
}
