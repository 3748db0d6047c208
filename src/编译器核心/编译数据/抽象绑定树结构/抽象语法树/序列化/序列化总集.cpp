/*
 * Converts syntax trees and groups of named trees to and from JSON values. Both tree directions
 * work alike: 进入 puts a leaf's finished form on 结果 or pushes a frame for a node or binder, and the
 * main loop feeds the top frame its children until it can fold them into one result. The group
 * functions call the tree functions once per definition. Members are matched by position, so the
 * writer's key order and the lists given to 恰有成员 must change together.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.hpp"

#include <optional>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {

namespace {

癸象 串象(const char* s) { return 癸象字符串(s); }

bool 是串(const 癸象& v, const char* s) { return v.构造器号() == 癸象::字符串号 && v.串() == s; }

// The values of an object's members when it has exactly these keys, in this
// order.
bool 恰有成员(const 癸象& v, std::initializer_list<const char*> 键, const 癸象** 值) {
  if (v.构造器号() != 癸象::对象号) return false;
  auto i = v.字段().begin();
  const auto 末 = v.字段().end();
  for (const char* k : 键) {
    // 值 may be partly filled when this returns false, so callers read it only after a true answer.
    // The pointers refer into v.
    if (i == 末 || i->first != k) return false;
    *值++ = &i->second;
    ++i;
  }
  return i == 末;
}

// Moves the entries from index 底 upward into a list, in order, and cuts 结果 back to 底. A frame
// notes 结果.size() as its 底 when pushed, so these are its own children: with 底 2 and five results,
// entries 2, 3 and 4 are taken and two remain.
template <class T>
列<T> 取出(std::vector<T>& 结果, std::size_t 底) {
  列构造器<T> 列;
  for (std::size_t i = 底; i < 结果.size(); ++i) 列.加(std::move(结果[i]));
  结果.erase(结果.begin() + static_cast<std::ptrdiff_t>(底), 结果.end());
  return 列.完成();
}

}  // namespace

癸象 抽象语法序列化(const 表达式& 根) {
  // One frame per node or binder whose children are still being written; the
  // finished forms wait on 结果 until their parent is made.
  struct 帧 {
    // Not owned: it points into the tree under 根, which must outlive the walk.
    const 表达式* 树;
    癸象 头;  // the kind's or the name's form, written before the children
    std::size_t 底;
    列<表达式>::迭代器 下个, 末;
    bool 体已入;
  };
  std::vector<帧> 栈;
  std::vector<癸象> 结果;
  auto 进入 = [&](const 表达式& t) {
    switch (t.构造器()) {
      case 表达式构造器::绑定变量: 结果.push_back(癸象整数(t.序数())); return;
      case 表达式构造器::自由变量: 结果.push_back(癸象字符串(t.变量名())); return;
      case 表达式构造器::式节点: {
        癸象 头 = 节点名称序列化(t.节点());
        栈.push_back({&t, std::move(头), 结果.size(), t.子节点().begin(), t.子节点().end(), false});
        return;
      }
      case 表达式构造器::绑定: {
        癸象 头 = 可能字符串序列化(t.绑定名());
        栈.push_back({&t, std::move(头), 结果.size(), {}, {}, false});
        return;
      }
    }
    发生事故("未有2388");
  };
  进入(根);
  while (!栈.empty()) {
    帧& 顶 = 栈.back();
    if (顶.树->是式节点()) {
      if (顶.下个 != 顶.末) {
        const 表达式& 子 = *顶.下个;
        // Advanced before 进入, whose push can reallocate 栈 and leave 顶 dangling; 子 refers to the
        // tree's own list and stays valid.
        ++顶.下个;
        进入(子);
        continue;
      }
      癸象 参数 = 癸象数组(取出(结果, 顶.底));
      癸象 v = 癸象对象三({"类型", 串象("式节点")}, {"节点名称", std::move(顶.头)}, {"参数", std::move(参数)});
      栈.pop_back();
      结果.push_back(std::move(v));
    } else {
      if (!顶.体已入) {
        顶.体已入 = true;
        进入(顶.树->绑定体());
        continue;
      }
      // Whatever the body pushed has been folded into one form by now, and it is the last on 结果.
      癸象 体 = std::move(结果.back());
      结果.pop_back();
      癸象 v = 癸象对象三({"类型", 串象("绑定")}, {"可能名", std::move(顶.头)}, {"绑定体", std::move(体)});
      栈.pop_back();
      结果.push_back(std::move(v));
    }
  }
  // A root that is a variable skips the loop; either way one value is left here.
  return std::move(结果.back());
}

癸象 表达式树组序列化(const 表达式树组& 树组) {
  列构造器<癸象成员> 成员;
  for (const auto& [名, 公开, 式] : 树组) {
    癸象 内容 = 抽象语法序列化(式);
    成员.加({名, 癸象对象二({"公开性", 癸象爻(公开)}, {"内容", std::move(内容)})});
  }
  return 癸象对象(成员.完成());
}

表达式 抽象语法反序列化(const 癸象& 根) {
  // One frame per node or binder whose children are still being read, in the
  // writer's order: the kind or name first, then the children.
  struct 帧 {
    std::optional<节点名称> 节点;  // empty for a binder
    或可有<字符串> 名;
    std::size_t 底;
    列<癸象>::迭代器 下个, 末;
    const 癸象* 体;  // a binder's body, until it is entered
  };
  std::vector<帧> 栈;
  std::vector<表达式> 结果;
  auto 进入 = [&](const 癸象& v) {
    if (v.构造器号() == 癸象::字符串号) {
      结果.push_back(自由变量(v.串()));
      return;
    }
    if (v.构造器号() == 癸象::整数号) {
      结果.push_back(绑定变量(v.整数值()));
      return;
    }
    const 癸象* 成[3];
    if (恰有成员(v, {"类型", "可能名", "绑定体"}, 成) && 是串(*成[0], "绑定")) {
      或可有<字符串> 名 = 可能字符串反序列化(*成[1]);
      栈.push_back({std::nullopt, std::move(名), 结果.size(), {}, {}, 成[2]});
      return;
    }
    // The array check comes before the frame is pushed, because the frame takes iterators from
    // 数组(). An object with the right keys but another "类型" falls through to the error below.
    if (恰有成员(v, {"类型", "节点名称", "参数"}, 成) && 是串(*成[0], "式节点") && 成[2]->构造器号() == 癸象::数组号) {
      节点名称 节点 = 节点名称反序列化(*成[1]);
      栈.push_back({std::move(节点), 可无, 结果.size(), 成[2]->数组().begin(), 成[2]->数组().end(), nullptr});
      return;
    }
    发生事故("无法解析癸象(718)：" + 癸象表示(v));
  };
  进入(根);
  while (!栈.empty()) {
    帧& 顶 = 栈.back();
    if (顶.节点.has_value()) {
      if (顶.下个 != 顶.末) {
        const 癸象& 子 = *顶.下个;
        ++顶.下个;
        进入(子);
        continue;
      }
      列<表达式> 子节点 = 取出(结果, 顶.底);
      表达式 t = 式节点(std::move(*顶.节点), std::move(子节点));
      栈.pop_back();
      结果.push_back(std::move(t));
    } else {
      if (顶.体 != nullptr) {
        // Cleared before 进入, which may move the frame; the next visit sees nullptr and takes the
        // finished body from 结果.
        const 癸象& 体 = *std::exchange(顶.体, nullptr);
        进入(体);
        continue;
      }
      表达式 体 = std::move(结果.back());
      结果.pop_back();
      表达式 t = 绑定(std::move(顶.名), std::move(体));
      栈.pop_back();
      结果.push_back(std::move(t));
    }
  }
  return std::move(结果.back());
}

表达式树组 表达式树组反序列化(const 癸象& 值) {
  if (值.构造器号() != 癸象::对象号) 发生事故("无法解析癸象树组：" + 癸象表示(值));
  列构造器<文件定义列项> 项;
  for (const auto& [键, 成员值] : 值.字段()) {
    const 癸象* 成[2];
    if (!恰有成员(成员值, {"公开性", "内容"}, 成) || 成[0]->构造器号() != 癸象::爻号) {
      发生事故("无法解析癸象(742)：" + 癸象表示(值));
    }
    // Each tree is read before the next member's shape is checked, so the first bad definition in
    // order decides the message.
    表达式 式 = 抽象语法反序列化(*成[1]);
    项.加({键, 成[0]->真假(), std::move(式)});
  }
  return 项.完成();
}

}  // namespace 棠舟
