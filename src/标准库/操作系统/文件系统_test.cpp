#include "标准库/操作系统/文件系统.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"

namespace 棠舟 {
namespace {

using 测试::临时文件夹;
using 测试::分叉运行;

std::string 原样读(const std::string& 路径) {
  std::string 内容;
  int 描述符 = open(路径.c_str(), O_RDONLY);
  char 缓冲[4096];
  ssize_t 读到;
  while ((读到 = read(描述符, 缓冲, sizeof 缓冲)) > 0) 内容.append(缓冲, static_cast<std::size_t>(读到));
  close(描述符);
  return 内容;
}

void 原样写(const std::string& 路径, const std::string& 内容, mode_t 权限 = 0644) {
  int 描述符 = open(路径.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 权限);
  ASSERT_GE(描述符, 0) << 路径;
  ASSERT_EQ(write(描述符, 内容.data(), 内容.size()), static_cast<ssize_t>(内容.size()));
  close(描述符);
  chmod(路径.c_str(), 权限);
}

// The names in the order the system's own readdir gives them.
std::vector<std::string> 系统列出(const std::string& 路径) {
  std::vector<std::string> 名字;
  DIR* d = opendir(路径.c_str());
  while (const dirent* 项 = readdir(d)) 名字.emplace_back(项->d_name);
  closedir(d);
  return 名字;
}

std::vector<std::string> 成向量(const 列<字符串>& l) { return std::vector<std::string>(l.begin(), l.end()); }

// Sets or unsets an environment variable for the life of the object.
class 临时环境变量 {
 public:
  临时环境变量(const char* 名, const char* 值) : 名_(名) {
    if (const char* 原 = std::getenv(名)) 原值_ = 原;
    if (值) {
      setenv(名, 值, 1);
    } else {
      unsetenv(名);
    }
  }
  ~临时环境变量() {
    if (原值_) {
      setenv(名_.c_str(), 原值_->c_str(), 1);
    } else {
      unsetenv(名_.c_str());
    }
  }

 private:
  std::string 名_;
  std::optional<std::string> 原值_;
};

// Changes the working directory for the life of the object.
class 临时工作目录 {
 public:
  explicit 临时工作目录(const std::string& 目录) {
    char 缓冲[4096];
    原_ = getcwd(缓冲, sizeof 缓冲);
    EXPECT_EQ(chdir(目录.c_str()), 0);
  }
  ~临时工作目录() { EXPECT_EQ(chdir(原_.c_str()), 0); }

