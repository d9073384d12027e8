#!/usr/bin/env python3
"""Builds a small served catalogue for the mirror tests.

  mirror_tree.py DOCROOT

Product korvu, release demo-1.0 with three builds:
  korvu/deb12.inf3  Debian 12: packages under korvu/dist/, a signed APT
                    repository korvu/dists/stable/main (apt_source "korvu stable main")
  korvu/el8.inf3    CentOS 8: rpm packages and createrepo_c metadata under korvu/rpm/,
                    a patch catalogue korvu/patches/patches.xml
  korvu/inc.inf3    CentOS 7: its first component includes korvu/sub/part.inf3
and an add-on (korvu/ext.inf3) with a Debian 12 build.  The signing key is
DOCROOT/../key.gpg (binary), made in a private GNUPGHOME.
"""
import gzip
import hashlib
import os
import subprocess
import sys

docroot = os.path.abspath(sys.argv[1])
top = os.path.dirname(docroot)
work = os.path.join(top, "work")
os.makedirs(work, exist_ok=True)


def write(rel, text, mode="w"):
    path = os.path.join(docroot, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode) as f:
        f.write(text)
    return path


def run(*args, cwd=None, env=None):
    subprocess.run(args, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def md5(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


def deb(name, version, out_dir):
    root = os.path.join(work, name)
    os.makedirs(os.path.join(root, "DEBIAN"), exist_ok=True)
    os.makedirs(os.path.join(root, "usr/share", name), exist_ok=True)
    with open(os.path.join(root, "usr/share", name, "README"), "w") as f:
        f.write(name + "\n")
    with open(os.path.join(root, "DEBIAN/control"), "w") as f:
        f.write("Package: %s\nVersion: %s\nArchitecture: all\nMaintainer: test <t@example.org>\n"
                "Description: test package\n" % (name, version))
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, "%s_%s_all.deb" % (name, version))
    run("dpkg-deb", "--root-owner-group", "-Zgzip", "--build", root, path)
    return path


def rpm(name, version, out_dir):
    topdir = os.path.join(work, "rpmbuild-" + name)
    spec = os.path.join(work, name + ".spec")
    with open(spec, "w") as f:
        f.write("Name: %s\nVersion: %s\nRelease: 1\nSummary: test\nLicense: none\nBuildArch: noarch\n"
                "%%description\ntest\n%%install\nmkdir -p %%{buildroot}/usr/share/%s\n"
                "echo %s > %%{buildroot}/usr/share/%s/README\n%%files\n/usr/share/%s/README\n"
                % (name, version, name, name, name, name))
    run("rpmbuild", "-bb", "--quiet", "--define", "_topdir " + topdir, "--define", "_build_id_links none",
        "--define", "__os_install_post %{nil}", spec)
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, "%s-%s-1.noarch.rpm" % (name, version))
    os.replace(os.path.join(topdir, "RPMS/noarch", os.path.basename(path)), path)
    return path


def pkg(name, file, version, path, size=None):
    size = os.path.getsize(path) if size is None else size
    return ('<package name="%s" file="%s" version="%s" release="1" arch="all" md5="%s" size="%d" buildtime="0"/>'
            % (name, file, version, md5(path), size))


# --- Debian build with a signed APT repository ----------------------------
base = deb("korvu-demo-base", "1.0-1", os.path.join(docroot, "korvu/dist"))
docs = deb("korvu-demo-docs", "1.0-1", os.path.join(docroot, "korvu/dist"))
korvu = os.path.join(docroot, "korvu")
binary = os.path.join(korvu, "dists/stable/main/binary-amd64")
os.makedirs(binary, exist_ok=True)
packages = subprocess.run(["apt-ftparchive", "packages", "dist"], cwd=korvu, check=True,
                          capture_output=True).stdout
with gzip.open(os.path.join(binary, "Packages.gz"), "wb") as f:
    f.write(packages)
# APT looks up an index by its uncompressed name in Release, then fetches a
# compressed form that Release lists: both are listed, only Packages.gz is
# served (and mirrored).
with open(os.path.join(binary, "Packages"), "wb") as f:
    f.write(packages)
release = subprocess.run(["apt-ftparchive", "-o", "APT::FTPArchive::Release::Suite=stable",
                          "-o", "APT::FTPArchive::Release::Codename=stable",
                          "-o", "APT::FTPArchive::Release::Components=main",
                          "-o", "APT::FTPArchive::Release::Architectures=amd64", "release", "dists/stable"],
                         cwd=korvu, check=True, capture_output=True).stdout
write("korvu/dists/stable/Release", release, "wb")
os.remove(os.path.join(binary, "Packages"))
gnupg = os.path.join(top, "gnupg")
os.makedirs(gnupg, mode=0o700, exist_ok=True)
env = dict(os.environ, GNUPGHOME=gnupg)
run("gpg", "--batch", "--passphrase", "", "--quick-gen-key", "kitwright test <test@example.org>", "default",
    "default", "never", env=env)
stable = os.path.join(korvu, "dists/stable")
run("gpg", "--batch", "--yes", "--clearsign", "-o", os.path.join(stable, "InRelease"), os.path.join(stable, "Release"),
    env=env)
run("gpg", "--batch", "--yes", "-abs", "-o", os.path.join(stable, "Release.gpg"), os.path.join(stable, "Release"),
    env=env)
with open(os.path.join(top, "key.gpg"), "wb") as f:
    f.write(subprocess.run(["gpg", "--export"], env=env, check=True, capture_output=True).stdout)

