#include "启动.hpp"

#include <sys/resource.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <new>
#include <optional>

#include "dezo/入口.hpp"
#include "包配置/配置解析.hpp"
#include "拓展库/文本解析组合子/基础组合子.hpp"
#include "拓展库/癸象工具/癸象递归下降解析.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "构建基础/包上下文.hpp"
#include "标准库/控制/异步.hpp"
#include "标准库/数据结构/特殊字符.hpp"
#include "标准库/操作系统/路径.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.hpp"
#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/总集.hpp"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.hpp"
#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"
#include "编译器核心/编译步骤/语法分析/函数合集.hpp"
#include "编译器核心/编译步骤/语法分析/导入解析.hpp"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.hpp"
#include "编译器核心/编译步骤/语法分析/表达式解析.hpp"
#include "运行时支持库/原生/命令行.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/异常.hpp"
#include "运行时支持库/原生/数字.hpp"
#include "运行时支持库/原生/标准流.hpp"
#include "运行时支持库/原生/通用值.hpp"

namespace 棠舟::启动 {

namespace {

// A core file would hold the upload token. The limit, soft and hard, is
// inherited: no child, curl with the token included, can write one either.
void 禁止核心转储() {
#if defined(__linux__)
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
  const rlimit 无{0, 0};
  setrlimit(RLIMIT_CORE, &无);
}

// An allocation failure ends the run as an uncaught error whose message is
// "内存不足". The message fits in a text's own inline buffer, so reporting it
// allocates nothing while memory is still short.
[[noreturn]] void 报告内存不足() { 全局异常处理器("内存不足"); }

std::terminate_handler 原终止处理 = nullptr;

// A std::bad_alloc that meets a noexcept frame (a destructor, or the release
// of a shared node, which may need room on its stack of pending nodes) ends in
// std::terminate instead of the outermost frame: it is reported the same way.
// Any other reason keeps the run-time's own report and abort.
[[noreturn]] void 终止时() {
  if (const std::exception_ptr 异常 = std::current_exception()) {
    try {
      std::rethrow_exception(异常);
    } catch (const std::bad_alloc&) {
      报告内存不足();
    } catch (...) {
      // not an allocation failure: reported below
    }
  }
  if (原终止处理 != nullptr) 原终止处理();
  std::abort();
}

}  // namespace

void 初始化全部模块() {
  // 标准库: the value library and the system services keep their few pieces of
  // state (terminal mode, command line, random generator) inside their natives,
  // made on first use; the modules with an initialiser:
  初始化特殊字符();  // 特殊字符: its four texts, after 字符串术
  初始化路径();      // 路径: 路径分隔符, from the host system
  初始化异步();      // 异步: the empty run queue and wait list

  // 拓展库
  初始化顺序标识符();        // 顺序标识符: the counter at 1, before anything draws
  初始化基础组合子();        // 基础组合子: its five parser values
  初始化癸象递归下降解析();  // the second JSON reader's grammar, built from 基础组合子's parsers

  // 编译器核心
  初始化全局配置();            // the compile settings, which the tree library's debug hooks read
  初始化内建常量数据();        // 所有内建常量, before the rest of the tree library
  初始化抽象语法树基础操作();  // 内建元类型 and 内建元类型式, once 内建 can build them
  初始化抽象语法树方法();      // the five basic types, after the binding module
  初始化导入解析();            // the package-context cells, which the package model fills later
  初始化操作符数据结构();      // the reserved operator ids 1 and 2, before any operator is built
  初始化函数合集();            // the four front-end forward-reference cells, before the parser stores into them
  初始化内建操作符对象定义();  // the expression and declaration operators, ids 3 to 33
  初始化内建操作符类型定义();  // the function and function-type operators, ids 34 to 41
  初始化文言符集();            // the classical operator set, once all its operators exist
  初始化总集();                // the built-in constant operators, ids 42 to 57, then 默认操作符
  初始化表达式解析();          // the parser's mark groups, after every built-in operator and 默认操作符
  初始化抽象语法分析();        // the top-level analysis stores its entry, after the parser

  // 构建基础 and 包配置
  初始化包上下文();  // the context cells, then the front end's two import cells filled
  初始化配置解析();  // the reader's cell for the top-level analysis, after it
}

int 运行程序(int 个数, char** 参数, void (*主程序)()) {
  确保标准流已打开();  // before anything opens a descriptor that could take 0, 1 or 2
  记录命令行(个数, 参数);
  播种随机数(static_cast<unsigned>(std::time(nullptr)));
  // Before any child is started: no core dump, and the upload token and the
  // variables that would move a child out of the environment that children
  // inherit.
  禁止核心转储();
  dezo::入口::取走上传令牌();
  dezo::入口::清理子进程环境();
  原终止处理 = std::set_terminate(终止时);
  // The global handler runs after the catch block is left, so the process ends
  // with no exception in flight.
  std::optional<字符串> 未捕捉;
  std::optional<std::uint64_t> 失效续延;
  bool 内存耗尽 = false;
  try {
    初始化全部模块();
    主程序();
  } catch (棠舟异常& 异常) {
    未捕捉.emplace(std::move(异常.值));
  } catch (const 续延逃逸基& 逃逸) {
    失效续延.emplace(逃逸.编号);
  } catch (const std::bad_alloc&) {
    内存耗尽 = true;  // reported once the unwinding has given the memory back
  }
  if (内存耗尽) 报告内存不足();
  if (未捕捉) 全局异常处理器(*未捕捉);
  if (失效续延) 内部错误("续延在其调用结束之后被调用", 转储文字(static_cast<整数>(*失效续延)));
  return 计入标准输出失败(0);
}

}  // namespace 棠舟::启动
