#include "拓展库/网页客户端/核心.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "分叉运行.hpp"
#include "testkit.hpp"
#include "事故.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

有 无事(const 网页事件&) { return 元; }

// The message a rendering raises, or its text prefixed with "=" when it succeeds.
std::string 渲染结果(const 网页节点& n) {
  return 尝试运行(
      [&]() -> 字符串 {
        字符串 结果 = "=";
        结果 += 渲染节点(n);
        return 结果;
      },
      [](const 字符串& m) { return m; });
}

TEST(核心_转义网页文字, 四个替换且和号在先) {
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

TEST(核心_渲染节点, 各种节点与属性) {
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

TEST(核心_渲染节点, 无效名称及先报哪一个) {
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

  EXPECT_BYTES(尝试运行(
                   []() -> 字符串 {
                     return 渲染节点们({文字("ok"), 元素("<", 罄, 罄)});
                   },
                   [](const 字符串& m) { return m; }),
               "无效的网页名称：<");
  EXPECT_BYTES(尝试运行([]() -> 字符串 { return 渲染属性(属性("=", "")); }, [](const 字符串& m) { return m; }),
               "无效的网页名称：=");
  EXPECT_TRUE(验证网页名称("data-x_1/中\t&'") == 元);
}

TEST(核心_空元素吗, 六个标签且区分大小写) {
  for (const char* 标签 : {"input", "br", "hr", "img", "meta", "link"}) EXPECT_TRUE(空元素吗(标签)) << 标签;
  for (const char* 标签 : {"BR", "Input", "col", "inputs", "", "br "}) EXPECT_FALSE(空元素吗(标签)) << 标签;
}

TEST(核心_网页事件, 访问器与处理函数) {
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
TEST(核心_渲染节点, 深树不耗尽栈) {
  测试::在小栈上运行(256 * 1024, [] {
    constexpr int 层数 = 100000;
    网页节点 n = 文字("&");
    for (int i = 0; i < 层数; ++i) n = i % 2 ? 分区(罄, {n}) : 片段({n, 空节点});
    const std::string 文字 = 渲染节点(n);
    EXPECT_EQ(文字.size(), 5u + (层数 / 2) * std::string("<div></div>").size());
  });
}

// The length limit of a page, with one shared 1 MiB piece many times over:
// the total is counted before any text is built, so the limit is reached
// without 4 GiB of memory.
TEST(核心_渲染节点, 长度上限) {
  const 网页节点 块 = 原文节点(字符串(std::size_t{1} << 20, 'x'));
  auto 多个 = [&](std::size_t n, 字符串 尾) {
    列构造器<网页节点> 各;
    for (std::size_t i = 0; i < n; ++i) 各.加(块);
    各.加(原文节点(std::move(尾)));
    return 各.完成();
  };
  const std::string 超限 = "字符串拼接结果超过运行时长度上限\n";
  // 4096 MiB is one byte past the limit.
  EXPECT_TRUE(测试::原生失败于([&] { 渲染节点(节点组(多个(4096, ""))); }, 超限));
  EXPECT_TRUE(测试::原生失败于([&] { 渲染节点们(多个(4096, "")); }, 超限));
  EXPECT_TRUE(测试::原生失败于([&] { 呈现组件(静态组件(节点组(多个(4096, "")))); }, 超限));
  // Tags count too: 4095 MiB and 1 MiB − 7 bytes, then "<p>z</p>".
  const 列<网页节点> 差七 = 多个(4095, 字符串((std::size_t{1} << 20) - 7, 'y'));
  EXPECT_TRUE(测试::原生失败于([&] { 渲染节点(节点组({节点组(差七), 元素节点("p", 罄, {原文节点("z")})})); }, 超限));
  // Exactly the limit is the byte-string limit, as for every join.
  EXPECT_TRUE(测试::原生失败于([&] { 渲染节点们(多个(4095, 字符串((std::size_t{1} << 20) - 1, 'y'))); },
                               "字节串长度超过运行时上限\n"));
  // Escaped text counts with its entities: "&" alone would stay 4 bytes under.
  EXPECT_TRUE(测试::原生失败于(
      [&] { 渲染节点们(缀(文字节点("&"), 多个(4095, 字符串((std::size_t{1} << 20) - 4, 'y')))); }, 超限));
}

TEST(核心_元素标识, 第一个名为id的文本属性) {
  struct 例 {
    列<网页属性> 属性们;
    std::string 期望;
  };
  const std::vector<例> 各例 = {
      {{布尔属性("id", 阳), 属性("id", "a"), 标识("b")}, "a"},
      {{事件处理("id", 无事), 类名("c"), 标识("x")}, "x"},
      {{属性("ID", "a"), 属性("id ", "b")}, "-"},
      {罄, "-"},
      {{类名("c")}, "-"},
  };
  for (const 例& e : 各例) {
    const 或可有<字符串> 标识值 = 元素标识(e.属性们);
    EXPECT_BYTES(标识值.是可有() ? 标识值.内容() : "-", e.期望);
  }
}

// Records which handlers ran, with the events they were given.
struct 记录 {
  std::vector<std::string> 行;
  auto 处理(std::string 名) {
    return [this, 名](const 网页事件& e) {
      行.push_back(名 + ":" + 事件名(e) + "/" + 事件目标标识(e) + "/" + 事件输入值(e));
      return 元;
    };
  }
};

TEST(核心_触发属性事件, 只运行第一个同名处理) {
  记录 r;
  const 列<网页属性> 属性们 = {标识("x"), 点击时(r.处理("一")), 输入时(r.处理("入")), 点击时(r.处理("二"))};
  EXPECT_TRUE(触发属性事件(属性们, "点击", 网页事件("点击", "x", "v")));
  EXPECT_EQ(r.行, (std::vector<std::string>{"一:点击/x/v"}));
  EXPECT_FALSE(触发属性事件({点击时(r.处理("三"))}, "输入", 网页事件("输入", "x", "")));
  EXPECT_FALSE(触发属性事件(罄, "点击", 网页事件("点击", "x", "")));
  EXPECT_EQ(r.行.size(), 1u);
}

TEST(核心_触发节点列表事件, 文档顺序中第一个目标元素决定结果) {
  记录 r;
  const auto 钮 = [&](std::string id, std::string 名) { return 按钮({标识(id), 点击时(r.处理(名))}, 罄); };
  struct 例 {
    列<网页节点> 树;
    std::string 目标;
    bool 结果;
    std::vector<std::string> 行;
  };
  const std::vector<例> 各例 = {
      {{文字("x"), 可信原文("<b id=x>"), 空节点, 钮("y", "y")}, "x", false, {}},
      // The first x has no click handler: the search ends there all the same.
      {{分区({标识("x")}, 罄), 钮("x", "后")}, "x", false, {}},
      // Nested under the same id: only the outer element counts.
      {{分区({标识("x"), 点击时(r.处理("外"))}, {钮("x", "内")})}, "x", true, {"外:点击/x/入"}},
      {{分区({标识("x")}, {钮("x", "内")})}, "x", false, {}},
      // Inside a group that comes first.
      {{片段({文字("t"), 钮("y", "组内")}), 钮("y", "组后")}, "y", true, {"组内:点击/y/入"}},
      // Descendants before following siblings; elements without an id are searched through.
      {{分区({类名("c")}, {段落(罄, {钮("z", "深")})}), 钮("z", "浅")}, "z", true, {"深:点击/z/入"}},
      // Only the first "id" attribute names the element.
      {{按钮({标识("a"), 标识("b"), 点击时(r.处理("双"))}, 罄)}, "b", false, {}},
      {{按钮({标识("a"), 标识("b"), 点击时(r.处理("双"))}, 罄)}, "a", true, {"双:点击/a/入"}},
      // Tags and names are not checked during delivery.
      {{元素("my tag", {标识("q"), 属性("a=b", ""), 点击时(r.处理("坏名"))}, 罄)}, "q", true, {"坏名:点击/q/入"}},
      {罄, "x", false, {}},
  };
  for (std::size_t i = 0; i < 各例.size(); ++i) {
    r.行.clear();
    EXPECT_EQ(触发节点列表事件(各例[i].树, 各例[i].目标, "点击", "入"), 各例[i].结果) << i;
    EXPECT_EQ(r.行, 各例[i].行) << i;
  }
  r.行.clear();
  EXPECT_TRUE(触发节点事件(分区(罄, {钮("k", "单")}), "k", "点击", ""));
  EXPECT_EQ(r.行, (std::vector<std::string>{"单:点击/k/"}));
}

网页节点 计数视图(整数 s, auto 设置) {
  return 按钮({标识("inc"), 点击时([s, 设置](const 网页事件&) { return 设置(整数操作_加(s, 1)); })},
              {文字(整数操作_表示(s))});
}

TEST(核心_建立状态组件, 点击后下次呈现显示新状态) {
  const 核心_组件 计数器 = 建立状态组件(整数(0), [](整数 s, auto 设置) { return 计数视图(s, 设置); });
  EXPECT_BYTES(呈现组件(计数器), "<button id=\"inc\">0</button>");
  EXPECT_TRUE(触发组件事件(计数器, "inc", "点击", ""));
  EXPECT_BYTES(呈现组件(计数器), "<button id=\"inc\">1</button>");
  EXPECT_FALSE(触发组件事件(计数器, "inc", "输入", ""));
  EXPECT_FALSE(触发组件事件(计数器, "dec", "点击", ""));
  EXPECT_BYTES(呈现组件(计数器), "<button id=\"inc\">1</button>");

  // An input handler reads the value delivered.
  const 核心_组件 输入 = 建立状态组件(字符串("空"), [](const 字符串& s, auto 设置) {
    return 分区(罄, {输入框({标识("f"), 输入时([设置](const 网页事件& e) { return 设置(事件输入值(e)); })}), 文字(s)});
  });
  EXPECT_TRUE(触发组件事件(输入, "f", "输入", "a<b"));
  EXPECT_BYTES(呈现组件(输入), "<div><input id=\"f\">a&lt;b</div>");
}

TEST(核心_建立状态组件, 同一部分应用建的组件各有状态) {
  // A partial application of 建立状态组件: the cell is made only with the view.
  const auto 从零 = [](auto 视图) { return 建立状态组件(整数(0), 视图); };
  const auto 视图 = [](整数 s, auto 设置) { return 计数视图(s, 设置); };
  const 核心_组件 甲 = 从零(视图), 乙 = 从零(视图);
  EXPECT_TRUE(触发组件事件(甲, "inc", "点击", ""));
  EXPECT_TRUE(触发组件事件(甲, "inc", "点击", ""));
  EXPECT_BYTES(呈现组件(甲), "<button id=\"inc\">2</button>");
  EXPECT_BYTES(呈现组件(乙), "<button id=\"inc\">0</button>");
}

TEST(核心_建立归约组件, 每次分派都读当前状态) {
  std::vector<std::string> 归约;
  const 核心_组件 c = 建立归约组件(
      整数(10),
      [&](整数 s, 整数 动作) {
        归约.push_back(整数操作_表示(s) + "+" + 整数操作_表示(动作));
        return 整数操作_加(s, 动作);
      },
      [](整数 s, auto 分派) {
        return 按钮({标识("b"), 点击时([分派](const 网页事件&) { return 分派(整数(1)); })}, {文字(整数操作_表示(s))});
      });
  // Two dispatches through one tree, built with the state 10.
  const 网页节点 树 = 组件节点(c);
  EXPECT_TRUE(触发节点事件(树, "b", "点击", ""));
  EXPECT_TRUE(触发节点事件(树, "b", "点击", ""));
  EXPECT_EQ(归约, (std::vector<std::string>{"10+1", "11+1"}));
  EXPECT_BYTES(渲染节点(树), "<button id=\"b\">10</button>");
  EXPECT_BYTES(呈现组件(c), "<button id=\"b\">12</button>");
}

TEST(核心_组件, 无状态组件与视图调用) {
  int 调用 = 0;
  const 核心_组件 c = 建立组件([&](有) {
    ++调用;
    return 段落(罄, {文字(std::to_string(调用))});
  });
  EXPECT_BYTES(呈现组件(c), "<p>1</p>");
  EXPECT_BYTES(呈现组件(c), "<p>2</p>");
  EXPECT_BYTES(渲染节点(组件节点(c)), "<p>3</p>");
  EXPECT_BYTES(渲染节点(构造组件(c.视图函数).视图函数(元)), "<p>4</p>");

  记录 r;
  const 核心_组件 静 = 静态组件(分区({标识("s"), 点击时(r.处理("静"))}, {文字("&")}));
  EXPECT_BYTES(呈现组件(静), "<div id=\"s\">&amp;</div>");
  EXPECT_BYTES(渲染节点(组件节点(静)), "<div id=\"s\">&amp;</div>");
  EXPECT_TRUE(触发组件事件(静, "s", "点击", "1"));
  EXPECT_TRUE(触发组件事件(静, "s", "点击", "2"));
  EXPECT_EQ(r.行, (std::vector<std::string>{"静:点击/s/1", "静:点击/s/2"}));
}

TEST(核心_组件, 错误原样传出且已存状态保留) {
  const 核心_组件 c = 建立状态组件(整数(0), [](整数 s, auto 设置) {
    return 元素("a b", {标识("x"), 点击时([设置](const 网页事件&) -> 有 {
                          设置(7);
                          发生事故("处理出错");
                        })},
                {文字(整数操作_表示(s))});
  });
  // Delivery validates no names; the handler's error passes out after the store.
  EXPECT_BYTES(测试::事故([&] { 触发组件事件(c, "x", "点击", ""); }), "处理出错");
  EXPECT_BYTES(测试::事故([&] { 呈现组件(c); }), "无效的网页名称：a b");
  EXPECT_EQ(组件节点(c).子节点们().头().文字值(), "7");
}

TEST(核心_触发节点列表事件, 深树不耗尽栈) {
  测试::在小栈上运行(256 * 1024, [] {
    int 次数 = 0;
    网页节点 n = 按钮({标识("底"), 点击时([&](const 网页事件&) {
                         ++次数;
                         return 元;
                       })},
                      罄);
    for (int i = 0; i < 100000; ++i) n = i % 2 ? 分区({标识("层")}, {n}) : 片段({文字("t"), n});
    EXPECT_TRUE(触发节点事件(n, "底", "点击", ""));
    EXPECT_EQ(次数, 1);
  });
}

}  // namespace
}  // namespace 棠舟
