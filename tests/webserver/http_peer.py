#!/usr/bin/python3
"""Loopback HTTP peers for the embedded server's tests.

  h11check FILE METHOD...      read answers in FILE as a strict HTTP/1.1 client that sent
                               the given methods in order; print one status per answer
  load PORT CLIENTS REQUESTS   CLIENTS concurrent keep-alive clients, REQUESTS each (a 404 and
                               /big?n=5000 alternately); print "ok" and the number of whole answers
  burst PORT N [CLOSED]        open N connections at once, (wait until the server closed CLOSED
                               of them,) send one request on each; print how many were answered,
                               how many were closed unanswered, and which: "oldest" (the
                               first opened), "newest" or "mixed"
  slowread PORT N TLS          fetch /big?n=N reading 8 KiB every 20 ms; print the byte count
  digest PORT PATH USER PASS   digest-login checks against PATH; one "name status" line per check
  requests-digest URL USER PASS  python3 requests with HTTPDigestAuth; prints the status
  guessers PORT PREFIX N SECONDS USER  N clients from PREFIX1..PREFIXN post wrong passwords for USER
                               to https://127.0.0.1:PORT/ one after another for SECONDS; print
                               "failed F busy B other O": the failed-login answers, the logins
                               answered busy (503) and any other answers
  drip PORT PATH LENGTH PAUSE  post LENGTH body bytes to PATH one every PAUSE seconds; print the
                               seconds until the server closed the connection
  abandon PORT PID N           what a browser does to a busy TLS server: with the server stopped
                               (SIGSTOP to PID), give up N connections in their TLS handshake and
                               open a new one; then let it go on.  Print "new STATUS" for a request
                               on the new connection and "kept STATUS" for one on a connection that
                               was idle since before
  refused PORT PATH LENGTH TLS  post a LENGTH body to PATH, still sending it in 16 KiB parts for
                               a second after the answer came; print its status line (or "error"
                               and what the socket said) and whether sending failed
  crowd PORT COOKIE KIND ADDRESS...  a logged-in browser (127.0.0.1, session COOKIE) keeps an idle
                               TLS connection after fetching a style sheet; 32 TLS connections from
                               each ADDRESS then hold their slots: "silent" sends nothing, "hello"
                               one byte of a TLS handshake, "head" a whole handshake and one byte of
                               a request head; then a new client (127.0.0.2) fetches the style sheet
                               and the browser fetches it again on its idle connection.  Print
                               "new STATUS" and "browser STATUS" (or "closed")
  bodies PORT COOKIE PATH LENGTH SEND N  N TLS clients (25 from each of 127.0.4.1, .2, ...) post
                               to PATH at once, announcing LENGTH body bytes and sending SEND of
                               them with the head, with the session COOKIE ("-": none); a second
                               later the status of each answer so far, then each ends its sending
                               side.  Print "403 A 503 B waiting C other D" and "dropped E of N":
                               the waiting requests the server closed within 3 s of their end
  pipeline PORT TLS IN OUT     send the bytes of file IN on one connection (TLS when 1) while
                               reading the answers; write what came to file OUT and print
                               "closed" when the server closed the connection within 60 s,
                               "reset" when it reset it, else "open"
  stall PORT N SECONDS          N networks (127.A.B.1, none of them 127.0.0.0/24) hold one connection
                               each with the first byte of a TLS handshake, and dial again those the
                               server closed, for SECONDS or until standard input ends; print
                               "held N" once all were dialled
  handful PORT COOKIE N PATH... as "stall" for N networks, then a browser on 127.0.0.1 with the
                               session COOKIE ("-": none) opens one TLS connection per PATH at once
                               and fetches each PATH on its own; print one status line (or
                               "closed") per PATH
  idle PORT COOKIE N            a logged-in browser's N idle TLS connections (32 from each of
                               127.4.0.1, 127.4.1.1, ...), one after another: each fetches the
                               style sheet with the session COOKIE and stays open; print "served S
                               closed C" once all were tried, then close them
  headfirst PORT COOKIE PATH LENGTH  post a head announcing LENGTH body bytes, with the session
                               COOKIE ("-": none), and send no body: print the answer's status line
                               within 3 s, or "waiting"
"""
import hashlib
import re
import asyncio
import socket
import ssl
import sys
import time

