/*
 * Writes the small types of the syntax tree as JSON values and builds the table that fixes the
 * shape of each node kind's form. 说明自 joins every row of 节点名称表.def with its field layout at
 * compile time to make 种类表. 节点名称序列化 looks a kind up there, sends its listed fields through 字段序列化
 * and assembles the object. The reader of node kinds uses the same table, so changing a row
 * changes both directions.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具.hpp"

#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

namespace 节点名称癸象细节 {

namespace {

// The JSON column of 节点名称表.def: the keys of an object form, which take
// their slots from the kind's field form.
struct 癸象形说明 {
  形式 形;
  // How many entries of 键 are in use; the rest stay empty.
  int 键数;
  std::array<std::string_view, 3> 键;
};
constexpr 癸象形说明 串形{形式::串, 0, {}};
constexpr 癸象形说明 无形{形式::无, 0, {}};
constexpr 癸象形说明 对象形(std::string_view a) { return {形式::对象, 1, {a}}; }
constexpr 癸象形说明 对象形(std::string_view a, std::string_view b) { return {形式::对象, 2, {a, b}}; }
constexpr 癸象形说明 对象形(std::string_view a, std::string_view b, std::string_view c) {
  return {形式::对象, 3, {a, b, c}};
}

// Pairs key i of the JSON column with slot i of the field form. A row with two keys gets 字段数 2,
// and its third 字段 entry stays empty.
constexpr 种类说明 说明自(std::string_view 名, 节点字段形 字段形, 癸象形说明 象) {
  const 字段形说明 形 = 字段形字段(字段形);
  // A string form has no fields, an object form one key per field.
  if (象.形 == 形式::串 && 形.个数 != 0) throw "a kind with fields is not a bare string";
  // 种类表 is constinit, so reaching either throw stops the build rather than raising at run time.
  if (象.形 == 形式::对象 && 形.个数 != 象.键数) throw "one key per field";
  种类说明 说{名, 象.形, 象.键数, {}};
  for (int i = 0; i < 象.键数; ++i) {
    说.字段[static_cast<std::size_t>(i)] = {象.键[static_cast<std::size_t>(i)], 形.字段[static_cast<std::size_t>(i)]};
  }
  return 说;
}

}  // namespace

// Entry i belongs to constructor number i + 1. The reader also turns an entry's position back into
// a kind, so the rows of the .def file must stay in constructor order.
constinit const std::array<种类说明, 节点种类数> 种类表 = {{
#define 节点(号, 名, 形, 标, 象) 说明自(#名, 节点字段形::形, 象),
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/节点名称表.def"
#undef 节点
}};

// Looked up by constructor number less one: 内建爻阳, the eighth constant, is entry 7. Reordering
// would silently change which constant a name stands for.
constinit const std::array<std::string_view, 16> 内建常量名 = {
    "内建类型字符串",   "内建类型整数",     "内建类型小数",     "内建类型动态分类值",
    "内建类型有",       "内建类型爻",       "内建类型元类型",   "内建爻阳",
    "内建爻阴",         "内建有元",         "内建函数抛出异常", "内建函数尝试运行",
    "内建函数整数相等", "内建函数整数大于", "内建函数整数减",   "内建函数以当前续延调用",
};

}  // namespace 节点名称癸象细节

namespace {

using namespace 节点名称癸象细节;

癸象 串象(std::string_view s) { return 癸象字符串(字符串(s)); }

癸象 字段序列化(const 节点名称& k, 字段 位) {
  switch (位) {
    case 字段::参式: return 参式序列化(k.参式());
    case 字段::常量: return 内建常量序列化(k.常量());
    case 字段::透明性: return 定义透明性序列化(k.透明性());
    case 字段::作: return 结构名称操作序列化(k.作());
    case 字段::数一: return 癸象整数(k.数一());
    case 字段::数二: return 癸象整数(k.数二());
    case 字段::小数值: return 癸象小数(k.小数值());
    case 字段::串一: return 癸象字符串(k.串一());
    case 字段::串二: return 癸象字符串(k.串二());
    case 字段::方向:
    case 字段::范围:
    case 字段::列二: break;  // only kinds without a JSON form have them
    case 字段::列一: {
      列构造器<癸象> 元素;
      for (const 字符串& s : k.列一()) 元素.加(癸象字符串(s));
      return 癸象数组(元素.完成());
    }
  }
  // Reached by the slots that break out above and by a value outside the enumeration.
  模式匹配失败(k, "节点名称序列化");
}

}  // namespace

// Members are moved into the list (an initializer list would copy them).
template <class... 成员们>
癸象 成员对象(成员们&&... 成员) {
  // The comma fold below adds from left to right, so members keep the order of the arguments.
  列构造器<癸象成员> 列;
  (列.加(std::move(成员)), ...);
  return 癸象对象(列.完成());
}

癸象 癸象对象一(癸象成员 一) { return 成员对象(std::move(一)); }
癸象 癸象对象二(癸象成员 一, 癸象成员 二) { return 成员对象(std::move(一), std::move(二)); }
癸象 癸象对象三(癸象成员 一, 癸象成员 二, 癸象成员 三) { return 成员对象(std::move(一), std::move(二), std::move(三)); }
癸象 癸象对象四(癸象成员 一, 癸象成员 二, 癸象成员 三, 癸象成员 四) {
  return 成员对象(std::move(一), std::move(二), std::move(三), std::move(四));
}

癸象 可能字符串序列化(const 或可有<字符串>& 名) {
  if (名.是可有()) return 癸象字符串(名.内容());
  return 癸象空;
}

癸象 内建常量序列化(内建常量 常量) { return 串象(内建常量名[static_cast<std::size_t>(常量) - 1]); }

癸象 参式序列化(参数形式 参式) {
  switch (参式.种类()) {
    case 参数形式种类::隐式: return 串象("隐式");
    case 参数形式种类::显式: return 串象("显式");
    case 参数形式种类::合并式: return 串象("合并");
    case 参数形式种类::多参数形: return 癸象对象二({"名称", 串象("多参数形")}, {"个数", 癸象整数(参式.个数())});
    case 参数形式种类::尾多参数形: return 癸象对象二({"名称", 串象("尾多参数形")}, {"个数", 癸象整数(参式.个数())});
  }
  模式匹配失败(参式, "参式序列化");
}

癸象 定义透明性序列化(定义透明性 透明性) {
  switch (透明性) {
    case 定义透明: return 串象("透明");
    case 定义不透明: return 串象("不透明");
  }
  模式匹配失败(透明性, "定义透明性序列化");
}

癸象 结构名称操作序列化(结构名称操作 作) { return 癸象字符串(结构名称操作表示(作)); }

癸象 节点名称序列化(const 节点名称& 节点) {
  const 种类说明& 说 = 说明(节点.种类());
  switch (说.形) {
    case 形式::串: return 串象(说.名);
    case 形式::无: 发生事故("未有384");
    case 形式::对象: break;
  }
  癸象成员 名称{"名称", 串象(说.名)};
  // Fields in declared order; each written before the object is made.
  switch (说.字段数) {
    case 1: {
      癸象 a = 字段序列化(节点, 说.字段[0].位);
      return 癸象对象二(std::move(名称), {字符串(说.字段[0].键), std::move(a)});
    }
    case 2: {
      // Separate statements fix the order in which fields are written; as arguments of a single
      // call they could be evaluated in any order.
      癸象 a = 字段序列化(节点, 说.字段[0].位);
      癸象 b = 字段序列化(节点, 说.字段[1].位);
      return 癸象对象三(std::move(名称), {字符串(说.字段[0].键), std::move(a)}, {字符串(说.字段[1].键), std::move(b)});
    }
    // This is the case of three fields: the 对象形 overloads take one to three keys, so an object
    // form has no other count.
    default: {
      癸象 a = 字段序列化(节点, 说.字段[0].位);
      癸象 b = 字段序列化(节点, 说.字段[1].位);
      癸象 c = 字段序列化(节点, 说.字段[2].位);
      return 癸象对象四(std::move(名称), {字符串(说.字段[0].键), std::move(a)}, {字符串(说.字段[1].键), std::move(b)},
                        {字符串(说.字段[2].键), std::move(c)});
    }
  }
}

}  // namespace 棠舟
