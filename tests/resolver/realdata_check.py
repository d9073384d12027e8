#!/usr/bin/env python3
"""kw-resolve on real package data, checked as the random check does (testsolv).

For every requested name, kw-resolve resolves it over the given cache texts
(installed 's', available of any type).  Then:
  - a success must leave a sound installed set: the installed packages with
    the result applied (a result package replaces the installed packages of its
    name and architecture, and those it obsoletes; a remover removes its name)
    meets every require and holds no conflict, as testsolv verifies it; and
    the requested name stands in it in the version kw-resolve was asked for;
  - a failure must be a dependency error (class 5);
  - a name given with --unsolvable must fail (with class 5), one given with
    --solvable must succeed;
  - anything else (a crash, another exit code or error class, no end within
    the time limit) is a fault.
Prints one line per name ("ok NAME solved|dependencies" or "FAULT NAME: ...")
and a summary, and exits 1 when there was a fault.

Usage: realdata_check.py KW_RESOLVE --installed FILE... --available FILE[:T]...
           (--names A,B,... | --sample N [--seed S]) [--unsolvable A,B,...] [--solvable A,B,...]
           [--option=--force-remove-tree]... [--timeout S] [--jobs N]
--sample takes N names at random (seeded) among the available names that are
not installed in their newest available version: upgrades and new installs.
--apt-sample N takes, from the same seeded order, the first N names that
`apt-get -s install NAME` installs on this machine without removing anything;
--broken N adds N of the names that dose-distcheck finds uninstallable in the
stanzas of --packages FILE (they must fail).  Both answers are kept in
--answers DIR under a key of the machine's apt lists (and dpkg status for
apt's), so apt runs once per set of lists and installed packages, and
dose-distcheck once per set of lists.
"""

import argparse
import concurrent.futures
import glob
import hashlib
import json
import os
import random
import subprocess
import sys
import tempfile

import rpm

from random_check import testsolv

DEPENDENCY_ERROR = "dependencies: "


class Rec:
    __slots__ = ("name", "epoch", "version", "release", "arch", "kind", "requires", "provides", "files",
                 "conflicts", "obsoletes")

    def evr(self):
        return (self.epoch or None, self.version, self.release)

    def key(self):
        return (self.name, self.epoch or "", self.version, self.release, self.arch)

    def line_key(self):
        """As kw-resolve prints it: EPOCH:VERSION-RELEASE.ARCH."""
        return "%s %s:%s-%s.%s" % (self.name, self.epoch, self.version, self.release, self.arch)


def dep(value):
    """(name, relation, evr) of a dependency text "name [rel version]"."""
    parts = value.split()
    if len(parts) >= 3 and parts[1] in ("<", "<=", "=", ">=", ">"):
        return parts[0], parts[1], parts[2]
    return parts[0], None, None


def read_cache(path, kind):
    """The records of a package cache text as Rec objects of the given kind."""
    recs, single, cur = [], {}, None
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if len(line) < 2 or line[1] != ":":
            continue
        tag, value = line[0], line[2:].strip()
        if cur is None and tag in "FNEVLAfBsSM":
            single[tag] = "" if value == "(none)" else value
            continue
        if cur is None:
            cur = Rec()
            cur.name, cur.epoch = single.get("N", ""), single.get("E", "")
            cur.version, cur.release = single.get("V", ""), single.get("L", "")
            # The reader drops rpm's "(none)"; a package without an arch gets "all".
            cur.arch, cur.kind = single.get("A") or "all", kind
            cur.requires, cur.provides, cur.files, cur.conflicts, cur.obsoletes = [], [], [], [], []
        if tag == "R":
            cur.requires.append(dep(value))
        elif tag == "C":
            cur.conflicts.append(dep(value))
        elif tag == "O":
            cur.obsoletes.append(dep(value))
        elif tag == "P":
            # File data ("m:", "5:") follows a packaged file directly.
            if i < len(lines) and lines[i][:2] in ("m:", "5:"):
                cur.files.append(value)
            else:
                cur.provides.append(dep(value))
        elif tag == "X":
            recs.append(cur)
            cur, single = None, {}
    return recs


