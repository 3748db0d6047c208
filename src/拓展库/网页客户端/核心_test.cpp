#include "拓展库/网页客户端/核心.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testkit.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

有 无事(const 网页事件&) { return 元; }

// The message a rendering raises, or its text prefixed with "=" when it succeeds.
std::string 渲染结果(const 网页节点& n) {
  return 尝试运行([&]() -> 字符串 {
    字符串 结果 = "=";
    结果 += 渲染节点(n);
    return 结果;
  }, [](const 字符串& m) { return m; });
}

TEST(转义网页文字, 四个替换且和号在先) {
  struct 例 {
    std::string 原文, 转义;
  };
  const std::vector<例> 各例 = {
      {"", ""},
      {"a&lt;b", "a&amp;lt;b"},
      {"it's", "it's"},
      {"\"x\"", "&quot;x&quot;"},
      {"<a href=\"x\">&</a>", "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;"},
      {"中文\t\n/=", "中文\t\n/="},
      // Every special byte is escaped, also one followed by stray continuation
      // bytes, so no raw quote or bracket reaches the page.
      {"\"\x80<\xbf>\x80\x80&\xbf", "&quot;\x80&lt;\xbf&gt;\x80\x80&amp;\xbf"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(转义网页文字(e.原文), e.转义);
}

TEST(渲染节点, 各种节点与属性) {
  struct 例 {
    网页节点 节点;
    std::string 文字;
  };
  const std::vector<例> 各例 = {
      {空节点, ""},
      {空白(元), ""},
      {文字("a<b"), "a&lt;b"},
      {可信原文("<b>&amp;"), "<b>&amp;"},
      {段落(罄, {文字("a<b")}), "<p>a&lt;b</p>"},
      {元素("a", {标识("x"), 布尔属性("hidden", 阳), 布尔属性("disabled", 阴), 点击时(无事)}, 罄),
       "<a id=\"x\" hidden></a>"},
      {输入框({属性("value", "A & B")}), "<input value=\"A &amp; B\">"},
      {元素("p", {属性("title", ""), 输入时(无事), 类名("c")}, 罄), "<p title=\"\" class=\"c\"></p>"},
      {元素("br", 罄, {文字("x")}), "<br>"},
      {元素("BR", 罄, 罄), "<BR></BR>"},
      {元素("col", 罄, 罄), "<col></col>"},
      {元素("a/b", 罄, 罄), "<a/b></a/b>"},
      {元素("x\ty&'中", {属性("d\n'&", "'")}, 罄), "<x\ty&'中 d\n'&=\"'\"></x\ty&'中>"},
      {片段({文字("a"), 可信原文("<b>"), 空节点}), "a<b>"},
      {片段(罄), ""},
      {段落(罄, {片段({文字("a"), 片段({文字("b")})}), 文字("c"), 片段(罄)}), "<p>abc</p>"},
      {分区({样式("s"), 类名("c")},
            {一级标题(罄, {文字("t")}), 按钮({标识("b")}, 罄), 无序列表(罄, {列表项(罄, {文字("x")})})}),
       "<div style=\"s\" class=\"c\"><h1>t</h1><button id=\"b\"></button><ul><li>x</li></ul></div>"},
      {元素节点("meta", {开关属性("x", 阳)}, 罄), "<meta x>"},
      {节点组({原文节点("&"), 文字节点("&")}), "&&amp;"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(渲染节点(e.节点), e.文字);

  // A list renders like a group of it.
  const 列<网页节点> 两个{段落(罄, 罄), 文字(">")};
  EXPECT_BYTES(渲染节点们(两个), 渲染节点(片段(两个)));
  EXPECT_BYTES(渲染节点们(两个), "<p></p>&gt;");
  EXPECT_BYTES(渲染节点们(罄), "");
  EXPECT_BYTES(渲染属性们(罄), "");
  EXPECT_BYTES(渲染属性们({属性("a", "1"), 布尔属性("b", 阴), 布尔属性("c", 阳)}), " a=\"1\" c");
  EXPECT_BYTES(渲染属性(事件处理("a b", 无事)), "");
}

TEST(渲染节点, 无效名称及先报哪一个) {
  struct 例 {
    网页节点 节点;
    std::string 结果;
  };
  const std::vector<例> 各例 = {
      {元素("", 罄, 罄), "无效的网页名称："},
      {元素("my tag", 罄, 罄), "无效的网页名称：my tag"},
      {元素("a<", 罄, 罄), "无效的网页名称：a<"},
      {元素("a>", 罄, 罄), "无效的网页名称：a>"},
      {元素("a\"", 罄, 罄), "无效的网页名称：a\""},
      {元素("a=", 罄, 罄), "无效的网页名称：a="},
      {元素("p", {属性("data-x=1", "v")}, 罄), "无效的网页名称：data-x=1"},
      {元素("p", {布尔属性("", 阳)}, 罄), "无效的网页名称："},
      // A switched-off attribute and a handler are never checked.
      {元素("p", {布尔属性("a b", 阴), 事件处理("a b", 无事)}, 罄), "=<p></p>"},
      // The tag before the attributes, attributes in list order.
      {元素("x y", {属性("a b", "")}, 罄), "无效的网页名称：x y"},
      {元素("p", {属性("ok", ""), 属性("a b", ""), 布尔属性("c d", 阳)}, 罄), "无效的网页名称：a b"},
      // Document order: an element's own names before its children's, children in order.
      {元素("p", {属性("a b", "")}, {元素("c d", 罄, 罄)}), "无效的网页名称：a b"},
      {片段({文字("x"), 元素("p", 罄, {元素("1 2", 罄, 罄)}), 元素("3 4", 罄, 罄)}), "无效的网页名称：1 2"},
      // A void element's children are dropped unseen.
      {元素("br", 罄, {元素("bad tag", 罄, 罄)}), "=<br>"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(渲染结果(e.节点), e.结果);

  EXPECT_BYTES(尝试运行([]() -> 字符串 { return 渲染节点们({文字("ok"), 元素("<", 罄, 罄)}); },
                        [](const 字符串& m) { return m; }),
               "无效的网页名称：<");
  EXPECT_BYTES(尝试运行([]() -> 字符串 { return 渲染属性(属性("=", "")); }, [](const 字符串& m) { return m; }),
               "无效的网页名称：=");
  EXPECT_TRUE(验证网页名称("data-x_1/中\t&'") == 元);
}

TEST(空元素吗, 六个标签且区分大小写) {
  for (const char* 标签 : {"input", "br", "hr", "img", "meta", "link"}) EXPECT_TRUE(空元素吗(标签)) << 标签;
  for (const char* 标签 : {"BR", "Input", "col", "inputs", "", "br "}) EXPECT_FALSE(空元素吗(标签)) << 标签;
}

TEST(网页事件, 访问器与处理函数) {
  const 网页事件 e{"点击", "inc", "值"};
  EXPECT_BYTES(事件名(e), "点击");
  EXPECT_BYTES(事件目标标识(e), "inc");
  EXPECT_BYTES(事件输入值(e), "值");

  std::string 收到;
  const 网页属性 a = 点击时([&](const 网页事件& x) {
    收到 = 事件目标标识(x) + "/" + 事件输入值(x);
    return 元;
  });
  EXPECT_EQ(a.构造器号(), 网页属性::事件号);
  EXPECT_BYTES(a.事件名(), "点击");
  a.处理()(e);
  EXPECT_BYTES(收到, "inc/值");
  EXPECT_BYTES(输入时(无事).事件名(), "输入");
  EXPECT_EQ(标识("x").构造器号(), 网页属性::文本号);
  EXPECT_BYTES(标识("x").名称(), "id");
  EXPECT_EQ(布尔属性("b", 阳).构造器号(), 网页属性::开关号);

  EXPECT_EQ(网页节点(空节点).构造器号(), 1);
  EXPECT_EQ(文字("a").构造器号(), 2);
  EXPECT_EQ(可信原文("a").构造器号(), 3);
  EXPECT_EQ(输入框(罄).构造器号(), 4);
  EXPECT_TRUE(输入框(罄).子节点们().是罄());
  EXPECT_EQ(片段(罄).构造器号(), 5);
}

// Deep trees render and are freed without machine-stack recursion.
TEST(渲染节点, 深树不耗尽栈) {
  测试::在小栈上运行(256 * 1024, [] {
    constexpr int 层数 = 100000;
    网页节点 n = 文字("&");
    for (int i = 0; i < 层数; ++i) n = i % 2 ? 分区(罄, {n}) : 片段({n, 空节点});
    const std::string 文字 = 渲染节点(n);
    EXPECT_EQ(文字.size(), 5u + (层数 / 2) * std::string("<div></div>").size());
  });
}

}  // namespace
}  // namespace 棠舟
