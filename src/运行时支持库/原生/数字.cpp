/*
 * Converts between integers, decimals and their texts through the C library, and draws random
 * numbers from the one rand() sequence that 播种随机数 seeds and both getters advance.
 */
#include "运行时支持库/原生/数字.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace 棠舟 {

字符串 棠舟_整数转字符串(整数 n) {
  char 缓冲[32];
  int 长 = std::snprintf(缓冲, sizeof 缓冲, "%lld", static_cast<long long>(n));
  return 字符串(缓冲, static_cast<std::size_t>(长));
}

// "%lf", except that a NaN reads "nan" whatever its sign bit.
字符串 棠舟_小数转字符串(小数 x) {
  if (std::isnan(x)) return "nan";
  char 缓冲[64];
  int 长 = std::snprintf(缓冲, sizeof 缓冲, "%lf", x);
  if (长 < static_cast<int>(sizeof 缓冲)) return 字符串(缓冲, static_cast<std::size_t>(长));
  // A value such as 1e300 needs over 300 characters, so the length from the first call sizes the
  // second; the extra byte is the string's own terminator.
  字符串 文字(static_cast<std::size_t>(长), '\0');
  std::snprintf(文字.data(), 文字.size() + 1, "%lf", x);
  return 文字;
}

整数 棠舟_小数转整数(小数 x) {
  if (std::isnan(x)) return 0;
  // This bound is 2^63, one past INT64_MAX; casting it or more would be undefined.
  if (x >= 9223372036854775808.0) return INT64_MAX;
  if (x < -9223372036854775808.0) return INT64_MIN;
  return static_cast<整数>(x);
}

小数 棠舟_整数转小数(整数 n) { return static_cast<小数>(n); }

整数 棠舟_字符串转整数(const 字符串& 文字) { return static_cast<整数>(std::strtoll(文字.c_str(), nullptr, 10)); }

小数 棠舟_字符串转小数(const 字符串& 文字) { return std::strtod(文字.c_str(), nullptr); }

void 播种随机数(unsigned 种子) { std::srand(种子); }

// rand() yields 0 … RAND_MAX, which is 2147483647 here.
static_assert(RAND_MAX == 2147483647);

整数 棠舟_获取随机整数(整数 n) {
  整数 r = std::rand();
  return n > 0 ? r % n : r;
}

小数 棠舟_获取随机小数() { return static_cast<小数>(std::rand()) / 2147483647.0; }

}  // namespace 棠舟
