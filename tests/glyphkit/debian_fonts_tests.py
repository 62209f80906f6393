#!/usr/bin/python3
"""glyphkit import over every console and X11 font Debian installs here
(console-setup-linux, kbd, xfonts-base, xfonts-terminus, fonts-unifont,
fonts-terminus-otb), each compared glyph by glyph with an independent reader
(the PSF decoder of independent_readers, or FreeType with Python's codecs for
the X11 charsets), its summary checked; each font that fits then goes out as
BDF, OTB, PSF, TrueType and BMFont and must come back byte for byte. The
fonts are shared among worker processes, one a core.

    debian_fonts_tests.py GLYPHKIT [--every N]

With --every N only every Nth font is taken (the sanitizers' build, whose
glyphkit is several times slower: the plain build takes them all).
"""

import glob
import gzip
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from glyphkit_runs import read_bytes, write_bytes
from independent_readers import (FULL_BLOCK, SourceGlyph, freetype_glyphs, imported_differences,
                                 psf_decode, python_codec, source_glyph_of, x_charset)
import sheets

GLYPHKIT = os.path.abspath(sys.argv[1])
del sys.argv[1:2]
EVERY = 1
if sys.argv[1:2] == ["--every"]:
    EVERY = int(sys.argv[2])
    del sys.argv[1:3]

TOO_LARGE = re.compile(r"its glyphs need a cell of (\d+) x (\d+) pixels, larger than 14 x 17")
# A PSF has no advances, an outline font is drawn at --size H.
ROUND_TRIPS = [("bdf", [], []), ("otb", [], []), ("psf", [], []),
               ("ttf", ["--colour", "off"], ["--size"]), ("bmfont", [], [])]


def debian_fonts():
    """(path, import options) of every console and X11 font installed, and of
    the OpenType forms of Terminus and Unifont at their sizes that fit."""
    fonts = [(p, []) for p in sorted(glob.glob("/usr/share/consolefonts/*.psf*"))]
    fonts += [(p, []) for p in sorted(glob.glob("/usr/share/fonts/X11/**/*.pcf*", recursive=True)
                                      + glob.glob("/usr/share/fonts/X11/**/*.bdf*", recursive=True))]
    fonts += [(p, ["--size", str(size)])
              for p in sorted(glob.glob("/usr/share/fonts/opentype/terminus/*.otb"))
              for size in (12, 14, 16)]
    fonts += [(p, ["--size", "16"])
              for p in sorted(glob.glob("/usr/share/fonts/opentype/unifont/*.otf")
                              + glob.glob("/usr/share/fonts/truetype/unifont/*.ttf"))]
    return fonts


def glyphkit(*args):
    return subprocess.run([GLYPHKIT, *args], capture_output=True, text=True)


def by_position(path):
    """{character: glyph} of an X font whose charset has no codec: glyph
    of code n is font code n."""
    return {(FULL_BLOCK if n == 127 else sheets.code_point(n)): glyph
            for n, glyph in freetype_glyphs(path, codes_as_points=True).items() if 32 <= n <= 169}


def source_of(path, options):
    """What the independent readers find: ({character: glyph}, the summary's
    by-position reason or None)."""
    data = read_bytes(path)
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    if data[:2] == b"\x36\x04" or data[:4] == b"\x72\xb5\x4a\x86":
        return psf_decode(data)[2], None
    size = int(options[1]) if options else None
    if not path.endswith((".pcf.gz", ".pcf", ".bdf", ".bdf.gz")):
        return freetype_glyphs(path, size), None
    registry, encoding = x_charset(path)
    if registry is None:
        return freetype_glyphs(path, size, "cp437"), None
    if registry.upper() == "ISO10646":
        return freetype_glyphs(path, size), None
    codec = python_codec(registry, encoding)
    if codec is None:
        return by_position(path), f"iconv knows no charset {registry}-{encoding}"
    return freetype_glyphs(path, size, codec), None


def check_refusal(path, options, stderr):
    """Faults of a refusal: it must be the size refusal, and --crop must then
    take the font; or the font has none of the 138 characters."""
    if "it has none of the font's characters" in stderr:
        characters, _ = source_of(path, options)
        found = [code for code in range(32, 170) if source_glyph_of(characters, code)]
        return [f"refused, but it has {len(found)} of the characters"] if found else []
    match = TOO_LARGE.search(stderr)
    if not match or stderr.count("\n") != 1:
        return [f"refused: {stderr.strip()}"]
    width, height = int(match.group(1)), int(match.group(2))
    if width <= 14 and height <= 17:
        return [f"refused at {width} x {height}"]
    cropped = glyphkit("import", path, "crop.fon", "--crop", *options)
    if cropped.returncode != 0 or "warning: cut from" not in cropped.stderr:
        return [f"--crop: {cropped.returncode} {cropped.stderr.strip()}"]
    return []


