#include "font_imports/charsets.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace font_imports {

namespace {

// An open conversion to UCS-4, closed when it goes out of scope. For these
// charsets its codes are UTF-32's, but glibc's iconv makes it in its own
// code, where UTF-32 is a module it loads first.
struct Conversion {
  iconv_t descriptor;
  explicit Conversion(const std::string& from) : descriptor(iconv_open("UCS-4LE", from.c_str())) {}
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;
  ~Conversion() {
    if (Opened()) iconv_close(descriptor);
  }
  bool Opened() const { return descriptor != reinterpret_cast<iconv_t>(-1); }  // NOLINT
};

// The names iconv may know the charset by: the XLFD's own ("KOI8-R",
// "ISO8859-15"), the encoding alone where the registry names a vendor
// ("Microsoft-CP1251", "Paratype-PT154"), and the one X name iconv spells
// otherwise.
std::vector<std::string> CandidateNames(std::string_view registry, std::string_view encoding) {
  const std::string full = std::string(registry) + "-" + std::string(encoding);
  if (full == "ISO646.1991-IRV") return {"ISO_646.IRV:1991"};
  return {full, std::string(encoding)};
}

// The character of one code, 0 where the charset has none for it alone.
char32_t CharacterOfByte(const Conversion& conversion, unsigned char byte) {
  iconv(conversion.descriptor, nullptr, nullptr, nullptr, nullptr);  // the initial state
  char in = static_cast<char>(byte);
  std::array<char, 16> out{};
  char* in_at = &in;
  char* out_at = out.data();
  std::size_t in_left = 1;
  std::size_t out_left = out.size();
  if (iconv(conversion.descriptor, &in_at, &in_left, &out_at, &out_left) ==
      static_cast<std::size_t>(-1)) {
    return 0;  // not a character alone, or none
  }
  if (out.size() - out_left != 4) return 0;  // no character, or a sequence of them
  const auto at = [&out](int i) {
    return static_cast<char32_t>(static_cast<unsigned char>(out[static_cast<std::size_t>(i)]));
  };
  return at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
}

}  // namespace

std::optional<CharsetTable> CharsetTableOf(std::string_view registry, std::string_view encoding) {
  for (const std::string& name : CandidateNames(registry, encoding)) {
    if (name.empty()) continue;
    const Conversion conversion(name);
    if (!conversion.Opened()) continue;
    CharsetTable table{name, {}};
    for (int code = 1; code < 256; ++code) {
      table.characters[static_cast<std::size_t>(code)] =
          CharacterOfByte(conversion, static_cast<unsigned char>(code));
    }
    return table;
  }
  return std::nullopt;
}

}  // namespace font_imports
