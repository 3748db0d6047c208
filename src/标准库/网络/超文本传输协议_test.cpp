/*
 * Checks the HTTP client from the bottom up: splitting, URL parsing, request building and reply
 * parsing as plain functions, then whole requests over real sockets. 事故 turns a raise into a
 * string, so failure cases can compare the exact message. In most client tests 测试服务器 serves one
 * connection on its own thread; its accessors join that thread before handing out what it
 * recorded, so they come after the client call. The descriptor tests compare two counts taken
 * around repeated failing requests, and nothing else may be opened or closed in between.
 */
#include "标准库/网络/超文本传输协议.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "testkit.hpp"
#include "标准库/数据结构/字符串术.hpp"

using namespace std::string_literals;

namespace 棠舟 {
namespace {

std::vector<字符串> 向量(const 列<字符串>& l) { return std::vector<字符串>(l.begin(), l.end()); }

// The message that f raises, or "<none>".
template <class F>
字符串 事故(F f) {
  return 尝试运行(
      [&]() -> 字符串 {
        f();
        return "<none>";
      },
      [](const 字符串& 消息) { return 消息; });
}

TEST(超文本传输协议_按字符串分隔, 各种位置的分隔符) {
  struct 例 {
    字符串 分隔符, 内容;
    std::vector<字符串> 各段;
  };
  // A cut needs a character boundary on both sides. "\xB8\xAD" is the tail of 中 and so never
  // matches inside it, and in the last row the first "a" is followed by a continuation byte, which
  // moves the cut to the second. That literal is written in two parts because "\x80ab" would be
  // read as one long hex escape. "aa" in "aaa" matches at 0 and the search goes on from 2, leaving
  // "a".
  const 例 各例[] = {
      {"\n", "", {""}},
      {"\n", "abc", {"abc"}},
      {"\n", "a\nb\n", {"a", "b", ""}},
      {"\n", "\na", {"", "a"}},
      {"\n", "a\n\nb", {"a", "", "b"}},
      {"\n", "\n", {"", ""}},
      {"aa", "aaa", {"", "a"}},
      {"\r\n", "x\r\ny", {"x", "y"}},
      {"\r\n", "x\ny", {"x\ny"}},
      {"、", "甲、乙、丙", {"甲", "乙", "丙"}},
      {"/", "a/b/c", {"a", "b", "c"}},
      {"/", "/a", {"", "a"}},
      {"\xB8\xAD", "中", {"中"}},  // only at character boundaries
      {"a",
       "a\x80"
       "ab",
       {"a\x80", "b"}},
  };
  for (const 例& e : 各例) {
    SCOPED_TRACE(测试::码点(e.内容));
    const 列<字符串> 段 = 按字符串分隔(e.分隔符, e.内容);
    EXPECT_EQ(向量(段), e.各段);
    EXPECT_BYTES(间合(e.分隔符, 段), e.内容);
  }
}

TEST(超文本传输协议_按字符串分隔, 空分隔符) {
  for (const char* 内容 : {"", "abc"}) {
    const 字符串 m = 尝试运行(
        [&]() -> 字符串 {
          按字符串分隔("", 内容);
          return "<none>";
        },
        [](const 字符串& 消息) { return 消息; });
    EXPECT_BYTES(m, "分隔符不可为空");
  }
}

// Against the definition: search the rest from the left, cut, go on behind.
TEST(超文本传输协议_按字符串分隔, 与逐次搜索一致) {
  // Stray bytes are mixed with whole characters, so joining "\xE4" and "\xB8\xAD" builds 中 across
  // two pieces.
  const std::vector<字符串> 片 = {"a", "中", "\xE4", "\xB8\xAD", "\x80", "/"};
  std::vector<字符串> 文字 = {""};
  for (std::size_t 起 = 0, 层 = 0; 层 < 4; ++层) {
    // Fixed before the inner loop appends, so each round extends just the previous layer. Four
    // rounds give 1 + 6 + 36 + 216 + 1296 = 1555 texts.
    const std::size_t 止 = 文字.size();
    for (std::size_t i = 起; i < 止; ++i) {
      for (const 字符串& p : 片) 文字.push_back(文字[i] + p);
    }
    起 = 止;
  }
  for (const 字符串& 分 : {字符串("a"), 字符串("中"), 字符串("\x80"), 字符串("/a"), 字符串("aa"), 字符串("\xE4")}) {
    for (const 字符串& t : 文字) {
      std::vector<字符串> 期望;
      字符串 余 = t;
      for (;;) {
        const 或可有<整数> i = 串从左搜索单个(分, 余);
        if (!i.是可有()) break;
        期望.push_back(获取子字符串(0, i.内容(), 余));
        // Cuts a fresh string each time, whereas the tested function searches on inside the whole
        // text; equal results show that character boundaries don't shift after a cut. Positions
        // here count characters, not bytes.
        余 = 获取子字符串(i.内容() + 串长度(分), 串长度(余), 余);
      }
      期望.push_back(余);
      ASSERT_EQ(向量(按字符串分隔(分, t)), 期望) << 测试::码点(分) << " / " << 测试::码点(t);
    }
  }
}

TEST(超文本传输协议_按字符串分隔, 长文本不递归) {
  字符串 t;
  for (int i = 0; i < 200000; ++i) t += "第" + std::to_string(i) + "行\n";
  // One stack frame per line could not fit: 200000 lines in 262144 bytes leave little over one
  // byte each. The final line break adds an empty piece, hence 200001.
  测试::在小栈上运行(256 * 1024, [&] {
    const 列<字符串> 段 = 按字符串分隔("\n", t);
    EXPECT_EQ(长度(段), 200001);
    EXPECT_BYTES(段.头(), "第0行");
  });
}

TEST(超文本传输协议_解析明文网址, 主机端口与目标) {
  struct 例 {
    字符串 网址;
    网址信息 期望;
  };
  // The host part ends at the first "/", and the port follows the last ":" within it. So "a:b:90"
  // gives host "a:b", the colon in "/x:9" belongs to the target, and "?" ends nothing. Port text
  // is read up to its first non-digit: "12ab" is 12 and "81?x" is 81.
  const 例 各例[] = {
      {"http://example.com", {"example.com", 80, "/"}},
      {"http://h:8080/a/b?q=1#f", {"h", 8080, "/a/b?q=1#f"}},
      {"http://h?x:81/p", {"h?x", 81, "/p"}},
      {"http://h:81?x/p", {"h", 81, "/p"}},
      {"http://a:b:90/", {"a:b", 90, "/"}},
      {"http://:8080/", {"", 8080, "/"}},
      {"http://h:65535", {"h", 65535, "/"}},
      {"http://h:12ab/", {"h", 12, "/"}},
      {"http://h/x:9", {"h", 80, "/x:9"}},
      {"http://甲乙:99/丙", {"甲乙", 99, "/丙"}},
  };
  for (const 例& e : 各例) EXPECT_EQ(解析明文网址(e.网址), e.期望) << e.网址;
}

TEST(超文本传输协议_解析明文网址, 拒绝的网址) {
  struct 例 {
    字符串 网址, 消息;
  };
  const 例 各例[] = {
      {"HTTP://h/", "目前只支持以 http:// 开头的明文网址"},
      {"https://h/", "目前只支持以 http:// 开头的明文网址"},
      {"http:/", "目前只支持以 http:// 开头的明文网址"},
      {"http://", "网址缺少主机"},
      {"http:///p", "网址缺少主机"},
      {"http://h:0/", "网址端口超出范围"},
      {"http://h:/", "网址端口超出范围"},
      {"http://h:65536/", "网址端口超出范围"},
      {"http://h:x/", "网址端口超出范围"},
      {"http://h:-1/", "网址端口超出范围"},
  };
  for (const 例& e : 各例) EXPECT_BYTES(事故([&] { 解析明文网址(e.网址); }), e.消息) << e.网址;
}

TEST(超文本传输协议_编制请求, 固定三行在调用者标头之前) {
  EXPECT_BYTES(编制请求("GET", "h", 80, "/", 罄, ""),
               "GET / HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
  // Caller headers keep their order and are not merged with the fixed ones, so a second Host goes
  // out; an empty name is let through as well.
  const 列<标头> 头们 = 缀(标头("Host", "x"), 缀(标头("X-A", "a:b"), 缀(标头("", "e"), 罄)));
  // The length counts bytes: 体 takes 3, and NUL, CR and LF one each, making 6 for 4 characters.
  EXPECT_BYTES(编制请求("POST", "h", 8080, "/p?q", 头们, "体\0\r\n"s),
               "POST /p?q HTTP/1.1\r\nHost: h:8080\r\nConnection: close\r\nContent-Length: 6\r\n"
               "Host: x\r\nX-A: a:b\r\n: e\r\n\r\n体\0\r\n"s);
  EXPECT_BYTES(主机标头值("h", 80), "h");
  EXPECT_BYTES(主机标头值("h", 81), "h:81");
  EXPECT_BYTES(编制标头们(罄), "");
}

TEST(超文本传输协议_编制请求, 换行与冒号按序检查) {
  struct 例 {
    字符串 方法, 主机, 目标;
    列<标头> 头们;
    字符串 消息;
  };
  // Rows with two faults pin the order of the checks: method and host, then target, then the
  // headers one by one, with line breaks looked for before colons. The last row reports the second
  // header's colon although the third holds a line break.
  const 例 各例[] = {
      {"G\nET", "h", "/\n", 罄, "请求方法和主机中不可含有换行符"},
      {"GET", "h\r", "/", 罄, "请求方法和主机中不可含有换行符"},
      {"GET", "h", "/a\rb", 缀(标头("a:b", "1"), 罄), "请求目标中不可含有换行符"},
      {"GET", "h", "/", 缀(标头("a\n:", "1"), 罄), "标头中不可含有换行符"},
      {"GET", "h", "/", 缀(标头("a", "1\r"), 罄), "标头中不可含有换行符"},
      {"GET", "h", "/", 缀(标头("a:b", "1"), 罄), "标头名称中不可含有冒号"},
      {"GET", "h", "/", 缀(标头("ok", "1"), 缀(标头("a:b", "1"), 缀(标头("c\n", "2"), 罄))), "标头名称中不可含有冒号"},
  };
  for (const 例& e : 各例) {
    EXPECT_BYTES(事故([&] { 编制请求(e.方法, e.主机, 80, e.目标, e.头们, ""); }), e.消息);
  }
}

TEST(超文本传输协议_解析响应, 状态行) {
  struct 例 {
    字符串 行;
    整数 码;
    字符串 短语;  // or the message when 码 is 0
  };
  // The code lies between the first two spaces, so a doubled space yields an empty code and the
  // range message. The second space is required even when the phrase is empty. After "HTTP/" the
  // version is not examined.
  const 例 各例[] = {
      {"HTTP/1.1 200 OK", 200, "OK"},
      {"HTTP/1.1 200 ", 200, ""},
      {"HTTP/2 404 Not Found", 404, "Not Found"},
      {"HTTP/1.0 100 x", 100, "x"},
      {"HTTP/1.0 599 x", 599, "x"},
      {"HTTP/1.1 200", 0, "响应状态行缺少原因短语"},
      {"HTTP/1.1", 0, "响应状态行缺少状态码"},
      {"HTTP/1.1  200 OK", 0, "响应状态码超出范围"},
      {"HTTP/1.1 99 x", 0, "响应状态码超出范围"},
      {"HTTP/1.1 600 x", 0, "响应状态码超出范围"},
      {"http/1.1 200 OK", 0, "响应状态行缺少协议版本"},
      {"HTTP\x80/1.1 200 OK", 0, "响应状态行缺少协议版本"},
  };
  for (const 例& e : 各例) {
    if (e.码 == 0) {
      EXPECT_BYTES(事故([&] { 解析状态行(e.行); }), e.短语) << e.行;
    } else {
      EXPECT_EQ(解析状态行(e.行), (std::pair<整数, 字符串>(e.码, e.短语))) << e.行;
    }
  }
}

TEST(超文本传输协议_解析响应, 标头行) {
  EXPECT_EQ(解析标头行("N:   v  "), 标头("N", "v  "));
  EXPECT_EQ(解析标头行("N:"), 标头("N", ""));
  EXPECT_EQ(解析标头行(":v"), 标头("", "v"));
  // The first colon alone splits the line. Blanks are dropped just before the value; those around
  // the name stay.
  EXPECT_EQ(解析标头行(" Name :\t \tv:w"), 标头(" Name ", "v:w"));
  EXPECT_BYTES(事故([] { 解析标头行("no colon"); }), "无效响应标头：no colon");
  EXPECT_BYTES(去除开头空白(" \t "), "");
}

TEST(超文本传输协议_解析响应, 头部与正文) {
  // The first blank line ends the head, so the later one belongs to the body. The s suffix keeps
  // the trailing NUL in the literal.
  const 响应 r = 解析响应("HTTP/1.1 201 Created\r\nA: 1\r\nB:2\r\n\r\nx\r\n\r\ny\0"s);
  EXPECT_EQ(std::get<0>(r), 201);
  EXPECT_BYTES(std::get<1>(r), "Created");
  EXPECT_EQ(std::vector<标头>(std::get<2>(r).begin(), std::get<2>(r).end()),
            (std::vector<标头>{{"A", "1"}, {"B", "2"}}));
  EXPECT_BYTES(std::get<3>(r), "x\r\n\r\ny\0"s);

  const 响应 空 = 解析响应("HTTP/1.1 204 No Content\r\n\r\n");
  EXPECT_TRUE(std::get<2>(空).是罄());
  EXPECT_BYTES(std::get<3>(空), "");

  // A continuation byte after the blank line joins the LF: no end of head there.
  EXPECT_BYTES(事故([] { 解析响应("HTTP/1.1 200 OK\r\n\r\n\x80rest"); }), "响应中没有标头结束标记");

  for (const char* 文 : {"HTTP/1.1 200 OK\n\nbody", ""}) {
    EXPECT_BYTES(事故([&] { 解析响应(文); }), "响应中没有标头结束标记");
  }
  EXPECT_BYTES(事故([] { 解析响应("HTTP/1.1 200 OK\r\nbad\r\n\r\n"); }), "无效响应标头：bad");
}

TEST(超文本传输协议_确认有事件, 各种等待结果) {
  // Any nonzero event set passes without a look at which events it holds; a broken socket shows
  // itself in the call made after the wait.
  EXPECT_EQ(确认有事件(操作成功(整数{8})), 元);
  EXPECT_EQ(确认有事件(操作成功(整数{4})), 元);
  EXPECT_BYTES(事故([] { 确认有事件(操作成功(整数{0})); }), "网络操作超时");
  EXPECT_BYTES(事故([] { 确认有事件(暂需等待(整数{0})); }), "等待事件时意外要求再次等待");
  EXPECT_BYTES(事故([] { 确认有事件(连接已关闭); }), "等待事件时连接已经关闭");
  EXPECT_BYTES(事故([] { 确认有事件(操作失败(-EINVAL)); }), 字符串拼接("等待网络事件失败：", std::strerror(EINVAL)));
}

// A one-connection server on 127.0.0.1 for the client tests, on plain
// blocking calls with time-outs. It reads the request (head, then as many
// bytes as its Content-Length says), sends the reply pieces with the given
// pauses, keeps the connection open for 保持 ms and closes it. While it keeps
// the connection it notes whether the client closed its side.
class 测试服务器 {
 public:
  struct 片段 {
    字符串 文字;
    int 先停毫秒 = 0;
  };
  explicit 测试服务器(std::vector<片段> 回应, int 保持 = 0) : 回应_(std::move(回应)), 保持_(保持) {
    听_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in 地址{};
    地址.sin_family = AF_INET;
    地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t 长 = sizeof 地址;
    EXPECT_EQ(bind(听_, reinterpret_cast<sockaddr*>(&地址), 长), 0);
    EXPECT_EQ(listen(听_, 4), 0);
    getsockname(听_, reinterpret_cast<sockaddr*>(&地址), &长);
    端口_ = ntohs(地址.sin_port);
    // Started last: the port is known and the socket is listening, so a client may connect even
    // before the thread reaches accept. Members declared after 线程_ are initialised by now too.
    线程_ = std::thread([this] { 服务(); });
  }
  ~测试服务器() {
    // Destroying a thread that is still joinable would terminate the program, and the listener
    // must stay open while the thread may use it.
    等完();
    close(听_);
  }
  整数 端口() const { return 端口_; }
  字符串 网址(const 字符串& 路径) const { return "http://127.0.0.1:" + std::to_string(端口_) + 路径; }
  // After the client call has returned.
  const 字符串& 收到() {
    等完();
    return 收到_;
  }
  bool 客户端已关闭() {
    等完();
    return 客户端已关闭_;
  }

 private:
  void 等完() {
    if (线程_.joinable()) 线程_.join();
  }
  static bool 可读(int fd, int 毫秒) {
    pollfd p{fd, POLLIN, 0};
    // End of stream also counts as readable, so callers must look at what read returns.
    return poll(&p, 1, 毫秒) == 1;
  }
  void 服务() {
    // Without a client the thread gives up after 5 s, which keeps a join from hanging.
    if (!可读(听_, 5000)) return;
    const int c = accept(听_, nullptr, nullptr);
    if (c < 0) return;
    // npos means the length is not known yet; the loop then reads on until the head has arrived.
    std::size_t 应收 = 字符串::npos;
    char 缓冲[65536];
    while (收到_.size() < 应收 && 可读(c, 5000)) {
      const ssize_t n = read(c, 缓冲, sizeof 缓冲);
      if (n <= 0) break;
      收到_.append(缓冲, static_cast<std::size_t>(n));
      const std::size_t 头尾 = 收到_.find("\r\n\r\n");
      const std::size_t 长处 = 收到_.find("Content-Length: ");
      if (应收 == 字符串::npos && 头尾 != 字符串::npos && 长处 != 字符串::npos) {
        // 4 skips the blank line and 16 is the length of "Content-Length: "; stoul stops at the
        // CR. A head ending at 80 with length 6 makes 90 bytes in all.
        应收 = 头尾 + 4 + std::stoul(收到_.substr(长处 + 16));
      }
    }
    for (const 片段& p : 回应_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(p.先停毫秒));
      // MSG_NOSIGNAL turns a client that has gone into an error return; a SIGPIPE would kill the
      // test process.
      if (send(c, p.文字.data(), p.文字.size(), MSG_NOSIGNAL) < 0) break;
    }
    // A read of 0 is the client's close; stray data or a timeout leaves the flag false.
    if (保持_ > 0 && 可读(c, 保持_)) 客户端已关闭_ = read(c, 缓冲, sizeof 缓冲) == 0;
    close(c);
  }

  std::vector<片段> 回应_;
  int 保持_;
  int 听_ = -1;
  整数 端口_ = 0;
  std::thread 线程_;
  字符串 收到_;
  bool 客户端已关闭_ = false;
};

TEST(超文本传输协议_客户端, 获取逐块到达的回应) {
  std::vector<测试服务器::片段> 块;
  // The cuts fall inside the reason phrase, between CR and LF and inside the body, so parsing must
  // wait for the whole reply.
  for (const char* s : {"HTTP/1.1 ", "404 Not", " Found\r", "\nX: ", "1\r\n", "\r\n", "bo", "dy"}) {
    块.push_back({s, 20});
  }
  测试服务器 服务器(块);
  const 响应 r = 获取(服务器.网址("/a?b"));
  EXPECT_EQ(std::get<0>(r), 404);
  EXPECT_BYTES(std::get<1>(r), "Not Found");
  EXPECT_EQ(std::vector<标头>(std::get<2>(r).begin(), std::get<2>(r).end()), (std::vector<标头>{{"X", "1"}}));
  EXPECT_BYTES(std::get<3>(r), "body");
  EXPECT_BYTES(服务器.收到(), "GET /a?b HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(服务器.端口()) +
                                  "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
}

TEST(超文本传输协议_客户端, 提交大正文) {
  测试服务器 服务器({{"HTTP/1.0 200 OK\r\n\r\n", 0}});
  // 8 << 20 is 8388608 bytes, enough to make a single complete send unlikely, so 写完整 has to carry
  // on from partial counts.
  字符串 正文(整数{8} << 20, 'z');
  正文[0] = '\0';
  const 响应 r = 提交(服务器.网址(""), 正文);
  EXPECT_EQ(std::get<0>(r), 200);
  const 字符串& 收 = 服务器.收到();
  const 字符串 头 = "POST / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(服务器.端口()) +
                    "\r\nConnection: close\r\nContent-Length: 8388608\r\n\r\n";
  ASSERT_EQ(收.size(), 头.size() + 正文.size());
  EXPECT_BYTES(收.substr(0, 头.size()), 头);
  EXPECT_TRUE(收.compare(头.size(), 字符串::npos, 正文) == 0);
}

TEST(超文本传输协议_客户端, 对端不发也不关时超时并关闭连接) {
  // Held open for up to 3000 ms, far beyond the client's 100 ms, so it is the client that gives up
  // and closes.
  测试服务器 服务器({}, 3000);
  EXPECT_BYTES(事故([&] { 发送请求("GET", "127.0.0.1", 服务器.端口(), "/", 罄, "", 100); }), "网络操作超时");
  EXPECT_TRUE(服务器.客户端已关闭());
}

TEST(超文本传输协议_客户端, 对端什么也不发就关闭) {
  测试服务器 服务器({});
  EXPECT_BYTES(事故([&] { 获取(服务器.网址("/")); }), "响应中没有标头结束标记");
}

TEST(超文本传输协议_客户端, 连接失败) {
  const auto 听 = 监听("127.0.0.1", 0, 1);
  const 整数 端口 = 获取本地端口(听.值()).值();
  // An invalid request opens no connection.
  EXPECT_BYTES(事故([&] { 发送请求("G\nET", "127.0.0.1", 端口, "/", 罄, "", 100); }), "请求方法和主机中不可含有换行符");
  // No connection is pending, which shows the request text is built and checked before connecting.
  EXPECT_EQ(接受(听.值()), 暂需等待(整数{-1}));
  关闭(听.值());

  const 字符串 拒绝 = std::strerror(ECONNREFUSED);
  const 字符串 m = 事故([&] { 获取("http://127.0.0.1:" + std::to_string(端口) + "/"); });
  // A refusal may surface at the start or on completion, depending on timing.
  EXPECT_TRUE(m == "开始连接失败：" + 拒绝 || m == "完成连接失败：" + 拒绝) << m;
  // The empty host passes the URL check and is refused by the TCP layer.
  EXPECT_BYTES(事故([] { 获取("http://:8080/"); }), "开始连接失败：" + 错误消息(-EINVAL));
}

// The descriptors this process holds open.
std::size_t 打开的描述符数() {
  std::size_t n = 0;
  for (const auto& 项 : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)项;
    // The iterator's own descriptor is counted too, equally in both counts, so comparing them
    // still works.
    ++n;
  }
  return n;
}

TEST(超文本传输协议_客户端, 连接失败时不留描述符) {
  const auto 听 = 监听("127.0.0.1", 0, 1);
  const 整数 端口 = 获取本地端口(听.值()).值();
  关闭(听.值());
  const 字符串 拒绝 = std::strerror(ECONNREFUSED);
  const std::size_t 之前 = 打开的描述符数();
  // A single descriptor lost per failure would put the second count 1000 above the first.
  for (int i = 0; i < 1000; ++i) {
    const 字符串 m = 事故([&] { 发送请求("GET", "127.0.0.1", 端口, "/", 罄, "", 1000); });
    ASSERT_TRUE(m == "开始连接失败：" + 拒绝 || m == "完成连接失败：" + 拒绝) << m;
  }
  EXPECT_EQ(打开的描述符数(), 之前);
}

TEST(超文本传输协议_客户端, 连接超时时不留描述符) {
  // A listener that never accepts: once its queue is full, further
  // handshakes get no answer and every connection stays under way.
  const int 听 = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in 地址{};
  地址.sin_family = AF_INET;
  地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t 长 = sizeof 地址;
  ASSERT_EQ(bind(听, reinterpret_cast<sockaddr*>(&地址), 长), 0);
  ASSERT_EQ(listen(听, 0), 0);
  getsockname(听, reinterpret_cast<sockaddr*>(&地址), &长);
  const 整数 端口 = ntohs(地址.sin_port);
  std::vector<传输连接> 占位;
  for (int i = 0; i < 4; ++i) {
    const auto 连 = 开始连接("127.0.0.1", 端口);
    // Both outcomes hold a descriptor. These stay open across both counts to keep the queue full,
    // and are closed after the second.
    if (连.是操作成功() || 连.是暂需等待()) 占位.push_back(连.值());
  }
  const std::size_t 之前 = 打开的描述符数();
  int 超时数 = 0;
  for (int i = 0; i < 1000; ++i) {
    const 字符串 m = 事故([&] { 发送请求("GET", "127.0.0.1", 端口, "/", 罄, "", 1); });
    if (m == "网络操作超时") ++超时数;
  }
  EXPECT_EQ(打开的描述符数(), 之前);
  // Leaves room for rounds that end with another message; the descriptor count must match whatever
  // the message was.
  EXPECT_GT(超时数, 900);
  for (传输连接 c : 占位) 关闭(c);
  close(听);
}

}  // namespace
}  // namespace 棠舟
