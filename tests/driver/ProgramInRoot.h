#pragma once
// The program from outside, in the throwaway root (debroot.sh): a scene is a
// bash script run there as root; `kw NAME ARGS...` runs the program and keeps
// its standard output, standard error and exit code as NAME.out, NAME.err
// and NAME.rc in a directory the test reads afterwards (/mnt/kw in the root).
// Nothing the program writes reaches the host.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/TestSupport.h"

namespace program_test {

const std::string kBin = KW_BIN_DIR;
const std::string kProgram = kBin + "/kitwright";
const std::string kSample = kBin + "/../samples/catalogue/";

// Functions every scene may use.
const char* const kPrelude = R"SH(
set -u
out=/mnt/kw
# The root has no network: apt retries nothing, and instead of the machine's
# own sources (unreachable, 65,000 packages read by every apt command) it has
# one local source of the running release, which answers the program's check
# for a source of the release; it lists only base-files as installed.  The
# program's log directory starts empty (the root is an overlay of the machine's own).
echo 'Acquire::Retries "0";' >/etc/apt/apt.conf.d/00kwtest
mkdir -p /srv/kw-release/dists/bookworm/main/binary-amd64
{ dpkg-query -s base-files | grep -v '^Status:'; echo "Filename: pool/base-files.deb"; echo "Size: 1"; } \
  >/srv/kw-release/dists/bookworm/main/binary-amd64/Packages
apt-ftparchive -o APT::FTPArchive::Release::Origin=Debian -o APT::FTPArchive::Release::Label=Debian \
  -o APT::FTPArchive::Release::Suite=stable -o APT::FTPArchive::Release::Codename=bookworm \
  -o APT::FTPArchive::Release::Version="$(cat /etc/debian_version)" -o APT::FTPArchive::Release::Components=main \
  -o APT::FTPArchive::Release::Architectures=amd64 release /srv/kw-release/dists/bookworm >/srv/kw-release/Release
mv /srv/kw-release/Release /srv/kw-release/dists/bookworm/Release
rm -f /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
echo 'deb [trusted=yes] file:/srv/kw-release bookworm main' >/etc/apt/sources.list.d/release.list
find /var/lib/apt/lists -maxdepth 1 -type f ! -name lock -delete
rm -f /var/cache/apt/*.bin
apt-get update -qq >/dev/null 2>&1
rm -rf /var/log/korvu
kw() { local n=$1; shift; "$KW" "$@" >"$out/$n.out" 2>"$out/$n.err"; echo $? >"$out/$n.rc"; }
# Holds installer lock 0 until the scene ends (a peer as another installer takes it).
hold_lock() {
  python3 -c 'import fcntl,sys,time
f = open("/tmp/zoq-installer.lock", "a")
fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0)
print("held", flush=True)
time.sleep(120)' >"$out/lock.out" &
  for i in $(seq 100); do grep -q held "$out/lock.out" 2>/dev/null && return 0; sleep 0.05; done
  return 1
}
keep_log() { cp /var/log/korvu/install/kitwright3.log "$out/${1:-log}" 2>/dev/null; }
)SH";

// Waits until something listens on 127.0.0.1:PORT inside the root.
inline std::string awaitPort(const std::string& p) {
  return "for i in $(seq 100); do python3 -c 'import socket; socket.create_connection((\"127.0.0.1\", " + p +
         "))' 2>/dev/null && break; sleep 0.1; done\n";
}

// As `serve`, but the files whose names end in SUFFIX are held: the Nth of
// them asked for (counted by name, in the order first asked) is answered only
// once the file GATE.N exists in the root, and not before SECONDS after it
// was asked for.  The scene lets the downloads through one at a time, after
// it has seen what it watches for between them.  A gate never opened lets its
// file through after a minute, so that a scene that fails ends.
inline std::string serveHeld(const std::string& dir, int port, const std::string& suffix, const std::string& gate,
                             double seconds = 0) {
  const std::string p = std::to_string(port);
  return "(cd " + dir + " && exec python3 -c 'import http.server, os, sys, threading, time\n"
         "names = []\n"
         "lock = threading.Lock()\n"
         "class Held(http.server.SimpleHTTPRequestHandler):\n"
         "    def do_GET(self):\n"
         "        if self.path.endswith(\"" + suffix + "\"):\n"
         "            with lock:\n"
         "                if self.path not in names: names.append(self.path)\n"
         "                n = names.index(self.path) + 1\n"
         "            asked = time.monotonic()\n"
         "            while not os.path.exists(sys.argv[1] + \".\" + str(n)) and time.monotonic() < asked + 60: time.sleep(0.05)\n"
         "            time.sleep(max(0, asked + " + std::to_string(seconds) + " - time.monotonic()))\n"
         "        super().do_GET()\n"
         "http.server.ThreadingHTTPServer((\"127.0.0.1\", " + p + "), Held).serve_forever()' " + gate +
         " >/dev/null 2>&1) &\n" + awaitPort(p);
}

// An empty rpm database of the root's own.
const char* const kRpmDb = "mount -t tmpfs none /root/.rpmdb && rpm --initdb\n";

struct Scene {
  test_support::TempDir dir;
  int status = -1;
  std::string trace;

  // Runs the script in a fresh throwaway root.
  explicit Scene(const std::string& script, const std::string& extraBinds = "") {
    dir.write("scene.sh", std::string(kPrelude) + script);
    auto run = test_support::runTool(kBin + "/debroot.sh run --bind " + dir.path() + ":/mnt/kw " + extraBinds +
                                     " -- env KW=" + kProgram + " SAMPLE=" + kSample + " /bin/bash /mnt/kw/scene.sh");
    status = run.status;
    trace = run.out;
  }
  std::string out(const std::string& n) const { return dir.read(dir.file(n + ".out")); }
  std::string err(const std::string& n) const { return dir.read(dir.file(n + ".err")); }
  int rc(const std::string& n) const {
    const std::string text = dir.read(dir.file(n + ".rc"));
    return text.empty() ? -1 : std::stoi(text);
  }
  std::string file(const std::string& name) const { return dir.read(dir.file(name)); }
};

inline bool canRunScenes() { return ::geteuid() == 0; }

// The fixture of the scenes: skipped where the throwaway root cannot be made.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!canRunScenes()) GTEST_SKIP() << "the throwaway root needs root";
  }
};

// xmllint's answer to an XPath expression over a document ("" for none).
inline std::string xpath(const std::string& xml, const std::string& expression) {
  test_support::TempDir d;
  d.write("d.xml", xml);
  auto run = test_support::runShell("xmllint --xpath '" + expression + "' " + d.file("d.xml") + " 2>/dev/null", false);
  std::string out = run.status == 0 ? run.out : std::string();
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

inline bool wellFormed(const std::string& xml) {
  test_support::TempDir d;
  d.write("d.xml", xml);
  return test_support::runShell("xmllint --noout " + d.file("d.xml") + " 2>/dev/null", false).status == 0;
}

}  // namespace program_test
