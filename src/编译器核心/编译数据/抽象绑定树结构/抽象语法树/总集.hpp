// The syntax tree library under one name: 棠舟::编译器核心::编译数据::
// 抽象绑定树结构::抽象语法树::总集. Every entry is the home module's own
// definition, brought in by a using-declaration, so types, constructors and
// functions reached through here are the very same ones; nothing is defined
// twice. Nothing in the program refers to it: the home modules are used
// directly.
#pragma once

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.hpp"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.hpp"

namespace 棠舟::编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集 {

// The built-in constants (19).
using 棠舟::内建函数以当前续延调用;
using 棠舟::内建函数尝试运行;
using 棠舟::内建函数抛出异常;
using 棠舟::内建函数整数减;
using 棠舟::内建函数整数大于;
using 棠舟::内建函数整数相等;
using 棠舟::内建常量;
using 棠舟::内建常量表示;
using 棠舟::内建有元;
using 棠舟::内建爻阳;
using 棠舟::内建爻阴;
using 棠舟::内建类型元类型;
using 棠舟::内建类型动态分类值;
using 棠舟::内建类型字符串;
using 棠舟::内建类型小数;
using 棠舟::内建类型整数;
using 棠舟::内建类型有;
using 棠舟::内建类型爻;
using 棠舟::所有内建常量;

// The indented printer (5).
using 棠舟::抽象语法友好表示;
using 棠舟::抽象语法友好表示顶层;
using 棠舟::换行;
using 棠舟::缩进长度;
using 棠舟::表达式树组友好表示;

// Binding, substitution and queries (40).
using 棠舟::内建;
using 棠舟::内建元类型;
using 棠舟::内建元类型式;
using 棠舟::同时式替换;
using 棠舟::式替换;
using 棠舟::式替换不重复名;
using 棠舟::式有名替换;
using 棠舟::式递归不解构抽象;
using 棠舟::抽象是有名的;
using 棠舟::抽象替换自由变量;
using 棠舟::抽象表达式带名操作条件;
using 棠舟::抽象表达式操作;
using 棠舟::更新可能绑定名;
using 棠舟::更新可能绑定名特殊变换;
using 棠舟::替换抽象名称;
using 棠舟::构造抽象;
using 棠舟::绑定变量包括;
using 棠舟::绑定变量少一;
using 棠舟::结构名称转表达式;
using 棠舟::自由变量不在式出现;
using 棠舟::自由变量在式出现;
using 棠舟::自由变量在式出现次数;
using 棠舟::自由变量在式顶层出现;
using 棠舟::获取可能绑定名;
using 棠舟::表达式可选操作;
using 棠舟::表达式完整性检查;
using 棠舟::表达式统一操作;
using 棠舟::解构抽象;
using 棠舟::解构抽象名称条件;
using 棠舟::解构无名抽象;
using 棠舟::解构无绑定抽象;
using 棠舟::解构替换绑定变量;
using 棠舟::解构替换绑定名非重复;
using 棠舟::读取函数引用依赖;
using 棠舟::读取式自由变量;
using 棠舟::读取文件引用依赖;
using 棠舟::读取模式匹配新变量;
using 棠舟::进行多抽象;
using 棠舟::进行抽象;
using 棠舟::进行无名抽象;

// The JSON form (4).
using 棠舟::抽象语法反序列化;
using 棠舟::抽象语法序列化;
using 棠舟::表达式树组反序列化;
using 棠舟::表达式树组序列化;

// The data model: types and their constructors (118).
using 棠舟::元类;
using 棠舟::元组更新节点;
using 棠舟::元组构造节点;
using 棠舟::元组类型节点;
using 棠舟::元组解构节点;
using 棠舟::元组解构节点等待元组值;
using 棠舟::全局指针更新节点;
using 棠舟::全局指针读取节点;
using 棠舟::具体字符节点;
using 棠舟::内建节点;
using 棠舟::内联虑;
using 棠舟::内联虑带类型;
using 棠舟::函数全局声明节点;
using 棠舟::函数尾调用;
using 棠舟::函数引用节点;
using 棠舟::函数引用调用节点;
using 棠舟::函数调用;
using 棠舟::函数调用等待函数值;
using 棠舟::函数调用等待参数值;
using 棠舟::函数调用续延;
using 棠舟::函数调用续延无绑定;
using 棠舟::函类;
using 棠舟::前置注释;
using 棠舟::参数形式;
using 棠舟::参数节点;
using 棠舟::变量模式匹配分支;
using 棠舟::合并式;
using 棠舟::后置注释;
using 棠舟::唯一构造器序数元组投影元组节点;
using 棠舟::唯一构造器序数元组投影序数节点;
using 棠舟::唯一构造器序数元组节点;
using 棠舟::唯一构造器模式匹配分支;
using 棠舟::唯一构造器节点;
using 棠舟::声明;
using 棠舟::外部调用头节点;
using 棠舟::外部调用节点;
using 棠舟::多参数形;
using 棠舟::字符串节点;
using 棠舟::定义不透明;
using 棠舟::定义声明近似类型节点;
using 棠舟::定义透明;
using 棠舟::定义透明性;
using 棠舟::小数节点;
using 棠舟::尾多参数形;
using 棠舟::局部指针更新节点;
using 棠舟::局部指针读取节点;
using 棠舟::展开后内建节点;
using 棠舟::展开后唯一构造器节点;
using 棠舟::带注释声明列;
using 棠舟::带注释编译单元;
using 棠舟::带注释节点;
using 棠舟::常量模式匹配分支;
using 棠舟::式节点;
using 棠舟::待定节点;
using 棠舟::拉姆达抽象;
using 棠舟::拉姆达抽象两参数;
using 棠舟::拉姆达抽象带类型;
using 棠舟::拉姆达抽象续延;
using 棠舟::拉姆达抽象续延无绑定;
using 棠舟::指针偏移节点;
using 棠舟::擦除后类型节点;
using 棠舟::整数节点;
using 棠舟::文件命名近似类型节点;
using 棠舟::文件定义内存引用节点;
using 棠舟::文件定义列;
using 棠舟::文件定义存储节点;
using 棠舟::文件定义引用节点;
using 棠舟::文件导入近似类型节点;
using 棠舟::文件导出近似类型节点;
using 棠舟::文件引用节点;
using 棠舟::文件打开近似类型节点;
using 棠舟::文件操作近似类型节点;
using 棠舟::显式;
using 棠舟::构造声明近似类型节点;
using 棠舟::构造带注释编译单元;
using 棠舟::栈元组构造节点;
using 棠舟::模式匹配;
using 棠舟::模式匹配分支;
using 棠舟::模式匹配新变量;
using 棠舟::注释方向;
using 棠舟::源码绑定范围标注节点;
using 棠舟::源码范围;
using 棠舟::源码范围标注节点;
using 棠舟::爻分支节点;
using 棠舟::空值节点;
using 棠舟::空缺;
using 棠舟::箭头类型节点;
using 棠舟::类型判断节点;
using 棠舟::类型声明近似类型节点;
using 棠舟::类型定义节点;
using 棠舟::绑定;
using 棠舟::绑定变量;
using 棠舟::结构投影;
using 棠舟::结构投影带序数;
using 棠舟::结构投影等待结构值;
using 棠舟::续延调用节点;
using 棠舟::续延调用返回节点;
using 棠舟::自由变量;
using 棠舟::自由变量标注节点;
using 棠舟::节点名称;
using 棠舟::表达式;
using 棠舟::表达式树组;
using 棠舟::表达式树组节点;
using 棠舟::解析后外部调用节点带类型;
using 棠舟::解析后外部调用节点无类型;
using 棠舟::词法注释节点;
using 棠舟::语法类;
using 棠舟::运行时元组构造转换节点;
using 棠舟::近似类型占位节点;
using 棠舟::近似类型原子节点;
using 棠舟::递归节点;
using 棠舟::逗号序列节点;
using 棠舟::通用序列节点;
using 棠舟::隐式;
using 棠舟::隐式派类型节点;
using 棠舟::非自由变量节点;
using 棠舟::顶层注释节点;
using 棠舟::顺序执行节点;

// Call and type builders, predicates, readers and openers (39).
using 棠舟::内建物类型;
using 棠舟::函数类型;
using 棠舟::函数调用式;
using 棠舟::分组函数调用式;
using 棠舟::动态分类值类型;
using 棠舟::参数节点式;
using 棠舟::多参数函数类型;
using 棠舟::字符串类型;
using 棠舟::应用首隐式类型参数;
using 棠舟::式文件引用替换;
using 棠舟::打开首隐式派类型;
using 棠舟::拆分函数调用末参数;
using 棠舟::拆分多参数函数类型;
using 棠舟::拆分首函数类型参数;
using 棠舟::整数类型;
using 棠舟::文件定义引用式;
using 棠舟::是文件引用节点;
using 棠舟::是直接变量;
using 棠舟::是直接返回自由变量绑定;
using 棠舟::是自由变量;
using 棠舟::有类型;
using 棠舟::树组找到定义;
using 棠舟::模式匹配新变量转自由变量;
using 棠舟::添加函数调用参数;
using 棠舟::爻类型;
using 棠舟::简单内联虑变换;
using 棠舟::自由变量类型;
using 棠舟::表达式收集元素;
using 棠舟::表达式是绑定;
using 棠舟::表达式是返回自由变量;
using 棠舟::解构函数调用式;
using 棠舟::解构多抽象并继续;
using 棠舟::解构抽象不重复名并继续;
using 棠舟::解构抽象不重复名称;
using 棠舟::解构抽象并继续;
using 棠舟::读取式自由硬性变量;
using 棠舟::读取文件引用节点;
using 棠舟::读取直接变量;
using 棠舟::隐式类型函数类型;

// Equality (3).
using 棠舟::内建常量相等;
using 棠舟::参式相等;
using 棠舟::表达式相等;

// The one-line printers (8).
using 棠舟::参式表示;
using 棠舟::定义透明性表示;
using 棠舟::构造器文件名表示;
using 棠舟::树组表示;
using 棠舟::棠舟_字符串表示转义;
using 棠舟::节点名称表示;
using 棠舟::表达式列表示;
using 棠舟::表达式表示;

// Structure-name operations (9).
using 棠舟::结构名称操作;
using 棠舟::结构名称操作表示;
using 棠舟::结构寻;
using 棠舟::结构寻观;
using 棠舟::结构寻观诵;
using 棠舟::结构寻诵;
using 棠舟::结构观;
using 棠舟::结构观诵;
using 棠舟::结构诵;

// Purity and size (2).
using 棠舟::表达式无副作用;
using 棠舟::计算表达式复杂度;

}  // namespace 棠舟::编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集
