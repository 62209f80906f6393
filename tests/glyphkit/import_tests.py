#!/usr/bin/python3
"""glyphkit import over fonts nobody here wrote (Debian's console, X11,
Terminus and Unifont fonts), each glyph's ink compared with an independent
reader: FreeType through python3-freetype, or this file's own PSF decoder.
Then the round trips through the exports, the refusals, and the editor's
LOAD and SAVE through the glyphplay binary.

    import_tests.py GLYPHKIT GLYPHPLAY
"""

import glob
import gzip
import os
import resource
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

from fontTools.ttLib import TTFont
from PIL import Image

import sheets
from glyphkit_runs import glyphkit_runner, read_bytes, write_bytes
from independent_readers import FULL_BLOCK, freetype_glyphs, imported_differences, psf_decode

GLYPHKIT, GLYPHPLAY = (os.path.abspath(p) for p in sys.argv[1:3])
del sys.argv[1:3]

CONSOLE_FONTS = "/usr/share/consolefonts"
X11_MISC = "/usr/share/fonts/X11/misc"
TERMINUS_OTB = "/usr/share/fonts/opentype/terminus/terminus-normal.otb"
UNIFONT = "/usr/share/fonts/opentype/unifont/unifont.otf"
UNIFONT_TTF = "/usr/share/fonts/truetype/unifont/unifont_sample.ttf"
INK, BACKGROUND = 15, 0  # the documented defaults for one-colour fonts


run = glyphkit_runner(GLYPHKIT)


