#!/usr/bin/env python3
"""HTTP(S) server for the download tests, on 127.0.0.1 and a free port.

Prints the port on its first line, then serves until it is killed.
  httpserver.py DOCROOT LOGFILE [CERTFILE KEYFILE]

Paths:
  /files/NAME            the file DOCROOT/NAME; when only DOCROOT/NAME.endless exists,
                         a body that never ends, without a length
  /endless               a body that never ends, without a length
  /huge                  a body announced as 10 GiB, sent until the client hangs up
  /status/CODE           that status with a short body
  /redirect/N/NAME       N redirections, then /files/NAME
  /goto/URL              a redirection to URL
  /fail/K/CODE/NAME      K answers of status CODE, then /files/NAME
  /cut/NAME              first request: a longer body announced and cut off; then /files/NAME
  /slow/N                N bytes announced, one every 0.1 s
  /stall                 100 bytes announced, none sent
Every request is logged to LOGFILE as: path TAB value of the Via header.
"""
import os
import sys
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import localhttp  # noqa: E402

docroot, logfile = sys.argv[1], sys.argv[2]
counts = {}
lock = threading.Lock()


class Handler(localhttp.Handler):
    def send_body(self, code, body, length=None, extra=None):
        self.send_response(code)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
            self.wfile.flush()

    def endless(self, length=None):
        self.send_response(200)
        if length is not None:
            self.send_header("Content-Length", str(length))
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        chunk = b"<x>" + b" " * 65530 + b"</x>"
        try:
            while True:
                self.wfile.write(chunk)
        except OSError:
            pass  # the client hung up

    def serve_file(self, name):
        path = os.path.join(docroot, name)
        if not os.path.isfile(path) and os.path.isfile(path + ".endless"):
            return self.endless()
        if not os.path.isfile(path):
            return self.send_body(404, b"not found\n")
        with open(path, "rb") as f:
            self.send_body(200, f.read())

    def count(self):
        with lock:
            counts[self.path] = counts.get(self.path, 0) + 1
            return counts[self.path]

    def do_GET(self):
        self.log_request_line(logfile, "%s\t%s" % (self.path, self.headers.get("Via", "")))
        parts = self.path.split("/", 3)[1:]
        kind = parts[0]
        n = self.count()
        if kind == "files":
            return self.serve_file(self.path[len("/files/"):])
        if kind == "status":
            return self.send_body(int(parts[1]), b"status page\n")
        if kind == "redirect":
            left = int(parts[1])
            target = "/redirect/%d/%s" % (left - 1, parts[2]) if left > 1 else "/files/" + parts[2]
            return self.send_body(302, b"", extra={"Location": target})
        if kind == "goto":
            return self.send_body(302, b"", extra={"Location": self.path[len("/goto/"):]})
        if kind == "fail":
            k, code, name = self.path.split("/", 4)[2:]
            if n <= int(k):
                return self.send_body(int(code), b"failing\n")
            return self.serve_file(name)
        if kind == "cut":
            if n == 1:
                self.send_body(200, b"X" * 5000, length=100000)
                self.close_connection = True
                return
            return self.serve_file(self.path[len("/cut/"):])
        if kind == "endless":
            return self.endless()
        if kind == "huge":
            return self.endless(10 << 30)
        if kind == "slow":
            return self.trickle(int(parts[1]), b"s", 0.1)
        if kind == "stall":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.flush()
            time.sleep(60)
            return
        self.send_body(400, b"bad path\n")


localhttp.serve(Handler, sys.argv)