def check_round_trips(font):
    """Faults of the font exported in each format and imported again."""
    faults = []
    write_bytes("a.fon", font)
    height = font[1]
    for fmt, export_options, import_options in ROUND_TRIPS:
        out = "a" if fmt == "bmfont" else f"a.{fmt}"
        exported = glyphkit("export", "a.fon", out, "--format", fmt, "--background", "0",
                            *export_options)
        if exported.returncode != 0:
            faults.append(f"export {fmt}: {exported.stderr.strip()}")
            continue
        source = "a.fnt" if fmt == "bmfont" else out
        sized = [import_options[0], str(height)] if import_options else []
        back = glyphkit("import", source, "b.fon", *sized)
        if back.returncode != 0:
            faults.append(f"import of its {fmt}: {back.stderr.strip()}")
            continue
        expected = bytearray(font)
        if fmt == "psf":
            expected[2:140] = bytes([font[0]] * 138)  # a PSF steps every glyph by W
        got = read_bytes("b.fon")
        if got != bytes(expected):
            changed = sum(1 for a, b in zip(got, expected) if a != b) if len(got) == len(expected) \
                else f"{got[0]} x {got[1]} for {font[0]} x {font[1]}"
            faults.append(f"{fmt} round trip: {changed} bytes differ")
    return faults


def check_font(item):
    """(path, options, imported?, faults) of one font, in a directory of the
    worker's own."""
    path, options = item
    os.chdir(WORK)
    result = glyphkit("import", path, "f.fon", *options)
    if result.returncode != 0:
        return path, options, False, check_refusal(path, options, result.stderr)
    font = read_bytes("f.fon")
    characters, why = source_of(path, options)
    faults = imported_differences(font, result.stdout, characters, why)
    return path, options, True, faults + check_round_trips(font)


WORK = None


def start_worker(directory):
    global WORK
    WORK = tempfile.mkdtemp(dir=directory)


class DebianFonts(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-debian-")

    def tearDown(self):
        shutil.rmtree(self.directory)

    def test_every_font_imports_truly_and_comes_back_from_every_export(self):
        every_font = debian_fonts()
        self.assertGreater(len(every_font), 1000)
        fonts = every_font[::EVERY]
        started = time.monotonic()
        with multiprocessing.Pool(len(os.sched_getaffinity(0)), start_worker, (self.directory,)) as pool:
            results = pool.map(check_font, fonts, chunksize=4)
        seconds = time.monotonic() - started
        imported = sum(1 for r in results if r[2])
        print(f"\n{len(fonts)} fonts: {imported} imported and round-tripped, "
              f"{len(fonts) - imported} refused (larger than 14 x 17, or none of the characters), "
              f"in {seconds:.1f} s",
              file=sys.stderr)
        faults = [f"{os.path.basename(p)} {' '.join(o)}: {f}" for p, o, _, fs in results for f in fs]
        self.assertEqual(faults[:40], [], f"{len(faults)} faults:\n" + "\n".join(faults[:40]))
        self.assertGreater(imported, 600 // EVERY)

    def test_the_checks_see_a_changed_pixel_a_wrong_summary_and_a_lost_byte(self):
        os.chdir(self.directory)
        path = "/usr/share/fonts/X11/misc/ter-u14n_koi8-r.pcf.gz"
        characters, why = source_of(path, [])
        glyphkit("import", path, "f.fon")
        font = bytearray(read_bytes("f.fon"))
        summary = glyphkit("import", path, "f.fon").stdout
        self.assertEqual(imported_differences(bytes(font), summary, characters, why), [])
        # KOI8-R has the full block at 0x8D, and none of the Czech letters
        # but those Python's codec finds.
        self.assertNotIn("\u2588", summary)
        found = int(summary.split()[1])
        self.assertEqual(len(imported_differences(bytes(font), summary.replace(
            f"imported {found}", f"imported {found + 1}"), characters, why)), 1)
        a = 140 + (ord("a") - 32) * font[0] * font[1]
        font[a] = 15 if font[a] != 15 else 0
        self.assertEqual(len(imported_differences(bytes(font), summary, characters, why)), 1)
        # By position: the glyph of code n is code n.
        positional = {sheets.code_point(n): SourceGlyph({(0, 0)}, 1) for n in range(32, 170)}
        self.assertNotEqual(imported_differences(bytes(font), summary, positional, why), [])
        self.assertEqual(check_round_trips(bytes(font)), [])
        os.chdir("/")


if __name__ == "__main__":
    unittest.main(verbosity=2)
