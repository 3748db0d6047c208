/*
 * Checks option reading, path joining and the upload by calling the program's own functions. The
 * upload tests run real child processes, with a shell script standing in for curl: SetUp writes
 * the script and the environment it needs, 答 lays down the reply it will give, and each test puts
 * its folder on PATH before calling 上传归档. The script leaves its arguments, environment and
 * credentials copy in the temporary folder, where the tests read them back. Nothing goes over the
 * network.
 */
#include "dezo/入口.hpp"

#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "事故.hpp"
#include "发布夹具.hpp"
#include "testkit.hpp"

namespace 棠舟::dezo::入口 {
namespace {

using 测试::事故;
using 测试::写入;
using 测试::读出;
namespace fs = std::filesystem;

列<字符串> 列出(const std::vector<字符串>& v) {
  列构造器<字符串> 构;
  for (const 字符串& x : v) 构.加(x);
  return 构.完成();
}

const 选项 默认{"计划", "", "", ".tzbuild/发布", "/工具链", "https://s.example"};

// A repeated option wins by overwriting the field set before it. The empty owner is accepted
// because 读选项 refuses a valued option only when no argument follows it, not when that argument is
// empty.
TEST(入口_读选项, 从左到右读且后出现的优先) {
  struct 例 {
    std::vector<字符串> 参数;
    选项 结果;
  };
  const 例 例们[] = {
      {{}, 默认},
      {{"--重新打包"}, 默认},
      {{"--打包", "--发布"}, {"发布", "", "", ".tzbuild/发布", "/工具链", "https://s.example"}},
      {{"--发布", "--打包"}, {"打包", "", "", ".tzbuild/发布", "/工具链", "https://s.example"}},
      // A valued option takes the next argument whatever it is.
      {{"--包", "--打包"}, {"计划", "", "--打包", ".tzbuild/发布", "/工具链", "https://s.example"}},
      {{"--所有者", "a", "--所有者", "b"}, {"计划", "b", "", ".tzbuild/发布", "/工具链", "https://s.example"}},
      {{"--服务", "x", "--工具链", "t", "--输出", "o", "--包", "p", "--所有者", "w", "--打包"},
       {"打包", "w", "p", "o", "t", "x"}},
      {{"--所有者", ""}, {"计划", "", "", ".tzbuild/发布", "/工具链", "https://s.example"}},
  };
  for (const 例& e : 例们) EXPECT_EQ(读选项(列出(e.参数), 默认), e.结果) << testing::PrintToString(e.参数);
}

// "-h" is refused here because 主程序 looks for help before it calls 读选项. In the last case "--包"
// takes "p", which leaves "x" to be read as an option of its own.
TEST(入口_读选项, 未知参数或缺值) {
  const std::vector<std::vector<字符串>> 例们{{"--所有者"}, {"乱写"},          {""}, {"--打包", "--服务"}, {"-h"},
                                              {"--打包=1"}, {"--包", "p", "x"}};
  for (const auto& 参数 : 例们) {
    EXPECT_BYTES(事故([&] { 读选项(列出(参数), 默认); }), "未知选项或缺少参数，请运行 -h");
  }
}

TEST(入口_绝对径, 相对路径接在当前目录后) {
  EXPECT_BYTES(绝对径("/a/b"), "/a/b");
  EXPECT_BYTES(绝对径("a/b"), fs::current_path().string() + "/a/b");
}

// A curl on PATH that records what it was given: its arguments one a line,
// its environment, the credentials file it was pointed at and that file's
// mode; it answers with the prepared reply and exit status.
class 入口_上传测试 : public ::testing::Test {
 protected:
  void SetUp() override {
    测试::隔离本进程(临时.路径());
    // The arguments are written out before the loop, whose shift uses them up. The credentials
    // file has to be copied while the script runs, since 上传归档 deletes it once curl has ended.
    写入(下("bin/curl"),
         "#!/bin/sh\n"
         "d=\"$FAKE_CURL_DIR\"\n"
         ": > \"$d/args\"\n"
         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/args\"; done\n"
         "env > \"$d/env\"\n"
         "while [ $# -gt 0 ]; do\n"
         "  if [ \"$1\" = --config ]; then cp \"$2\" \"$d/config\"; stat -c %a \"$2\" > \"$d/mode\"; fi\n"
         "  shift\n"
         "done\n"
         "cat \"$d/stderr\" >&2\n"
         "cat \"$d/reply\"\n"
         "exit \"$(cat \"$d/status\")\"\n");
    测试::设为可执行(下("bin/curl"));
    setenv("FAKE_CURL_DIR", 临时.路径().c_str(), 1);
    // 上传归档 gets the token as a parameter; it is also set here so that the tests can show that
    // curl's environment lacks it.
    setenv("TZ_UPLOAD_TOKEN", 令牌.c_str(), 1);
    写入(归档, "PK");
  }
  void TearDown() override {
    unsetenv("FAKE_CURL_DIR");
    unsetenv("TZ_UPLOAD_TOKEN");
  }
  // Call this before each upload, as the script reads all three files; a second call replaces the
  // earlier answer.
  void 答(int 状态, const std::string& 回应, const std::string& 错误 = "") {
    写入(下("status"), std::to_string(状态));
    写入(下("reply"), 回应);
    写入(下("stderr"), 错误);
  }
  字符串 下(const 字符串& 名) const { return 临时.下(名); }
  // Gives the arguments of the latest run only, because the script empties the file first. An
  // argument holding a line break would come back as two.
  std::vector<std::string> 参数们() const {
    std::vector<std::string> v;
    std::istringstream 入(读出(下("args")));
    for (std::string 行; std::getline(入, 行);) v.push_back(行);
    return v;
  }

