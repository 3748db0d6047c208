/*
 * Passes the command line and 主程序 to 运行程序, whose result becomes the exit status.
 */
#include "dezo/入口.hpp"
#include "启动.hpp"

int main(int argc, char** argv) { return 棠舟::启动::运行程序(argc, argv, 棠舟::dezo::入口::主程序); }
