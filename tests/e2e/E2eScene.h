#pragma once
// A scenario of the end-to-end suite: a scene in a fresh throwaway root
// (see driver/ProgramInRoot.h) that ends with `finish`, which keeps what every
// scenario checks afterwards: whether the installer lock is free, what is left
// in /tmp and the program's log.  A failing check prints the scene's commands,
// their output and the tail of the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../driver/ProgramInRoot.h"

namespace e2e {

using program_test::awaitPort;
using program_test::kRpmDb;
using program_test::kSample;
using program_test::Scene;
using program_test::serveHeld;
using program_test::wellFormed;
using program_test::xpath;

const char* const kFinish = R"SH(
# The installer lock is free when another process can take byte 0 at once.
python3 -c 'import fcntl
f = open("/tmp/zoq-installer.lock", "a")
fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0)
print("free")' >"$out/lock.state" 2>/dev/null || echo busy >"$out/lock.state"
ls -A /tmp >"$out/tmp.list"
keep_log program.log
cp /var/log/korvu/install/kw_action_time.xml "$out/times.xml" 2>/dev/null
true
)SH";

// Serves DIR over HTTP on 127.0.0.1:PORT inside the root and waits for it.
inline std::string serve(const std::string& dir, int port) {
  const std::string p = std::to_string(port);
  return "python3 -m http.server " + p + " --bind 127.0.0.1 --directory " + dir + " >/dev/null 2>&1 &\n" +
         awaitPort(p);
}

// `kwt NAME ARGS` runs the program as `kw` does and also keeps each line of
// its standard error with the seconds since the start when it came
// (NAME.times: "SECONDS LINE").
const char* const kTimed = R"SH(
kwt() {
  local n=$1; shift
  { "$KW" "$@" 2>&1 >"$out/$n.out"; echo $? >"$out/$n.rc"; } | python3 -c 'import sys, time
start = time.monotonic()
with open(sys.argv[1], "wb") as plain, open(sys.argv[2], "wb") as timed:
    for line in iter(sys.stdin.buffer.readline, b""):
        plain.write(line)
        plain.flush()
        timed.write(b"%.3f " % (time.monotonic() - start) + line)' "$out/$n.err" "$out/$n.times"
}
)SH";

// A stand-in for the extension tool that notes each call in
// /var/lib/ext-calls and keeps whether "seo" is installed, and the feed of an
// extension catalogue offering "seo" in /srv/feed/feed.json.
const char* const kExtensionTool = R"SH(
mkdir -p /usr/local/zoq/bin /srv/feed
cat >/usr/local/zoq/bin/extension <<'TOOL'
#!/bin/sh
echo "$*" >>/var/lib/ext-calls
case "$1" in
  --get-xml-info) [ -f /var/lib/ext-installed ] || exit 1; echo '<info fullVersion="1.0-1"/>' ;;
  --upgrade-url) touch /var/lib/ext-installed ;;
  --uninstall) rm -f /var/lib/ext-installed ;;
esac
TOOL
chmod 0755 /usr/local/zoq/bin/extension
echo '[{"code":"seo","name":"SEO toolkit","version":"1.0","release":"1","download_url":"http://dl/seo.zip"}]' \
  >/srv/feed/feed.json
)SH";

// The packages of the root's rpm database, "NAME-VERSION" sorted.
inline std::string rpmQa(const std::string& name) {
  return "rpm -qa --qf '%{NAME}-%{VERSION}\\n' 2>/dev/null | sort >$out/" + name + ".qa\n";
}

struct E2eScene : Scene {
  explicit E2eScene(const std::string& script) : Scene(script + kFinish) {}

  // The scene's commands, the program's output of each named run and the
  // tail of the log, for a failure message.
  std::string story(const std::vector<std::string>& runs) const {
    std::ostringstream s;
    s << "--- scene trace\n" << trace;
    for (const auto& n : runs)
      s << "--- " << n << " rc=" << rc(n) << "\n[stdout]\n" << out(n) << "[stderr]\n" << err(n);
    const std::string log = file("program.log");
    s << "--- log tail\n" << (log.size() > 4000 ? log.substr(log.size() - 4000) : log);
    return s.str();
  }

  // The entry of the root's /tmp through which the root shows the checkout
  // at its own path, when the checkout lies under /tmp ("" otherwise): the
  // throwaway root shows the directory two above the build's programs.
  static std::string checkoutEntryInTmp() {
    std::error_code ec;
    const std::string shown = std::filesystem::canonical(program_test::kBin + "/../..", ec).string();
    if (ec || shown.compare(0, 5, "/tmp/") != 0) return "";
    return shown.substr(5, shown.find('/', 5) - 5);
  }

