#!/usr/bin/python3
"""Wrong-password logins from many connections, as an attacker floods the web login.

  login_flood.py [--stall] PORT SECONDS CONNECTIONS ADDRESS...

From each ADDRESS (IPv4, or IPv6 to ::1), CONNECTIONS TLS connections to the
web mode on PORT, each sending 40 pipelined login posts with wrong passwords
for root and reading the answers; a connection the server closes (or resets)
is opened again at once.  Ends after SECONDS, or at SIGTERM, and prints
"connections C failed F busy B other O": the connections opened, the answers
that said the login failed, the 503 answers, any other answers.  Once every
connection has been opened it prints "ready".

With --stall, each connection sends only the start of a TLS handshake and then
nothing, until the server closes it, and is opened again at once: a client
that holds its connections without ever making a request.

  login_flood.py --fresh RATE HOLD PORT SECONDS KIND [AHEAD [UNTIL]]

RATE times a second a TLS connection from an address not used before sends
one wrong-password login, reads its answer and closes after HOLD seconds
(also when unanswered): a guesser with many networks.  KIND: "nets", an
IPv4 /24 each (127.X.Y.1, X from 1); "sites", an IPv6 /48 each
(2001:db8:N::1, which needs 2001:db8::/32 routed to lo as local); "own", the
addresses 127.0.0.2-127.0.0.199 in turn (the administrator's /24); "tens",
addresses spread over 32 /16s of 10/8 (10.N.X.Y, N from 1 to 32, which needs
10.0.0.0/8 routed to lo as local).  Prints "ready" after the first HOLD
seconds, and at the end the counts as above.  With AHEAD, AHEAD such logins
come first (200 a second at most), each held until the end; "ready" is printed
once all of them have sent their login, and the stream starts then.  With
UNTIL, a file name, the held logins go on past AHEAD, at the same pace, until
that file exists: the scene makes it once the server is in the state it waits
for (a full table; on a loaded machine the first of them may be answered and
closed before the last are sent).

  login_flood.py --full PORT SECONDS HELD HELD_NETS NEW_NETS TOTAL

A table kept full from many coarse networks of 10/8 (which needs 10.0.0.0/8
routed to lo as local).  First HELD wrong-password logins (200 a second at
most), the n-th from 10.A.B.1 with A the (n % count)-th /16 of HELD_NETS and B
= n // count: about HELD / count from each /16, each from a /24 of its own;
each is held until the end, or until the server closes it.  Once all of them
have sent their login it prints "ready", and sends no login after: from then
on plain TCP connections that send nothing, each from an address not used
before in the /16s of NEW_NETS (10.A.100.1 and on, the /16s in turn), are
opened as soon as the held logins and these together are fewer than TOTAL,
each closed by the attacker after 1.5 s (or at once when the server closes
it).  HELD_NETS and NEW_NETS are ranges of the second byte, "FIRST-LAST".
At the end it prints the counts as above and "plain P": the plain
connections opened.
"""
import asyncio
import os
import re
import signal
import socket
import ssl
import sys
import time

PIPELINED = 40


def request(n):
    body = "login=root&password=not-the-password-%d&login_locale=en_US" % n
    return ("POST / HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: %d\r\n\r\n%s" % (len(body), body)).encode()


STATUS = re.compile(rb"HTTP/1\.1 (\d{3}) ")


STOP = []  # set at SIGTERM: a cancellation that asyncio.wait_for swallows still ends the loops


# The record header of a handshake of 512 bytes, and its first four.
STALLED_HELLO = b"\x16\x03\x01\x02\x00\x01\x00\x01\xfc"


async def read_into(reader, data, end):
    """Adds what the server sends to data until it closes, the end or STOP."""
    while time.time() < end and not STOP:
        part = await asyncio.wait_for(reader.read(65536), max(0.1, end - time.time()))
        if not part:
            return
        data += part


def count_answers(data, counts):
    """Counts the answers in what one connection got: refused logins, busy answers, others."""
    statuses = STATUS.findall(data)
    failed = data.count(b"Unable to log you in")
    busy = statuses.count(b"503")
    counts["failed"] += failed
    counts["busy"] += busy
    counts["other"] += len(statuses) - failed - busy