import h11


def h11check(path, methods):
    data = open(path, "rb").read()
    conn = h11.Connection(h11.CLIENT)
    out = []
    for m in methods:
        if conn.our_state is h11.MUST_CLOSE or conn.their_state is h11.MUST_CLOSE:
            raise SystemExit("answer after a must-close answer")
        conn.send(h11.Request(method=m, target="/", headers=[("Host", "x")]))
        conn.send(h11.EndOfMessage())
        status = None
        while True:
            ev = conn.next_event()
            if ev is h11.NEED_DATA:
                if not data:
                    conn.receive_data(b"")
                    ev = conn.next_event()
                    if ev is h11.NEED_DATA or isinstance(ev, h11.ConnectionClosed):
                        raise SystemExit("answer cut short")
                else:
                    conn.receive_data(data)
                    data = b""
                    continue
            if isinstance(ev, h11.Response):
                status = ev.status_code
            if isinstance(ev, h11.EndOfMessage):
                break
        out.append(str(status))
        if conn.our_state is h11.DONE and conn.their_state is h11.DONE:
            conn.start_next_cycle()
    if data.strip():
        raise SystemExit("bytes after the last answer: %r" % data[:80])
    print(" ".join(out))


async def one_client(port, requests, counts):
    reader, writer = await asyncio.open_connection("127.0.0.1", port)
    for i in range(requests):
        path = "/missing" if i % 2 == 0 else "/big?n=5000"
        writer.write(("GET %s HTTP/1.1\r\nHost: x\r\n\r\n" % path).encode())
        await writer.drain()
        head = await reader.readuntil(b"\r\n\r\n")
        length = 0
        for line in head.split(b"\r\n"):
            if line.lower().startswith(b"content-length:"):
                length = int(line.split(b":")[1])
        body = await reader.readexactly(length)
        want = 12 if i % 2 == 0 else 5000
        if len(body) != want:
            raise RuntimeError("short body")
        counts[0] += 1
    writer.close()


async def load(port, clients, requests):
    counts = [0]
    await asyncio.gather(*(one_client(port, requests, counts) for _ in range(clients)))
    print("ok", counts[0])


