/*
 * Scans a setting's current list for an exact identifier match.
 */
#include "编译器核心/编译数据/编译配置/编译期输出.hpp"

namespace 棠舟::编译期输出细节 {

爻 已列出(const 引用类<列<字符串>>& 标识符列, const 字符串& 标识符) {
  for (const 字符串& 这个 : 读引用(标识符列)) {
    if (这个 == 标识符) return 阳;
  }
  return 阴;
}

}  // namespace 棠舟::编译期输出细节
