#include "包配置/包文件缓存.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "包文件树.hpp"
#include "testkit.hpp"
#include "包配置/配置解析.hpp"
#include "暂设.hpp"
#include "拓展库/顺序标识符/顺序标识符.hpp"
#include "编译器核心/编译数据/编译配置/全局配置.hpp"
#include "标准库/操作系统/文件系统.hpp"

namespace 棠舟 {
namespace {

using 测试::事故;

// A package file in a temporary folder, answered by the stand-in analysis.
class 缓存夹具 {
 public:
  缓存夹具() : 文件(夹_.路径() + "/甲。包。棠"), 别处(夹_.路径() + "/乙。包。棠") {
    写文件(文件, "一");
    写文件(别处, "一");
    分析.设(文件, 测试::包定义("甲", "x"));
    分析.设(别处, 测试::包定义("乙", "x"));
  }
  std::size_t 调用数() const { return 分析.调用.size(); }

  测试::换顶层分析 分析;

 private:
  测试::临时文件夹 夹_;

 public:
  const 字符串 文件;
  const 字符串 别处;  // the same bytes
};

TEST(包文件缓存, 同一路径同一字节才复用) {
  缓存夹具 f;
  const 包 第一 = 解析包文件(f.文件);
  EXPECT_EQ(解析包文件(f.文件), 第一);
  EXPECT_EQ(f.调用数(), 1u);
  // The same bytes at another path are another file.
  EXPECT_EQ(包名(解析包文件(f.别处)), "乙");
  EXPECT_EQ(f.调用数(), 2u);
  // Other bytes are parsed, and then the first bytes again.
  写文件(f.文件, "二");
  解析包文件(f.文件);
  EXPECT_EQ(f.调用数(), 3u);
  写文件(f.文件, "一");
  EXPECT_EQ(解析包文件(f.文件), 第一);
  EXPECT_EQ(f.调用数(), 4u);
  解析包文件(f.别处);
  EXPECT_EQ(f.调用数(), 4u);
}

TEST(包文件缓存, 分析格写过便重新解析) {
  缓存夹具 f;
  解析包文件(f.文件);
  解析包文件(f.文件);
  EXPECT_EQ(f.调用数(), 1u);
  // The stand-in's new answers come with a write of the cell.
  f.分析.设(f.文件, 测试::包定义("甲", "y"));
  EXPECT_EQ(包所有者(解析包文件(f.文件)), "y");
  EXPECT_EQ(f.调用数(), 2u);
  // Writing the cell with what it already holds counts as well.
  写引用(抽象语法解析编译单元顶层引用(), 读引用(抽象语法解析编译单元顶层引用()));
  解析包文件(f.文件);
  EXPECT_EQ(f.调用数(), 3u);
  解析包文件(f.文件);
  EXPECT_EQ(f.调用数(), 3u);
}

TEST(包文件缓存, 取过新号或失败的解析不留) {
  缓存夹具 f;
  const 抽象语法解析编译单元顶层类型 原 = 读引用(抽象语法解析编译单元顶层引用());
  测试::暂设<抽象语法解析编译单元顶层类型> 取号(抽象语法解析编译单元顶层引用(),
                                                [原](const 字符串& 名, const 列<表达式>& 词) {
                                                  下个序数(元);
                                                  return 原(名, 词);
                                                });
  for (int i = 0; i < 3; ++i) {
    const 整数 前 = 待发序数(元);
    解析包文件(f.文件);
    EXPECT_EQ(待发序数(元), 前 + 1);
  }
  EXPECT_EQ(f.调用数(), 3u);
  // A raising parse is made again each time and raises the same.
  const 字符串 无答 = f.文件 + "无";
  写文件(无答, "一");
  const 字符串 消息 = 事故([&] { 解析包文件(无答); });
  EXPECT_BYTES(消息, 无答 + "：\n无此测试文件：" + 无答);
  EXPECT_BYTES(事故([&] { 解析包文件(无答); }), 消息);
  EXPECT_EQ(f.调用数(), 5u);
  删文件(无答);
}

TEST(包文件缓存, 日志门开时既不复用也不留) {
  const std::vector<std::function<void(缓存夹具&)>> 开门们{
      [](缓存夹具& f) {
        测试::暂设<爻> 开(打印详细调试信息(), 阳);
        解析包文件(f.文件);
      },
      [](缓存夹具& f) {
        测试::暂设<爻> 开(打印非常详细调试信息(), 阳);
        解析包文件(f.文件);
      },
      [](缓存夹具& f) {
        测试::暂设<爻> 开(打印粗略调试信息(), 阳);
        解析包文件(f.文件);
      },
      [](缓存夹具& f) {
        测试::暂设<列<字符串>> 开(编译调试打印标识符(), 列<字符串>{"log_print_tree"});
        解析包文件(f.文件);
      },
      [](缓存夹具& f) {
        测试::暂设<列<字符串>> 开(编译调试条件检查标识符(), 列<字符串>{"x"});
        解析包文件(f.文件);
      },
  };
  for (std::size_t i = 0; i < 开门们.size(); ++i) {
    SCOPED_TRACE(i);
    缓存夹具 f;
    // Kept with the gates closed, not reused while one is open...
    解析包文件(f.文件);
    开门们[i](f);
    EXPECT_EQ(f.调用数(), 2u);
    // ...and what was parsed while it was open was not kept.
    清空包文件缓存();
    开门们[i](f);
    解析包文件(f.文件);
    EXPECT_EQ(f.调用数(), 4u);
    解析包文件(f.文件);
    EXPECT_EQ(f.调用数(), 4u);
  }
}

// The in-place read keeps to the same rule: reused across an unrelated
// write, not while a gate is open, again once it is closed.
TEST(包文件缓存, 就地读取同样守门) {
  缓存夹具 f;
  解析包文件(f.文件);
  std::optional<包> 新;
  解析包文件于(f.文件, 新);
  EXPECT_FALSE(新.has_value());
  EXPECT_EQ(f.调用数(), 1u);
  写引用(并行编译上限(), 整数{3});  // another cell
  解析包文件于(f.文件, 新);
  EXPECT_FALSE(新.has_value());
  {
    测试::暂设<爻> 开(打印粗略调试信息(), 阳);
    解析包文件于(f.文件, 新);
    EXPECT_TRUE(新.has_value());
    EXPECT_EQ(f.调用数(), 2u);
  }
  新.reset();
  解析包文件于(f.文件, 新);
  EXPECT_FALSE(新.has_value());
  EXPECT_EQ(f.调用数(), 2u);
  写引用(并行编译上限(), 整数{0});
}

TEST(包文件缓存, 真实分析的包文件得以复用) {
  测试::临时文件夹 夹;
  const 字符串 文件 = 夹.路径() + "/甲。包。棠";
  写文件(文件,
         "「名称」者『甲』也。\n「所有者」者『x』也。\n「版本」者『0.1.0』也。\n「简介」者『示例』也。\n"
         "「说明」者「典」【「汉语」者『说明.汉语.md』也，「文言」者『说明.文言.md』也】也。\n"
         "「类型」者「典」【「种类」者「库」也】也。\n「依赖」者「列」【『乙』，「典」【「所有者」者『y』也，「包」者『"
         "丙』也】】也。\n");
  const 抽象语法解析编译单元顶层类型 原 = 读引用(抽象语法解析编译单元顶层引用());
  int 次数 = 0;
  测试::暂设<抽象语法解析编译单元顶层类型> 计数(抽象语法解析编译单元顶层引用(),
                                                [&](const 字符串& 名, const 列<表达式>& 词) {
                                                  ++次数;
                                                  return 原(名, 词);
                                                });
  const 整数 前 = 待发序数(元);
  const 包 第一 = 解析包文件(文件);
  EXPECT_EQ(解析包文件(文件), 第一);
  EXPECT_EQ(次数, 1);
  EXPECT_EQ(待发序数(元), 前);
  EXPECT_EQ(第一, 解析包文本(文件, 读文件(文件)));
}

}  // namespace
}  // namespace 棠舟
