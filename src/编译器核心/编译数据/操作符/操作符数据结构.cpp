#include "编译器核心/编译数据/操作符/操作符数据结构.hpp"

#include "拓展库/顺序标识符/顺序标识符.hpp"

namespace 棠舟 {

namespace {
// Set once by the initialiser; 0 before it has run.
constinit 整数 投影符标号 = 0;
constinit 整数 调用符标号 = 0;
}  // namespace

操作符 构造操作符(列<操作符数据结构_组件> 组, 整数 级, 操作符阐述 阐述, 字符串 符名) {
  return 操作符(std::make_shared<const 操作符::数据>(
      操作符::数据{std::move(组), 级, std::move(阐述), std::move(符名)}));
}

操作符数据结构_栈素 栈操作符(列<符序> 符序们, 字符串 关键词) {
  return 操作符数据结构_栈素(操作符数据结构_栈素::操作符项{std::move(符序们), std::move(关键词)});
}

操作符数据结构_栈素 栈绑定(字符串 名称, 列<字符串> 前注释, 列<字符串> 后注释) {
  return 操作符数据结构_栈素(
      操作符数据结构_栈素::绑定项{std::move(名称), std::move(前注释), std::move(后注释)});
}

操作符数据结构_栈素 栈式(表达式 式, 列<语义标记草稿> 标记们) {
  return 操作符数据结构_栈素(操作符数据结构_栈素::式项{std::move(式), std::move(标记们)});
}

整数 结构投影符标号() { return 投影符标号; }
整数 函数调用操作符标号() { return 调用符标号; }

void 初始化操作符数据结构() {
  投影符标号 = 下个序数();
  调用符标号 = 下个序数();
}

}  // namespace 棠舟
