#!/usr/bin/env python3
"""Checks that the modules under src/ include each other only as the build
declares: a module may include its own headers and those of the modules it
depends on (kw_module DEPENDS, which the build checks against the layers and
ties).  The rules come from the build (one line "module: dependencies ..."
per module).  A header named *Internal.h is private to its module.

    check_layering.py SRC_DIR RULES_FILE      lists every edge the rules do not hold
    check_layering.py --demonstrate SRC_DIR RULES_FILE
        copies the tree, adds an include of the resolver to a foundation source
        and shows that the check fails on exactly that edge
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/([^"]+)"')


def read_rules(path):
    rules = {}
    with open(path) as f:
        for line in f:
            if ':' not in line:
                continue
            module, allowed = line.split(':', 1)
            rules[module.strip()] = set(allowed.split())
    return rules


def violations(src, rules):
    found = []
    for directory, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith(('.h', '.hpp', '.cpp', '.cc', '.in')):
                continue
            path = os.path.join(directory, name)
            module = os.path.relpath(path, src).split(os.sep)[0]
            if module not in rules:
                found.append('%s: module "%s" has no layering rule' % (path, module))
                continue
            with open(path, errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target, header = m.group(1), m.group(2)
                    if not os.path.isdir(os.path.join(src, target)):
                        continue  # not a module: a system or generated header
                    where = '%s:%d' % (os.path.relpath(path, src), number)
                    if target != module and target not in rules[module]:
                        found.append('%s: %s -> %s ("%s/%s")' % (where, module, target, target, header))
                    elif target != module and header.endswith('Internal.h'):
                        found.append('%s: %s includes the private header %s/%s' % (where, module, target, header))
    return found


def demonstrate(src, rules_file):
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, 'src')
        shutil.copytree(src, copy)
        victim = os.path.join(copy, 'foundation', 'StringPool.cpp')
        with open(victim, 'a') as f:
            f.write('#include "resolver/PkgManager.h"\n')
        run = subprocess.run([sys.executable, __file__, copy, rules_file], capture_output=True, text=True)
    print(run.stdout, end='')
    expected = 'foundation/StringPool.cpp'
    lines = [l for l in run.stdout.splitlines() if l.strip() and not l.startswith('declare a dependency')]
    if run.returncode != 1 or len(lines) != 1 or expected not in lines[0] or 'foundation -> resolver' not in lines[0]:
        print('the check did not fail on exactly the added upward include')
        return 1
    print('the added upward include fails the check, as it should')
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == '--demonstrate':
        return demonstrate(argv[2], argv[3])
    if len(argv) != 3:
        print(__doc__)
        return 2
    rules = read_rules(argv[2])
    found = violations(argv[1], rules)
    for line in found:
        print(line)
    if found:
        print('declare a dependency in DEPENDS of kw_module in src/MODULE/CMakeLists.txt; '
              'the build refuses one that the layers and ties do not allow')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
