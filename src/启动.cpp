#include "启动.hpp"

#include <ctime>
#include <exception>

#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "标准库/数据结构/特殊字符.hpp"
#include "运行时支持库/原生/命令行.hpp"
#include "运行时支持库/原生/失败.hpp"
#include "运行时支持库/原生/异常.hpp"
#include "运行时支持库/原生/数字.hpp"

namespace 棠舟::启动 {

void 初始化全部模块() {
  // 标准库: the value library and the system services hold no state that needs
  // an initialiser; their definitions are functions and literals, except:
  初始化特殊字符();  // 特殊字符: its four texts, after 字符串术

  // 拓展库
  初始化顺序标识符();  // 顺序标识符: the counter at 1, before anything draws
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
