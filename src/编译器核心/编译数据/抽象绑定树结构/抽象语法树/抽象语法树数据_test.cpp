#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

TEST(抽象语法树数据_内建常量数据, 所有内建常量按构造器顺序各一次) {
  const 列<内建常量>& 全部 = 所有内建常量();
  ASSERT_EQ(长度(全部), 16);
  EXPECT_EQ(第N个(0, 全部), 内建类型字符串);
  EXPECT_EQ(第N个(7, 全部), 内建爻阳);
  EXPECT_EQ(第N个(15, 全部), 内建函数以当前续延调用);
  整数 期望号 = 1;
  for (内建常量 c : 全部) EXPECT_EQ(static_cast<整数>(c), 期望号++);
  // The same shared list on every read.
  EXPECT_TRUE(所有内建常量().同一(全部));
}

TEST(抽象语法树数据_结构名称操作数据, 七个关键字) {
  const std::pair<结构名称操作, const char*> 表[] = {
      {结构寻, "寻"}, {结构寻观, "寻观"}, {结构寻观诵, "寻观诵"}, {结构寻诵, "寻诵"},
      {结构观, "观"}, {结构观诵, "观诵"}, {结构诵, "诵"},
  };
  整数 号 = 1;
  for (const auto& [作, 文字] : 表) {
    EXPECT_EQ(static_cast<整数>(作), 号++);
    EXPECT_BYTES(结构名称操作表示(作), 文字);
  }
}

// Constructor numbers of the kinds, written out by hand: the dump and the
// JSON form show them, so an enumerator out of place is a visible fault.
TEST(抽象语法树数据, 节点种类的构造器号) {
  const std::pair<节点名称, 整数> 表[] = {
      {拉姆达抽象(显式), 1},
      {内建节点(内建有元), 3},
      {空缺, 5},
      {函数调用, 8},
      {函数调用等待参数值(隐式), 11},
      {字符串节点("s"), 12},
      {小数节点(1.5, {"1", "5"}), 14},
      {模式匹配, 19},
      {模式匹配新变量("v"), 20},
      {结构投影等待结构值("m", 2), 23},
      {爻分支节点, 24},
      {解析后外部调用节点带类型("f"), 30},
      {内联虑, 33},
      {擦除后类型节点, 40},
      {元组解构节点等待元组值(0), 45},
      {文件定义引用节点("f", "d", 0), 47},
      {源码范围标注节点({}), 48},
      {带注释节点(罄, 罄), 50},
      {唯一构造器节点(1, "p", "n"), 54},
      {唯一构造器序数元组投影元组节点, 58},
      {表达式树组节点(罄), 60},
      {近似类型占位节点, 63},
      {定义声明近似类型节点(定义透明), 66},
      {文件操作近似类型节点(结构诵), 67},
      {文件导出近似类型节点("x"), 71},
      {拉姆达抽象两参数, 74},
      {函数尾调用, 78},
      {文件定义存储节点("f", "d", 1), 80},
      {局部指针更新节点("l"), 84},
      {空值节点, 85},
      {函数全局声明节点("g"), 88},
      {具体字符节点("a"), 89},
      {词法注释节点("c", 后置注释), 90},
  };
  for (const auto& [节点, 号] : 表) EXPECT_EQ(节点.构造器号(), 号) << 号;
}

