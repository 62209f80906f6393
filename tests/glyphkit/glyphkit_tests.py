#!/usr/bin/python3
"""glyphkit as a user runs it: sheets from ImageMagick, Pillow and by hand cut
and compared index by index with an independent reader; every output read
back by an independent client; refusals and usage errors.

    glyphkit_tests.py GLYPHKIT GLYPHPLAY BMFONT_READER_DIR
"""

import json
import os
import resource
import struct
import shutil
import subprocess
import sys
import tempfile
import unittest
import zlib

import png
from PIL import Image

import sheets
from glyphkit_runs import glyphkit_runner, read_bytes, write_bytes

GLYPHKIT, GLYPHPLAY, BMFONT_READER = (os.path.abspath(p) for p in sys.argv[1:4])
del sys.argv[1:4]

W, H = 3, 4  # the glyph size of the round-trip sheets: a 60 x 28 grid


run = glyphkit_runner(GLYPHKIT)


def pillow_indices(path):
    with Image.open(path) as image:
        image.load()
        if image.mode not in ("P", "L", "1"):
            raise AssertionError(f"{path}: Pillow reads mode {image.mode}")
        width, height = image.size
        pixels = list(image.getdata())
        palette = image.getpalette() if image.mode == "P" else None
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    if image.mode == "1":
        rows = [[1 if p else 0 for p in row] for row in rows]
    return rows, palette


def pypng_indices(path):
    width, height, rows, info = png.Reader(filename=path).read()
    return [list(row) for row in rows], info


def shown(components):
    """Each 8-bit component as the VGA display shows it: its top six bits widened."""
    return bytes(((c >> 2) << 2) | (c >> 6) for c in components)


def default_palette():
    """The default palette's 768 components as the display shows them, as pypng
    reads them from the PLTE of a sheet that glyphkit draws without --palette
    (in the current directory)."""
    write_bytes("default.fon", sheets.font_bytes(3, 4, seed=1))
    run("sheet", "default.fon", "default.png")
    _, _, _, info = png.Reader(filename="default.png").read()
    os.remove("default.fon")
    os.remove("default.png")
    return bytes(c for rgb in info["palette"] for c in rgb[:3])


