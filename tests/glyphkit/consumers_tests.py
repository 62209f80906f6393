#!/usr/bin/python3
"""glyphkit's BDF, OTB, PSF, TrueType and WOFF2 taken by the programs people
take them to: fontconfig (fc-query, and pango-view through the README's
acceptfont rule), FreeType, fonttosfnt, bdf2psf with Debian's symbol sets,
GRUB's grub-mkfont, ImageMagick and Firefox. What each makes of the font is
read back and compared with the font's ink (Firefox's page with render's
picture, colours included); every comparison also runs on the font with one
pixel changed, and must fail there.

    consumers_tests.py GLYPHKIT
"""

import base64
import html
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import unittest

import freetype
from PIL import Image

import sheets
from glyphkit_runs import glyphkit_runner, read_bytes, write_bytes
from independent_readers import cell_places, character_name, freetype_cells, psf_cells

GLYPHKIT = os.path.abspath(sys.argv[1])
del sys.argv[1:2]

HERE = os.path.dirname(os.path.abspath(__file__))
ACCEPT_RULE = os.path.join(HERE, "..", "..", "docs", "fontconfig", "75-glyphora-accept.conf")
BDF2PSF = "/usr/share/bdf2psf"
W, H, BASELINE = 8, 14, 11
BACKGROUND = 64  # of sheets.font_bytes
MUTATED_CODE = ord("H")  # once in TEXT
TEXT = "Hello, žluťoučký kůň█"  # the full block is code 127

run = glyphkit_runner(GLYPHKIT)


def test_font(mutated=False):
    """8 x 14, one advance (a character cell font), ink of many colours."""
    font = bytearray(sheets.font_bytes(W, H, seed=3))
    if mutated:
        at = 140 + (MUTATED_CODE - 32) * W * H + W + 1
        font[at] = BACKGROUND if font[at] != BACKGROUND else 15
    return bytes(font)


def cell_ink(font, code):
    """The ink of a code as (x, row) of its cell."""
    cell = sheets.glyph(font, code)
    return {(x, y) for y in range(H) for x in range(W) if cell[y * W + x] != BACKGROUND}


def expected_by_character(font):
    """{character: ink}: the code's own, the full block for code 127."""
    return {character_name(c) if c == 127 else chr(sheets.code_point(c)): cell_ink(font, c)
            for c in range(32, 170)}


def placed(ink_at_pen, left, top):
    """Ink given from a bitmap's top-left corner (left, top above the baseline)
    as (x, row) of the cell."""
    return cell_places(ink_at_pen, left, top, BASELINE)


# ---- Readers of what the consumers write -------------------------------------------

