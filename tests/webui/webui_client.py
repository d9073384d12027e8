#!/usr/bin/python3
"""A client of the web UI's local socket for the transport tests.

    webui_client.py --socket PATH [--payload TEXT | --raw TEXT] [--bytewise] [--after read|close|hold]

Connects to the socket at PATH and prints "connected".  Sends the
payload framed (length, line feed, text) or the raw text as it stands
(backslash escapes decoded), all at once or one byte per write.  Then:
read     reads to the end of the stream and prints "received N" and the bytes;
close    closes at once without reading;
hold     keeps the connection open and silent until standard input closes.
"""

import argparse
import codecs
import socket
import sys
import time



def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--socket", required=True)
    ap.add_argument("--payload")
    ap.add_argument("--raw")
    ap.add_argument("--bytewise", action="store_true")
    ap.add_argument("--after", default="read", choices=["read", "close", "hold"])
    args = ap.parse_args()

    if args.raw is not None:
        data = codecs.decode(args.raw, "unicode_escape").encode("latin-1")
    else:
        payload = (args.payload or "").encode()
        data = str(len(payload)).encode() + b"\n" + payload

    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(args.socket)
    print("connected", flush=True)
    if args.bytewise:
        for i in range(len(data)):
            s.send(data[i:i + 1])
            time.sleep(0.002)
    else:
        s.sendall(data)

    if args.after == "close":
        s.close()
        print("closed", flush=True)
        return
    if args.after == "hold":
        sys.stdin.read()
        s.close()
        return
    got = b""
    while True:
        try:
            chunk = s.recv(65536)
        except ConnectionResetError:
            break
        if not chunk:
            break
        got += chunk
    sys.stdout.write("received %d\n" % len(got))
    sys.stdout.flush()
    sys.stdout.buffer.write(got)
    sys.stdout.flush()


if __name__ == "__main__":
    main()
