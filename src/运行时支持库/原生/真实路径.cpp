/*
 * Resolves paths through realpath, tests entries with lstat so that links are not followed, and
 * searches a folder and its ancestors for a name.
 */
#include "运行时支持库/原生/真实路径.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

字符串 棠舟_尝试取得真实路径(const 字符串& 路径) {
  char* 结果 = ::realpath(路径.c_str(), nullptr);
  if (结果 == nullptr) return 字符串();
  字符串 所得(结果);
  std::free(结果);
  return 所得;
}

爻 棠舟_路径有项(const 字符串& 路径) {
  struct stat 状态;
  return ::lstat(路径.c_str(), &状态) == 0;
}

// For "/a/b" and "x" this looks for x in "/", "/a" and "/a/b" in turn, holding one folder
// descriptor between rounds.
爻 棠舟_本层或上层有项(const 字符串& 文件夹, const 字符串& 名) {
  const 字符串 路径(文件夹.c_str());
  const 字符串 项名(名.c_str());
  int 层 = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::size_t 段首 = 1;
  for (;;) {
    // Catches a failed open of the root as well as a failed openat from the previous round.
    if (层 < 0) return 阳;
    struct stat 状态;
    if (::fstatat(层, 项名.c_str(), &状态, AT_SYMLINK_NOFOLLOW) == 0) {
      ::close(层);
      return 阳;
    }
    while (段首 < 路径.size() && 路径[段首] == '/') ++段首;
    if (段首 >= 路径.size()) {
      ::close(层);
      return 阴;
    }
    const std::size_t 段尾 = std::min(路径.find('/', 段首), 路径.size());
    const 字符串 段 = 路径.substr(段首, 段尾 - 段首);
    // O_NOFOLLOW makes a symbolic link in the path fail to open, so the next round answers 阳.
    const int 下层 = ::openat(层, 段.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(层);
    层 = 下层;
    段首 = 段尾;
  }
}

}  // namespace 棠舟