write("korvu/deb12.inf3", """<?xml version="1.0"?>
<build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64" environment="" build_dir="dist" headers_file=""
       apt_source="korvu stable main">
  <product id="korvu"><keypackages><keypackage>korvu-demo-base</keypackage></keypackages>
    <release id="demo-1.0" name="Demo" version="1.0" upgrade_allowed_from="0"/></product>
  <component name="base" description="Base">
    <keypackages><keypackage name="korvu-demo-base"/></keypackages>
    %s
  </component>
  <component name="docs" description="Docs">
    <keypackages><keypackage name="korvu-demo-docs"/></keypackages>
    %s
  </component>
</build>
""" % (pkg("korvu-demo-base", "korvu-demo-base_1.0-1_all.deb", "1.0", base),
       pkg("korvu-demo-docs", "korvu-demo-docs_1.0-1_all.deb", "1.0", docs, size=0)))

# --- CentOS 8 build with repository metadata and patches -------------------
rpmdir = os.path.join(docroot, "korvu/rpm")
r1 = rpm("korvu-demo-base", "1.0", rpmdir)
run("createrepo_c", "--quiet", rpmdir)
write("korvu/el8.inf3", """<?xml version="1.0"?>
<build os_name="Linux" os_vendor="CentOS" os_version="8" os_arch="x86_64" environment="" build_dir="rpm" headers_file="">
  <product id="korvu"><keypackages><keypackage>korvu-demo-base</keypackage></keypackages>
    <release id="demo-1.0" name="Demo" version="1.0" upgrade_allowed_from="0"/></product>
  <component name="base" description="Base">
    <keypackages><keypackage name="korvu-demo-base"/></keypackages>
    %s
  </component>
</build>
""" % pkg("korvu-demo-base", "korvu-demo-base-1.0-1.noarch.rpm", "1.0", r1).replace('arch="all"', 'arch="noarch"'))
write("korvu/patches/patches.xml", """<?xml version="1.0"?>
<patches><product id="korvu"><patch version="1"><package><file name="files/fix.sh" md5=""/><shell>true</shell>
<file name="files/fix2.sh"/></package></patch></product></patches>
""")
write("korvu/patches/files/fix.sh", "echo fix\n")
write("korvu/patches/files/fix2.sh", "echo fix2\n")

# --- CentOS 7 build that starts with an include ------------------------------
part = rpm("korvu-demo-part", "1.0", os.path.join(docroot, "korvu/sub/parts"))
write("korvu/inc.inf3", """<?xml version="1.0"?>
<build os_name="Linux" os_vendor="CentOS" os_version="7" os_arch="x86_64" environment="" build_dir="none" headers_file="">
  <product id="korvu"><keypackages><keypackage>korvu-demo-part</keypackage></keypackages>
    <release id="demo-1.0" name="Demo" version="1.0" upgrade_allowed_from="0"/></product>
  <include config="sub/part.inf3"/>
</build>
""")
write("korvu/sub/part.inf3", """<?xml version="1.0"?>
<build os_name="Linux" os_vendor="CentOS" os_version="7" os_arch="x86_64" environment="" build_dir="parts" headers_file="">
  <product id="korvu"><keypackages><keypackage>korvu-demo-part</keypackage></keypackages>
    <release id="demo-1.0" name="Demo" version="1.0" upgrade_allowed_from="0"/></product>
  <component name="part" description="Part">
    <keypackages><keypackage name="korvu-demo-part"/></keypackages>
    %s
  </component>
</build>
""" % pkg("korvu-demo-part", "korvu-demo-part-1.0-1.noarch.rpm", "1.0", part).replace('arch="all"', 'arch="noarch"'))

# --- add-on with a Debian 12 build ------------------------------------------
ext = deb("korvu-demo-ext", "1.0-1", os.path.join(docroot, "korvu/extdist"))
write("korvu/ext-deb12.inf3", """<?xml version="1.0"?>
<build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64" environment="" build_dir="extdist" headers_file=""
       apt_repository="ext">
  <product id="korvu"><keypackages><keypackage>korvu-demo-ext</keypackage></keypackages>
    <release id="ext-1" name="Ext" version="1.0" upgrade_allowed_from="0"/></product>
  <component name="ext" description="Ext">
    <keypackages><keypackage name="korvu-demo-ext"/></keypackages>
    %s
  </component>
</build>
""" % pkg("korvu-demo-ext", "korvu-demo-ext_1.0-1_all.deb", "1.0", ext))
os.makedirs(os.path.join(docroot, "debian/ext"), exist_ok=True)
with gzip.open(os.path.join(docroot, "debian/ext/Packages.gz"), "wb") as f:
    f.write(b"")

write("korvu/ext.inf3", """<?xml version="1.0"?>
<addon><release id="ext-1" name="Ext" version="1.0">
  <compatibility_info><compatible product_id="korvu" from_version="1.0" to_version="1.9"/></compatibility_info>
  <build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64" config="ext-deb12.inf3"/>
</release></addon>
""")

write("korvu/product.inf3", """<?xml version="1.0"?>
<product id="korvu">
  <keypackages><keypackage>korvu-demo-base</keypackage></keypackages>
  <release id="demo-1.0" name="Demo 1.0" version="1.0" upgrade_allowed_from="0">
    <build os_name="Linux" os_vendor="Debian" os_version="12" os_arch="x86_64" config="deb12.inf3"/>
    <build os_name="Linux" os_vendor="CentOS" os_version="8" os_arch="x86_64" config="el8.inf3"
           patches="patches/patches.xml"/>
    <build os_name="Linux" os_vendor="CentOS" os_version="7" os_arch="x86_64" config="inc.inf3"/>
  </release>
</product>
""")
write("products.inf3", """<?xml version="1.0"?>
<vendors><vendor><products>
  <product id="korvu" name="Korvu" reference="korvu/product.inf3"/>
  <addon id="ext" name="Ext" reference="korvu/ext.inf3"/>
</products></vendor></vendors>
""")
