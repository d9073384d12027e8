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
import http.server
import os
import ssl
import sys
import time

docroot, logfile = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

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
        with open(logfile, "a") as log:
            log.write(self.path + "\n")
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
            total = int(arg)
            self.send_response(200)
            self.send_header("Content-Length", str(total))
            self.end_headers()
            for _ in range(total):
                self.wfile.write(b" ")
                self.wfile.flush()
                time.sleep(0.5)
            return
        self.send_body(400, b"bad path\n", "text/plain")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that hang up are part of the tests


server = Server(("127.0.0.1", 0), Handler)
if len(sys.argv) > 4:
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(sys.argv[3], sys.argv[4])
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
