#include "运行时支持库/原生/真实路径.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "testkit.hpp"

namespace 棠舟 {
namespace {

namespace fs = std::filesystem;

// The soft forms give "" and 阴 where the failing forms would end the run: a
// missing part, a dangling link; a dangling link is still an entry.
TEST(真实路径原生, 不结束运行的真实路径与项) {
  测试::临时文件夹 夹;
  const 字符串 实 = 棠舟_取得真实路径(夹.路径());
  fs::create_directories(夹.下("甲/乙"));
  fs::create_directory_symlink(夹.下("甲"), 夹.下("链"));
  fs::create_symlink(夹.下("无"), 夹.下("断"));
  EXPECT_BYTES(棠舟_尝试取得真实路径(夹.下("链/乙")), 实 + "/甲/乙");
  EXPECT_BYTES(棠舟_尝试取得真实路径(夹.下("链/无")), "");
  EXPECT_BYTES(棠舟_尝试取得真实路径(夹.下("断")), "");
  EXPECT_TRUE(棠舟_路径有项(夹.下("断")));
  EXPECT_TRUE(棠舟_路径有项(夹.下("链")));
  EXPECT_FALSE(棠舟_路径有项(夹.下("无")));
}

// The entry is found in the folder itself and in every folder above it, a
// dangling link too; a file of that name below the folder does not count.
TEST(真实路径原生, 本层或上层的项) {
  测试::临时文件夹 夹;
  const 字符串 实 = 棠舟_取得真实路径(夹.路径());
  fs::create_directories(实 + "/一/二/三/四");
  const 字符串 深 = 实 + "/一/二/三";
  const 字符串 名 = "标记.真实路径测试";
  EXPECT_FALSE(棠舟_本层或上层有项(深, 名));
  EXPECT_FALSE(棠舟_本层或上层有项(深 + "/", 名));
  std::ofstream(深 + "/四/" + 名).put('x');
  EXPECT_FALSE(棠舟_本层或上层有项(深, 名));
  for (const 字符串& 层 : {深, 实 + "/一/二", 实 + "/一"}) {
    fs::create_symlink(实 + "/无", 层 + "/" + 名);
    EXPECT_TRUE(棠舟_本层或上层有项(深, 名)) << 层;
    fs::remove(层 + "/" + 名);
  }
  // A folder on the way that is not one cannot be opened: 阳.
  std::ofstream(实 + "/文件").put('x');
  EXPECT_TRUE(棠舟_本层或上层有项(实 + "/文件/下", 名));
}

}  // namespace
}  // namespace 棠舟
