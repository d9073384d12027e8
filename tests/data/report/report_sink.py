# A report endpoint for tests: records each POST (request line, the utility's
# headers and the body) into OUT.N and answers 200, or 500 for the path /fail.
# Prints its port, then serves COUNT requests on 127.0.0.1.
import http.server
import sys

out, count = sys.argv[1], int(sys.argv[2])
seen = 0


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        global seen
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with open("%s.%d" % (out, seen), "wb") as f:
            f.write(("%s %s\n" % (self.command, self.path)).encode())
            for name in ("Content-Type", "X-Kitwright-Action", "X-Kitwright-Product-Version"):
                f.write(("%s: %s\n" % (name, self.headers.get(name))).encode())
            f.write(b"\n" + body)
        seen += 1
        self.send_response(500 if self.path == "/fail" else 200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
server.timeout = 30
print(server.server_address[1], flush=True)
for _ in range(count):
    server.handle_request()