def dep_text(d):
    name, rel, evr = d
    return name if rel is None else "%s %s %s" % (name, rel, evr)


def testtags(r, wanted_files):
    arch = "noarch" if r.arch == "all" else r.arch
    lines = ["#>=Pkg: %s %s %s %s" % (r.name, (r.epoch + ":" if r.epoch else "") + r.version, r.release or "-", arch)]
    lines.append("#>=Prv: %s = %s" % (r.name, (r.epoch + ":" if r.epoch else "") + r.version +
                                      ("-" + r.release if r.release else "")))
    lines += ["#>=Prv: " + dep_text(d) for d in r.provides]
    lines += ["#>=Prv: " + f for f in r.files if f in wanted_files]
    # rpmlib() needs are rpm's own features; no package provides them.
    lines += ["#>=Req: " + dep_text(d) for d in r.requires if not d[0].startswith("rpmlib(")]
    lines += ["#>=Con: " + dep_text(d) for d in r.conflicts]
    return "\n".join(lines)


def newer(a, b):
    return rpm.labelCompare(a.evr(), b.evr()) > 0


def obsoleted_by(installed, obsolete):
    name, rel, evr = obsolete
    if rel is None:
        return installed.name == name
    if installed.name != name:
        return False
    ds = rpm.ds((name, {"<": rpm.RPMSENSE_LESS, "<=": rpm.RPMSENSE_LESS | rpm.RPMSENSE_EQUAL,
                        "=": rpm.RPMSENSE_EQUAL, ">=": rpm.RPMSENSE_GREATER | rpm.RPMSENSE_EQUAL,
                        ">": rpm.RPMSENSE_GREATER}[rel], evr), rpm.RPMTAG_OBSOLETENAME)
    me = rpm.ds((installed.name, rpm.RPMSENSE_EQUAL,
                 (installed.epoch + ":" if installed.epoch else "") + installed.version + "-" + installed.release),
                rpm.RPMTAG_PROVIDENAME)
    return ds.Compare(me) == 1


def same_slot(a, b):
    """rpm -U replaces a package of the same name and architecture (noarch
    counts as any); two architectures of one name live side by side."""
    return a.name == b.name and (a.arch == b.arch or {"noarch", "all"} & {a.arch, b.arch})


def apply_result(installed, by_key, output):
    """(state, problem): the installed set after the result."""
    chosen, removed_names = [], set()
    for line in output.split("\n"):
        if not line:
            continue
        kind, rest = line[0], line[2:]
        if kind == "s":
            continue
        if kind == "d":
            name = rest.split(" ")[0]
            if not name.startswith("dummy_obsoleter_"):
                return None, "unknown dummy package in the result: %s" % line
            removed_names.add(name[len("dummy_obsoleter_"):])
            continue
        rec = by_key.get(rest)
        if rec is None:
            return None, "result line names no known package: %s" % line
        chosen.append(rec)
    state = []
    for r in installed:
        if r.name in removed_names or any(same_slot(r, c) or any(obsoleted_by(r, o) for o in c.obsoletes)
                                          for c in chosen):
            continue
        state.append(r)
    return state + chosen, None


