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
    case 字段::列一: return v.构造器号() == 癸象::数组号;
    case 字段::方向:
    case 字段::范围:
    case 字段::列二: break;  // only kinds without a JSON form have them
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
    case 字段::列一: {
      列构造器<字符串> 名;
      for (const 癸象& e : v.数组()) {
        if (e.构造器号() != 癸象::字符串号) 发生事故("对象格式不正确232");
        名.加(e.串());
      }
      出.串列 = 名.完成();
      return;
    }
    case 字段::方向:
    case 字段::范围:
    case 字段::列二: return;
  }
}

// The kind function applied to the fields read, by the kind's field form.
// Only the object kinds of the JSON table get here; the forms of the others
// (范围, 列列, 串方向) have no JSON fields and are never read.
#define 读回_无(名) 名
#define 读回_参式(名) 名(f.参式)
#define 读回_常量(名) 名(f.常量)
#define 读回_数(名) 名(f.数一)
#define 读回_数数(名) 名(f.数一, f.数二)
#define 读回_小数串串(名) 名(f.小数值, {std::move(f.串一), std::move(f.串二)})
#define 读回_串(名) 名(std::move(f.串一))
#define 读回_串数(名) 名(std::move(f.串一), f.数一)
#define 读回_串串(名) 名(std::move(f.串一), std::move(f.串二))
#define 读回_串串数(名) 名(std::move(f.串一), std::move(f.串二), f.数一)
#define 读回_数串串(名) 名(f.数一, std::move(f.串一), std::move(f.串二))
#define 读回_串列(名) 名(std::move(f.串列))
#define 读回_列列(名) 名(罄, 罄)
#define 读回_范围(名) 名(源码范围{})
#define 读回_透明性(名) 名(f.透明性)
#define 读回_作(名) 名(f.作)
#define 读回_串方向(名) 名(std::move(f.串一), 前置注释)

节点名称 构造(节点种类 k, 字段值& f) {
  switch (k) {
#define 节点(号, 名, 形, 标, 象) \
  case 节点种类::名:             \
    return 读回_##形(名);
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/节点名称表.def"
#undef 节点
  }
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
