// Files the program writes where another account can reach, seen from
// outside in the throwaway root: another account (nobody) watches the
// directory with inotify and swaps names for links or its own files at the
// moment the program makes them, so each race is forced, not left to luck.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramInRoot.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;

std::string text(const char* key) { return Messages::getMessage(key); }

// The rpm route of the sample catalogue, and a watcher run as nobody:
// `watch_as_nobody DIR EVENT PREFIX ACTION ARG [HOLD]` waits (at most 60 s)
// for the first name starting with PREFIX that EVENT (create or moved_to)
// brings into DIR, then either puts a link to ARG in its place (link) or moves
// the file ARG over it (replace); it writes what it did to $out/watch.  With
// HOLD (a file of nobody's in a directory of nobody's) it holds a write lease
// on the file at that name until it has acted: whoever opens HOLD after the
// name in DIR was made waits in open() until the swap is done, so a program
// that reads HOLD between making the name and using it always finds it
// swapped.  A read of HOLD before the name exists (a checksum) is let through
// on the old file while the name HOLD passes to a fresh, leased copy.
const char* const kPrelude = R"SH(
rpm --initdb
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
cat >/tmp/watch.py <<'PY'
import ctypes, fcntl, os, select, signal, struct, sys, time
d, event, prefix, action, arg = sys.argv[1:6]
hold = sys.argv[6] if len(sys.argv) > 6 else None
F_SETLEASE = 1024
libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init()
mask = {"create": 0x100, "moved_to": 0x80}[event]
if libc.inotify_add_watch(fd, d.encode(), mask) < 0:
    sys.exit("no watch")
held = None
def release():
    global held
    if held is not None:
        fcntl.fcntl(held, F_SETLEASE, fcntl.F_UNLCK)
        os.close(held)
        held = None
def lease(path, flags):
    f = os.open(path, flags, 0o644)
    fcntl.fcntl(f, F_SETLEASE, fcntl.F_WRLCK)
    return f
def broken(*_):
    # HOLD opened before the name is made (a checksum read): the name HOLD
    # passes to a fresh copy, leased before it takes the name, and only then
    # is the reader of the old one let go; the next reader waits again.
    global held
    if held is None or any(n.startswith(prefix) for n in os.listdir(d)):
        return
    data, off = b"", 0
    while True:
        chunk = os.pread(held, 1 << 20, off)
        if not chunk:
            break
        data, off = data + chunk, off + len(chunk)
    fresh = hold + ".next"
    f = lease(fresh, os.O_RDWR | os.O_CREAT | os.O_EXCL)
    os.write(f, data)
    os.rename(fresh, hold)
    release()
    held = f
    print("read before", flush=True)
if hold:
    signal.signal(signal.SIGIO, broken)
    held = lease(hold, os.O_RDWR)
print("ready", flush=True)
deadline = time.time() + 60
while time.time() < deadline:
    if not select.select([fd], [], [], 1)[0]:
        continue
    buf = os.read(fd, 65536)
    i = 0
    while i < len(buf):
        _, _, _, n = struct.unpack_from("iIII", buf, i)
        name = buf[i + 16:i + 16 + n].rstrip(b"\0").decode()
        i += 16 + n
        if not name.startswith(prefix):
            continue
        p = os.path.join(d, name)
        try:
            if action == "link":
                os.unlink(p)
                os.symlink(arg, p)
            else:
                os.rename(arg, p)
            print("swapped " + name, flush=True)
        except OSError as e:
            print("missed %s: %s" % (name, e), flush=True)
        release()
        sys.exit(0)
release()
print("nothing seen", flush=True)
PY
watch_as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups python3 /tmp/watch.py "$@" >"$out/watch" 2>&1 &
  for i in $(seq 100); do grep -q ready "$out/watch" 2>/dev/null && return 0; sleep 0.05; done
  return 1
}
)SH";

class ProgramFileSafety : public program_test::SceneTest {};

