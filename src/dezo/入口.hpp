// 选项, 默认服务地址, 帮助, 取走上传令牌, 清理子进程环境, 上传令牌, 读选项, 绝对径, 上传归档, 执行批次,
// 主程序.
//
// The program: the command line, the plan, and in the working modes the
// batch run (checks, output lock, one release per selected package under its
// own handler, the summary and the exit status).
#pragma once

#include <tuple>

#include "标准库/数据结构/多态列.hpp"
#include "运行时支持库/原生/值.hpp"

// The default package service endpoint: a setting of this build (CMake's
// ZADODU_DEFAULT_SERVICE). The built-in value names a reserved domain that
// resolves nowhere, so an upload without --服务 cannot reach a stranger.
#ifndef ZADODU_DEFAULT_SERVICE
#define ZADODU_DEFAULT_SERVICE "https://packages.tangzhou.example"
#endif

namespace 棠舟::dezo::入口 {

// The run's options, as written on the command line.
struct 选项 {
  字符串 模式;    // "计划", "打包" or "发布"
  字符串 所有者;  // owner filter; "" selects every owner
  字符串 包;      // package filter; "" selects every package
  字符串 输出;    // output directory
  字符串 工具链;  // toolchain directory
  字符串 服务;    // service address
  friend bool operator==(const 选项&, const 选项&) = default;
};

inline constexpr const char* 默认服务地址 = ZADODU_DEFAULT_SERVICE;

// The help text; 打印行 adds the line break after its last line.
inline constexpr const char 帮助[] =
    "zadodu：扫描当前 Git 工作目录中的所有 。包。棠\n"
    "默认只列出计划，不构建、不联网、不上传。\n"
    "  --打包                 生成源码、标准文档、独立构建包及当前平台运行包\n"
    "  --发布                 生成或复用 ZIP，然后上传；必须指定 --所有者\n"
    "  --重新打包             重新生成当前版本 ZIP，成档后备份旧 ZIP；上传新增修订\n"
    "  --所有者 名称          只选择该所有者；服务器最终核对令牌身份\n"
    "  --包 名称              只处理指定包（默认全部）\n"
    "  --输出 目录            默认 .tzbuild/发布；保留 ZIP 与逐包结果\n"
    "  --工具链 目录          默认本工具所在目录，需 tz4_bs、tz棠构及运行时源码\n"
    "  --服务 HTTPS地址       默认 " ZADODU_DEFAULT_SERVICE
    "\n"
    "  -h, --help             显示帮助\n"
    "\n"
    "示例：\n"
    "  ./zadodu\n"
    "  ./zadodu --打包 --所有者 棠舟\n"
    "  ./zadodu --发布 --所有者 棠舟\n"
    "\n"
    "发布读取 TZ_UPLOAD_TOKEN；请在 shell 安全设置，不要把令牌写进参数。\n"
    "失败包不阻止后续包；有任一失败时退出码为 1。再次运行复用已有 ZIP，\n"
    "默认不重建已有 ZIP；加 --重新打包 后按工作树生成，服务器为不同 ZIP 分配同版本的新上传序数。\n"
    "需 Git、curl、zip、tar、clang 和包声明的 C 系统库。\n"
    "当前仅支持 macOS/Linux；独立构建与运行材料只针对当前平台。\n";

// Start-up, before any child is started: reads TZ_UPLOAD_TOKEN once and
// removes it from the environment, so that no program the run starts inherits
// it.
void 取走上传令牌();

// Start-up, before any child is started: removes from the environment the
// variables that would move a child elsewhere than it is sent (Git's
// repository variables, the default options of zip, unzip, tar and gzip), so
// that no child, git, the toolchain and the archivers included, sees them.
// The user's own Git settings (HOME, XDG_CONFIG_HOME, GIT_CONFIG_GLOBAL,
// GIT_CONFIG_NOSYSTEM) stay.
void 清理子进程环境();

// What 取走上传令牌 read; "" when the variable was not set.
const 字符串& 上传令牌();

// The options after reading the arguments from left to right; an unknown
// argument or a valued option without its value raises
// "未知选项或缺少参数，请运行 -h".
选项 读选项(const 列<字符串>& 参数列, 选项 选);

// The path itself when absolute, else joined to the current directory.
字符串 绝对径(const 字符串& 路径);

// Posts the ZIP to the service with curl and checks the reply, which is kept
// beside the ZIP. The token reaches curl only through a credentials file of
// its own, removed before the reply is looked at, and also when the process
// ends otherwise: at exit, or on SIGINT, SIGTERM, SIGHUP, SIGQUIT or any other
// asynchronous signal that would end it and can be caught (SIGUSR1, SIGUSR2,
// SIGALRM and their kin), which end curl too. The plain-HTTP test address never goes through a proxy. At most
// 1 MiB of reply is read; a refused reply is quoted as 节选 quotes.
有 上传归档(const 字符串& 服务, const 字符串& 令牌, const 字符串& 归档);

// One batch over the current directory. Returns only when nothing failed. A
// package whose version folder would lie in the scanned tree (but for its
// ".tzbuild") or in the lock fails before anything is made for it. Every
// printed line shows control characters and malformed bytes as "\x" escapes.
// While the lock is held, and to the end of the run, SIGPIPE is ignored: a
// reader that goes away makes writes fail, and the lock is still removed.
有 执行批次(const 选项& 选);

void 主程序();

}  // namespace 棠舟::dezo::入口
