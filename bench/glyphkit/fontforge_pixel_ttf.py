#!/usr/bin/python3
"""fontforge_pixel_ttf.py BDF TTF: the TrueType font FontForge makes of a BDF
when each pixel is drawn as a square and the overlaps removed, the way a
FontForge user turns a bitmap font into outlines: 100 units a pixel, the em
the font's height, as glyphkit's TrueType export has them. The benchmark's
peer for glyphkit's BDF -> TTF, in size and in time."""
import sys

import fontforge

UNITS = 100


def read_bdf(path):
    """(ascent, descent, glyphs): each glyph (encoding, name, advance, bbx, rows)."""
    glyphs, properties, glyph = [], {}, None
    with open(path, encoding="latin-1") as f:
        lines = iter(f.read().splitlines())
    for line in lines:
        key, _, rest = line.partition(" ")
        if key in ("FONT_ASCENT", "FONT_DESCENT"):
            properties[key] = int(rest)
        elif key == "STARTCHAR":
            glyph = {"name": rest}
        elif key == "ENCODING":
            glyph["encoding"] = int(rest.split()[0])
        elif key == "DWIDTH":
            glyph["advance"] = int(rest.split()[0])
        elif key == "BBX":
            glyph["bbx"] = [int(v) for v in rest.split()]
        elif key == "BITMAP":
            width, height = glyph["bbx"][:2]
            glyph["rows"] = [int(next(lines), 16) >> (-width % 8) for _ in range(height)]
            glyphs.append(glyph)
    return properties["FONT_ASCENT"], properties["FONT_DESCENT"], glyphs


def main():
    source, target = sys.argv[1:3]
    ascent, descent, glyphs = read_bdf(source)
    font = fontforge.font()
    font.em = (ascent + descent) * UNITS
    font.ascent, font.descent = ascent * UNITS, descent * UNITS
    font.fontname = font.familyname = font.fullname = "PixelSquares"
    for g in glyphs:
        if g["encoding"] < 0:
            continue
        glyph = font.createChar(g["encoding"], g["name"])
        width, height, x0, y0 = g["bbx"]
        pen = glyph.glyphPen()
        for row, bits in enumerate(g["rows"]):
            y = (y0 + height - 1 - row) * UNITS
            for x in range(width):
                if bits >> (width - 1 - x) & 1:
                    left = (x0 + x) * UNITS
                    pen.moveTo((left, y))
                    pen.lineTo((left, y + UNITS))
                    pen.lineTo((left + UNITS, y + UNITS))
                    pen.lineTo((left + UNITS, y))
                    pen.closePath()
        pen = None
        glyph.removeOverlap()
        glyph.width = g["advance"] * UNITS
    font.generate(target)


main()
