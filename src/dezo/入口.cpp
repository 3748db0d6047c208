#include "dezo/入口.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#include "dezo/发布工具.hpp"
#include "dezo/发行材料.hpp"
#include "包配置/包依赖.hpp"
#include "包配置/配置解析.hpp"
#include "拓展库/癸象工具/癸象移位规约解析.hpp"
#include "构建基础/包定位.hpp"
#include "标准库/操作系统/命令行参数.hpp"
#include "标准库/操作系统/子进程.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/操作系统/环境变量.hpp"
#include "标准库/操作系统/路径.hpp"
#include "标准库/操作系统/进程.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/输入输出/笔.hpp"
#include "运行时支持库/原生/子进程.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/环境.hpp"
#include "运行时支持库/原生/真实路径.hpp"

namespace 棠舟::dezo::入口 {

namespace {

constexpr const char* 选项错误 = "未知选项或缺少参数，请运行 -h";
constexpr const char* 输出位置错误 = "输出须在扫描目录之外或 .tzbuild 内，避免将发行材料再次收进源码";
constexpr const char* 测试服务头 = "http://127.0.0.1:";

// The bytes of a refused reply's message that are built: more than 节选 looks
// at, so the quote is the one the whole message would give.
constexpr std::size_t 回应消息上限 = 8192;

// The token as the environment held it at start-up.
字符串& 所收令牌() {
  static 字符串 令牌;
  return 令牌;
}

爻 是有效令牌(const 字符串& 令牌) {
  if (令牌.size() != 64) return 阴;
  for (const char c : 令牌) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 阴;
  }
  return 阳;
}

爻 是端口后路径字符(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '~' || c == '-' || c == '/';
}

// curl reads more into an address than a prefix test sees (user-info before
// "@", globbing braces and brackets), so the test address is taken only in
// this plain form: the port, then at most a path of plain characters.
爻 是许可服务(const 字符串& 服务) {
  const 字符串 安全头 = "https://";
  if (串开头是它吗(安全头, 服务)) {
    if (服务.size() == 安全头.size()) return 阴;
    for (const char c : 服务) {
      if (c == ' ' || (c >= '\t' && c <= '\r')) return 阴;
    }
    return 阳;
  }
  const 字符串 测试头 = 测试服务头;
  if (!串开头是它吗(测试头, 服务)) return 阴;
  std::size_t i = 测试头.size();
  const std::size_t 端口起 = i;
  while (i < 服务.size() && 服务[i] >= '0' && 服务[i] <= '9') ++i;
  if (i == 端口起 || i - 端口起 > 5) return 阴;
  if (i == 服务.size()) return 阳;
  if (服务[i] != '/') return 阴;
  for (; i < 服务.size(); ++i) {
    if (!是端口后路径字符(服务[i])) return 阴;
  }
  return 阳;
}

// The credentials file of the upload under way, where the exit hook and the
// signal handler can reach it without allocating.
char 凭据路径[4096];
volatile std::sig_atomic_t 有凭据 = 0;

void 删凭据() {
  if (有凭据 == 0) return;
  unlink(凭据路径);
  有凭据 = 0;
}

// Ends curl, removes the credentials file, and lets the signal end the
// process as it would have.
extern "C" void 凭据信号处理(int 信号) {
  if (有凭据 != 0) {
    const pid_t 子 = static_cast<pid_t>(棠舟_捕获中的子进程());
    if (子 > 0) {
      kill(子, SIGKILL);
      waitpid(子, nullptr, 0);
    }
    删凭据();
  }
  signal(信号, SIG_DFL);
  sigset_t 集;
  sigemptyset(&集);
  sigaddset(&集, 信号);
  sigprocmask(SIG_UNBLOCK, &集, nullptr);
  raise(信号);
}

// The asynchronous signals that a handler can catch and whose default action
// ends the process. SIGIO only where it does: elsewhere it is discarded.
std::vector<int> 终止信号() {
  std::vector<int> 信号们{SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                          SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
#if defined(__linux__)
  信号们.push_back(SIGIO);
#endif
#if defined(SIGPWR)
  信号们.push_back(SIGPWR);
#endif
#if defined(SIGSTKFLT)
  信号们.push_back(SIGSTKFLT);
#endif
#if defined(SIGEMT)
  信号们.push_back(SIGEMT);
#endif
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int 信号 = SIGRTMIN; 信号 <= SIGRTMAX; ++信号) 信号们.push_back(信号);
#endif
  return 信号们;
}

// Once per process: the exit hook (ordinary ends and native failures) and the
// handlers of the signals that end a run, Ctrl-\ included; a signal ignored
// from the start stays ignored.
void 守住凭据() {
  static bool 已守 = false;
  if (已守) return;
  已守 = true;
  std::atexit(删凭据);
  for (const int 信号 : 终止信号()) {
    struct sigaction 原有 {};
    if (sigaction(信号, nullptr, &原有) != 0 || 原有.sa_handler == SIG_IGN) continue;
    struct sigaction 新 {};
    新.sa_handler = 凭据信号处理;
    sigemptyset(&新.sa_mask);
    sigaction(信号, &新, nullptr);
  }
}

// Variables that would make a child work elsewhere than it is sent: Git's
// repository variables (git rev-parse --local-env-vars, the numbered
// GIT_CONFIG_KEY_n and GIT_CONFIG_VALUE_n with them), so that Git finds the
// repository from the package folder, and the default options of zip, unzip,
// tar and gzip, so that a user's defaults cannot change what goes into a
// release.
爻 是改向变量(const 字符串& 名) {
  for (const char* 整名 : {"GIT_ALTERNATE_OBJECT_DIRECTORIES",
                           "GIT_CONFIG",
                           "GIT_CONFIG_PARAMETERS",
                           "GIT_CONFIG_COUNT",
                           "GIT_OBJECT_DIRECTORY",
                           "GIT_DIR",
                           "GIT_WORK_TREE",
                           "GIT_IMPLICIT_WORK_TREE",
                           "GIT_GRAFT_FILE",
                           "GIT_INDEX_FILE",
                           "GIT_NO_REPLACE_OBJECTS",
                           "GIT_REPLACE_REF_BASE",
                           "GIT_PREFIX",
                           "GIT_INTERNAL_SUPER_PREFIX",
                           "GIT_SHALLOW_FILE",
                           "GIT_COMMON_DIR",
                           "ZIPOPT",
                           "ZIP",
                           "UNZIP",
                           "UNZIPOPT",
                           "ZIPINFO",
                           "ZIPINFOOPT",
                           "TAR_OPTIONS",
                           "GZIP"}) {
    if (名 == 整名) return 阳;
  }
  for (const 字符串 前缀 : {"GIT_CONFIG_KEY_", "GIT_CONFIG_VALUE_"}) {
    if (名.size() <= 前缀.size() || 名.compare(0, 前缀.size(), 前缀) != 0) continue;
    if (名.find_first_not_of("0123456789", 前缀.size()) == 字符串::npos) return 阳;
  }
  return 阴;
}

// Release materials may not be kept in the scanned tree, but for its
// ".tzbuild": the next release would carry them as sources. A path whose
// last part does not exist yet names ".tzbuild" only as text; it is that
// folder only when ".tzbuild" is a plain folder.
爻 可放发行(const 字符串& 目录, const 字符串& 根, const 字符串& 构建区) {
  const 爻 在外 = !字符串相等吗(目录, 根) && !路径位于目录(目录, 根);
  if (在外) return 阳;
  return 路径位于目录(目录, 构建区) && !路径为链接(构建区) && 路径存在(构建区) && 路径是文件夹(构建区);
}

// Where the segments lead below the real folder 基: the longest existing
// part with links followed, as the output folder is resolved, and the rest
// appended as written (mkdir -p makes nothing through a dangling link).
字符串 实际位置(const 字符串& 基, const 列<字符串>& 段们) {
  字符串 位置 = 基;
  爻 已断 = 阴;
  for (const 字符串& 段 : 段们) {
    位置 = 路径合并(位置, 段);
    if (已断) continue;
    const 字符串 实 = 棠舟_尝试取得真实路径(位置);
    已断 = 实.empty();
    if (!已断) 位置 = 实;
  }
  return 位置;
}

// The running program's own file: the toolchain sits beside it.
字符串 本程序文件() {
#if defined(__APPLE__)
  std::uint32_t 长 = 0;
  _NSGetExecutablePath(nullptr, &长);
  字符串 路径(长, '\0');
  if (_NSGetExecutablePath(路径.data(), &长) != 0) return 字符串();
  路径.resize(std::strlen(路径.c_str()));
  return 路径;
#else
  return "/proc/self/exe";
#endif
}

}  // namespace