  测试::临时文件夹 临时;
  const std::string 令牌 = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  // Initialised from 临时, so it must stay declared after it.
  const std::string 归档 = 临时.下("o/a/0.1.0/发布.zip");
};

TEST_F(入口_上传测试, 令牌只经凭据文件交给curl) {
  测试::路径前置 前置(下("bin"));
  // The two line breaks at the end are dropped from both the printed line and the saved reply.
  答(0, "{\"incomplete\":false,\"id\":1}\n\n");
  const std::string 出 = 测试::捕获输出(1, [&] { 上传归档("https://s.example/", 令牌, 归档); });
  EXPECT_BYTES(出, "发布成功：{\"incomplete\":false,\"id\":1}\n");
  EXPECT_BYTES(读出(归档 + ".回应.json"), "{\"incomplete\":false,\"id\":1}");

  const std::vector<std::string> 参数 = 参数们();
  // The script sees 16 arguments, not 19: env itself consumes "-u", the variable's name and
  // "curl".
  ASSERT_EQ(参数.size(), 16u) << 读出(下("args"));
  const std::string 凭据 = 参数[3];
  EXPECT_TRUE(std::regex_match(凭据, std::regex("/tmp/tz上传凭据\\.[A-Za-z0-9]{6}"))) << 凭据;
  const std::vector<std::string> 期望{"-q",
                                      "--globoff",
                                      "--config",
                                      凭据,
                                      "--silent",
                                      "--show-error",
                                      "--fail-with-body",
                                      "--connect-timeout",
                                      "30",
                                      "--max-time",
                                      "1800",
                                      "--header",
                                      "Content-Type: application/zip",
                                      "--data-binary",
                                      "@" + 归档,
                                      "https://s.example//api/releases/zip"};
  EXPECT_EQ(参数, 期望);
  EXPECT_BYTES(读出(下("config")), "header = \"Authorization: Bearer " + 令牌 + "\"\n");
  EXPECT_BYTES(读出(下("mode")), "600\n");
  EXPECT_FALSE(fs::exists(凭据));
  EXPECT_EQ(读出(下("env")).find(令牌), std::string::npos);
  EXPECT_EQ(读出(下("env")).find("TZ_UPLOAD_TOKEN"), std::string::npos);
}

TEST_F(入口_上传测试, curl失败时先删凭据且不写回应文件) {
  测试::路径前置 前置(下("bin"));
  答(22, "{\"error\":\"bad\"}\n", "curl: (22) 401\n");
  const 字符串 消息 = 事故([&] { 上传归档("http://127.0.0.1:9", 令牌, 归档); });
  // The failure names env, the program actually started, then gives the error stream followed by
  // the reply body.
  EXPECT_BYTES(消息, "env 失败：curl: (22) 401\n{\"error\":\"bad\"}\n");
  EXPECT_FALSE(fs::exists(参数们()[3]));
  EXPECT_FALSE(fs::exists(归档 + ".回应.json"));
}

TEST_F(入口_上传测试, 回应不合要求时回应文件已写) {
  测试::路径前置 前置(下("bin"));
  const std::string 未齐 = "版本已建立，但材料尚未全部展开；重传同一 ZIP 可补齐";
  // Completeness needs exactly one member spelled "incomplete" holding the boolean false. These
  // replies give null, a duplicate, a different case, and valid JSON that is no object.
  const std::pair<std::string, std::string> 例们[] = {
      {"{\"incomplete\":null}", 未齐},
      {"{\"a\":1,\"incomplete\":false,\"incomplete\":true}", 未齐},
      {"{\"Incomplete\":false}", 未齐},
      {"\"ok\"", "服务回应不是 JSON 对象"},
  };
  for (const auto& [回应, 消息] : 例们) {
    答(0, 回应 + "\n");
    EXPECT_BYTES(事故([&] { 上传归档("https://s.example", 令牌, 归档); }), 消息);
    EXPECT_BYTES(读出(归档 + ".回应.json"), 回应);
    EXPECT_FALSE(fs::exists(参数们()[3]));
  }
}

// The test address is plain HTTP: no proxy may carry it. An https address
// keeps the user's proxy settings (the first test above).
TEST_F(入口_上传测试, 测试地址绕过代理) {
  测试::路径前置 前置(下("bin"));
  答(0, "{\"incomplete\":false}");
  测试::捕获输出(1, [&] { 上传归档("http://127.0.0.1:9/p", 令牌, 归档); });
  const std::vector<std::string> 参数 = 参数们();
  // The 16 arguments of an https upload plus "--noproxy" and its host.
  ASSERT_EQ(参数.size(), 18u) << 读出(下("args"));
  EXPECT_EQ(std::vector<std::string>(参数.begin(), 参数.begin() + 5),
            (std::vector<std::string>{"-q", "--globoff", "--noproxy", "127.0.0.1", "--config"}));
  EXPECT_EQ(参数.back(), "http://127.0.0.1:9/p/api/releases/zip");
}

// A refused reply is quoted escaped and cut like any outside text; the reply
// file keeps it byte for byte.
TEST_F(入口_上传测试, 拒绝回应的消息转义并截短) {
  测试::路径前置 前置(下("bin"));
  const std::string 回应 = "\x1b[2K\r" + std::string(1000000, 'x');
  答(0, 回应);
  // The prefix takes 21 bytes and the escaped controls 11, so 4064 of the x's fit within the 4096
  // bytes quoted.
  EXPECT_BYTES(事故([&] { 上传归档("https://s.example", 令牌, 归档); }),
               ("不期待的字符：\\x1b[2K\\x0d" + std::string(5000, 'x')).substr(0, 4096) + "…");
  EXPECT_BYTES(读出(归档 + ".回应.json"), 回应);
  // Exactly 1 MiB, the largest reply accepted, so the error comes from the parser and not from the
  // size limit.
  答(0, std::string(1 << 20, '['));
  EXPECT_BYTES(事故([&] { 上传归档("https://s.example", 令牌, 归档); }), [] {
    // The opening is 44 bytes and each repeat 19. After 213 repeats, 4091 bytes are filled and
    // byte 4096 is the middle of a three-byte character, so the cut moves back to 4095.
    std::string 全 = "40不期待的文件结尾未完成数组空";
    while (全.size() < 5000) 全 += "+未完成数组空";
    // 4096 falls inside a character: the cut goes back to its start.
    std::size_t 止 = 4096;
    while ((static_cast<unsigned char>(全[止]) & 0xC0) == 0x80) --止;
    return 全.substr(0, 止) + "…";
  }());
}

}  // namespace
}  // namespace 棠舟::dezo::入口
