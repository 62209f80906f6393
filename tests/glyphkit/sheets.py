"""Glyph sheets and fonts for the glyphkit tests: BMP files laid out by hand
(every header form, RLE4 and RLE8 with deltas and absolute runs), and fonts
with their own widths and colours."""

import struct

# The Kamenický codes 128..169 as Unicode code points.
CZECH = [
    0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139,
    0x00CD, 0x013E, 0x013A, 0x00C4, 0x00C1, 0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3,
    0x016F, 0x00DA, 0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159,
]


def code_point(code):
    return code if code < 128 else CZECH[code - 128]


def pattern(width, height, colours):
    """Rows of indices < colours, with runs, single pixels and stretches of 0."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            if (y % 5 == 3 and x < width // 2) or (x % 11 in (4, 5, 6, 7)):
                row.append(0)
            else:
                row.append(((x // 3) + 2 * (y // 4) + (x * y) % 3) % colours)
        rows.append(row)
    return rows


def ramp(colours):
    return [((37 * i) % 256, (91 * i + 5) % 256, (200 - 13 * i) % 256) for i in range(colours)]


def packed_row(row, bits):
    """A row of indices packed at 1, 4 or 8 bits, padded to 4 bytes."""
    out = bytearray()
    per_byte = 8 // bits
    for start in range(0, len(row), per_byte):
        byte = 0
        chunk = row[start:start + per_byte]
        for i, index in enumerate(chunk):
            byte |= index << (8 - bits * (i + 1))
        out.append(byte)
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def rle_rows(rows, bits):
    """RLE8 or RLE4 data: runs of one colour, absolute runs padded to a word,
    deltas over stretches of index 0 (and over whole rows of it), an end of
    line after each row and the end of bitmap. Returns (data, rows as a
    decoder gives them back)."""
    data = bytearray()
    pending_rows = 0
    for row in reversed(rows):  # the bottom row first
        if not any(row):
            pending_rows += 1
            continue
        if pending_rows:
            data += bytes([0, 2, 0, pending_rows])  # delta: down, x stays 0
            pending_rows = 0
        x = 0
        width = len(row)
        while x < width:
            same = 1
            while x + same < width and row[x + same] == row[x] and same < 255:
                same += 1
            if row[x] == 0 and x + same == width:
                break  # an early end of line leaves the rest at 0
            if row[x] == 0 and same >= 3:
                data += bytes([0, 2, same, 0])  # delta: right over the zeros
                x += same
            elif same >= 3:
                value = row[x] if bits == 8 else row[x] << 4 | row[x]
                data += bytes([same, value])
                x += same
            else:
                end = x
                while end < width and end - x < 60:
                    run = 1
                    while end + run < width and row[end + run] == row[end]:
                        run += 1
                    if run >= 3:
                        break
                    end += run
                literal = row[x:end]
                if len(literal) < 3:
                    for index in literal:
                        data += bytes([1, index if bits == 8 else index << 4])
                else:
                    data += bytes([0, len(literal)])
                    if bits == 8:
                        body = bytes(literal)
                    else:
                        padded = literal + [0] * (len(literal) % 2)
                        body = bytes(padded[i] << 4 | padded[i + 1]
                                     for i in range(0, len(padded), 2))
                    data += body + (b"\0" if len(body) % 2 else b"")
                x = end
        data += bytes([0, 0])
    data += bytes([0, 1])
    return bytes(data)


def bmp(rows, palette, bits=8, info_size=40, compression=0, top_down=False,
        colours_used=None, masks=False):
    """A BMP file of the rows (top row first): a Windows info header of
    info_size bytes, or the 12-byte OS/2 one; uncompressed, RLE (1, 2) or
    BI_BITFIELDS (3) at an indexed depth."""
    if compression in (1, 2):
        pixels = rle_rows(rows, bits)
    else:
        ordered = rows if top_down else list(reversed(rows))
        pixels = b"".join(packed_row(row, bits) for row in ordered)
    return bmp_file(len(rows[0]), len(rows), pixels, palette, bits, info_size, compression,
                    top_down, colours_used, masks)


def bmp_file(width, height, pixels, palette, bits=8, info_size=40, compression=0, top_down=False,
             colours_used=None, masks=False):
    """A BMP file of pixel data already packed or compressed, with the
    headers and colour table bmp() gives it."""
    os2 = info_size == 12
    entry = 3 if os2 else 4
    table = b"".join(bytes([b, g, r]) + (b"" if os2 else b"\0") for r, g, b in palette)
    extra = struct.pack("<III", 0xE0, 0x1C, 0x03) if masks else b""
    offset = 14 + info_size + len(extra) + len(table)
    if os2:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", info_size, width, -height if top_down else height, 1,
                           bits, compression, len(pixels), 2835, 2835,
                           len(palette) if colours_used is None else colours_used, 0)
        info += bytes(info_size - 40)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    assert entry * len(palette) == len(table)
    return header + info + extra + table + pixels


def font_bytes(width, height, advance=None, seed=1):
    """A font file: glyph pixels of several colours on background 64, some
    glyphs blank, the advance widths of `advance(code)` (W if none)."""
    out = bytearray([width, height])
    for code in range(32, 170):
        out.append(advance(code) if advance else width)
    for code in range(32, 170):
        for y in range(height):
            for x in range(width):
                if code == 32:
                    out.append(64)
                elif code % 17 == 0:
                    out.append(64)  # a blank glyph
                elif (x + y + code * seed) % 4 == 0:
                    out.append(64)
                else:
                    out.append((code + x * 3 + y * 5) % 256)
    return bytes(out)


def glyph(font, code):
    width, height = font[0], font[1]
    start = 140 + (code - 32) * width * height
    return font[start:start + width * height]
