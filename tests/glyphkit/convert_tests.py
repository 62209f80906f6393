#!/usr/bin/python3
"""glyphkit convert: import and export in one process. Every conversion
writes what import followed by export writes, byte for byte, with the same
summary and warnings; the sources are Debian's own fonts (a Terminus PCF, a
console PSF) and a colour TrueType font made here.

    convert_tests.py GLYPHKIT
"""

import os
import shutil
import sys
import tempfile
import unittest

import sheets
from glyphkit_runs import glyphkit_runner, read_bytes, write_bytes

GLYPHKIT = os.path.abspath(sys.argv[1])
del sys.argv[1:2]

TERMINUS_PCF = "/usr/share/fonts/X11/misc/ter-u16n_iso-8859-2.pcf.gz"
CONSOLE_PSF = "/usr/share/consolefonts/Lat2-Terminus16.psf.gz"

run = glyphkit_runner(GLYPHKIT)


class Convert(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="glyphkit-convert-")
        self.old = os.getcwd()
        os.chdir(self.directory)
        write_bytes("p.pal", bytes((i * 37 + k * 91) % 256 for i in range(256) for k in range(3)))
        write_bytes("colour.fon", sheets.font_bytes(7, 11, advance=lambda c: 1 + c % 15, seed=5))
        run("export", "colour.fon", "colour.ttf", "--format", "ttf", "--palette", "p.pal")

    def tearDown(self):
        os.chdir(self.old)
        shutil.rmtree(self.directory)

    def two_steps(self, source, fmt, out, import_options, export_options):
        """import then export, the font file named as convert names the font
        (after the source); their standard output and error."""
        font = os.path.join(os.path.dirname(out), os.path.basename(source).split(".")[0] + ".fon")
        imported = run("import", source, font, *import_options)
        exported = run("export", font, out, "--format", fmt, *export_options)
        os.remove(font)
        # The import's --palette (which convert's export takes) is all it ignores.
        import_warnings = "".join(line for line in imported.stderr.splitlines(keepends=True)
                                  if "--palette is ignored" not in line)
        return imported.stdout + exported.stdout, import_warnings + exported.stderr

    @staticmethod
    def files_in(directory):
        return {name: read_bytes(os.path.join(directory, name)) for name in os.listdir(directory)}

    def test_convert_writes_what_import_then_export_writes(self):
        # (source, format, convert's options, import's, export's)
        cases = [
            (TERMINUS_PCF, "otb", [], [], []),
            (TERMINUS_PCF, "bdf", ["--name", "Term"], [], ["--name", "Term"]),
            (TERMINUS_PCF, "psf", [], [], []),
            (TERMINUS_PCF, "ttf", ["--colour", "off"], [], ["--colour", "off"]),
            (TERMINUS_PCF, "bmfont", ["--palette", "p.pal", "--background", "5"],
             ["--palette", "p.pal", "--background", "5"], ["--palette", "p.pal", "--background", "5"]),
            (CONSOLE_PSF, "c", ["--ink", "3", "--fill-czech"], ["--ink", "3", "--fill-czech"],
             ["--ink", "3"]),
            (CONSOLE_PSF, "woff2", ["--baseline", "12"], [], ["--baseline", "12"]),
            ("colour.ttf", "ttf", ["--size", "11", "--palette", "p.pal", "--background", "64"],
             ["--size", "11", "--palette", "p.pal", "--background", "64"],
             ["--palette", "p.pal", "--background", "64"]),
            # The first colour of an ink list is a one-colour source's ink.
            (TERMINUS_PCF, "otb", ["--ink", "9,12"], ["--ink", "9"], ["--ink", "9,12"]),
            # Options the format ignores are warned of, as export warns.
            (TERMINUS_PCF, "psf", ["--name", "x"], [], ["--name", "x"]),
        ]
        for source, fmt, options, import_options, export_options in cases:
            with self.subTest(f"{os.path.basename(source)} {fmt} {options}"):
                for directory in ("steps", "one"):
                    shutil.rmtree(directory, ignore_errors=True)
                    os.mkdir(directory)
                out = "x" if fmt == "bmfont" else "x." + fmt
                stdout, stderr = self.two_steps(source, fmt, "steps/" + out, import_options,
                                                export_options)
                result = run("convert", source, "one/" + out, "--format", fmt, *options)
                self.assertEqual(result.stdout, stdout)
                self.assertEqual(result.stderr.replace("one/", "steps/"), stderr)
                self.assertEqual(self.files_in("one"), self.files_in("steps"))
                self.assertTrue(self.files_in("one"))
        # The comparison tells options apart: another ink is another font.
        run("convert", TERMINUS_PCF, "one/x", "--format", "bmfont", "--ink", "3")
        self.two_steps(TERMINUS_PCF, "bmfont", "steps/x", [], [])
        self.assertNotEqual(self.files_in("one"), self.files_in("steps"))

    def test_css_alone_on_standard_output(self):
        result = run("convert", TERMINUS_PCF, "t.woff2", "--format", "woff2", "--css")
        self.assertTrue(result.stdout.startswith('@font-face { font-family: "ter-u16n_iso-8859-2";'),
                        result.stdout)
        self.assertNotIn("imported", result.stdout)
        self.assertIn("imported 137 of 138", result.stderr)

    def test_refusals_leave_every_file_as_it_was(self):
        shutil.copy(TERMINUS_PCF, "t.pcf.gz")
        write_bytes("junk.bdf", b"not a font\n")
        cases = [
            (["convert", "t.pcf.gz", "t.pcf.gz", "--format", "bdf"], 1, "t.pcf.gz"),
            (["convert", "t.pcf.gz", "p.pal", "--format", "otb", "--palette", "p.pal"], 1,
             "p.pal"),
            (["convert", "junk.bdf", "o.bdf", "--format", "bdf"], 1, "junk.bdf"),
            (["convert", "t.pcf.gz", "o.bdf", "--format", "pcf"], 2, "--format"),
            (["convert", "t.pcf.gz", "o.bdf"], 2, "--format"),
            (["convert", "t.pcf.gz", "o.bdf", "--format", "bdf", "--size", "0"], 2, "--size"),
            (["convert", "t.pcf.gz", "o.otb", "--format", "otb", "--size", "14"], 1, "t.pcf.gz"),
        ]
        before = {name: read_bytes(name) for name in os.listdir(".")}
        for args, code, reason in cases:
            with self.subTest(" ".join(args)):
                result = run(*args, check=False)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertEqual({name: read_bytes(name) for name in os.listdir(".")}, before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
