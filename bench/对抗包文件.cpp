// Whole zadodu runs (the plan) over one adversarial package file each, in a
// fresh Git work tree per case: the CPU time of the run (user + system, from
// wait4) and its peak resident size, medians of a few runs, against the bounds
// a package file must keep: at most 64 KiB within 1 s and 128 MiB, at most
// 1 MiB within 5 s and 512 MiB. Each case is built at the largest size within
// each of the two sizes. A run gets a CPU-time and an address-space limit, so
// a case that would take minutes ends at the limit and says so.
//
//   bench_对抗包文件 [name parts…]   only the cases whose name holds one of them
//   ZADODU_BENCH_REPEAT runs per case (3); ZADODU_BENCH_CPU_LIMIT seconds (30)
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "包树.hpp"

using namespace 棠舟::基准;

namespace {

constexpr std::size_t 小 = 64 * 1024;
constexpr std::size_t 大 = 1024 * 1024;
constexpr unsigned long long 地址上限 = 4ULL << 30;

// A valid package file of six fields.
const std::string B =
    "「名称」者『示例库』也。\n「所有者」者『示例』也。\n「版本」者『0.1.0』也。\n"
    "「简介」者『一个只有一个模块的库』也。\n"
    "「说明」者「典」【「汉语」者『说明.汉语.md』也，「文言」者『说明.文言.md』也】也。\n"
    "「类型」者「典」【「种类」者「库」也】也。\n";

std::string 重复(const std::string& 单元, std::size_t n) {
  std::string s;
  s.reserve(单元.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += 单元;
  return s;
}

// 前 + 单元×n + 后 with the largest n that keeps it within 上限 bytes.
std::string 填满(const std::string& 前, const std::string& 单元, const std::string& 后, std::size_t 上限) {
  const std::size_t 固定 = 前.size() + 后.size();
  const std::size_t n = 上限 > 固定 ? (上限 - 固定) / 单元.size() : 0;
  return 前 + 重复(单元, n) + 后;
}

// 前 + 开×n + 中 + 闭×n + 后, the same way.
std::string 嵌套满(const std::string& 前, const std::string& 开, const std::string& 中, const std::string& 闭,
                  const std::string& 后, std::size_t 上限) {
  const std::size_t 固定 = 前.size() + 中.size() + 后.size();
  const std::size_t n = 上限 > 固定 ? (上限 - 固定) / (开.size() + 闭.size()) : 0;
  return 前 + 重复(开, n) + 中 + 重复(闭, n) + 后;
}

const std::string 依赖前 = B + "「依赖」者";
const std::string 依赖后 = "也。\n";

struct 情形 {
  std::string 名;
  std::function<std::string(std::size_t)> 造;  // the file within the given size
  bool 有依赖包 = false;                       // the tree also holds the package 依赖甲
};

// B + "「依赖」者" + 前 + 单元×n + 后 + "也。".
情形 依赖链(std::string 名, std::string 前, std::string 单元, std::string 后) {
  return {std::move(名), [=](std::size_t 上限) { return 填满(依赖前 + 前, 单元, 后 + 依赖后, 上限); }};
}

// B + 单元×n, as the whole rest of the file.
情形 整文件(std::string 名, std::string 前, std::string 单元, std::string 后) {
  return {std::move(名), [=](std::size_t 上限) { return 填满(B + 前, 单元, 后, 上限); }};
}

情形 依赖嵌套(std::string 名, std::string 前, std::string 开, std::string 中, std::string 闭) {
  return {std::move(名), [=](std::size_t 上限) { return 嵌套满(依赖前 + 前, 开, 中, 闭, 依赖后, 上限); }};
}

情形 同字节(std::string 名, char c) {
  return {std::move(名), [=](std::size_t 上限) { return std::string(上限, c); }};
}

// B + "「依赖」者" + 前(0) … 前(n−1) + 中 + 后(0) … 后(n−1) + "也。" with the largest
// n within the size: a chain whose links name their own number.
情形 编号链(std::string 名, std::function<std::string(std::size_t)> 前, std::string 中,
            std::function<std::string(std::size_t)> 后) {
  return {std::move(名), [=](std::size_t 上限) {
            std::string 甲, 乙;
            for (std::size_t i = 0;; ++i) {
              const std::string 甲一 = 前(i), 乙一 = 后(i);
              if (依赖前.size() + 甲.size() + 甲一.size() + 中.size() + 乙.size() + 乙一.size() + 依赖后.size() > 上限)
                break;
              甲 += 甲一;
              乙 += 乙一;
            }
            return 依赖前 + 甲 + 中 + 乙 + 依赖后;
          }};
}

// B + 寻观诵×k + 前 + 单元×n + 后 + 之书×3k + "。": a lexeme as long as the file
// allows, read under 2^k readings.
情形 长词素(const std::string& 名, std::size_t k, const std::string& 前, const std::string& 单元,
            const std::string& 后) {
  return 整文件(名 + "×" + std::to_string(k), 重复("寻观诵", k) + 前, 单元, 后 + 重复("之书", 3 * k) + "。");
}

std::vector<情形> 全部情形() {
  const auto 号 = [](const char* 头, std::size_t i, const char* 尾) { return 头 + std::to_string(i) + 尾; };
  const std::string 寻观诵 = "寻观诵";
  std::vector<情形> 各 = {
      // The chains whose trees were built again and again.
      依赖链("附链", "", "「a」附", "「b」"),
      依赖链("虑链", "", "虑「x」者「T」而", "「y」"),
      依赖链("承链", "", "承「T」而", "「y」"),
      依赖链("于链", "", "「a」于", "「b」"),
      依赖链("授以链", "", "「a」授以", "「b」"),
      // Lets of distinct names, and lets over one call that uses every name.
      编号链("异名虑链", [&](std::size_t i) { return 号("虑「x", i, "」者「T」而"); }, "「y」",
             [](std::size_t) { return std::string(); }),
      编号链("虑于调用", [&](std::size_t i) { return 号("虑「x", i, "」者「T」而"); }, "「f」",
             [&](std::size_t i) { return 号("于「x", i, "」"); }),
      // Many live readings, each walking the rest of the statement.
      依赖链("理解数", 重复(寻观诵, 7) + "「列」【", "『a』，", "】"),
      // Messages: one parser stack per reading, and a long name in each.
      {"126字节文件", [](std::size_t) {
         return std::string("「」者寻观诵寻观诵寻「」者寻观诵寻承观诵寻观诵「」者寻观诵寻承观诵寻观诵「」【『』】");
       }},
      整文件("长名之书", 重复(寻观诵, 6) + "「", "a", "」" + 重复("之书", 10) + "。"),
      // One long lexeme read by every reading: a 中 index, a 之 name, binder names.
      长词素("中序数", 4, "（「a」中「", "9", "」）"),
      长词素("中序数", 6, "（「a」中「", "9", "」）"),
      长词素("中汉字序数", 4, "（「a」中「", "九", "」）"),
      长词素("中汉字序数", 6, "（「a」中「", "九", "」）"),
      长词素("之名", 4, "（「a」之「", "a", "」）"),
      长词素("之名", 6, "（「a」之「", "a", "」）"),
      长词素("会名", 4, "（会「", "a", "」而「y」）"),
      长词素("会名", 6, "（会「", "a", "」而「y」）"),
      长词素("虑名", 4, "（虑「", "a", "」者「T」而「y」）"),
      长词素("虑名", 6, "（虑「", "a", "」者「T」而「y」）"),
      // A dense chain of links of empty strings, alone and with readings in front.
      依赖链("空串附链", "", "『』附", "『』"),
      依赖链("空串附链×1", 寻观诵, "『』附", "『』" + 重复("之书", 3)),
      依赖链("空串附链×2", 重复(寻观诵, 2), "『』附", "『』" + 重复("之书", 6)),
      同字节("回车", '\r'),
      同字节("NUL", '\0'),
      同字节("FF字节", '\xff'),
      {"有效依赖列",
       [](std::size_t 上限) { return 填满(依赖前 + "「列」【", "『依赖甲』，", "『依赖甲』】" + 依赖后, 上限); }, true},
      // The linear shapes.
      依赖链("标识符列", "「列」【", "「a」，", "「a」】"),
      依赖链("长典", "「典」【", "「k」者『v』也，", "「k」者『v』也】"),
      依赖嵌套("嵌套列", "", "「列」【", "『a』", "】"),
      依赖嵌套("深括号", "", "（", "「a」", "）"),
      依赖嵌套("嵌套调用", "", "「f」于（", "「a」", "）"),
      依赖链("与链", "", "「a」与", "「b」"),
      依赖链("之链", "", "「a」之", "「b」"),
      依赖链("分号链", "", "「a」；", "「b」"),
      依赖链("逗号链", "", "「a」，", "「b」"),
      依赖链("也链", "", "「a」也", "「b」"),
      依赖链("会链", "", "会「x」而", "「y」"),
      依赖链("若链", "", "若「a」则「b」否则", "「c」"),
      依赖链("空序列后缀", "「a」", "【】", ""),
      依赖链("句内注释", "", "「：注：」", "『a』"),
      依赖链("句内前置注释", "\n", "「：注：」\n", "『a』"),
      整文件("注释句", "", "「：注：」。", ""),
      依赖链("长串", "『", "a", "』"),
      依赖链("长汉字串", "『", "汉", "』"),
      依赖链("长标识符", "「", "a", "」"),
      整文件("多句", "", "「依赖」者『a』也。", ""),
      整文件("多匿名句", "", "「a」。", ""),
      依赖链("未闭合列", "", "「列」【", ""),
      依赖链("未闭合括号", "", "（", ""),
      整文件("未闭合串", "「依赖」者『", "a", ""),
      依赖链("只闭方括号", "", "】", ""),
      依赖链("只闭括号", "", "）", ""),
      整文件("只句号", "", "。", ""),
  };
  return 各;
}

// 文 padded with spaces to 宽 columns, a wide (three- or four-byte) character
// taking two.
std::string 补齐(const std::string& 文, int 宽) {
  int 列 = 0;
  for (std::size_t i = 0; i < 文.size();) {
    const unsigned char c = static_cast<unsigned char>(文[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    列 += n >= 3 ? 2 : 1;
    i += n;
  }
  return 文 + std::string(static_cast<std::size_t>(std::max(0, 宽 - 列)), ' ');
}

struct 界 {
  double 秒;
  double MiB;
};

界 所受之界(std::size_t 字节) { return 字节 <= 小 ? 界{1, 128} : 界{5, 512}; }

std::string 结束文字(const 受限所得& r) {
  if (r.信号 != 0) return std::string("信号 ") + (sigabbrev_np(r.信号) ? sigabbrev_np(r.信号) : "?");
  return "状态 " + std::to_string(r.状态);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> 只要;
  for (int i = 1; i < argc; ++i) 只要.emplace_back(argv[i]);
  const char* 次数文字 = std::getenv("ZADODU_BENCH_REPEAT");
  const int 次数 = std::max(1, 次数文字 != nullptr ? std::atoi(次数文字) : 3);
  const char* 上限文字 = std::getenv("ZADODU_BENCH_CPU_LIMIT");
  const long CPU上限 = 上限文字 != nullptr ? std::atol(上限文字) : 30;
  const std::string 程序 = 本程序旁("zadodu");
  const std::map<std::string, std::string> 环境{{"GIT_CONFIG_NOSYSTEM", "1"}, {"LC_ALL", "C.UTF-8"}};

  std::printf("%s %9s %9s %9s %s %12s %12s  %s\n", 补齐("情形", 12).c_str(), "字节", "CPU秒", "峰值MiB",
              补齐("结束", 10).c_str(), "输出字节", "界", "判定");
  int 界内 = 0, 超出 = 0;
  for (const 情形& 形 : 全部情形()) {
    if (!只要.empty() &&
        std::none_of(只要.begin(), 只要.end(), [&](const std::string& p) { return 形.名.find(p) != std::string::npos; }))
      continue;
    std::vector<std::size_t> 各上限 = {小, 大};
    std::string 上一个;
    for (const std::size_t 上限 : 各上限) {
      const std::string 文件 = 形.造(上限);
      if (文件 == 上一个) continue;  // a fixed file: one row
      上一个 = 文件;
      临时树 树;
      运行({"git", "init", "-q", 树.根}, 树.根, {{"GIT_CONFIG_NOSYSTEM", "1"}, {"HOME", 树.根}});
      写入(树.根 + "/示例库/示例库。包。棠", 文件);
      if (形.有依赖包) {
        写入(树.根 + "/依赖甲/依赖甲。包。棠",
             "「名称」者『依赖甲』也。\n「所有者」者『示例』也。\n「版本」者『0.1.0』也。\n「简介」者『被依赖』也。\n"
             "「说明」者「典」【「汉语」者『说明.汉语.md』也，「文言」者『说明.文言.md』也】也。\n"
             "「类型」者「典」【「种类」者「库」也】也。\n");
      }
      std::map<std::string, std::string> 本环境 = 环境;
      本环境["HOME"] = 树.根;
      std::vector<double> CPU, 峰值;
      受限所得 末;
      bool 触限 = false;
      for (int k = 0; k < 次数 && !触限; ++k) {
        末 = 受限运行({程序}, 树.根, CPU上限, 地址上限, 本环境);
        CPU.push_back(末.CPU秒);
        峰值.push_back(static_cast<double>(末.峰值KiB) / 1024.0);
        // Past the CPU limit the kernel signals it; past the address space an
        // allocation fails and the run aborts. Either way one run tells.
        触限 = 末.信号 == SIGXCPU || 末.信号 == SIGKILL || 末.信号 == SIGABRT || 末.CPU秒 >= static_cast<double>(CPU上限);
      }
      const 界 限 = 所受之界(文件.size());
      const double 秒 = 中位数(CPU), MiB = 中位数(峰值);
      std::string 判定;
      if (触限) {
        判定 = 末.信号 == SIGABRT ? "超出（触及内存上限 4 GiB）"
                                  : "超出（触及 CPU 上限 " + std::to_string(CPU上限) + " 秒）";
      } else if (秒 > 限.秒 || MiB > 限.MiB) {
        判定 = 秒 > 限.秒 && MiB > 限.MiB ? "超出（时间、内存）" : 秒 > 限.秒 ? "超出（时间）" : "超出（内存）";
      } else {
        判定 = "界内";
      }
      (判定 == "界内" ? 界内 : 超出) += 1;
      char 界文字[32];
      std::snprintf(界文字, sizeof 界文字, "%gs/%gMiB", 限.秒, 限.MiB);
      std::printf("%s %9zu %9.3f %9.1f %s %12zu %12s  %s\n", 补齐(形.名, 12).c_str(), 文件.size(), 秒, MiB,
                  补齐(结束文字(末), 10).c_str(), 末.输出字节 + 末.错误字节, 界文字, 判定.c_str());
      std::fflush(stdout);
    }
  }
  std::printf("界内 %d，超出 %d（每例 %d 次取中位数）\n", 界内, 超出, 次数);
  return 0;
}
