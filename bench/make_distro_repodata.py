#!/usr/bin/python3
"""Writes yum-style repository metadata shaped like a distribution's.

    make_distro_repodata.py DIR [--packages N]

DIR/repodata/ gets repomd.xml, primary.xml.gz and filelists.xml.gz with their
checksums.  Each package has what a distribution's entry has: a summary, a
description, URL, the format block with
license, vendor, group, build host, source rpm and header range, about six
provides and fifteen requires (libraries, file paths, versioned names), a few
files in the package list and about thirty in the file lists: 40,000 packages
give about 92 MB of package list (under 10 MB packed).  Package i requires
packages below it only, so every request resolves.  The same arguments always
give the same files.  Prints the size of each document, packed and unpacked.
"""

import argparse
import gzip
import hashlib
import os
import random

PRIMARY_NS = ('xmlns="http://linux.duke.edu/metadata/common" '
              'xmlns:rpm="http://linux.duke.edu/metadata/rpm"')
FILELISTS_NS = 'xmlns="http://linux.duke.edu/metadata/filelists"'
WORDS = ("system library tool daemon support files for the data network client server module plugin "
         "utility runtime development headers documentation python perl kernel graphics font theme "
         "configuration service package manager archive compression secure shell protocol").split()


def name(i):
    return "distpkg-%s-%05d" % (WORDS[i % len(WORDS)], i)


def pkgid(i):
    return hashlib.sha256(name(i).encode()).hexdigest()


def version(i):
    return "%d.%d.%d" % (1 + i % 5, i % 17, i % 9), "%d.el9" % (1 + i % 4)


def sentence(rng, words):
    return " ".join(rng.choice(WORDS) for _ in range(words))


def entry(tag, n, flags=None, ver=None, rel=None):
    if flags:
        return '      <rpm:entry name="%s" flags="%s" epoch="0" ver="%s" rel="%s"/>\n' % (n, flags, ver, rel)
    return '      <rpm:entry name="%s"/>\n' % n


def primary_entry(i):
    rng = random.Random(i)
    ver, rel = version(i)
    n = name(i)
    provides = [entry("p", n, "EQ", ver, rel), entry("p", "%s(x86-64)" % n, "EQ", ver, rel),
                entry("p", "lib%s.so.%d()(64bit)" % (n, i % 3)),
                entry("p", "config(%s)" % n, "EQ", ver, rel)]
    provides += [entry("p", "%s-cap-%d" % (n, k)) for k in range(1)]
    requires = [entry("r", "/bin/sh"), entry("r", "rtld(GNU_HASH)"), entry("r", "libc.so.6()(64bit)"),
                entry("r", "libc.so.6(GLIBC_2.34)(64bit)"), entry("r", "config(%s)" % n, "EQ", ver, rel)]
    for k in range(7):
        if i == 0:
            break
        j = rng.randrange(0, i)
        if k % 3 == 0:
            requires.append(entry("r", name(j), "GE", "1.0", "1"))
        else:
            requires.append(entry("r", "lib%s.so.%d()(64bit)" % (name(j), j % 3)))
    files = ['    <file>/usr/bin/%s</file>\n' % n, '    <file>/etc/%s.conf</file>\n' % n,
             '    <file type="dir">/etc/%s</file>\n' % n]
    return (
        '<package type="rpm">\n'
        '  <name>%(n)s</name>\n'
        '  <arch>x86_64</arch>\n'
        '  <version epoch="0" ver="%(ver)s" rel="%(rel)s"/>\n'
        '  <checksum type="sha256" pkgid="YES">%(id)s</checksum>\n'
        '  <summary>%(summary)s</summary>\n'
        '  <description>%(description)s</description>\n'
        '  <url>https://example.org/%(n)s</url>\n'
        '  <time file="%(t)d" build="%(t)d"/>\n'
        '  <size package="%(size)d" installed="%(isize)d" archive="%(asize)d"/>\n'
        '  <location href="Packages/%(c)s/%(n)s-%(ver)s-%(rel)s.x86_64.rpm"/>\n'
        '  <format>\n'
        '    <rpm:license>GPL-2.0-or-later AND LGPL-2.1-or-later</rpm:license>\n'
        '    <rpm:vendor>Example Distribution</rpm:vendor>\n'
        '    <rpm:group>Unspecified</rpm:group>\n'
        '    <rpm:buildhost>build-x86-%(b)02d.example.org</rpm:buildhost>\n'
        '    <rpm:sourcerpm>%(n)s-%(ver)s-%(rel)s.src.rpm</rpm:sourcerpm>\n'
        '    <rpm:header-range start="4504" end="%(hend)d"/>\n'
        '    <rpm:provides>\n%(provides)s    </rpm:provides>\n'
        '    <rpm:requires>\n%(requires)s    </rpm:requires>\n'
        '%(files)s'
        '  </format>\n'
        '</package>\n'
    ) % {
        "n": n, "c": n[8], "ver": ver, "rel": rel, "id": pkgid(i), "t": 1700000000 + i,
        "summary": sentence(rng, 5), "description": sentence(rng, 8),
        "size": 40000 + i % 9973, "isize": 160000 + i % 9973, "asize": 161000 + i % 9973,
        "b": i % 40, "hend": 9000 + i % 5000,
        "provides": "".join(provides), "requires": "".join(requires), "files": "".join(files),
    }


