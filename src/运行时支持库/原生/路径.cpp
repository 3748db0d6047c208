#include "运行时支持库/原生/路径.hpp"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {
namespace {

// stat of the path, or the two lines of the failing examination.
struct stat 路径状态(const 字符串& 路径, const char* 行格式, const char* 消息) {
  struct stat 状态;
  if (stat(路径.c_str(), &状态) != 0) {
    std::fprintf(stderr, 行格式, 显示控制字符(路径.c_str()).c_str());
    原生失败(消息);
  }
  return 状态;
}

bool 可执行(const char* 路径) {
  struct stat 状态;
  return stat(路径, &状态) == 0 && S_ISREG(状态.st_mode) && access(路径, X_OK) == 0;
}

混合数组引用类 对子数组(爻 找到, 字符串 路径) {
  混合数组引用类 结果(2);
  结果.写(0, 找到);
  结果.写(1, std::move(路径));
  return 结果;
}

}  // namespace

爻 棠舟_路径是文件夹(const 字符串& 路径) {
  return S_ISDIR(路径状态(路径, "无法读取路径状态：%s\n", "判断路径是否为文件夹失败").st_mode);
}

爻 棠舟_路径是普通文件(const 字符串& 路径) {
  return S_ISREG(路径状态(路径, "无法读取路径状态：%s\n", "判断路径是否为普通文件失败").st_mode);
}

爻 棠舟_路径存在(const 字符串& 路径) {
  struct stat 状态;
  return stat(路径.c_str(), &状态) == 0;
}

整数 棠舟_获取文件修改时间(const 字符串& 路径) {
  return static_cast<整数>(路径状态(路径, "无法读取文件状态：%s\n", "获取文件修改时间失败").st_mtim.tv_sec);
}

字符串 棠舟_获取当前工作目录() {
  constexpr std::size_t 缓冲大小 = 1024;
  char* 缓冲 = static_cast<char*>(std::malloc(缓冲大小));
  if (缓冲 == nullptr) 原生失败("无法为当前工作目录分配路径缓冲区");
  if (getcwd(缓冲, 缓冲大小) == nullptr) {
    std::free(缓冲);
    原生失败("无法获取当前工作目录");
  }
  字符串 目录(缓冲);
  std::free(缓冲);
  return 目录;
}

混合数组引用类 棠舟_切换当前工作目录(const 字符串& 路径) {
  混合数组引用类 结果(2);
  if (chdir(路径.c_str()) == 0) {
    结果.写(0, 整数{0});
    结果.写(1, 字符串());
    return 结果;
  }
  const int 错误号 = errno;
  结果.写(0, 整数{错误号});
  结果.写(1, 字符串(std::strerror(错误号)));
  return 结果;
}

爻 棠舟_路径可执行(const 字符串& 路径) { return 可执行(路径.c_str()); }

// A name with "/" is taken as a path. Otherwise the entries of PATH are tried
// in order (an empty entry is the current folder). The current folder is not
// tried first: a program planted there must not shadow the one on PATH.
混合数组引用类 棠舟_查找可执行程序(const 字符串& 名称) {
  const char* 名 = 名称.c_str();
  if (std::strchr(名, '/') != nullptr) return 可执行(名) ? 对子数组(阳, 名) : 对子数组(阴, 字符串());
  const char* 搜索路径 = std::getenv("PATH");
  if (搜索路径 == nullptr) 搜索路径 = "/usr/local/bin:/usr/bin:/bin";
  const std::size_t 名长 = std::strlen(名);
  // Room for the longest entry (or "."), "/", the name and the final NUL.
  char* 候选 = static_cast<char*>(std::malloc(std::strlen(搜索路径) + 名长 + 3));
  if (候选 == nullptr) 原生失败("查找可执行程序时无法分配内存");
  for (const char* 项 = 搜索路径;;) {
    const char* 项末 = std::strchr(项, ':');
    if (项末 == nullptr) 项末 = 项 + std::strlen(项);
    std::size_t 长 = static_cast<std::size_t>(项末 - 项);
    if (长 == 0) {
      候选[0] = '.';
      长 = 1;
    } else {
      std::memcpy(候选, 项, 长);
    }
    候选[长] = '/';
    std::memcpy(候选 + 长 + 1, 名, 名长 + 1);
    if (可执行(候选)) {
      字符串 找到(候选);
      std::free(候选);
      return 对子数组(阳, std::move(找到));
    }
    if (*项末 == '\0') break;
    项 = 项末 + 1;
  }
  std::free(候选);
  return 对子数组(阴, 字符串());
}

}  // namespace 棠舟
