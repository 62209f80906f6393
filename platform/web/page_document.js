// The page's side of the program's document (platform/web/page_document.cpp),
// run before the program starts, after pc_runtime.js: GlyphWeb.document()
// reads what the program holds now, GlyphWeb.askToOpen(name) has it open a
// file of the directory as its own.
Object.assign(GlyphWeb, (function () {
  'use strict';
  return {
    // {name, bytes, palette} of the program's document now (palette, the
    // palette file's bytes in force, null when the program has none or shows
    // the default one), or null while it offers none.
    document() {
      if (!runtimeInitialized || GlyphWeb.state.ended || !Module['_GlyphWebReadDocument']) return null;
      if (!Module['_GlyphWebReadDocument']()) return null;
      const copy = (address, size) => HEAPU8.slice(address, address + size);
      const paletteSize = Module['_GlyphWebDocumentPaletteSize']();
      return {
        name: UTF8ToString(Module['_GlyphWebDocumentName']()),
        bytes: copy(Module['_GlyphWebDocumentBytes'](), Module['_GlyphWebDocumentSize']()),
        palette: paletteSize ? copy(Module['_GlyphWebDocumentPalette'](), paletteSize) : null,
      };
    },
    // Has the program open the directory's file `name` at its next pass
    // through its main loop; false when the program reads no more.
    askToOpen(name) {
      if (!runtimeInitialized || GlyphWeb.state.ended || !Module['_GlyphWebAskToOpen']) return false;
      stringToUTF8(String(name), Module['_GlyphWebOpenName'](), Module['_GlyphWebOpenNameSize']());
      Module['_GlyphWebAskToOpen']();
      GlyphWeb.wake();
      return true;
    },
  };
})());
