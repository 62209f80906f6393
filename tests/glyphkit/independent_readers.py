"""Readers of fonts nobody here wrote that do not go through glyphkit: a PSF
decoder of its own, FreeType through python3-freetype, and Python's codecs
for the charsets of X11 fonts; and the comparison of an imported font with
what they read.
"""

import codecs
import ctypes
import struct

import freetype

import sheets
from glyphkit_runs import read_bytes

FULL_BLOCK, DELETE = 0x2588, 0x7F
INK = 15  # the documented ink of a one-colour font


def character_name(code):
    if code == 32:
        return "space"
    if code == 127:
        return chr(FULL_BLOCK)
    return chr(sheets.code_point(code))


def wanted(code):
    """The characters a source glyph may draw code with, the best first: code
    127, the block cursor, is the full block, or DEL where there is none."""
    if code == 127:
        return [FULL_BLOCK, DELETE]
    return [sheets.code_point(code)]


class SourceGlyph:
    """Ink as (x right of the pen, y up from the baseline), and the advance."""

    def __init__(self, ink, advance):
        self.ink = frozenset(ink)
        self.advance = advance


# ---- An independent PSF decoder ----------------------------------------------------

def psf_decode(data):
    """(width, height, {code point: SourceGlyph}) of a PSF1 or PSF2 file; a
    file without a Unicode table maps glyph n to the font's code n. The first
    glyph listed for a character wins."""
    if data[:2] == b"\x36\x04":
        mode, size = data[2], data[3]
        count, width, height, offset = (512 if mode & 1 else 256), 8, size, 4
        has_table, utf8 = bool(mode & 6), False
    else:
        magic, _, offset, flags, count, size, height, width = struct.unpack("<8I", data[:32])
        assert magic == 0x864AB572
        has_table, utf8 = bool(flags & 1), True
    row_bytes = (width + 7) // 8
    glyphs = []
    for n in range(count):
        rows = data[offset + n * size: offset + (n + 1) * size]
        ink = {(x, height - y) for y in range(height) for x in range(width)
               if rows[y * row_bytes + x // 8] & (0x80 >> (x % 8))}
        glyphs.append(SourceGlyph(ink, width))
    characters = {}
    if not has_table:
        for n, glyph in enumerate(glyphs):
            if 32 <= n <= 169:
                characters.setdefault(sheets.code_point(n) if n != 127 else FULL_BLOCK, glyph)
        return width, height, characters
    at = offset + count * size
    for glyph in glyphs:
        if utf8:
            end = data.index(b"\xff", at)
            entry = data[at:end].split(b"\xfe")[0].decode("utf-8", "replace")
            points = [ord(c) for c in entry]
            at = end + 1
        else:
            points, sequence = [], False
            while True:
                (value,) = struct.unpack("<H", data[at:at + 2])
                at += 2
                if value == 0xFFFF:
                    break
                if value == 0xFFFE:
                    sequence = True
                elif not sequence:
                    points.append(value)
        for point in points:
            characters.setdefault(point, glyph)
    return width, height, characters


# ---- FreeType as the independent reader of the others --------------------------------

def freetype_glyphs(path, size=None, codec=None, codes_as_points=False):
    """{code point: SourceGlyph} of the characters the font has, drawn in one
    colour; codec: the code page of a font whose charmap is not Unicode.
    codes_as_points: {code: SourceGlyph} of the codes 32..169 of its own
    charmap, as they are."""
    face = freetype.Face(path)
    if face.num_fixed_sizes and (size is None or any(
            s.height == size or round(s.y_ppem) == size for s in face.available_sizes)):
        index = 0 if size is None else next(
            i for i, s in enumerate(face.available_sizes) if s.height == size or round(s.y_ppem) == size)
        face.select_size(index)
    else:
        face.set_pixel_sizes(0, size)
    if codec or codes_as_points:
        face.set_charmap(face.charmaps[0])
    characters = {}
    for point, key in character_keys(codec, codes_as_points):
        index = face.get_char_index(key)
        if index == 0 or point in characters:
            continue
        face.load_glyph(index, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_MONOCHROME
                        | freetype.FT_LOAD_TARGET_MONO)
        slot = face.glyph
        bitmap = slot.bitmap
        ink = set()
        for y in range(bitmap.rows):
            for x in range(bitmap.width):
                if bitmap.buffer[y * bitmap.pitch + x // 8] & (0x80 >> (x % 8)):
                    ink.add((slot.bitmap_left + x, slot.bitmap_top - y))
        characters[point] = SourceGlyph(ink, (slot.advance.x + 32) >> 6)
    return characters


def character_keys(codec, codes_as_points):
    """(what the glyph is found as, its code in the charmap), the best first."""
    if codes_as_points:
        return [(code, code) for code in range(32, 170)]
    keys = []
    for code in list(range(32, 170)) + [FULL_BLOCK]:
        for point in (wanted(code) if code != FULL_BLOCK else [FULL_BLOCK]):
            if not codec:
                keys.append((point, point))
                continue
            if codec == "cp437" and point == DELETE:
                continue  # the VGA's 0x7F is a picture (⌂), not DEL
            try:
                encoded = chr(point).encode(codec)
            except UnicodeEncodeError:
                continue
            if len(encoded) == 1:
                keys.append((point, encoded[0]))
    return keys


def source_glyph_of(characters, code):
    for point in wanted(code):
        if point in characters:
            return characters[point]
    return None


# ---- X11 charsets, by Python's codecs ------------------------------------------------

def x_charset(path):
    """(registry, encoding) of a BDF or PCF font, as FreeType gives them;
    (None, None) for a font without a registry."""
    face = freetype.Face(path)
    encoding, registry = ctypes.c_char_p(), ctypes.c_char_p()
    error = freetype.raw.FT_Get_BDF_Charset_ID(face._FT_Face, ctypes.byref(encoding),
                                               ctypes.byref(registry))
    if error or not registry.value:
        return None, None
    return registry.value.decode(), (encoding.value or b"").decode()


def python_codec(registry, encoding):
    """The codec of Python's own for an X charset, or None: the XLFD name,
    else the encoding alone where the registry is a vendor's."""
    names = [f"{registry}-{encoding}", encoding]
    if f"{registry}-{encoding}".upper() == "ISO646.1991-IRV":
        names = ["ascii"]
    for name in names:
        try:
            return codecs.lookup(name).name
        except LookupError:
            continue
    return None


# ---- Comparing an imported font with a source ------------------------------------------

def font_ink(font, code, ink_colour=INK):
    width, height = font[0], font[1]
    cell = sheets.glyph(font, code)
    return {(x, y) for y in range(height) for x in range(width) if cell[y * width + x] == ink_colour}


def imported_differences(font, summary, characters, by_position_why=None):
    """What is wrong with an imported font, as lines (none: it is right):
    every code's ink must be its source glyph's, all on one pen and
    baseline; every advance the source's, clamped to 1..15; the summary must
    name the codes the source lacks, and why codes went by position."""
    faults = []
    if len(font) != 140 + 138 * font[0] * font[1]:
        return [f"{len(font)} bytes for {font[0]} x {font[1]}"]
    offset = None
    missing = []
    for code in range(32, 170):
        glyph = source_glyph_of(characters, code)
        ours = font_ink(font, code)
        if glyph is None:
            missing.append(code)
            if ours:
                faults.append(f"code {code} is missing but not left empty")
            continue
        if font[code - 30] != min(max(glyph.advance, 1), 15):
            faults.append(f"advance of {code}: {font[code - 30]}, not {glyph.advance}")
        if not glyph.ink:
            if ours:
                faults.append(f"code {code} should be blank")
            continue
        if offset is None:  # the pen's column and the baseline's row in the cell
            left, top = min(x for x, _ in glyph.ink), max(y for _, y in glyph.ink)
            offset = (min(x for x, _ in ours) - left, min(y for _, y in ours) + top) if ours else (0, 0)
        moved = {(x + offset[0], offset[1] - y) for x, y in glyph.ink}
        if ours != moved:
            faults.append(f"code {code} ({character_name(code)}): {len(ours ^ moved)} pixels differ")
    expected = f"imported {138 - len(missing)} of 138"
    if by_position_why:
        expected += f" by position ({by_position_why})"
    if missing:
        expected += "; missing: " + " ".join(character_name(c) for c in missing) + " (left empty)"
    if summary != expected + "\n":
        faults.append(f"summary {summary!r}, not {expected!r}")
    return faults


# ---- Fonts read as cells, for the exports' readers ----------------------------------

def cell_places(ink_at_corner, left, top, baseline):
    """Ink given from a bitmap's top-left corner (left of the pen, top above
    the baseline) as (x, row) of a cell with that baseline."""
    return {(left + x, baseline - top + y) for x, y in ink_at_corner}


def freetype_cells(path, baseline):
    """{character: ink as (x, row) of a cell whose baseline is under row
    baseline - 1} of the font's first strike, by FreeType: the characters of
    the codes, the full block for code 127."""
    face = freetype.Face(path)
    face.select_size(0)
    cells = {}
    for code in range(32, 170):
        character = character_name(code) if code == 127 else chr(sheets.code_point(code))
        index = face.get_char_index(ord(character))
        if index == 0:
            continue
        face.load_glyph(index, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_MONOCHROME
                        | freetype.FT_LOAD_TARGET_MONO)
        bitmap, slot = face.glyph.bitmap, face.glyph
        ink = {(x, y) for y in range(bitmap.rows) for x in range(bitmap.width)
               if bitmap.buffer[y * bitmap.pitch + x // 8] & (0x80 >> (x % 8))}
        cells[character] = cell_places(ink, slot.bitmap_left, slot.bitmap_top, baseline)
    return cells


def psf_cells(path):
    """{character: ink} of a PSF1 or PSF2 file with a Unicode table."""
    data = read_bytes(path)
    if data[:2] == b"\x36\x04":
        mode, size = data[2], data[3]
        count, width, height, offset, utf8 = (512 if mode & 1 else 256), 8, size, 4, False
    else:
        _, _, offset, _, count, size, height, width = struct.unpack("<8I", data[:32])
        utf8 = True
    row_bytes = (width + 7) // 8
    at = offset + count * size
    cells = {}
    for n in range(count):
        rows = data[offset + n * size:offset + (n + 1) * size]
        ink = {(x, y) for y in range(height) for x in range(width)
               if rows[y * row_bytes + x // 8] & (0x80 >> (x % 8))}
        if utf8:
            end = data.index(b"\xff", at)
            characters = data[at:end].split(b"\xfe")[0].decode("utf-8")
            at = end + 1
        else:
            characters = ""
            while True:
                (value,) = struct.unpack("<H", data[at:at + 2])
                at += 2
                if value == 0xFFFF:
                    break
                if value < 0xFFFE:
                    characters += chr(value)
        for character in characters:
            cells.setdefault(character, ink)
    return cells
