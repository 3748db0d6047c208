#include "启动.hpp"

#include <ctime>
#include <exception>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "运行时支持库/原生/命令行.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/异常.hpp"
#include "运行时支持库/原生/数字.hpp"

namespace 棠舟::启动 {

void 初始化全部模块() {
  // 标准库: the value library and the system services hold no state that needs
  // an initialiser; their definitions are functions and literals.
  初始化内建常量数据();  // 所有内建常量, before the rest of the tree library
}

int 运行程序(int 个数, char** 参数, void (*主程序)()) {
  记录命令行(个数, 参数);
  播种随机数(static_cast<unsigned>(std::time(nullptr)));
  try {
    初始化全部模块();
    主程序();
  } catch (棠舟异常& 异常) {
    全局异常处理器(异常.值);
  } catch (const std::exception& 故障) {
    内部错误("棠舟运行时内部错误：", 故障.what());
  } catch (...) {
    // An escape continuation called after its call returned, or a foreign throw.
    内部错误("棠舟运行时内部错误：", "未知异常");
  }
  return 0;
}

}  // namespace 棠舟::启动
