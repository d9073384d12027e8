// The package change report: entry collection, order, numbering and the XML groups.

#include "report/PackagesReporter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/PackageRecords.h"
#include "foundation/StringPool.h"
#include "messages/Messages.h"
#include "packages/Repository.h"

namespace {

// Builds one package record through test_support::record, with arch x86_64 by default. lists
// carries extra record lines, used here as "P:" provides, "O:" obsoletes, "R:" requires and "s:"
// sizes; an "s:10" line shows up as size="10" in the XML.
std::string rec(const std::string& name, const std::string& version, const std::string& lists = "",
                const std::string& arch = "x86_64") {
  return test_support::record(name, version, arch, lists);
}

class PackagesReporterTest : public ::testing::Test {
 protected:
  // Adds the records to the one repository as packages of the given type; several tests load
  // several types into the same repository.
  void load(const std::string& text, Package::type_t type) {
    test_support::loadRecords(repo, text, type);
  }
  // Returns the first package with that name and type, looked up through the interned name, or
  // nullptr when none matches.
  const Package* find(const char* name, Package::type_t type) {
    for (Package* p : repo.getPackagesByName(StringPool::intern(name)))
      if (p->getType() == type) return p;
    return nullptr;
  }
  // Renders the list as text (the false third argument); the XML tests build their reporter with
  // true.
  std::string text(const cpkgs_t& list) {
    PackagesReporter r(&list, &repo, false);
    std::ostringstream out;
    r.put(out);
    return out.str();
  }
  Repository repo;
};

// The plan lists only build packages. zlib and bash have older system versions and become
// upgrades, panel and agent are new installs, and oldtool is removed because agent obsoletes it,
// though oldtool is not in the list. Each group is sorted by name, and numbering runs on across
// groups from 1 to 5.
TEST_F(PackagesReporterTest, InstallsThenUpgradesThenRemovalsEachByName) {
  load(rec("zlib", "1.0") + rec("bash", "4.0") + rec("oldtool", "1.0", "P:oldtool = 1.0\n"), Package::TYPE_SYSTEM);  // rpm data lists the own provide
  load(rec("zlib", "1.2") + rec("bash", "5.0") + rec("panel", "2.0") + rec("agent", "1.0", "O:oldtool\n"),
       Package::TYPE_BUILD);
  // Links the loaded records' relations before the report looks at them.
  repo.resolveRequires();
  cpkgs_t list = {find("zlib", Package::TYPE_BUILD), find("panel", Package::TYPE_BUILD),
                  find("bash", Package::TYPE_BUILD), find("agent", Package::TYPE_BUILD)};
  EXPECT_EQ(text(list),
            "  1. [I] agent-1.0.x86_64\n"
            "  2. [I] panel-2.0.x86_64\n"
            "  3. [U] bash-5.0.x86_64\n"
            "  4. [U] zlib-1.2.x86_64\n"
            "  5. [R] oldtool-1.0.x86_64\n");
}

// A dummy whose require is already met, and a dummy that obsoletes a package that is not
// installed, add no entry. The plan then reports the no-packages message, exactly as an empty list
// does.
TEST_F(PackagesReporterTest, DummiesAloneGiveTheNothingRequiredText) {
  load(rec("kept", "1.0"), Package::TYPE_SYSTEM);
  load(rec("requirer", "1", "R:kept\n") + rec("remover", "1", "O:missing\n"), Package::TYPE_DUMMY);
  cpkgs_t list = {find("requirer", Package::TYPE_DUMMY), find("remover", Package::TYPE_DUMMY)};
  EXPECT_EQ(text(list), Messages::getMessage("packages_no_reqpackages") + "\n");
  EXPECT_EQ(text({}), Messages::getMessage("packages_no_reqpackages") + "\n");
}

// A dummy that obsoletes an installed package turns into that package's removal, shown with the
// installed package's own name and version.
TEST_F(PackagesReporterTest, DummyWithObsoleteRemovesTheInstalledPackage) {
  load(rec("legacy", "3.1"), Package::TYPE_SYSTEM);
  load(rec("remover", "1", "O:legacy\n"), Package::TYPE_DUMMY);
  EXPECT_EQ(text({find("remover", Package::TYPE_DUMMY)}), "  1. [R] legacy-3.1.x86_64\n");
}

// A remover of an installed package also obsoletes it, and two packages of
// the plan may obsolete one installed package: it is listed once.
TEST_F(PackagesReporterTest, AnInstalledPackageIsRemovedOnce) {
  load(rec("legacy", "3.1", "P:legacy = 3.1\n"), Package::TYPE_SYSTEM);  // rpm data lists the own provide
  load(rec("agent", "1.0", "O:legacy\n") + rec("tool", "1.0", "O:legacy\n"), Package::TYPE_BUILD);
  load(rec("remover", "1", "O:legacy\n"), Package::TYPE_DUMMY);
  repo.resolveRequires();
  EXPECT_EQ(text({find("remover", Package::TYPE_DUMMY)}), "  1. [R] legacy-3.1.x86_64\n");
  // Three obsoleters of the same installed package still give one [R] line, after the two
  // installs.
  EXPECT_EQ(text({find("agent", Package::TYPE_BUILD), find("tool", Package::TYPE_BUILD),
                  find("remover", Package::TYPE_DUMMY)}),
            "  1. [I] agent-1.0.x86_64\n  2. [I] tool-1.0.x86_64\n  3. [R] legacy-3.1.x86_64\n");
}

// Upgrading the kernel adds the note line after the list. Removing the installed kernel through a
// dummy lists the removal without the note.
TEST_F(PackagesReporterTest, KernelNoteOnlyForInstallOrUpgrade) {
  load(rec("kernel", "5.0"), Package::TYPE_SYSTEM);
  load(rec("kernel", "6.0"), Package::TYPE_UPDATE);
  load(rec("kremover", "1", "O:kernel\n"), Package::TYPE_DUMMY);
  EXPECT_EQ(text({find("kernel", Package::TYPE_UPDATE)}),
            "  1. [U] kernel-6.0.x86_64\nNote: new kernel installation required\n");
  EXPECT_EQ(text({find("kremover", Package::TYPE_DUMMY)}), "  1. [R] kernel-5.0.x86_64\n");
}

// The 1000 names p10000 to p10999 sort in index order, so entry 999 is p10998 and entry 1000 is
// p10999. Numbers are right-aligned in three columns ("  1." for the first). The four-digit number
// overflows the field, so 999 and 1000 have no leading space.
TEST_F(PackagesReporterTest, NumberFieldWidensPastThreeDigits) {
  std::string recs;
  for (int i = 0; i < 1000; ++i) recs += rec("p" + std::to_string(10000 + i), "1");
  load(recs, Package::TYPE_BUILD);
  // Every loaded package goes into the plan, all as installs, since none has a system version.
  cpkgs_t list(repo.getPackages().begin(), repo.getPackages().end());
  std::string out = text(list);
  EXPECT_EQ(out.substr(0, 6), "  1. [");
  EXPECT_NE(out.find("\n999. [I] p10998-1.x86_64\n1000. [I] p10999-1.x86_64\n"), std::string::npos);
}

// Packages are grouped. kernel 6.0 over system 5.0 lands in kernel_packages as an install of 7
// bytes. libfoo, an update package with no system version, is a system install of 3 bytes. panel
// 2.0 over 1.0 is an upgrade and newmod an install, so build_packages sums 100 + 50 = 150 bytes.
TEST_F(PackagesReporterTest, XmlGroupsCountsAndBytes) {
  load(rec("panel", "1.0") + rec("kernel", "5.0"), Package::TYPE_SYSTEM);
  load(rec("panel", "2.0", "s:100\n") + rec("newmod", "1.0", "s:50\n"), Package::TYPE_BUILD);
  load(rec("kernel", "6.0", "s:7\n") + rec("libfoo", "2", "s:3\n"), Package::TYPE_UPDATE);
  cpkgs_t list = {find("panel", Package::TYPE_BUILD), find("newmod", Package::TYPE_BUILD),
                  find("kernel", Package::TYPE_UPDATE), find("libfoo", Package::TYPE_UPDATE)};
  PackagesReporter r(&list, &repo, true);
  std::ostringstream out;
  r.put(out);
  const std::string xml = out.str();
  EXPECT_NE(xml.find("<system_packages install_num=\"1\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"3\">"),
            std::string::npos) << xml;
  EXPECT_NE(xml.find("<kernel_packages install_num=\"1\" bytes=\"7\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<build_packages install_num=\"1\" upgrade_num=\"1\" remove_num=\"0\" bytes=\"150\">"),
            std::string::npos) << xml;
  EXPECT_NE(xml.find("<package action=\"upgrade\" name=\"panel\" version=\"2.0\""), std::string::npos) << xml;
}

// Removals are listed under the system packages with their count, so that a
// dry run in XML shows what it would remove, as the text form does.
TEST_F(PackagesReporterTest, XmlListsRemovals) {
  // Three installed packages, removed through agent's obsolete and the two dummies.
  load(rec("oldtool", "1.0", "P:oldtool = 1.0\n") + rec("legacy", "3.1") + rec("kernel", "5.0"),
       Package::TYPE_SYSTEM);
  load(rec("agent", "1.0", "s:10\nO:oldtool\n"), Package::TYPE_BUILD);
  load(rec("remover", "1", "O:legacy\n") + rec("kremover", "1", "O:kernel\n"), Package::TYPE_DUMMY);
  repo.resolveRequires();
  cpkgs_t list = {find("agent", Package::TYPE_BUILD), find("remover", Package::TYPE_DUMMY),
                  find("kremover", Package::TYPE_DUMMY)};
  // All removals, the kernel's included, go under system_packages sorted by name, with remove_num
  // 3 and size 0. kernel_packages has no remove count and stays empty. agent's 10 bytes are the
  // only bytes counted.
  PackagesReporter r(&list, &repo, true);
  std::ostringstream out;
  // A thrown error becomes a test failure carrying its text, so the document is compared only when
  // put returns normally.
  try {
    r.put(out);
  } catch (const error& e) {
    FAIL() << e.text();
  }
  EXPECT_EQ(out.str(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><kitwright status=\"ok\"><packages>"
            "<system_packages install_num=\"0\" upgrade_num=\"0\" remove_num=\"3\" bytes=\"0\">"
            "<package action=\"remove\" name=\"kernel\" version=\"5.0\" release=\"\" arch=\"x86_64\" size=\"0\" />"
            "<package action=\"remove\" name=\"legacy\" version=\"3.1\" release=\"\" arch=\"x86_64\" size=\"0\" />"
            "<package action=\"remove\" name=\"oldtool\" version=\"1.0\" release=\"\" arch=\"x86_64\" size=\"0\" />"
            "</system_packages><kernel_packages install_num=\"0\" bytes=\"0\" /><build_packages install_num=\"1\" "
            "upgrade_num=\"0\" remove_num=\"0\" bytes=\"10\"><package action=\"install\" name=\"agent\" "
            "version=\"1.0\" release=\"\" arch=\"x86_64\" size=\"10\" /></build_packages></packages></kitwright>\n");

  // An empty plan: three empty groups, every count 0.
  cpkgs_t none;
  std::ostringstream empty;
  // With no entries, each group element is written self-closed with every count at 0.
  PackagesReporter(&none, &repo, true).put(empty);
  EXPECT_NE(empty.str().find("<packages><system_packages install_num=\"0\" upgrade_num=\"0\" remove_num=\"0\" "
                             "bytes=\"0\" /><kernel_packages install_num=\"0\" bytes=\"0\" /><build_packages "
                             "install_num=\"0\" upgrade_num=\"0\" remove_num=\"0\" bytes=\"0\" /></packages>"),
            std::string::npos)
      << empty.str();
}

// The repository is needed only once there are entries: an empty list renders with nullptr, while
// a one-package list throws error.
TEST(PackagesReporter, MissingRepositoryIsTheNullPointerError) {
  cpkgs_t list;
  PackagesReporter r(&list, nullptr, false);
  std::ostringstream out;
  EXPECT_NO_THROW(r.put(out));  // an empty list needs no repository
  Repository repo;
  test_support::loadRecords(repo, rec("a", "1"), Package::TYPE_BUILD);
  cpkgs_t one(repo.getPackages().begin(), repo.getPackages().end());
  PackagesReporter bad(&one, nullptr, false);
  EXPECT_THROW(bad.put(out), error);
}

}  // namespace
