/*
 * Tests the readers of the small types from both sides: well-formed JSON, mostly made by the
 * matching writers, must read back as the expected value, and malformed JSON must raise the
 * reader's own message. The refusals are a table of JSON text, reader and message, each row parsed
 * and then run through 事故 for comparison.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "拓展库/癸象工具/癸象解析.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具.hpp"
#include "标准库/语言核心/异常.hpp"
#include "事故.hpp"

namespace 棠舟 {
namespace {

using 测试::必抛::事故;

TEST(抽象语法树反序列化工具, 读回写出的形式) {
  EXPECT_TRUE(可能字符串反序列化(癸象解析(R"("甲")")) == 或可有<字符串>(可有(字符串("甲"))));
  EXPECT_FALSE(可能字符串反序列化(癸象空).是可有());
  for (参数形式 p : {隐式, 显式, 合并式, 多参数形(3), 尾多参数形(0)}) {
    EXPECT_TRUE(参式反序列化(参式序列化(p)) == p) << 癸象表示(参式序列化(p));
  }
  // Constructor numbers start at 1, so the casts run from 1 to 16 and cover the whole name table.
  for (int i = 1; i <= 16; ++i) {
    const auto c = static_cast<内建常量>(i);
    EXPECT_EQ(内建常量反序列化(内建常量序列化(c)), c);
  }
  EXPECT_EQ(定义透明性反序列化(癸象字符串("透明")), 定义透明);
  EXPECT_EQ(定义透明性反序列化(癸象字符串("不透明")), 定义不透明);
  for (int i = 1; i <= 7; ++i) {
    const auto 作 = static_cast<结构名称操作>(i);
    EXPECT_EQ(结构名称操作反序列化(结构名称操作序列化(作)), 作);
  }
}

struct 拒绝例 {
  const char* 文字;
  // Wraps one reader and drops its result, since a refusal is judged by the message alone.
  std::function<void(const 癸象&)> 读;
  const char* 消息;
};

// Each reader refuses with its own message alone, whatever the value.
TEST(抽象语法树反序列化工具, 拒绝) {
  const auto 可能 = [](const 癸象& v) { 可能字符串反序列化(v); };
  const auto 常量 = [](const 癸象& v) { 内建常量反序列化(v); };
  const auto 参式 = [](const 癸象& v) { 参式反序列化(v); };
  const auto 透明 = [](const 癸象& v) { 定义透明性反序列化(v); };
  const auto 作 = [](const 癸象& v) { 结构名称操作反序列化(v); };
  // Constructor names are not always the written form: 合并式 is written "合并" and 定义透明 "透明", so the
  // full names must be refused. The object rows vary one thing at a time, such as type, order, or
  // an extra or absent member.
  const 拒绝例 表[] = {
      {"1", 可能, "期待可能字符串"},
      {"[]", 可能, "期待可能字符串"},
      {R"("内建类型")", 常量, "未有80"},
      {"null", 常量, "未有80"},
      {R"("合并式")", 参式, "未有97"},
      {R"({"名称":"多参数形","个数":"3"})", 参式, "未有97"},
      {R"({"个数":3,"名称":"多参数形"})", 参式, "未有97"},
      {R"({"名称":"多参数形","个数":3,"又":1})", 参式, "未有97"},
      {R"({"名称":"隐式","个数":3})", 参式, "未有97"},
      {R"({"名称":"多参数形"})", 参式, "未有97"},
      {R"("定义透明")", 透明, "未有110"},
      {"true", 透明, "未有110"},
      {R"("结构寻")", 作, "未有111：结构名称操作反序列化失败"},
      {"{}", 作, "未有111：结构名称操作反序列化失败"},
  };
  for (const 拒绝例& 例 : 表) {
    SCOPED_TRACE(例.文字);
    const 癸象 v = 癸象解析(例.文字);
    EXPECT_BYTES(事故([&] { 例.读(v); }), 例.消息);
  }
}

}  // namespace
}  // namespace 棠舟
