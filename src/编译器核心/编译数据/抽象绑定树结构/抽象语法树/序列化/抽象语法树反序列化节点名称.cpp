#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称.hpp"

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

namespace {

using namespace 节点名称癸象细节;

[[noreturn]] void 不识别(const 癸象& 值) { 发生事故("不识别的癸象表达式：" + 癸象表示(值)); }

// The kind of that name and form, if there is one.
const 种类说明* 查找(const 字符串& 名, 形式 形) {
  for (const 种类说明& 说 : 种类表) {
    if (说.形 == 形 && 说.名 == 名) return &说;
  }
  return nullptr;
}

bool 类型相符(const 癸象& v, 字段 位) {
  switch (位) {
    case 字段::参式:
    case 字段::常量:
    case 字段::透明性:
    case 字段::作: return true;  // their own readers check them
    case 字段::数一:
    case 字段::数二: return v.构造器号() == 癸象::整数号;
    case 字段::小数值: return v.构造器号() == 癸象::小数号;
    case 字段::串一:
    case 字段::串二: return v.构造器号() == 癸象::字符串号;
    case 字段::串列: return v.构造器号() == 癸象::数组号;
  }
  return false;
}

// The fields read so far, in the slots of 节点名称.
struct 字段值 {
  参数形式 参式 = 隐式;
  内建常量 常量 = 内建类型字符串;
  定义透明性 透明性 = 定义透明;
  结构名称操作 作 = 结构寻;
  整数 数一 = 0, 数二 = 0;
  小数 小数值 = 0;
  字符串 串一, 串二;
  列<字符串> 串列;
};

void 读字段(const 癸象& v, 字段 位, 字段值& 出) {
  switch (位) {
    case 字段::参式: 出.参式 = 参式反序列化(v); return;
    case 字段::常量: 出.常量 = 内建常量反序列化(v); return;
    case 字段::透明性: 出.透明性 = 定义透明性反序列化(v); return;
    case 字段::作: 出.作 = 结构名称操作反序列化(v); return;
    case 字段::数一: 出.数一 = v.整数值(); return;
    case 字段::数二: 出.数二 = v.整数值(); return;
    case 字段::小数值: 出.小数值 = v.小数值(); return;
    case 字段::串一: 出.串一 = v.串(); return;
    case 字段::串二: 出.串二 = v.串(); return;
    case 字段::串列: {
      列构造器<字符串> 名;
      for (const 癸象& e : v.数组()) {
        if (e.构造器号() != 癸象::字符串号) 发生事故("对象格式不正确232");
        名.加(e.串());
      }
      出.串列 = 名.完成();
      return;
    }
  }
}

节点名称 构造(节点种类 k, 字段值& f) {
  switch (k) {
    case 节点种类::拉姆达抽象: return 拉姆达抽象(f.参式);
    case 节点种类::拉姆达抽象带类型: return 拉姆达抽象带类型(f.参式);
    case 节点种类::内建节点: return 内建节点(f.常量);
    case 节点种类::展开后内建节点: return 展开后内建节点(f.常量);
    case 节点种类::隐式派类型节点: return 隐式派类型节点(f.数一);
    case 节点种类::参数节点: return 参数节点(f.参式);
    case 节点种类::函数调用等待函数值: return 函数调用等待函数值(f.参式);
    case 节点种类::函数调用等待参数值: return 函数调用等待参数值(f.参式);
    case 节点种类::字符串节点: return 字符串节点(std::move(f.串一));
    case 节点种类::整数节点: return 整数节点(f.数一);
    case 节点种类::小数节点: return 小数节点(f.小数值, {std::move(f.串一), std::move(f.串二)});
    case 节点种类::唯一构造器模式匹配分支: return 唯一构造器模式匹配分支(f.数一);
    case 节点种类::模式匹配新变量: return 模式匹配新变量(std::move(f.串一));
    case 节点种类::结构投影: return 结构投影(std::move(f.串一));
    case 节点种类::结构投影带序数: return 结构投影带序数(std::move(f.串一), f.数一);
    case 节点种类::结构投影等待结构值: return 结构投影等待结构值(std::move(f.串一), f.数一);
    case 节点种类::解析后外部调用节点无类型: return 解析后外部调用节点无类型(std::move(f.串一));
    case 节点种类::解析后外部调用节点带类型: return 解析后外部调用节点带类型(std::move(f.串一));
    case 节点种类::自由变量标注节点: return 自由变量标注节点(std::move(f.串一));
    case 节点种类::元组解构节点: return 元组解构节点(f.数一);
    case 节点种类::运行时元组构造转换节点: return 运行时元组构造转换节点(f.数一);
    case 节点种类::指针偏移节点: return 指针偏移节点(f.数一);
    case 节点种类::元组更新节点: return 元组更新节点(f.数一);
    case 节点种类::文件引用节点: return 文件引用节点(std::move(f.串一));
    case 节点种类::文件定义引用节点: return 文件定义引用节点(std::move(f.串一), std::move(f.串二), f.数一);
    case 节点种类::文件定义内存引用节点: return 文件定义内存引用节点(std::move(f.串一), std::move(f.串二), f.数一);
    case 节点种类::非自由变量节点: return 非自由变量节点(std::move(f.串一));
    case 节点种类::唯一构造器节点: return 唯一构造器节点(f.数一, std::move(f.串一), std::move(f.串二));
    case 节点种类::展开后唯一构造器节点: return 展开后唯一构造器节点(f.数一);
    case 节点种类::唯一构造器序数元组节点: return 唯一构造器序数元组节点(f.数一, f.数二);
    case 节点种类::表达式树组节点: return 表达式树组节点(std::move(f.串列));
    case 节点种类::定义声明近似类型节点: return 定义声明近似类型节点(f.透明性);
    case 节点种类::文件操作近似类型节点: return 文件操作近似类型节点(f.作);
    case 节点种类::文件命名近似类型节点: return 文件命名近似类型节点(std::move(f.串一), std::move(f.串二));
    case 节点种类::文件导入近似类型节点: return 文件导入近似类型节点(std::move(f.串一));
    case 节点种类::文件打开近似类型节点: return 文件打开近似类型节点(std::move(f.串一));
    case 节点种类::文件导出近似类型节点: return 文件导出近似类型节点(std::move(f.串一));
    case 节点种类::拉姆达抽象续延: return 拉姆达抽象续延(std::move(f.串一));
    case 节点种类::拉姆达抽象续延无绑定: return 拉姆达抽象续延无绑定(std::move(f.串一));
    case 节点种类::函数调用续延: return 函数调用续延(std::move(f.串一));
    case 节点种类::函数调用续延无绑定: return 函数调用续延无绑定(std::move(f.串一));
    case 节点种类::文件定义存储节点: return 文件定义存储节点(std::move(f.串一), std::move(f.串二), f.数一);
    case 节点种类::全局指针读取节点: return 全局指针读取节点(std::move(f.串一));
    case 节点种类::全局指针更新节点: return 全局指针更新节点(std::move(f.串一));
    case 节点种类::局部指针读取节点: return 局部指针读取节点(std::move(f.串一));
    case 节点种类::局部指针更新节点: return 局部指针更新节点(std::move(f.串一));
    case 节点种类::函数引用节点: return 函数引用节点(std::move(f.串一));
    case 节点种类::函数全局声明节点: return 函数全局声明节点(std::move(f.串一));
    default: break;
  }
  // Only the object kinds of the table reach here.
  return 节点名称建::无字段(k);
}

}  // namespace

