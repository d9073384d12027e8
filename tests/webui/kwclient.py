#!/usr/bin/python3
"""One request to the installer's web mode over its local socket.

    kwclient.py COMMAND [ATTR=VALUE]... [--body FILE] [--wait SECONDS]

Sends <request><command value="COMMAND" ATTR="VALUE".../>BODY</request>, where
BODY is the file's text (elements to put beside "command"), and prints the
answer's payload.  --wait retries the connection until the socket exists.

The socket is the one KW_WEB_UI_SOCKET names, else the web mode's own in
/tmp/kitwright_webui.XXXXXX/ (the newest that takes the connection).
"""

import errno
import glob
import os
import socket
import sys
import time
from xml.sax.saxutils import quoteattr


def candidates():
    named = os.environ.get("KW_WEB_UI_SOCKET")
    if named:
        return [named]
    found = []
    for path in glob.glob("/tmp/kitwright_webui.??????/socket"):
        try:
            found.append((os.lstat(path).st_mtime, path))
        except OSError:
            pass
    return [path for _, path in sorted(found, reverse=True)]


def connect():
    paths = candidates()
    if not paths:
        raise FileNotFoundError(errno.ENOENT, "no web mode socket in /tmp/kitwright_webui.*")
    for i, path in enumerate(paths):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.connect(path)
            return s
        except OSError:
            s.close()
            if i == len(paths) - 1:
                raise


def main():
    args = sys.argv[1:]
    body = ""
    wait = 0.0
    if "--body" in args:
        i = args.index("--body")
        with open(args[i + 1]) as f:
            body = f.read()
        del args[i:i + 2]
    if "--wait" in args:
        i = args.index("--wait")
        wait = float(args[i + 1])
        del args[i:i + 2]
    command, attrs = args[0], args[1:]
    text = '<request><command value=%s' % quoteattr(command)
    for a in attrs:
        name, value = a.split("=", 1)
        text += " %s=%s" % (name, quoteattr(value))
    text += " />" + body + "</request>"
    payload = text.encode()
    deadline = time.time() + wait
    while True:
        try:
            s = connect()
            break
        except OSError:
            if time.time() >= deadline:
                raise
            time.sleep(0.2)
    s.sendall(str(len(payload)).encode() + b"\n" + payload)
    data = b""
    while True:
        chunk = s.recv(65536)
        if not chunk:
            break
        data += chunk
    head, _, rest = data.partition(b"\n")
    sys.stdout.write(rest.decode(errors="replace"))
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