// Kinds with several fields keep each where its accessor reads it.
TEST(抽象语法树数据, 多字段节点的字段按声明顺序) {
  const 节点名称 小数 = 小数节点(3.25, {"3", "25"});
  EXPECT_EQ(小数.小数值(), 3.25);
  EXPECT_BYTES(小数.串一(), "3");
  EXPECT_BYTES(小数.串二(), "25");

  const 节点名称 引用 = 文件定义引用节点("/a/b。棠", "名", 7);
  EXPECT_BYTES(引用.串一(), "/a/b。棠");
  EXPECT_BYTES(引用.串二(), "名");
  EXPECT_EQ(引用.数一(), 7);

  const 节点名称 构造器 = 唯一构造器节点(2, "/p/多态列。棠", "缀");
  EXPECT_EQ(构造器.数一(), 2);
  EXPECT_BYTES(构造器.串一(), "/p/多态列。棠");
  EXPECT_BYTES(构造器.串二(), "缀");

  const 节点名称 元组 = 唯一构造器序数元组节点(4, 9);
  EXPECT_EQ(元组.数一(), 4);
  EXPECT_EQ(元组.数二(), 9);

  const 节点名称 命名 = 文件命名近似类型节点("别", "本");
  EXPECT_BYTES(命名.串一(), "别");
  EXPECT_BYTES(命名.串二(), "本");

  const 节点名称 投影 = 结构投影带序数("成员", -3);
  EXPECT_BYTES(投影.串一(), "成员");
  EXPECT_EQ(投影.数一(), -3);

  const 节点名称 注释 = 带注释节点({"前"}, {"后一", "后二"});
  EXPECT_EQ(注释.列一(), (列<字符串>{"前"}));
  EXPECT_EQ(注释.列二(), (列<字符串>{"后一", "后二"}));

  const 节点名称 词法 = 词法注释节点("注", 前置注释);
  EXPECT_BYTES(词法.串一(), "注");
  EXPECT_EQ(词法.方向(), 前置注释);

  EXPECT_EQ(拉姆达抽象(尾多参数形(3)).参式(), 尾多参数形(3));
  EXPECT_EQ(参数节点(隐式).参式(), 隐式);
  EXPECT_EQ(展开后内建节点(内建类型元类型).常量(), 内建类型元类型);
  EXPECT_EQ(定义声明近似类型节点(定义不透明).透明性(), 定义不透明);
  EXPECT_EQ(文件操作近似类型节点(结构寻观诵).作(), 结构寻观诵);
  EXPECT_EQ(隐式派类型节点(2).数一(), 2);
}

TEST(抽象语法树数据, 四种构造器的拆解) {
  const 表达式 体 = 式节点(元组构造节点, {绑定变量(2), 绑定变量(1)});
  const 表达式 树 = 绑定(可有(字符串("a")), 绑定(可有(字符串("b")), 体));
  ASSERT_TRUE(树.是绑定());
  EXPECT_EQ(树.构造器号(), 2);
  EXPECT_BYTES(树.绑定名().内容(), "a");
  const 表达式& 内 = 树.绑定体();
  ASSERT_TRUE(内.是绑定());
  EXPECT_BYTES(内.绑定名().内容(), "b");
  const 表达式& 元组 = 内.绑定体();
  ASSERT_TRUE(元组.是式节点());
  EXPECT_EQ(元组.节点().种类(), 节点种类::元组构造节点);
  EXPECT_EQ(第N个(0, 元组.子节点()).序数(), 2);
  EXPECT_EQ(第N个(1, 元组.子节点()).序数(), 1);
  // Children are shared, not copied.
  EXPECT_TRUE(元组.同一(体));

  const 表达式 无名 = 绑定(可无, 自由变量("x"));
  EXPECT_FALSE(无名.绑定名().是可有());
  EXPECT_TRUE(无名.绑定体().是自由变量());
  EXPECT_BYTES(无名.绑定体().变量名(), "x");
  EXPECT_EQ(无名.绑定体().构造器(), 表达式构造器::自由变量);
}

TEST(抽象语法树数据, 结构相等) {
  auto 造 = [](const char* 名, 整数 n) {
    return 式节点(函数调用, {自由变量(名), 式节点(参数节点(显式), {绑定(可无, 绑定变量(n))})});
  };
  EXPECT_EQ(造("f", 1), 造("f", 1));
  EXPECT_FALSE(造("f", 1) == 造("g", 1));
  EXPECT_FALSE(造("f", 1) == 造("f", 2));
  EXPECT_FALSE(式节点(参数节点(显式), 罄) == 式节点(参数节点(隐式), 罄));
  EXPECT_FALSE(式节点(元组构造节点, {自由变量("x")}) == 式节点(元组构造节点, {自由变量("x"), 自由变量("x")}));
  EXPECT_FALSE(绑定(可无, 绑定变量(1)) == 绑定(可有(字符串("_")), 绑定变量(1)));
  EXPECT_FALSE(式节点(带注释节点({"a"}, 罄), 罄) == 式节点(带注释节点(罄, {"a"}), 罄));
}

