#include "包配置/配置数据.hpp"

namespace 棠舟 {

配置值 配置爻(爻 值) { return 配置值(配置值种类::爻, {.爻值 = 值}); }
配置值 配置整数(整数 值) { return 配置值(配置值种类::整数, {.整数值 = 值}); }
配置值 配置小数(小数 值) { return 配置值(配置值种类::小数, {.小数值 = 值}); }
配置值 配置字符串(字符串 值) { return 配置值(配置值种类::字符串, {.文字 = std::move(值)}); }
配置值 配置符号(字符串 名) { return 配置值(配置值种类::符号, {.文字 = std::move(名)}); }
配置值 配置列(列<配置值> 项) { return 配置值(配置值种类::列, {.项 = std::move(项)}); }
配置值 配置典(列<配置字段> 字段) { return 配置值(配置值种类::典, {.字段 = std::move(字段)}); }

bool operator==(const 配置值& a, const 配置值& b) {
  if (a.种类_ != b.种类_) return false;
  switch (a.种类_) {
    case 配置值种类::空: return true;
    case 配置值种类::爻: return a.爻值() == b.爻值();
    case 配置值种类::整数: return a.整数值() == b.整数值();
    case 配置值种类::小数: return a.小数值() == b.小数值();
    case 配置值种类::字符串:
    case 配置值种类::符号: return a.文字() == b.文字();
    case 配置值种类::列: return a.项() == b.项();
    case 配置值种类::典: return a.字段() == b.字段();
  }
  return false;
}

void 值转储<配置值>::写(std::string& 出, const 配置值& v, 整数 深度) {
  const 整数 号 = v.构造器号();
  switch (v.种类()) {
    case 配置值种类::空: 转储构造器(出, 深度, 号); return;
    case 配置值种类::爻: 转储构造器(出, 深度, 号, v.爻值()); return;
    case 配置值种类::整数: 转储构造器(出, 深度, 号, v.整数值()); return;
    case 配置值种类::小数: 转储构造器(出, 深度, 号, v.小数值()); return;
    case 配置值种类::字符串:
    case 配置值种类::符号: 转储构造器(出, 深度, 号, v.文字()); return;
    case 配置值种类::列: 转储构造器(出, 深度, 号, v.项()); return;
    case 配置值种类::典: 转储构造器(出, 深度, 号, v.字段()); return;
  }
}

}  // namespace 棠舟
