#!/usr/bin/python3
"""glyphkit's TrueType, WOFF2, OpenType bitmap and PSF exports, read by
programs nobody here wrote: fontTools, ots-sanitize, Chromium, FreeType,
hb-view, FontForge (its Python module and fontlint), fontconfig and kbd. Every pixel comparison is also run on
the export of a font with one pixel changed, and must fail there.

    font_formats_tests.py GLYPHKIT
"""

import base64
import html
import io
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import freetype
import png
from fontTools.ttLib import TTFont
from fontTools.ttLib.sfnt import calcChecksum
from PIL import Image

import sheets
from glyphkit_runs import glyphkit_runner, read_bytes, write_bytes

GLYPHKIT = os.path.abspath(sys.argv[1])
del sys.argv[1:2]

W, H, BASELINE = 7, 9, 7
BACKGROUND = 64
INKS = (0, 5, 200)  # colour 0 is ink like any other
UNITS = 100  # design units a font pixel
# Holes (the ring of O), descenders (g q p y ž), Czech letters, two lines.
LINES = ["Ahoj, žluťoučký kůň", "gqpy ÓOB"]
MUTATED_CODE = 145  # ž


run = glyphkit_runner(GLYPHKIT)


def test_font():
    """7 x 9, baseline 7: random ink of three colours inside each advance
    width (so that glyphs drawn opaquely at the pen never cover one another),
    the capitals on the baseline, descenders below it, O a two-coloured ring,
    and B the same glyph as A (whose colour layers the TrueType font shares)."""
    rnd = random.Random(7)
    advance = {code: 4 + code % 4 for code in range(32, 170)}
    advance[ord("O")] = 7
    advance[ord("B")] = advance[ord("A")]
    out = bytearray([W, H] + [advance[code] for code in range(32, 170)])
    for code in range(32, 170):
        glyph = [[BACKGROUND] * W for _ in range(H)]
        if code == ord("O"):
            for y in range(1, 6):
                for x in range(1, 6):
                    if y in (1, 5) or x in (1, 5):
                        glyph[y][x] = 5 if y < 3 else 200
        elif code != 32:
            rows = H if chr(code) in "gjpqy" or code == MUTATED_CODE else BASELINE
            for y in range(rows):
                for x in range(advance[code]):
                    if rnd.random() < 0.55:
                        glyph[y][x] = rnd.choice(INKS)
            if ord("A") <= code <= ord("Z"):
                glyph[BASELINE - 1][0] = 5
        for row in glyph:
            out += bytes(row)
    start_a, start_b = (140 + (ord(c) - 32) * W * H for c in "AB")
    out[start_b:start_b + W * H] = out[start_a:start_a + W * H]
    return bytes(out)


def mutated(font, colour=None):
    """The font with one ink pixel of ž changed: to the background, or to
    another ink colour."""
    out = bytearray(font)
    start = 140 + (MUTATED_CODE - 32) * W * H
    at = next(i for i in range(start, start + W * H) if out[i] != BACKGROUND)
    out[at] = BACKGROUND if colour is None else next(c for c in INKS if c != out[at])
    return bytes(out)


def ink(font, code):
    """The ink pixels of a glyph as (x, row from the top)."""
    pixels = sheets.glyph(font, code)
    return {(x, y) for y in range(H) for x in range(W) if pixels[y * W + x] != BACKGROUND}


def ink_colours(font, code):
    return sorted({p for p in sheets.glyph(font, code) if p != BACKGROUND})


def layer_shapes(font):
    """The distinct colour layers of a font's glyphs: (advance, colour's ink)."""
    return {(font[code - 30], frozenset((x, y) for y in range(H) for x in range(W)
                                        if sheets.glyph(font, code)[y * W + x] == colour))
            for code in range(32, 170) for colour in ink_colours(font, code)}


def glyph_character(code):
    """Code 127, the block cursor, is the full block."""
    return 0x2588 if code == 127 else sheets.code_point(code)


def glyph_name(code):
    return f"uni{glyph_character(code):04X}"


def shown(component):
    v = component >> 2
    return (v << 2) | (v >> 4)


def shown_colour(palette, index):
    return tuple(shown(palette[3 * index + k]) for k in range(3))


def rendered_colours(font, palette, scale):
    """glyphkit render of LINES as rows of RGB colours: what every renderer
    must draw."""
    run("render", font, "expected.png", *LINES, "--palette", "p.pal", "--scale", str(scale))
    _, _, rows, _ = png.Reader(bytes=read_bytes("expected.png")).read()
    return [[shown_colour(palette, i) for i in row] for row in rows]