 private:
  std::string 原_;
};

TEST(文件系统, 文本与字节写入及读出) {
  临时文件夹 夹;
  const std::string 含零(std::string("a\0b\0", 4));

  写文件(夹.下("文本"), 含零);
  EXPECT_BYTES(原样读(夹.下("文本")), "a");  // the text up to its first NUL

  写文件(夹.下("零开头"), std::string("\0x", 2));
  EXPECT_BYTES(原样读(夹.下("零开头")), "");

  写文件字节串(夹.下("字节"), 含零);
  EXPECT_BYTES(原样读(夹.下("字节")), 含零);  // every byte
  EXPECT_BYTES(读文件(夹.下("字节")), 含零);
  EXPECT_BYTES(读文件字节串(夹.下("字节")), 含零);

  原样写(夹.下("长"), "一段更长的旧内容");
  写文件(夹.下("长"), "新");
  EXPECT_BYTES(读文件(夹.下("长")), "新");  // truncated
  写文件字节串(夹.下("长"), "");
  EXPECT_BYTES(读文件字节串(夹.下("长")), "");

  // A NUL inside a path ends it.
  EXPECT_BYTES(读文件(夹.下("字节") + std::string("\0后面", 7)), 含零);

  EXPECT_EQ(&读, &读文件);
}

TEST(文件系统, 写入时创建缺失的父文件夹) {
  临时文件夹 夹;
  写文件(夹.下("out/a/b.txt"), "甲");
  EXPECT_TRUE(路径是文件夹(夹.下("out")));
  EXPECT_TRUE(路径是文件夹(夹.下("out/a")));
  EXPECT_BYTES(读文件(夹.下("out/a/b.txt")), "甲");

  // Existing folders and doubled separators are harmless.
  写文件字节串(夹.下("out//a/c//d.bin"), std::string("\0", 1));
  EXPECT_BYTES(读文件字节串(夹.下("out/a/c/d.bin")), std::string("\0", 1));

  // A name without "/" creates no folder.
  临时工作目录 在(夹.路径());
  写文件("单名", "乙");
  EXPECT_BYTES(原样读(夹.下("单名")), "乙");
  EXPECT_EQ(系统列出(夹.路径()).size(), 4u);  // ".", "..", out, 单名
}

TEST(文件系统, 读文件夹列出全部条目按系统顺序) {
  临时文件夹 夹;
  EXPECT_EQ(成向量(读文件夹(夹.路径())), 系统列出(夹.路径()));
  std::vector<std::string> 空 = 成向量(读文件夹(夹.路径()));
  std::sort(空.begin(), 空.end());
  EXPECT_EQ(空, (std::vector<std::string>{".", ".."}));

  // More than the table's first 32 rooms, so it grows.
  for (int i = 0; i < 40; ++i) 原样写(夹.下("文件" + std::to_string(i)), "");
  mkdir(夹.下("子夹").c_str(), 0755);
  const std::vector<std::string> 名字 = 成向量(读文件夹(夹.路径()));
  EXPECT_EQ(名字, 系统列出(夹.路径()));
  EXPECT_EQ(名字.size(), 43u);
}

TEST(文件系统, 路径的种类) {
  临时文件夹 夹;
  原样写(夹.下("文件"), "x");
  原样写(夹.下("程序"), "#!/bin/sh\n", 0755);
  mkdir(夹.下("夹").c_str(), 0755);
  symlink(夹.下("夹").c_str(), 夹.下("夹链").c_str());
  symlink(夹.下("没有").c_str(), 夹.下("断链").c_str());

  struct 例 {
    const char* 名;
    爻 存在, 是文件夹, 是普通文件, 可执行;
  };
  const 例 各例[] = {
      {"文件", 阳, 阴, 阳, 阴}, {"程序", 阳, 阴, 阳, 阳},
      {"夹", 阳, 阳, 阴, 阴},    // a folder with execute permission is not executable
      {"夹链", 阳, 阳, 阴, 阴},  // links are followed
      {"断链", 阴, 阴, 阴, 阴}, {"没有", 阴, 阴, 阴, 阴},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.名);
    const std::string p = 夹.下(e.名);
    EXPECT_EQ(路径存在(p), e.存在);
    EXPECT_EQ(路径可执行(p), e.可执行);
    if (e.存在) {
      EXPECT_EQ(路径是文件夹(p), e.是文件夹);
      EXPECT_EQ(其文件夹乎(p), e.是文件夹);
      EXPECT_EQ(路径是普通文件(p), e.是普通文件);
    }
  }
}

TEST(文件系统, 修改时间取整秒) {
  临时文件夹 夹;
  原样写(夹.下("文件"), "x");
  const timespec 时间[2] = {{1234567890, 900000000}, {1234567890, 900000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, 夹.下("文件").c_str(), 时间, 0), 0);
  EXPECT_EQ(获得文件修改时间(夹.下("文件")), 1234567890);
}

TEST(文件系统, 切换与获取当前路径) {
  临时文件夹 夹;
  char* 真 = realpath(夹.路径().c_str(), nullptr);
  const std::string 真路径 = 真;
  std::free(真);
  const std::string 原 = 获取当前路径(元);

  EXPECT_EQ(切换当前路径(夹.下("没有")), (std::pair<整数, 字符串>(ENOENT, std::strerror(ENOENT))));
  EXPECT_EQ(获取当前路径(), 原);  // unchanged

  EXPECT_EQ(切换当前路径(夹.路径()), (std::pair<整数, 字符串>(0, "")));
  EXPECT_EQ(获取当前路径(), 真路径);
  EXPECT_EQ(切换当前路径(原).first, 0);
}

TEST(文件系统, 查找可执行程序只搜索路径变量) {
  临时文件夹 夹;
  mkdir(夹.下("甲").c_str(), 0755);
  mkdir(夹.下("乙").c_str(), 0755);
  mkdir(夹.下("丙").c_str(), 0755);
  mkdir(夹.下("工作").c_str(), 0755);
  原样写(夹.下("乙/工具"), "", 0755);
  原样写(夹.下("丙/工具"), "", 0755);
  原样写(夹.下("甲/非程序"), "", 0644);
  mkdir(夹.下("甲/是夹").c_str(), 0755);
  原样写(夹.下("乙/是夹"), "", 0755);
  原样写(夹.下("工作/工具"), "", 0755);  // planted in the working directory
  原样写(夹.下("工作/只在此"), "", 0755);
  临时工作目录 在(夹.下("工作"));

  const std::string 搜索 = 夹.下("甲") + ":" + 夹.下("乙") + ":" + 夹.下("丙");
  struct 例 {
    std::string 搜索路径, 名称;
    std::pair<爻, 字符串> 结果;
  };
  const 例 各例[] = {
      {搜索, "工具", {阳, 夹.下("乙/工具")}},  // the first entry that has it, not ./工具
      {搜索, "非程序", {阴, ""}},
      {搜索, "是夹", {阳, 夹.下("乙/是夹")}},  // a folder of that name is passed over
      {搜索, "只在此", {阴, ""}},
      {":" + 夹.下("乙"), "工具", {阳, "./工具"}},  // an empty entry is the working directory
      {夹.下("甲") + ":", "只在此", {阳, "./只在此"}},
      {搜索, "./只在此", {阳, "./只在此"}},  // a name with "/" is a path
      {搜索, 夹.下("乙/工具"), {阳, 夹.下("乙/工具")}},
      {搜索, 夹.下("甲/非程序"), {阴, ""}},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.搜索路径 + " " + e.名称);
    临时环境变量 路径("PATH", e.搜索路径.c_str());
    EXPECT_EQ(查找可执行程序(e.名称), e.结果);
  }

