#!/usr/bin/env python3
"""HTTP(S) server for the extension catalogue feed tests, on 127.0.0.1 and a free port.

Prints the port on its first line, then serves until it is killed.
  feedserver.py DOCROOT LOGFILE [CERTFILE KEYFILE]

Paths (any query is logged and otherwise ignored):
  /feed/NAME        the file DOCROOT/NAME as application/json
  /status/CODE      that status with a small HTML page
  /redirect/NAME    a redirection to /feed/NAME with the same query
  /big/N            a body of N bytes
  /slow/N           N bytes announced, one every 0.5 s
Every request is logged to LOGFILE as its path with the query, one per line.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import localhttp  # noqa: E402

docroot, logfile = sys.argv[1], sys.argv[2]


class Handler(localhttp.Handler):
    def send_body(self, code, body, kind="application/json", extra=None):
        self.send_response(code)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()

    def do_GET(self):
        self.log_request_line(logfile, self.path)
        path, _, query = self.path.partition("?")
        parts = path.split("/", 2)[1:]
        kind, arg = parts[0], parts[1] if len(parts) > 1 else ""
        if kind == "feed":
            name = os.path.join(docroot, arg)
            if not os.path.isfile(name):
                return self.send_body(404, b"<html><body>Not found</body></html>", "text/html")
            with open(name, "rb") as f:
                return self.send_body(200, f.read())
        if kind == "status":
            return self.send_body(int(arg), b"<html><head><title>Error</title></head><body>No</body></html>",
                                  "text/html")
        if kind == "redirect":
            return self.send_body(302, b"", extra={"Location": "/feed/" + arg + ("?" + query if query else "")})
        if kind == "big":
            return self.send_body(200, b"[" + b" " * (int(arg) - 2) + b"]")
        if kind == "slow":
            return self.trickle(int(arg), b" ", 0.5)
        self.send_body(400, b"bad path\n", "text/plain")


localhttp.serve(Handler, sys.argv)
