// The command-line run installing the sample catalogue's CentOS 7 build with
// real rpm in the throwaway root: the installed packages, the refusals, the
// background run with XML output, the action time record, the progress on
// standard error, the disk-space page, and the run's environment and its
// termination.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "ProgramInRoot.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;
using program_test::xpath;

std::string text(const char* key) { return Messages::getMessage(key); }

// The rpm route: an empty rpm database, the system taken for CentOS 7.
const char* const kRpmRoute = R"SH(
rpm --initdb
os="--override-os-vendor CentOS --override-os-version 7.4 --override-os-arch x86_64"
src="--source $SAMPLE"
# A copy of the sample catalogue whose CentOS 7 builds run PREP as their
# "prep" action (XML-escaped) and allow error reports.
copy_catalogue() {  # copy_catalogue PREP
  local prep=${1//&/\\&}
  rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
  for f in /tmp/cat/rpm/*-c7.inf3; do
    sed -i -e "s|<action sequence=\"prep\" exec-cmd=\"[^\"]*\"|<action sequence=\"prep\" exec-cmd=\"$prep\"|" \
      -e 's|<build |<build send_feedback="yes" |' "$f"
  done
}
reports() { ls /var/spool/kitwright/error-reports 2>/dev/null | wc -l; }
)SH";

class ProgramInstall : public program_test::SceneTest {};

TEST_F(ProgramInstall, InstallAndTheRefusalsAround) {
  Scene scene(std::string(kRpmRoute) + R"SH(
kw upgrade upgrade demo-1.1 $src $os
kw upgradeproduct upgrade korvu $src $os
kw none --select-product-id korvu --select-release-id demo-1.1 --install-component nosuch $src $os
kw major --select-product-id korvu --select-release-latest --install-component base --disable-major-updates $src $os
rpm -q korvu-demo-base >$out/major.rpm 2>&1
kw install install korvu $src $os
rpm -q korvu-demo-base korvu-demo-lib >$out/install.rpm 2>&1
grep -c '<action ' /var/log/korvu/install/kw_action_time.xml >$out/actions
kw again install korvu $src $os
kw same --select-product-id korvu --select-release-id demo-1.1 --install-component base $src $os
kw pick upgrade korvu $src $os
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;

  EXPECT_EQ(scene.rc("upgrade"), 1);
  EXPECT_EQ(scene.out("upgrade"), "\nERROR: " + (formatMessage("err_prod_nocurrent") % "korvu").str() + "\n\n");
  // The product alone, not installed: the same refusal, no release table.
  EXPECT_EQ(scene.rc("upgradeproduct"), 1);
  EXPECT_EQ(scene.out("upgradeproduct"), scene.out("upgrade"));

  // Nothing to install and nothing installed: a refusal with its document.
  EXPECT_EQ(scene.rc("none"), 1) << scene.err("none");
  EXPECT_NE(scene.out("none").find("\nERROR: " + text("err_no_installed_product")), std::string::npos)
      << scene.out("none");

  EXPECT_EQ(scene.rc("major"), 0) << scene.out("major") << scene.err("major");
  EXPECT_EQ(scene.out("major"), "\n\n");
  EXPECT_NE(scene.err("major").find(text("major_updates_skipped")), std::string::npos) << scene.err("major");
  EXPECT_NE(scene.file("major.rpm").find("is not installed"), std::string::npos);

  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  // The disk-space page, then the document.
  const std::string out = scene.out("install");
  EXPECT_EQ(out.rfind(text("diskspace_page_required_in_dirs"), 0), 0u) << out;
  EXPECT_EQ(out.substr(out.size() - 4), "\n\n\n\n") << out;  // the page's end, the empty document
  EXPECT_NE(scene.file("install.rpm").find("korvu-demo-base-1.1.0-1.noarch"), std::string::npos)
      << scene.file("install.rpm");
  EXPECT_EQ(scene.file("actions"), "1\n");
  // The stages' lines on standard error, in the order of the run.
  const std::string err = scene.err("install");
  size_t at = 0;
  for (const std::string& line : {std::string("Checking for installed packages..."),
                                  std::string("Installing the package korvu-demo-lib-1.1.0-1.noarch"),
                                  std::string("Installing the package korvu-demo-base-1.1.0-1.noarch"),
                                  text("install_ok")}) {
    at = err.find(line, at);
    EXPECT_NE(at, std::string::npos) << line << "\n" << err;
  }

  EXPECT_EQ(scene.rc("again"), 1);
  EXPECT_EQ(scene.out("again"),
            "\nERROR: " + (formatMessage("err_prod_ver_already_installed") % "1.1.0" % "korvu").str() + "\n\n");
  EXPECT_EQ(scene.rc("same"), 0) << scene.out("same");
  EXPECT_NE(scene.err("same").find(text("components_allready_installed")), std::string::npos) << scene.err("same");
  // Installed, the product alone: the releases to pick from, then the request for one.
  EXPECT_EQ(scene.rc("pick"), 1);
  const std::string pick = scene.out("pick");
  EXPECT_EQ(pick.rfind("--- prod_id", 0), 0u) << pick;
  EXPECT_NE(pick.find("\nERROR: " + text("err_cmd_upgrade_no_smth") + text("err_cmd_upgrade_no_release")),
            std::string::npos)
      << pick;
}

// A kernel package in the plan stops the run before anything is fetched or
// run: the copy's extras package provides "kernel".
TEST_F(ProgramInstall, KernelPackageStopsBeforeAnythingIsFetched) {
  Scene scene(std::string(kRpmRoute) + R"SH(
rm -rf /srv/kcat && cp -r "$SAMPLE" /srv/kcat
dir=/srv/kcat/rpm/demo-1.0 f=korvu-demo-extras-1.0.0-1.noarch.rpm
mkdir -p /root/kbuild
printf 'Name: korvu-demo-extras\nVersion: 1.0.0\nRelease: 1\nSummary: k\nLicense: MIT\nBuildArch: noarch\nProvides: kernel\n%%description\nk\n%%files\n' >/root/kbuild/k.spec
rpmbuild -bb --quiet --define "_topdir /root/kbuild" /root/kbuild/k.spec >/dev/null 2>&1 || exit 98
cp /root/kbuild/RPMS/noarch/$f $dir/$f
# The header list and the build description follow the new file.
qf='N:%{NAME}\nE:%{EPOCH}\nV:%{VERSION}\nL:%{RELEASE}\nA:%{ARCH}\nB:%{BUILDTIME}\n[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\n][P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\n]'
for p in $dir/*.rpm; do
  echo "F:$(basename $p)"; echo "s:$(stat -c %s $p)"; echo "M:$(md5sum $p | cut -d' ' -f1)"
  rpm -qp --nosignature --qf "$qf" $p 2>/dev/null; printf 'X:\n\n'
done | gzip -9n >$dir/headers.gz
python3 - $dir/$f /srv/kcat/rpm/demo-1.0-c7.inf3 <<'PY'
import hashlib, os, re, sys
rpm, inf = sys.argv[1], sys.argv[2]
md5 = hashlib.md5(open(rpm, "rb").read()).hexdigest()
text = open(inf).read()
text = re.sub(r'(file="korvu-demo-extras-1.0.0-1.noarch.rpm"[^>]*?md5=")[0-9a-f]+(" size=")\d+',
              lambda m: m.group(1) + md5 + m.group(2) + str(os.path.getsize(rpm)), text)
open(inf, "w").write(text)
PY
kw kernel install korvu demo-1.0 --source /srv/kcat/ $os
rpm -qa | wc -l >$out/kernel.count
ls /var/lib/korvu-demo/markers >$out/kernel.markers 2>&1
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("kernel"), 1) << scene.out("kernel") << scene.err("kernel");
  EXPECT_EQ(scene.out("kernel").rfind("\nERROR: " + text("err_kern_inst"), 0), 0u) << scene.out("kernel");
  EXPECT_EQ(scene.file("kernel.count"), "0\n");
  EXPECT_NE(scene.file("kernel.markers").find("No such file"), std::string::npos) << "the prep action ran";
  // The header list was read; no package file was fetched.
  const std::string log = scene.file("log");
  EXPECT_NE(log.find("FileFetcher: get file (rpm/demo-1.0/)/headers.gz"), std::string::npos) << log;
  EXPECT_EQ(log.find("get file (rpm/demo-1.0/)/korvu-demo-"), std::string::npos) << log;
}

// What a terminal shows of a run's standard error: backspaces step back and
// the next text overwrites, each line as it stands at its end.
std::string screen(const std::string& stream) {
  std::string shown, line;
  size_t cursor = 0;
  for (char c : stream) {
    if (c == '\n') {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      shown += line + "\n";
      line.clear();
      cursor = 0;
    } else if (c == '\r') {
      cursor = 0;
    } else if (c == '\b') {
      if (cursor > 0) --cursor;
    } else {
      if (cursor < line.size())
        line[cursor] = c;
      else
        line += c;
      ++cursor;
    }
  }
  return shown + line;
}

// On a terminal the downloads and the patch draw their progress in place;
// into a file the same run writes plain lines.  Standard output holds the
// disk-space page and the result, never progress, either way.
TEST_F(ProgramInstall, ProgressInPlaceOnATerminalOnly) {
  Scene scene(std::string(kRpmRoute) + R"SH(
python3 -m http.server 8092 --bind 127.0.0.1 --directory "$SAMPLE" >/dev/null 2>&1 &
for i in $(seq 100); do python3 -c 'import socket; socket.create_connection(("127.0.0.1", 8092))' 2>/dev/null && break; sleep 0.1; done
src="--source http://127.0.0.1:8092/"
# Standard error on a pseudo-terminal, standard output into a file.
python3 - "$KW" install korvu demo-1.0 $src $os <<'PY'
import os, pty, subprocess, sys
master, slave = pty.openpty()
with open("/mnt/kw/tty.out", "wb") as out:
    child = subprocess.Popen(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=out, stderr=slave)
os.close(slave)
seen = b""
while True:
    try:
        chunk = os.read(master, 65536)
    except OSError:
        break
    if not chunk:
        break
    seen += chunk
open("/mnt/kw/tty.err", "wb").write(seen)
open("/mnt/kw/tty.rc", "w").write("%d\n" % child.wait())
PY
rpm -e korvu-demo-extras korvu-demo-base korvu-demo-lib
rm -rf /root/.kitwright /var/lib/korvu-demo /opt/korvu-demo
kw file install korvu demo-1.0 $src $os
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  ASSERT_EQ(scene.rc("tty"), 0) << scene.out("tty") << scene.err("tty");
  for (const std::string run : {"tty", "file"}) {
    const std::string out = scene.out(run);
    EXPECT_EQ(out.rfind(text("diskspace_page_required_in_dirs"), 0), 0u) << run << "\n" << out;
    EXPECT_EQ(out.find("Downloading"), std::string::npos) << run << "\n" << out;
    EXPECT_EQ(out.find('\b'), std::string::npos) << run << "\n" << out;
  }
  const std::string raw = scene.err("tty");
  EXPECT_NE(raw.find('\b'), std::string::npos) << raw;
  const std::string shown = screen(raw);
  // Each in-place line ends as its last state; the states before it are gone.
  for (const std::string& line :
       {std::string("Downloading file rpm/demo-1.0/korvu-demo-base-1.0.0-1.noarch.rpm: 100% was finished.\n"),
        std::string("\nAll files were downloaded.\n"), std::string("\nAll patches were applied.\n"),
        std::string("\nPatches were installed successfully.\n")})
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
  for (const std::string& gone : {std::string("noarch.rpm: 0%"), std::string("Executing     (1 of 2)")})
    EXPECT_EQ(shown.find(gone), std::string::npos) << gone << "\n" << shown;

  // Into a file: no backspace, the patch's steps on lines of their own.
  ASSERT_EQ(scene.rc("file"), 0) << scene.err("file");
  const std::string plain = scene.err("file");
  EXPECT_EQ(plain.find('\b'), std::string::npos) << plain;
  // The whole command, its "%" included, follows the step count.
  EXPECT_NE(plain.find("\nExecuting     (1 of 2) mkdir -p /var/lib/korvu-demo && echo patch 1 >> "
                       "/var/lib/korvu-demo/markers && date +%F > /var/lib/korvu-demo/patched-on\n"),
            std::string::npos)
      << plain;
  EXPECT_NE(plain.find("\nPatching file (2 of 2) /opt/korvu-demo/base/VERSION\n"), std::string::npos) << plain;
}

// In the command syntax a name that the selected release does not know (a
// component or radio group, a preset, a setting) is the user's error before
// anything changes, and the error lists the names that are valid; the older
// syntax keeps its warning in the log.
TEST_F(ProgramInstall, UnknownNamesOfTheCommandSyntaxAreRefused) {
  Scene scene(std::string(kRpmRoute) + R"SH(
kw with install korvu demo-1.1 --preset Typical --with nosuch $src $os
kw without install korvu demo-1.1 --preset Typical --without nosuch $src $os
kw components install korvu demo-1.1 --components base,nosuch,other $src $os
kw options install korvu demo-1.1 --components base --options nosuch=1 $src $os
kw preset install korvu demo-1.1 --preset NoSuch $src $os
rpm -qa | wc -l >$out/before
kw install install korvu demo-1.1 --preset typical --options demo_greeting=Hi $src $os
kw remove remove korvu --components nosuch $src $os
rpm -qa --qf '%{NAME}\n' | sort >$out/after
kw legacy --select-product-id korvu --select-release-current --install-component nosuch $src $os
kw again install korvu demo-1.1 --preset Typical $src $os
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string intro = (formatMessage("err_opt_unknown_names") % "demo-1.1" % "nosuch" % "").str();
  const std::string head = intro.substr(0, intro.find('\n') + 1);
  const std::string valid = intro.substr(intro.find('\n') + 1, intro.size() - intro.find('\n') - 2);
  struct Case {
    const char* run;
    const char* unknown;
    std::vector<std::string> listed;
  } cases[] = {{"with", "nosuch", {"base", "extras", "docs"}},
               {"without", "nosuch", {"base", "extras", "docs"}},
               {"components", "nosuch, other", {"base", "extras", "docs"}},
               {"options", "nosuch", {"demo_greeting"}},
               {"preset", "NoSuch", {"Typical"}},
               {"remove", "nosuch", {"base", "extras", "docs"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    const std::string out = scene.out(c.run);
    EXPECT_EQ(scene.rc(c.run), 1) << out << scene.err(c.run);
    const std::string first = (formatMessage("err_opt_unknown_names") % "demo-1.1" % c.unknown % "").str();
    EXPECT_NE(out.find("ERROR: " + first.substr(0, first.find('\n') + 1) + valid), std::string::npos) << out;
    for (const std::string& name : c.listed) EXPECT_NE(out.find(name), std::string::npos) << name << "\n" << out;
  }
  EXPECT_EQ(scene.file("before"), "0\n");
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  EXPECT_EQ(scene.file("after"), "korvu-demo-base\nkorvu-demo-extras\nkorvu-demo-lib\n");
  // The older syntax: the unknown name is only a warning; nothing to do.
  EXPECT_EQ(scene.out("legacy").find(head.substr(0, 20)), std::string::npos) << scene.out("legacy");
  // A preset for the installed product: no presets to list, the run's own refusal.
  EXPECT_EQ(scene.rc("again"), 1) << scene.out("again");
  EXPECT_NE(scene.out("again").find("is already installed"), std::string::npos) << scene.out("again");
  EXPECT_EQ(scene.out("again").find(head.substr(0, 20)), std::string::npos) << scene.out("again");
}

// A component named on the command line whose key package no source offers
// is an error naming it, not a run reporting success: with --components, with
// --with after a preset, and with add.  The copy's docs component asks for a
// key package that no repository has.
TEST_F(ProgramInstall, NamedComponentWithoutItsKeyPackageIsAnError) {
  Scene scene(std::string(kRpmRoute) + R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
sed -i 's|<keypackage name="korvu-demo-docs"/>|<keypackage name="korvu-demo-nosuch"/>|' /tmp/cat/rpm/*-c7.inf3
src="--source /tmp/cat"
kw components install korvu demo-1.1 --components base,docs $src $os
kw with install korvu demo-1.1 --preset Typical --with docs $src $os
rpm -qa | wc -l >$out/before
kw install install korvu demo-1.1 --preset Typical $src $os
kw add add korvu --components docs $src $os
rpm -qa --qf '%{NAME}\n' | sort >$out/after
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string error = "ERROR: " + (formatMessage("err_comp_notavail") % "korvu/docs").str();
  for (const char* run : {"components", "with", "add"}) {
    SCOPED_TRACE(run);
    EXPECT_EQ(scene.rc(run), 1) << scene.out(run) << scene.err(run);
    EXPECT_NE(scene.out(run).find(error), std::string::npos) << scene.out(run) << scene.err(run);
    EXPECT_EQ(scene.err(run).find(text("install_ok")), std::string::npos) << scene.err(run);
  }
  EXPECT_EQ(scene.file("before"), "0\n");
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  EXPECT_EQ(scene.file("after"), "korvu-demo-base\nkorvu-demo-extras\nkorvu-demo-lib\n");
}

// The build description's disk-space need in K, M or G, with or without a
// blank before the unit and "B" or "iB" after it (a bare number is in
// megabytes), as the disk-space page before the installation shows it; a
// value in another form is left out with a warning in the log.  The copy's
// "prep" action fails, so nothing is installed and every run gets as far.  A
// need that the file system cannot hold shows the page and stops the run
// before the "prep" action.
TEST_F(ProgramInstall, DiskSpaceNeedsOfTheBuildDescriptionInTheirUnits) {
  struct Case {
    const char* value;
    double megabytes;  // 0: no need shown
  } cases[] = {{"1G", 1024.0},   {"2g", 2048.0}, {"512K", 0.5},    {"300", 300.0}, {"10M", 10.0},
               {"10MB", 10.0},   {"10 MB", 10.0}, {"2 GiB", 2048.0}, {"512kb", 0.5}, {"10 mib", 10.0},
               {"1T", 0},        {"1.5G", 0},     {"10B", 0},       {"10 M B", 0},  {"5Mi", 0},
               {"500000MB", -1}};
  std::string script = std::string(kRpmRoute) + R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
sed -i 's|<action sequence="prep" exec-cmd="[^"]*"|<action sequence="prep" exec-cmd="echo prep >>/tmp/prep.ran; exit 3"|' /tmp/cat/rpm/demo-1.0-c7.inf3
need() {  # need RUN VALUE
  sed -i "s|<directory_use path=\"/opt\" value=\"[^\"]*\"/>|<directory_use path=\"/opt\" value=\"$2\"/>|" \
    /tmp/cat/rpm/demo-1.0-c7.inf3
  rm -f /tmp/prep.ran
  kw "$1" install korvu demo-1.0 --source /tmp/cat/ $os
  cat /tmp/prep.ran >$out/$1.prep 2>/dev/null
}
)SH";
  for (size_t i = 0; i < std::size(cases); ++i)
    script += "need need" + std::to_string(i) + " '" + cases[i].value + "'\n";
  script += "rpm -qa | wc -l >$out/count\nkeep_log\n";
  Scene scene(script);
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string log = scene.file("log");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.value);
    const std::string run = "need" + std::to_string(i);
    const std::string out = scene.out(run);
    EXPECT_EQ(scene.rc(run), 1) << out;
    const std::string warning =
        std::string("is not a number of megabytes: '") + c.value + "'; the entry is ignored";
    if (c.megabytes < 0) {
      // Far more than the file system has: the page, then the refusal.
      EXPECT_EQ(out.rfind(text("diskspace_page_required_in_dirs"), 0), 0u) << out;
      EXPECT_NE(out.find((formatMessage("diskspace_page_dir_required") % "/opt" % 500000.0).str()), std::string::npos)
          << out;
      EXPECT_NE(out.find(text("diskspace_page_need_free").substr(0, 15)), std::string::npos) << out;
      EXPECT_NE(out.find("\nERROR: " + text("err_no_diskspace").substr(0, 40)), std::string::npos) << out;
      EXPECT_EQ(out.find(text("err_prep_actions_failed").substr(0, 30)), std::string::npos) << out;
      EXPECT_EQ(scene.file(run + ".prep"), "") << out;
      continue;
    }
    EXPECT_NE(out.find(text("err_prep_actions_failed").substr(0, 30)), std::string::npos) << out;
    EXPECT_EQ(scene.file(run + ".prep"), "prep\n") << out;
    if (c.megabytes > 0) {
      EXPECT_EQ(out.rfind(text("diskspace_page_required_in_dirs"), 0), 0u) << out;
      EXPECT_NE(out.find((formatMessage("diskspace_page_dir_required") % "/opt" % c.megabytes).str()),
                std::string::npos)
          << out;
      EXPECT_EQ(log.find(warning), std::string::npos) << log;
    } else {
      EXPECT_EQ(out.find(text("diskspace_page_required_in_dirs")), std::string::npos) << out;
      EXPECT_NE(log.find("Warning: the disk space needed in /opt " + warning), std::string::npos) << log;
    }
  }
  EXPECT_EQ(scene.file("count"), "0\n");
}

// The build's needs never stop a run that only removes packages (on a full
// disk that is what frees room): the page shows them and the removal goes on.
// Adding a component on the same disk is still stopped.
TEST_F(ProgramInstall, ShortDiskSpaceStopsNoRemoval) {
  Scene scene(std::string(kRpmRoute) + R"SH(
rm -rf /tmp/cat && cp -r "$SAMPLE" /tmp/cat
kw install install korvu demo-1.1 --preset Typical --source /tmp/cat/ $os
sed -i 's|<directory_use path="/opt" value="[^"]*"/>|<directory_use path="/opt" value="500000MB"/>|' \
  /tmp/cat/rpm/demo-1.1-c7.inf3
kw remove remove korvu --components extras --source /tmp/cat/ $os
kw add add korvu --components docs --source /tmp/cat/ $os
rpm -qa --qf '%{NAME}\n' | sort >$out/after
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("install"), 0) << scene.out("install") << scene.err("install");
  const std::string page = (formatMessage("diskspace_page_dir_required") % "/opt" % 500000.0).str();
  const std::string remove = scene.out("remove");
  EXPECT_EQ(scene.rc("remove"), 0) << remove << scene.err("remove");
  EXPECT_EQ(remove.rfind(text("diskspace_page_required_in_dirs"), 0), 0u) << remove;
  EXPECT_NE(remove.find(page), std::string::npos) << remove;
  EXPECT_NE(remove.find(text("diskspace_page_need_free").substr(0, 15)), std::string::npos) << remove;
  EXPECT_EQ(remove.find("ERROR"), std::string::npos) << remove;
  EXPECT_NE(scene.err("remove").find(text("install_ok")), std::string::npos) << scene.err("remove");
  const std::string add = scene.out("add");
  EXPECT_EQ(scene.rc("add"), 1) << add;
  EXPECT_NE(add.find(page), std::string::npos) << add;
  EXPECT_NE(add.find("\nERROR: " + text("err_no_diskspace").substr(0, 40)), std::string::npos) << add;
  EXPECT_EQ(scene.file("after"), "korvu-demo-base\nkorvu-demo-lib\n");
}

TEST_F(ProgramInstall, XmlOutputRunsInTheBackgroundAndStandardOutputHoldsOneDocument) {
  Scene scene(std::string(kRpmRoute) + R"SH(
kw started install korvu $src $os --xml
for i in $(seq 200); do
  "$KW" --query-status --enable-xml-output >$out/status.out 2>/dev/null
  grep -q 'finished="true"' $out/status.out && break
  sleep 0.1
done
rpm -q korvu-demo-base >$out/rpm 2>&1
rpm -e korvu-demo-extras korvu-demo-base korvu-demo-lib
kw nodaemon --select-product-id korvu --select-release-id demo-1.1 --install-component base --enable-xml-output \
  --no-daemon $src $os
keep_log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  const std::string started = scene.out("started");
  EXPECT_EQ(scene.rc("started"), 0);
  EXPECT_EQ(xpath(started, "string(/kitwright/@error_message)"), "Installation started") << started;
  EXPECT_NE(xpath(scene.out("status"), "string(//@finished)"), "") << scene.out("status");
  EXPECT_NE(scene.out("status").find("finished=\"true\""), std::string::npos) << scene.out("status");
  EXPECT_NE(scene.file("rpm").find("korvu-demo-base-1.1.0"), std::string::npos) << scene.file("rpm");

  // Without the daemon: the one document, the disk-space page in the log.
  const std::string nodaemon = scene.out("nodaemon");
  EXPECT_EQ(scene.rc("nodaemon"), 0) << scene.err("nodaemon");
  EXPECT_TRUE(program_test::wellFormed(nodaemon)) << nodaemon;
  EXPECT_EQ(xpath(nodaemon, "string(/kitwright/@status)"), "install_ok") << nodaemon;
  EXPECT_NE(scene.file("log").find(text("diskspace_page_required_in_dirs")), std::string::npos);
}

TEST_F(ProgramInstall, TheRunsEnvironmentAndItsTermination) {
  Scene scene(std::string(kRpmRoute) + R"SH(
copy_catalogue 'echo h=$KORVU_DISABLE_HOSTNAME_CHECKING p=$HTTP_PROXY f=$FTP_PROXY a=$HTTP_PROXY_AUTH v=$KITWRIGHT_VERSION &gt;/tmp/hn; if [ -e /tmp/sleepy ]; then touch /tmp/asleep; sleep 30; fi'
src="--source /tmp/cat/"
# A host name that resolves nowhere: the check fails, the run goes on.
hostname kw-nowhere.invalid
kw nohost install korvu $src $os --components base
cp /tmp/hn $out/hn
rpm -e korvu-demo-base korvu-demo-lib
# The proxy reaches child processes, unless the user set his own.
proxy="--proxy-host 127.0.0.1 --proxy-port 3128 --proxy-user bob --proxy-password pw"
kw proxy --select-product-id korvu --select-release-id demo-1.1 --install-component base $src $os $proxy
cp /tmp/hn $out/proxy.env
rpm -e korvu-demo-base korvu-demo-lib
HTTP_PROXY=http://users-proxy:1 kw userproxy --select-product-id korvu --select-release-id demo-1.1 \
  --install-component base $src $os $proxy
cp /tmp/hn $out/userproxy.env
rpm -e korvu-demo-base korvu-demo-lib
# A failing installation sends its error report...
kw broken install korvu $src $os --components broken
for i in $(seq 50); do [ "$(reports)" -gt 0 ] && break; sleep 0.1; done
reports >$out/broken.reports
rm -rf /var/spool/kitwright/error-reports
# ...an interrupted one does not.
touch /tmp/sleepy
"$KW" install korvu $src $os --components base >$out/int.out 2>$out/int.err &
pid=$!
for i in $(seq 300); do [ -e /tmp/asleep ] && break; sleep 0.1; done
kill -INT $pid
wait $pid; echo $? >$out/int.rc
sleep 1
reports >$out/int.reports
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("nohost"), 0) << scene.out("nohost") << scene.err("nohost");
  EXPECT_EQ(scene.file("hn"), "h=1 p= f= a= v=3.18.12\n");
  EXPECT_EQ(scene.rc("proxy"), 0) << scene.out("proxy");
  EXPECT_EQ(scene.file("proxy.env"), "h=1 p=127.0.0.1:3128 f=127.0.0.1:3128 a=bob:pw v=3.18.12\n");
  EXPECT_EQ(scene.rc("userproxy"), 0) << scene.out("userproxy");
  EXPECT_EQ(scene.file("userproxy.env"), "h=1 p=http://users-proxy:1 f= a= v=3.18.12\n");
  EXPECT_NE(scene.err("nohost").find(text("ignored_hostname_chk").substr(0, 20)), std::string::npos);

  EXPECT_EQ(scene.rc("broken"), 1) << scene.out("broken");
  EXPECT_EQ(scene.file("broken.reports"), "1\n");

  EXPECT_EQ(scene.rc("int"), 1) << scene.out("int") << scene.err("int");
  const std::string interrupted = scene.out("int");
  const size_t error = interrupted.find("\nERROR: ");
  ASSERT_NE(error, std::string::npos) << interrupted;
  EXPECT_EQ(interrupted.find("ERROR: ", error + 2), std::string::npos) << interrupted;
  EXPECT_EQ(scene.file("int.reports"), "0\n");
}

}  // namespace