  // Without PATH the default list is searched.
  临时环境变量 无路径("PATH", nullptr);
  const auto [找到, 路径] = 查找可执行程序("sh");
  EXPECT_TRUE(找到);
  EXPECT_TRUE(路径 == "/usr/local/bin/sh" || 路径 == "/usr/bin/sh" || 路径 == "/bin/sh") << 路径;
}

// Every failure ends the process: the line naming the path, the message,
// status 1.
TEST(文件系统, 失败时的诊断行与消息) {
  临时文件夹 夹;
  原样写(夹.下("文件"), "x");
  mkdir(夹.下("夹").c_str(), 0755);
  原样写(夹.下("夹/内"), "x");
  mkdir(夹.下("out").c_str(), 0755);
  原样写(夹.下("out/a"), "一个文件，不是文件夹");
  symlink("/dev/full", 夹.下("满").c_str());
  const std::string 没有 = 夹.下("没有");

  struct 例 {
    const char* 名;
    std::function<void()> 做;
    std::string 标准错误;
  };
  const std::vector<例> 各例 = {
      {"读文件", [&] { 读文件(没有); }, "无法打开文件：" + 没有 + "\n读取文件失败\n"},
      {"读文件字节串", [&] { 读文件字节串(没有); }, "无法打开文件：" + 没有 + "\n读取文件字节串失败\n"},
      // A folder opens, but is no file to read, whatever its seek reports.
      {"读文件 文件夹", [&] { 读文件(夹.下("夹")); }, "无法读取文件：" + 夹.下("夹") + "\n读取文件失败\n"},
      {"读文件字节串 文件夹", [&] { 读文件字节串(夹.下("夹")); },
       "无法读取文件：" + 夹.下("夹") + "\n读取文件字节串时未能读完整个文件\n"},
      {"读文件 根文件夹", [&] { 读文件("/"); }, "无法读取文件：/\n读取文件失败\n"},
      {"删文件", [&] { 删文件(没有); }, "无法删除文件：" + 没有 + "\n删除文件失败\n"},
      {"删文件 非空文件夹", [&] { 删文件(夹.下("夹")); }, "无法删除文件：" + 夹.下("夹") + "\n删除文件失败\n"},
      {"写文件 父为文件", [&] { 写文件(夹.下("out/a/b.txt"), "x"); },
       "无法递归创建文件夹：" + 夹.下("out/a/b.txt") + "\n创建文件夹失败\n"},
      {"写文件字节串 父为文件", [&] { 写文件字节串(夹.下("out/a/b/c"), "x"); },
       "无法递归创建文件夹：" + 夹.下("out/a/b/c") + "\n创建文件夹失败\n"},
      {"写文件 到文件夹", [&] { 写文件(夹.下("夹"), "x"); }, "无法打开文件：" + 夹.下("夹") + "\n写入文件失败\n"},
      {"写文件字节串 到文件夹", [&] { 写文件字节串(夹.下("夹"), "x"); },
       "无法打开文件：" + 夹.下("夹") + "\n写入文件字节串失败\n"},
      // The full disk shows only when the buffer is flushed at close.
      {"写文件 满", [&] { 写文件(夹.下("满"), "x"); }, "无法写入文件：" + 夹.下("满") + "\n写入文件失败\n"},
      {"写文件字节串 满 关闭时", [&] { 写文件字节串(夹.下("满"), "x"); }, "关闭已写入文件失败\n"},
      {"写文件字节串 满 写入时", [&] { 写文件字节串(夹.下("满"), std::string(1 << 20, 'x')); },
       "无法写入文件：" + 夹.下("满") + "\n写入文件字节串失败\n"},
      {"读文件夹", [&] { 读文件夹(没有); }, "无法打开文件夹：" + 没有 + "\n无法读取文件夹\n"},
      {"读文件夹 文件", [&] { 读文件夹(夹.下("文件")); }, "无法打开文件夹：" + 夹.下("文件") + "\n无法读取文件夹\n"},
      {"路径是文件夹", [&] { 路径是文件夹(没有); }, "无法读取路径状态：" + 没有 + "\n判断路径是否为文件夹失败\n"},
      {"其文件夹乎", [&] { 其文件夹乎(没有); }, "无法读取路径状态：" + 没有 + "\n判断路径是否为文件夹失败\n"},
      {"路径是普通文件", [&] { 路径是普通文件(没有); }, "无法读取路径状态：" + 没有 + "\n判断路径是否为普通文件失败\n"},
      {"获得文件修改时间", [&] { 获得文件修改时间(没有); }, "无法读取文件状态：" + 没有 + "\n获取文件修改时间失败\n"},
      // A stream whose size cannot be found by seeking is not read.
      {"读文件 管道",
       [&] {
         int 管[2];
         if (pipe(管) != 0) return;
         读文件("/proc/self/fd/" + std::to_string(管[0]));
       },
       "读取文件失败\n"},
      {"读文件字节串 管道",
       [&] {
         int 管[2];
         if (pipe(管) != 0) return;
         读文件字节串("/proc/self/fd/" + std::to_string(管[0]));
       },
       "读取文件字节串时无法确定文件大小\n"},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(e.名);
    const 测试::子进程结果 r = 分叉运行(e.做);
    EXPECT_EQ(r.状态, 1);
    EXPECT_BYTES(r.标准错误, e.标准错误);
    EXPECT_BYTES(r.标准输出, "");
  }
  // Nothing was made where the folder could not be.
  EXPECT_TRUE(路径是普通文件(夹.下("out/a")));
}

