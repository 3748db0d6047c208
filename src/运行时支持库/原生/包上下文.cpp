/*
 * Keeps texts in numbered files so that equal texts share one path. The directories are made
 * first; then one exclusive flock covers both the search and the write, so two callers cannot pick
 * the same free number or compare against a file still being written. Paths stay relative to the
 * current directory until the last step resolves them.
 */
#include "运行时支持库/原生/包上下文.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {

namespace {

const char* const 上下文目录 = ".tzbuild/棠构上下文";

// EEXIST is accepted so that repeated calls succeed; lstat then rejects a symbolic link or plain
// file standing at that name.
void 确保目录(const char* 路径) {
  if (::mkdir(路径, 0700) != 0 && errno != EEXIST) 原生失败("无法创建包上下文目录");
  struct stat 状态;
  if (::lstat(路径, &状态) != 0 || !S_ISDIR(状态.st_mode)) 原生失败("包上下文目录不是普通目录");
}

// 阳 when the open file is a regular file holding exactly the text. A read
// error or an early end counts as a difference.
爻 内容相同(int 描述符, const 字符串& 文本) {
  struct stat 状态;
  if (::fstat(描述符, &状态) != 0 || !S_ISREG(状态.st_mode)) return 阴;
  // With sizes equal, the loop can stop at the text's end; an empty text matches an empty file
  // without a read.
  if (static_cast<unsigned long long>(状态.st_size) != 文本.size()) return 阴;
  char 缓冲[4096];
  std::size_t 已比 = 0;
  while (已比 < 文本.size()) {
    std::size_t 要读 = 文本.size() - 已比;
    if (要读 > sizeof 缓冲) 要读 = sizeof 缓冲;
    const ssize_t 读得 = ::read(描述符, 缓冲, 要读);
    if (读得 < 0 && errno == EINTR) continue;
    if (读得 <= 0) return 阴;
    if (文本.compare(已比, static_cast<std::size_t>(读得), 缓冲, static_cast<std::size_t>(读得)) != 0) return 阴;
    已比 += static_cast<std::size_t>(读得);
  }
  return 阳;
}

std::string 编号路径(unsigned long long n) { return std::string(上下文目录) + "/" + std::to_string(n) + ".上下文"; }

}  // namespace

字符串 棠舟_存放包上下文(const 字符串& 文本) {
  确保目录(".tzbuild");
  确保目录(上下文目录);
  const std::string 锁路径 = std::string(上下文目录) + "/锁";
  const int 锁 = ::open(锁路径.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (锁 < 0) 原生失败("无法打开包上下文锁");
  while (::flock(锁, LOCK_EX) != 0) {
    if (errno != EINTR) 原生失败("无法取得包上下文锁");
  }
  std::string 路径;
  bool 已存在 = false;
  for (unsigned long long n = 1;; ++n) {
    路径 = 编号路径(n);
    const int 描述符 = ::open(路径.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (描述符 < 0) {
      // The first missing number ends the search and leaves 路径 naming it: if 1 and 2 hold other
      // texts, 3 is created.
      if (errno == ENOENT) break;
      原生失败("无法读取包上下文");
    }
    const 爻 相同 = 内容相同(描述符, 文本);
    ::close(描述符);
    if (相同) {
      已存在 = true;
      break;
    }
  }
  if (!已存在) {
    const int 描述符 = ::open(路径.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (描述符 < 0) 原生失败("无法创建包上下文");
    std::size_t 已写 = 0;
    while (已写 < 文本.size()) {
      const ssize_t 写得 = ::write(描述符, 文本.data() + 已写, 文本.size() - 已写);
      if (写得 < 0 && errno == EINTR) continue;
      if (写得 <= 0) {
        ::close(描述符);
        ::unlink(路径.c_str());
        原生失败("无法写入包上下文");
      }
      已写 += static_cast<std::size_t>(写得);
    }
    // close may report a write error that came late, so the file is removed here too.
    if (::close(描述符) != 0) {
      ::unlink(路径.c_str());
      原生失败("无法保存包上下文");
    }
  }
  ::close(锁);
  // Given a null buffer, realpath allocates the result, which is copied before being freed.
  char* 规范 = ::realpath(路径.c_str(), nullptr);
  if (规范 == nullptr) 原生失败("无法定位包上下文");
  字符串 结果(规范);
  std::free(规范);
  return 结果;
}

}  // namespace 棠舟
