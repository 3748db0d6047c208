#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"

namespace 棠舟 {

namespace {
// Filled once by the initialiser; start-up calls it before any reader.
constinit 列<内建常量>* 全部常量 = nullptr;
}  // namespace

const 列<内建常量>& 所有内建常量() { return *全部常量; }

void 初始化内建常量数据() {
  列构造器<内建常量> 构造;
  for (int 号 = 1; 号 <= 16; ++号) 构造.加(static_cast<内建常量>(号));
  delete 全部常量;
  全部常量 = new 列<内建常量>(构造.完成());
}

}  // namespace 棠舟
