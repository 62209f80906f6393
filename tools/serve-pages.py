#!/usr/bin/env python3
"""serve-pages.py DIR PORT: serves the browser pages in DIR on 127.0.0.1:PORT.

A text or .wasm file goes out gzip-compressed when the browser accepts it;
each compressed file is kept in memory until it changes. Every file goes
out with an ETag made from its contents, and a browser asking with that tag
is told "304 Not Modified": a file rebuilt within the same second (or the
same tick of the file system's clock) is never taken for the one before.
There is no Last-Modified, whose whole seconds could not tell them apart.
A port already in use is one line and exit status 1, not a traceback.
"""
import errno
import functools
import gzip
import hashlib
import http.server
import io
import os
import sys

# What is worth compressing: the rest (the icons) is compressed already.
COMPRESSIBLE = {'.html', '.js', '.css', '.wasm', '.json', '.webmanifest', '.ico', '.txt'}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json'}
    compressed = {}  # path -> (digest of the file, gzip bytes)

    def log_message(self, format, *args):  # pylint: disable=redefined-builtin
        pass

    def end_headers(self):
        # A page checks for a new build on each load; the service worker
        # keeps the copies for offline use.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def accepts_gzip(self):
        for coding in self.headers.get('Accept-Encoding', '').split(','):
            name, _, params = coding.strip().partition(';')
            if name.strip().lower() == 'gzip' and params.replace(' ', '') != 'q=0':
                return True
        return False

    def gzipped(self, path, data, digest):
        kept = self.compressed.get(path)
        if kept and kept[0] == digest:
            return kept[1]
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        self.compressed[path] = (digest, packed)
        return packed

    def file_path(self):
        """The file a GET names (a folder's index.html once its address ends
        in a slash), or None for what the base class answers: a redirect to
        the folder's address with the slash, a listing, a 404."""
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split('?', 1)[0].split('#', 1)[0].endswith('/'):
                return None
            path = os.path.join(path, 'index.html')
        return path if os.path.isfile(path) else None

    def asked_for(self, tag):
        wanted = self.headers.get('If-None-Match')
        return wanted is not None and any(t.strip() in (tag, '*') for t in wanted.split(','))

    def send_head(self):
        path = self.file_path()
        if path is None:
            return super().send_head()
        with open(path, 'rb') as file:
            data = file.read()
        digest = hashlib.sha256(data).hexdigest()[:32]
        compressible = os.path.splitext(path)[1] in COMPRESSIBLE
        packed = compressible and self.accepts_gzip()
        tag = f'"{digest}-gzip"' if packed else f'"{digest}"'
        if self.asked_for(tag):
            self.send_response(304)
            self.send_header('ETag', tag)
            if compressible:
                self.send_header('Vary', 'Accept-Encoding')
            self.end_headers()
            return None
        if packed:
            data = self.gzipped(path, data, digest)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        if packed:
            self.send_header('Content-Encoding', 'gzip')
        if compressible:
            self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(len(data)))
        self.send_header('ETag', tag)
        self.end_headers()
        return io.BytesIO(data)


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        print('usage: serve-pages.py DIR PORT', file=sys.stderr)
        return 2
    directory, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(PageHandler, directory=directory)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f'Port {port} is in use; give another: ./web.sh PORT', file=sys.stderr)
            return 1
        print(f'Cannot serve on port {port}: {error.strerror}', file=sys.stderr)
        return 1
    print(f'Serving the pages at http://127.0.0.1:{port}/ (Ctrl+C ends)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