节点名称 节点名称反序列化(const 癸象& 值) {
  if (值.构造器号() == 癸象::字符串号) {
    if (值.串() == "隐式派类型节点") return 隐式派类型节点(1);
    const 种类说明* 说 = 查找(值.串(), 形式::串);
    if (说 == nullptr) 不识别(值);
    return 节点名称建::无字段(static_cast<节点种类>(说 - 种类表.data() + 1));
  }
  if (值.构造器号() != 癸象::对象号) 不识别(值);
  const 列<癸象成员>& 成员 = 值.字段();
  if (成员.是罄()) 不识别(值);
  const 癸象成员& 名称 = 成员.头();
  if (名称.first != "名称" || 名称.second.构造器号() != 癸象::字符串号) 不识别(值);
  const 种类说明* 说 = 查找(名称.second.串(), 形式::对象);
  if (说 == nullptr) 不识别(值);
  // The shape first, all of it; then the fields in order.
  auto 其余 = 成员.尾().begin();
  for (int j = 0; j < 说->字段数; ++j, ++其余) {
    if (其余 == 成员.end() || 其余->first != 说->字段[static_cast<std::size_t>(j)].键 ||
        !类型相符(其余->second, 说->字段[static_cast<std::size_t>(j)].位)) {
      不识别(值);
    }
  }
  if (其余 != 成员.end()) 不识别(值);
  字段值 字段;
  其余 = 成员.尾().begin();
  for (int j = 0; j < 说->字段数; ++j, ++其余) 读字段(其余->second, 说->字段[static_cast<std::size_t>(j)].位, 字段);
  return 构造(static_cast<节点种类>(说 - 种类表.data() + 1), 字段);
}

}  // namespace 棠舟
