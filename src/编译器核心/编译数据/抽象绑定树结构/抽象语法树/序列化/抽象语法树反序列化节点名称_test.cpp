#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "拓展库/癸象工具/癸象解析.hpp"
#include "标准库/语言核心/异常.hpp"
#include "事故.hpp"

namespace 棠舟 {
namespace {

using 测试::必抛::事故;

TEST(抽象语法树反序列化节点名称, 隐式派类型节点的简写) {
  EXPECT_TRUE(节点名称反序列化(癸象字符串("隐式派类型节点")) == 隐式派类型节点(1));
}

struct 拒绝例 {
  const char* 文字;
  const char* 消息;  // nullptr: "不识别的癸象表达式：" and the compact text
};

TEST(抽象语法树反序列化节点名称, 拒绝) {
  const 拒绝例 表[] = {
      {R"("拉姆达抽象")", nullptr},        // an object kind as a string
      {R"({"名称":"空缺"})", nullptr},     // a string kind as an object
      {R"("源码范围标注节点")", nullptr},  // no form
      {R"({"名称":"源码范围标注节点"})", nullptr},
      {R"("不存在")", nullptr},
      {"{}", nullptr},
      {"3", nullptr},
      {R"({"参式":"隐式","名称":"拉姆达抽象"})", nullptr},         // another order
      {R"({"名称":"拉姆达抽象"})", nullptr},                       // a member missing
      {R"({"名称":"拉姆达抽象","参式":"隐式","又":1})", nullptr},  // one more
      {R"({"名称":"整数节点","数":"5"})", nullptr},                // another JSON type
      {R"({"名称":"小数节点","数":3,"整部":"3","小部":"0"})", nullptr},
      {R"({"名称":"结构投影带序数","数":3,"串":"甲"})", nullptr},
      {R"({"名称":"表达式树组节点","串":"甲"})", nullptr},
      // The shape is checked before the field readers run.
      {R"({"名称":"拉姆达抽象","参式":"坏","又":1})", nullptr},
      {R"({"名称":"拉姆达抽象","参式":"坏"})", "未有97"},
      {R"({"名称":"内建节点","常量":"坏"})", "未有80"},
      {R"({"名称":"定义声明近似类型节点","透明性":"坏"})", "未有110"},
      {R"({"名称":"文件操作近似类型节点","作":"坏"})", "未有111：结构名称操作反序列化失败"},
      {R"({"名称":"表达式树组节点","串":["甲",1]})", "对象格式不正确232"},
  };
  for (const 拒绝例& 例 : 表) {
    SCOPED_TRACE(例.文字);
    const 癸象 v = 癸象解析(例.文字);
    const 字符串 期望 = 例.消息 ? 字符串(例.消息) : "不识别的癸象表达式：" + 癸象表示(v);
    EXPECT_BYTES(事故([&] { 节点名称反序列化(v); }), 期望);
  }
}

}  // namespace
}  // namespace 棠舟