def filelists_entry(i):
    ver, rel = version(i)
    n = name(i)
    files = ['  <file>/usr/bin/%s</file>\n' % n, '  <file>/etc/%s.conf</file>\n' % n,
             '  <file type="dir">/etc/%s</file>\n' % n, '  <file>/usr/lib64/lib%s.so.%d</file>\n' % (n, i % 3),
             '  <file type="dir">/usr/share/doc/%s</file>\n' % n]
    files += ['  <file>/usr/share/doc/%s/file-%02d.txt</file>\n' % (n, k) for k in range(25)]
    return ('<package pkgid="%(id)s" name="%(n)s" arch="x86_64">\n'
            '  <version epoch="0" ver="%(ver)s" rel="%(rel)s"/>\n%(files)s</package>\n') % {
                "id": pkgid(i), "n": n, "ver": ver, "rel": rel, "files": "".join(files)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--packages", type=int, default=40000)
    args = parser.parse_args()
    repodata = os.path.join(args.dir, "repodata")
    os.makedirs(repodata, exist_ok=True)
    count = args.packages
    documents = [
        ("primary", '<metadata %s packages="%d">\n' % (PRIMARY_NS, count), "</metadata>\n", primary_entry),
        ("filelists", '<filelists %s packages="%d">\n' % (FILELISTS_NS, count), "</filelists>\n",
         filelists_entry),
    ]
    data_entries = []
    for kind, head, tail, make in documents:
        text = '<?xml version="1.0" encoding="UTF-8"?>\n' + head + "".join(make(i) for i in range(count)) + tail
        data = text.encode()
        stored = gzip.compress(data, compresslevel=6, mtime=0)
        href = "repodata/%s.xml.gz" % kind
        with open(os.path.join(args.dir, href), "wb") as out:
            out.write(stored)
        print("%s %d %d" % (href, len(stored), len(data)))
        data_entries.append(
            '  <data type="%s">\n    <checksum type="sha256">%s</checksum>\n'
            '    <open-checksum type="sha256">%s</open-checksum>\n    <location href="%s"/>\n'
            '    <timestamp>1700000000</timestamp>\n    <size>%d</size>\n    <open-size>%d</open-size>\n'
            '  </data>\n' % (kind, hashlib.sha256(stored).hexdigest(), hashlib.sha256(data).hexdigest(), href,
                             len(stored), len(data)))
    with open(os.path.join(repodata, "repomd.xml"), "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<repomd xmlns="http://linux.duke.edu/metadata/repo" '
                  'xmlns:rpm="http://linux.duke.edu/metadata/rpm">\n  <revision>1700000000</revision>\n' +
                  "".join(data_entries) + '</repomd>\n')


if __name__ == "__main__":
    main()
