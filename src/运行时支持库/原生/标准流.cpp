#include "运行时支持库/原生/标准流.hpp"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace 棠舟 {

void 确保标准流已打开() {
  for (int 描述符 = 0; 描述符 <= 2; ++描述符) {
    if (fcntl(描述符, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower streams are open by now, so the open takes this very number.
    int 新;
    do {
      新 = open("/dev/null", 描述符 == 0 ? O_RDONLY : O_WRONLY);
    } while (新 == -1 && errno == EINTR);
    if (新 == -1 || 新 == 描述符) continue;
    dup2(新, 描述符);
    close(新);
  }
}

}  // namespace 棠舟
