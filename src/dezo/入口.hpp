// The main program.
#pragma once

namespace 棠舟::dezo::入口 {

void 主程序();

}  // namespace 棠舟::dezo::入口
