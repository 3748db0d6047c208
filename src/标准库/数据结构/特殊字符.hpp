// 新行, 制表, 回车, 回车换行: four constant texts, made once by the module's
// initialiser (after 字符串术, whose 字节转字符串 it uses).
#pragma once

#include "运行时支持库/原生/值.hpp"

namespace 棠舟 {

namespace 特殊字符_值 {
inline 字符串 新行, 制表, 回车, 回车换行;
}  // namespace 特殊字符_值

inline const 字符串& 新行 = 特殊字符_值::新行;
// Four spaces, not the tab byte.
inline const 字符串& 制表 = 特殊字符_值::制表;
inline const 字符串& 回车 = 特殊字符_值::回车;
inline const 字符串& 回车换行 = 特殊字符_值::回车换行;

void 初始化特殊字符();

}  // namespace 棠舟
