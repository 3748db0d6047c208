// Packing 20 packages out of a generated tree of 1,000: zadodu's own CPU time
// against the whole batch's (its children included: git, zip, tar, cp and a
// fake toolchain of small shell scripts), medians over the repetitions.
//
//   bench_打包 [packages [selected]]     default 1000 20; ZADODU_BENCH_REPEAT runs (5)
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "包树.hpp"

using namespace 棠舟::基准;

namespace {

// The toolchain folder: the build tool makes an executable where asked, the
// two documentation programs write one page each.
void 写假工具链(const std::string& 目录) {
  const std::string 站点 =
      "#!/bin/sh\n"
      "mkdir -p \"$3/sub\" && printf '<html><body>接口</body></html>' > \"$3/index.html\"\n";
  const std::string 浏览 =
      "#!/bin/sh\n"
      "mkdir -p \"$3\" && printf '<html><body>源码</body></html>' > \"$3/index.html\"\n";
  const std::string 构建 =
      "#!/bin/sh\n"
      "cmd=$1; name=$2; shift 2; out=\n"
      "while [ $# -gt 0 ]; do [ \"$1\" = --输出 ] && out=$2; shift; done\n"
      "if [ \"$cmd\" = 构建 ]; then printf '#!/bin/sh\\necho run\\n' > \"$out\"; chmod +x \"$out\"; fi\n";
  写入(目录 + "/tz棠构", 构建);
  写入(目录 + "/tz4_bs", "#!/bin/sh\nexit 0\n");
  写入(目录 + "/tz文档网站生成器", 站点);
  写入(目录 + "/tz源码树浏览器", 浏览);
  for (const char* 名 : {"/tz棠构", "/tz4_bs", "/tz文档网站生成器", "/tz源码树浏览器"}) {
    std::filesystem::permissions(目录 + 名, std::filesystem::perms(0755));
  }
  写入(目录 + "/LICENSE", "许可\n");
  写入(目录 + "/运行时支持库/核心.c", "int x;\n");
  for (const char* 资源 :
       {"网站/共用/主题.css", "网站/共用/界面.js", "工具/文档网站生成器/界面.css", "工具/源码树浏览器/资源/界面.css"}) {
    写入(目录 + "/" + 资源, "/* 资源 */\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int 总数 = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int 选数 = argc > 2 ? std::atoi(argv[2]) : 20;
  const char* 次数文字 = std::getenv("ZADODU_BENCH_REPEAT");
  const int 次数 = 次数文字 != nullptr ? std::atoi(次数文字) : 5;
  std::vector<std::string> 程序们{本程序旁("zadodu")};
  if (const char* 基 = std::getenv("ZADODU_BENCH_BASE")) 程序们.insert(程序们.begin(), 基);

  临时树 树;
  const std::string 根 = 树.根 + "/根";
  const std::string 工具链 = 树.根 + "/工具链";
  const std::map<std::string, std::string> 环境{
      {"HOME", 树.根 + "/家"}, {"GIT_CONFIG_NOSYSTEM", "1"}, {"GIT_CONFIG_GLOBAL", "/dev/null"}, {"LC_ALL", "C.UTF-8"}};
  // Every 50th package is selected, so the selected ones lie across the tree.
  const int 步 = 总数 / 选数;
  for (int i = 0; i < 总数; ++i) 写包(根, i, i % 步 == 0 && i / 步 < 选数 ? "选" : "其");
  写假工具链(工具链);
  for (const std::string& 夹 : {根, 工具链}) 运行({"git", "init", "-q", 夹}, 树.根, 环境);

  std::printf("%-40s %12s %12s %12s %10s\n", "程序", "自身CPU秒", "批次CPU秒", "自身占比", "墙钟秒");
  for (const std::string& 程序 : 程序们) {
    std::vector<double> 自身, 合计, 占比, 墙;
    for (int k = 0; k < 次数 + 1; ++k) {
      std::filesystem::remove_all(根 + "/.tzbuild");
      const 运行所得 r = 运行({程序, "--打包", "--所有者", "选", "--工具链", 工具链}, 根, 环境);
      // The staging folders are named on standard output.
      std::size_t 位 = 0;
      for (const std::string 头 = "暂存材料："; (位 = r.输出.find(头, 位)) != std::string::npos;) {
        位 += 头.size();
        std::filesystem::remove_all(r.输出.substr(位, r.输出.find('\n', 位) - 位));
      }
      if (r.状态 != 0) {
        std::fprintf(stderr, "pack failed:\n%s\n", r.输出.c_str());
        return 1;
      }
      if (k == 0) continue;  // warm-up
      自身.push_back(r.自身秒);
      合计.push_back(r.合计秒);
      占比.push_back(r.自身秒 / r.合计秒);
      墙.push_back(r.墙秒);
    }
    std::printf("%-40s %12.3f %12.3f %11.1f%% %10.2f\n", 程序.c_str(), 中位数(自身), 中位数(合计), 100 * 中位数(占比),
                中位数(墙));
    std::fflush(stdout);
  }
  return 0;
}
