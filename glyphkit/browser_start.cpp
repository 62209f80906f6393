// glyphkit's module in the browser starts as a shell would start glyphkit:
// the browser's C library starts with a umask of 0777, which would leave
// every file glyphkit writes mode 0000, unreadable to the page that asked
// for it.
#include <sys/stat.h>

namespace {

constexpr mode_t kUsualMask = 022;

[[gnu::constructor]] void StartWithTheUsualMask() {
  ::umask(kUsualMask);
}

}  // namespace
