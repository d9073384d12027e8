#!/usr/bin/env python3
"""Independent consistency check of kw-resolve on seeded random repositories.

For every seed a small repository is generated: installed packages that
require each other (often one exact version, so that upgrading the provider
breaks them), often a release behind the lists, with an alternative that
several of them meet; available build and update packages with versioned and
unversioned requires, shared capabilities, conflicts and obsoletes naming
installed or available packages.  One request is resolved with kw-resolve;
every third seed allows removals (--force-remove-tree).  Then:
  - when kw-resolve succeeds, the installed set with its result applied (a
    result package replaces the installed package of its name and removes the
    packages it obsoletes, a remover removes its package) must meet every
    require and hold no conflict, and no result package may obsolete another
    one: checked here, and by testsolv's "verify" over that final state when
    testsolv is there;
  - the requested packages (or newer versions of their names) are in that state;
  - when testsolv finds the request unsolvable, kw-resolve must fail with a
    dependency error;
  - kw-resolve never fails in any other way, and two runs print the same bytes.

Usage: random_check.py KW_RESOLVE [SEEDS] [FIRST_SEED]
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile

OPS = {">=": lambda a, b: a >= b, "<": lambda a, b: a < b, "=": lambda a, b: a == b}


class Pkg:
    def __init__(self, name, version, kind):
        self.name, self.version, self.kind = name, version, kind
        self.caps, self.requires, self.conflicts, self.obsoletes = [], [], [], []

    def nevra(self):
        return "%s-%d-1.x86_64" % (self.name, self.version)

    def provides(self, dep):
        """True when this package provides the dependency (name, op, version)."""
        name, op, ver = dep
        if name == self.name:
            return op is None or OPS[op](self.version, ver)
        return op is None and name in self.caps

    def cache(self):
        lines = ["N:" + self.name, "V:%d" % self.version, "L:1", "A:x86_64", "P:%s = %d-1" % (self.name, self.version)]
        lines += ["P:" + c for c in self.caps]
        lines += ["R:" + dep_text(d) for d in self.requires]
        lines += ["C:" + dep_text(d) for d in self.conflicts]
        lines += ["O:" + dep_text(d) for d in self.obsoletes]
        return "\n".join(lines + ["X:", "", ""])

    def testtags(self):
        lines = ["#>=Pkg: %s %d 1 x86_64" % (self.name, self.version), "#>=Prv: %s = %d-1" % (self.name, self.version)]
        lines += ["#>=Prv: " + c for c in self.caps]
        lines += ["#>=Req: " + dep_text(d) for d in self.requires]
        lines += ["#>=Con: " + dep_text(d) for d in self.conflicts]
        lines += ["#>=Obs: " + dep_text(d) for d in self.obsoletes]
        return "\n".join(lines)


def dep_text(dep):
    name, op, ver = dep
    return name if op is None else "%s %s %d" % (name, op, ver)


def generate(seed):
    rng = random.Random(seed)
    names = ["p%d" % i for i in range(rng.randint(4, 10))]
    caps = ["cap%d" % i for i in range(rng.randint(1, 4))]
    installed, available = [], []
    for name in names:
        if rng.random() < 0.3:
            p = Pkg(name, rng.randint(1, 2), "s")
            p.caps = [c for c in caps if rng.random() < 0.2]
            installed.append(p)
    # Installed packages rely on each other, often on one exact version (an
    # upgrade of the provider then breaks them unless they move along).
    for p in installed:
        others = [q for q in installed if q is not p]
        for _ in range(rng.randint(0, 2) if others else 0):
            q = rng.choice(others)
            op = rng.choice([None, "=", ">="])
            p.requires.append((q.name, op, q.version if op else None))
        held = [c for q in others for c in q.caps]
        if held and rng.random() < 0.3:
            p.requires.append((rng.choice(held), None, None))
    # An alternative that several installed packages meet, as a running
    # system has them (one of two mail agents, init systems, ...).
    alt = None
    if len(installed) >= 2 and rng.random() < 0.5:
        alt = "alt%d" % rng.randint(0, 1)
        for p in rng.sample(installed, rng.randint(2, len(installed))):
            p.caps.append(alt)
    installed_by_name = {p.name: p for p in installed}
    for name in names:
        versions = set(rng.sample([1, 2, 3], rng.randint(1, 3)))
        twin = installed_by_name.get(name)
        # The system is often a release behind: the lists hold the installed
        # version and a newer one.
        if twin and rng.random() < 0.6:
            versions |= {twin.version, twin.version + 1}
        for version in sorted(versions):
            p = Pkg(name, version, rng.choice("bu"))
            twin = installed_by_name.get(name)
            if twin and twin.version == version:
                # One name, version and arch is one package, wherever it is offered.
                p.caps = list(twin.caps)
                p.requires = list(twin.requires)
                available.append(p)
                continue
            p.caps = [c for c in caps if rng.random() < 0.3]
            # A newer version of a package that meets the alternative meets it too.
            if twin and alt in twin.caps and version > twin.version:
                p.caps.append(alt)
            for _ in range(rng.randint(0, 3)):
                if alt and rng.random() < 0.2:
                    p.requires.append((alt, None, None))
                    continue
                if rng.random() < 0.3:
                    p.requires.append((rng.choice(caps), None, None))
                    continue
                other = rng.choice([n for n in names if n != name])
                op = rng.choice([None, None, ">=", "<", "="])
                p.requires.append((other, op, rng.randint(1, 3) if op else None))
            # Conflicts and obsoletes name packages only (never capabilities).
            if rng.random() < 0.25:
                op = rng.choice([None, ">=", "<"])
                other = rng.choice([n for n in names if n != name])
                p.conflicts.append((other, op, rng.randint(1, 3) if op else None))
            if rng.random() < 0.15:
                op = rng.choice([None, None, "<"])
                other = rng.choice([n for n in names if n != name])
                p.obsoletes.append((other, op, rng.randint(2, 3) if op else None))
            available.append(p)
    # A request never asks for a downgrade: the newest offered version of a
    # requested name is at least the installed one.
    newest = {}
    for p in available:
        newest[p.name] = max(newest.get(p.name, 0), p.version)
    requestable = sorted(n for n, v in newest.items() if n not in installed_by_name or v >= installed_by_name[n].version)
    if not requestable:
        requestable = sorted(newest)
    request = rng.sample(requestable, rng.randint(1, min(2, len(requestable))))
    return installed, available, request


def final_state(installed, available, result):
    """The installed set after the result: a result package replaces the
    installed package of its name and removes what it obsoletes; a remover
    ("dummy_obsoleter_NAME") removes the installed package of that name."""
    by_key = {(p.name, p.version): p for p in installed + available}
    chosen, removed = [], set()
    for line in result:
        kind, name, evra = line.split(" ")
        if kind == "d":
            if not name.startswith("dummy_obsoleter_"):
                return None, "unexpected dummy package %s" % line
            removed.add(name[len("dummy_obsoleter_"):])
            continue
        version = int(evra.split(":")[1].split("-")[0])
        chosen.append(by_key[(name, version)] if kind != "s" else next(p for p in installed if p.name == name))
    new = [p for p in chosen if p.kind != "s"]
    names = [p.name for p in new]
    if len(set(names)) != len(names):
        return None, "two versions of one name in the result: %s" % names
    for p in chosen:
        if p.name in removed:
            return None, "%s is kept and removed" % p.nevra()
    for p in new:
        for q in new:
            if q is not p and any(q.provides(d) and q.name == d[0] for d in p.obsoletes):
                return None, "%s obsoletes %s, both in the result" % (p.nevra(), q.nevra())

    def obsoleted(q):
        return any(q.name == d[0] and q.provides(d) for p in new for d in p.obsoletes)

    kept = [p for p in installed if p.name not in names and p.name not in removed and not obsoleted(p)]
    return kept + new, None


def violations(state):
    problems = []
    for p in state:
        for d in p.requires:
            if not any(q.provides(d) for q in state):
                problems.append("%s requires %s" % (p.nevra(), dep_text(d)))
        for d in p.conflicts:
            for q in state:
                if q is not p and q.provides(d):
                    problems.append("%s conflicts with %s" % (p.nevra(), q.nevra()))
    return problems


def testsolv(text, tmp):
    path = os.path.join(tmp, "case.t")
    with open(path, "w") as f:
        f.write(text)
    out = subprocess.run(["testsolv", path], capture_output=True, text=True, timeout=60)
    return out.stdout + out.stderr


def main():
    kw = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    have_solv = shutil.which("testsolv") is not None
    if not have_solv:
        print("note: testsolv not found; checking with the built-in checker only")
    counts = {"solved": 0, "unsolvable": 0, "failed-solvable": 0}
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for seed in range(first, first + seeds):
            installed, available, request = generate(seed)
            files = {}
            for tag, pkgs in (("s", installed), ("b", [p for p in available if p.kind == "b"]),
                              ("u", [p for p in available if p.kind == "u"])):
                files[tag] = os.path.join(tmp, "%s.txt" % tag)
                with open(files[tag], "w") as f:
                    f.write("".join(p.cache() for p in pkgs))
            cmd = [kw, "--installed", files["s"], "--available", files["b"] + ":b", "--available", files["u"] + ":u"]
            for name in request:
                cmd += ["--install", name]
            # Every third seed lets the resolver remove installed packages.
            force = seed % 3 == 0
            if force:
                cmd.append("--force-remove-tree")
            where = "seed %d (request %s%s)" % (seed, " ".join(request), ", removals allowed" if force else "")
            try:
                # Every fourth seed runs twice to compare the bytes.
                runs = [subprocess.run(cmd, capture_output=True, text=True, timeout=20)
                        for _ in range(2 if seed % 4 == 0 else 1)]
            except subprocess.TimeoutExpired:
                failures.append("%s: kw-resolve did not end within 20 s" % where)
                continue
            run = runs[0]
            if runs[0].stdout != runs[-1].stdout or runs[0].returncode != runs[-1].returncode:
                failures.append("%s: two runs differ" % where)
            if run.returncode not in (0, 1) or (run.returncode == 1 and not run.stdout.startswith("dependencies: ")):
                failures.append("%s: exit %d: %s%s" % (where, run.returncode, run.stdout, run.stderr))
                continue
            newest = {}
            for p in available:
                if p.name in request and (p.name not in newest or p.version > newest[p.name].version):
                    newest[p.name] = p
            unsolvable = False
            if have_solv:
                case = ["repo system 0 testtags <inline>"] + [p.testtags() for p in installed]
                case += ["repo available 0 testtags <inline>"] + [p.testtags() for p in available]
                case += ["system x86_64 rpm system", "solverflags allowdowngrade" + (" allowuninstall" if force else "")]
                case += ["job install pkg %s@available" % newest[n].nevra() for n in request]
                unsolvable = "problem" in testsolv("\n".join(case) + "\n", tmp).lower()
            if run.returncode == 0:
                counts["solved"] += 1
                state, problem = final_state(installed, available, run.stdout.split("\n")[:-1])
                problems = [problem] if problem else violations(state)
                # A requested package may give way to a newer version of its name.
                for n in request:
                    if state is not None and not any(p.name == n and p.version >= newest[n].version for p in state):
                        problems.append("requested %s is not in the result" % newest[n].nevra())
                if problems:
                    failures.append("%s: inconsistent result %r: %s" % (where, run.stdout, "; ".join(problems)))
                if unsolvable:
                    failures.append("%s: testsolv finds no solution, kw-resolve gave %r" % (where, run.stdout))
                if have_solv and state:
                    verify = ["repo system 0 testtags <inline>"] + [p.testtags() for p in state]
                    verify += ["system x86_64 rpm system", "job verify all packages"]
                    answer = testsolv("\n".join(verify) + "\n", tmp)
                    if "problem" in answer.lower():
                        failures.append("%s: testsolv verify: %s" % (where, answer))
            elif unsolvable:
                counts["unsolvable"] += 1
            else:
                counts["failed-solvable"] += 1
    print("seeds %d: %s" % (seeds, ", ".join("%s %d" % kv for kv in counts.items())))
    for f in failures[:20]:
        print("FAIL " + f)
    print("%d passed, %d failed" % (seeds - len({f.split(':')[0] for f in failures}), len({f.split(':')[0] for f in failures})))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
