// 包存径, 备运行时, 备文档资源, 补阅读导航, 生成文档, 制作归档.
//
// The release materials of one package version: the build tree's toolchain
// files, the documentation folder, and the release ZIP, made fresh in a
// staging folder or reused from the output tree.
#pragma once

#include "包配置/配置数据.hpp"
#include "构建基础/包定位.hpp"
#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

// "软件/" owner "/" name: where a package's sources sit in a build tree.
字符串 包存径(const 包记录& 记录);

// The toolchain's runtime (what Git lists there, and the ".a" files directly
// in it), "tz4_bs", "tz棠构" and "LICENSE", copied into the build tree.
有 备运行时(const 字符串& 工具链, const 字符串& 构建树);

// The four documentation resources, at the same paths in the build tree.
有 备文档资源(const 字符串& 工具链, const 字符串& 构建树);

// The text inserted before every "</body>" of the ".html" files directly in
// the folder.
有 补阅读导航(const 字符串& 文件夹, const 字符串& 导航);

// The navigation bar of the generated pages; its last link depends on whether
// the API documentation was made.
字符串 阅读导航(爻 接口已成);

// The reading home page of a release.
字符串 阅读首页(const 包& 所读, 爻 接口已成, const 字符串& 说明节们);

// The documentation folder of a release. Must run with the build tree as the
// working directory: the paths it hands on are relative to it.
有 生成文档(const 字符串& 工具链, const 包记录& 记录, const 包& 所读, const 字符串& 文档);

// The path of the version's release ZIP below the output folder, reused when
// it matches the work tree's package file, else staged, built and put in
// place (an older ZIP is backed up first). A ZIP inside the scanned root,
// which is the working directory when the batch calls this, is never reused
// while Git tracks it: "拒绝复用受 Git 跟踪的 ZIP：" + its path. The working
// directory is back where it was when this returns or raises.
字符串 制作归档(const 包索引& 索引, const 包记录& 记录, const 字符串& 工具链, const 字符串& 输出, const 字符串& 系统名,
                const 字符串& 机器名);

}  // namespace 棠舟
