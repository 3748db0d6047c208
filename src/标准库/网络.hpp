// 标准库/网络: the namespace of the modules in this folder, each a namespace
// of its own that names its definitions; the entries are the home
// definitions themselves, never copies.
#pragma once

#include "标准库/网络/传输控制协议.hpp"
#include "标准库/网络/异步传输控制协议.hpp"
#include "标准库/网络/超文本传输协议.hpp"

namespace 棠舟::标准库::网络 {

namespace 传输控制协议 {
using 棠舟::事件包含;
using 棠舟::事件可写;
using 棠舟::事件可写吗;
using 棠舟::事件可读;
using 棠舟::事件可读吗;
using 棠舟::事件挂断;
using 棠舟::事件挂断吗;
using 棠舟::事件错误;
using 棠舟::事件错误吗;
using 棠舟::从字节序数写入;
using 棠舟::从字节序数写入字节串;
using 棠舟::传输控制协议_等待;
using 棠舟::传输连接;
using 棠舟::关注可写;
using 棠舟::关注可读;
using 棠舟::关注可读写;
using 棠舟::关闭;
using 棠舟::关闭写入;
using 棠舟::写入;
using 棠舟::写入字节串;
using 棠舟::完成连接;
using 棠舟::开始连接;
using 棠舟::接受;
using 棠舟::操作失败;
using 棠舟::操作成功;
using 棠舟::操作结果;
using 棠舟::暂需等待;
using 棠舟::监听;
using 棠舟::等待可写;
using 棠舟::等待可读;
using 棠舟::获取本地端口;
using 棠舟::设置无延迟;
using 棠舟::读取;
using 棠舟::读取字节串;
using 棠舟::转换操作结果;
using 棠舟::连接已关闭;
using 棠舟::错误消息;
}  // namespace 传输控制协议

namespace 异步传输控制协议 {
using 棠舟::尚未开始连接;
using 棠舟::异步从字节序数写入;
using 棠舟::异步从字节序数写入字节串;
using 棠舟::异步写入;
using 棠舟::异步写入字节串;
using 棠舟::异步开始连接;
using 棠舟::异步接受;
using 棠舟::异步读取;
using 棠舟::异步读取字节串;
using 棠舟::异步连接状态;
using 棠舟::操作结果转异步步骤;
using 棠舟::正在建立连接;
}  // namespace 异步传输控制协议

namespace 超文本传输协议 {
using 棠舟::中止为;
using 棠舟::主机标头值;
using 棠舟::写完整;
using 棠舟::去除开头空白;
using 棠舟::发送请求;
using 棠舟::含换行吗;
using 棠舟::响应;
using 棠舟::建立连接;
using 棠舟::按字符串分隔;
using 棠舟::提交;
using 棠舟::标头;
using 棠舟::确认有事件;
using 棠舟::等待连接完成;
using 棠舟::编制标头;
using 棠舟::编制标头们;
using 棠舟::编制请求;
using 棠舟::网址信息;
using 棠舟::获取;
using 棠舟::解析响应;
using 棠舟::解析明文网址;
using 棠舟::解析标头行;
using 棠舟::解析标头行们;
using 棠舟::解析状态行;
using 棠舟::请求网址;
using 棠舟::读取完整;
}  // namespace 超文本传输协议

}  // namespace 棠舟::标准库::网络