class Scratch(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-")
        self.old = os.getcwd()
        os.chdir(self.directory)

    def tearDown(self):
        os.chdir(self.old)
        shutil.rmtree(self.directory)

    def assertFontHoldsCells(self, font, rows, what):
        """Each glyph of the W x H font is its cell of the rows; every width W."""
        self.assertEqual(font[:2], bytes([W, H]), what)
        self.assertEqual(font[2:140], bytes([W] * 138), what)
        for code in range(32, 170):
            cell = code - 32
            left, top = W * (cell % 20), H * (cell // 20)
            expected = bytes(rows[top + y][left + x] for y in range(H) for x in range(W))
            self.assertEqual(sheets.glyph(font, code), expected, f"{what}: code {code}")


class RoundTrips(Scratch):
    """Each sheet, cut at 3 x 4, gives the font of its cells as an independent
    reader sees them, and --palette-out its colours."""

    def cut_and_compare(self, sheet, rows, palette, what):
        run("cut", sheet, "f.fon", "--width", str(W), "-h", str(H), "--palette-out", "f.pal")
        font = read_bytes("f.fon")
        self.assertEqual(len(font), 140 + 138 * W * H)
        self.assertFontHoldsCells(font, rows, what)
        written = read_bytes("f.pal")
        self.assertEqual(len(written), 768)
        used = {index for row in rows for index in row}
        for index in used:
            if palette is not None and 3 * index + 3 <= len(palette):
                self.assertEqual(list(written[3 * index:3 * index + 3]),
                                 list(palette[3 * index:3 * index + 3]), f"{what}: colour {index}")

    def source_png(self, colours):
        rows = sheets.pattern(64, 30, colours)
        image = Image.new("P", (64, 30))
        image.putdata([i for row in rows for i in row])
        image.putpalette([c for rgb in sheets.ramp(colours) for c in rgb])
        image.save("source.png")
        return rows

    def test_imagemagick_sheets(self):
        cases = [
            ("defaults, 16 colours: 4 bits, V5 header", 16, ["-type", "Palette"], "s.bmp", 4, 0),
            ("defaults, 40 colours: RLE8, V5 header", 40, ["-type", "Palette"], "s.bmp", 8, 1),
            ("BMP2: the OS/2 header", 40, ["-type", "Palette"], "BMP2:s.bmp", 8, None),
            ("BMP3: -compress None", 40, ["-type", "Palette", "-compress", "None"], "BMP3:s.bmp",
             8, 0),
            ("BMP3: 16 colours", 16, ["-type", "Palette"], "BMP3:s.bmp", 4, 0),
        ]
        for what, colours, options, target, bits, compression in cases:
            with self.subTest(what):
                self.source_png(colours)
                subprocess.run(["convert", "source.png", *options, target], check=True)
                data = read_bytes("s.bmp")
                if compression is not None:
                    self.assertEqual(data[28], bits, f"{what}: bits")
                    self.assertEqual(data[30], compression, f"{what}: compression")
                    self.assertEqual(data[14], 124 if "V5" in what else 40, f"{what}: header")
                else:
                    self.assertEqual((data[14], data[24]), (12, bits), f"{what}: the OS/2 header")
                rows, palette = pillow_indices("s.bmp")
                self.cut_and_compare("s.bmp", rows, palette, what)

    def test_pillow_sheets(self):
        for colours, name in [(5, "s.bmp"), (200, "s.bmp"), (2, "s.png"), (4, "s.png"),
                              (13, "s.png"), (256, "s.png")]:
            with self.subTest(f"{colours} colours, {name}"):
                self.source_png(colours)
                with Image.open("source.png") as image:
                    image.save(name)
                if name.endswith(".png"):
                    rows, info = pypng_indices(name)
                    palette = [c for rgb in info["palette"] for c in rgb[:3]]
                else:
                    rows, palette = pillow_indices(name)
                self.cut_and_compare(name, rows, palette, f"Pillow, {colours} colours")

    def test_greyscale_png_gives_its_levels_as_indices(self):
        rows = sheets.pattern(64, 30, 256)
        image = Image.new("L", (64, 30))
        image.putdata([i for row in rows for i in row])
        image.save("grey.png")
        self.cut_and_compare("grey.png", pypng_indices("grey.png")[0],
                             [v for i in range(256) for v in (i, i, i)], "8-bit grey")

    def test_hand_made_sheets(self):
        cases = [
            ("RLE4 with deltas and absolute runs", 4, 2, 40, {}),
            ("RLE8 with deltas and absolute runs", 8, 1, 40, {}),
            ("RLE8, 124-byte header", 8, 1, 124, {}),
            ("8-bit BI_BITFIELDS, 40-byte header and masks", 8, 3, 40, {"masks": True}),
            ("8-bit BI_BITFIELDS, 124-byte header", 8, 3, 124, {}),
            ("8 bits top down", 8, 0, 40, {"top_down": True}),
            ("1 bit", 1, 0, 40, {}),
            ("4 bits, 52-byte header", 4, 0, 52, {}),
            ("8 bits, 56-byte header", 8, 0, 56, {}),
            ("4 bits, 108-byte header", 4, 0, 108, {}),
            ("8 bits, OS/2 header", 8, 0, 12, {}),
            ("colour count 0 means 2^bits", 4, 0, 40, {"colours_used": 0}),
        ]
        for what, bits, compression, info_size, extra in cases:
            with self.subTest(what):
                colours = 1 << bits if bits < 8 else 90
                rows = sheets.pattern(61 + bits, 29, colours)
                rows[9] = [0] * len(rows[9])  # RLE skips a whole row with a delta
                palette = sheets.ramp(colours)
                data = sheets.bmp(rows, palette, bits, info_size, compression, **extra)
                write_bytes("s.bmp", data)
                flat = [c for rgb in palette for c in rgb]
                # Pillow reads the uncompressed forms of the usual headers too and
                # must see the same pixels. (It refuses 8-bit BI_BITFIELDS and the
                # 52- and 56-byte headers, and its RLE reader of this Debian
                # release misreads deltas and odd absolute runs, so the rows the
                # file was made from are the truth there.)
                if compression == 0 and info_size in (12, 40, 108, 124):
                    self.assertEqual(pillow_indices("s.bmp")[0], rows, f"{what}: Pillow")
                self.cut_and_compare("s.bmp", rows, flat, what)

    def test_a_png_flooded_with_text_chunks_costs_no_more_than_its_pixels(self):
        """100 zTXt chunks of 8 MiB of text each (and an iTXt, an iCCP and a
        tEXt) after the header of a Pillow sheet: read as that sheet, its text
        neither kept nor unpacked, within 128 MiB of address space (the time
        its unpacking took is measured by bench/measure_hostile_inputs.sh)."""
        rows = self.source_png(16)
        plain = read_bytes("source.png")
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data)))
        bomb = zlib.compress(b"\0" * ((8 << 20) - (64 << 10)), 9)  # under libpng's chunk cap
        extra = [chunk(b"zTXt", b"Comment\0\0" + bomb)] * 100
        extra += [chunk(b"iTXt", b"Comment\0\1\0\0\0" + bomb), chunk(b"iCCP", b"icc\0\0" + bomb),
                  chunk(b"tEXt", b"Title\0" + b"x" * 1000)]
        header_end = 8 + 25
        write_bytes("flood.png", plain[:header_end] + b"".join(extra) + plain[header_end:])
        self.assertEqual(pillow_indices("source.png")[0], rows)
        # A sanitized build reserves terabytes of shadow memory: no bound there.
        sanitized = b"__asan_init" in read_bytes(GLYPHKIT)
        limit = None if sanitized else (lambda: resource.setrlimit(
            resource.RLIMIT_AS, (128 << 20, 128 << 20)))
        result = subprocess.run([GLYPHKIT, "cut", "flood.png", "f.fon", "-w", str(W), "-h", str(H)],
                                capture_output=True, text=True, preexec_fn=limit)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertFontHoldsCells(read_bytes("f.fon"), rows, "the flooded sheet")

    def test_a_short_colour_table_takes_the_rest_from_the_default_palette(self):
        rows = sheets.pattern(60, 28, 3)
        write_bytes("s.bmp", sheets.bmp(rows, sheets.ramp(3)))
        run("cut", "s.bmp", "f.fon", "-w", "3", "-h", "4", "--palette-out", "f.pal")
        palette = read_bytes("f.pal")
        self.assertEqual(palette[:9], bytes(c for rgb in sheets.ramp(3) for c in rgb))
        self.assertEqual(shown(palette[9:]), default_palette()[9:])


