// 标准库/操作系统: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/操作系统/命令行参数.hpp"
#include "标准库/操作系统/子进程.hpp"
#include "标准库/操作系统/文件系统.hpp"
#include "标准库/操作系统/时间.hpp"
#include "标准库/操作系统/环境变量.hpp"
#include "标准库/操作系统/系统名称.hpp"
#include "标准库/操作系统/路径.hpp"
#include "标准库/操作系统/进程.hpp"

namespace 棠舟::标准库::操作系统 {

namespace 子进程 {
using 棠舟::命令输出错误文字;
using 棠舟::子进程_运行;
using 棠舟::成功运行;
using 棠舟::成功运行并打印结果;
using 棠舟::获取输出;
using 棠舟::运行并传递输出;
using 棠舟::运行并继承标准流;
}  // namespace 子进程

namespace 命令行参数 {
using 棠舟::获取参数;
using 棠舟::获取程序名;
}  // namespace 命令行参数

namespace 文件系统 {
using 棠舟::其文件夹乎;
using 棠舟::写文件;
using 棠舟::写文件字节串;
using 棠舟::切换当前路径;
using 棠舟::删文件;
using 棠舟::查找可执行程序;
using 棠舟::获取当前路径;
using 棠舟::获得文件修改时间;
using 棠舟::读;
using 棠舟::读文件;
using 棠舟::读文件夹;
using 棠舟::读文件字节串;
using 棠舟::路径可执行;
using 棠舟::路径存在;
using 棠舟::路径是文件夹;
using 棠舟::路径是普通文件;
}  // namespace 文件系统

namespace 进程 {
using 棠舟::退出;
}  // namespace 进程

namespace 时间 {
using 棠舟::当前日期时间格式表示;
using 棠舟::当前日期时间表示;
using 棠舟::用时秒数表示;
using 棠舟::获取当前纳秒时间;
}  // namespace 时间

namespace 路径 {
using 棠舟::获取文件名;
using 棠舟::获取文件夹名;
using 棠舟::路径分隔符;
using 棠舟::路径合并;
using 棠舟::路径名是绝对路径;
}  // namespace 路径

namespace 系统名称 {
using 棠舟::当前系统是Linux;
using 棠舟::当前系统是微软Windows;
using 棠舟::当前系统是苹果MacOS;
}  // namespace 系统名称

namespace 环境变量 {
using 棠舟::获取环境变量;
}  // namespace 环境变量

}  // namespace 棠舟::标准库::操作系统
