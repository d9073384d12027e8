// Names in /tmp that another account can take before a run: the list of
// installed packages on the rpm road, the debconf answers on the
// Debian road and up2date's configure script.  Whatever "nobody" puts there
// first (a directory with an entry, a file, a link to a file of root's, a
// FIFO) stops no installation, is neither written through nor read, and only
// the list of installed packages, the program's own name, replaces what stands
// at its name (a directory stays).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "E2eScene.h"

namespace {

using e2e::E2eScene;

const char* const kCache = "kitwright_system_packages.cache";
const char* const kDebconf = "kitwright3_debconf_answ";
const char* const kScript = "kitwright_up2date_configure.py";

const char* const kPlanting = R"SH(
echo precious >/var/lib/precious
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
# plant NAME KIND: nobody puts KIND at /tmp/NAME.
plant() {
  case $2 in
    dir) as_nobody sh -c 'mkdir "$0" && echo theirs >"$0/x"' "/tmp/$1" ;;
    file) as_nobody sh -c 'echo theirs >"$0"' "/tmp/$1" ;;
    link) as_nobody ln -s /var/lib/precious "/tmp/$1" ;;
    fifo) as_nobody mkfifo "/tmp/$1" ;;
  esac
}
# seen NAME: who owns what stands at /tmp/NAME, what it is and what another
# account's file holds.
seen() {
  local p=/tmp/$1 what
  if [ -L "$p" ]; then what=link
  elif [ -d "$p" ]; then what="directory holding $(cat "$p/x")"
  elif [ -p "$p" ]; then what=fifo
  elif [ -f "$p" ] && [ "$(stat -c %U "$p")" = root ]; then what=file
  elif [ -f "$p" ]; then what="file holding $(cat "$p")"
  else what=nothing
  fi
  echo "$1: $(stat -c %U "$p" 2>/dev/null) $what"
}
)SH";

struct Road {
  const char* name;
  std::vector<std::string> names;  // taken by nobody before each run
  std::string setUp;
  std::string install;  // the run, named $run
  std::string installed;
  std::string cleanUp;
};

// A component "java" whose package asks licence questions that the program
// answers through debconf, from a local repository apt trusts.
const char* const kJava = R"SH(
mkdir -p /srv/java/pool /tmp/javapkg/DEBIAN
printf 'Package: sun-java6-jre\nVersion: 6\nArchitecture: all\nMaintainer: t <t@example.com>\nDescription: x\n' \
  >/tmp/javapkg/DEBIAN/control
dpkg-deb -b /tmp/javapkg /srv/java/pool/sun-java6-jre_6_all.deb >/dev/null && rm -r /tmp/javapkg
(cd /srv/java && apt-ftparchive packages pool >Packages)
echo 'deb [trusted=yes] file:/srv/java ./' >/etc/apt/sources.list.d/java.list
cp -r "$SAMPLE" /srv/cat
python3 - /srv/cat/demo-1.1/deb12.inf3 /srv/java/pool/sun-java6-jre_6_all.deb <<'PY'
import hashlib, os, sys
path, deb = sys.argv[1:]
text = open(path).read()
md5 = hashlib.md5(open(deb, 'rb').read()).hexdigest()
java = ('  <component name="java" description="Java">\n'
        '    <keypackages><keypackage name="sun-java6-jre"/></keypackages>\n'
        '    <package name="sun-java6-jre" file="sun-java6-jre_6_all.deb" version="6" release="" arch="all"'
        ' md5="%s" size="%d" buildtime="1700000000"/>\n'
        '  </component>\n') % (md5, os.path.getsize(deb))
open(path, 'w').write(text.replace('  <installation_types>', java + '  <installation_types>', 1))
PY
)SH";

const std::string kRpmPackages = "rpm -qa --qf '%{NAME}\\n' | sort";
const std::string kRpmCleanUp = "rpm -qa | xargs -r rpm -e --nodeps\n";