class Scratch(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-import-")
        self.old = os.getcwd()
        os.chdir(self.directory)

    def tearDown(self):
        os.chdir(self.old)
        shutil.rmtree(self.directory)

    def assertImportedAs(self, font, summary, characters, what, size=None):
        """Every code's ink is its source glyph's, all on one pen and baseline;
        every advance is the source's; the summary names the codes the source
        lacks."""
        if size:
            self.assertEqual((font[0], font[1]), size, what)
        self.assertEqual(imported_differences(font, summary, characters), [], what)


class RealFonts(Scratch):
    """Fonts nobody here wrote, read by an independent reader."""

    def test_console_fonts_that_fit_import_and_the_others_are_refused(self):
        imported, refused = 0, 0
        for path in sorted(glob.glob(os.path.join(CONSOLE_FONTS, "*.psf.gz"))):
            name = os.path.basename(path)
            with self.subTest(name):
                width, height, characters = psf_decode(gzip.decompress(read_bytes(path)))
                result = run("import", path, "f.fon", check=False)
                if width <= 14 and height <= 17:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertImportedAs(read_bytes("f.fon"), result.stdout, characters, name)
                    os.remove("f.fon")
                    imported += 1
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr,
                                     f"glyphkit: {path}: its glyphs need a cell of {width} x {height}"
                                     " pixels, larger than 14 x 17; --crop cuts it to 14 x 17 from"
                                     " the top left\n")
                    self.assertFalse(os.path.exists("f.fon"))
                    refused += 1
        print(f"\nconsole fonts: {imported} imported, {refused} refused as larger than 14 x 17",
              file=sys.stderr)
        self.assertGreater(imported, 100)
        self.assertGreater(refused, 10)

    def test_x11_terminus_and_unifont(self):
        cases = [
            (os.path.join(X11_MISC, "6x13.pcf.gz"), [], None, None, (6, 13)),
            (os.path.join(X11_MISC, "ter-u12n_unicode.pcf.gz"), [], None, None, (6, 12)),
            (os.path.join(X11_MISC, "ter-u16n_unicode.pcf.gz"), [], None, None, (8, 16)),
            (os.path.join(X11_MISC, "ter-u16n_iso-8859-2.pcf.gz"), [], None, "iso8859_2", (8, 16)),
            (os.path.join(X11_MISC, "6x13-ISO8859-1.pcf.gz"), [], None, "latin_1", (6, 13)),
            (TERMINUS_OTB, ["--size", "12"], 12, None, (6, 12)),
            (TERMINUS_OTB, ["--size", "16"], 16, None, (8, 16)),
            (UNIFONT, ["--size", "16"], 16, None, (8, 16)),
            (UNIFONT_TTF, ["--size", "16"], 16, None, (8, 16)),
        ]
        for path, options, size, codec, cell in cases:
            what = f"{os.path.basename(path)} {' '.join(options)}"
            with self.subTest(what):
                result = run("import", path, "f.fon", *options)
                characters = freetype_glyphs(path, size, codec)
                self.assertImportedAs(read_bytes("f.fon"), result.stdout, characters, what, cell)
        # The comparison sees one pixel moved.
        font = bytearray(read_bytes("f.fon"))
        a = 140 + (ord("a") - 32) * font[0] * font[1]
        font[a] = INK if font[a] != INK else BACKGROUND
        with self.assertRaises(AssertionError):
            self.assertImportedAs(bytes(font), result.stdout, characters, "mutated", cell)

    def test_a_psf_without_a_unicode_table_maps_by_position(self):
        # Glyph n of a PSF1 of 256 glyphs without a table is code n: each
        # glyph draws its own number in binary.
        rows = b"".join(bytes([n, 0x80 | (n >> 1), 0, n ^ 0xFF]) for n in range(256))
        write_bytes("plain.psf", b"\x36\x04\x00\x04" + rows)
        _, _, characters = psf_decode(read_bytes("plain.psf"))
        result = run("import", "plain.psf", "plain.fon")
        self.assertImportedAs(read_bytes("plain.fon"), result.stdout, characters, "by position", (8, 4))
        self.assertEqual(result.stdout, "imported 138 of 138\n")

    def test_a_charset_iconv_knows_not_is_taken_by_position_and_said_so(self):
        glyphs = "".join(f"STARTCHAR c{code}\nENCODING {code}\nSWIDTH 500 0\nDWIDTH 4 0\n"
                         f"BBX 4 2 0 0\nBITMAP\n{code % 16:X}0\n{code // 16 % 16:X}0\nENDCHAR\n"
                         for code in (65, 200))
        for registry, shown in (("Sun-OLglyph", "Sun-OLglyph"), ("\x1b[31mEVIL", "\\x1B[31mEVIL")):
            with self.subTest(registry):
                write_bytes("x.bdf", (
                    "STARTFONT 2.1\nFONT x\nSIZE 2 72 72\nFONTBOUNDINGBOX 4 2 0 0\n"
                    f'STARTPROPERTIES 3\nCHARSET_REGISTRY "{registry}"\nCHARSET_ENCODING "1"\n'
                    f"FONT_ASCENT 2\nENDPROPERTIES\nCHARS 2\n{glyphs}ENDFONT\n").encode())
                result = run("import", "x.bdf", "x.fon")
                self.assertTrue(result.stdout.startswith(
                    f"imported 1 of 138 by position (iconv knows no charset {shown}-1); missing: "
                    "space"), result.stdout)
                font = read_bytes("x.fon")
                # 65 is 0x41: the rows 0001 and 0100.
                self.assertEqual(sheets.glyph(font, 65), bytes([0, 0, 0, INK, 0, INK, 0, 0]))

    def test_woff_and_woff2_give_the_fonts_they_wrap(self):
        run("import", UNIFONT, "plain.fon", "--size", "16")
        for flavor in ["woff", "woff2"]:
            with self.subTest(flavor):
                font = TTFont(UNIFONT)
                font.flavor = flavor
                font.save(f"u.{flavor}")
                run("import", f"u.{flavor}", "f.fon", "--size", "16")
                self.assertEqual(read_bytes("f.fon"), read_bytes("plain.fon"))

    def test_a_raw_rom_dump_in_code_page_437_and_the_czech_letters_filled(self):
        _, _, characters = psf_decode(gzip.decompress(read_bytes(
            os.path.join(CONSOLE_FONTS, "Lat2-Terminus16.psf.gz"))))
        # The dump: 256 glyphs of 16 rows in code page 437 order, made here
        # from the console font by Python's own code page 437.
        dump = bytearray()
        in_437 = {}
        for byte in range(256):
            point = ord(bytes([byte]).decode("cp437")) if byte >= 32 else None
            if byte == 0xDB:
                point = FULL_BLOCK
            glyph = characters.get(point) if point else None
            rows = [0] * 16
            if glyph and point != 0x7F:
                in_437[point] = glyph
                for x, y in glyph.ink:
                    rows[16 - y] |= 0x80 >> x
            dump += bytes(rows)
        write_bytes("rom.bin", dump)
        result = run("import", "rom.bin", "rom.fon", "--raw", "8x16")
        self.assertImportedAs(read_bytes("rom.fon"), result.stdout, in_437, "raw 8x16", (8, 16))
        self.assertIn("missing: Č ď Ď Ť č ě Ě", result.stdout)

        result = run("import", "rom.bin", "filled.fon", "--raw", "8x16", "--fill-czech")
        font = read_bytes("filled.fon")
        czech_bases = "CuedaDTceELIllAAEzZooOuUyOUSLYRtaiounNUOsr"
        filled = [c for c in range(128, 170) if sheets.code_point(c) not in in_437]
        self.assertEqual(result.stdout, f"imported {138 - len(filled)} of 138; filled from their base "
                         "letters: " + " ".join(chr(sheets.code_point(c)) for c in filled) + "\n")
        for code in filled:
            base = ord(czech_bases[code - 128])
            self.assertEqual(sheets.glyph(font, code), sheets.glyph(font, base), code)
            self.assertEqual(font[code - 30], font[base - 30])
        plain = read_bytes("rom.fon")
        for code in set(range(32, 170)) - set(filled):
            self.assertEqual(sheets.glyph(font, code), sheets.glyph(plain, code), code)