void 取走上传令牌() {
  所收令牌() = 获取环境变量("TZ_UPLOAD_TOKEN").second;
  棠舟_删除环境变量("TZ_UPLOAD_TOKEN");
}

void 清理子进程环境() {
  for (const 字符串& 名 : 棠舟_环境变量名们()) {
    if (是改向变量(名)) 棠舟_删除环境变量(名);
  }
}

const 字符串& 上传令牌() { return 所收令牌(); }

选项 读选项(const 列<字符串>& 参数列, 选项 选) {
  列<字符串> 余下 = 参数列;
  while (!余下.是罄()) {
    const 字符串 参数 = 余下.头();
    余下 = 余下.尾();
    if (参数 == "--重新打包") continue;
    if (参数 == "--打包") {
      选.模式 = "打包";
      continue;
    }
    if (参数 == "--发布") {
      选.模式 = "发布";
      continue;
    }
    字符串* 目标 = nullptr;
    if (参数 == "--所有者") 目标 = &选.所有者;
    else if (参数 == "--包") 目标 = &选.包;
    else if (参数 == "--输出") 目标 = &选.输出;
    else if (参数 == "--工具链") 目标 = &选.工具链;
    else if (参数 == "--服务") 目标 = &选.服务;
    if (目标 == nullptr || 余下.是罄()) 发生事故(选项错误);
    *目标 = 余下.头();
    余下 = 余下.尾();
  }
  return 选;
}

