/*
 * Decides whether an expression tree is pure, answering 阳 for pure and 阴 for impure, with a stack
 * of frames in place of recursion. The first inner loop takes the current node to an answer, steps
 * into one child, or pushes a frame that waits for children. The second hands each answer to the
 * top frame, which either names the next child to examine or is popped with its own answer for the
 * frame beneath. The answer left when the stack is empty is the result.
 */
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.hpp"

#include <vector>

#include "标准库/数据结构/爻术.hpp"
#include "标准库/输入输出/笔.hpp"
#include "标准库/语言核心/异常.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"

namespace 棠舟 {

namespace {

[[noreturn]] void 未有检查(const 表达式& 式) { 发生事故("未有副作用检查310：" + 表达式表示(式)); }

// A node whose answer waits for some of its children.
enum class 等待 {
  全部,    // every child, joined with 且
  条件,    // condition, then, else: the first impure one ends it
  内联虑,  // the value, then (if pure) the opened body
  顺序,    // both children, joined with 且
};

struct 帧 {
  等待 类;
  表达式 所有者;                // keeps the children alive (opened bodies exist only here)
  // 条件 and 顺序 frames start these at the second child, since the first is examined at once; 内联虑
  // frames leave them empty and fetch child 1 through 所有者.
  列<表达式>::迭代器 下个, 末;  // the children still to examine
  爻 累积;
};

}  // namespace

爻 表达式无副作用(const 表达式& 式) {
  std::vector<帧> 栈;
  表达式 当前 = 式;
  爻 答 = 阳;
  for (;;) {
    // Examine 当前 until it gives an answer or waits for its children.
    bool 有答 = true;
    for (bool 求值 = true; 求值;) {
      求值 = false;
      if (当前.是自由变量()) {
        答 = 阳;
        break;
      }
      if (当前.是绑定变量()) 未有检查(当前);
      if (当前.是绑定()) {
        打印行("「发生事故」60");
        发生事故("不应当出现绑定");
      }
      const 列<表达式>& 子 = 当前.子节点();
      const 整数 n = 长度(子);
      auto 第 = [&](整数 i) -> const 表达式& { return 第N个(i, 子); };
      switch (当前.节点().种类()) {
        case 节点种类::字符串节点:
        case 节点种类::整数节点:
        case 节点种类::小数节点:
        case 节点种类::擦除后类型节点:
        case 节点种类::文件引用节点:
        case 节点种类::文件定义引用节点:
        case 节点种类::文件定义内存引用节点:
        case 节点种类::空值节点:
        case 节点种类::函数引用节点:
          if (n != 0) 未有检查(当前);
          答 = 阳;
          break;
        case 节点种类::拉姆达抽象:
          if (n != 1) 未有检查(当前);
          // The body is not examined: a 函数调用 inside it leaves the answer 阳.
          答 = 阳;
          break;
        case 节点种类::函数调用:
        case 节点种类::解析后外部调用节点无类型: 答 = 阴; break;
        case 节点种类::续延调用节点:
        case 节点种类::拉姆达抽象续延:
        case 节点种类::函数调用续延:
        case 节点种类::文件定义存储节点:
          if (n != 1) 未有检查(当前);
          答 = 阴;
          break;
        case 节点种类::元组更新节点:
        case 节点种类::续延调用返回节点:
        case 节点种类::函数尾调用:
          if (n != 2) 未有检查(当前);
          答 = 阴;
          break;
        case 节点种类::函数全局声明节点:
          if (n != 0) 未有检查(当前);
          答 = 阴;
          break;
        case 节点种类::模式匹配:
          if (n < 1) 未有检查(当前);
          [[fallthrough]];
        case 节点种类::展开后内建节点:
        case 节点种类::元组构造节点:
        case 节点种类::元组类型节点:
        case 节点种类::栈元组构造节点:
        case 节点种类::展开后唯一构造器节点:
        case 节点种类::唯一构造器序数元组节点:
        case 节点种类::唯一构造器序数元组投影序数节点:
        case 节点种类::唯一构造器序数元组投影元组节点:
          // No child has been examined yet, so 有答 is cleared to keep the old 答 out of 累积. With no
          // children the frame ends at once with 阳.
          栈.push_back(帧{等待::全部, 当前, 子.begin(), 子.end(), 阳});
          有答 = false;
          break;
        case 节点种类::结构投影:
        case 节点种类::结构投影带序数:
        case 节点种类::自由变量标注节点:
        case 节点种类::元组解构节点: {
          if (n != 1) 未有检查(当前);
          // Copied out first, because 第(0) refers into the child list of 当前, which the assignment
          // replaces.
          const 表达式 下 = 第(0);
          当前 = 下;
          求值 = true;
          break;
        }
        case 节点种类::变量模式匹配分支:
        case 节点种类::唯一构造器模式匹配分支: {
          if (n != 1) 未有检查(当前);
          std::pair<字符串, 表达式> 开 = 解构抽象(第(0));
          当前 = std::move(开.second);
          求值 = true;
          break;
        }
        case 节点种类::常量模式匹配分支: {
          if (n != 2) 未有检查(当前);
          // The first child is only counted, not examined; the answer is the second child's.
          const 表达式 下 = 第(1);
          当前 = 下;
          求值 = true;
          break;
        }
        case 节点种类::递归节点: {
          if (n != 2) 未有检查(当前);
          std::pair<字符串, 表达式> 开 = 解构抽象(第(1));
          当前 = std::move(开.second);
          求值 = true;
          break;
        }
        case 节点种类::内联虑: {
          if (n != 2) 未有检查(当前);
          const 表达式 值 = 第(0);
          栈.push_back(帧{等待::内联虑, 当前, {}, {}, 阳});
          当前 = 值;
          求值 = true;
          break;
        }
        case 节点种类::爻分支节点: {
          if (n != 3) 未有检查(当前);
          const 表达式 条件 = 第(0);
          栈.push_back(帧{等待::条件, 当前, 子.尾().begin(), 子.end(), 阳});
          当前 = 条件;
          求值 = true;
          break;
        }
        case 节点种类::顺序执行节点: {
          if (n != 2) 未有检查(当前);
          const 表达式 甲 = 第(0);
          栈.push_back(帧{等待::顺序, 当前, 子.尾().begin(), 子.end(), 阳});
          当前 = 甲;
          求值 = true;
          break;
        }
        default: 未有检查(当前);
      }
    }
    // Hand the answer to the waiting nodes until one needs another child.
    for (;;) {
      if (栈.empty()) return 答;
      帧& f = 栈.back();
      bool 下一个 = false;
      switch (f.类) {
        case 等待::全部:
          // Joining does not stop at 阴: later children are still examined, so an unsupported kind
          // among them raises even when the answer is settled. Children answering 阳, 阴, 阳 give 阴.
          if (有答) f.累积 = 且(f.累积, 答);
          if (f.下个 != f.末) {
            当前 = *f.下个;
            ++f.下个;
            下一个 = true;
          } else {
            答 = f.累积;
          }
          break;
        case 等待::条件:
          // 答 is already 阴, so the frame ends with it and the children left over are not examined,
          // not even for unsupported kinds.
          if (!答) break;
          if (f.下个 != f.末) {
            当前 = *f.下个;
            ++f.下个;
            下一个 = true;
          }
          break;
        case 等待::顺序:
          f.累积 = 且(f.累积, 答);
          if (f.下个 != f.末) {
            当前 = *f.下个;
            ++f.下个;
            下一个 = true;
          } else {
            答 = f.累积;
          }
          break;
        case 等待::内联虑: {
          if (!答) break;
          // The value is pure: the answer is the opened body's, in its place.
          std::pair<字符串, 表达式> 开 = 解构抽象(第N个(1, f.所有者.子节点()));
          // 开 owns the opened body, so the frame can go before the body is examined; 下一个 then
          // skips the pop below, which would remove a second frame.
          当前 = std::move(开.second);
          栈.pop_back();
          下一个 = true;
          break;
        }
      }
      if (下一个) break;
      栈.pop_back();
      有答 = true;
    }
  }
}

}  // namespace 棠舟