class RoundTrips(Scratch):
    """A font exported and imported again is the same font, byte for byte."""

    def two_colour_font(self, width, height, ink, background):
        out = bytearray([width, height])
        out += bytes(1 + (code * 7) % width for code in range(32, 170))
        for code in range(32, 170):
            for y in range(height):
                for x in range(width):
                    on = code != 32 and (x * 3 + y * 5 + code) % 4 == 0
                    out.append(ink if on else background)
        return bytes(out)

    def test_export_bdf_then_import(self):
        for width, height, ink, background in [(8, 16, INK, BACKGROUND), (14, 17, 9, 3), (1, 1, 40, 64)]:
            with self.subTest(f"{width} x {height}"):
                font = self.two_colour_font(width, height, ink, background)
                write_bytes("f.fon", font)
                run("export", "f.fon", "f.bdf", "--format", "bdf")
                run("import", "f.bdf", "back.fon", "--ink", str(ink), "--background", str(background))
                self.assertEqual(read_bytes("back.fon"), font)

    def test_export_bmfont_then_import_keeps_the_colours(self):
        for width, height in [(7, 11), (14, 17), (3, 4)]:
            with self.subTest(f"{width} x {height}"):
                font = sheets.font_bytes(width, height, advance=lambda c: 1 + c % 15, seed=5)
                write_bytes("f.fon", font)
                run("export", "f.fon", "f", "--format", "bmfont")
                run("import", "f.fnt", "back.fon")
                self.assertEqual(read_bytes("back.fon"), font)

    def test_export_psf_otb_ttf_and_woff2_then_import(self):
        # A PSF holds no advances: the font's are all W. Outlines are drawn
        # to their ink, so one glyph fills the cell.
        for width, height in [(7, 11), (14, 17), (2, 3)]:
            font = bytearray(self.two_colour_font(width, height, INK, BACKGROUND))
            font[2:140] = bytes([width] * 138)
            start = 140 + (ord("#") - 32) * width * height
            font[start:start + width * height] = bytes([INK] * width * height)
            write_bytes("f.fon", font)
            # The 14 x 17 font's 138 glyphs repeat four patterns: brotli packs
            # its WOFF2 more than 64-fold, which FreeType once took for a
            # broken table.
            formats = [("psf", []), ("otb", []), ("ttf", ["--colour", "off"]),
                       ("woff2", ["--colour", "off"])]
            for fmt, options in formats:
                with self.subTest(f"{fmt} {width} x {height}"):
                    run("export", "f.fon", f"f.{fmt}", "--format", fmt, *options)
                    sized = [] if fmt == "psf" else ["--size", str(height)]
                    run("import", f"f.{fmt}", "back.fon", *sized)
                    self.assertEqual(read_bytes("back.fon"), bytes(font))

    def test_a_colour_ttf_then_import_keeps_the_colours(self):
        # A palette whose 256 colours stay apart on the display's 6-bit DAC.
        palette = bytes(c for i in range(256) for c in ((i & 0x3F) << 2, (i >> 6) << 6, 0))
        write_bytes("p.pal", palette)
        for width, height in [(7, 11), (14, 17), (3, 4)]:
            with self.subTest(f"{width} x {height}"):
                font = bytearray(sheets.font_bytes(width, height, advance=lambda c: 1 + c % 15, seed=5))
                start = 140 + (ord("#") - 32) * width * height
                font[start:start + width * height] = bytes([9] * width * height)
                write_bytes("f.fon", font)
                run("export", "f.fon", "f.ttf", "--format", "ttf", "--palette", "p.pal")
                run("import", "f.ttf", "back.fon", "--size", str(height), "--palette", "p.pal",
                    "--background", "64")
                self.assertEqual(read_bytes("back.fon"), bytes(font))

    def test_a_true_colour_page_takes_the_nearest_palette_colour(self):
        # A palette whose 256 colours stay apart on the display's 6-bit DAC.
        palette = bytes(c for i in range(256) for c in ((i & 0x3F) << 2, (i >> 6) << 6, 0))
        write_bytes("p.pal", palette)
        font = sheets.font_bytes(5, 6, seed=2)
        write_bytes("f.fon", font)
        run("export", "f.fon", "f", "--format", "bmfont", "--palette", "p.pal")
        with Image.open("f_0.png") as page:
            page.convert("RGBA").save("f_0.png")
        run("import", "f.fnt", "back.fon", "--palette", "p.pal", "--background", "64")
        self.assertEqual(read_bytes("back.fon"), font)
        # The comparison sees a changed colour.
        with Image.open("f_0.png") as page:
            page.putpixel((5 * 1 + 1, 0), (255, 255, 255, 255))
            page.save("f_0.png")
        run("import", "f.fnt", "back.fon", "--palette", "p.pal", "--background", "64")
        self.assertNotEqual(read_bytes("back.fon"), font)


