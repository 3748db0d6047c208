#include "标准库/网络/超文本传输协议.hpp"

#include <initializer_list>
#include <string_view>

#include "标准库/数据结构/字符串术.hpp"
#include "标准库/数据结构/整数操作.hpp"
#include "标准库/数据结构/特殊字符.hpp"
#include "标准库/语言核心/异常.hpp"

namespace 棠舟 {
namespace {

constexpr char 拼接超限[] = "字符串拼接结果超过运行时长度上限";

// The pieces concatenated left to right, each step checked as 字符串拼接 checks it.
字符串 拼(std::initializer_list<std::string_view> 片段) {
  std::uint64_t 总长 = 0;
  for (std::string_view s : 片段) {
    检查拼接长度(总长, s.size(), 拼接超限);
    总长 += s.size();
  }
  字符串 结果;
  结果.reserve(总长);
  for (std::string_view s : 片段) 结果 += s;
  return 结果;
}

// The characters of 文字 from character 起 to the end.
字符串 从起到尾(整数 起, const 字符串& 文字) { return 获取子字符串(起, 串长度(文字), 文字); }

}  // namespace

void 中止为(const 字符串& 消息) { 发生事故(消息); }

爻 含换行吗(const 字符串& 文字) { return 文字.find_first_of("\r\n") != 字符串::npos; }

列<字符串> 按字符串分隔(const 字符串& 分隔符, const 字符串& 内容) {
  if (字符串相等吗(分隔符, "")) 发生事故("分隔符不可为空");
  // Each round searches the rest from the left and cuts there. The rest always
  // starts at a character boundary of 内容, so the boundaries of the rest are
  // those of 内容 and the search can run over 内容 itself.
  const std::string_view t(内容), s(分隔符);
  auto 对齐 = [&](std::size_t p) {
    const std::size_t e = p + s.size();
    return 是字符起点(t, p) && (e == t.size() || !是续字节(static_cast<unsigned char>(t[e])));
  };
  列构造器<字符串> 各段;
  std::size_t 起 = 0;
  for (;;) {
    std::size_t p = t.find(s, 起);
    while (p != std::string_view::npos && !对齐(p)) p = t.find(s, p + 1);
    if (p == std::string_view::npos) break;
    各段.加(字符串(t.substr(起, p - 起)));
    起 = p + s.size();
  }
  各段.加(字符串(t.substr(起)));
  return 各段.完成();
}

字符串 去除开头空白(const 字符串& 文字) {
  const std::size_t 起 = 文字.find_first_not_of(" \t");
  return 起 == 字符串::npos ? 字符串() : 文字.substr(起);
}

标头 解析标头行(const 字符串& 行) {
  const 或可有<整数> 冒号 = 串从左搜索单个(":", 行);
  if (!冒号.是可有()) 中止为(字符串拼接("无效响应标头：", 行));
  字符串 名 = 获取子字符串(0, 冒号.内容(), 行);
  字符串 值 = 去除开头空白(从起到尾(冒号.内容() + 1, 行));
  return {std::move(名), std::move(值)};
}

列<标头> 解析标头行们(const 列<字符串>& 行们) {
  列构造器<标头> 头们;
  for (const 字符串& 行 : 行们) 头们.加(解析标头行(行));
  return 头们.完成();
}

std::pair<整数, 字符串> 解析状态行(const 字符串& 行) {
  if (!串开头是它吗("HTTP/", 行)) 中止为("响应状态行缺少协议版本");
  const 或可有<整数> 一空 = 串从左搜索单个(" ", 行);
  if (!一空.是可有()) 中止为("响应状态行缺少状态码");
  const 字符串 余 = 从起到尾(一空.内容() + 1, 行);
  const 或可有<整数> 二空 = 串从左搜索单个(" ", 余);
  if (!二空.是可有()) 中止为("响应状态行缺少原因短语");
  const 整数 码 = 理解整数(获取子字符串(0, 二空.内容(), 余));
  if (!(大于(码, 99) && 小于(码, 600))) 中止为("响应状态码超出范围");
  return {码, 从起到尾(二空.内容() + 1, 余)};
}

响应 解析响应(const 字符串& 文字) {
  const 字符串 标头结束 = 字符串拼接(回车换行, 回车换行);
  const 或可有<整数> 处 = 串从左搜索单个(标头结束, 文字);
  if (!处.是可有()) 中止为("响应中没有标头结束标记");
  const 字符串 头部 = 获取子字符串(0, 处.内容(), 文字);
  字符串 正文 = 从起到尾(处.内容() + 4, 文字);
  const 列<字符串> 行们 = 按字符串分隔(回车换行, 头部);
  auto [码, 短语] = 解析状态行(行们.头());
  列<标头> 头们 = 解析标头行们(行们.尾());
  return {码, std::move(短语), std::move(头们), std::move(正文)};
}

字符串 编制标头(const 标头& 头) {
  if (含换行吗(头.first) || 含换行吗(头.second)) 中止为("标头中不可含有换行符");
  if (是子字符串吗(":", 头.first)) 中止为("标头名称中不可含有冒号");
  return 拼({头.first, ": ", 头.second, 回车换行});
}

字符串 编制标头们(const 列<标头>& 头们) {
  字符串 结果;
  for (const 标头& 头 : 头们) {
    const 字符串 行 = 编制标头(头);
    检查拼接长度(结果.size(), 行.size(), 拼接超限);
    结果 += 行;
  }
  return 结果;
}

字符串 主机标头值(const 字符串& 主机, 整数 端口) {
  if (等(端口, 80)) return 主机;
  return 拼({主机, ":", 整数表示(端口)});
}

字符串 编制请求(const 字符串& 方法, const 字符串& 主机, 整数 端口, const 字符串& 目标, const 列<标头>& 头们,
                const 字符串& 正文) {
  if (含换行吗(方法) || 含换行吗(主机)) 中止为("请求方法和主机中不可含有换行符");
  if (含换行吗(目标)) 中止为("请求目标中不可含有换行符");
  const 字符串 请求行 = 拼({方法, " ", 目标, " HTTP/1.1", 回车换行});
  const 字符串 主机行 = 编制标头({"Host", 主机标头值(主机, 端口)});
  const 字符串 连接行 = 编制标头({"Connection", "close"});
  const 字符串 长度行 = 编制标头({"Content-Length", 整数表示(字符串术_字节长度(正文))});
  const 字符串 其余 = 编制标头们(头们);
  return 拼({请求行, 主机行, 连接行, 长度行, 其余, 回车换行, 正文});
}

有 确认有事件(const 操作结果<整数>& 结果) {
  if (结果.是操作成功()) {
    if (等(结果.值(), 0)) 中止为("网络操作超时");
    return 元;
  }
  if (结果.是暂需等待()) 中止为("等待事件时意外要求再次等待");
  if (结果.是连接已关闭()) 中止为("等待事件时连接已经关闭");
  中止为(字符串拼接("等待网络事件失败：", 错误消息(结果.错误码())));
}

传输连接 等待连接完成(传输连接 连接, 整数 超时) {
  // A connection that fails or times out here closes its socket before the
  // message goes on, as one that fails after connecting does.
  return 尝试运行(
      [&]() -> 传输连接 {
        for (;;) {
          确认有事件(等待可写(连接, 超时));
          const 操作结果<传输连接> 完成 = 完成连接(连接);
          if (完成.是操作成功()) return 完成.值();
          if (完成.是暂需等待()) {
            连接 = 完成.值();
            continue;
          }
          if (完成.是连接已关闭()) 中止为("连接建立期间被关闭");
          中止为(字符串拼接("完成连接失败：", 错误消息(完成.错误码())));
        }
      },
      [&](const 字符串& 消息) -> 传输连接 {
        关闭(连接);
        发生事故(消息);
      });
}

传输连接 建立连接(const 字符串& 主机, 整数 端口, 整数 超时) {
  // A failed start has closed its own socket (and 连接已关闭 carries none).
  const 操作结果<传输连接> 开始 = 开始连接(主机, 端口);
  if (开始.是操作成功()) return 开始.值();
  if (开始.是暂需等待()) return 等待连接完成(开始.值(), 超时);
  if (开始.是连接已关闭()) 中止为("连接建立期间被关闭");
  中止为(字符串拼接("开始连接失败：", 错误消息(开始.错误码())));
}

有 写完整(传输连接 连接, const 字符串& 文字, 整数 超时) {
  整数 位置 = 0;
  while (!等(位置, 字符串术_字节长度(文字))) {
    const 操作结果<整数> 写 = 从字节序数写入(连接, 文字, 位置);
    if (写.是操作成功()) {
      if (等(写.值(), 0)) 中止为("写入没有取得进展");
      位置 = 整数操作_加(位置, 写.值());
    } else if (写.是暂需等待()) {
      确认有事件(等待可写(连接, 超时));
    } else if (写.是连接已关闭()) {
      中止为("写入期间连接被关闭");
    } else {
      中止为(字符串拼接("写入失败：", 错误消息(写.错误码())));
    }
  }
  return 元;
}

字符串 读取完整(传输连接 连接, 整数 超时) {
  // Appended in place: joining the whole text again for each piece would make
  // a long reply quadratic.
  字符串 已收;
  for (;;) {
    const 操作结果<字符串> 读 = 读取(连接, 4096);
    if (读.是操作成功()) {
      检查拼接长度(已收.size(), 读.值().size(), 拼接超限);
      已收 += 读.值();
    } else if (读.是暂需等待()) {
      确认有事件(等待可读(连接, 超时));
    } else if (读.是连接已关闭()) {
      return 已收;
    } else {
      中止为(字符串拼接("读取失败：", 错误消息(读.错误码())));
    }
  }
}

响应 发送请求(const 字符串& 方法, const 字符串& 主机, 整数 端口, const 字符串& 目标, const 列<标头>& 头们,
              const 字符串& 正文, 整数 超时) {
  const 字符串 请求 = 编制请求(方法, 主机, 端口, 目标, 头们, 正文);
  const 传输连接 连接 = 建立连接(主机, 端口, 超时);
  // A raise while writing or reading closes the connection too, so a failed
  // request leaves no descriptor behind; the message goes on unchanged.
  const 字符串 回应 = 尝试运行(
      [&] {
        写完整(连接, 请求, 超时);
        return 读取完整(连接, 超时);
      },
      [&](const 字符串& 消息) -> 字符串 {
        关闭(连接);
        发生事故(消息);
      });
  关闭(连接);
  return 解析响应(回应);
}

网址信息 解析明文网址(const 字符串& 网址) {
  if (!串开头是它吗("http://", 网址)) 中止为("目前只支持以 http:// 开头的明文网址");
  const 字符串 余 = 从起到尾(7, 网址);
  const 或可有<整数> 斜线 = 串从左搜索单个("/", 余);
  const 字符串 主机部分 = 斜线.是可有() ? 获取子字符串(0, 斜线.内容(), 余) : 余;
  字符串 目标 = 斜线.是可有() ? 从起到尾(斜线.内容(), 余) : 字符串("/");
  if (字符串相等吗(主机部分, "")) 中止为("网址缺少主机");
  const 或可有<整数> 冒号 = 串从右搜索单个(":", 主机部分);
  if (!冒号.是可有()) return {主机部分, 80, std::move(目标)};
  字符串 主机 = 获取子字符串(0, 冒号.内容(), 主机部分);
  const 整数 端口 = 理解整数(从起到尾(冒号.内容() + 1, 主机部分));
  if (!(大于(端口, 0) && 小于(端口, 65536))) 中止为("网址端口超出范围");
  return {std::move(主机), 端口, std::move(目标)};
}

响应 请求网址(const 字符串& 方法, const 字符串& 网址, const 列<标头>& 头们, const 字符串& 正文, 整数 超时) {
  const auto [主机, 端口, 目标] = 解析明文网址(网址);
  return 发送请求(方法, 主机, 端口, 目标, 头们, 正文, 超时);
}

响应 获取(const 字符串& 网址) { return 请求网址("GET", 网址, 罄, "", 30000); }

响应 提交(const 字符串& 网址, const 字符串& 正文) { return 请求网址("POST", 网址, 罄, 正文, 30000); }

}  // namespace 棠舟
