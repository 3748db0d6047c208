// The program the subprocess tests run: plain C++ on purpose, so that what the
// runners see is only what this program does, with nothing of the run-time's
// start-up in between. Its first argument names what to do; without one it
// exits with status 1 and writes nothing.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "proc_child.hpp"

using 测试::样式字节;

namespace {

// Writes everything, blocking; a full pipe simply waits for the reader.
void 全写(int 描述符, const char* 字节, std::size_t 个数) {
  while (个数 > 0) {
    ssize_t 写了 = write(描述符, 字节, 个数);
    if (写了 < 0) std::_Exit(70);
    字节 += 写了;
    个数 -= static_cast<std::size_t>(写了);
  }
}

void 全写(int 描述符, const std::string& 文字) { 全写(描述符, 文字.data(), 文字.size()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  const std::string 模式 = argv[1];

  if (模式 == "exit") {  // exit N
    return std::atoi(argv[2]);
  }
  if (模式 == "signal") {  // killed by signal N
    signal(std::atoi(argv[2]), SIG_DFL);
    raise(std::atoi(argv[2]));
    return 99;
  }
  if (模式 == "argv") {  // every argument vector entry, argv[0] included, each ended by a newline
    for (int i = 0; i < argc; ++i) {
      全写(1, argv[i], std::strlen(argv[i]));
      全写(1, "\n", 1);
    }
    return 0;
  }
  if (模式 == "write") {  // write OUT ERR STATUS: the two texts, then exit with the status
    全写(1, argv[2]);
    全写(2, argv[3]);
    return std::atoi(argv[4]);
  }
  if (模式 == "echo") {  // the arguments joined by spaces and a newline, like echo
    std::string 行;
    for (int i = 2; i < argc; ++i) {
      if (i > 2) 行 += ' ';
      行 += argv[i];
    }
    行 += '\n';
    全写(1, 行);
    return 0;
  }
  if (模式 == "nul") {  // texts with NUL bytes on both streams
    全写(1, "a\0b\0\0c", 6);
    全写(2, "\0x", 2);
    return 0;
  }
  if (模式 == "stdin") {  // copies standard input to standard output
    char 缓冲[4096];
    ssize_t 读到;
    while ((读到 = read(0, 缓冲, sizeof 缓冲)) > 0) 全写(1, 缓冲, static_cast<std::size_t>(读到));
    return 读到 < 0 ? 71 : 0;
  }
  if (模式 == "interleave") {  // interleave N: N bytes of the pattern on each stream, in alternating chunks
    const std::size_t 总数 = std::strtoull(argv[2], nullptr, 10);
    const std::size_t 块 = 4093;  // not a divisor of the pipe size, so chunks straddle reads
    std::string 出块, 错块;
    for (std::size_t 位置 = 0; 位置 < 总数; 位置 += 块) {
      const std::size_t 个数 = 总数 - 位置 < 块 ? 总数 - 位置 : 块;
      出块.resize(个数);
      错块.resize(个数);
      for (std::size_t i = 0; i < 个数; ++i) {
        出块[i] = 样式字节('o', 位置 + i);
        错块[i] = 样式字节('e', 位置 + i);
      }
      全写(1, 出块);
      全写(2, 错块);
    }
    return 0;
  }
  if (模式 == "grandchild") {  // leaves a process behind that writes later and keeps standard output open
    pid_t 进程 = fork();
    if (进程 < 0) return 72;
    if (进程 == 0) {
      usleep(300 * 1000);
      全写(1, "grandchild\n");
      std::_Exit(0);
    }
    全写(1, "child\n");
    return 0;
  }
  return 1;
}