def freetype_differences(path, font):
    """Glyphs whose FreeType monochrome rendering at H pixels differs from
    their ink (place and advance included)."""
    face = freetype.Face(path)
    face.set_pixel_sizes(0, H)
    wrong = []
    for code in range(32, 170):
        face.load_char(sheets.code_point(code),
                       freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_MONO)
        slot = face.glyph
        bitmap = slot.bitmap
        drawn = {(x + slot.bitmap_left, BASELINE - slot.bitmap_top + y)
                 for y in range(bitmap.rows) for x in range(bitmap.width)
                 if bitmap.buffer[y * bitmap.pitch + x // 8] & (0x80 >> (x % 8))}
        if drawn != ink(font, code) or slot.advance.x != 64 * font[code - 30]:
            wrong.append(code)
    return wrong


def dense_font(width, height, mutated_code=None):
    """Every glyph but the space full of ink in one of four diagonal patterns
    (by its code), all of width W: tables that brotli packs more than 64-fold.
    With mutated_code, that glyph has one pixel changed."""
    out = bytearray([width, height] + [width] * 138)
    for code in range(32, 170):
        for y in range(height):
            for x in range(width):
                on = code != 32 and (x * 3 + y * 5 + code) % 4 == 0
                if code == mutated_code and (x, y) == (1, 1):
                    on = not on
                out.append(15 if on else 0)
    return bytes(out)


def freetype_ink(path, baseline):
    """{code: (the pixels FreeType draws at the font's height, as (x, row
    from the top), and the advance)} of a font whose baseline is the cell's
    bottom."""
    face = freetype.Face(path)
    face.set_pixel_sizes(0, baseline)
    drawn = {}
    for code in range(32, 170):
        face.load_char(sheets.code_point(code),
                       freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_MONO)
        slot, bitmap = face.glyph, face.glyph.bitmap
        drawn[code] = ({(x + slot.bitmap_left, baseline - slot.bitmap_top + y)
                        for y in range(bitmap.rows) for x in range(bitmap.width)
                        if bitmap.buffer[y * bitmap.pitch + x // 8] & (0x80 >> (x % 8))},
                       slot.advance.x // 64)
    return drawn


def font_ink(font):
    """{code: (its ink pixels as (x, row from the top), its advance)} of a
    font file whose background is colour 0."""
    width, height = font[0], font[1]
    ink_of = {}
    for code in range(32, 170):
        start = 140 + (code - 32) * width * height
        ink_of[code] = ({(i % width, i // width) for i in range(width * height)
                         if font[start + i] != 0}, font[code - 30])
    return ink_of


def freetype_drawings(path, size):
    """{code: FreeType's monochrome drawing of it at size pixels (place,
    rows and advance)}."""
    face = freetype.Face(path)
    face.set_pixel_sizes(0, size)
    drawings = {}
    for code in range(32, 170):
        face.load_char(sheets.code_point(code),
                       freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_MONO)
        slot = face.glyph
        bitmap = slot.bitmap
        drawings[code] = (slot.bitmap_left, slot.bitmap_top, bitmap.width, bitmap.rows,
                          bitmap.pitch, bytes(bitmap.buffer), slot.advance.x)
    return drawings


def chromium_page(font_path, css_format, size, background, path):
    data = base64.b64encode(read_bytes(font_path)).decode()
    mime = "font/woff2" if css_format == "woff2" else "font/ttf"
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"""<!DOCTYPE html><meta charset="utf-8"><style>
@font-face {{ font-family: "Pixel"; src: url(data:{mime};base64,{data}) format("{css_format}"); }}
html, body {{ margin: 0; background: {background}; }}
div {{ position: absolute; left: 0; top: 0; font-family: "Pixel"; font-size: {size}px;
       line-height: {size}px; white-space: pre; color: #000; }}
</style><div>{html.escape(chr(10).join(LINES))}</div>""")


def chromium_differences(font_path, css_format, scale, expected):
    """Pixels where headless Chromium, drawing LINES in the font at H x scale
    px on the background colour, differs from the expected colours."""
    background = "#%02x%02x%02x" % expected[-1][-1]
    chromium_page(font_path, css_format, H * scale, background, "page.html")
    result = subprocess.run(
        ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
         "--force-device-scale-factor=1", "--screenshot=shot.png", "--window-size=400,300",
         "file://" + os.path.abspath("page.html")], capture_output=True, text=True)
    if not os.path.exists("shot.png"):
        raise AssertionError(f"chromium made no screenshot: {result.stderr}")
    with Image.open("shot.png") as shot:
        shot = shot.convert("RGB")
        differences = sum(1 for y, row in enumerate(expected) for x, colour in enumerate(row)
                          if shot.getpixel((x, y)) != colour)
    os.remove("shot.png")
    return differences


def hb_view_differences(path, font, palette):
    """Pixels where hb-view's drawing of the first line differs from the ink
    of glyphkit's render of it."""
    run("render", "f.fon", "line.png", LINES[0])
    _, _, rows, _ = png.Reader(bytes=read_bytes("line.png")).read()
    expected = [[i != BACKGROUND for i in row] for row in rows]
    subprocess.run(["hb-view", f"--font-size={H}", "--margin=0", "-O", "png", "-o", "hb.png",
                    path, LINES[0]], check=True)
    with Image.open("hb.png") as drawn:
        drawn = drawn.convert("L")
        width = min(drawn.width, len(expected[0]))
        if drawn.height != H:
            return H * width
        return sum(1 for y in range(H) for x in range(width)
                   if (drawn.getpixel((x, y)) == 0) != expected[y][x]
                   or drawn.getpixel((x, y)) not in (0, 255))


def psf_decoded(path):
    """Our own reading of a PSF2 file: header fields, glyph rows and the
    Unicode table."""
    data = read_bytes(path)
    magic, version, header, flags, count, size, height, width = struct.unpack("<8I", data[:32])
    row_bytes = (width + 7) // 8
    glyphs = []
    for n in range(count):
        rows = data[header + n * size:header + (n + 1) * size]
        glyphs.append({(x, y) for y in range(height) for x in range(width)
                       if rows[y * row_bytes + x // 8] & (0x80 >> (x % 8))})
    table = data[header + count * size:].split(b"\xff")
    return (magic, version, header, flags, count, size, height, width), glyphs, table


class Scratch(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-fonts-")
        self.old = os.getcwd()
        os.chdir(self.directory)
        self.font = test_font()
        write_bytes("f.fon", self.font)
        self.palette = bytes((i * 37 + k * 91) % 256 for i in range(256) for k in range(3))
        write_bytes("p.pal", self.palette)

    def tearDown(self):
        os.chdir(self.old)
        shutil.rmtree(self.directory)

    def export(self, font, fmt, out, *options):
        run("export", font, out, "--format", fmt, "--palette", "p.pal", "--name", "Pixel Test",
            *options)
        return out


class TrueType(Scratch):
    def test_tables_parse_round_trip_and_hold_the_font(self):
        colour = self.export("f.fon", "ttf", "colour.ttf", "--colour", "on")
        mono = self.export("f.fon", "ttf", "mono.ttf", "--colour", "off")
        bitmap = self.export("f.fon", "otb", "f.otb")
        woff2 = self.export("f.fon", "woff2", "f.woff2", "--colour", "on")
        for path in (colour, mono, bitmap, woff2):
            with self.subTest(path):
                font = TTFont(path)
                font.ensureDecompiled()
                xml = path + ".ttx"
                back = path + ".back.ttf"
                ttx = [sys.executable, "-m", "fontTools.ttx", "-q", "-b", "--no-recalc-timestamp"]
                subprocess.run([*ttx, "-o", xml, path], check=True)
                subprocess.run([*ttx, "-o", back, xml], check=True)
                subprocess.run([*ttx, "-o", back + ".ttx", back], check=True)
                self.assertEqual(ttx_lines(back + ".ttx"), ttx_lines(xml))
                if path == woff2:
                    continue  # its sums are those of the TrueType font it packs
                # fontTools, writing the same tables again, sums them to the
                # same checkSumAdjustment, which the compiler above cannot.
                copy = path + ".copy"
                TTFont(path, recalcTimestamp=False).save(copy, reorderTables=True)
                subprocess.run([*ttx, "-o", copy + ".ttx", copy], check=True)
                self.assertEqual(ttx_lines(copy + ".ttx", keep_checksum=True),
                                 ttx_lines(xml, keep_checksum=True))
        font = TTFont(colour)
        self.assertEqual(font["head"].unitsPerEm, H * UNITS)
        hhea, os2 = font["hhea"], font["OS/2"]
        self.assertEqual((hhea.ascent, hhea.descent, hhea.lineGap), (700, -200, 0))
        self.assertEqual((os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap), (700, -200, 0))
        self.assertEqual((os2.usWinAscent, os2.usWinDescent), (700, 200))
        self.assertTrue(os2.fsSelection & 0x80, "USE_TYPO_METRICS")
        self.assertEqual(font["name"].getDebugName(1), "Pixel Test")
        self.assertEqual(font["name"].getDebugName(2), "Regular")
        self.assertEqual(font["name"].getDebugName(6), "PixelTest")
        self.assertEqual(font.getGlyphOrder()[0], ".notdef")
        # The block cursor by the full block, and by DEL as the font's code is.
        cmap = font.getBestCmap()
        self.assertEqual(cmap, {glyph_character(c): glyph_name(c) for c in range(32, 170)}
                         | {0x7F: "uni2588"})
        self.assertEqual((os2.usFirstCharIndex, os2.usLastCharIndex), (0x20, 0x2588))
        glyf, hmtx = font["glyf"], font["hmtx"]
        for code in range(32, 170):
            advance, lsb = hmtx[glyph_name(code)]
            self.assertEqual(advance, self.font[code - 30] * UNITS, code)
        for name in font.getGlyphOrder():  # every glyph, the colour layers too
            glyph = glyf[name]
            if glyph.numberOfContours:
                self.assertEqual(hmtx[name][1], glyph.xMin, f"{name}: lsb = xMin")
        layers = font["COLR"].ColorLayers
        # CPAL holds the colours the ink is painted in, and only those.
        palette = font["CPAL"].palettes[0]
        self.assertEqual(len(palette), len(INKS))
        self.assertEqual([(c.red, c.green, c.blue, c.alpha) for c in palette],
                         [shown_colour(self.palette, i) + (255,) for i in sorted(INKS)])
        for code in range(32, 170):
            colours = ink_colours(self.font, code)
            if colours:
                self.assertEqual([layer.colorID for layer in layers[glyph_name(code)]],
                                 [sorted(INKS).index(c) for c in colours], code)
            else:
                self.assertNotIn(glyph_name(code), layers)
        # A layer of the same ink and advance is one glyph, A's and B's alike.
        self.assertEqual(len(font.getGlyphOrder()), 1 + 138 + len(layer_shapes(self.font)))
        self.assertEqual([layer.name for layer in layers[glyph_name(ord("B"))]],
                         [layer.name for layer in layers[glyph_name(ord("A"))]])
        self.assertNotIn("COLR", TTFont(mono))

    def test_checksums_and_placement_are_as_fonttools_makes_them(self):
        """Every table's checksum (fontTools with checkChecksums), the whole
        file's sum, and the tables placed as fontTools places the same tables
        again: byte for byte."""
        paths = [self.export("f.fon", "ttf", "colour.ttf", "--colour", "on"),
                 self.export("f.fon", "ttf", "mono.ttf", "--colour", "off"),
                 self.export("f.fon", "otb", "f.otb")]
        for path in paths:
            with self.subTest(path):
                self.assertEqual(checksum_faults(read_bytes(path)), [])
                TTFont(path, recalcTimestamp=False).save("copy.ttf", reorderTables=True)
                self.assertEqual(read_bytes("copy.ttf"), read_bytes(path))
        # The checks fail on a file whose sums are one off: head's adjustment
        # (as a wrong magic number makes it), or any one table's checksum.
        font = read_bytes("colour.ttf")
        self.assertEqual(checksum_faults(with_checksum_adjustment_off(font)),
                         ["the file sums to 0xb1b0afbb, not 0xb1b0afba"])
        for tag in table_tags(font):
            with self.subTest(f"{tag} checksum + 1"):
                self.assertEqual(checksum_faults(with_table_checksum_off(font, tag))[0],
                                 f"bad checksum for '{tag}' table")

    def test_fontlint_finds_every_table(self):
        """FontForge's fontlint says no more of our fonts than of Debian's
        (pixels that touch at a corner are "self-intersecting" to it, as are
        DejaVu Sans's glyphs; a bitmap font without PostScript hints lacks
        BlueValues, as Debian's Terminus OTB does), and finds every table: it
        misses post where it is the file's last table."""
        accepted = {"ttf": {"Self-intersecting glyph"},
                    "otb": {"Missing BlueValues entry in PostScript Private dictionary"}}
        paths = [(self.export("f.fon", "ttf", "colour.ttf", "--colour", "on"), "ttf"),
                 (self.export("f.fon", "ttf", "mono.ttf", "--colour", "off"), "ttf"),
                 (self.export("f.fon", "otb", "f.otb"), "otb")]
        for path, fmt in paths:
            with self.subTest(path):
                report = fontlint(path)
                self.assertNotIn("Missing required table", report)
                self.assertLessEqual(fontlint_errors(report), accepted[fmt], report)
        for path, fmt in paths:
            with self.subTest(f"{path} in tag order"):
                write_bytes("tag_order." + fmt, in_tag_order(read_bytes(path)))
                self.assertIn('Missing required table: "post"', fontlint("tag_order." + fmt))

    def test_colour_auto_wants_two_ink_colours(self):
        one = bytearray(self.font)
        for i in range(140, len(one)):
            if one[i] != BACKGROUND:
                one[i] = 200
        write_bytes("one.fon", one)
        cases = [("f.fon", [], True), ("one.fon", [], False), ("one.fon", ["--colour", "on"], True),
                 ("f.fon", ["--colour", "off"], False),
                 ("one.fon", ["--background", "none"], True)]  # 64 and 200 are both ink then
        for font, options, has_colour in cases:
            with self.subTest(f"{font} {options}"):
                self.export(font, "ttf", "o.ttf", *options)
                tables = TTFont("o.ttf")
                self.assertEqual("COLR" in tables and "CPAL" in tables, has_colour)

    def test_ots_sanitize_passes_ttf_woff2_and_otb(self):
        paths = [self.export("f.fon", "ttf", "colour.ttf", "--colour", "on"),
                 self.export("f.fon", "ttf", "mono.ttf", "--colour", "off"),
                 self.export("f.fon", "woff2", "f.woff2", "--colour", "on")]
        for path in paths:
            with self.subTest(path):
                result = subprocess.run(["ots-sanitize", path, "out"], capture_output=True,
                                        text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
        # A bitmap-only font has an empty glyf, which is what tells FreeType and
        # fontconfig that it has no outlines; this OTS refuses an empty glyf and
        # nothing else: with four bytes of glyf the rest passes.
        self.export("f.fon", "otb", "f.otb")
        result = subprocess.run(["ots-sanitize", "f.otb", "out"], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stderr.strip()),
                         (1, "ERROR: glyf: zero-length table"))
        write_bytes("glyf.otb", with_table("f.otb", b"glyf", bytes(4)))
        result = subprocess.run(["ots-sanitize", "glyf.otb", "out"], capture_output=True,
                                text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        # and it does refuse a broken font: a cut-off one
        write_bytes("cut.ttf", read_bytes("mono.ttf")[:-200])
        result = subprocess.run(["ots-sanitize", "cut.ttf", "out"], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)

    def test_chromium_draws_what_render_draws_colours_included(self):
        write_bytes("m.fon", mutated(self.font, colour=True))
        for fmt, css in (("ttf", "truetype"), ("woff2", "woff2")):
            good = self.export("f.fon", fmt, f"f.{fmt}", "--colour", "on")
            bad = self.export("m.fon", fmt, f"m.{fmt}", "--colour", "on")
            for scale in (1, 3):
                with self.subTest(f"{fmt} at {scale}x"):
                    expected = rendered_colours("f.fon", self.palette, scale)
                    self.assertEqual(len(expected), 2 * H * scale)
                    self.assertEqual(chromium_differences(good, css, scale, expected), 0)
                    # One pixel of another colour: n x n device pixels differ.
                    self.assertEqual(chromium_differences(bad, css, scale, expected), scale ** 2)

    def test_freetype_draws_the_mono_ttf_and_the_otb_as_the_ink(self):
        write_bytes("m.fon", mutated(self.font))
        for fmt, options in (("ttf", ["--colour", "off"]), ("otb", [])):
            with self.subTest(fmt):
                self.assertEqual(freetype_differences(self.export("f.fon", fmt, f"f.{fmt}",
                                                                  *options), self.font), [])
                self.assertEqual(freetype_differences(self.export("m.fon", fmt, f"m.{fmt}",
                                                                  *options), self.font),
                                 [MUTATED_CODE])
        face = freetype.Face("f.otb")
        self.assertFalse(face.is_scalable)
        self.assertEqual([size.height for size in face.available_sizes], [H])

    def test_freetype_draws_the_otb_whose_glyphs_share_their_metrics(self):
        # Dense glyphs of one width: runs of them share one size and metrics
        # in the strike (index format 2), and FreeType draws them as the ink.
        write_bytes("dense.fon", dense_font(14, 17))
        write_bytes("m.fon", dense_font(14, 17, mutated_code=ord("a")))
        good = freetype_ink(self.export("dense.fon", "otb", "d.otb"), 17)
        self.assertEqual(good, font_ink(dense_font(14, 17)))
        strike = TTFont("d.otb")["EBLC"].strikes[0]
        self.assertIn(2, {subtable.indexFormat for subtable in strike.indexSubTables})
        bad = freetype_ink(self.export("m.fon", "otb", "m.otb"), 17)
        self.assertEqual([code for code in good if bad[code] != good[code]], [ord("a")])

    def test_freetype_reads_the_woff2_of_a_font_that_packs_tightly(self):
        # 14 x 17 and all 138 glyphs dense: FreeType (which glyphkit import
        # reads WOFF2 through) refused such a WOFF2 as a broken table. It must
        # draw the WOFF2 as it draws the TrueType font, and ots-sanitize pass it.
        write_bytes("dense.fon", dense_font(14, 17))
        write_bytes("m.fon", dense_font(14, 17, mutated_code=ord("a")))
        for colour in ("off", "on"):
            with self.subTest(f"colour {colour}"):
                ttf = freetype_drawings(self.export("dense.fon", "ttf", "d.ttf", "--colour", colour),
                                        17)
                woff2 = self.export("dense.fon", "woff2", "d.woff2", "--colour", colour)
                self.assertEqual(freetype_drawings(woff2, 17), ttf)
                result = subprocess.run(["ots-sanitize", woff2, "out"], capture_output=True,
                                        text=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                bad = freetype_drawings(self.export("m.fon", "woff2", "m.woff2", "--colour",
                                                    colour), 17)
                self.assertEqual([c for c in ttf if bad[c] != ttf[c]], [ord("a")])

    def test_hb_view_draws_the_mono_ttf_as_the_ink(self):
        write_bytes("m.fon", mutated(self.font))
        good = self.export("f.fon", "ttf", "f.ttf", "--colour", "off")
        bad = self.export("m.fon", "ttf", "m.ttf", "--colour", "off")
        self.assertEqual(hb_view_differences(good, self.font, self.palette), 0)
        self.assertEqual(hb_view_differences(bad, self.font, self.palette), 1)

    def test_fontforge_finds_closed_rightly_turned_contours(self):
        self.export("f.fon", "ttf", "f.ttf", "--colour", "on")
        # validate(): 0x2 an open contour, 0x4 one that meets itself, 0x8 one
        # turned the wrong way, 0x20 a point missing at an extreme. Pixels that touch only at a corner share a
        # point, which it counts as meeting: exactly the glyphs with such a
        # corner may have 0x4.
        script = ("import fontforge, json, sys\n"
                  "f = fontforge.open(sys.argv[1])\n"
                  "print(json.dumps({g.glyphname: g.validate(True) for g in f.glyphs()}))\n")
        result = subprocess.run([sys.executable, "-c", script, "f.ttf"], capture_output=True,
                                text=True, check=True)
        flags = json.loads(result.stdout)
        self.assertEqual(len(flags), 1 + 138 + len(layer_shapes(self.font)))
        for name, value in flags.items():
            self.assertEqual(value & 0x2A, 0, name)
        for code in range(32, 170):
            self.assertEqual(bool(flags[glyph_name(code)] & 0x4), has_touching_corner(
                ink(self.font, code)), code)

    def test_fontconfig_reads_family_size_and_spacing(self):
        mono = bytearray(self.font)
        mono[2:140] = bytes([W] * 138)
        write_bytes("mono.fon", mono)
        # A BDF says "char cell" (110) only of a font of one advance; fontconfig
        # takes the other for proportional.
        cases = [("f.fon", "ttf", "Pixel Test||True"), ("mono.fon", "ttf", "Pixel Test|100|True"),
                 ("f.fon", "otb", "Pixel Test||False|9"), ("mono.fon", "otb",
                                                           "Pixel Test|100|False|9"),
                 ("f.fon", "bdf", "Pixel Test||False|9"), ("mono.fon", "bdf",
                                                           "Pixel Test|110|False|9")]
        for font, fmt, expected in cases:
            with self.subTest(f"{font} {fmt}"):
                self.export(font, fmt, "o." + fmt)
                result = subprocess.run(
                    ["fc-scan", "--format", "%{family}|%{spacing}|%{scalable}" +
                     ("" if fmt == "ttf" else "|%{pixelsize}"), "o." + fmt],
                    capture_output=True, text=True, check=True)
                self.assertEqual(result.stdout, expected)
                if fmt == "bdf":
                    # The mean advance in tenths of a pixel, rounded: f.fon's 5.478 px is 55.
                    advances = read_bytes(font)[2:140]
                    average = (sum(advances) * 10 + len(advances) // 2) // len(advances)
                    with open("o.bdf", encoding="utf-8") as f:
                        written = f.read().split("\nAVERAGE_WIDTH ")[1].split("\n")[0]
                    self.assertEqual(written, str(average))


def ttx_lines(path, keep_checksum=False):
    """A ttx dump but for what a compiler chooses itself: its version, the
    file's checksum (unless kept), the loca offset size and how many advances
    hmtx spells out before the last one repeats."""
    chosen = ["ttLibVersion", "indexToLocFormat", "numberOfHMetrics"]
    if not keep_checksum:
        chosen.append("checkSumAdjustment")
    with open(path, encoding="utf-8") as f:
        return [line for line in f if not any(field in line for field in chosen)]


def table_records(font):
    """The table directory: (tag, checksum, offset, length) a table."""
    count = struct.unpack(">H", font[4:6])[0]
    return [struct.unpack(">4sIII", font[12 + 16 * i:28 + 16 * i]) for i in range(count)]


def table_tags(font):
    return [tag.decode("ascii") for tag, _, _, _ in table_records(font)]


def checksum_faults(font):
    """What is wrong with an sfnt file's sums: each table's checksum as
    fontTools checks it, and the whole file's, which head's checkSumAdjustment
    makes 0xB1B0AFBA."""
    faults = []
    reader = TTFont(io.BytesIO(font), checkChecksums=2).reader
    for tag in reader.keys():
        try:
            reader[tag]
        except AssertionError as fault:
            faults.append(str(fault))
    total = calcChecksum(font)
    if total != 0xB1B0AFBA:
        faults.append(f"the file sums to {total:#x}, not 0xb1b0afba")
    return faults


def with_table_checksum_off(font, tag):
    out = bytearray(font)
    i = table_tags(font).index(tag)
    struct.pack_into(">I", out, 16 + 16 * i, (table_records(font)[i][1] + 1) & 0xFFFFFFFF)
    return bytes(out)


def with_checksum_adjustment_off(font):
    out = bytearray(font)
    head = next(offset for tag, _, offset, _ in table_records(font) if tag == b"head")
    struct.pack_into(">I", out, head + 8, (struct.unpack_from(">I", font, head + 8)[0] + 1)
                     & 0xFFFFFFFF)
    return bytes(out)


def in_tag_order(font):
    """The same tables and directory, the tables placed in tag order (post
    last of ours), the sums made anew."""
    records = table_records(font)
    tables = {tag: font[offset:offset + length] for tag, _, offset, length in records}
    directory_end = 12 + 16 * len(records)
    offsets, at = {}, directory_end
    for tag in sorted(tables):
        offsets[tag] = at
        at += len(tables[tag]) + (-len(tables[tag]) % 4)
    out = bytearray(font[:directory_end])
    for i, (tag, checksum, _, length) in enumerate(records):
        struct.pack_into(">4sIII", out, 12 + 16 * i, tag, checksum, offsets[tag], length)
    for tag in sorted(tables):
        out += tables[tag] + bytes(-len(tables[tag]) % 4)
    head = offsets[b"head"]
    struct.pack_into(">I", out, head + 8, 0)
    struct.pack_into(">I", out, head + 8, (0xB1B0AFBA - calcChecksum(bytes(out))) & 0xFFFFFFFF)
    return bytes(out)


def fontlint(path):
    """fontlint's report on a font (it ends 0 whether the font passes or not)."""
    result = subprocess.run(["fontlint", path], capture_output=True, text=True)
    return result.stdout + result.stderr


def fontlint_errors(report):
    """The kinds of error a fontlint report names: "ERROR  2 Self-intersecting glyph"."""
    return {line.split(None, 2)[2] for line in report.splitlines() if line.startswith("ERROR ")}


def has_touching_corner(pixels):
    for x in range(W + 1):
        for y in range(H + 1):
            a, b = (x - 1, y - 1) in pixels, (x, y - 1) in pixels
            c, d = (x - 1, y) in pixels, (x, y) in pixels
            if (a and d and not b and not c) or (b and c and not a and not d):
                return True
    return False


def with_table(path, tag, data):
    """The sfnt file with one table's contents replaced (for a validator's
    sake; checksums left 0)."""
    font = read_bytes(path)
    count = struct.unpack(">H", font[4:6])[0]
    records = [struct.unpack(">4sIII", font[12 + 16 * i:28 + 16 * i]) for i in range(count)]
    tables = {t: (data if t == tag else font[o:o + n]) for t, _, o, n in records}
    head = bytearray(font[:12 + 16 * count])
    body = bytearray()
    for i, (t, _, _, _) in enumerate(records):
        struct.pack_into(">4sIII", head, 12 + 16 * i, t, 0, len(head) + len(body), len(tables[t]))
        body += tables[t] + bytes(-len(tables[t]) % 4)
    return bytes(head + body)


class Psf(Scratch):
    def test_console_font_read_by_psfgettable_and_by_hand(self):
        write_bytes("m.fon", mutated(self.font))
        self.export("f.fon", "psf", "f.psf")
        self.export("m.fon", "psf", "m.psf")
        header, glyphs, table = psf_decoded("f.psf")
        self.assertEqual(header, (0x864AB572, 0, 32, 1, 256, H, H, W))
        for code in range(256):
            expected = ink(self.font, code) if 32 <= code <= 169 else set()
            self.assertEqual(glyphs[code], expected, code)
        # the comparison fails on the font with one pixel changed
        changed = psf_decoded("m.psf")[1][MUTATED_CODE] ^ ink(self.font, MUTATED_CODE)
        self.assertEqual(len(changed), 1)
        # Code 127, the block cursor, is the full block on the console.
        self.assertEqual(table[:256], [("\u2588" if c == 127 else chr(sheets.code_point(c))).encode()
                                       if 32 <= c <= 169 else b"" for c in range(256)])
        subprocess.run(["psfgettable", "f.psf", "table.txt"], check=True, capture_output=True)
        read = {}
        with open("table.txt", encoding="ascii") as f:
            for line in f:
                if line.startswith("0x"):
                    fields = line.split()
                    read[int(fields[0], 16)] = [int(u[2:], 16) for u in fields[1:]]
        self.assertEqual(read, {c: [0x2588 if c == 127 else sheets.code_point(c)]
                                if 32 <= c <= 169 else [] for c in range(256)})


class Rules(Scratch):
    """One baseline and background for info, BMFont, BDF, TrueType and render."""

    def facts(self, font, options):
        info = json.loads(run("info", font, "--json", *options).stdout)
        run("export", font, "o.bdf", "--format", "bdf", *options)
        bdf = read_bytes("o.bdf").decode()
        run("export", font, "o", "--format", "bmfont", *options)
        fnt = read_bytes("o.fnt").decode()
        run("export", font, "o.ttf", "--format", "ttf", *options)
        hhea = TTFont("o.ttf")["hhea"]
        ascent = int(bdf.split("\nFONT_ASCENT ")[1].split()[0])
        descent = int(bdf.split("\nFONT_DESCENT ")[1].split()[0])
        self.assertEqual(ascent + descent, H)
        self.assertIn(f"\nFONTBOUNDINGBOX {W} {H} 0 {-descent}\n", bdf)
        self.assertEqual(bdf.count(f"\nBBX {W} {H} 0 {-descent}\n"), 138)
        self.assertIn(f" base={ascent} ", fnt)
        self.assertEqual((hhea.ascent, hhea.descent), (ascent * UNITS, -descent * UNITS))
        self.assertEqual(info["baseline"], ascent)
        return info["baseline"], info["background_colour"], info["baseline_reason"], bdf

    def test_baseline_and_background(self):
        blank_capitals = bytearray(self.font)
        for code in range(ord("A"), ord("Z") + 1):
            start = 140 + (code - 32) * W * H
            blank_capitals[start:start + W * H] = bytes([BACKGROUND] * W * H)
        write_bytes("blank.fon", blank_capitals)
        cases = [
            ("f.fon", [], 7, 64, "25 of the 26 capitals"),  # O stands higher
            ("f.fon", ["--baseline", "5"], 5, 64, "--baseline"),
            ("blank.fon", [], 9, 64, "hold no ink"),
            ("f.fon", ["--background", "none"], 9, None, "26 of the 26"),
            ("f.fon", ["--background", "5"], 9, 5, "capitals"),  # 64 is ink then
        ]
        for font, options, baseline, background, why in cases:
            with self.subTest(f"{font} {options}"):
                got = self.facts(font, options)
                self.assertEqual(got[:2], (baseline, background))
                self.assertIn(why, got[2])
        # The background is what is not ink: with none, every pixel of a row is.
        bdf = self.facts("f.fon", ["--background", "none"])[3]
        self.assertEqual(bdf.split("ENCODING 32\n")[1].split("BITMAP\n")[1].split("\n")[0], "FE")
        text = run("info", "f.fon", "--background", "5").stdout
        self.assertIn("background colour: 5 (given by --background)", text)
        self.assertIn("baseline:          9 rows from the top, 0 below", text)

    def test_render_transparent_takes_the_background(self):
        for options, transparent in (([], 64), (["--background", "5"], 5),
                                     (["--background", "none"], None)):
            with self.subTest(options):
                run("render", "f.fon", "r.png", "Ab", "--transparent", *options)
                _, _, _, info = png.Reader(bytes=read_bytes("r.png")).read()
                alphas = [c[3] for c in info["palette"]] if len(info["palette"][0]) == 4 else []
                self.assertEqual([i for i, a in enumerate(alphas) if a == 0],
                                 [] if transparent is None else [transparent])

    def test_refusals(self):
        cases = [
            (["export", "f.fon", "o.ttf", "--format", "ttf", "--baseline", "10"], 1,
             "glyphkit: --baseline: 10 is below the 9 rows of the font"),
            (["info", "f.fon", "--baseline", "10"], 1, "--baseline: 10 is below the 9 rows"),
            (["export", "f.fon", "o.ttf", "--format", "ttf", "--name", ""], 1,
             '--name: "": a font\'s family name is not empty'),
            (["export", "f.fon", "o.otb", "--format", "otb", "--name", "a\tb"], 1,
             "holds no control characters"),
            (["export", "f.fon", "o.woff2", "--format", "woff2", "--name", "x" * 64], 1,
             "at most 63 characters"),
            (["export", "f.fon", "o.ttf", "--format", "ttf", "--baseline", "0"], 2, "--baseline"),
            (["export", "f.fon", "o.ttf", "--format", "ttf", "--background", "256"], 2,
             "a colour 0..255 or none, not 256"),
            (["render", "f.fon", "o.png", "a", "--background", "blue"], 2, "not blue"),
            (["export", "f.fon", "o.ttf", "--format", "ttf", "--colour", "maybe"], 2, "--colour"),
            (["export", "f.fon", "o.otf", "--format", "otf"], 2, "--format"),
        ]
        for args, code, reason in cases:
            with self.subTest(" ".join(args)):
                result = run(*args, check=False)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertFalse(any(name.startswith("o.") for name in os.listdir(".")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