字符串 绝对径(const 字符串& 路径) {
  if (路径名是绝对路径(路径)) return 路径;
  return 路径合并(获取当前路径(), 路径);
}

有 上传归档(const 字符串& 服务, const 字符串& 令牌, const 字符串& 归档) {
  守住凭据();
  const 字符串 凭据 = 求输出("mktemp", {"/tmp/tz上传凭据.XXXXXX"});
  if (凭据.size() < sizeof 凭据路径 && 凭据.find('\0') == 字符串::npos) {
    std::memcpy(凭据路径, 凭据.c_str(), 凭据.size() + 1);
    有凭据 = 1;
  }
  写文件(凭据, 合并片段({"header = \"Authorization: Bearer ", 令牌, "\"\n"}));
  列构造器<字符串> 参数们;
  for (const char* 参数 : {"-u", "TZ_UPLOAD_TOKEN", "curl", "-q", "--globoff"}) 参数们.加(参数);
  // A proxy would see the test address's plain HTTP, token and all.
  if (串开头是它吗(测试服务头, 服务)) {
    参数们.加("--noproxy");
    参数们.加("127.0.0.1");
  }
  const 字符串 余下参数[] = {"--config",
                            凭据,
                            "--silent",
                            "--show-error",
                            "--fail-with-body",
                            "--connect-timeout",
                            "30",
                            "--max-time",
                            "1800",
                            "--header",
                            "Content-Type: application/zip",
                            "--data-binary",
                            合并片段({"@", 归档}),
                            合并片段({服务, "/api/releases/zip"})};
  for (const 字符串& 参数 : 余下参数) 参数们.加(参数);
  const 列<字符串> 参数列 = 参数们.完成();
  const 字符串 回应 = 尝试运行([&]() -> 字符串 { return 求有限输出("env", 参数列, 1048576, "服务回应超过 1 MiB"); },
                               [&](const 字符串& 消息) -> 字符串 {
                                 删文件(凭据);
                                 有凭据 = 0;
                                 发生事故(消息);
                               });
  删文件(凭据);
  有凭据 = 0;
  写文件(合并片段({归档, ".回应.json"}), 回应);
  // A refused reply is quoted like any outside text, and its message is not
  // built longer than the quote needs.
  const 癸象 值 = 尝试运行([&]() -> 癸象 { return 癸象移位规约解析_消息限长(回应, 回应消息上限); },
                           [](const 字符串& 消息) -> 癸象 { 发生事故(节选(消息)); });
  if (值.构造器号() != 癸象::对象号) 发生事故("服务回应不是 JSON 对象");
  const 列<癸象成员> 标记 = 滤([](const 癸象成员& 成员) { return 字符串相等吗(成员.first, "incomplete"); }, 值.字段());
  const 爻 齐全 =
      !标记.是罄() && 标记.尾().是罄() && 标记.头().second.构造器号() == 癸象::爻号 && !标记.头().second.真假();
  须(齐全, "版本已建立，但材料尚未全部展开；重传同一 ZIP 可补齐");
  打印显示行(合并片段({"发布成功：", 节选(回应)}));
  return 元;
}

