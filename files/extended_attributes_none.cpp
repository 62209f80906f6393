// A file system with no extended attributes and no inode flags (the
// browser's).
#include "files/extended_attributes.h"

namespace files {

bool IsAppendOnlyOrImmutable(const std::string&) {
  return false;
}

bool CopyExtendedAttributes(const std::string&, int) {
  return true;
}

}  // namespace files
