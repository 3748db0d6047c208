// Every test binary starts like the program: the module initialisers run in
// their fixed order before the first test.
#include <gtest/gtest.h>

#include "启动.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  棠舟::启动::初始化全部模块();
  return RUN_ALL_TESTS();
}