// Only folders are refused: a device reads as it always has.
TEST(文件系统, 空设备读作空文字) {
  EXPECT_BYTES(读文件("/dev/null"), "");
  EXPECT_BYTES(读文件字节串("/dev/null"), "");
}

// A file whose size says more than it holds, like a file that shrank after
// its size was taken: the text read gives what there is, the byte read
// insists on the whole.
TEST(文件系统, 内容少于大小的文件) {
  const std::string 路径 = "/sys/devices/system/cpu/online";
  struct stat 状态;
  if (stat(路径.c_str(), &状态) != 0 || 状态.st_size == 0) GTEST_SKIP() << 路径 << " has no size here";
  const std::string 内容 = 原样读(路径);
  ASSERT_LT(内容.size(), static_cast<std::size_t>(状态.st_size));
  EXPECT_BYTES(读文件(路径), 内容);
  const 测试::子进程结果 r = 分叉运行([&] { 读文件字节串(路径); });
  EXPECT_EQ(r.状态, 1);
  EXPECT_BYTES(r.标准错误, "读取文件字节串时未能读完整个文件\n");
}

// The stream read the text read once was for every file: it stands beside
// the descriptor read that plain files now take, which must give the same
// bytes, the kinds of file it hands back to the stream included.
std::string 流式读(const std::string& 路径) {
  std::FILE* 文件 = std::fopen(路径.c_str(), "rb");
  if (文件 == nullptr) return "<open>";
  struct stat 状态;
  if (fstat(fileno(文件), &状态) == 0 && S_ISDIR(状态.st_mode)) {
    std::fclose(文件);
    return "<folder>";
  }
  const long 大小 = std::fseek(文件, 0, SEEK_END) == 0 ? std::ftell(文件) : -1;
  if (大小 < 0) {
    std::fclose(文件);
    return "<seek>";
  }
  std::rewind(文件);
  std::string 内容(static_cast<std::size_t>(大小), '\0');
  内容.resize(std::fread(内容.data(), 1, 内容.size(), 文件));
  std::fclose(文件);
  return 内容;
}

