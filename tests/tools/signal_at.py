#!/usr/bin/env python3
"""Runs a command and sends it a signal at a chosen moment of its run.

    signal_at.py --out DIR --name NAME --signal SIG WHEN... -- COMMAND [ARGS]

The moment is a condition, never a time:
  --line REGEX --log FILE    a line of FILE matches REGEX (its first such line);
  --before REGEX             ... and no line written after that one matches REGEX;
  --open SUFFIX              the process has a file whose path ends in SUFFIX
                             open for reading;
  --file PATH                PATH exists (a hook of the scene made it and waits).

Once the condition holds, the process is stopped (SIGSTOP) and the condition is
checked again while it cannot move on: so the signal, sent while it is stopped
and taken when it goes on (SIGCONT), lands exactly at a moment that holds.  With
--file the hook waits by itself: the signal is sent at once.  --gate PATH is made
once the process has taken the signal (a hook that waits for it goes on then).

Keeps NAME.out and NAME.err (the command's streams), NAME.rc (its exit status,
128 + N when signal N ended it), NAME.reached ("yes", or what went wrong) and
NAME.seconds (from the signal to the end of the command).  A command that has
not ended 150 seconds after its start is killed (NAME.rc then says 137).
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

LIMIT = 150.0
PACE = 0.002


def state_of(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return ""


def pending_mask(pid):
    """The signals sent to the process and not yet taken (shared and the main thread's)."""
    mask = 0
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith(("ShdPnd:", "SigPnd:")):
                    mask |= int(line.split()[1], 16)
    except OSError:
        pass
    return mask


def reading(pid, suffix):
    base = "/proc/%d/fd" % pid
    try:
        names = os.listdir(base)
    except OSError:
        return False
    for fd in names:
        try:
            if not os.readlink(os.path.join(base, fd)).endswith(suffix):
                continue
            with open("/proc/%d/fdinfo/%s" % (pid, fd)) as f:
                for line in f:
                    if line.startswith("flags:") and int(line.split()[1], 8) & 3 in (0, 2):
                        return True
        except OSError:
            continue
    return False


class LogWatch:
    """The first line of a growing file that matches, and what came after it."""

    def __init__(self, path, pattern, before):
        self.path, self.pattern, self.before = path, re.compile(pattern), before and re.compile(before)
        self.text = b""
        self.found = None  # the offset of the end of the matching line

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(len(self.text))
                self.text += f.read()
        except OSError:
            pass

    def holds(self):
        self.read()
        if self.found is None:
            end = self.text.rfind(b"\n") + 1
            for m in re.finditer(rb"[^\n]*\n", self.text[:end]):
                if self.pattern.search(m.group(0).decode("utf-8", "replace")):
                    self.found = m.end()
                    break
        return self.found is not None

    def still(self):
        """While the process is stopped: nothing after the line shows it went past the moment."""
        self.read()
        if not self.before:
            return True
        return not self.before.search(self.text[self.found:].decode("utf-8", "replace"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--signal", required=True)
    parser.add_argument("--log")
    parser.add_argument("--line")
    parser.add_argument("--before")
    parser.add_argument("--open")
    parser.add_argument("--file")
    parser.add_argument("--gate")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    a = parser.parse_args()
    command = a.command[1:] if a.command[:1] == ["--"] else a.command
    number = getattr(signal, "SIG" + a.signal)
    keep = lambda suffix, text: open(os.path.join(a.out, a.name + suffix), "w").write(text)

    watch = LogWatch(a.log, a.line, a.before) if a.line else None
    with open(os.path.join(a.out, a.name + ".out"), "wb") as out, open(os.path.join(a.out, a.name + ".err"), "wb") as err:
        child = subprocess.Popen(command, stdout=out, stderr=err)
    pid = child.pid
    started = time.monotonic()

    def holds():
        if watch:
            return watch.holds()
        if a.open:
            return reading(pid, a.open)
        return os.path.exists(a.file)

    reached = "the command ended before the moment"
    sent = None
    while time.monotonic() < started + LIMIT and child.poll() is None:
        if not holds():
            time.sleep(PACE)
            continue
        if a.file:
            reached = "yes"
        else:
            os.kill(pid, signal.SIGSTOP)
            while state_of(pid) not in ("T", "t", "Z", "X", ""):
                time.sleep(PACE / 4)
            if state_of(pid) in ("Z", "X", ""):
                break
            if watch and not watch.still():
                reached = "the command had gone past the moment when it was stopped"
            elif a.open and not reading(pid, a.open):
                reached = "the file was no longer open when the command was stopped"
            else:
                reached = "yes"
        os.kill(pid, number)
        sent = time.monotonic()
        if not a.file:
            os.kill(pid, signal.SIGCONT)
        # Taken: no longer pending (a hook may go on now).
        while child.poll() is None and pending_mask(pid) & (1 << (number - 1)):
            time.sleep(PACE)
        if a.gate:
            open(a.gate, "w").close()
        break
    try:
        child.wait(timeout=max(1.0, started + LIMIT - time.monotonic()))
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
    rc = child.returncode
    keep(".rc", "%d\n" % (128 - rc if rc < 0 else rc))
    keep(".reached", reached + "\n")
    keep(".seconds", "%.3f\n" % (time.monotonic() - sent if sent else -1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
