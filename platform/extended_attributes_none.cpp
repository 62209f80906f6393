// A file system with no extended attributes and no inode flags (the
// browser's).
#include "platform/extended_attributes.h"

namespace pc {

bool IsAppendOnlyOrImmutable(const std::string&) {
  return false;
}

bool CopyExtendedAttributes(const std::string&, int) {
  return true;
}

}  // namespace pc
