#!/usr/bin/python3
"""Writes a yum-style package list of many packages with large dependency lists.

    make_many_packages.py FILE PACKAGES KIND

FILE gets a packed package list (primary.xml.gz) of PACKAGES packages zz1,
zz2, ...  KIND says what each package's dependency lists hold:
  cap        each of the four lists 65,536 entries of the name "a" (the most
             a package may have)
  distinct   each list 65,536 different names, the same for every package
  unmet      the requires 65,535 names that nothing provides
The part that repeats is packed once: gzip members one after the other
unpack as one text.
"""

import gzip
import sys


def main():
    path, count, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    z = lambda text: gzip.compress(text.encode(), 9)
    lists = ("provides", "conflicts", "obsoletes", "requires")
    if kind == "cap":
        body = "".join("<rpm:%s>%s</rpm:%s>" % (l, '<rpm:entry name="a"/>' * 65536, l) for l in lists)
    elif kind == "distinct":
        body = "".join("<rpm:%s>%s</rpm:%s>" % (l, "".join('<rpm:entry name="%s-%d"/>' % (l[0], i)
                                                           for i in range(65536)), l) for l in lists)
    elif kind == "unmet":
        body = "<rpm:requires>%s</rpm:requires>" % "".join('<rpm:entry name="unmet-%d"/>' % i for i in range(65535))
    else:
        sys.exit("unknown kind " + kind)
    body = z(body)
    with open(path, "wb") as f:
        f.write(z('<metadata xmlns="http://linux.duke.edu/metadata/common" packages="%d">' % count))
        for i in range(1, count + 1):
            f.write(z('<package type="rpm"><name>zz%d</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
                      '<checksum type="sha256" pkgid="YES">%064d</checksum><summary>s</summary>'
                      '<time file="1" build="1"/><size package="1" installed="1" archive="1"/>'
                      '<location href="zz%d-1-1.x86_64.rpm"/><format>' % (i, i, i)))
            f.write(body)
            f.write(z("</format></package>"))
        f.write(z("</metadata>"))


if __name__ == "__main__":
    main()
