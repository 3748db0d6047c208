#include "运行时支持库/原生/文件.hpp"

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

// Small files are read into the text itself, larger ones through a buffer:
// the same bytes on both sides of the line, and for an empty file.
TEST(文件_原生, 读取文件在小文件上限两侧) {
  测试::临时文件夹 夹;
  for (const std::size_t 大小 : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, (std::size_t{1} << 20) - 1,
                                 std::size_t{1} << 20, (std::size_t{1} << 20) + 1, std::size_t{3} << 20}) {
    std::string 内容(大小, '\0');
    for (std::size_t i = 0; i < 大小; ++i) 内容[i] = static_cast<char>((i * 131 + 7) % 256);
    std::ofstream(夹.下("文件"), std::ios::binary | std::ios::trunc) << 内容;
    EXPECT_BYTES(棠舟_同步读取文件(夹.下("文件")), 内容);
  }
}

// The bounded read gives the whole read's bytes up to its limit, and nothing
// past it, on both sides of the small-file line.
TEST(文件_原生, 有限读取在上限两侧) {
  测试::临时文件夹 夹;
  for (const std::size_t 上限 : {std::size_t{0}, std::size_t{10}, std::size_t{3} << 20}) {
    for (const std::size_t 大小 : {上限, 上限 + 1}) {
      std::string 内容(大小, '\0');
      for (std::size_t i = 0; i < 大小; ++i) 内容[i] = static_cast<char>((i * 131 + 7) % 256);
      std::ofstream(夹.下("文件"), std::ios::binary | std::ios::trunc) << 内容;
      const std::optional<字符串> 所得 = 棠舟_同步读取有限文件(夹.下("文件"), 上限);
      if (大小 <= 上限) {
        ASSERT_TRUE(所得.has_value()) << 大小;
        EXPECT_BYTES(*所得, 内容);
      } else {
        EXPECT_FALSE(所得.has_value()) << 大小;
      }
    }
  }
}

}  // namespace
}  // namespace 棠舟