// A patch whose target lies in a directory nobody can write (a customer's web
// root): nobody swaps the patch's temporary file for a link to a file of
// root's while the patch is written.  The swap is forced between the making
// of the temporary file and everything after it: the patch's content comes
// from a local catalogue file of nobody's on which the watcher holds a lease
// until it has swapped, so the program's read of it waits for the swap.  The
// link is never followed: root's file keeps its owner, mode and content, the
// swap is reported as a failed patch, and no file of the program's is left in
// the directory.
TEST_F(ProgramFileSafety, PatchIntoAnotherAccountsDirectoryFollowsNoLink) {
  Scene scene(std::string(kPrelude) + R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
# The patch replaces a file of nobody's web root with the content of a file
# of the local catalogue that nobody holds.
echo "patched page" >/tmp/cat/patches/demo-1.0/VERSION
chown -R nobody:nogroup /tmp/cat/patches/demo-1.0
sum=$(md5sum /tmp/cat/patches/demo-1.0/VERSION | cut -d' ' -f1)
sed -i -e 's|target="/opt/korvu-demo/base/VERSION" md5="[0-9a-f]*"|target="/srv/www/VERSION" md5="'$sum'"|' \
  /tmp/cat/patches/demo-1.0.xml
install -d -o nobody -g nogroup -m 0755 /srv/www
echo "customer page" >/srv/www/VERSION && chown nobody:nogroup /srv/www/VERSION
echo "root secret" >/etc/kwv_race && chmod 600 /etc/kwv_race
watch_as_nobody /srv/www create update link /etc/kwv_race /tmp/cat/patches/demo-1.0/VERSION
kw install install korvu demo-1.0 --source /tmp/cat/ $os
wait
stat -c '%U %a' /etc/kwv_race >$out/victim
cat /etc/kwv_race >>$out/victim
find /srv/www -mindepth 1 ! -type l -printf '%f %u\n' | sort >$out/left
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  ASSERT_NE(scene.file("watch").find("swapped update"), std::string::npos)
      << scene.file("watch") << scene.out("install") << scene.err("install");
  EXPECT_EQ(scene.file("victim"), "root 600\nroot secret\n");
  EXPECT_EQ(scene.file("left"), "VERSION nobody\n");
  // The packages went in; the patch did not, and the run says so.
  EXPECT_EQ(scene.err("install").find(text("process_patches_installed")), std::string::npos) << scene.err("install");
  EXPECT_NE(scene.out("install").find("Can't overwrite /srv/www/VERSION"), std::string::npos)
      << scene.out("install") << scene.err("install");
  EXPECT_EQ((scene.out("install") + scene.err("install")).find(text("mu_all_done")), std::string::npos)
      << scene.err("install");
}

// The sample's patch of demo-1.0 as one file item (the sample's permissions:
// owner root, read and write for root, read for others, never written by
// others) whose target `patch_to TARGET [ATTRIBUTES]` sets;
// demo-1.0 is installed without its patch, and `patch_case NAME TARGET
// [ATTRIBUTES]` then runs an update as NAME, which only applies the patch
// (its record removed before each run).
const char* const kPatchCases = R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
echo "patched" >/tmp/cat/patches/demo-1.0/VERSION
sum=$(md5sum /tmp/cat/patches/demo-1.0/VERSION | cut -d' ' -f1)
patch_to() {
  cat >/tmp/cat/patches/demo-1.0.xml <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<patches>
  <product id="korvu" version="1.0.0">
    <patch version="1" timestamp="2023-11-14 22:13:20" security="false" forced="false" type="bugfix">
      <package>
        <file name="demo-1.0/VERSION" target="$1" md5="$sum"${2:-}>
          <permissions><user name="root" read="true" write="true"/><others read="true" write="false"/></permissions>
        </file>
      </package>
    </patch>
  </product>
</patches>
EOF
}
patch_case() {
  local name=$1
  shift
  patch_to "$@"
  rm -f /root/.kitwright/microupdates.xml
  kw "$name" update korvu --source /tmp/cat/ $os
}
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
install -d -o nobody -g nogroup -m 0755 /srv/site
kw setup install korvu demo-1.0 --source /tmp/cat/ --skip-patch $os
[ "$(cat $out/setup.rc)" = 0 ] || { cat $out/setup.out $out/setup.err; exit 1; }
)SH";