TEST(抽象语法树数据, 转储显示构造器号与字段) {
  EXPECT_BYTES(转储文字(绑定(可无, 绑定变量(1))),
               "<构造器(2)：元组(2): [<构造器(2)：元组(0): []>, <构造器(3)：元组(1): [整数：1]>]>");
  EXPECT_BYTES(转储文字(式节点(参数节点(多参数形(2)), 罄)),
               "<构造器(1)：元组(2): [<构造器(9)：元组(1): [<构造器(4)：元组(1): [整数：2]>]>, "
               "<构造器(1)：元组(0): []>]>");
}

// A right-nested chain: each node's only child is the next one.
表达式 深链(整数 层数, bool 用绑定) {
  表达式 树 = 自由变量("底");
  for (整数 i = 0; i < 层数; ++i) {
    树 = 用绑定 ? 绑定(可无, std::move(树)) : 式节点(函数调用, {std::move(树)});
  }
  return 树;
}

TEST(抽象语法树数据, 深树与宽树在小栈上比较和销毁) {
  测试::在小栈上运行(256 * 1024, [] {
    {
      表达式 甲 = 深链(1000000, false);
      表达式 乙 = 深链(1000000, false);
      EXPECT_TRUE(甲 == 乙);
    }
    { 表达式 丙 = 深链(1000000, true); }
    {
      列构造器<表达式> 子;
      for (int i = 0; i < 1000000; ++i) 子.加(深链(1, false));
      表达式 宽 = 式节点(元组构造节点, 子.完成());
      EXPECT_EQ(长度(宽.子节点()), 1000000);
    }
  });
}

// Shared subtrees stay alive as long as any holder does.
TEST(抽象语法树数据, 共享子树随最后的持有者释放) {
  表达式 共 = 深链(1000, false);
  表达式 外 = 式节点(元组构造节点, {共, 共});
  表达式 副本 = 外;
  外 = 自由变量("换");
  EXPECT_TRUE(第N个(0, 副本.子节点()).同一(共));
  副本 = 自由变量("再换");
  EXPECT_EQ(共.子节点().头().构造器(), 表达式构造器::式节点);
}

TEST(抽象语法树数据, 逐个追加的子节点列在读时一次建成) {
  // A node grown one child at a time reads as the node built at once, at
  // every step of the chain and from either end, and its summary covers the
  // appended children.
  const 表达式 头 = 式节点(函数调用, {自由变量("f")});
  std::vector<表达式> 各步{头};
  std::vector<表达式> 子{自由变量("f")};
  std::vector<表达式> 期望{头};
  for (int i = 0; i < 20; ++i) {
    std::string 名 = "a";  // appended: g++ 12 warns falsely on literal + to_string
    名 += std::to_string(i);
    const 表达式 参 = i % 3 == 0 ? 绑定变量(i + 1) : 自由变量(名);
    各步.push_back(式节点接一(各步.back(), 参));
    子.push_back(参);
    列构造器<表达式> 到此;
    for (const 表达式& c : 子) 到此.加(c);
    期望.push_back(式节点(函数调用, 到此.完成()));
  }
  // Read from the last step first, then the middle ones.
  EXPECT_EQ(各步.back(), 期望.back());
  for (std::size_t i = 各步.size(); i-- > 0;) EXPECT_EQ(各步[i], 期望[i]) << i;
  EXPECT_EQ(各步.back().节点().种类(), 节点种类::函数调用);
  EXPECT_TRUE(各步.back().可能含自由变量(表达式::查名("a19")));
  EXPECT_TRUE(各步.back().可能含序数不小于(19));
  EXPECT_FALSE(各步.back().可能含序数不小于(20));
}

TEST(抽象语法树数据, 长的追加链在小栈上读取和销毁) {
  constexpr int 步 = 300000;
  测试::在小栈上运行(64 * 1024, [&] {
    表达式 调 = 式节点(函数调用, {自由变量("f")});
    for (int i = 0; i < 步; ++i) 调 = 式节点接一(调, 自由变量("a"));
    EXPECT_TRUE(调.可能含自由变量(表达式::查名("a")));
    EXPECT_EQ(长度(调.子节点()), 步 + 1);
    // Never read: released down the whole chain of appends.
    表达式 另 = 式节点(函数调用, {自由变量("g")});
    for (int i = 0; i < 步; ++i) 另 = 式节点接一(另, 自由变量("b"));
  });
}

}  // namespace
}  // namespace 棠舟