const Road kRoads[] = {
    {"rpm", {kCache}, e2e::kRpmDb,
     "kw $run install korvu demo-1.1 --source $SAMPLE --override-os-vendor CentOS --override-os-version 7\n",
     kRpmPackages, kRpmCleanUp},
    {"deb", {kDebconf}, kJava,
     "kw $run install korvu demo-1.1 --components base,java --source /srv/cat/\n"
     "debconf-get-selections 2>/dev/null | grep -c 'license' >\"$out/$run.answers\"\n",
     "dpkg-query -W -f '${db:Status-Abbrev}${Package}\\n' 'korvu-*' sun-java6-jre | sed -n 's/^ii *//p'",
     "dpkg --purge korvu-demo-base korvu-demo-lib sun-java6-jre >/dev/null\n"
     "echo PURGE | debconf-communicate j2re1.4 >/dev/null; echo PURGE | debconf-communicate j2sdk1.4 >/dev/null\n"},
    {"up2date", {kScript},
     "mount -t tmpfs none /root/.rpmdb && rpm --initdb\n" + std::string(KW_SOURCE_DIR) +
         "/tests/sysconf/up2date/install.sh / networkconfig registered\n"
         "printf 'up2date default\\n' >/etc/sysconfig/rhn/sources\n",
     "kw $run --source $SAMPLE --select-product-id korvu --select-release-id demo-1.1 --installation-type Typical"
     " --override-os-vendor RedHat --override-os-version el4 --no-daemon\n"
     "cp /var/lib/up2date-standin/calls \"$out/$run.calls\" 2>/dev/null; rm -f /var/lib/up2date-standin/calls\n",
     kRpmPackages, kRpmCleanUp},
};

const char* const kKinds[] = {"dir", "file", "link", "fifo"};

// What stands at NAME after the run: as nobody planted it, or (the list of
// installed packages) the program's own file in place of anything but a
// directory.
std::string expectedAt(const std::string& name, const std::string& kind, bool replaced) {
  if (kind == "dir") return name + ": nobody directory holding theirs\n";
  if (replaced) return name + ": root file\n";
  if (kind == "file") return name + ": nobody file holding theirs\n";
  return name + ": nobody " + kind + "\n";
}

class TmpNames : public ::testing::TestWithParam<Road> {
 protected:
  void SetUp() override {
    if (!e2e::canRun()) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

TEST_P(TmpNames, WhatAnotherAccountPutsThereFirstStopsNoInstallation) {
  const Road& road = GetParam();
  std::string script = std::string(kPlanting) + road.setUp + "for run in dir file link fifo; do\n";
  for (const auto& name : road.names) script += "  plant " + name + " $run\n";
  script += "  " + road.install + "  { " + road.installed + "; } >\"$out/$run.installed\" 2>/dev/null\n";
  for (const auto& name : road.names) script += "  seen " + name + " >>\"$out/$run.seen\" 2>&1\n";
  script += "  cat /var/lib/precious >>\"$out/$run.seen\"\n  " + road.cleanUp;
  for (const auto& name : road.names) script += "  rm -rf /tmp/" + name + "\n";
  script += "done\n";
  E2eScene s(script);
  const std::vector<std::string> runs(std::begin(kKinds), std::end(kKinds));
  ASSERT_EQ(s.status, 0) << s.story(runs);

  const std::string installed = std::string(road.name) == "deb"
                                    ? "korvu-demo-base\nkorvu-demo-lib\nsun-java6-jre\n"
                                    : "korvu-demo-base\nkorvu-demo-extras\nkorvu-demo-lib\n";
  for (const std::string kind : kKinds) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(s.rc(kind), 0) << s.story({kind});
    EXPECT_EQ(s.file(kind + ".installed"), installed) << s.story({kind});
    std::string seen;
    for (const auto& name : road.names) seen += expectedAt(name, kind, name == kCache);
    EXPECT_EQ(s.file(kind + ".seen"), seen + "precious\n") << s.story({kind});
    if (std::string(road.name) == "deb") {
      EXPECT_EQ(s.file(kind + ".answers"), "2\n") << s.story({kind});
    }
    if (std::string(road.name) == "up2date") {
      EXPECT_EQ(s.file(kind + ".calls"), "[\"--nosig\", \"korvu-demo-base\", \"korvu-demo-lib\", \"korvu-demo-extras\"]\n");
    }
  }
  s.expectCleanEnd(runs);
}

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

INSTANTIATE_TEST_SUITE_P(Roads, TmpNames, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
