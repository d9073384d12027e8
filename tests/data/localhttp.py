"""What the tests' HTTP(S) servers share (imported by download/httpserver.py
and extcatalog/feedserver.py).

A server started with DOCROOT LOGFILE [CERTFILE KEYFILE] serves on 127.0.0.1
and a free port (TLS when the certificate and key are given), prints the port
on its first line, appends a line per request to LOGFILE and serves until it is
killed.
"""
import http.server
import ssl
import threading
import time

_log_lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def log_request_line(self, logfile, line):
        """Appends the line to the request log (LOGFILE)."""
        with _log_lock, open(logfile, "a") as log:
            log.write(line + "\n")

    def trickle(self, total, byte, pause):
        """Announces TOTAL bytes and sends them one at a time, PAUSE seconds apart."""
        self.send_response(200)
        self.send_header("Content-Length", str(total))
        self.end_headers()
        for _ in range(total):
            self.wfile.write(byte)
            self.wfile.flush()
            time.sleep(pause)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that hang up are part of the tests


def serve(handler, argv):
    """Serves with HANDLER as the arguments DOCROOT LOGFILE [CERTFILE KEYFILE] ask."""
    server = Server(("127.0.0.1", 0), handler)
    if len(argv) > 4:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(argv[3], argv[4])
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()