有 执行批次(const 选项& 选) {
  // Named references, not a structured binding: clang 14 lets no lambda capture one.
  const 字符串& 模式 = 选.模式;
  const 字符串& 所有者 = 选.所有者;
  const 字符串& 包名过滤 = 选.包;
  const 字符串& 输出目录 = 选.输出;
  const 字符串& 工具链目录 = 选.工具链;
  const 字符串& 服务 = 选.服务;
  const 字符串 根 = 真实路径(获取当前路径());
  const 包索引 索引 = 发现具名包(根, "");
  const 列<包记录> 选中 = 滤(
      [&](const 包记录& 记录) {
        return (所有者.empty() || 字符串相等吗(所有者, 记录.所有者)) &&
               (包名过滤.empty() || 字符串相等吗(包名过滤, 记录.名));
      },
      索引);
  须(!选中.是罄(), "没有匹配的包");
  列构造器<字符串> 版本们;
  for (const 包记录& 记录 : 选中) {
    const 字符串 全名 = 包全名(记录);
    const 包 所读 = 解析包文件(记录.文件);
    const 字符串 版本 = 包版本(所读);
    打印显示行(合并片段({全名, "  版本：", 版本}));
    版本们.加(版本);
  }
  const 列<字符串> 选中版本 = 版本们.完成();
  if (模式 == "计划") {
    打印行("以上仅为计划；加 --打包 或 --发布 执行。");
    return 元;
  }

  const 字符串 工具链 = 真实路径(绝对径(工具链目录));
  const 字符串 系统名 = 求输出("uname", {"-s"});
  const 字符串 机器名 = 求输出("uname", {"-m"});
  须(系统名 == "Darwin" || 系统名 == "Linux", "当前只支持 macOS/Linux");
  const 字符串 令牌 = 上传令牌();
  const 爻 发布 = 模式 == "发布";
  if (发布) 须(!所有者.empty() && 是有效令牌(令牌), "发布需要 --所有者 和有效的 TZ_UPLOAD_TOKEN");
  须(是许可服务(服务), "服务必须为 HTTPS（测试仅允许 127.0.0.1）");
  const 字符串 所求输出 = 绝对径(输出目录);
  建目录(所求输出);
  const 字符串 输出 = 真实路径(所求输出);
  const 字符串 构建区 = 路径合并(根, ".tzbuild");
  须(可放发行(输出, 根, 构建区), 输出位置错误);

  for (const char* 名 : {"文档网站生成器", "源码树浏览器"}) {
    const 字符串 程序名 = 合并片段({"tz", 名});
    if (路径可执行(路径合并(工具链, 程序名))) continue;
    换目录(工具链);
    尝试运行(
        [&] {
          行步骤("./tz棠构", {"构建", 名, "--编译器", "./tz4_bs", "--输出", 程序名});
        },
        [&](const 字符串& 消息) {
          换目录(根);
          发生事故(消息);
        });
    换目录(根);
  }

  const 字符串 锁 = 路径合并(输出, ".发布锁");
  if (!子进程_运行("mkdir", {锁})) {
    // Only a lock that is there is one to remove.
    须(棠舟_路径有项(锁), 合并片段({"无法创建目录：", 锁}));
    发生事故("输出目录正被占用；若上次异常退出，请确认无运行任务后移除 .发布锁");
  }
  列构造器<爻> 结果们;
  // A reader that goes away must not end the run while it holds the lock:
  // writes fail instead, the batch goes on and its end reports them.
  棠舟_本进程忽略信号(SIGPIPE);
  auto 版本位 = 选中版本.begin();
  for (const 包记录& 记录 : 选中) {
    const 字符串& 版本 = *版本位;
    ++版本位;
    const 爻 成 = 尝试运行(
        [&]() -> 爻 {
          打印显示行(合并片段({"处理：", 包全名(记录)}));
          // The owner and name come from the package file, and the folders
          // below the output may be links, so the version folder can lie
          // elsewhere than the output folder does: judged where it really
          // is, just before it is made. The lock, made by mkdir in a real
          // folder, is its own real path.
          const 字符串 版本目录 = 实际位置(输出, {记录.所有者, 记录.名, 版本});
          须(可放发行(版本目录, 根, 构建区), 输出位置错误);
          须(!字符串相等吗(版本目录, 锁) && !路径位于目录(版本目录, 锁), "版本目录不可位于 .发布锁 内");
          const 字符串 归档 = 制作归档(索引, 记录, 工具链, 输出, 系统名, 机器名);
          if (发布) {
            上传归档(服务, 令牌, 归档);
          } else {
            打印显示行(合并片段({"已打包：", 归档}));
          }
          return 阳;
        },
        [&](const 字符串& 消息) -> 爻 {
          打印显示行(合并片段({"失败：", 包全名(记录), "：", 消息}));
          return 阴;
        });
    结果们.加(成);
  }
  const 列<爻> 结果 = 结果们.完成();
  行步骤("rmdir", {锁});
  const 整数 失败数 = 长度(滤([](爻 成) { return !成; }, 结果));
  打印行(合并片段({"批次结束，总数：", 整数表示(长度(选中)), "，失败：", 整数表示(失败数)}));
  if (失败数 != 0) 退出(1);
  return 元;
}

void 主程序() {
  const 列<字符串> 参数列 = 获取参数();
  const 爻 短帮助 = 包内含名(参数列, "-h");
  const 爻 长帮助 = 包内含名(参数列, "--help");
  if (短帮助 || 长帮助) {
    打印行(帮助);
    退出(0);
  }
  const 字符串 默认工具链 = 获取文件夹名(真实路径(本程序文件()));
  const 选项 默认{"计划", "", "", ".tzbuild/发布", 默认工具链, 默认服务地址};
  const 选项 选 = 读选项(参数列, 默认);
  执行批次(选);
}

}  // namespace 棠舟::dezo::入口
