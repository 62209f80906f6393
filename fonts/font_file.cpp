// Writing font files, and what a failed read stands for.
#include <algorithm>
#include <span>

#include "fonts/font.h"
#include "platform/files.h"
#include "platform/pc.h"

namespace fonts {

FontFileFault FontFileFaultOf(const faults::Fault& fault) {
  if (!faults::IsSystemFault(fault)) return {pc::kErrorNotAFont, "read font (not a font file)"};
  return {pc::ErrorNumberOf(fault), "read font"};
}

faults::WriteFault WriteFontFile(const std::string& path, const Font& font) {
  const std::size_t size =
      std::min(FontBytes(FontWidth(font), FontHeight(font)), font.bytes.size());
  return pc::WriteFileSafely(path, std::span(font.bytes).first(size));
}

}  // namespace fonts
