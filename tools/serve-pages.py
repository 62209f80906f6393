#!/usr/bin/env python3
"""serve-pages.py DIR PORT: serves the browser pages in DIR on 127.0.0.1:PORT.

A text or .wasm file goes out gzip-compressed when the browser accepts it;
each compressed file is kept in memory until it changes.
A port already in use is one line and exit status 1, not a traceback.
"""
import errno
import functools
import gzip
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
    compressed = {}  # path -> (mtime_ns, size, gzip bytes)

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

    def gzipped(self, path):
        status = os.stat(path)
        kept = self.compressed.get(path)
        if kept and kept[0] == status.st_mtime_ns and kept[1] == status.st_size:
            return kept[2]
        with open(path, 'rb') as file:
            data = gzip.compress(file.read(), compresslevel=9, mtime=0)
        self.compressed[path] = (status.st_mtime_ns, status.st_size, data)
        return data

    def send_head(self):
        path = self.translate_path(self.path)
        if (os.path.isfile(path) and os.path.splitext(path)[1] in COMPRESSIBLE
                and self.accepts_gzip()):
            data = self.gzipped(path)
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Vary', 'Accept-Encoding')
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            return io.BytesIO(data)
        return super().send_head()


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
