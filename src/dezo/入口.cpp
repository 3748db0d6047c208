#include "dezo/入口.hpp"

namespace 棠舟::dezo::入口 {

// The publisher is not built yet: the run ends after start-up.
void 主程序() {}

}  // namespace 棠舟::dezo::入口
