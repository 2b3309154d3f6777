"""Serves build/web (or the given folder) on 127.0.0.1, compressed: a file the client accepts
gzip for goes out gzipped when that makes it smaller (kept in memory by path and change time).

Usage: web-serve.py DIR [PORT]
"""

import functools
import gzip
import http.server
import os
import sys


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".json": "application/json",
    }
    compressed = {}  # (path, mtime) -> gzipped bytes, or None where gzip does not help

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().send_head()
        body = self.gzipped(path)
        if body is None:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        self.body = body
        return None

    def do_GET(self):
        self.body = None
        super().do_GET()
        if self.body is not None:
            self.wfile.write(self.body)

    def do_HEAD(self):
        self.body = None
        super().do_HEAD()

    @classmethod
    def gzipped(cls, path):
        key = (path, os.stat(path).st_mtime_ns)
        if key not in cls.compressed:
            with open(path, "rb") as file:
                data = file.read()
            packed = gzip.compress(data, 6)
            cls.compressed[key] = packed if len(packed) < len(data) * 0.9 else None
        return cls.compressed[key]


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(CompressingHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"web: serving http://127.0.0.1:{port}/ (Ctrl-C stops)", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