// A patch whose target's path goes through a link: nobody's links in its own
// directory, higher up or as the last directory, and a link of root's that
// stands in nobody's directory (where nobody may have moved it), all lead to
// a directory of root's.  Each such patch is refused before anything of it
// is written, with an error naming the target and the link; root's file
// keeps its content and no file is made there.  Root's own links among
// root's directories (/var/run -> /run, a link root made in /opt) still lead
// the patch where they lead.
TEST_F(ProgramFileSafety, PatchPathThroughALinkAnotherAccountCouldHavePutIsRefused) {
  Scene scene(std::string(kPrelude) + kPatchCases + R"SH(
mkdir -p /etc/kwv_dir/b && echo "root secret" >/etc/kwv_dir/b/victim.conf && chmod 600 /etc/kwv_dir/b/victim.conf
as_nobody ln -s /etc/kwv_dir /srv/site/a
as_nobody ln -s /etc/kwv_dir/b /srv/site/b
ln -s /etc/kwv_dir /srv/site/r
mkdir -p /run/kw-demo /opt/kw-real && echo old >/run/kw-demo/VERSION && echo old >/opt/kw-real/VERSION
ln -s kw-real /opt/kw-alias
patch_case higher /srv/site/a/b/victim.conf
patch_case created /srv/site/a/b/new.conf ' create_new="true"'
patch_case last /srv/site/b/victim.conf
patch_case roots /srv/site/r/b/victim.conf
patch_case varrun /var/run/kw-demo/VERSION
patch_case alias /opt/kw-alias/VERSION
{ stat -c '%U %a' /etc/kwv_dir/b/victim.conf; cat /etc/kwv_dir/b/victim.conf; ls /etc/kwv_dir/b; } >$out/victim
cat /run/kw-demo/VERSION /opt/kw-real/VERSION >$out/followed
find /srv/site -mindepth 1 ! -type l >$out/left
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  struct Case {
    const char* run;
    const char* target;
    const char* link;
  } cases[] = {
      {"higher", "/srv/site/a/b/victim.conf", "/srv/site/a"},
      {"created", "/srv/site/a/b/new.conf", "/srv/site/a"},
      {"last", "/srv/site/b/victim.conf", "/srv/site/b"},
      {"roots", "/srv/site/r/b/victim.conf", "/srv/site/r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    const std::string out = scene.out(c.run);
    EXPECT_EQ(scene.rc(c.run), 1) << out << scene.err(c.run);
    EXPECT_NE(out.find((formatMessage("err_path_link") % c.target % c.link).str()), std::string::npos)
        << out << scene.err(c.run);
    EXPECT_EQ(scene.err(c.run).find(text("process_patches_installed")), std::string::npos) << scene.err(c.run);
  }
  EXPECT_EQ(scene.file("victim"), "root 600\nroot secret\nvictim.conf\n");
  EXPECT_EQ(scene.file("left"), "");
  for (const char* run : {"varrun", "alias"})
    EXPECT_EQ(scene.rc(run), 0) << run << "\n" << scene.out(run) << scene.err(run);
  EXPECT_EQ(scene.file("followed"), "patched\npatched\n");
}

// What stands at a patch's target in nobody's directory hands the patched
// file no set-user-id or set-group-id bit: a link to root's set-user-id
// passwd gives a plain file of the directory's group with mode 0644 (the
// patch names root as owner), nobody's own set-id files give their mode
// without the set-id bits.  passwd itself stays as it was, and a product
// file of root's keeps its owner and mode.
TEST_F(ProgramFileSafety, PatchedFileTakesNoSetIdBitFromWhatStoodAtItsName) {
  Scene scene(std::string(kPrelude) + kPatchCases + R"SH(
before=$(md5sum /usr/bin/passwd; stat -c '%U %a' /usr/bin/passwd)
as_nobody ln -s /usr/bin/passwd /srv/site/passwd
as_nobody sh -c 'cp /bin/true /srv/site/setuid && chmod 4755 /srv/site/setuid'
as_nobody sh -c 'cp /bin/true /srv/site/setgid && chmod 2750 /srv/site/setgid'
patch_case passwd /srv/site/passwd
patch_case setuid /srv/site/setuid
patch_case setgid /srv/site/setgid
patch_case product /opt/korvu-demo/base/VERSION
for f in /srv/site/passwd /srv/site/setuid /srv/site/setgid /opt/korvu-demo/base/VERSION; do
  stat -c '%n %F %A %U %G' $f
done >$out/modes
after=$(md5sum /usr/bin/passwd; stat -c '%U %a' /usr/bin/passwd)
[ "$before" = "$after" ] && echo same >$out/passwd
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  for (const char* run : {"passwd", "setuid", "setgid", "product"})
    EXPECT_EQ(scene.rc(run), 0) << run << "\n" << scene.out(run) << scene.err(run);
  EXPECT_EQ(scene.file("modes"),
            "/srv/site/passwd regular file -rw-r--r-- root nogroup\n"
            "/srv/site/setuid regular file -rwxr-xr-x root nogroup\n"
            "/srv/site/setgid regular file -rwxr-xr-- root nogroup\n"
            "/opt/korvu-demo/base/VERSION regular file -rw-r--r-- root root\n");
  EXPECT_EQ(scene.file("passwd"), "same\n");
}

// A download directory (--target) whose existing part another account
// controls is refused before anything is made: neither where nobody's link
// in /tmp leads (/etc) nor below nobody's own directory.  The refusal names
// the directory and the part at fault, once, as the user's error, and not as
// a catalogue that could not be read; the web mode, given such a directory
// on its preferences page, answers the release list with the same refusal.
// A download directory of root's that is missing is made, also through
// root's /var/run link.
TEST_F(ProgramFileSafety, DownloadDirectoryIsJudgedBeforeItIsMade) {
  Scene scene(std::string(kPrelude) + "python3 -m http.server 8094 --bind 127.0.0.1 --directory \"$SAMPLE\" " +
              ">/dev/null 2>&1 &\nserver=$!\n" + program_test::awaitPort("8094") + "C=" + KW_SOURCE_DIR +
              "/tests/webui/kwclient.py\n" + R"SH(
setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s /etc /tmp/kwlinkd
install -d -o nobody -g nogroup -m 0755 /srv/dl
src=http://127.0.0.1:8094/
kw linked list-all --source $src --target /tmp/kwlinkd/kwmade/dl
kw owned list-all --source $src --target /srv/dl/x/y
kw fresh list-all --source $src --target /var/cache/kw-new/dl
kw viarun list-all --source $src --target /var/run/kw-dl
"$KW" --web-interface --without-ssl --disable-browser --source $src >$out/web.out 2>$out/web.err &
web=$!
cat >$out/prefs.xml <<X
<preferences><source type="mirror"><mirror src="$src" /><target path="/tmp/kwlinkd/kwweb/dl" /></source>
<proxy use="false" /></preferences>
X
"$C" ping --wait 60 >$out/ping.out 2>&1
"$C" get_releases_list >$out/webfirst.out 2>&1
"$C" set_preferences --body $out/prefs.xml >$out/webprefs.out 2>&1
"$C" get_releases_list >$out/weblist.out 2>&1
"$C" exit >/dev/null 2>&1
wait $web
kill $server
wait
{ ls -d /etc/kwmade /etc/kwweb 2>/dev/null; find /srv/dl -mindepth 1; } >$out/made
stat -c '%U %a' /var/cache/kw-new /var/cache/kw-new/dl /run/kw-dl >$out/fresh
ls /var/cache/kw-new/dl /run/kw-dl >>$out/fresh
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  struct Case {
    const char* run;
    const char* dir;
    const char* part;
  } cases[] = {
      {"linked", "/tmp/kwlinkd/kwmade/dl", "/tmp/kwlinkd"},
      {"owned", "/srv/dl/x/y", "/srv/dl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    const std::string out = scene.out(c.run);
    EXPECT_EQ(scene.rc(c.run), 1) << out << scene.err(c.run);
    const std::string refusal = "ERROR: " + (formatMessage("err_download_dir_unsafe") % c.dir % c.part).str() + "\n";
    const std::string::size_type at = out.find(refusal);
    EXPECT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(refusal, at + 1), std::string::npos) << out;
    EXPECT_EQ(out.find(text("err_read_prodsinfo")), std::string::npos) << out;
    EXPECT_EQ(out.find("Can't process"), std::string::npos) << out;
  }
  const std::string web = scene.file("weblist.out");
  for (const char* answer : {"webfirst.out", "webprefs.out"})
    EXPECT_EQ(program_test::xpath(scene.file(answer), "string(/kitwright/@status)"), "ok") << scene.file(answer);
  EXPECT_EQ(program_test::xpath(web, "string(/kitwright/@error_class)"), "user") << web;
  EXPECT_EQ(program_test::xpath(web, "string(/kitwright/@error_message)"),
            (formatMessage("err_download_dir_unsafe") % "/tmp/kwlinkd/kwweb/dl" % "/tmp/kwlinkd").str())
      << web;
  EXPECT_EQ(scene.file("made"), "");
  for (const char* run : {"fresh", "viarun"})
    EXPECT_EQ(scene.rc(run), 0) << run << "\n" << scene.out(run) << scene.err(run);
  EXPECT_EQ(scene.file("fresh"),
            "root 755\nroot 755\nroot 755\n/run/kw-dl:\naddon.inf3\nkorvu.inf3\nproducts.inf3\n\n"
            "/var/cache/kw-new/dl:\naddon.inf3\nkorvu.inf3\nproducts.inf3\n");
}

// A download directory that another account owns: between the check of a
// package's checksum and rpm reading it, nobody puts a package of its own
// (with a scriptlet) in its place.  The directory is refused before anything
// is fetched, with a user error naming it; nothing is installed and nothing
// of nobody's runs as root.
TEST_F(ProgramFileSafety, DownloadDirectoryOfAnotherAccountIsRefused) {
  Scene scene(std::string(kPrelude) + R"SH(
python3 -m http.server 8093 --bind 127.0.0.1 --directory "$SAMPLE" >/dev/null 2>&1 &
server=$!
for i in $(seq 100); do python3 -c 'import socket; socket.create_connection(("127.0.0.1", 8093))' 2>/dev/null && break; sleep 0.1; done
# nobody's package of the same name, version and release, whose scriptlet
# leaves a mark when it runs.
mkdir -p /tmp/evil/SPECS
cat >/tmp/evil/SPECS/e.spec <<'SPEC'
Name: korvu-demo-base
Version: 1.0.0
Release: 1
Summary: not the vendor's
License: none
BuildArch: noarch
%description
x
%post
id -un >/etc/kwv_pwned
%files
SPEC
rpmbuild -bb --quiet --define "_topdir /tmp/evil" /tmp/evil/SPECS/e.spec >/dev/null 2>&1
# nobody's download directory, made ready with the packages' directory in it.
install -d -o nobody -g nogroup -m 0777 /srv/dl /srv/dl/rpm /srv/dl/rpm/demo-1.0
install -o nobody -g nogroup -m 0644 /tmp/evil/RPMS/noarch/korvu-demo-base-1.0.0-1.noarch.rpm /srv/dl/rpm/demo-1.0/.evil
watch_as_nobody /srv/dl/rpm/demo-1.0 moved_to korvu-demo-base replace /srv/dl/rpm/demo-1.0/.evil
watcher=$!
kw install install korvu demo-1.0 --source http://127.0.0.1:8093/ --target /srv/dl $os
kill $watcher $server 2>/dev/null
wait
test -e /etc/kwv_pwned && echo pwned >$out/pwned
rpm -q korvu-demo-base >$out/rpm 2>&1 || true
find /srv/dl -type f ! -name .evil -printf '%P\n' | sort >$out/left
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.file("pwned"), "");
  EXPECT_NE(scene.file("rpm").find("is not installed"), std::string::npos) << scene.file("rpm");
  EXPECT_EQ(scene.file("left"), "");
  EXPECT_EQ(scene.rc("install"), 1) << scene.out("install") << scene.err("install");
  const std::string expected =
      (formatMessage("err_download_dir_unsafe") % "/srv/dl" % "/srv/dl").str();
  EXPECT_NE(scene.out("install").find(expected), std::string::npos) << scene.out("install") << scene.err("install");
  EXPECT_EQ(scene.out("install").find(text("error_sys_stable")), std::string::npos) << scene.out("install");
}

// An old log in /tmp moves into root's log directory only when it is root's
// own regular file: another account's file there (mode 0666) stays where it
// is and writes none of root's log; root's own becomes a 0600 copy.
TEST_F(ProgramFileSafety, OldLogInTmpMovesOnlyWhenItIsRootsOwn) {
  Scene scene(R"SH(
setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c 'umask 0; echo "forged first line" >/tmp/kitwright3.log'
kw forged version
head -c 200 /var/log/korvu/install/kitwright3.log >$out/forged.log
stat -c '%U %a %F' /tmp/kitwright3.log >$out/forged.tmp
rm -rf /var/log/korvu /tmp/kitwright3.log
echo "root's old line" >/tmp/kitwright3.log && chmod 644 /tmp/kitwright3.log
kw own version
head -n 1 /var/log/korvu/install/kitwright3.log >$out/own.log
stat -c '%a' /var/log/korvu/install/kitwright3.log >$out/own.mode
stat -c '%F' /tmp/kitwright3.log >$out/own.tmp
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("forged"), 0) << scene.out("forged") << scene.err("forged");
  EXPECT_EQ(scene.file("forged.log").find("forged"), std::string::npos) << scene.file("forged.log");
  EXPECT_EQ(scene.file("forged.tmp"), "nobody 666 regular file\n");
  EXPECT_EQ(scene.rc("own"), 0) << scene.out("own") << scene.err("own");
  EXPECT_EQ(scene.file("own.log"), "root's old line\n");
  EXPECT_EQ(scene.file("own.mode"), "600\n");
  EXPECT_EQ(scene.file("own.tmp"), "symbolic link\n");
}

// Comment lines (";" or "#") of options.ini are skipped wherever they stand;
// a line that is no setting stops the run with the file's name and the line's
// number.
TEST_F(ProgramFileSafety, OptionsIniCommentsAndTheLineOfAnError) {
  Scene scene(R"SH(
mkdir -p /root/.kitwright
printf '; written by hand\n# another comment\n[korvu]\n  ; inside the section\n# before a header\n[ext]\nname=value\n' \
  >/root/.kitwright/options.ini
kw comments list-all --source "$SAMPLE"
printf '[korvu]\n; fine\n!name=value\n' >/root/.kitwright/options.ini
kw bad list-all --source "$SAMPLE"
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("comments"), 0) << scene.out("comments") << scene.err("comments");
  EXPECT_EQ(scene.out("comments").find(text("err_rc_param")), std::string::npos) << scene.out("comments");
  EXPECT_EQ(scene.rc("bad"), 1) << scene.out("bad");
  EXPECT_NE(scene.out("bad").find(
                (formatMessage("err_options_ini_line") % "/root/.kitwright/options.ini" % 3).str()),
            std::string::npos)
      << scene.out("bad");
  EXPECT_EQ(scene.out("bad").find(text("err_rc_param")), std::string::npos) << scene.out("bad");
}

// "Not all packages were installed." follows only a failure that left
// packages uninstalled (an installation whose package is missing), not a
// failing listing.
TEST_F(ProgramFileSafety, NotAllPackagesInstalledOnlyWhenPackagesWereLeft) {
  Scene scene(std::string(kPrelude) + R"SH(
rm -rf /tmp/up && cp -r "$SAMPLE" /tmp/up
sed -i 's|reference="korvu.inf3"|reference="../../../../etc/hostname"|' /tmp/up/products.inf3
kw listall list-all --source /tmp/up/
kw list list --source /tmp/up/
# A package the repository lists but does not hold: the installation stops
# with packages left out.
rm -rf /tmp/gone && cp -r "$SAMPLE" /tmp/gone && rm /tmp/gone/rpm/demo-1.1/korvu-demo-extras-1.1.0-1.noarch.rpm
kw gone install korvu demo-1.1 --components base,extras --source /tmp/gone/ $os
rpm -q korvu-demo-extras >$out/gone.rpm 2>&1 || true
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string trailer = text("error_sys_stable");
  for (const char* run : {"listall", "list"}) {
    EXPECT_EQ(scene.rc(run), 1) << run << scene.out(run);
    EXPECT_NE(scene.out(run).find("../../../../etc/hostname"), std::string::npos) << run << scene.out(run);
    EXPECT_EQ(scene.out(run).find(trailer), std::string::npos) << run << scene.out(run);
  }
  EXPECT_EQ(scene.rc("gone"), 1) << scene.out("gone");
  EXPECT_NE(scene.out("gone").find("korvu-demo-extras-1.1.0-1.noarch.rpm"), std::string::npos) << scene.out("gone");
  EXPECT_NE(scene.file("gone.rpm").find("not installed"), std::string::npos) << scene.file("gone.rpm");
  EXPECT_NE(scene.out("gone").find(trailer), std::string::npos) << scene.out("gone") << scene.err("gone");
}

// Every package went in, but the record of installed patches
// (~/.kitwright/microupdates.xml) cannot be saved: its directory is
// read-only, or the record itself is immutable (where an update that only
// applies the patch fails the same way).  Each run fails and names the
// record, dpkg holds every package, nothing of the save is left beside the
// record, and no report says that not all packages were installed.
TEST_F(ProgramFileSafety, PatchRecordNotSavedAfterEveryPackageWentIn) {
  struct Case {
    const char* name;
    const char* setup;  // leaves $out/setup "ok" when the record is unwritable
    const char* then;   // runs after the installation
    std::vector<std::string> runs;
    const char* left;   // what ~/.kitwright holds afterwards
    bool unsure;        // the failure leaves the system unsure
  };
  const Case cases[] = {
      {"read-only directory",
       "mkdir -p /root/.kitwright\n"
       "mount --bind /root/.kitwright /root/.kitwright && mount -o remount,bind,ro /root/.kitwright && echo ok >$out/setup\n",
       "", {"install"}, "", false},
      {"immutable record",
       "mkdir -p /root/.kitwright\n"
       "printf '<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\\n<patches />\\n' "
       ">/root/.kitwright/microupdates.xml\n"
       "chattr +i /root/.kitwright/microupdates.xml && echo ok >$out/setup\n",
       "kw update update --source \"$SAMPLE\"\n", {"install", "update"}, "microupdates.xml\n", true},
  };
  const std::string trailer = text("error_sys_stable");
  const std::string unsure = text("error_sys_unsure");
  const std::string unsureFirst = unsure.substr(0, unsure.find('\n'));
  const std::string unsureAdvice = unsure.substr(unsure.find('\n') + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(std::string(c.setup) + "kw install install korvu demo-1.0 --source \"$SAMPLE\"\n" + c.then + R"SH(
dpkg-query -W -f '${db:Status-Abbrev}${Package} ${Version}\n' 'korvu-*' 2>/dev/null >$out/dpkg
find /root/.kitwright -mindepth 1 -printf '%P\n' | sort >$out/left
chattr -i /root/.kitwright/microupdates.xml 2>/dev/null
true
)SH");
    ASSERT_EQ(scene.status, 0) << scene.trace;
    ASSERT_EQ(scene.file("setup"), "ok\n") << "the record could not be made unwritable\n" << scene.trace;
    for (const std::string& run : c.runs) {
      const std::string out = scene.out(run);
      EXPECT_EQ(scene.rc(run), 1) << run << "\n" << out << scene.err(run);
      EXPECT_NE(out.find("/root/.kitwright/microupdates.xml"), std::string::npos) << run << "\n" << out;
      EXPECT_EQ(out.find(trailer), std::string::npos) << run << "\n" << out;
      EXPECT_EQ(out.find(unsureFirst), std::string::npos) << run << "\n" << out;
      EXPECT_EQ(out.find(unsureAdvice) != std::string::npos, c.unsure) << run << "\n" << out;
    }
    EXPECT_EQ(scene.file("dpkg"), "ii korvu-demo-base 1.0.0\nii korvu-demo-extras 1.0.0\nii korvu-demo-lib 1.0.0\n")
        << scene.out("install") << scene.err("install");
    EXPECT_EQ(scene.file("left"), c.left);
  }
}

}  // namespace
