#!/usr/bin/env python3
# stalling_server.py PORT PATTERN ACTION NAME: serves the working directory on
# 127.0.0.1:PORT; a request whose path matches PATTERN first touches
# /tmp/at-NAME, then is answered 503 (ACTION "busy") or after a minute
# (ACTION "slow").  The cancellation scenes signal the program once the file
# exists, so the signal falls while the program waits at that point.
import http.server
import re
import sys
import time

port, pattern, action, name = sys.argv[1:5]


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if re.search(pattern, self.path):
            open("/tmp/at-" + name, "w").close()
            if action == "busy":
                self.send_error(503)
                return
            time.sleep(60)
        super().do_GET()

    def log_message(self, *args):
        pass


http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), Handler).serve_forever()
