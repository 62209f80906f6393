#!/usr/bin/env python3
"""finish_site.py SITE TEMPLATE: the last step of building the pages.

Writes SITE/favicon.ico (the 32-pixel icon, as the PNG an .ico may hold),
SITE/sw.js from TEMPLATE: the list of the site's files for the service
worker to cache, and a version taken from their contents, so that any
change to the site makes a new worker with a new cache; and SITE/version.js,
which tells the pages the version they are of.
"""
import hashlib
import json
import os
import struct
import sys


def write_favicon(site):
    with open(os.path.join(site, 'icon-32.png'), 'rb') as file:
        png = file.read()
    # ICONDIR (reserved, type 1 = icon, one image), then its ICONDIRENTRY:
    # 32 x 32, no palette, 1 plane, 32 bits, the PNG's size and offset.
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', 32, 32, 0, 0, 1, 32, len(png), 6 + 16)
    with open(os.path.join(site, 'favicon.ico'), 'wb') as file:
        file.write(header + entry + png)


def main():
    site, template = sys.argv[1], sys.argv[2]
    write_favicon(site)
    made_here = {'sw.js', 'version.js'}
    names = sorted(name for name in os.listdir(site)
                   if name not in made_here and os.path.isfile(os.path.join(site, name)))
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b'\0')
        with open(os.path.join(site, name), 'rb') as file:
            digest.update(hashlib.sha256(file.read()).digest())
    with open(template, encoding='utf-8') as file:
        text = file.read()
    version = digest.hexdigest()[:16]
    text = text.replace('@VERSION@', version)
    text = text.replace('@FILES@', json.dumps(['./', 'version.js'] + names))
    with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as file:
        file.write(text)
    with open(os.path.join(site, 'version.js'), 'w', encoding='utf-8') as file:
        file.write(f"self.GlyphBuild = '{version}';\n")


if __name__ == '__main__':
    main()
