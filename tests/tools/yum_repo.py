"""Yum-style repositories of generated packages for the scenes.

    from yum_repo import entries, head, write

write(DIR, PACKAGES) makes DIR/repodata/ with repomd.xml, primary.xml.gz and
filelists.xml.gz for PACKAGES, a list of (name, format) pairs: package NAME,
version 1-1, x86_64, whose <format> holds FORMAT (entries() makes its
dependency lists) and whose file list is empty.  The package files
themselves are not written: the metadata is for reading.
"""

import gzip
import os

REPOMD = ('<repomd xmlns="http://linux.duke.edu/metadata/repo">'
          '<data type="primary"><location href="repodata/primary.xml.gz"/></data>'
          '<data type="filelists"><location href="repodata/filelists.xml.gz"/></data></repomd>\n')
PRIMARY = '<metadata xmlns="http://linux.duke.edu/metadata/common" xmlns:rpm="http://linux.duke.edu/metadata/rpm">'
FILELISTS = '<filelists xmlns="http://linux.duke.edu/metadata/filelists">'


def head(name, pkgid):
    """The package element of NAME up to its open <format>."""
    return ('<package type="rpm"><name>%s</name><arch>x86_64</arch><version epoch="0" ver="1" rel="1"/>'
            '<checksum type="sha256" pkgid="YES">%s</checksum><size package="1"/><time build="1" file="1"/>'
            '<location href="%s-1-1.x86_64.rpm"/><format>' % (name, pkgid, name))


def entries(kind, text):
    """A dependency list (provides, requires, conflicts, obsoletes) of TEXT."""
    return '<rpm:%s>%s</rpm:%s>' % (kind, text, kind)


def write(directory, packages, level=9):
    """Writes the repository; gives the bytes of its two documents packed."""
    d = os.path.join(directory, "repodata")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "repomd.xml"), "w") as f:
        f.write(REPOMD)
    with gzip.open(os.path.join(d, "primary.xml.gz"), "wt", compresslevel=level) as f:
        f.write(PRIMARY)
        for name, fmt in packages:
            f.write(head(name, "id" + name) + fmt + "</format></package>")
        f.write("</metadata>")
    with gzip.open(os.path.join(d, "filelists.xml.gz"), "wt", compresslevel=level) as f:
        f.write(FILELISTS)
        for name, _ in packages:
            f.write('<package pkgid="id%s" name="%s" arch="x86_64"><version epoch="0" ver="1" rel="1"/></package>'
                    % (name, name))
        f.write("</filelists>")
    return sum(os.path.getsize(os.path.join(d, x)) for x in ("primary.xml.gz", "filelists.xml.gz"))
