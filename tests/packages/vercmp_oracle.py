#!/usr/bin/python3
"""Checks kw-vercmp against the real version comparators.

Version texts come from the Debian package lists under /var/lib/apt/lists.
Debian order (kw-vercmp --deb) is checked against python3-apt, and a sample
against dpkg --compare-versions; rpm order
(kw-vercmp) against python3-rpm's labelCompare on the pairs where the classic
rpm rule that kw-vercmp follows and today's rpm agree: no '~' or '^' in either
text, no trailing separator in a version or release part.  Rows where the two
rpm rules differ are checked separately: kw-vercmp keeps the classic answer.

Usage: vercmp_oracle.py PATH/TO/kw-vercmp
"""

import glob
import random
import re
import subprocess
import sys

import apt_pkg
import rpm

MIN_DEB_PAIRS = 10000
MIN_RPM_PAIRS = 5000


def sign(v):
    return (v > 0) - (v < 0)


RELATION = re.compile(r"([a-z0-9.+-]+)(?::\w+)? \((?:<<|<=|=|>=|>>) ([^)\s]+)\)")


def list_versions():
    files = [f for f in glob.glob("/var/lib/apt/lists/*_Packages*") if not f.endswith(".diff_Index")]
    if not files:
        sys.exit("no package lists under /var/lib/apt/lists (run apt-get update)")
    by_package = {}
    for f in sorted(files):
        text = subprocess.run(["/usr/lib/apt/apt-helper", "cat-file", f], check=True,
                              capture_output=True).stdout.decode("utf-8", "replace")
        name = None
        for line in text.splitlines():
            if line.startswith("Package: "):
                name = line[9:].strip()
            elif line.startswith("Version: ") and name:
                by_package.setdefault(name, set()).add(line[9:].strip())
            # Versions named in relations: (>= 1.2-3), (<< 2:4.0~)
            elif line.startswith(("Depends: ", "Breaks: ")) and "(" in line:
                for rel_name, ver in RELATION.findall(line):
                    by_package.setdefault(rel_name, set()).add(ver)
    return by_package


def make_pairs(by_package):
    rnd = random.Random(20261212)
    pairs = set()
    # Versions of one package against each other: the comparisons that matter.
    for name in sorted(by_package):
        vs = sorted(by_package[name])
        for i in range(len(vs)):
            for j in range(i + 1, min(len(vs), i + 4)):
                pairs.add((vs[i], vs[j]))
    # Neighbours in text order share long prefixes: the fine distinctions.
    every = sorted(set().union(*by_package.values()))
    for a, b in zip(every, every[1:]):
        pairs.add((a, b))
    # And a random sample of everything against everything.
    for _ in range(20000):
        pairs.add((rnd.choice(every), rnd.choice(every)))
    # Both directions of some pairs.
    ordered = sorted(pairs)
    for a, b in ordered[::7]:
        pairs.add((b, a))
    return sorted(pairs)


def run_tool(tool, args, pairs):
    data = "".join(f"{a} {b}\n" for a, b in pairs)
    out = subprocess.run([tool] + args, input=data, capture_output=True, text=True, check=True).stdout.split("\n")
    assert out[-1] == "" and len(out) == len(pairs) + 1, "kw-vercmp printed %d lines for %d pairs" % (len(out) - 1, len(pairs))
    return out[:-1]


def rpm_split(text):
    """The rpm parse kw-vercmp uses: release after the first '-', epoch before the first ':'."""
    ev, _, rel = text.partition("-")
    if ":" in ev:
        e, _, v = ev.partition(":")
        return e, v, rel
    return None, ev, rel


def same_epoch_rule(a, b):
    """Classic: a present epoch beats an absent one; today's rpm: absent is 0."""
    ea, eb = rpm_split(a)[0], rpm_split(b)[0]
    if (ea is None) == (eb is None):
        return True
    return int(ea if ea is not None else eb) != 0


def in_rpm_domain(text):
    if "~" in text or "^" in text:
        return False
    e, v, r = rpm_split(text)
    if not v:
        return False
    if e is not None and not e.isdigit():
        return False
    return all(not part or part[-1].isalnum() for part in (v, r))


def check_deb(tool, pairs):
    got = run_tool(tool, ["--deb"], pairs)
    bad = [(a, b, g, sign(apt_pkg.version_compare(a, b))) for (a, b), g in zip(pairs, got)
           if g != str(sign(apt_pkg.version_compare(a, b)))]
    print(f"deb: {len(pairs)} pairs, {len(bad)} differ from apt")
    for row in bad[:20]:
        print("  deb mismatch: %r %r kw-vercmp=%s apt=%s" % row)
    # dpkg itself on a sample (one process per pair, so only a few dozen).
    dpkg_bad = []
    for (a, b), g in list(zip(pairs, got))[::max(1, len(pairs) // 30)]:
        for op, want in (("lt", "-1"), ("eq", "0"), ("gt", "1")):
            if subprocess.run(["dpkg", "--compare-versions", a, op, b]).returncode == 0:
                if g != want:
                    dpkg_bad.append((a, b, g, want))
                break
    print(f"deb: sample checked with dpkg --compare-versions, {len(dpkg_bad)} differ")
    for row in dpkg_bad[:20]:
        print("  dpkg mismatch: %r %r kw-vercmp=%s dpkg=%s" % row)
    return not bad and not dpkg_bad and len(pairs) >= MIN_DEB_PAIRS


def check_rpm(tool, pairs):
    pairs = [(a, b) for a, b in pairs if in_rpm_domain(a) and in_rpm_domain(b) and same_epoch_rule(a, b)]
    got = run_tool(tool, [], pairs)
    bad = []
    for (a, b), g in zip(pairs, got):
        want = str(sign(rpm.labelCompare(rpm_split(a), rpm_split(b))))
        if g != want:
            bad.append((a, b, g, want))
    print(f"rpm: {len(pairs)} pairs, {len(bad)} differ from rpm.labelCompare")
    for row in bad[:20]:
        print("  rpm mismatch: %r %r kw-vercmp=%s rpm=%s" % row)
    return not bad and len(pairs) >= MIN_RPM_PAIRS


# Where the classic rule differs from today's rpm: (a, b, classic answer).
DIVERGENT = [
    ("1.0~rc1", "1.0", "1"),      # '~' is a plain separator, not "before everything"
    ("1.0", "1.0~rc1", "-1"),
    ("1.0.", "1.0", "1"),         # trailing separators count as something left over
    ("1.0", "1.0_", "-1"),
    ("1.", "1_", "-1"),           # ... and make the order non-antisymmetric
    ("1_", "1.", "-1"),
    ("1.a", "1.", "-1"),
    ("1.0^1", "1.0.1", "0"),      # '^' is a separator too
    ("0:1.0", "1.0", "1"),        # an epoch, even 0, beats no epoch
    ("2.0", "0:1.0", "-1"),
]


def check_divergent(tool):
    got = run_tool(tool, [], [(a, b) for a, b, _ in DIVERGENT])
    ok = True
    for (a, b, want), g in zip(DIVERGENT, got):
        today = str(sign(rpm.labelCompare(rpm_split(a), rpm_split(b))))
        if g != want or today == want:
            print(f"  divergent row {a!r} {b!r}: kw-vercmp={g} classic={want} rpm={today}")
            ok = False
    print(f"divergent rows: {len(DIVERGENT)} checked")
    return ok


def main():
    tool = sys.argv[1]
    apt_pkg.init_system()
    pairs = make_pairs(list_versions())
    ok = check_deb(tool, pairs)
    ok = check_rpm(tool, pairs) and ok
    ok = check_divergent(tool) and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
