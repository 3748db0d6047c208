#include "运行时支持库/原生/真实路径.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {

字符串 棠舟_取得真实路径(const 字符串& 路径) {
  char* 结果 = ::realpath(路径.c_str(), nullptr);
  if (结果 == nullptr) 原生失败("无法取得真实路径");
  字符串 所得(结果);
  std::free(结果);
  return 所得;
}

爻 棠舟_路径为符号链接(const 字符串& 路径) {
  struct stat 状态;
  if (::lstat(路径.c_str(), &状态) != 0) {
    if (errno == ENOENT) return 阴;
    原生失败("无法检查路径的符号链接状态");
  }
  return S_ISLNK(状态.st_mode);
}

}  // namespace 棠舟
