// The package reader on any text: 解析包文本 under AddressSanitizer and
// UndefinedBehaviorSanitizer. A refused file raises an ordinary error, which
// is caught here, so only a crash, a memory fault, undefined behaviour, a
// native failure (which exits), a hang or a blow-up of memory is reported.
#include <cstddef>
#include <cstdint>

#include "包配置/配置解析.hpp"
#include "启动.hpp"
#include "标准库/语言核心/异常.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  棠舟::启动::初始化全部模块();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
  const 棠舟::字符串 文本(reinterpret_cast<const char*>(数据), 长度);
  棠舟::尝试运行([&] { 棠舟::解析包文本("/项目/示例库/示例库。包。棠", 文本); }, [](const 棠舟::字符串&) {});
  return 0;
}