def burst(port, n, closed_first=0):
    socks = []
    for _ in range(n):
        s = socket.create_connection(("127.0.0.1", port))
        socks.append(s)
    # Opening them takes seconds on a busy machine (a full accept queue drops
    # connects until they are sent again); the server takes the last ones in
    # later.  Before any request goes, wait until it closed the given number
    # to make room, so that what it does with requests does not race what it
    # does with the table.
    deadline = time.monotonic() + 60
    if closed_first:
        import select
        poller = select.poll()
        for s in socks:
            poller.register(s, select.POLLIN | select.POLLHUP | select.POLLERR)
        gone = set()
        while len(gone) < closed_first and time.monotonic() < deadline:
            for fd, _ in poller.poll(1000):
                gone.add(fd)
                poller.unregister(fd)
    for s in socks:
        try:
            s.sendall(b"GET /missing HTTP/1.0\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError):
            pass
    deadline = time.monotonic() + 120
    answered = closed = 0
    unanswered = []
    for i, s in enumerate(socks):
        data = b""
        try:
            while True:
                s.settimeout(max(deadline - time.monotonic(), 0.1))
                d = s.recv(4096)
                if not d:
                    break
                data += d
        except (ConnectionResetError, socket.timeout):
            pass
        if data.startswith(b"HTTP/1.1 404"):
            answered += 1
        elif not data:
            closed += 1
            unanswered.append(i)
        s.close()
    which = ("oldest" if unanswered == list(range(closed)) else
             "newest" if unanswered == list(range(n - closed, n)) else "mixed")
    print(answered, closed, which)


def connect(port, tls):
    """A loopback connection, in TLS without checking the server's certificate when tls."""
    s = socket.create_connection(("127.0.0.1", port))
    if not tls:
        return s
    ctx = ssl.create_default_context()
    ctx.check_hostname = False
    ctx.verify_mode = ssl.CERT_NONE
    return ctx.wrap_socket(s)


def abandon(port, pid, n):
    import os
    import signal
    def get(s):
        s.sendall(b"GET /x HTTP/1.1\r\nHost: x\r\n\r\n")
        data = b""
        while b"\r\n\r\n" not in data:
            part = s.recv(4096)
            if not part:
                return "closed"
            data += part
        head, body = data.split(b"\r\n\r\n", 1)
        length = re.search(rb"(?i)\r\ncontent-length: *(\d+)", head)
        while length and len(body) < int(length.group(1)):
            part = s.recv(4096)
            if not part:
                return "closed"
            body += part
        return head.split(b"\r\n", 1)[0].decode("latin-1")
    kept = connect(port, True)
    get(kept)
    os.kill(pid, signal.SIGSTOP)
    try:
        ctx = ssl.create_default_context()
        ctx.check_hostname = False
        ctx.verify_mode = ssl.CERT_NONE
        for _ in range(n):
            raw = socket.create_connection(("127.0.0.1", port))
            tls = ctx.wrap_socket(raw, do_handshake_on_connect=False)
            tls.setblocking(False)
            try:
                tls.do_handshake()  # sends the ClientHello, then waits for the server
            except ssl.SSLWantReadError:
                pass
            tls.close()
        new = socket.create_connection(("127.0.0.1", port))
    finally:
        os.kill(pid, signal.SIGCONT)
    new = ctx.wrap_socket(new)
    new.settimeout(10)
    print("new", get(new))
    kept.settimeout(10)
    try:
        print("kept", get(kept))
    except OSError as e:
        print("kept error", e)


def slowread(port, n, tls):
    s = connect(port, tls)
    s.sendall(("GET /big?n=%d HTTP/1.1\r\nHost: x\r\n\r\n" % n).encode())
    data = b""
    s.settimeout(20)
    whole = None  # the answer's length once its head is in: the connection stays open after it
    while whole is None or len(data) < whole:
        try:
            d = s.recv(8192)
        except ssl.SSLZeroReturnError:
            break
        if not d:
            break
        data += d
        if whole is None and b"\r\n\r\n" in data:
            head = data.split(b"\r\n\r\n", 1)[0]
            length = re.search(rb"(?i)\r\ncontent-length: *(\d+)", head)
            if length:
                whole = len(head) + 4 + int(length.group(1))
        time.sleep(0.02)
    body = data.split(b"\r\n\r\n", 1)[1]
    ok = all(body[i] == ord("a") + i % 26 for i in range(0, len(body), 997))
    print(len(body), "pattern-ok" if ok else "pattern-bad")


def raw(port, text):
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(text.encode())
    s.settimeout(10)
    data = b""
    while True:
        d = s.recv(65536)
        if not d:
            break
        data += d
    s.close()
    return data.decode("latin-1")


def md5(t):
    return hashlib.md5(t.encode()).hexdigest()


def challenge(port, path, method="GET"):
    a = raw(port, "%s %s HTTP/1.0\r\nContent-Length: 0\r\n\r\n" % (method, path))
    m = re.search(r'WWW-Authenticate: Digest qop="auth", realm="([^"]*)", nonce="([^"]*)"', a)
    return m.group(1), m.group(2)


def authorization(user, realm, pw, method, uri, nonce, nc="00000001", cnonce="abcdef", qop="auth", upper=False,
                  cut=False):
    ha1 = md5("%s:%s:%s" % (user, realm, pw))
    ha2 = md5("%s:%s" % (method, uri))
    if qop:
        resp = md5("%s:%s:%s:%s:%s:%s" % (ha1, nonce, nc, cnonce, qop, ha2))
        extra = ', qop=%s, nc=%s, cnonce="%s"' % (qop, nc, cnonce)
    else:
        resp = md5("%s:%s:%s" % (ha1, nonce, ha2))
        extra = ""
    if upper:
        resp = resp.upper()
    if cut:
        resp = resp[:31]
    return 'Digest username="%s", realm="%s", nonce="%s", uri="%s", response="%s"%s' % (
        user, realm, nonce, uri, resp, extra)


def status(port, method, path, auth):
    a = raw(port, "%s %s HTTP/1.0\r\nAuthorization: %s\r\n\r\n" % (method, path, auth))
    return a.split(" ", 2)[1] + (" stale" if "stale=true" in a else "")


def digest(port, path, user, pw):
    realm, nonce = challenge(port, path)
    print("good", status(port, "GET", path, authorization(user, realm, pw, "GET", path, nonce)))
    print("reused-nc", status(port, "GET", path, authorization(user, realm, pw, "GET", path, nonce)))
    print("next-nc", status(port, "GET", path, authorization(user, realm, pw, "GET", path, nonce, nc="00000002")))
    realm, nonce = challenge(port, path)
    print("other-uri", status(port, "GET", path, authorization(user, realm, pw, "GET", path + "?x", nonce)))
    print("wrong-password", status(port, "GET", path, authorization(user, realm, pw + "x", "GET", path, nonce)))
    forged = nonce.split(".")[0] + ".0011223344556677." + "0" * 32
    print("forged-nonce", status(port, "GET", path, authorization(user, realm, pw, "GET", path, forged)))
    print("cut-response", status(port, "GET", path, authorization(user, realm, pw, "GET", path, nonce, cut=True)))
    print("upper-response", status(port, "GET", path, authorization(user, realm, pw, "GET", path, nonce, upper=True)))
    print("other-realm", status(port, "GET", path, authorization(user, realm + "x", pw, "GET", path, nonce)))
    realm, nonce = challenge(port, path)
    no_qop = authorization(user, realm, pw, "GET", path, nonce, qop=None)
    print("no-qop", status(port, "GET", path, no_qop))
    print("no-qop-again", status(port, "GET", path, no_qop))


def requests_digest(url, user, pw):
    import requests
    from requests.auth import HTTPDigestAuth
    print(requests.get(url, auth=HTTPDigestAuth(user, pw), timeout=10).status_code)


def guessers(port, prefix, n, seconds, user):
    import http.client
    import threading
    end = time.time() + seconds
    counts = {"failed": 0, "busy": 0, "other": 0}
    lock = threading.Lock()
    body = "login=%s&password=not-the-password&login_locale=en_US" % user
    # One context for all: making one reads the system's certificates, which on
    # a busy machine took more of the guessers' time than their guesses.
    ctx = ssl.create_default_context()
    ctx.check_hostname = False
    ctx.verify_mode = ssl.CERT_NONE

    def guess(address):
        while time.time() < end:
            conn = http.client.HTTPSConnection("127.0.0.1", port, source_address=(address, 0), context=ctx,
                                               timeout=max(0.5, end - time.time()))
            try:
                conn.request("POST", "/", body=body, headers={"Content-Type": "application/x-www-form-urlencoded"})
                answer = conn.getresponse()
                text = answer.read()
                key = "failed" if b"Unable to log you in" in text else "busy" if answer.status == 503 else "other"
                with lock:
                    counts[key] += 1
            except OSError:
                pass  # unanswered when the time ran out
            finally:
                conn.close()

    threads = [threading.Thread(target=guess, args=(prefix + str(i),), daemon=True) for i in range(1, n + 1)]
    for t in threads:
        t.start()
    for t in threads:
        t.join(seconds + 2)
    print("failed %(failed)d busy %(busy)d other %(other)d" % counts)


def drip(port, path, length, pause):
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(("POST %s HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n\r\n" % (path, length)).encode())
    start = time.time()
    s.settimeout(pause)
    for _ in range(length):
        try:
            s.sendall(b"a")
            if s.recv(1) == b"":
                break
        except socket.timeout:
            continue
        except OSError:
            break
    print("%.0f" % (time.time() - start))


def refused(port, path, length, tls):
    s = connect(port, tls)
    s.sendall(("POST %s HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n\r\n" % (path, length)).encode())
    part = b"a" * 16384
    sent = 0
    start = time.time()
    # The body goes on after the server has answered: a server that closes on
    # the unread rest resets the connection under the answer.
    failed = ""
    try:
        while sent < length and time.time() - start < 1:
            s.sendall(part[: min(len(part), length - sent)])
            sent += len(part)
            time.sleep(0.01)
    except OSError as e:
        failed = " (sending failed: %s)" % e
    data = b""
    s.settimeout(10)
    try:
        while True:
            d = s.recv(65536)
            if not d:
                break
            data += d
    except (OSError, ssl.SSLError) as e:
        if not data:
            print("error", e)
            return
    print(data.split(b"\r\n", 1)[0].decode("latin-1") + failed)


TLS_CONTEXT = []


def tls_context():
    """One client context for every connection (making one per connection reads the CA store each time)."""
    if not TLS_CONTEXT:
        ctx = ssl.create_default_context()
        ctx.check_hostname = False
        ctx.verify_mode = ssl.CERT_NONE
        TLS_CONTEXT.append(ctx)
    return TLS_CONTEXT[0]


def status_of(s, timeout):
    """The status line of the answer on s within the time, "closed" when the server closed, or None."""
    s.settimeout(timeout)
    data = b""
    try:
        while b"\r\n" not in data:
            part = s.recv(4096)
            if not part:
                return "closed"
            data += part
    except (socket.timeout, ssl.SSLWantReadError):
        return None if not data else data.decode("latin-1")
    except (OSError, ssl.SSLError):
        return "closed"
    return data.split(b"\r\n", 1)[0].decode("latin-1")


def fetch_on(s, path, cookie):
    """GET path on a kept connection and read the answer by its length; its status line or "closed"."""
    head = "GET %s HTTP/1.1\r\nHost: x\r\n" % path
    if cookie != "-":
        head += "Cookie: sessionID=%s\r\n" % cookie
    try:
        s.sendall((head + "\r\n").encode())
        s.settimeout(10)
        data = b""
        while b"\r\n\r\n" not in data:
            part = s.recv(65536)
            if not part:
                return "closed"
            data += part
        top, body = data.split(b"\r\n\r\n", 1)
        length = re.search(rb"(?i)\r\ncontent-length: *(\d+)", top)
        while length and len(body) < int(length.group(1)):
            part = s.recv(65536)
            if not part:
                return "closed"
            body += part
        return top.split(b"\r\n", 1)[0].decode("latin-1")
    except (OSError, ssl.SSLError):
        return "closed"


def dial(port, source, tls=True):
    family = socket.AF_INET6 if ":" in source else socket.AF_INET
    raw = socket.socket(family, socket.SOCK_STREAM)
    raw.bind((source, 0))
    raw.connect(("::1" if family == socket.AF_INET6 else "127.0.0.1", port))
    return tls_context().wrap_socket(raw) if tls else raw


def crowd(port, cookie, kind, addresses):
    browser = dial(port, "127.0.0.1")
    first = fetch_on(browser, "/css/style.css", cookie)
    held = []
    used = time.time()
    for address in addresses:
        # On a loaded machine the crowd takes a while: the browser uses its
        # connection now and then, as a browser on its page would, so that
        # the server's wait for a next request does not end it meanwhile.
        if time.time() - used > 8 and first.startswith("HTTP/1.1 200"):
            first = fetch_on(browser, "/css/style.css", cookie)
            used = time.time()
        for _ in range(32):
            try:
                if kind == "head":
                    s = dial(port, address)
                    s.sendall(b"G")
                else:
                    s = dial(port, address, tls=False)
                    if kind == "hello":
                        s.sendall(b"\x16")
                held.append(s)
            except (OSError, ssl.SSLError):
                pass  # closed for room before its handshake ended
    time.sleep(3)
    try:
        new = fetch_on(dial(port, "127.0.0.2"), "/css/style.css", "-")
    except (OSError, ssl.SSLError) as e:
        new = "error %s" % e
    print("new", new)
    print("browser", fetch_on(browser, "/css/style.css", cookie) if first.startswith("HTTP/1.1 200") else "first " + first)
    for s in held:
        s.close()


def bodies(port, cookie, path, length, send, n):
    import threading
    head = "POST %s HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n" % (path, length)
    if cookie != "-":
        head += "Cookie: sessionID=%s\r\n" % cookie
    request = (head + "\r\n").encode() + b"a" * send
    conns = [None] * n

    def post(i):
        try:
            s = dial(port, "127.0.4.%d" % (1 + i // 25))
            conns[i] = s
            s.settimeout(60)
            s.sendall(request)
        except (OSError, ssl.SSLError):
            pass  # refused, or answered and closed while sending

    threads = [threading.Thread(target=post, args=(i,), daemon=True) for i in range(n)]
    for t in threads:
        t.start()
    for t in threads:
        t.join(90)
    time.sleep(1)
    counts = {"403": 0, "503": 0, "waiting": 0, "other": 0}
    waiting = []
    for s in conns:
        st = status_of(s, 0.05) if s is not None else "closed"
        key = "waiting" if st is None else st[9:12] if st.startswith("HTTP/1.1 ") else "other"
        counts[key if key in counts else "other"] += 1
        if st is None:
            waiting.append(s)
    print("403 %(403)d 503 %(503)d waiting %(waiting)d other %(other)d" % counts)
    # What was sent has reached the server's side (a loaded machine may take a while), then each ends.
    import fcntl
    import termios
    until = time.time() + 60
    while time.time() < until and any(outq(s, fcntl, termios) > 0 for s in waiting):
        time.sleep(0.2)
    for s in waiting:
        try:
            s.shutdown(socket.SHUT_WR)
        except OSError:
            pass
    end = time.time() + 3
    dropped = 0
    for s in waiting:
        if status_of(s, max(0.01, end - time.time())) is not None:
            dropped += 1
    print("dropped %d of %d" % (dropped, len(waiting)))
    for s in conns:
        if s is not None:
            s.close()


def outq(s, fcntl, termios):
    """Bytes the socket has sent that the other side has not acknowledged yet."""
    import struct
    return struct.unpack("i", fcntl.ioctl(s.fileno(), termios.TIOCOUTQ, b"\0\0\0\0"))[0]


def headfirst(port, cookie, path, length):
    s = dial(port, "127.0.0.1")
    head = "POST %s HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n" % (path, length)
    if cookie != "-":
        head += "Cookie: sessionID=%s\r\n" % cookie
    s.sendall((head + "\r\n").encode())
    st = status_of(s, 3)
    print(st if st is not None else "waiting")
    s.close()


def pipeline(port, tls, source, target):
    import select
    data = open(source, "rb").read()
    s = connect(port, tls)
    # Sends as fast as the server takes the bytes while reading what comes,
    # on one thread (a TLS connection is not to be used from two at once).
    s.setblocking(False)
    sent = 0
    got = b""
    closed = False
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if sent < len(data):
            try:
                sent += s.send(data[sent:sent + 65536])
            except (BlockingIOError, ssl.SSLWantWriteError, ssl.SSLWantReadError):
                pass
            except OSError:
                sent = len(data)
        try:
            d = s.recv(65536)
        except (BlockingIOError, ssl.SSLWantReadError):
            select.select([s], [s] if sent < len(data) else [], [], 0.01)
            continue
        except ssl.SSLZeroReturnError:
            closed = True
            break
        except OSError:
            closed = None
            break
        if not d:
            closed = True
            break
        got += d
    open(target, "wb").write(got)
    print("reset" if closed is None else "closed" if closed else "open")


def stall_address(i):
    """The i-th stalling network's address: 127.A.B.1, never in 127.0.0.0/24."""
    i += 256
    return "127.%d.%d.1" % (i // 256, i % 256)


def raise_file_limit():
    import resource
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))


def stall_one(port, i):
    try:
        s = dial(port, stall_address(i), tls=False)
        s.sendall(b"\x16")
        return s
    except OSError:
        return None


def stalled(held):
    """The indexes of the held connections the server closed."""
    gone = []
    for i, s in enumerate(held):
        if s is None:
            gone.append(i)
            continue
        try:
            if s.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b"":
                gone.append(i)
        except BlockingIOError:
            pass
        except OSError:
            gone.append(i)
    return gone


def stall(port, n, seconds):
    import select
    raise_file_limit()
    held = [stall_one(port, i) for i in range(n)]
    print("held", n, flush=True)
    until = time.time() + seconds
    while time.time() < until:
        r, _, _ = select.select([sys.stdin], [], [], 1)
        if r and not sys.stdin.readline():
            break
        for i in stalled(held):
            if held[i] is not None:
                held[i].close()
            held[i] = stall_one(port, i)
    for s in held:
        if s is not None:
            s.close()


def handful(port, cookie, n, paths):
    raise_file_limit()
    held = [stall_one(port, i) for i in range(n)]
    # A browser's connections for one page: opened at once, each handshake
    # made once all are open.  The server takes them after the stalled ones
    # (its queue of connections to accept is first come, first taken).
    raws = []
    for _ in paths:
        raw = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        raw.bind(("127.0.0.1", 0))
        raw.connect(("127.0.0.1", port))
        raws.append(raw)
    for raw, path in zip(raws, paths):
        try:
            print(fetch_on(tls_context().wrap_socket(raw), path, cookie))
        except (OSError, ssl.SSLError):
            print("closed")
    for s in held:
        if s is not None:
            s.close()


def spare(port, cookie, n, room, path):
    """A browser's spare connection: its TLS handshake made, nothing sent on
    it yet, as browsers open them ahead of their requests.  Then n networks
    each hold a stalled handshake, more than the table has room for; once the
    server has closed `room` of them (or a minute has passed), the spare one
    asks for the path: its status line, or "closed"."""
    raise_file_limit()
    browser = dial(port, "127.0.0.1")
    held = [stall_one(port, i) for i in range(n)]
    until = time.time() + 60
    while len(stalled(held)) < room and time.time() < until:
        time.sleep(0.05)
    print(fetch_on(browser, path, cookie))
    for s in held:
        if s is not None:
            s.close()


def idle(port, cookie, n):
    raise_file_limit()
    held, served = [], 0
    for i in range(n):
        try:
            s = dial(port, "127.4.%d.1" % (i // 32))
            held.append(s)
            served += fetch_on(s, "/css/style.css", cookie).startswith("HTTP/1.1 200")
        except (OSError, ssl.SSLError):
            pass  # closed for room before its handshake ended
    print("served", served, "closed", n - served, flush=True)
    for s in held:
        s.close()


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "h11check":
        h11check(sys.argv[2], sys.argv[3:])
    elif cmd == "load":
        asyncio.run(load(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])))
    elif cmd == "burst":
        burst(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]) if len(sys.argv) > 4 else 0)
    elif cmd == "digest":
        digest(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5])
    elif cmd == "requests-digest":
        requests_digest(sys.argv[2], sys.argv[3], sys.argv[4])
    elif cmd == "guessers":
        guessers(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), float(sys.argv[5]), sys.argv[6])
    elif cmd == "drip":
        drip(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), float(sys.argv[5]))
    elif cmd == "abandon":
        abandon(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    elif cmd == "refused":
        refused(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), sys.argv[5] == "1")
    elif cmd == "crowd":
        crowd(int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5:])
    elif cmd == "bodies":
        bodies(int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7]))
    elif cmd == "idle":
        idle(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]))
    elif cmd == "headfirst":
        headfirst(int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5]))
    elif cmd == "pipeline":
        pipeline(int(sys.argv[2]), sys.argv[3] == "1", sys.argv[4], sys.argv[5])
    elif cmd == "stall":
        stall(int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]))
    elif cmd == "spare":
        spare(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), int(sys.argv[5]), sys.argv[6])
    elif cmd == "handful":
        handful(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), sys.argv[5:])
    elif cmd == "slowread":
        slowread(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "1")