TEST(文件系统, 读文件与流式读取所得相同) {
  临时文件夹 夹;
  std::string 杂(70000, '\0');
  for (std::size_t i = 0; i < 杂.size(); ++i) 杂[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  std::vector<std::string> 路径们;
  for (const std::size_t 长 : {0u, 1u, 327u, 4095u, 4096u, 4097u, 65536u, 70000u}) {
    路径们.push_back(夹.下("长" + std::string(1, 'x')) + std::to_string(长));
    原样写(路径们.back(), 杂.substr(0, 长));
  }
  原样写(夹.下("含零"), std::string("a\0b\0\0c", 6));
  路径们.push_back(夹.下("含零"));
  // A plain file of size 0 with content, a file whose size says more than it
  // holds, a device: each reads as the stream reads it.
  for (const char* 特殊 : {"/proc/self/cmdline", "/sys/devices/system/cpu/online", "/dev/null", "/dev/zero"}) {
    struct stat 状态;
    if (stat(特殊, &状态) == 0) 路径们.push_back(特殊);
  }
  for (const std::string& 路径 : 路径们) {
    SCOPED_TRACE(路径);
    EXPECT_BYTES(读文件(路径), 流式读(路径));
  }
}

// Makes folders below the current one until the working directory's path is
// 目标 bytes long and moves into them; false when that cannot be done.
bool 走到路径长度(std::size_t 目标) {
  char 缓冲[4096];
  if (getcwd(缓冲, sizeof 缓冲) == nullptr) return false;
  std::size_t 长 = std::strlen(缓冲);
  while (长 < 目标) {
    const std::size_t 余 = 目标 - 长;  // each step adds "/" and a name
    const std::size_t 名长 = 余 - 1 <= 200 ? 余 - 1 : (余 - 201 >= 2 ? 200 : 100);
    if (名长 == 0) return false;
    const std::string 名(名长, 'd');
    if ((mkdir(名.c_str(), 0755) != 0 && errno != EEXIST) || chdir(名.c_str()) != 0) return false;
    长 += 名长 + 1;
  }
  return 长 == 目标;
}

// The buffer is 1024 bytes: a path of 1023 bytes and its NUL fit, 1024 do not.
TEST(文件系统, 当前路径的缓冲区为1024字节) {
  临时文件夹 夹;
  char* 真 = realpath(夹.路径().c_str(), nullptr);
  const std::string 真路径 = 真;
  std::free(真);
  ASSERT_LT(真路径.size(), 900u);

  const 测试::子进程结果 能 = 分叉运行([&] {
    if (chdir(真路径.c_str()) != 0 || !走到路径长度(1023)) return;
    std::fputs(获取当前路径().c_str(), stdout);
  });
  EXPECT_EQ(能.状态, 0);
  EXPECT_EQ(能.标准输出.size(), 1023u);
  EXPECT_BYTES(能.标准输出.substr(0, 真路径.size() + 1), 真路径 + "/");

  const 测试::子进程结果 不能 = 分叉运行([&] {
    if (chdir(真路径.c_str()) != 0 || !走到路径长度(1024)) return;
    获取当前路径();
  });
  EXPECT_EQ(不能.状态, 1);
  EXPECT_BYTES(不能.标准错误, "无法获取当前工作目录\n");
  EXPECT_BYTES(不能.标准输出, "");
}

}  // namespace
}  // namespace 棠舟
