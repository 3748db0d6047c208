#include "dezo/发行材料.hpp"

#include <algorithm>
#include <string_view>

#include "dezo/发布工具.hpp"
#include "包配置/包依赖.hpp"
#include "包配置/配置解析.hpp"
#include "拓展库/网页客户端/核心.hpp"
#include "标准库/操作系统/命令行参数.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/操作系统/路径.hpp"
#include "标准库/数据结构/字符串术.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/输入输出/笔.hpp"
#include "运行时支持库/原生/真实路径.hpp"

namespace 棠舟 {

字符串 包存径(const 包记录& 记录) { return 合并片段({"软件/", 记录.所有者, "/", 记录.名}); }

有 备运行时(const 字符串& 工具链, const 字符串& 构建树) {
  const 字符串 运行时 = 路径合并(工具链, "运行时支持库");
  for (const 字符串& 相对 : 相对文件们(运行时)) {
    const 字符串 源 = 路径合并(运行时, 相对);
    if (文件存在(源)) 复制文件(源, 路径合并(构建树, 合并片段({"运行时支持库/", 相对})));
  }
  // Archives that Git ignores are still part of the runtime.
  for (const 字符串& 名 : 读文件夹(运行时)) {
    if (串结尾是它吗(".a", 名)) {
      复制文件(路径合并(运行时, 名), 路径合并(构建树, 合并片段({"运行时支持库/", 名})));
    }
  }
  for (const char* 名 : {"tz4_bs", "tz棠构"}) 复制文件(路径合并(工具链, 名), 路径合并(构建树, 名));
  const 字符串 许可 = 路径合并(工具链, "LICENSE");
  须(文件存在(许可), "工具链缺少 LICENSE，不能再分发");
  复制文件(许可, 路径合并(构建树, "LICENSE"));
  return 元;
}

有 备文档资源(const 字符串& 工具链, const 字符串& 构建树) {
  for (const char* 资源 :
       {"网站/共用/主题.css", "网站/共用/界面.js", "工具/文档网站生成器/界面.css", "工具/源码树浏览器/资源/界面.css"}) {
    复制文件(路径合并(工具链, 资源), 路径合并(构建树, 资源));
  }
  return 元;
}

有 补阅读导航(const 字符串& 文件夹, const 字符串& 导航) {
  const 字符串 替换 = 合并片段({导航, "</body>"});
  for (const 字符串& 名 : 读文件夹(文件夹)) {
    if (!串结尾是它吗(".html", 名)) continue;
    const 字符串 路径 = 路径合并(文件夹, 名);
    const 字符串 原文 = 读文件(路径);
    写文件(路径, 串查找替换(原文, "</body>", 替换));
  }
  return 元;
}

字符串 阅读导航(爻 接口已成) {
  return 合并片段(
      {"<nav aria-label=\"包文档导航\" style=\"position:fixed;bottom:1rem;right:1rem;z-index:100;padding:.6rem;"
       "background:white;color:#222;border:1px solid #888;border-radius:.4rem;writing-mode:horizontal-tb\">"
       "<a href=\"../index.html\">包说明 / 阅读首页</a> · <a href=\"../源码浏览/index.html\">源码浏览</a>",
       接口已成 ? " · <a href=\"../接口/index.html\">API 文档</a>" : " · API 文档生成失败", "</nav>"});
}

字符串 阅读首页(const 包& 所读, 爻 接口已成, const 字符串& 说明节们) {
  const 字符串 标题 = 转义网页文字(合并片段({包所有者(所读), " / ", 包名(所读), " @ ", 包版本(所读)}));
  const 字符串 简介 = 转义网页文字(包简介(所读));
  return 合并片段(
      {"<!doctype html><html lang=\"zh-CN\"><meta charset=\"utf-8\"><meta name=\"viewport\" "
       "content=\"width=device-width,initial-scale=1\"><title>包阅读首页</title><style>body{max-width:64rem;"
       "margin:2rem auto;padding:1rem;font:18px/1.7 system-ui}pre{white-space:pre-wrap;overflow-wrap:anywhere}"
       "nav{margin:1rem 0}</style><body><h1>",
       标题, "</h1><p>", 简介, "</p><nav><a href=\"源码浏览/index.html\">览源码 / 源码浏览</a> · ",
       接口已成 ? "<a href=\"接口/index.html\">览接口 / API 文档</a>（已生成）"
                : "接口未成 / API 文档生成失败；源码仍可阅读。",
       "</nav><p>源码浏览已生成；不能解析的文件以纯文本展示，不表示通过类型检查。</p>", 说明节们, "</body></html>"});
}

有 生成文档(const 字符串& 工具链, const 包记录& 记录, const 包& 所读, const 字符串& 文档) {
  const 字符串 包文件夹 = 包存径(记录);
  const 字符串 包文件 = 路径合并(包文件夹, 获取文件名(记录.文件));
  const 字符串 接口暂存 = 路径合并(获取当前路径(), "接口文档暂存");
  建目录(文档);
  const 爻 接口已成 = 尝试运行(
      [&]() -> 爻 {
        行步骤(路径合并(工具链, "tz文档网站生成器"), {"构建包", 包文件, 接口暂存});
        须(文件存在(合并片段({接口暂存, "/index.html"})), "接口文档缺少首页");
        return 阳;
      },
      [](const 字符串& 消息) -> 爻 {
        打印显示行(合并片段({"API 文档生成失败，保留源码阅读：", 消息}));
        return 阴;
      });
  const 字符串 接口 = 路径合并(文档, "接口");
  if (接口已成) 行步骤("mv", {接口暂存, 接口});
  const 字符串 浏览 = 路径合并(文档, "源码浏览");
  行步骤(路径合并(工具链, "tz源码树浏览器"), {"构建源码", 包文件夹, 浏览});
  须(文件存在(合并片段({浏览, "/index.html"})), "源码浏览缺少首页");
  const 字符串 导航 = 阅读导航(接口已成);
  补阅读导航(浏览, 导航);
  if (接口已成) 补阅读导航(接口, 导航);
  字符串 说明节们;
  for (const 字符串& 说明 : 包说明(所读)) {
    // A description that Git does not list was never copied here.
    const 字符串 副本 = 路径合并(包文件夹, 说明);
    须(文件存在(副本), 合并片段({"说明文件未被 Git 收录：", 路径合并(包目录(记录), 说明)}));
    const 字符串 内容 = 读文件(副本);
    说明节们 =
        合并片段({说明节们, "<section><h2>", 转义网页文字(说明), "</h2><pre>", 转义网页文字(内容), "</pre></section>"});
  }
  写文件(路径合并(文档, "index.html"), 阅读首页(所读, 接口已成, 说明节们));
  写文件(路径合并(文档, "生成状态.json"),
         合并片段({"{\"源码浏览\":\"已生成\",\"API文档\":\"", 接口已成 ? "已生成" : "生成失败", "\"}"}));
  return 元;
}

namespace {

字符串 重建脚本(const 包& 所读) {
  const char* 命令 = 包为库(所读) ? "类型检查" : "构建";
  return 合并片段({"#!/bin/sh\nset -eu\ncd \"$(dirname \"$0\")\"\n./tz棠构 ", 命令, " ", 壳引(包名(所读)), " --所有者 ",
                   壳引(包所有者(所读)), " --编译器 ./tz4_bs\n"});
}

// unzip reads a member name as a wildcard pattern; a backslash makes each
// pattern character stand for itself.
字符串 成员名样式(const 字符串& 名) {
  字符串 结果;
  for (const char c : 名) {
    if (c == '[' || c == '*' || c == '?' || c == '\\') 结果 += '\\';
    结果 += c;
  }
  return 结果;
}

爻 同名不计大小写(std::string_view 甲, std::string_view 乙) {
  if (甲.size() != 乙.size()) return 阴;
  for (std::size_t i = 0; i < 甲.size(); ++i) {
    const auto 小写 = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (小写(甲[i]) != 小写(乙[i])) return 阴;
  }
  return 阳;
}

// Whether Git tracks the ZIP in the version folder, which a clone can bring
// along. Only a ZIP inside the scanned root (the working directory while the
// batch runs) is asked about, and only where a repository can be found. The
// version folder's own entries are listed, not the name as a pathspec, and
// compared without ASCII case: a folder that ignores case takes 发布.ZIP for
// the ZIP.
爻 受Git跟踪(const 字符串& 版本目录, const 字符串& 归档) {
  const 字符串 所在 = 真实路径(版本目录);
  const 字符串 根 = 真实路径(获取当前路径());
  if (!字符串相等吗(所在, 根) && !路径位于目录(所在, 根)) return 阴;
  if (!棠舟_本层或上层有项(所在, ".git")) return 阴;
  const 字符串 所列 = 求输出("git", {"-C", 所在, "ls-files", "-z", "--cached", "--", "."});
  const 字符串 名 = 获取文件名(归档);
  for (std::size_t 首 = 0; 首 < 所列.size();) {
    const std::size_t 尾 = std::min(所列.find('\0', 首), 所列.size());
    if (同名不计大小写(std::string_view(所列).substr(首, 尾 - 首), 名)) return 阳;
    首 = 尾 + 1;
  }
  return 阴;
}

// The existing ZIP, once it has been tested and its package file matches the
// work tree's.
字符串 复用归档(const 包记录& 记录, const 字符串& 版本目录, const 字符串& 归档) {
  const 字符串& 包文件 = 记录.文件;
  须(!受Git跟踪(版本目录, 归档), 合并片段({"拒绝复用受 Git 跟踪的 ZIP：", 归档}));
  行步骤("unzip", {"-tqq", 归档});
  const 字符串 所存 = 求输出("unzip", {"-p", 归档, 成员名样式(合并片段({"源码/", 获取文件名(包文件)}))});
  const 字符串 工作树 = 去尾(读文件(包文件));
  须(字符串相等吗(所存, 工作树), "已有 ZIP 的包声明与工作树不同，请更新版本或使用新的输出目录");
  打印显示行(合并片段({"复用已生成 ZIP：", 归档}));
  return 归档;
}

}  // namespace

字符串 制作归档(const 包索引& 索引, const 包记录& 记录, const 字符串& 工具链, const 字符串& 输出, const 字符串& 系统名,
                const 字符串& 机器名) {
  const 包 所读 = 解析包文件(记录.文件);
  const 字符串 版本目录 = 路径合并(输出, 合并片段({记录.所有者, "/", 记录.名, "/", 包版本(所读)}));
  const 字符串 归档 = 路径合并(版本目录, "发布.zip");
  // The new ZIP stands under this name until one rename in the same folder
  // puts it in place, so a cut-off copy is never taken for a release.
  const 字符串 新位 = 路径合并(版本目录, "发布.zip.新");
  建目录(版本目录);
  if (文件存在(新位)) 删文件(新位);
  const 爻 已有 = 文件存在(归档);
  const 爻 重新打包 = 包内含名(获取参数(), "--重新打包");
  if (已有 && !重新打包) return 复用归档(记录, 版本目录, 归档);

  const 字符串 原目录 = 获取当前路径();
  const 字符串 暂存 = 求输出("mktemp", {"-d", "/tmp/tz发行材料.XXXXXX"});
  const 字符串 构建树 = 路径合并(暂存, "构建树");
  const 字符串 发行 = 路径合并(暂存, "发行");
  const 已解析包图 图 = 解析包图(索引, 包身份(记录));
  打印显示行(合并片段({"暂存材料：", 暂存}));
  for (const 包标识& 标识 : 图.顺序) {
    const 包记录 依赖 = 查包(图.索引, 标识);
    复制包(索引, 依赖, 路径合并(构建树, 包存径(依赖)));
  }
  复制包(索引, 记录, 路径合并(发行, "源码"));
  备运行时(工具链, 构建树);
  备文档资源(工具链, 构建树);
  复制文件(路径合并(工具链, "LICENSE"), 路径合并(发行, "源码/工具链许可"));
  const 字符串 脚本 = 路径合并(构建树, "重建.sh");
  写文件(脚本, 重建脚本(所读));
  行步骤("chmod", {"u+x", 脚本});

  const 字符串 平台包名 = 合并片段({系统名, "-", 机器名, ".tar.gz"});
  const 字符串 结果 = 尝试运行(
      [&]() -> 字符串 {
        换目录(构建树);
        生成文档(工具链, 记录, 所读, 路径合并(发行, "文档"));
        if (包为库(所读)) {
          行步骤("./tz棠构", {"类型检查", 包名(所读), "--所有者", 包所有者(所读), "--编译器", "./tz4_bs"});
        } else {
          const 字符串 程序 = 路径合并(暂存, 包程序(所读));
          const 字符串 运行树 = 路径合并(暂存, "运行树");
          行步骤("./tz棠构", {"构建", 包名(所读), "--所有者", 包所有者(所读), "--编译器", "./tz4_bs", "--输出", 程序});
          复制文件(程序, 路径合并(运行树, 包程序(所读)));
          建目录(路径合并(发行, "运行"));
          行步骤("tar", {"-czf", 路径合并(发行, 合并片段({"运行/", 平台包名})), "-C", 运行树, "."});
        }
        建目录(路径合并(发行, "构建"));
        行步骤("tar", {"-czf", 路径合并(发行, 合并片段({"构建/", 平台包名})), "软件", "运行时支持库", "tz4_bs",
                       "tz棠构", "重建.sh", "LICENSE"});
        确认发行限制(系统名, 发行);
        换目录(发行);
        const 字符串 新档 = 路径合并(暂存, "发布.zip");
        const char* 语言环境 = 字符串相等吗(系统名, "Darwin") ? "LC_ALL=en_US.UTF-8" : "LC_ALL=C.UTF-8";
        行步骤("env", {语言环境, "zip", "-q", "-r", "-D", "-X", 新档, "."});
        if (文件字节数(系统名, 新档) > 16777216) 发生事故("ZIP 超过服务器 16 MiB 上限");
        行步骤("mv", {新档, 新位});
        if (文件存在(归档)) {
          const 字符串 备份 = 求输出("mktemp", {"-d", 路径合并(版本目录, "旧档.XXXXXX")});
          行步骤("mv", {归档, 路径合并(备份, "发布.zip")});
        }
        行步骤("mv", {新位, 归档});
        return 归档;
      },
      [&](const 字符串& 消息) -> 字符串 {
        换目录(原目录);
        if (文件存在(新位)) 删文件(新位);
        发生事故(消息);
      });
  换目录(原目录);
  return 结果;
}

}  // namespace 棠舟