def check_one(name, args, installed, available, by_key, wanted_files, tmp):
    cmd = [args.kw_resolve]
    for f in args.installed:
        cmd += ["--installed", f]
    for f in args.available:
        cmd += ["--available", f]
    cmd += ["--install", name] + args.option
    try:
        run = subprocess.run(cmd, capture_output=True, text=True, timeout=args.timeout)
    except subprocess.TimeoutExpired:
        return "FAULT %s: no end within %d s" % (name, args.timeout)
    if run.returncode == 1 and run.stdout.startswith(DEPENDENCY_ERROR):
        if name in args.solvable:
            return "FAULT %s: installable (apt installs it), yet kw-resolve failed: %s" % (name, run.stdout[:2000])
        return "ok %s dependencies" % name
    if run.returncode != 0:
        return "FAULT %s: exit %d: %s%s" % (name, run.returncode, run.stdout[:2000], run.stderr[-2000:])
    if name in args.unsolvable:
        return "FAULT %s: uninstallable, yet kw-resolve gave %d lines" % (name, run.stdout.count("\n"))
    state, problem = apply_result(installed, by_key, run.stdout)
    if problem:
        return "FAULT %s: %s" % (name, problem)
    offered = [r for r in available if r.name == name]
    newest = offered[0]
    for r in offered[1:]:
        if newer(r, newest):
            newest = r
    if not any(r.name == name and not newer(newest, r) for r in state):
        return "FAULT %s: the requested %s is not in the result" % (name, newest.line_key())
    # The random check's verdict: testsolv verifies the final installed set.
    case = ["repo system 0 testtags <inline>"] + [testtags(r, wanted_files) for r in state]
    case += ["system x86_64 rpm system", "job verify all packages"]
    answer = testsolv("\n".join(case) + "\n", os.path.join(tmp, name))
    if "problem" in answer.lower():
        return "FAULT %s: inconsistent result:\n%s\ntestsolv: %s" % (name, run.stdout, answer[:3000])
    return "ok %s solved %d" % (name, run.stdout.count("\n"))


def lists_key(with_status=True):
    """Names, sizes and times of apt's lists and of dpkg's status: apt's
    answers hold while they all stay the same, dose-distcheck's (which looks
    at the lists alone) while the lists do."""
    h = hashlib.sha256()
    paths = sorted(glob.glob("/var/lib/apt/lists/*_Packages*"))
    for path in paths + (["/var/lib/dpkg/status"] if with_status else []):
        try:
            st = os.stat(path)
        except OSError:
            continue
        h.update(("%s %d %d\n" % (path, st.st_size, st.st_mtime_ns)).encode())
    return h.hexdigest()[:16]


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp%d" % os.getpid()
    with open(tmp, "w") as f:
        json.dump(data, f, indent=0, sort_keys=True)
    os.replace(tmp, path)


class Answers:
    """apt's answers for one set of lists and dpkg status, and dose-distcheck's
    for one set of lists, kept on disk (several builds may share the directory:
    files are replaced whole)."""

    def __init__(self, directory):
        self.path = os.path.join(directory, "answers-%s.json" % lists_key()) if directory else None
        self.broken_path = os.path.join(directory, "broken-%s.json" % lists_key(False)) if directory else None
        self.data = {"apt": {}, "broken": None}
        if self.path and os.path.exists(self.path):
            with open(self.path) as f:
                self.data["apt"] = json.load(f).get("apt", {})
        if self.broken_path and os.path.exists(self.broken_path):
            with open(self.broken_path) as f:
                self.data["broken"] = json.load(f)

    def save(self):
        if self.path:
            write_json(self.path, {"apt": self.data["apt"]})
        if self.broken_path and self.data["broken"] is not None:
            write_json(self.broken_path, self.data["broken"])


def apt_answer(name):
    """"installs", "removes" or "fails": what apt-get -s install NAME does here."""
    run = subprocess.run(["apt-get", "-s", "-o", "Debug::NoLocking=1", "install", name],
                         capture_output=True, text=True, timeout=300, env=dict(os.environ, LC_ALL="C"))
    if run.returncode != 0:
        return "fails"
    lines = run.stdout.split("\n")
    if any(line.startswith("Remv ") for line in lines):
        return "removes"
    return "installs" if any(line.startswith("Inst " + name + " ") for line in lines) else "fails"


def apt_sample(candidates, count, seed, answers, jobs):
    """The first COUNT names of the seeded order that apt installs without removals."""
    order = list(candidates)
    random.Random(seed).shuffle(order)
    known = answers.data["apt"]
    chosen, i = [], 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        while len(chosen) < count and i < len(order):
            batch = order[i:i + max(jobs, count - len(chosen))]
            i += len(batch)
            missing = [n for n in batch if n not in known]
            for n, answer in zip(missing, pool.map(apt_answer, missing)):
                known[n] = answer
            chosen += [n for n in batch if known[n] == "installs"]
    answers.save()
    return chosen[:count]


