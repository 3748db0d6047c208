// Syntax trees shaped as the front end's top-level analysis gives a package
// file, for tests of the package model that run without the analysis, and a
// stand-in for the analysis in the reader's forward cell.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "包配置/配置解析.hpp"
#include "标准库/语言核心/异常.hpp"
#include "标准库/语言核心/引用.hpp"

namespace 测试 {

using 棠舟::列;
using 棠舟::文件定义列;
using 棠舟::表达式;

inline 表达式 占位式() { return 棠舟::式节点(棠舟::近似类型占位节点, 棠舟::罄); }
inline 表达式 串式(const std::string& s) { return 棠舟::式节点(棠舟::字符串节点(s), 棠舟::罄); }
inline 表达式 名式(const std::string& s) { return 棠舟::自由变量(s); }

// 「列」【…】 as its 缀 chain ending in 罄.
inline 表达式 列式(const std::vector<表达式>& 项们) {
  表达式 链 = 棠舟::自由变量("罄");
  for (auto 位 = 项们.rbegin(); 位 != 项们.rend(); ++位) {
    链 = 棠舟::式节点(棠舟::函数调用, {棠舟::自由变量("缀"), 棠舟::式节点(棠舟::参数节点(棠舟::显式), {*位}),
                                       棠舟::式节点(棠舟::参数节点(棠舟::显式), {链})});
  }
  return 链;
}

// 名称者值也 inside brackets.
inline 表达式 项式(const std::string& 名, const 表达式& 值) {
  return 棠舟::式节点(棠舟::定义声明近似类型节点(棠舟::定义不透明), {棠舟::自由变量(名), 占位式(), 值});
}

// 「典」【…】.
inline 表达式 典式(const std::vector<表达式>& 项们) {
  棠舟::列构造器<表达式> 构造;
  构造.加(棠舟::自由变量("典"));
  for (const 表达式& x : 项们) 构造.加(x);
  return 棠舟::式节点(棠舟::通用序列节点, 构造.完成());
}

// One top-level 名称者值也。, as the analysis hands it on.
inline 棠舟::文件定义列项 顶层式(const std::string& 名, const 表达式& 值) {
  return {名, 棠舟::阳, 棠舟::式节点(棠舟::定义声明近似类型节点(棠舟::定义不透明), {占位式(), 值})};
}

inline 文件定义列 定义列(const std::vector<棠舟::文件定义列项>& 定义们) {
  棠舟::列构造器<棠舟::文件定义列项> 构造;
  for (const auto& d : 定义们) 构造.加(d);
  return 构造.完成();
}

// A valid package file's definitions: a library, or an executable with entry 主.
inline 文件定义列 包定义(const std::string& 名, const std::string& 所有者, const std::vector<表达式>& 依赖们 = {},
                         bool 可执行 = false) {
  std::vector<棠舟::文件定义列项> 定义们{
      顶层式("名称", 串式(名)),
      顶层式("所有者", 串式(所有者)),
      顶层式("版本", 串式("0.1.0")),
      顶层式("简介", 串式("一个包")),
      顶层式("说明", 典式({项式("汉语", 串式("说明.汉语.md")), 项式("文言", 串式("说明.文言.md"))})),
      顶层式("类型", 可执行 ? 典式({项式("种类", 串式("可执行文件")), 项式("入口", 串式("主")),
                                    项式("文件名", 串式("tz" + 名))})
                            : 典式({项式("种类", 串式("库"))})),
  };
  if (!依赖们.empty()) 定义们.push_back(顶层式("依赖", 列式(依赖们)));
  return 定义列(定义们);
}

// Puts a stand-in analysis into the reader's cell for the length of a test:
// it answers the definitions registered for a file name (anything else
// raises "无此测试文件：" + name), and keeps the lexeme lists it was given.
class 换顶层分析 {
 public:
  换顶层分析() : 原_(棠舟::读引用(棠舟::抽象语法解析编译单元顶层引用())) {
    棠舟::写引用(棠舟::抽象语法解析编译单元顶层引用(),
                 棠舟::抽象语法解析编译单元顶层类型([this](const std::string& 文件名, const 列<表达式>& 词法列) {
                   调用.push_back({文件名, 词法列});
                   auto 位 = 定义_.find(文件名);
                   if (位 == 定义_.end()) 棠舟::发生事故("无此测试文件：" + 文件名);
                   return 位->second;
                 }));
  }
  ~换顶层分析() { 棠舟::写引用(棠舟::抽象语法解析编译单元顶层引用(), 原_); }
  换顶层分析(const 换顶层分析&) = delete;
  换顶层分析& operator=(const 换顶层分析&) = delete;

  // New answers are a new analysis: the cell is written again, so that no
  // parse kept from the old answers is reused.
  void 设(const std::string& 文件名, const 文件定义列& 定义们) {
    定义_[文件名] = 定义们;
    const 棠舟::抽象语法解析编译单元顶层类型 这个 = 棠舟::读引用(棠舟::抽象语法解析编译单元顶层引用());
    棠舟::写引用(棠舟::抽象语法解析编译单元顶层引用(), 这个);
  }

  std::vector<std::pair<std::string, 列<表达式>>> 调用;

 private:
  棠舟::抽象语法解析编译单元顶层类型 原_;
  std::map<std::string, 文件定义列> 定义_;
};

}  // namespace 测试
