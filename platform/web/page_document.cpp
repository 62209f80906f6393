// The page's side of a program's document (pc.h): the page reads the
// document through GlyphWebReadDocument whenever it likes, and asks the
// program to open a file by naming it in GlyphWebOpenName's buffer; the next
// TakeOpenRequest takes the name.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <utility>

#include "platform/pc.h"
#include "platform/web/web_pc.h"

namespace {

constexpr std::size_t kOpenNameBytes = 4096;

struct PageLink {
  pc::DocumentSource source = nullptr;
  pc::PageDocument read;  // what the page read last, until it reads again
  std::array<char, kOpenNameBytes> open_name{};
  std::string open_request;
};

PageLink& TheLink() {
  static PageLink link;
  return link;
}

}  // namespace

namespace pc {

void SetDocumentSource(DocumentSource source) {
  TheLink().source = source;
}

std::string TakeOpenRequest() {
  return std::exchange(TheLink().open_request, {});
}

}  // namespace pc

extern "C" {

// Reads the document now; false when the program offers none (yet). Its
// bytes and name stay where GlyphWebDocument* says until the next read.
EMSCRIPTEN_KEEPALIVE int GlyphWebReadDocument() {
  PageLink& link = TheLink();
  if (link.source == nullptr) return 0;
  link.read = link.source();
  return 1;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* GlyphWebDocumentBytes() {
  return TheLink().read.bytes.data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t GlyphWebDocumentSize() {
  return static_cast<std::uint32_t>(TheLink().read.bytes.size());
}

EMSCRIPTEN_KEEPALIVE const char* GlyphWebDocumentName() {
  return TheLink().read.name.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* GlyphWebDocumentPalette() {
  return TheLink().read.palette.data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t GlyphWebDocumentPaletteSize() {
  return static_cast<std::uint32_t>(TheLink().read.palette.size());
}

// The buffer (kOpenNameBytes, UTF-8 ending in a zero) that GlyphWebAskToOpen reads.
EMSCRIPTEN_KEEPALIVE char* GlyphWebOpenName() {
  return TheLink().open_name.data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t GlyphWebOpenNameSize() {
  return kOpenNameBytes;
}

EMSCRIPTEN_KEEPALIVE void GlyphWebAskToOpen() {
  PageLink& link = TheLink();
  link.open_name.back() = '\0';
  link.open_request = link.open_name.data();
  web::NoteNews();
}

}  // extern "C"
