#include "运行时支持库/原生/文件.hpp"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "运行时支持库/原生/失败.hpp"

namespace 棠舟 {
namespace {

// The path up to its first NUL, escaped as every printed line is.
void 写路径行(const char* 格式, const 字符串& 路径) { std::fprintf(stderr, 格式, 显示控制字符(路径.c_str()).c_str()); }

// A folder opens for reading but has no bytes to give: its seek reports a
// size that no read delivers. It ends the read naming its path.
void 拒绝文件夹(std::FILE* 文件, const 字符串& 路径, const char* 消息) {
  struct stat 状态;
  if (fstat(fileno(文件), &状态) != 0 || !S_ISDIR(状态.st_mode)) return;
  std::fclose(文件);
  写路径行("无法读取文件：%s\n", 路径);
  原生失败(消息);
}

// mkdir on every prefix of the folder path that ends before a "/" (from its
// second byte on, so a leading "/" is never a separator) and on the whole
// path. A prefix that already exists as a folder is fine, so doubled
// separators are harmless. The path is cut in place and restored. 0 or the
// error number.
int 递归创建文件夹(char* 文件夹, std::size_t 长) {
  for (std::size_t i = 1; i <= 长; ++i) {
    if (i < 长 && 文件夹[i] != '/') continue;
    const char 原字节 = 文件夹[i];
    文件夹[i] = '\0';
    int 错误号 = 0;
    if (mkdir(文件夹, 0777) != 0) {
      错误号 = errno;
      if (错误号 == EEXIST) {
        struct stat 状态;
        if (stat(文件夹, &状态) != 0) {
          错误号 = errno;
        } else {
          错误号 = S_ISDIR(状态.st_mode) ? 0 : ENOTDIR;
        }
      }
    }
    文件夹[i] = 原字节;
    if (错误号 != 0) return 错误号;
  }
  return 0;
}

// The folders before the path's last "/" (none without one, and none for a
// file directly in the root folder).
void 创建父文件夹(const 字符串& 路径, const char* 复制失败消息) {
  char* 副本 = strdup(路径.c_str());
  if (副本 == nullptr) 原生失败(复制失败消息);
  char* 末分隔符 = std::strrchr(副本, '/');
  int 错误号 = 0;
  if (末分隔符 != nullptr) {
    *末分隔符 = '\0';
    错误号 = 递归创建文件夹(副本, static_cast<std::size_t>(末分隔符 - 副本));
  }
  std::free(副本);
  if (错误号 != 0) {
    写路径行("无法递归创建文件夹：%s\n", 路径);
    原生失败("创建文件夹失败");
  }
}

}  // namespace

namespace {

// The bytes read, once the reading is over: both reads end the same way.
字符串 交出读得(char* 缓冲, std::size_t 读到, bool 出错) {
  if (出错) {
    std::free(缓冲);
    原生失败("读取文件失败");
  }
  if (读到 > 字节串长度上限) {
    std::free(缓冲);
    原生失败("字节串长度超过运行时上限");
  }
  字符串 内容(缓冲, 读到);
  std::free(缓冲);
  return 内容;
}

// The stream read, for what is not a plain file: a folder is refused, a
// stream whose size cannot be found by seeking (a pipe, a terminal) is not
// read at all, so the read always stays within the buffer.
字符串 读流(std::FILE* 文件, const 字符串& 路径, std::size_t 上限, bool& 超限) {
  拒绝文件夹(文件, 路径, "读取文件失败");
  long 大小 = std::fseek(文件, 0, SEEK_END) == 0 ? std::ftell(文件) : -1;
  if (大小 < 0) {
    std::fclose(文件);
    原生失败("读取文件失败");
  }
  if (static_cast<unsigned long>(大小) > 上限) {
    std::fclose(文件);
    超限 = true;
    return 字符串();
  }
  std::rewind(文件);
  char* 缓冲 = static_cast<char*>(std::malloc(static_cast<std::size_t>(大小) + 1));
  if (缓冲 == nullptr) {
    std::fclose(文件);
    原生失败("读取文件时无法分配内存");
  }
  // A file that shrank meanwhile gives fewer bytes; a read error must not
  // pass a shortened file off as the whole.
  const std::size_t 读到 = std::fread(缓冲, 1, static_cast<std::size_t>(大小), 文件);
  const bool 出错 = std::ferror(文件) != 0;
  std::fclose(文件);
  return 交出读得(缓冲, 读到, 出错);
}

constexpr std::size_t 小文件上限 = std::size_t{1} << 20;

// As the stream does: read until the size is reached or the file ends (it
// shrank meanwhile); an error, even an interrupted read, fails. The bytes
// read, and whether a read failed.
std::pair<std::size_t, bool> 读满(int 描述符, char* 到, std::size_t 大小) {
  std::size_t 读到 = 0;
  while (读到 < 大小) {
    const ssize_t n = read(描述符, 到 + 读到, 大小 - 读到);
    if (n < 0) return {读到, true};
    if (n == 0) break;
    读到 += static_cast<std::size_t>(n);
  }
  return {读到, false};
}

}  // namespace

namespace {

// A plain file, the common case, is read straight from its descriptor: the
// stream would find the same size (its seek to the end of a plain file takes
// the size fstat gives) and read the same bytes, but with three more system
// calls and a buffer per file. Anything else takes the stream read. A size
// over 上限 is not read at all: 超限 is set and the text is "".
字符串 读取文件(const 字符串& 路径, std::size_t 上限, bool& 超限) {
  const int 描述符 = open(路径.c_str(), O_RDONLY);
  if (描述符 < 0) {
    写路径行("无法打开文件：%s\n", 路径);
    原生失败("读取文件失败");
  }
  struct stat 状态;
  if (fstat(描述符, &状态) != 0 || !S_ISREG(状态.st_mode) || 状态.st_size < 0 ||
      static_cast<std::uint64_t>(状态.st_size) > static_cast<std::uint64_t>(LONG_MAX)) {
    std::FILE* 文件 = fdopen(描述符, "rb");
    if (文件 == nullptr) {
      close(描述符);
      写路径行("无法打开文件：%s\n", 路径);
      原生失败("读取文件失败");
    }
    return 读流(文件, 路径, 上限, 超限);
  }
  const std::size_t 大小 = static_cast<std::size_t>(状态.st_size);
  if (大小 > 上限) {
    close(描述符);
    超限 = true;
    return 字符串();
  }
  // A small file goes straight into the text that is handed out: the same
  // reads and the same failures, without a second buffer and a copy.
  if (大小 <= 小文件上限) {
    字符串 内容;
    try {
      内容.resize(大小);
    } catch (const std::bad_alloc&) {
      close(描述符);
      原生失败("读取文件时无法分配内存");
    }
    const auto [读到, 出错] = 读满(描述符, 内容.data(), 大小);
    close(描述符);
    if (出错) 原生失败("读取文件失败");
    内容.resize(读到);
    return 内容;
  }
  char* 缓冲 = static_cast<char*>(std::malloc(大小 + 1));
  if (缓冲 == nullptr) {
    close(描述符);
    原生失败("读取文件时无法分配内存");
  }
  const auto [读到, 出错] = 读满(描述符, 缓冲, 大小);
  close(描述符);
  return 交出读得(缓冲, 读到, 出错);
}

}  // namespace

字符串 棠舟_同步读取文件(const 字符串& 路径) {
  bool 超限 = false;
  return 读取文件(路径, SIZE_MAX, 超限);
}

std::optional<字符串> 棠舟_同步读取有限文件(const 字符串& 路径, std::size_t 上限) {
  bool 超限 = false;
  字符串 内容 = 读取文件(路径, 上限, 超限);
  if (超限) return std::nullopt;
  return 内容;
}

有 棠舟_同步删除文件(const 字符串& 路径) {
  if (std::remove(路径.c_str()) != 0) {
    写路径行("无法删除文件：%s\n", 路径);
    原生失败("删除文件失败");
  }
  return 元;
}

有 棠舟_同步写入文件(const 字符串& 路径, const 字符串& 文本) {
  创建父文件夹(路径, "写入文件失败");
  std::FILE* 文件 = std::fopen(路径.c_str(), "w");
  if (文件 == nullptr) {
    写路径行("无法打开文件：%s\n", 路径);
    原生失败("写入文件失败");
  }
  // A failure that only shows when the buffer is flushed at close (a full
  // disk) is a failed write too.
  const bool 写成 = std::fputs(文本.c_str(), 文件) >= 0;
  if (!写成 || std::fclose(文件) != 0) {
    写路径行("无法写入文件：%s\n", 路径);
    原生失败("写入文件失败");
  }
  return 元;
}

字符串 棠舟_同步读取文件字节串(const 字符串& 路径) {
  std::FILE* 文件 = std::fopen(路径.c_str(), "rb");
  if (文件 == nullptr) {
    写路径行("无法打开文件：%s\n", 路径);
    原生失败("读取文件字节串失败");
  }
  拒绝文件夹(文件, 路径, "读取文件字节串时未能读完整个文件");
  auto 失败 = [&](const char* 消息) {
    std::fclose(文件);
    原生失败(消息);
  };
  if (std::fseek(文件, 0, SEEK_END) != 0) 失败("读取文件字节串时无法确定文件大小");
  const long 位置 = std::ftell(文件);
  if (位置 < 0 || static_cast<std::uint64_t>(位置) >= 4294967296u) 失败("文件过大，无法读入字节串");
  if (std::fseek(文件, 0, SEEK_SET) != 0) 失败("读取文件字节串时无法回到文件开头");
  const std::size_t 大小 = static_cast<std::size_t>(位置);
  if (大小 == 4294967295u) 失败("字节串长度超过运行时上限");
  字符串 内容(大小, '\0');
  std::size_t 已读 = 0;
  while (已读 < 大小) {
    const std::size_t 读到 = std::fread(内容.data() + 已读, 1, 大小 - 已读, 文件);
    if (读到 == 0) 失败("读取文件字节串时未能读完整个文件");
    已读 += 读到;
  }
  if (std::fclose(文件) != 0) 原生失败("关闭已读取文件失败");
  return 内容;
}

有 棠舟_同步写入文件字节串(const 字符串& 路径, const 字符串& 字节) {
  创建父文件夹(路径, "写入文件字节串时无法复制文件名");
  std::FILE* 文件 = std::fopen(路径.c_str(), "wb");
  if (文件 == nullptr) {
    写路径行("无法打开文件：%s\n", 路径);
    原生失败("写入文件字节串失败");
  }
  std::size_t 已写 = 0;
  while (已写 < 字节.size()) {
    const std::size_t 写了 = std::fwrite(字节.data() + 已写, 1, 字节.size() - 已写, 文件);
    if (写了 == 0) {
      std::fclose(文件);
      写路径行("无法写入文件：%s\n", 路径);
      原生失败("写入文件字节串失败");
    }
    已写 += 写了;
  }
  if (std::fclose(文件) != 0) 原生失败("关闭已写入文件失败");
  return 元;
}

混合数组引用类 棠舟_同步列出文件夹(const 字符串& 路径) {
  DIR* 文件夹 = opendir(路径.c_str());
  if (文件夹 == nullptr) {
    写路径行("无法打开文件夹：%s\n", 路径);
    std::fflush(stderr);
    原生失败("无法读取文件夹");
  }
  constexpr std::uint64_t 条目上限 = std::uint64_t{1} << 59;
  std::size_t 容量 = 32, 个数 = 0;
  字符串* 条目 = new (std::nothrow) 字符串[容量];
  if (条目 == nullptr) 原生失败("无法分配目录条目");
  for (;;) {
    errno = 0;
    const dirent* 项 = readdir(文件夹);
    if (项 == nullptr) {
      const int 错误号 = errno;
      closedir(文件夹);
      if (错误号 != 0) 原生失败("读取目录条目失败");
      break;
    }
    if (个数 == 容量) {
      if (个数 >= 条目上限) 原生失败("目录条目过多");
      字符串* 更大 = new (std::nothrow) 字符串[容量 * 2];
      if (更大 == nullptr) 原生失败("无法扩展目录条目");
      for (std::size_t i = 0; i < 个数; ++i) 更大[i] = std::move(条目[i]);
      delete[] 条目;
      条目 = 更大;
      容量 *= 2;
    }
    条目[个数++] = 项->d_name;
  }
  const 整数 n = static_cast<整数>(个数);
  auto 元素 = 棠舟_新建未初始化引用数组<字符串>(n);
  for (std::size_t i = 0; i < 个数; ++i) 元素.写(static_cast<整数>(i), std::move(条目[i]));
  delete[] 条目;
  混合数组引用类 结果(2);
  结果.写(0, 元素);
  结果.写(1, n);
  return 结果;
}

}  // namespace 棠舟