async def one_connection(port, address, end, counts, context):
    target = "::1" if ":" in address else "127.0.0.1"
    burst = b"".join(request(n) for n in range(PIPELINED))
    if context is None:
        burst = STALLED_HELLO
    while time.time() < end and not STOP:
        writer = None
        data = bytearray()
        try:
            reader, writer = await asyncio.wait_for(
                asyncio.open_connection(target, port, ssl=context, local_addr=(address, 0)),
                max(0.1, end - time.time()))
            counts["connections"] += 1
            if counts["connections"] == counts["all"]:
                print("ready", flush=True)
            writer.write(burst)
            await read_into(reader, data, end)
        except (OSError, ssl.SSLError, asyncio.TimeoutError, asyncio.IncompleteReadError):
            await asyncio.sleep(0.01)  # refused or reset: again at once, without spinning
        finally:
            if writer is not None:
                writer.transport.abort()
            count_answers(data, counts)


def fresh_address(kind, n):
    if kind == "nets":
        return "127.%d.%d.1" % (1 + n // 256 % 255, n % 256)
    if kind == "sites":
        return "2001:db8:%x::1" % (1 + n % 65535)
    if kind == "tens":
        return "10.%d.%d.%d" % (1 + n % 32, n // 32 % 256, 1 + n // 8192 % 254)
    return "127.0.0.%d" % (2 + n % 198)


async def one_fresh_login(port, address, hold, counts, context, sent=None):
    family = socket.AF_INET6 if ":" in address else socket.AF_INET
    sock = socket.socket(family, socket.SOCK_STREAM)
    writer = None
    data = bytearray()
    end = time.time() + hold
    try:
        sock.setsockopt(socket.SOL_IP, 15, 1)  # IP_FREEBIND: an address of a local route, not put on lo
        sock.setblocking(False)
        sock.bind((address, 0))
        await asyncio.get_running_loop().sock_connect(sock, ("::1" if family == socket.AF_INET6 else "127.0.0.1", port))
        reader, writer = await asyncio.wait_for(asyncio.open_connection(sock=sock, ssl=context, server_hostname="x"),
                                                max(0.1, end - time.time()))
        counts["connections"] += 1
        writer.write(request(counts["connections"]))
        if sent is not None:
            sent.append(1)
        await read_into(reader, data, end)
    except (OSError, ssl.SSLError, asyncio.TimeoutError, asyncio.IncompleteReadError):
        pass
    finally:
        if writer is not None:
            writer.transport.abort()
        else:
            sock.close()
        count_answers(data, counts)


async def fresh(rate, hold, port, seconds, kind, ahead=0, until=None):
    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    counts = {"connections": 0, "failed": 0, "busy": 0, "other": 0}
    start = time.time()
    end = start + seconds
    tasks = []
    asyncio.get_running_loop().add_signal_handler(signal.SIGTERM, lambda: STOP.append(1))
    n = 0
    ready = False
    held = []
    if ahead > 0:
        sent = []
        begun = time.time()
        n = 0
        while not STOP and time.time() < end and (n < ahead or (until is not None and not os.path.exists(until))):
            held.append(asyncio.ensure_future(one_fresh_login(port, fresh_address(kind, n), seconds, counts, context,
                                                              sent)))
            n += 1
            await asyncio.sleep(max(0.0, begun + n / 200.0 - time.time()))
        # Every one sent its login (or gave up: it was refused or closed).
        while not STOP and time.time() < end and len(sent) + sum(t.done() for t in held) < n:
            await asyncio.sleep(0.1)
        print("ready", flush=True)
        ready = True
        start = time.time() - n / rate
    while time.time() < end and not STOP:
        tasks.append(asyncio.ensure_future(one_fresh_login(port, fresh_address(kind, n), hold, counts, context)))
        n += 1
        if not ready and time.time() >= start + hold:
            print("ready", flush=True)
            ready = True
        tasks = [t for t in tasks if not t.done()]
        # On time over the whole run: a late start is made up, never bunched beyond it.
        await asyncio.sleep(max(0.0, start + n / rate - time.time()))
    tasks += held
    for t in tasks:
        t.cancel()
    await asyncio.gather(*tasks, return_exceptions=True)
    print("connections %(connections)d failed %(failed)d busy %(busy)d other %(other)d" % counts, flush=True)


PLAIN_HOLD = 1.5


def byte_range(text):
    first, last = (int(x) for x in text.split("-"))
    return list(range(first, last + 1))


async def one_plain(port, address, end, done):
    """A TCP connection from ADDRESS that sends nothing, closed after PLAIN_HOLD s or when the server closes it."""
    loop = asyncio.get_running_loop()
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        sock.setsockopt(socket.SOL_IP, 15, 1)  # IP_FREEBIND
        sock.setblocking(False)
        sock.bind((address, 0))
        until = min(end, time.time() + PLAIN_HOLD)
        await asyncio.wait_for(loop.sock_connect(sock, ("127.0.0.1", port)), max(0.1, until - time.time()))
        done["plain"] += 1
        await asyncio.wait_for(loop.sock_recv(sock, 1), max(0.01, until - time.time()))
    except asyncio.TimeoutError:
        pass
    except OSError:
        await asyncio.sleep(0.01)  # refused or reset: a new one soon, without spinning
    finally:
        sock.close()


async def full(port, seconds, held, held_nets, new_nets, total):
    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    counts = {"connections": 0, "failed": 0, "busy": 0, "other": 0, "plain": 0}
    end = time.time() + seconds
    asyncio.get_running_loop().add_signal_handler(signal.SIGTERM, lambda: STOP.append(1))
    opened = asyncio.Event()
    live = set()

    def start(coroutine):
        task = asyncio.ensure_future(coroutine)
        live.add(task)
        task.add_done_callback(lambda t: (live.discard(t), opened.set()))
        return task

    sent = []
    held_tasks = []
    begun = time.time()
    for n in range(held):
        if STOP:
            break
        net = held_nets[n % len(held_nets)]
        held_tasks.append(start(one_fresh_login(port, "10.%d.%d.1" % (net, n // len(held_nets)), end - time.time(),
                                                counts, context, sent)))
        await asyncio.sleep(max(0.0, begun + (n + 1) / 200.0 - time.time()))
    # Every one sent its login (or gave up: it was refused or closed).
    while not STOP and time.time() < end and len(sent) + sum(t.done() for t in held_tasks) < len(held_tasks):
        await asyncio.sleep(0.1)
    print("ready", flush=True)
    m = 0
    while not STOP and time.time() < end:
        while len(live) < total and not STOP:
            q = m // len(new_nets)
            address = "10.%d.%d.%d" % (new_nets[m % len(new_nets)], 100 + q // 254 % 156, 1 + q % 254)
            start(one_plain(port, address, end, counts))
            m += 1
        opened.clear()
        try:
            await asyncio.wait_for(opened.wait(), 0.1)
        except asyncio.TimeoutError:
            pass
    for t in list(live):
        t.cancel()
    await asyncio.gather(*live, return_exceptions=True)
    print("connections %(connections)d failed %(failed)d busy %(busy)d other %(other)d plain %(plain)d" % counts,
          flush=True)


async def main(port, seconds, per_address, addresses, stall):
    context = None
    if not stall:
        context = ssl.create_default_context()
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
    counts = {"connections": 0, "failed": 0, "busy": 0, "other": 0, "all": per_address * len(addresses)}
    end = time.time() + seconds
    tasks = [asyncio.ensure_future(one_connection(port, a, end, counts, context))
             for a in addresses for _ in range(per_address)]
    stop = lambda: STOP.append(1) or [t.cancel() for t in tasks]
    asyncio.get_running_loop().add_signal_handler(signal.SIGTERM, stop)
    await asyncio.gather(*tasks, return_exceptions=True)
    print("connections %(connections)d failed %(failed)d busy %(busy)d other %(other)d" % counts, flush=True)


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["--fresh"]:
        asyncio.run(fresh(float(args[1]), float(args[2]), int(args[3]), float(args[4]), args[5],
                          int(args[6]) if len(args) > 6 else 0, args[7] if len(args) > 7 else None))
        sys.exit(0)
    if args[:1] == ["--full"]:
        asyncio.run(full(int(args[1]), float(args[2]), int(args[3]), byte_range(args[4]), byte_range(args[5]),
                         int(args[6])))
        sys.exit(0)
    stall = args[:1] == ["--stall"]
    if stall:
        args = args[1:]
    asyncio.run(main(int(args[0]), float(args[1]), int(args[2]), args[3:], stall))