def pf2_cells(path):
    """{character: ink in the cell} of a GRUB PF2 font: sections of a tag
    and a big-endian length; CHIX indexes the glyphs, each width, height,
    x and y offset and advance, then its bits row after row, unpadded."""
    data = read_bytes(path)
    at, sections = 0, {}
    while at + 8 <= len(data):
        tag, length = data[at:at + 4], struct.unpack(">I", data[at + 4:at + 8])[0]
        sections[tag] = data[at + 8:at + 8 + length] if tag != b"DATA" else b""
        if tag == b"DATA":
            break
        at += 8 + length
    cells = {}
    index = sections[b"CHIX"]
    for i in range(0, len(index), 9):
        point, _, offset = struct.unpack(">IBI", index[i:i + 9])
        width, height, x_offset, y_offset, _ = struct.unpack(">HHhhh", data[offset:offset + 10])
        bits = data[offset + 10:]
        ink = {(x, y) for y in range(height) for x in range(width)
               if bits[(y * width + x) // 8] & (0x80 >> ((y * width + x) % 8))}
        cells[chr(point)] = placed(ink, x_offset, y_offset + height)
    return cells


def ink_picture(path, width, height, ink_is_dark):
    """The picture's pixels inside width x height as a set of ink places."""
    with Image.open(path) as picture:
        grey = picture.convert("L")
        return {(x, y) for y in range(min(height, grey.height)) for x in range(min(width, grey.width))
                if (grey.getpixel((x, y)) < 128) == ink_is_dark}


def firefox_screenshot(page, width, height, shot):
    """Headless Firefox's picture of the page at one device pixel a CSS pixel,
    with a profile and a HOME of its own in a folder removed afterwards. Its
    whole process group is ended, so no content process outlives it."""
    home = tempfile.mkdtemp(prefix="firefox-", dir=".")
    profile = os.path.join(home, "profile")
    os.mkdir(profile)
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as f:
        for name, value in (("layout.css.devPixelsPerPx", '"1.0"'),
                            ("browser.shell.checkDefaultBrowser", "false"),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                            ("app.update.disabledForTesting", "true")):
            f.write(f'user_pref("{name}", {value});\n')
    home = os.path.abspath(home)
    environment = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "DISPLAY", "WAYLAND"))}
    environment.update(HOME=home, MOZ_HEADLESS="1", XDG_CACHE_HOME=os.path.join(home, "cache"),
                       XDG_CONFIG_HOME=os.path.join(home, "config"), TMPDIR=home)
    process = subprocess.Popen(
        ["firefox-esr", "--headless", "--no-remote", "--profile", profile, "--window-size",
         f"{width},{height}", "--screenshot", os.path.abspath(shot),
         "file://" + os.path.abspath(page)],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=environment,
        start_new_session=True)
    try:
        _, errors = process.communicate(timeout=120)
    finally:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
        shutil.rmtree(home, ignore_errors=True)
    if not os.path.exists(shot):
        raise AssertionError(f"firefox-esr made no screenshot: {errors}")
    with Image.open(shot) as picture:
        return picture.convert("RGB")


def rgb_rows(path):
    with Image.open(path) as picture:
        rgb = picture.convert("RGB")
        return [[rgb.getpixel((x, y)) for x in range(rgb.width)] for y in range(rgb.height)]


def differing(expected, got):
    """The characters whose ink differs, of those both hold."""
    return sorted(c for c in expected if c in got and expected[c] != got[c])


