#!/usr/bin/python3
"""The glyphkit options users reached for: --ink LIST for the one-colour
formats (read back by FreeType and a PSF decoder), warnings for options a
format ignores, render's missing characters and --strict, export --css, and
the summary of --help.

    options_tests.py GLYPHKIT
"""

import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image

import sheets
from glyphkit_runs import glyphkit_runner, read_bytes, write_bytes
from independent_readers import freetype_cells, psf_cells

GLYPHKIT = os.path.abspath(sys.argv[1])
del sys.argv[1:2]

W, H, BASELINE = 8, 14, 11
BACKGROUND, INK, SHADE = 64, 15, 7

run = glyphkit_runner(GLYPHKIT)


def shaded_font():
    """Each glyph's ink in colour 15 with a shade of colour 7 right of it."""
    out = bytearray([W, H] + [W] * 138)
    for code in range(32, 170):
        for y in range(H):
            for x in range(W):
                on = code != 32 and (x + y + code) % 3 == 0
                shade = code != 32 and (x + y + code) % 3 == 1 and y % 2 == 0
                out.append(INK if on else SHADE if shade else BACKGROUND)
    return bytes(out)


def colour_cells(font, colours):
    return {chr(sheets.code_point(code)): {(x, y) for y in range(H) for x in range(W)
                                           if sheets.glyph(font, code)[y * W + x] in colours}
            for code in range(32, 170) if code != 127}


class Scratch(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-options-")
        self.old = os.getcwd()
        os.chdir(self.directory)
        write_bytes("f.fon", shaded_font())

    def tearDown(self):
        os.chdir(self.old)
        shutil.rmtree(self.directory)


class Ink(Scratch):
    def test_ink_list_chooses_the_ink_of_bdf_psf_and_otb(self):
        font = shaded_font()
        cases = [([], {INK, SHADE}), (["--ink", "15"], {INK}), (["--ink", "0-7,9"], {SHADE}),
                 (["--ink", "15,7"], {INK, SHADE})]
        readers = [("bdf", lambda p: freetype_cells(p, BASELINE)), ("otb", lambda p: freetype_cells(p, BASELINE)),
                   ("psf", psf_cells)]
        for options, colours in cases:
            for fmt, reader in readers:
                with self.subTest(f"{fmt} {options}"):
                    run("export", "f.fon", f"o.{fmt}", "--format", fmt, "--baseline", str(BASELINE),
                        *options)
                    cells = reader(f"o.{fmt}")
                    expected = colour_cells(font, colours)
                    self.assertEqual({c: cells[c] for c in expected}, expected)
        # The baseline stays where the whole ink puts it.
        run("export", "f.fon", "all.bdf", "--format", "bdf")
        run("export", "f.fon", "ink.bdf", "--format", "bdf", "--ink", "15")
        ascent = [read_bytes(p).decode().split("FONT_ASCENT ")[1].split()[0]
                  for p in ("all.bdf", "ink.bdf")]
        self.assertEqual(ascent[0], ascent[1])

    def test_bad_lists_are_usage_errors(self):
        for value in ["", "x", "256", "3-1", "1,,2", "-1"]:
            with self.subTest(value):
                result = run("export", "f.fon", "o.bdf", "--format", "bdf", "--ink", value,
                             check=False)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn("--ink", result.stderr)
                self.assertFalse(os.path.exists("o.bdf"))


class IgnoredOptions(Scratch):
    def test_an_option_the_format_ignores_is_a_warning(self):
        write_bytes("p.pal", bytes(768))
        cases = [
            ("psf", ["--palette", "p.pal", "--name", "x", "--baseline", "3"],
             ["--palette", "--name", "--baseline"]),
            ("bdf", ["--palette", "p.pal", "--colour", "on", "--css"], ["--palette", "--colour", "--css"]),
            ("ttf", ["--ink", "15"], ["--ink"]),
            ("c", ["--background", "5"], ["--background"]),
            ("otb", ["--ink", "15", "--name", "x", "--baseline", "3"], []),
            ("woff2", ["--palette", "p.pal", "--colour", "on", "--name", "x"], []),
        ]
        for fmt, options, ignored in cases:
            with self.subTest(f"{fmt} {options}"):
                result = run("export", "f.fon", f"o.{fmt}", "--format", fmt, *options)
                self.assertEqual(result.stderr, "".join(
                    f"glyphkit: o.{fmt}: warning: {name} is ignored by --format {fmt}\n"
                    for name in ignored))
        # --ink given to TrueType leaves its ink as it was.
        run("export", "f.fon", "plain.ttf", "--format", "ttf")
        run("export", "f.fon", "inked.ttf", "--format", "ttf", "--ink", "15")
        self.assertEqual(read_bytes("plain.ttf"), read_bytes("inked.ttf"))


class Render(Scratch):
    def test_missing_characters_are_left_out_with_a_warning_and_strict_refuses(self):
        run("render", "f.fon", "plain.png", "ab", "cd")
        result = run("render", "f.fon", "r.png", "a\u2014b\u20ac", "c\u2014d")
        self.assertEqual(result.stderr, 'glyphkit: render: warning: not in the font, left out: '
                         '"\u2014" (U+2014), "\u20ac" (U+20AC)\n')
        with Image.open("r.png") as got, Image.open("plain.png") as expected:
            self.assertEqual(got.size, expected.size)
            self.assertEqual(list(got.convert("RGB").getdata()),
                             list(expected.convert("RGB").getdata()))
        result = run("render", "f.fon", "s.png", "a\u2014b", "--strict", check=False)
        self.assertEqual((result.returncode, result.stderr),
                         (1, 'glyphkit: render: line 1, character 2: "\u2014" (U+2014) is not in '
                          'the font\n'))
        self.assertFalse(os.path.exists("s.png"))
        # The full block is code 127, where every import puts it.
        run("render", "f.fon", "block.png", "\u2588")
        with Image.open("block.png") as block:
            self.assertEqual(block.size, (W, H))


class Css(Scratch):
    def test_css_names_the_file_the_family_and_the_size(self):
        # Nothing is printed for a font that is not written.
        result = run("export", "f.fon", "web/Hero 1.woff2", "--format", "woff2", "--css",
                     check=False)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        os.mkdir("web")
        for fmt, kind in (("woff2", "woff2"), ("ttf", "truetype")):
            with self.subTest(fmt):
                result = run("export", "f.fon", f"web/Hero 1.{fmt}", "--format", fmt, "--name",
                             'Hero "1"', "--css")
                self.assertEqual(result.stdout, (
                    f'@font-face {{ font-family: "Hero \\"1\\""; src: url("Hero 1.{fmt}") '
                    f'format("{kind}"); }}\n'
                    f'.Hero__1_ {{ font-family: "Hero \\"1\\""; font-size: {H}px; '
                    f'line-height: {H}px; }}\n'))
                self.assertTrue(os.path.exists(f"web/Hero 1.{fmt}"))
        self.assertEqual(run("export", "f.fon", "o.woff2", "--format", "woff2").stdout, "")


class Help(Scratch):
    def test_the_summary_names_every_command(self):
        text = run("--help").stdout
        summary = text.split("\n")[0]
        commands = [line.split()[0] for line in text.split("Subcommands:\n")[1].splitlines()
                    if line.strip()]
        self.assertEqual(commands, ["info", "cut", "sheet", "render", "export", "import", "convert"])
        for command in commands:
            self.assertIn(f"{command} ", summary)


if __name__ == "__main__":
    unittest.main(verbosity=2)