class Refusals(Scratch):
    """Damaged and hostile sources: exit 1, one line naming the file and the
    fault, nothing written."""

    def psf2(self, count=2, width=8, height=8, glyph_bytes=None, table=b"", flags=0, glyphs=None):
        if glyph_bytes is None:
            glyph_bytes = height * ((width + 7) // 8)
        header = struct.pack("<8I", 0x864AB572, 0, 32, flags, count, glyph_bytes, height, width)
        return header + (glyphs if glyphs is not None else bytes(count * glyph_bytes)) + table

    def test_each_refusal(self):
        good = self.psf2(table=b"A\xffB\xff", flags=1)
        write_bytes("good.psf", good)
        write_bytes("cut.psf", good[:20])
        write_bytes("huge.psf", self.psf2(width=0x7FFFFFFF, height=0x7FFFFFFF, glyph_bytes=8,
                                          glyphs=b""))
        write_bytes("lying.psf", self.psf2(count=1000, glyphs=bytes(16)))
        write_bytes("table.psf", self.psf2(table=b"A\xffB", flags=1))
        write_bytes("table1.psf", b"\x36\x04\x02\x08" + bytes(256 * 8) + b"A\x00\xff\xff")
        write_bytes("empty.psf", b"")
        write_bytes("packed.psf.gz", gzip.compress(good)[:-12])
        write_bytes("tall.psf", self.psf2(width=8, height=18, table=b"A\xffB\xff", flags=1))
        write_bytes("nopage.fnt", b"info face=\"x\" unicode=1\ncommon lineHeight=8 base=8 pages=1\n"
                    b"page id=0 file=\"gone.png\"\nchar id=65 x=0 y=0 width=4 height=4 xoffset=0 "
                    b"yoffset=0 xadvance=4 page=0\n")
        write_bytes("dirpage.fnt", read_bytes("nopage.fnt").replace(b"gone.png", b"pages"))
        os.mkdir("pages")
        Image.new("P", (2, 2)).save("small.png")
        write_bytes("outside.fnt", read_bytes("nopage.fnt").replace(b"gone.png", b"small.png"))
        write_bytes("binary.fnt", b"BMF\x03" + bytes(40))
        write_bytes("rom.bin", bytes(4095))
        write_bytes("text.txt", b"hello, world\n")
        cases = [
            (["cut.psf"], "cut.psf: it ends inside its PSF2 header"),
            (["huge.psf"], "huge.psf: its glyphs are 2147483647 x 2147483647 pixels, not 1..256"),
            (["lying.psf"], "lying.psf: it claims 1000 glyphs of 8 bytes but holds 16 bytes of glyphs"),
            (["table.psf"], "table.psf: its Unicode table ends before its last glyph's entry"),
            (["table1.psf"], "table1.psf: its Unicode table ends before its last glyph's entry"),
            (["empty.psf"], "empty.psf: it is empty"),
            (["packed.psf.gz"], "packed.psf.gz: its gzip data ends before its end"),
            (["tall.psf"], "tall.psf: its glyphs need a cell of 8 x 18 pixels, larger than 14 x 17"),
            (["nopage.fnt"], "nopage.fnt: its page 0 gone.png: No such file or directory"),
            (["dirpage.fnt"], "dirpage.fnt: its page 0 pages: Is a directory"),
            (["outside.fnt"], "outside.fnt: char 65's rectangle runs outside its page"),
            (["binary.fnt"], "binary.fnt: it is a binary BMFont file; save it in the text format"),
            (["rom.bin", "--raw", "8x16"], "rom.bin: it has 4095 bytes, not the 4096 of 256 glyphs of 8 x 16"),
            (["text.txt"], "text.txt: it is not a font that can be imported"),
            (["none.psf"], "none.psf: No such file or directory"),
            ([UNIFONT], "it is an outline font without bitmap strikes: give the size in pixels with --size"),
            ([UNIFONT, "--size", "32"], "its glyphs need a cell of 16 x 32 pixels, larger than 14 x 17; "
             "a smaller --size draws it smaller, or --crop"),
            # A one-strike bitmap font: only --crop takes it; one of several
            # strikes: the strikes that fit.
            ([os.path.join(X11_MISC, "9x18.pcf.gz")], "larger than 14 x 17; --crop cuts it to 14 x 17 "
             "from the top left"),
            ([TERMINUS_OTB, "--size", "24"], "larger than 14 x 17; --size 12, 14 or 16 takes a strike "
             "that fits, or --crop cuts it"),
            ([TERMINUS_OTB, "--size", "13"],
             "it has no strike of 13 px; its sizes: 12, 14, 16, 18, 20, 22, 24, 28, 32 px"),
        ]
        for args, reason in cases:
            with self.subTest(" ".join(args)):
                before = sorted(os.listdir("."))
                result = run("import", args[0], "out.fon", *args[1:], check=False)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith("glyphkit: "), result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(sorted(os.listdir(".")), before, "a refusal writes no file")
        result = run("import", "good.psf", "good.psf", check=False)
        self.assertEqual(result.returncode, 2, "FONT must end in .fon")
        self.assertEqual(read_bytes("good.psf"), good)

    def test_an_option_the_format_ignores_is_a_warning(self):
        write_bytes("good.psf", self.psf2(table=b"A\xffB\xff", flags=1))
        result = run("import", "good.psf", "out.fon", "--size", "14")
        self.assertEqual(result.stderr, "glyphkit: good.psf: warning: --size 14 is ignored: a PSF2 "
                         "font has one size\n")
        self.assertEqual(run("import", "good.psf", "plain.fon").stderr, "")
        self.assertEqual(read_bytes("out.fon"), read_bytes("plain.fon"))
        write_bytes("p.pal", bytes(768))
        result = run("import", "good.psf", "out.fon", "--palette", "p.pal")
        self.assertEqual(result.stderr, "glyphkit: good.psf: warning: --palette is ignored: a "
                         "one-colour PSF2 font has no colours to match\n")
        write_bytes("f.fon", sheets.font_bytes(5, 6, seed=2))
        run("export", "f.fon", "f", "--format", "bmfont")
        self.assertEqual(run("import", "f.fnt", "b.fon", "--ink", "3").stderr,
                         "glyphkit: f.fnt: warning: --ink is ignored: a BMFont keeps its colours\n")
        self.assertEqual(run("import", "f.fnt", "b.fon", "--palette", "p.pal").stderr, "")

    def test_crop_cuts_from_the_top_left_with_a_warning(self):
        glyphs = bytes(b for n in range(2) for b in [0xFF, 0xFF] * 18)
        write_bytes("tall.psf", self.psf2(width=16, height=18, glyphs=glyphs, table=b"A\xffB\xff", flags=1))
        result = run("import", "tall.psf", "cut.fon", "--crop")
        self.assertEqual(result.stderr, "glyphkit: tall.psf: warning: cut from 16 x 18 to 14 x 17 from "
                         "the top left\nglyphkit: tall.psf: warning: 2 advance widths outside 1..15 "
                         "were clamped to it\n")
        font = read_bytes("cut.fon")
        self.assertEqual(font[:2], bytes([14, 17]))
        self.assertEqual(sheets.glyph(font, ord("A")), bytes([INK] * 14 * 17))
        self.assertEqual(font[ord("A") - 30], 15)


def png_bytes(width, height, colour_type, row):
    """A PNG of `height` equal rows, each the pixel bytes `row` (palette: 16
    grey entries)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    packer = zlib.compressobj(9)
    line = b"\0" + row
    data = b"".join(packer.compress(line) for _ in range(height)) + packer.flush()
    parts = [chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))]
    if colour_type == 3:
        parts.append(chunk(b"PLTE", bytes(v for i in range(16) for v in (16 * i,) * 3)))
    parts += [chunk(b"IDAT", data), chunk(b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(parts)


def fnt_bytes(pages, chars):
    """A BMFont text file of page lines (id, file) and char lines (id, x, y,
    page), each char 4 x 4."""
    text = "info face=\"x\" unicode=1\ncommon lineHeight=4 base=4 pages=%d\n" % len(pages)
    text += "".join(f'page id={i} file="{name}"\n' for i, name in pages)
    text += "".join(f"char id={c} x={x} y={y} width=4 height=4 xoffset=0 yoffset=0 xadvance=4 "
                    f"page={page}\n" for c, x, y, page in chars)
    return text.encode()


def sanitized():
    return b"__asan_init" in read_bytes(GLYPHKIT)


class HostileSources(Scratch):
    """Sources of a few kilobytes that claim gigabytes: an import takes
    memory by what it draws, reads gzip as gzip -d does, names what is not a
    regular file, and never writes over a page it reads."""

    def run_bounded(self, *args, mib=128):
        """glyphkit under an address-space limit of 128 MiB (none in a
        sanitized build, which reserves terabytes of shadow memory)."""
        limit = None if sanitized() else (lambda: resource.setrlimit(
            resource.RLIMIT_AS, (mib << 20, mib << 20)))
        return subprocess.run([GLYPHKIT, *args], capture_output=True, text=True, preexec_fn=limit)

    def test_claims_cost_what_is_drawn(self):
        # 16,000,000 glyphs of 1 x 1 without a table: glyph n is code n.
        count = 16_000_000
        write_bytes("many.psf.gz", gzip.compress(
            struct.pack("<8I", 0x864AB572, 0, 32, 0, count, 1, 1, 1) + b"\x80" * count, 6))
        # 137 page lines naming one page of 2000 x 2000 true colours, a char on each.
        write_bytes("big_0.png", png_bytes(2000, 2000, 6, bytes([200, 100, 50, 255]) * 2000))
        write_bytes("pages.fnt", fnt_bytes([(i, "big_0.png") for i in range(137)],
                                           [(33 + i % 90, 4 * i, 0, i) for i in range(137)]))
        for source, out, summary in [("many.psf.gz", "many.fon", "imported 138 of 138"),
                                     ("pages.fnt", "pages.fon", "imported 90 of 138")]:
            with self.subTest(source):
                result = self.run_bounded("import", source, out)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(result.stdout.startswith(summary), result.stdout)
        many = read_bytes("many.fon")
        self.assertEqual(many[:2], bytes([1, 1]))
        self.assertEqual([sheets.glyph(many, c) for c in (33, ord("A"), 169)], [bytes([INK])] * 3)
        pages = read_bytes("pages.fon")
        self.assertEqual(pages[:2], bytes([4, 4]))
        cut = {sheets.glyph(pages, c) for c in range(33, 123)}
        self.assertEqual(len(cut), 1, "every char is cut from the same colour")
        self.assertEqual(len(set(next(iter(cut)))), 1)

    def test_a_bmp_page_costs_its_chars_rectangles(self):
        # Chars of 4 x 4 at the corners of a 16384 x 4096 RLE8 page whose
        # deltas skip all but the corners: its 64 Mi pixels would not fit in
        # the 48 MiB the import is given. The same chars side by side on a
        # small PNG page (read top row first, the BMP bottom row first) give
        # the same font.
        width, height = 16384, 4096
        corners = [(0, 0), (4, 0), (width - 4, 0), (0, height - 4), (width - 4, height - 4)]
        beside = [(0, 0), (4, 0), (8, 0), (0, 4), (8, 4)]
        def pixel(corner, dx, dy):  # a pattern of its own in each corner
            return (corner * 4 + dx + dy * 5) % 15 + 1
        data, row = bytearray(), 0
        for file_row in range(height):  # the bottom row first
            y = height - 1 - file_row
            starts = [(n, cx, y - cy) for n, (cx, cy) in enumerate(corners) if cy <= y < cy + 4]
            if not starts:
                continue
            for step in range(row, file_row, 255):  # deltas up, the pen at column 0
                data += bytes([0, 2, 0, min(255, file_row - step)])
            x = 0
            for n, start, dy in starts:
                for step in range(x, start, 255):  # deltas right
                    data += bytes([0, 2, min(255, start - step), 0])
                data += bytes([0, 4, *(pixel(n, dx, dy) for dx in range(4))])  # an absolute run
                x = start + 4
            data += bytes([0, 0])  # end of line
            row = file_row + 1
        data += bytes([0, 1])  # end of bitmap
        palette = sheets.ramp(16)
        write_bytes("big_0.bmp", sheets.bmp_file(width, height, bytes(data), palette, compression=1))
        small = [[0] * 12 for _ in range(8)]
        for n, (sx, sy) in enumerate(beside):
            for dy in range(4):
                small[sy + dy][sx:sx + 4] = [pixel(n, dx, dy) for dx in range(4)]
        page = Image.new("P", (12, 8))
        page.putpalette([v for colour in palette for v in colour])
        page.putdata([index for line in small for index in line])
        page.save("small_0.png")
        codes = range(65, 65 + len(corners))
        for name, page_file, places in [("big.fnt", "big_0.bmp", corners),
                                        ("small.fnt", "small_0.png", beside)]:
            write_bytes(name, fnt_bytes([(0, page_file)],
                                        [(c, x, y, 0) for c, (x, y) in zip(codes, places)]))
        result = self.run_bounded("import", "big.fnt", "big.fon", mib=48)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        run("import", "small.fnt", "small.fon")
        big = read_bytes("big.fon")
        self.assertEqual(big, read_bytes("small.fon"))
        self.assertEqual(len({sheets.glyph(big, c) for c in codes}), len(codes))

    def test_gzip_members_as_zcat_reads_them(self):
        font = sheets.font_bytes(5, 6, seed=3)
        write_bytes("f.fon", font)
        run("export", "f.fon", "f.bdf", "--format", "bdf")
        text = read_bytes("f.bdf")
        half = len(text) // 2
        write_bytes("two.bdf.gz", gzip.compress(text[:half]) + gzip.compress(text[half:]))
        unpacked = subprocess.run(["zcat", "two.bdf.gz"], capture_output=True, check=True).stdout
        self.assertEqual(unpacked, text)
        run("import", "f.bdf", "plain.fon")
        result = run("import", "two.bdf.gz", "two.fon")
        self.assertTrue(result.stdout.startswith("imported 138 of 138"), result.stdout)
        self.assertEqual(read_bytes("two.fon"), read_bytes("plain.fon"))

    def test_refusals(self):
        good = struct.pack("<8I", 0x864AB572, 0, 32, 1, 2, 8, 8, 8) + bytes(16) + b"A\xffB\xff"
        write_bytes("junk.psf.gz", gzip.compress(good) + b"junk")
        write_bytes("zeros.psf.gz", gzip.compress(good) + bytes(3))
        write_bytes("bomb.psf.gz", gzip.compress(
            struct.pack("<8I", 0x864AB572, 0, 32, 0, 67_108_800, 1, 1, 1) + bytes(67_108_800), 9))
        os.mkfifo("fifo.psf")
        write_bytes("small.png", png_bytes(8, 8, 3, bytes(8)))
        os.mkfifo("fifo.png")
        for name, page in [("fifopage.fnt", "fifo.png"), ("devpage.fnt", "/dev/zero")]:
            write_bytes(name, fnt_bytes([(0, page)], [(65, 0, 0, 0)]))
        cases = [
            ("junk.psf.gz", "its gzip data is followed by 4 bytes that are not gzip data"),
            ("zeros.psf.gz", "its gzip data is followed by 3 bytes that are not gzip data"),
            ("bomb.psf.gz", "it unpacks to more than 16777216 bytes"),
            ("fifo.psf", "fifo.psf: not a regular file (a named pipe)"),
            ("/dev/zero", "/dev/zero: not a regular file (a device)"),
            ("/dev/urandom", "/dev/urandom: not a regular file (a device)"),
            ("fifopage.fnt", "its page 0 fifo.png: not a regular file (a named pipe)"),
            ("devpage.fnt", "its page 0 /dev/zero: not a regular file (a device)"),
        ]
        for source, reason in cases:
            with self.subTest(source):
                before = sorted(os.listdir("."))
                result = subprocess.run([GLYPHKIT, "import", source, "out.fon"], capture_output=True,
                                        text=True, timeout=20)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertEqual(sorted(os.listdir(".")), before)

    def test_an_output_over_a_page_is_refused(self):
        write_bytes("f.fon", sheets.font_bytes(5, 6, seed=4))
        run("export", "f.fon", "hero", "--format", "bmfont")
        page = read_bytes("hero_0.png")
        os.symlink("hero_0.png", "l.fon")
        write_bytes("pg.fnt", read_bytes("hero.fnt").replace(b"hero_0.png", b"page.fon"))
        write_bytes("page.fon", page)
        os.symlink("hero_0.png", "l.ttf")
        for command, source, out, reason in [
                (["import"], "hero.fnt", "l.fon", "l.fon: it names the input hero_0.png"),
                (["import"], "pg.fnt", "page.fon", "page.fon: it names the input page.fon"),
                (["import"], "pg.fnt", "./page.fon", "it names the input page.fon"),
                (["convert", "--format", "ttf"], "hero.fnt", "l.ttf",
                 "l.ttf: it names the input hero_0.png")]:
            with self.subTest(f"{command[0]} {out}"):
                result = run(*command, source, out, check=False)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertEqual(read_bytes("hero_0.png"), page)
                self.assertEqual(read_bytes("page.fon"), page)
        # An output beside the pages is written.
        run("import", "hero.fnt", "other.fon")
        self.assertEqual(read_bytes("other.fon"), read_bytes("f.fon"))


class EditorLoad(Scratch):
    """glyphora's LOAD > Font of a console font and of a BDF through the
    glyphplay binary, then SAVE under the name it offers."""

    @staticmethod
    def press(x, y):
        return f"move {x} {y}\nwait 5\ndown\nwait 30\nup\n"

    # An import that is taken shows its summary in a box, which a key closes.
    def load_and_save(self, source, imported=True):
        script = ("wait 100\n" + self.press(230, 62) + "wait 50\n"
                  + self.press(260, 17) + "wait 300\n" + self.press(160, 37)
                  + "wait 300\n" + self.press(180, 38)
                  + f"wait 300\ntype {source}\nkey enter\nwait 2000\n"
                  + ("key escape\nwait 100\n" if imported else "")
                  + self.press(260, 29) + "wait 300\nkey enter\nwait 2000\n")
        write_bytes("script.txt", script.encode())
        return subprocess.run([GLYPHPLAY, "glyphora", "script.txt"], capture_output=True, text=True)

    def test_a_font_too_large_is_told_what_the_editor_can_do(self):
        write_bytes("tall.psf", Refusals.psf2(None, width=8, height=18, table=b"A\xffB\xff", flags=1))
        result = self.load_and_save("tall.psf", imported=False)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("glyphora: load tall.psf: its glyphs need a cell of 8 x 18 pixels, larger than "
                      "14 x 17; the editor cannot cut or shrink it: glyphkit import with --crop cuts "
                      "it to 14 x 17 from the top left", result.stderr)
        self.assertFalse(os.path.exists("tall.fon"))

    def test_load_then_save_writes_name_fon(self):
        write_bytes("lat2.psf", gzip.decompress(read_bytes(
            os.path.join(CONSOLE_FONTS, "Lat2-Terminus16.psf.gz"))))
        write_bytes("f.fon", sheets.font_bytes(6, 9))
        run("export", "f.fon", "six.bdf", "--format", "bdf")
        # A page in true colour: matched to the palette in force, the built-in one.
        run("export", "f.fon", "true", "--format", "bmfont")
        with Image.open("true_0.png") as page:
            page.convert("RGBA").save("true_0.png")
        for source, saved in [("lat2.psf", "lat2.fon"), ("six.bdf", "six.fon"),
                              ("true.fnt", "true.fon")]:
            with self.subTest(source):
                run("import", source, "expected.fon")
                result = self.load_and_save(source)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(f"glyphora: load {source}: imported ", result.stderr)
                self.assertEqual(read_bytes(saved), read_bytes("expected.fon"))
                os.remove(saved)


if __name__ == "__main__":
    unittest.main(verbosity=2)
