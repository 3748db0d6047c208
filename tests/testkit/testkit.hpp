// Test support shared by every test binary: byte-exact text comparison with
// code points on a mismatch, child processes, temporary folders, small stacks.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace 测试 {

// Equal bytes; otherwise both texts with every character's code point.
::testing::AssertionResult 字节相同(const std::string& 实际, const std::string& 期望);
#define EXPECT_BYTES(实际, 期望) EXPECT_TRUE(::测试::字节相同((实际), (期望)))

// Names the cases of a parameterised test by their field 名 (ASCII letters,
// digits and underscores, as GoogleTest requires).
struct 按名 {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& 信息) const {
    return 信息.param.名;
  }
};

// Whether this build runs under AddressSanitizer, whose shadow memory and
// kept freed blocks put a program's peak resident size past any bound meant
// for the program as built for use.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool 有内存检查器 = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool 有内存检查器 = true;
#else
inline constexpr bool 有内存检查器 = false;
#endif
#else
inline constexpr bool 有内存检查器 = false;
#endif

// "U+4E2D U+6587 ..." for a text (bytes that are not UTF-8 show as \xNN).
std::string 码点(const std::string& 文字);

struct 子进程结果 {
  std::string 标准输出;
  std::string 标准错误;
  int 状态 = -1;  // exit status when it exited normally, else -1
  int 信号 = 0;   // the signal that ended it, else 0
};

// How long a child of a test may run before the test gives up on it: far
// past the slowest run under the sanitizers, so that only a hang meets it.
inline constexpr int 子进程时限秒 = 600;

// Reads the pipe ends 出 and 错 to their end into 结果's standard output and
// error while writing 输入 to 写端 (non-blocking; -1 for none) as fast as the
// other side takes it; closes all three. False when 时限秒 passed first.
bool 收集子进程输出(int 出, int 错, int 写端, const std::string& 输入, 子进程结果& 结果, int 时限秒 = 子进程时限秒);

// Waits for the child pid and records how it ended; one that ran out of time
// (按时 false) is killed first and fails the test with what it wrote.
void 收尾子进程(pid_t pid, bool 按时, 子进程结果& 结果, const std::string& 程序);

// The environment of a child: this process's, with 改动's entries put in
// place of the variables they name and the rest appended, as setenv would
// leave it. Built before fork, so that the child only duplicates descriptors
// and executes.
std::vector<std::string> 子进程环境(const std::map<std::string, std::string>& 改动);
// The texts as the null-ended pointer array that execve takes; it points
// into 文字们.
std::vector<char*> 指针表(std::vector<std::string>& 文字们);

// Runs a program to completion (argv[0] is the path), feeding 输入 on standard
// input; 环境's entries replace or add variables (an empty value sets the
// variable to ""). Gives up after 子进程时限秒.
子进程结果 运行程序(const std::vector<std::string>& 参数, const std::string& 输入 = "",
                    const std::map<std::string, std::string>& 环境 = {}, const std::string& 工作目录 = "");

// The helper child program built for the tests (ZADODU_TEST_HELPER).
std::string 子程序路径();
// The zadodu program (ZADODU_PROGRAM), for end-to-end tests.
std::string 主程序路径();

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object dies.
class 临时文件夹 {
 public:
  临时文件夹();
  ~临时文件夹();
  临时文件夹(const 临时文件夹&) = delete;
  临时文件夹& operator=(const 临时文件夹&) = delete;
  const std::string& 路径() const { return 路径_; }
  std::string 下(const std::string& 名) const { return 路径_ + "/" + 名; }

 private:
  std::string 路径_;
};

// Runs f on a thread with the given stack size and waits for it.
void 在小栈上运行(std::size_t 栈字节, const std::function<void()>& f);

// Captures what the process writes to standard output or error (file
// descriptors 1 or 2) while f runs.
std::string 捕获输出(int 描述符, const std::function<void()>& f);

}  // namespace 测试
