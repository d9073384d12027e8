// Keeps the yum stand-in honest: for the same repository and requests, the
// helper's resolve lists and the installed set after its perform run under the
// stand-in equal what dnf's own command line does (its changes read from
// rpm -qa before and after), and "yum info" gives dnf's records.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sysconf/YumRoot.h"

namespace {

struct Case {
  std::string id;
  std::string preinstalled;  // rpm file names in /mnt/repo
  std::string install;       // names, blank-separated
  std::string remove;
  std::string dnf;  // dnf's own command for the request
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.id; }

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"newwithdep", "", "kwy-app", "", "install kwy-app"},
      {"upgrade", "kwy-lib-1.0-1.noarch.rpm kwy-app-1.0-1.noarch.rpm", "kwy-app", "", "upgrade kwy-app"},
      {"removedependent", "kwy-lib-1.0-1.noarch.rpm kwy-app-1.0-1.noarch.rpm", "", "kwy-lib", "remove kwy-lib"},
      // yum settles the conflict by removing the installed package; dnf's way is --allowerasing.
      {"conflictinstalled", "kwy-b-1.0-1.noarch.rpm", "kwy-a", "", "--allowerasing install kwy-a"},
      {"epochandtwo", "", "kwy-epoch kwy-plain", "", "install kwy-epoch kwy-plain"},
  };
  return all;
}

// Resets the rpm database and dnf's state, then installs the preinstalled rpms.
std::string reset(const Case& c) {
  return "umount /root/.rpmdb; mount -t tmpfs none /root/.rpmdb && rpm --initdb && "
         "rm -rf /var/lib/dnf /var/cache/dnf && " +
         (c.preinstalled.empty() ? std::string("true") : "(cd /mnt/repo && rpm -i " + c.preinstalled + ")") + "\n";
}

std::string qa(const std::string& file) {
  return "rpm -qa --qf '%{NAME} %{EPOCH}:%{VERSION}-%{RELEASE}\\n' | sort > " + file + "\n";
}

std::string words(const std::string& prefix, const std::string& list) {
  std::istringstream in(list);
  std::string w, s;
  while (in >> w) s += " " + prefix + " " + w;
  return s;
}

std::set<std::string> linesOf(const std::string& text) {
  std::set<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.insert(line);
  return out;
}

// "+ name" for every name new or changed after the run, "- name" for every name gone.
std::set<std::string> changes(const std::string& before, const std::string& after) {
  std::set<std::string> result, beforeNames, afterNames;
  const std::set<std::string> b = linesOf(before), a = linesOf(after);
  for (const std::string& l : b) beforeNames.insert(l.substr(0, l.find(' ')));
  for (const std::string& l : a) afterNames.insert(l.substr(0, l.find(' ')));
  for (const std::string& l : a)
    if (!b.count(l)) result.insert("+ " + l.substr(0, l.find(' ')));
  for (const std::string& n : beforeNames)
    if (!afterNames.count(n)) result.insert("- " + n);
  return result;
}

class StandInContract : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for the throwaway root";
  }
};

// One root per request: the stand-in's run, then dnf's from the same start.
TEST_P(StandInContract, AgreesWithDnf) {
  const Case& c = GetParam();
  test_support::TempDir out;
  const std::string base = "/mnt/out/" + c.id;
  const std::string helper = "$HELPER -e kw-dist" + words("-i", c.install) + words("-r", c.remove);
  // The perform run gets what yum removes as well, as the yum installer passes it.
  std::string s = reset(c) + helper + " -s > " + base + ".lists 2> " + base + ".err\n" +
                  qa(base + ".standin-before") + helper + " $(sed -n 's/^- /-r /p' " + base + ".lists) -p > /dev/null 2>> " +
                  base + ".err\n" + qa(base + ".standin-after");
  s += reset(c) + qa(base + ".dnf-before") + "dnf -q -y --enablerepo=kw-dist " + c.dnf + " > " + base +
       ".dnf-out 2>&1\n" + qa(base + ".dnf-after");
  const auto run = yum_root::run(s, out.path());
  ASSERT_EQ(run.status, 0) << run.out;

  const std::string lists = test_support::readFile(out.file(c.id + ".lists"));
  const std::set<std::string> dnfChanges = changes(test_support::readFile(out.file(c.id + ".dnf-before")),
                                                   test_support::readFile(out.file(c.id + ".dnf-after")));
  EXPECT_FALSE(dnfChanges.empty()) << test_support::readFile(out.file(c.id + ".dnf-out"));
  EXPECT_EQ(linesOf(lists), dnfChanges) << test_support::readFile(out.file(c.id + ".err"));
  EXPECT_EQ(test_support::readFile(out.file(c.id + ".standin-after")),
            test_support::readFile(out.file(c.id + ".dnf-after")));
  EXPECT_EQ(test_support::readFile(out.file(c.id + ".standin-before")),
            test_support::readFile(out.file(c.id + ".dnf-before")));
}

INSTANTIATE_TEST_SUITE_P(Requests, StandInContract, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.id; });

using yum_root::YumRootTest;

TEST_F(YumRootTest, YumInfoIsDnfInfo) {
  test_support::TempDir out;
  const auto run = yum_root::run(
      "yum -q --enablerepo=kw-dist info kwy-epoch kwy-app > /mnt/out/yum-info 2>/dev/null\n"
      "dnf -q --enablerepo=kw-dist info kwy-epoch kwy-app > /mnt/out/dnf-info 2>/dev/null\n",
      out.path());
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string info = test_support::readFile(out.file("yum-info"));
  EXPECT_NE(info.find("Epoch        : 1"), std::string::npos) << info;
  EXPECT_EQ(info, test_support::readFile(out.file("dnf-info")));
}

}  // namespace