class Scratch(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-consumers-")
        self.old = os.getcwd()
        os.chdir(self.directory)
        write_bytes("f.fon", test_font())
        write_bytes("m.fon", test_font(mutated=True))
        self.expected = expected_by_character(test_font())
        # Every colour white but the background, black: render's picture of
        # the ink.
        write_bytes("ink.pal", bytes(0 if i == BACKGROUND else 255 for i in range(256)
                                     for _ in range(3)))

    def tearDown(self):
        os.chdir(self.old)
        shutil.rmtree(self.directory)

    def both(self, fmt, *options):
        """The font and the mutated one exported: (good, bad) paths."""
        for stem in ("f", "m"):
            run("export", f"{stem}.fon", f"{stem}.{fmt}", "--format", fmt, "--name", "Hero",
                "--baseline", str(BASELINE), "--background", str(BACKGROUND), *options)
        return f"f.{fmt}", f"m.{fmt}"

    def consumer(self, *args):
        result = subprocess.run(list(args), capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, f"{args[0]}: {result.stderr}")
        return result


class Bdf(Scratch):
    def test_freetype_and_fontconfig_read_family_pixel_size_and_spacing(self):
        good, _ = self.both("bdf")
        face = freetype.Face(good)
        self.assertEqual([(s.height, s.y_ppem / 64) for s in face.available_sizes], [(H, H)])
        self.assertEqual(face.family_name, b"Hero")
        query = ["fc-query", "--format", "%{family}|%{pixelsize}|%{spacing}|%{scalable}"]
        self.assertEqual(self.consumer(*query, good).stdout, f"Hero|{H}|110|False")
        self.assertEqual(differing(self.expected, freetype_cells(good, BASELINE)), [])
        # A BDF of SIZE alone, as glyphkit wrote it before: fontconfig names it
        # after its file at another size.
        with open(good, encoding="utf-8") as f:
            lines = f.read().splitlines(True)
        bare = "".join(line for line in lines
                       if not line.startswith(("FAMILY_NAME", "PIXEL_SIZE", "POINT_SIZE", "SPACING",
                                               "RESOLUTION_", "SIZE")))
        bare = bare.replace("STARTPROPERTIES 17", "STARTPROPERTIES 11").replace(
            "FONTBOUNDINGBOX", f"SIZE {H} 75 75\nFONTBOUNDINGBOX")
        write_bytes("bare.bdf", bare.encode())
        self.assertNotEqual(self.consumer(*query, "bare.bdf").stdout, f"Hero|{H}|110|False")

    def test_the_xlfd_name_agrees_with_the_properties(self):
        good, _ = self.both("bdf")
        with open(good, encoding="utf-8") as f:
            text = f.read()
        name = text.split("\nFONT ")[1].split("\n")[0]
        fields = name.split("-")
        self.assertEqual(len(fields), 15, name)
        properties = ["FOUNDRY", "FAMILY_NAME", "WEIGHT_NAME", "SLANT", "SETWIDTH_NAME",
                      "ADD_STYLE_NAME", "PIXEL_SIZE", "POINT_SIZE", "RESOLUTION_X",
                      "RESOLUTION_Y", "SPACING", "AVERAGE_WIDTH", "CHARSET_REGISTRY",
                      "CHARSET_ENCODING"]
        for field, prop in zip(fields[1:], properties):
            value = text.split(f"\n{prop} ")[1].split("\n")[0].strip('"')
            self.assertEqual(field, value, prop)
        self.assertEqual(fields[7:13], [str(H), str(H * 10), "72", "72", "C", str(W * 10)])
        self.assertIn(f"\nSIZE {H} 72 72\n", text)

    def test_fonttosfnt_bdf2psf_and_grub_mkfont_make_the_same_glyphs(self):
        good, bad = self.both("bdf")
        sets = "+".join(os.path.join(BDF2PSF, s) for s in ("fontsets/Lat2.256", "useful.set"))
        makers = [
            ("fonttosfnt", lambda src, out: ["fonttosfnt", "-o", out, src], lambda path: freetype_cells(path, BASELINE)),
            ("bdf2psf", lambda src, out: ["bdf2psf", "--fb", src,
                                          os.path.join(BDF2PSF, "standard.equivalents"), sets,
                                          "512", out], psf_cells),
            ("grub-mkfont", lambda src, out: ["grub-mkfont", "-o", out, src], pf2_cells),
        ]
        for name, command, reader in makers:
            with self.subTest(name):
                self.consumer(*command(good, "good.out"))
                self.consumer(*command(bad, "bad.out"))
                cells = reader("good.out")
                # Every character of the font that the maker keeps: bdf2psf
                # keeps those of its sets, which hold all of the font's.
                self.assertEqual(set(self.expected) - set(cells), set(), name)
                self.assertEqual(differing(self.expected, cells), [], name)
                self.assertEqual(differing(self.expected, reader("bad.out")), [chr(MUTATED_CODE)],
                                 name)

    def test_imagemagick_draws_what_render_draws(self):
        good, bad = self.both("bdf")
        run("render", "f.fon", "r.png", TEXT, "--palette", "ink.pal")
        with Image.open("r.png") as rendered:
            width = rendered.width
        expected = ink_picture("r.png", width, H, ink_is_dark=False)
        self.assertEqual(len(expected) > 0, True)
        drawn = []
        for path in (good, bad):
            self.consumer("convert", "-font", path, "-pointsize", str(H), f"label:{TEXT}",
                          "im.png")
            drawn.append(ink_picture("im.png", width, H, ink_is_dark=True))
        self.assertEqual(drawn[0], expected)
        self.assertEqual(len(drawn[1] ^ expected), 1)

    def test_names_come_back_through_the_import_or_are_refused(self):
        font = test_font()
        cases = ["Hero", "Pixel Test", "dash-star*comma,question?", "Čeština 日本", "x" * 63,
                 " leading and trailing ", "back\\slash 'quote'"]
        for name in cases:
            with self.subTest(name):
                run("export", "f.fon", "n.bdf", "--format", "bdf", "--name", name)
                result = subprocess.run(["bdftopcf", "-o", "n.pcf", "n.bdf"], capture_output=True,
                                        text=True)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(freetype.Face("n.bdf").family_name.decode(), name)
                run("import", "n.bdf", "back.fon", "--background", str(BACKGROUND))
                run("import", "n.pcf", "back_pcf.fon", "--background", str(BACKGROUND))
                self.assertEqual(read_bytes("back_pcf.fon"), read_bytes("back.fon"))
                for code in range(32, 170):
                    self.assertEqual(cell_ink(read_bytes("back.fon"), code),
                                     cell_ink(font, code), code)
        refused = [("", "is not empty"), ("x" * 64, "at most 63 characters"),
                   ("line\nbreak", "no control characters"), ("a\x7fb", "no control characters"),
                   ("say \"hi\"", "holds no double quotes")]
        for name, reason in refused:
            with self.subTest(repr(name)):
                result = run("export", "f.fon", "r.bdf", "--format", "bdf", "--name", name,
                             check=False)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertFalse(os.path.exists("r.bdf"))
        # Bytes that are not UTF-8, as a shell passes them.
        result = subprocess.run([GLYPHKIT, "export", "f.fon", "r.bdf", "--format", "bdf",
                                 "--name", b"bad\xffname"], capture_output=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"is UTF-8", result.stderr)


class Otb(Scratch):
    def test_pango_view_finds_it_through_the_accept_rule_and_draws_what_render_draws(self):
        good, bad = self.both("otb")
        run("render", "f.fon", "r.png", TEXT, "--palette", "ink.pal")
        with Image.open("r.png") as rendered:
            width = rendered.width
        expected = ink_picture("r.png", width, H, ink_is_dark=False)
        drawn = {}
        for label, path, rule in (("good", good, True), ("bad", bad, True),
                                  ("no rule", good, False)):
            fonts = os.path.abspath(label.replace(" ", "_"))
            os.mkdir(fonts)
            shutil.copy(path, fonts)
            include = f"<include>{os.path.abspath(ACCEPT_RULE)}</include>" if rule else ""
            # Debian's whole configuration, 70-no-bitmaps.conf with it.
            write_bytes("fonts.conf", (
                '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                f'<fontconfig><include>/etc/fonts/fonts.conf</include><dir>{fonts}</dir>'
                f'<cachedir>{os.path.abspath("cache")}</cachedir>{include}</fontconfig>\n').encode())
            environment = dict(os.environ, FONTCONFIG_FILE=os.path.abspath("fonts.conf"))
            result = subprocess.run(["pango-view", "--no-display", "--dpi", "72", "--font",
                                     f"Hero {H}", "--margin", "0", "--antialias", "none",
                                     "--hinting", "full", "-q", "-o", "p.png", "--text", TEXT],
                                    capture_output=True, text=True, env=environment)
            self.assertEqual(result.returncode, 0, result.stderr)
            drawn[label] = ink_picture("p.png", width, H, ink_is_dark=True)
        self.assertEqual(drawn["good"], expected)
        self.assertEqual(len(drawn["bad"] ^ expected), 1)
        self.assertNotEqual(drawn["no rule"], expected, "70-no-bitmaps.conf refuses it")


class Firefox(Scratch):
    def test_firefox_draws_the_ttf_and_woff2_as_render_draws_them_colours_included(self):
        """One page: the TrueType and WOFF2 fonts, one colour and COLR/CPAL,
        of the font and of its mutant, each as @font-face at 1x, 2x and 3x H;
        one Firefox takes its picture."""
        palette = bytes((i * 37 + k * 91) % 256 for i in range(256) for k in range(3))
        write_bytes("colour.pal", palette)
        modes = {"colour": ("colour.pal", ["--colour", "on"]), "one colour": ("ink.pal", ["--colour", "off"])}
        faces, lines, cases, top = [], [], [], 0
        for mode, (palette_file, options) in modes.items():
            for fmt, css, mime in (("ttf", "truetype", "font/ttf"), ("woff2", "woff2", "font/woff2")):
                fonts = self.both(fmt, "--palette", palette_file, *options)
                for variant, path in zip(("good", "bad"), fonts):
                    family = f"{mode} {fmt} {variant}".replace(" ", "-")
                    data = base64.b64encode(read_bytes(path)).decode()
                    faces.append(f'@font-face {{ font-family: "{family}"; '
                                 f'src: url(data:{mime};base64,{data}) format("{css}"); }}')
                    for scale in (1, 2, 3):
                        run("render", "f.fon", "r.png", TEXT, "--palette", palette_file,
                            "--scale", str(scale))
                        expected = rgb_rows("r.png")
                        self.assertEqual(len(expected), H * scale)
                        # The space is blank: render's background there.
                        background = "#%02x%02x%02x" % expected[0][TEXT.index(" ") * W * scale]
                        ink = "#fff" if mode == "one colour" else "#000"
                        size = H * scale
                        lines.append(f'<div style="top: {top}px; font: {size}px/{size}px '
                                     f'\'{family}\'; background: {background}; color: {ink}">'
                                     f'{html.escape(TEXT)}</div>')
                        cases.append((f"{mode} {fmt} at {scale}x", variant, scale, top, expected))
                        top += size + 2
        width = max(len(case[4][0]) for case in cases)
        write_bytes("page.html", (
            '<!DOCTYPE html><meta charset="utf-8"><style>' + "\n".join(faces) +
            "\nhtml, body { margin: 0; background: #808080; overflow: hidden; }"
            "\ndiv { position: absolute; left: 0; right: 0; white-space: pre; }</style>" +
            "".join(lines)).encode())
        shot = firefox_screenshot("page.html", width, top, "shot.png")
        self.assertEqual(shot.size, (width, top))
        for name, variant, scale, at, expected in cases:
            with self.subTest(f"{name}, {variant}"):
                different = sum(1 for y, row in enumerate(expected) for x, colour in enumerate(row)
                                if shot.getpixel((x, at + y)) != colour)
                # One pixel of the mutant changed: n x n device pixels differ.
                self.assertEqual(different, 0 if variant == "good" else scale ** 2)


class BlockCursor(Scratch):
    def test_code_127_is_the_full_block_and_del_only_in_the_opentype_cmap(self):
        """The cursor's glyph by U+2588 in every export that names characters;
        by DEL too where a glyph can have two (the cmap), so a program that
        draws the font's codes as they are reaches it."""
        cursor = cell_ink(test_font(), 127)
        for fmt, del_too in (("bdf", False), ("otb", True), ("ttf", True), ("psf", False)):
            with self.subTest(fmt):
                good, _ = self.both(fmt, "--colour", "off") if fmt == "ttf" else self.both(fmt)
                if fmt == "psf":
                    cells = psf_cells(good)
                    self.assertEqual((cells["\u2588"], "\x7f" in cells), (cursor, False))
                    continue
                face = freetype.Face(good)
                block = face.get_char_index(0x2588)
                self.assertNotEqual(block, 0)
                self.assertEqual(face.get_char_index(0x7F), block if del_too else 0)
                if fmt != "ttf":
                    self.assertEqual(freetype_cells(good, BASELINE)["\u2588"], cursor)
        with open(self.both("bmfont")[0] + ".fnt", encoding="utf-8") as f:
            ids = [line.split()[1] for line in f if line.startswith("char ")]
        self.assertEqual((ids.count("id=9608"), ids.count("id=127")), (1, 0))


if __name__ == "__main__":
    unittest.main(verbosity=2)