class ShortPalettes(Scratch):
    """A sheet of 7 colours from Pillow: its palette file and glyphcut's screen
    take the other entries from the default palette, so the editor started
    with that palette and glyphcut's sample are seen in their colours."""

    SEVEN = [(10, 20, 30), (200, 0, 0), (0, 200, 0), (0, 0, 200), (250, 250, 0),
             (0, 250, 250), (128, 128, 128)]

    def setUp(self):
        super().setUp()
        image = Image.new("P", (320, 200))
        image.putdata([(x // 7 + y // 5) % 7 for y in range(200) for x in range(320)])
        image.putpalette([c for rgb in self.SEVEN for c in rgb])
        image.save("sheet.png")
        self.assertEqual(len(png.Reader(filename="sheet.png").read()[3]["palette"]), 7)
        self.default = default_palette()

    def glyphplay(self, program, script, *args):
        write_bytes("script.txt", script.encode())
        result = subprocess.run([GLYPHPLAY, program, "script.txt", "--", *args],
                                capture_output=True)
        self.assertEqual(result.returncode, 0, result.stderr)

    def shown_default(self, index):
        return tuple(self.default[3 * index:3 * index + 3])

    def assertShowsDefaultColours(self, shot, dump, box, what):
        """Every pixel in the box whose index the sheet lacks is shown in the
        default palette's colour; and the box is not all one colour."""
        with Image.open(shot) as image:
            rgb = image.convert("RGB")
            indices = read_bytes(dump)
            left, top, right, bottom = box
            seen = set()
            for y in range(top, bottom):
                for x in range(left, right):
                    index = indices[320 * y + x]
                    seen.add(index)
                    if index >= len(self.SEVEN):
                        self.assertEqual(rgb.getpixel((x, y)), self.shown_default(index),
                                         f"{what}: ({x}, {y}), colour {index}")
            self.assertGreater(len(seen), 2, what)

    def test_the_editor_shows_its_menu_bar_with_the_cut_palette(self):
        run("cut", "sheet.png", "s.fon", "-w", "7", "-h", "11", "--palette-out", "s.pal")
        palette = read_bytes("s.pal")
        self.assertEqual(palette[:21], bytes(c for rgb in self.SEVEN for c in rgb))
        # The palette is loaded once the banner is closed (by a click beside it).
        self.glyphplay("glyphora", "wait 100\nmove 230 62\ndown\nwait 30\nup\nwait 300\n"
                       "dump start.raw\nshot start.png\nwait 10\n", "s.fon", "s.pal")
        # The menu bar, the swatches' frame and the arrow pad.
        for box in [(247, 0, 318, 61), (200, 72, 230, 88)]:
            self.assertShowsDefaultColours("start.png", "start.raw", box, f"editor {box}")
        # The interface entries are no longer black (as they were before).
        for index in (20, 25, 30, 31, 64, 150):
            self.assertNotEqual(self.shown_default(index), (0, 0, 0), index)

    def test_glyphcut_shows_its_sample_on_the_default_colour_100(self):
        self.glyphplay("glyphcut", "line sheet.png\nline 7\nline 11\nwait 300\n"
                       "dump sample.raw\nshot sample.png\nkey enter\nwait 700\nkey 32\nwait 10\n")
        self.assertTrue(os.path.exists("sheet.fon"))
        self.assertEqual(read_bytes("sample.raw")[320 * 199 + 319], 100)
        self.assertShowsDefaultColours("sample.png", "sample.raw", (0, 0, 320, 200),
                                       "glyphcut's sample")
        with Image.open("sample.png") as image:
            self.assertNotEqual(image.convert("RGB").getpixel((319, 199)), (0, 0, 0))


class Outputs(Scratch):
    """What glyphkit writes, read back by independent clients."""

    def setUp(self):
        super().setUp()
        self.font = sheets.font_bytes(8, 10, advance=lambda code: 3 + code % 9)
        write_bytes("f.fon", self.font)
        self.palette = bytes((i * 7 + k * 50) % 256 for i in range(256) for k in range(3))
        write_bytes("p.pal", self.palette)

    @staticmethod
    def shown(component):
        v = component >> 2
        return (v << 2) | (v >> 4)

    def shown_palette(self):
        return [tuple(self.shown(self.palette[3 * i + k]) for k in range(3)) for i in range(256)]

    def test_sheet_png_and_bmp(self):
        run("sheet", "f.fon", "s.png", "--palette", "p.pal")
        rows, info = pypng_indices("s.png")
        self.assertEqual((len(rows[0]), len(rows)), (320, 200))
        self.assertEqual(info["bitdepth"], 8)
        self.assertEqual([tuple(c[:3]) for c in info["palette"]], self.shown_palette())
        for code in range(32, 170):
            cell = code - 32
            left, top = 8 * (cell % 20), 10 * (cell // 20)
            cut = bytes(rows[top + y][left + x] for y in range(10) for x in range(8))
            self.assertEqual(cut, sheets.glyph(self.font, code), code)
        self.assertEqual(rows[199][319], 64)  # the background round the grid
        self.assertEqual(rows[65][150], 64)  # the two cells after code 169

        run("sheet", "f.fon", "s3.png", "--scale", "3")
        big, _ = pypng_indices("s3.png")
        self.assertEqual((len(big[0]), len(big)), (960, 600))
        self.assertTrue(all(big[3 * y + dy][3 * x + dx] == rows[y][x]
                            for y in range(0, 200, 7) for x in range(0, 320, 5)
                            for dy in range(3) for dx in range(3)))

        run("sheet", "f.fon", "s.bmp", "--palette", "p.pal")
        data = read_bytes("s.bmp")
        self.assertEqual(len(data), 1078 + 64000)
        self.assertEqual(data[10:14], (1078).to_bytes(4, "little"))
        self.assertEqual(data[14], 40)
        self.assertEqual(data[28], 8)
        bmp_rows, bmp_palette = pillow_indices("s.bmp")
        self.assertEqual(bmp_rows, rows)
        self.assertEqual(bmp_palette[:768], [c for rgb in self.shown_palette() for c in rgb])

    def test_sheet_then_cut_gives_back_the_glyphs(self):
        for extension in ("png", "bmp"):
            run("sheet", "f.fon", f"s.{extension}")
            run("cut", f"s.{extension}", "back.fon", "-w", "8", "-h", "10")
            back = read_bytes("back.fon")
            self.assertEqual(back[140:], self.font[140:], extension)
            self.assertEqual(back[2:140], bytes([8] * 138), extension)

    def test_sheet_then_glyphcut_gives_back_the_glyphs(self):
        for width, height in [(8, 10), (14, 17)]:
            font = sheets.font_bytes(width, height, seed=3)
            write_bytes("g.fon", font)
            run("sheet", "g.fon", "sheet.bmp")
            with open("answers.txt", "w") as f:
                f.write(f"line sheet\nline {width}\nline {height}\n")
            result = subprocess.run([GLYPHPLAY, "glyphcut", "answers.txt"], capture_output=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(read_bytes("sheet.fon"), font[:2] + bytes([width] * 138) + font[140:])

    def test_render(self):
        run("render", "f.fon", "r.png", "AžB", "", "c", "--palette", "p.pal", "--transparent")
        rows, info = pypng_indices("r.png")
        advance = lambda code: self.font[code - 30]
        # Line 1: A (65), ž (145), B (66); the width reaches B's last column.
        self.assertEqual(len(rows[0]), advance(65) + advance(145) + 8)
        self.assertEqual(len(rows), 30)
        self.assertEqual([tuple(c[:3]) for c in info["palette"][:256]][:64],
                         self.shown_palette()[:64])
        self.assertEqual(info["palette"][64][3], 0)  # the background is transparent
        self.assertTrue(all(c[3] == 255 for c in info["palette"][:64]))
        # Opaque glyphs at the pen: B over the end of ž, A under ž's start.
        x_b = advance(65) + advance(145)
        for y in range(10):
            for x in range(8):
                self.assertEqual(rows[y][x_b + x], sheets.glyph(self.font, 66)[y * 8 + x])
        self.assertTrue(all(v == 64 for row in rows[10:20] for v in row))  # the empty line
        self.assertEqual(bytes(rows[25][0:8]), sheets.glyph(self.font, 99)[40:48])

        run("render", "f.fon", "r2.png", "ij", "--scale", "2")
        rows, info = pypng_indices("r2.png")
        self.assertEqual(len(rows), 20)
        self.assertEqual(len(rows[0]), 2 * (advance(105) + 8))
        self.assertNotIn("transparency", info)

    @unittest.skipUnless(os.path.isdir(os.path.join(BMFONT_READER, "node_modules")),
                         "the BMFont reader is not installed: npm ci in tests/glyphkit/bmfont_reader "
                         "(./test.sh does)")
    def test_bmfont_read_by_parse_bmfont_ascii(self):
        run("export", "f.fon", "out/game", "--format", "bmfont", "--palette", "p.pal",
            "--name", "My Font", check=False)  # no directory out/ yet
        os.mkdir("out")
        run("export", "f.fon", "out/game", "--format", "bmfont", "--palette", "p.pal",
            "--name", "My Font")
        self.assertEqual(sorted(os.listdir("out")), ["game.fnt", "game_0.png"])
        result = subprocess.run(["node", os.path.join(BMFONT_READER, "check_fnt.js"),
                                 "out/game.fnt", "f.fon", "game_0.png"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = open("out/game.fnt").read()
        self.assertTrue(text.startswith('info face="My Font" size=10 bold=0 italic=0 charset="" '
                                        'unicode=1 stretchH=100 smooth=0 aa=1 padding=0,0,0,0 '
                                        'spacing=0,0\n'), text[:200])
        rows, info = pypng_indices("out/game_0.png")
        self.assertEqual((len(rows[0]), len(rows)), (160, 70))
        self.assertEqual(info["palette"][64][3], 0)
        self.assertEqual(tuple(info["palette"][65][:3]), self.shown_palette()[65])
        cell = 145 - 32
        left, top = 8 * (cell % 20), 10 * (cell // 20)
        self.assertEqual(bytes(rows[top + y][left + x] for y in range(10) for x in range(8)),
                         sheets.glyph(self.font, 145))

    def test_bdf_read_by_bdftopcf(self):
        run("export", "f.fon", "f.bdf", "--format", "bdf")
        result = subprocess.run(["bdftopcf", "-o", "f.pcf", "f.bdf"], capture_output=True,
                                text=True)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertGreater(os.path.getsize("f.pcf"), 1000)
        text = open("f.bdf").read()
        self.assertIn("\nFONTBOUNDINGBOX 8 10 0 0\n", text)
        self.assertIn('\nCHARSET_REGISTRY "ISO10646"\n', text)
        # ž (code 145) is U+017E; its first row's ink is every non-background pixel.
        char = text[text.index("\nENCODING 382\n"):]
        self.assertIn(f"\nDWIDTH {self.font[145 - 30]} 0\nBBX 8 10 0 0\nBITMAP\n", char)
        first_row = char.split("BITMAP\n")[1].split("\n")[0]
        ink = "".join("1" if p != 64 else "0" for p in sheets.glyph(self.font, 145)[:8])
        self.assertEqual(int(first_row, 16), int(ink, 2))
        self.assertEqual(text.count("STARTCHAR"), 138)

    def test_c_header_compiles_and_holds_the_font(self):
        run("export", "f.fon", "font.h", "--format", "c", "--palette", "p.pal", "--name",
            "title")
        with open("main.c", "w") as f:
            f.write('#include <stdio.h>\n#include "font.h"\n'
                    "int main(void) {\n  unsigned long i;\n"
                    "  for (i = 0; i < title_SIZE; ++i) putchar(title_font[i]);\n"
                    "  for (i = 0; i < 768; ++i) putchar(title_palette[i]);\n"
                    "  return title_WIDTH == 8 && title_HEIGHT == 10 ? 0 : 1;\n}\n")
        with open("other.c", "w") as f:  # a second file that uses nothing of it
            f.write('#include "font.h"\n#include "font.h"\nint other(void) { return 0; }\n')
        flags = ["-std=c89", "-pedantic", "-Wall", "-Wextra", "-Werror"]
        subprocess.run(["gcc", *flags, "main.c", "other.c", "-o", "main"], check=True)
        out = subprocess.run(["./main"], capture_output=True, check=True).stdout
        self.assertEqual(out[:len(self.font)], self.font)
        self.assertEqual(out[len(self.font):], bytes(c >> 2 for c in self.palette))
        # The default name is the font file's, made a C identifier.
        shutil.copy("f.fon", "9 lives.fon")
        run("export", "9 lives.fon", "lives.h", "--format", "c")
        self.assertIn("static const unsigned char font_9_lives_font[font_9_lives_SIZE]",
                      open("lives.h").read())
        self.assertNotIn("_palette", open("lives.h").read())

    def test_info(self):
        text = run("info", "f.fon").stdout
        self.assertIn("8 x 10, 11180 bytes", text)
        self.assertIn("background colour: 64", text)
        # Widths 3..11 over the codes, 15 or 16 codes each: counted, not listed,
        # the most common first and among equals the narrowest.
        self.assertIn("advance widths:    width 8: 16 codes; width 9: 16 codes; "
                      "width 10: 16 codes; width 3: 15 codes; width 4: 15 codes;", text)
        info = json.loads(run("info", "f.fon", "--json").stdout)
        self.assertEqual((info["width"], info["height"], info["bytes"]), (8, 10, 11180))
        self.assertEqual(info["background_colour"], 64)
        others = {entry["code"]: entry["advance_width"] for entry in info["other_advance_widths"]}
        self.assertEqual(others, {c: 3 + c % 9 for c in range(32, 170) if 3 + c % 9 != 8})
        self.assertEqual(next(e["character"] for e in info["other_advance_widths"]
                              if e["code"] == 145), "ž")
        counts = {}
        for code in range(32, 170):
            for pixel in sheets.glyph(self.font, code):
                counts[pixel] = counts.get(pixel, 0) + 1
        self.assertEqual({e["colour"]: e["pixels"] for e in info["colours"]}, counts)
        self.assertEqual(info["blank_codes"], [c for c in range(32, 170)
                                               if set(sheets.glyph(self.font, c)) == {64}])
        # The block cursor is named by the full block it draws, never by DEL.
        self.assertEqual(next(e["character"] for e in info["other_advance_widths"]
                              if e["code"] == 127), "\u2588")


class InfoWidths(Scratch):
    def test_few_codes_of_another_width_are_listed_by_their_characters(self):
        """The most common width first, counted; a few others as characters."""
        widths = {ord(c): 6 for c in "!,.:"} | {32: 3, ord("W"): 9}
        font = bytearray(sheets.font_bytes(7, 11, seed=2))
        for code in range(32, 170):
            font[code - 30] = widths.get(code, 7)
        write_bytes("w.fon", bytes(font))
        line = next(l for l in run("info", "w.fon").stdout.splitlines()
                    if l.startswith("advance widths:"))
        self.assertEqual(line, "advance widths:    width 7: 132 codes; width 6: ! , . :; "
                               "width 3: space; width 9: W")


class Refusals(Scratch):
    """One row per reason: exit 1, the reason on one line, no file written."""

    def test_each_refusal(self):
        write_bytes("f.fon", sheets.font_bytes(3, 4))
        write_bytes("wide.fon", bytes([15, 4]) + bytes(140 + 138 * 60))
        write_bytes("short.fon", sheets.font_bytes(3, 4)[:-1])
        write_bytes("short.pal", bytes(767))
        write_bytes("text.bmp", b"hello")
        Image.new("RGB", (60, 28)).save("rgb.png")
        rows = sheets.pattern(60, 28, 40)
        write_bytes("small.bmp", sheets.bmp(sheets.pattern(59, 28, 4), sheets.ramp(4)))
        sheet = sheets.bmp(rows, sheets.ramp(40))
        write_bytes("sheet.bmp", sheet)
        write_bytes("cut.bmp", sheet[:-1])
        write_bytes("24.bmp", sheet[:28] + b"\x18" + sheet[29:])
        write_bytes("jpeg.bmp", sheet[:30] + b"\x04" + sheet[31:])
        rle = sheets.bmp(rows, sheets.ramp(40), compression=1)
        write_bytes("rle-top-down.bmp", rle[:22] + (-28).to_bytes(4, "little", signed=True)
                    + rle[26:])
        write_bytes("rle-endless.bmp", rle[:-2])
        write_bytes("huge.bmp", sheet[:18] + (0x7FFFFFFF).to_bytes(4, "little") + sheet[22:])
        write_bytes("many.bmp", sheet[:46] + (300).to_bytes(4, "little") + sheet[50:])
        os.symlink("sheet.bmp", "link.bmp")
        os.link("f.fon", "hard.fon")
        os.symlink("n.fon", "to-font.pal")  # dangling: the font the cut would make
        os.symlink("q_0.png", "q.fnt")  # a .fnt that is its own page
        write_bytes("h_0.png", b"older page")
        os.link("h_0.png", "h.fnt")
        not_utf8 = lambda raw: raw.decode("utf-8", "surrogateescape")
        cases = [
            (["info", "none.fon"], "none.fon: No such file or directory"),
            (["info", "wide.fon"], "wide.fon: it is not a font file: its size bytes say 15 x 4"),
            (["info", "short.fon"], "short.fon: it is not a font file: it is shorter than the"),
            (["sheet", "f.fon", "o.png", "--palette", "short.pal"],
             "short.pal: it is not a palette file: it has 767 bytes"),
            (["cut", "text.bmp", "o.fon", "-w", "3", "-h", "4"],
             "text.bmp: it is neither a BMP nor a PNG picture"),
            (["cut", "rgb.png", "o.fon", "-w", "3", "-h", "4"],
             "rgb.png: it is a true-colour picture; save it with a palette (indexed mode)"),
            (["cut", "24.bmp", "o.fon", "-w", "3", "-h", "4"], "24.bmp: it has 24 bits a pixel"),
            (["cut", "jpeg.bmp", "o.fon", "-w", "3", "-h", "4"],
             "jpeg.bmp: it is compressed by method 4"),
            (["cut", "rle-top-down.bmp", "o.fon", "-w", "3", "-h", "4"],
             "it is stored top row first with RLE compression"),
            (["cut", "rle-endless.bmp", "o.fon", "-w", "3", "-h", "4"],
             "its RLE data ends before its end-of-bitmap mark"),
            (["cut", "cut.bmp", "o.fon", "-w", "3", "-h", "4"],
             "cut.bmp: its pixel data is shorter than its headers say"),
            (["cut", "huge.bmp", "o.fon", "-w", "3", "-h", "4"],
             "huge.bmp: it is 2147483647 x 28 pixels, larger than"),
            (["cut", "many.bmp", "o.fon", "-w", "3", "-h", "4"],
             "its colour table claims 300 colours for 8 bits a pixel"),
            (["cut", "small.bmp", "o.fon", "-w", "3", "-h", "4"],
             "small.bmp: it is 59 x 28 pixels, smaller than the 20 x 7 cells of 3 x 4 (60 x 28)"),
            (["cut", "sheet.bmp", "sheet.bmp", "-w", "3", "-h", "4"],
             "sheet.bmp: it names the input sheet.bmp"),
            (["cut", "sheet.bmp", "o.fon", "-w", "3", "-h", "4", "--palette-out", "./o.fon"],
             "./o.fon: it names the same file as the output o.fon"),
            (["cut", "link.bmp", "sheet.bmp", "-w", "3", "-h", "4"],
             "sheet.bmp: it names the input link.bmp"),
            (["sheet", "hard.fon", "f.fon"], "OUT must end in"),
            (["export", "hard.fon", "f.fon", "--format", "c"], "f.fon: it names the input hard.fon"),
            (["export", "f.fon", "f", "--format", "bmfont", "--palette", "f_0.png"],
             "f_0.png: it names the input f_0.png"),
            (["render", "f.fon", "o.png", "ab", "x€", "--strict"],
             'render: line 2, character 2: "€" (U+20AC) is not in the font'),
            (["render", "f.fon", "o.png", "a\tb", "--strict"], "render: line 1, character 2: (U+0009)"),
            (["render", "f.fon", "o.png", ""], "render: the text is empty"),
            # 80,000 glyphs 3 wide at scale 8: past the PNG library's 1,000,000 a side.
            (["render", "f.fon", "o.png", "A" * 80000, "--scale", "8"],
             "render: the picture would be 1920000 x 32 pixels, more than 1000000 a side"),
            # 80 lines, the longest 3,600 pixels at scale 8: 64 Mi pixels at most.
            (["render", "f.fon", "o.png", "\u00e9" * 1200, *["a"] * 79, "--scale", "8"],
             "render: the picture would be 28800 x 2560 pixels, more than 1000000 a side or "
             "67108864 pixels in all"),
            (["render", "f.fon", "o.png", not_utf8(b"a\xc0\xaf")],
             "render: line 1, character 2: the text is not UTF-8"),
            (["render", "f.fon", "o.png", not_utf8(b"\xed\xa0\x80")],
             "render: line 1, character 1: the text is not UTF-8"),
            (["render", "f.fon", "o.png", not_utf8(b"\xf4\x90\x80\x80")],
             "render: line 1, character 1: the text is not UTF-8"),
            (["cut", "sheet.bmp", "n.fon", "-w", "3", "-h", "4", "--palette-out", "to-font.pal"],
             "to-font.pal: it names the same file as the output n.fon"),
            (["export", "f.fon", "q", "--format", "bmfont"],
             "q.fnt: it names the same file as the output q_0.png"),
            (["export", "f.fon", "h", "--format", "bmfont"],
             "h.fnt: it names the same file as the output h_0.png"),
            (["export", "f.fon", 'a"b', "--format", "bmfont"],
             'a"b: a BMFont page file name holds no "'),
            (["export", "f.fon", "a\nb", "--format", "bmfont"],
             "glyphkit: a\\nb: a BMFont page file name holds no control characters"),
            (["export", "f.fon", "o.h", "--format", "c", "--name", "my-font"],
             '--name: "my-font" is not a C identifier'),
            (["export", "f.fon", "o", "--format", "bmfont", "--name", 'a"b'],
             '--name: "a"b": a BMFont face name holds no "'),
            (["export", "f.fon", "o", "--format", "bmfont", "--name", "a=b"],
             "a BMFont face name holds no ="),
            (["export", "f.fon", "none/o", "--format", "bmfont"],
             "none/o_0.png: No such file or directory"),
            (["sheet", "f.fon", "none/o.png"], "none/o.png: No such file or directory"),
        ]
        for args, reason in cases:
            with self.subTest(" ".join(args)):
                before = {name: read_bytes(name) for name in os.listdir(".")
                          if os.path.isfile(name)}
                result = run(*args, check=False)
                expected_code = 2 if reason.startswith("OUT must") else 1
                self.assertEqual(result.returncode, expected_code, result.stderr)
                if expected_code == 1:
                    self.assertTrue(result.stderr.startswith("glyphkit: "), result.stderr)
                    self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertEqual(result.stdout, "")
                after = {name: read_bytes(name) for name in os.listdir(".")
                         if os.path.isfile(name)}
                self.assertEqual(after, before, "a refusal writes no file")

    def test_a_failed_second_file_takes_the_first_back(self):
        write_bytes("f.fon", sheets.font_bytes(3, 4))
        os.mkdir("o.fnt")  # the page can be written, the .fnt cannot
        result = run("export", "f.fon", "o", "--format", "bmfont", check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("glyphkit: o.fnt: ", result.stderr)
        self.assertFalse(os.path.exists("o_0.png"))
        write_bytes("o_0.png", b"older page")
        result = run("export", "f.fon", "o", "--format", "bmfont", check=False)
        self.assertEqual(read_bytes("o_0.png"), b"older page")

    def test_a_taken_back_page_is_the_old_file_whole(self):
        """The old page comes back whole however large, with its inode, and so
        does one its user may write but not read (run as nobody)."""
        write_bytes("f.fon", sheets.font_bytes(3, 4))
        os.mkdir("o.fnt")  # the page can be written, the .fnt cannot
        cases = [("a sparse page of 300 MB", 300 << 20, 0o644, False),
                 ("a page its user may not read", 6, 0o200, True)]
        for what, size, mode, unprivileged in cases:
            with self.subTest(what):
                with open("o_0.png", "wb") as f:
                    f.truncate(size - 4)
                    f.seek(0, os.SEEK_END)
                    f.write(b"tail")
                os.chmod("o_0.png", mode)
                before = os.stat("o_0.png")
                if unprivileged and os.geteuid() == 0:
                    os.chown(".", 65534, 65534)
                    os.chown("o_0.png", 65534, 65534)
                    before = os.stat("o_0.png")
                    # A copy of glyphkit that nobody may run, wherever the
                    # build lies (a checkout in a private directory, say).
                    own_copy = tempfile.mkdtemp()
                    self.addCleanup(shutil.rmtree, own_copy)
                    os.chmod(own_copy, 0o755)
                    glyphkit = shutil.copy(GLYPHKIT, own_copy)
                    result = subprocess.run(
                        [glyphkit, "export", "f.fon", "o", "--format", "bmfont"],
                        capture_output=True, text=True, user=65534, group=65534, extra_groups=[])
                else:
                    result = run("export", "f.fon", "o", "--format", "bmfont", check=False)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, "glyphkit: o.fnt: Is a directory\n")
                after = os.stat("o_0.png")
                self.assertEqual((after.st_ino, after.st_size, after.st_mode, after.st_uid),
                                 (before.st_ino, before.st_size, before.st_mode, before.st_uid))
                os.chmod("o_0.png", 0o644)
                with open("o_0.png", "rb") as f:
                    f.seek(size - 4)
                    self.assertEqual(f.read(), b"tail")
                self.assertEqual(sorted(os.listdir(".")), ["f.fon", "o.fnt", "o_0.png"])
                os.unlink("o_0.png")

    def test_descriptor_names_take_the_bytes_as_a_stream(self):
        """/dev/stdout appends where the shell appends, works into a pipe, and
        /proc/self/fd/N writes to the open file even when its name is gone: the
        bytes are those of the same export into a file."""
        write_bytes("f.fon", sheets.font_bytes(3, 4))
        run("export", "f.fon", "f.h", "--format", "c")
        header = read_bytes("f.h")
        write_bytes("log.txt", b"earlier lines\n")
        inode = os.stat("log.txt").st_ino
        subprocess.run(f"'{GLYPHKIT}' export f.fon /dev/stdout --format c >> log.txt", shell=True,
                       check=True)
        self.assertEqual(read_bytes("log.txt"), b"earlier lines\n" + header)
        self.assertEqual(os.stat("log.txt").st_ino, inode, "replaced, not appended to")
        piped = subprocess.run([GLYPHKIT, "export", "f.fon", "/dev/stdout", "--format", "c"],
                               capture_output=True, check=True)
        self.assertEqual(piped.stdout, header)
        fd = os.open("gone.h", os.O_RDWR | os.O_CREAT, 0o644)
        os.unlink("gone.h")
        if fd != 3:
            os.dup2(fd, 3)
            os.close(fd)
        try:
            for name in ["/proc/self/fd/3", "/dev/fd/3"]:
                os.lseek(3, 0, os.SEEK_SET)
                os.ftruncate(3, 0)
                subprocess.run([GLYPHKIT, "export", "f.fon", name, "--format", "c"],
                               pass_fds=[3], check=True)
                os.lseek(3, 0, os.SEEK_SET)
                self.assertEqual(os.read(3, len(header) + 1), header, name)
        finally:
            os.close(3)
        self.assertEqual(sorted(os.listdir(".")), ["f.fon", "f.h", "log.txt"])
        # Two names of one descriptor are one output.
        result = run("cut", "/dev/null", "/dev/stdout", "-w", "3", "-h", "4", "--palette-out",
                     "/dev/fd/1", check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("/dev/fd/1: it names the same file as the output /dev/stdout", result.stderr)

    def test_usage_errors(self):
        write_bytes("f.fon", sheets.font_bytes(3, 4))
        for args in [[], ["frobnicate"], ["cut", "s.bmp", "f2.fon", "-w", "3"],
                     ["cut", "s.bmp", "f2.fon", "-w", "15", "-h", "4"],
                     ["cut", "s.bmp", "f2.fon", "-w", "3", "-h", "18"],
                     ["sheet", "f.fon", "o.gif"], ["sheet", "f.fon", "o.png", "--scale", "9"],
                     ["sheet", "f.fon", "o.bmp", "--scale", "2"],
                     ["render", "f.fon", "o.bmp", "a"], ["render", "f.fon", "o.png"],
                     ["export", "f.fon", "o", "--format", "otf"],
                     ["export", "f.fon", "o", "--format", "1"], ["info"]]:
            with self.subTest(" ".join(args)):
                result = run(*args, check=False)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertNotEqual(result.stderr, "")
                self.assertEqual(sorted(os.listdir(".")), ["f.fon"])
        # A choice is one of its names, not the number it stands for.
        result = run("export", "f.fon", "o", "--format", "1", check=False)
        self.assertIn("--format: 1 not in {bdf,bmfont,c,otb,psf,ttf,woff2}", result.stderr)
        for args in [["--help"], ["cut", "--help"], ["--version"]]:
            result = run(*args, check=False)
            self.assertEqual(result.returncode, 0)
            self.assertNotEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
