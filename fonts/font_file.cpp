// Writing font files, and what a failed read stands for.
#include <algorithm>
#include <span>

#include "faults/error_numbers.h"
#include "files/files.h"
#include "fonts/font.h"

namespace fonts {

FontFileReport FontFileReportOf(const faults::Fault& fault) {
  if (!faults::IsSystemFault(fault)) return {faults::kErrorNotAFont, "read font (not a font file)"};
  return {faults::ErrorNumberOf(fault), "read font"};
}

faults::WriteFault WriteFontFile(const std::string& path, const Font& font) {
  const std::size_t size =
      std::min(FontBytes(FontWidth(font), FontHeight(font)), font.bytes.size());
  return files::WriteFileSafely(path, std::span(font.bytes).first(size));
}

}  // namespace fonts
