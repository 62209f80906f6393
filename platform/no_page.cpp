// The window and headless PCs have no page around them: it neither reads the
// program's document nor asks it to open a file.
#include "platform/pc.h"

namespace pc {

void SetDocumentSource(DocumentSource) {}

std::string TakeOpenRequest() {
  return {};
}

}  // namespace pc