def dose_broken(packages_file, answers, available):
    """The names of which dose-distcheck finds every available version
    uninstallable, sorted."""
    if answers.data.get("broken") is None:
        run = subprocess.run(["dose-distcheck", "--deb-native-arch=amd64", "-f", "deb://" + packages_file],
                             capture_output=True, text=True)
        pairs, name = [], None
        for line in run.stdout.split("\n"):
            if line.startswith("  package: "):
                name = line[11:]
            elif line.startswith("  version: ") and name:
                pairs.append([name, line[11:]])
                name = None
        answers.data["broken"] = sorted(pairs)
        answers.save()
    versions = {}
    for r in available:
        versions[r.name] = versions.get(r.name, 0) + 1
    broken = {}
    for name, _ in answers.data["broken"]:
        broken[name] = broken.get(name, 0) + 1
    return sorted(n for n, count in broken.items() if count >= versions.get(n, 0))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("kw_resolve")
    ap.add_argument("--installed", action="append", default=[])
    ap.add_argument("--available", action="append", default=[])
    ap.add_argument("--names", default="")
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--unsolvable", default="")
    ap.add_argument("--solvable", default="", help="names that must resolve")
    ap.add_argument("--option", action="append", default=[], help="passed on to kw-resolve")
    ap.add_argument("--timeout", type=int, default=30)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--apt-sample", type=int, default=0)
    ap.add_argument("--broken", type=int, default=0)
    ap.add_argument("--packages", help="original stanzas of the available packages (for dose-distcheck)")
    ap.add_argument("--answers", help="directory that keeps apt's and dose-distcheck's answers")
    args = ap.parse_args()
    args.unsolvable = set(n for n in args.unsolvable.split(",") if n)
    args.solvable = set(n for n in args.solvable.split(",") if n)
    installed = [r for f in args.installed for r in read_cache(f, "s")]
    available = []
    for spec in args.available:
        path, kind = (spec[:-2], spec[-1]) if len(spec) > 2 and spec[-2] == ":" else (spec, "b")
        available += read_cache(path, kind)
    by_key = {}
    for r in installed + available:
        by_key.setdefault(r.line_key(), r)
    wanted_files = {d[0] for r in installed + available for d in r.requires + r.conflicts if d[0].startswith("/")}
    names = [n for n in args.names.split(",") if n]
    have = {r.key() for r in installed}
    newest = {}
    for r in available:
        if r.name not in newest or newer(r, newest[r.name]):
            newest[r.name] = r
    changing = sorted(n for n, r in newest.items() if r.key() not in have)
    if args.sample:
        names += random.Random(args.seed).sample(changing, min(args.sample, len(changing)))
    answers = Answers(args.answers)
    if args.broken:
        broken = dose_broken(args.packages, answers, available)
        picked = [broken[len(broken) * i // args.broken] for i in range(min(args.broken, len(broken)))]
        names += [n for n in dict.fromkeys(picked) if n not in names]
        args.unsolvable |= set(broken)
    if args.apt_sample:
        drawn = apt_sample([n for n in changing if n not in names], args.apt_sample, args.seed, answers, args.jobs)
        names += drawn
        args.solvable |= set(drawn)
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for n in names:
            os.makedirs(os.path.join(tmp, n), exist_ok=True)
        lines = list(pool.map(lambda n: check_one(n, args, installed, available, by_key, wanted_files, tmp), names))
    counts = {}
    for line in lines:
        print(line)
        word = line.split(" ")[0] if line.startswith("FAULT") else line.split(" ")[2]
        counts[word] = counts.get(word, 0) + 1
    print("installed %d, available %d" % (len(installed), len(available)))
    print("names %d: %s" % (len(names), ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    return 1 if counts.get("FAULT") else 0


if __name__ == "__main__":
    sys.exit(main())