  // What every scenario leaves: the lock free, nothing in the root's own
  // /tmp beyond the program's lock, log link and installed-packages cache,
  // the action record well-formed.  KEPT names further files a road leaves
  // there on purpose.
  void expectCleanEnd(const std::vector<std::string>& runs, const std::vector<std::string>& kept = {}) const {
    EXPECT_EQ(file("lock.state"), "free\n") << story(runs);
    for (const auto& run : runs) expectAptContentWithTheProductSources(run);
    std::istringstream tmp(file("tmp.list"));
    const std::string checkout = checkoutEntryInTmp();
    for (std::string name; std::getline(tmp, name);) {
      const bool known = name == "zoq-installer.lock" || name == "kitwright3.log" ||
                         name == "kitwright_system_packages.cache" || name == checkout ||
                         std::find(kept.begin(), kept.end(), name) != kept.end();
      EXPECT_TRUE(known) << "left in /tmp: " << name << "\n"
          << story(runs);
    }
    const std::string times = file("times.xml");
    if (!times.empty()) {
      EXPECT_TRUE(wellFormed(times)) << times;
    }
  }

  // The seconds at which the first line of a timed run (`kwt`) holding TEXT
  // came (-1 for none).
  double cameAt(const std::string& run, const std::string& text) const {
    std::istringstream in(file(run + ".times"));
    for (std::string line; std::getline(in, line);)
      if (line.find(text) != std::string::npos) return std::stod(line.substr(0, line.find(' ')));
    return -1;
  }

  // apt had nothing to say against the product's own sources in a run: no
  // "E:" line naming the catalogue (its directory, a served address) or a
  // product package, no failed "apt-get update", and the product keys reached
  // apt without apt-key (deprecated on Debian 12, gone from Debian 13).
  void expectAptContentWithTheProductSources(const std::string& run) const {
    std::istringstream in(err(run));
    for (std::string line; std::getline(in, line);) {
      const bool product = line.find("samples/catalogue") != std::string::npos ||
                           line.find("127.0.0.1") != std::string::npos || line.find("korvu") != std::string::npos;
      EXPECT_FALSE(line.rfind("E:", 0) == 0 && product) << run << ": " << line << "\n" << story({run});
      EXPECT_EQ(line.find("Warning: there are errors in 'apt-get update'"), std::string::npos)
          << run << ": " << line << "\n" << story({run});
      EXPECT_EQ(line.find("apt-key"), std::string::npos) << run << ": " << line << "\n" << story({run});
    }
  }

  // The lines of a run's standard error that hold one of MARKS, in order.
  std::vector<std::string> stages(const std::string& run, const std::vector<std::string>& marks) const {
    std::vector<std::string> seen;
    std::istringstream in(err(run));
    for (std::string line; std::getline(in, line);)
      for (const auto& m : marks)
        if (line.find(m) != std::string::npos && (seen.empty() || seen.back() != m)) seen.push_back(m);
    return seen;
  }

  // The checks both package roads share.  A dry run of a removal: one
  // well-formed document that lists the removal of PACKAGE and nothing else.
  void expectDryRemovalOf(const std::string& run, const std::string& package) const {
    EXPECT_EQ(rc(run), 0) << story({run});
    const std::string dry = out(run);
    ASSERT_TRUE(wellFormed(dry)) << dry;
    EXPECT_EQ(xpath(dry, "string(/kitwright/@status)"), "ok") << dry;
    EXPECT_EQ(xpath(dry, "string(//system_packages/package[@action=\"remove\"]/@name)"), package) << dry;
    EXPECT_EQ(xpath(dry, "count(//package)"), "1") << dry;
    EXPECT_EQ(xpath(dry, "string(//system_packages/@remove_num)"), "1") << dry;
  }

  // A held PACKAGE stops its removal, with the reason, before anything is removed.
  void expectHeldRemovalRefused(const std::string& run, const std::string& package) const {
    EXPECT_EQ(rc(run), 1) << story({run});
    EXPECT_NE(out(run).find("ERROR: Unable to remove the package " + package +
                            " because you told the system not to do so."),
              std::string::npos)
        << story({run});
  }

  // A run with XML output whose packages failed to install: exit 0 and one
  // well-formed document whose status says so and whose message begins with
  // MESSAGE.
  void expectXmlInstallError(const std::string& run, const std::string& message) const {
    EXPECT_EQ(rc(run), 0) << story({run});
    const std::string xml = out(run);
    ASSERT_TRUE(wellFormed(xml)) << xml;
    EXPECT_EQ(xpath(xml, "string(/kitwright/@status)"), "install_error") << xml;
    EXPECT_EQ(xpath(xml, "string(/kitwright/@error_message)").rfind(message, 0), 0u) << xml;
  }
};

inline bool canRun() { return program_test::canRunScenes(); }

}  // namespace e2e
