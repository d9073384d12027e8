// The repository over the installed packages of real CentOS images: the cache
// text of rpm's full query loads, file owners agree with rpm -qf, and requires
// resolve.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RpmdbImages.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/ShellQuote.h"
#include "foundation/StringPool.h"
#include "packages/DependencyFile.h"
#include "packages/Repository.h"
#include "support/TestSupport.h"

namespace {

std::string nevra(const Package* p) {
  const Version* v = p->getVersion();
  return std::string(p->getName()) + "-" + v->version + "-" + v->release + "." + p->getArch();
}

class CentosImage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(rpmdb_images::root()) + "/centos7-many/Packages"))
      GTEST_SKIP() << "the rpm database images are not installed";
    rpmdb_images::writeCacheText("centos7-many", dir.file("db"), dir.file("cache"));
  }

  void load(Repository& repo) {
    FILE* file = std::fopen(dir.file("cache").c_str(), "r");
    ASSERT_NE(file, nullptr);
    repo.addFromCache(file, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, nullptr);
    std::fclose(file);
  }

  std::string rpm(const std::string& args) {
    std::ostringstream out;
    executeCommand("env LANG=C LC_ALL=C rpm " + rpmdb_images::dbOptions(dir.file("db")) + " " + args, false, true,
                   &out, nullptr);
    return out.str();
  }

  test_support::TempDir dir;
};

TEST_F(CentosImage, LoadsEveryPackageAndFileOwnersAgreeWithRpm) {
  Repository repo;
  load(repo);
  std::istringstream listed(rpm("-qa --queryformat '%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}\\n'"));
  std::multiset<std::string> expected, loaded;
  for (std::string line; std::getline(listed, line);) {
    // rpm prints "(none)" for an absent value; the reader deletes it, and a
    // package without an architecture gets "all".
    if (line.size() > 7 && line.compare(line.size() - 7, 7, ".(none)") == 0) line.replace(line.size() - 6, 6, "all");
    expected.insert(line);
  }
  for (const Package* p : repo.getPackages()) loaded.insert(nevra(p));
  EXPECT_EQ(repo.getPackages().size(), 396u);
  EXPECT_EQ(loaded, expected);

  // A sample of the files, directories and links of every package; rpm -qf
  // needs the name indexes, so ask a rebuilt copy of the database.
  std::vector<const DependencyFile*> sample;
  size_t index = 0;
  for (const Package* p : repo.getPackages())
    for (const auto& d : p->getProvides())
      if (auto* f = dynamic_cast<const DependencyFile*>(d.get()))
        if (index++ % 997 == 0) sample.push_back(f);
  ASSERT_GT(index, 50000u);
  ASSERT_GT(sample.size(), 50u);
  std::string paths;
  for (const DependencyFile* f : sample) paths += f->getName() + "\n";
  test_support::writeFile(dir.file("paths"), paths);
  const std::string rebuilt = dir.file("rebuilt");
  std::filesystem::create_directories(rebuilt);
  std::filesystem::copy_file(dir.file("db/Packages"), rebuilt + "/Packages");
  // rpm's own index of installed file names, the one rpm -qf reads, in one process.
  test_support::writeFile(dir.file("owners.py"),
                          "import rpm, sys\n"
                          "rpm.addMacro('_dbpath', sys.argv[1])\n"
                          "ts = rpm.TransactionSet()\n"
                          "for line in open(sys.argv[2]):\n"
                          "    path = line.rstrip('\\n')\n"
                          "    print('== ' + path)\n"
                          "    for h in ts.dbMatch('instfilenames', path):\n"
                          "        print('%s-%s-%s.%s' % (h['name'], h['version'], h['release'], h['arch']))\n");
  std::ostringstream owners;
  executeCommand("rpmdb --dbpath " + shellQuote(rebuilt) + " --rebuilddb >/dev/null 2>&1 && /usr/bin/python3 " +
                     shellQuote(dir.file("owners.py")) + " " + shellQuote(rebuilt) + " " + shellQuote(dir.file("paths")),
                 false, true, &owners, nullptr);
  std::map<std::string, std::set<std::string>> rpmOwners;
  std::istringstream in(owners.str());
  std::string current;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) {
      current = line.substr(3);
      rpmOwners[current];
    } else {
      rpmOwners[current].insert(line);
    }
  }
  ASSERT_EQ(rpmOwners.size(), sample.size());
  // The image was installed without documentation and most translations:
  // such files are listed in the headers but owned by nobody.
  size_t compared = 0;
  for (const DependencyFile* f : sample) {
    if (rpmOwners[f->getName()].empty()) continue;
    ++compared;
    std::set<std::string> ours;
    for (const auto& provide : repo.findProviders(f)) ours.insert(nevra(provide->getOwner()));
    EXPECT_EQ(ours, rpmOwners[f->getName()]) << f->getName();
  }
  EXPECT_GT(compared, sample.size() / 2);
}

TEST_F(CentosImage, RequiresResolveAndRelationsBuild) {
  Repository repo;
  load(repo);
  repo.resolveRequires();
  Package* glibc = repo.findInstalledPackage(StringPool::intern("glibc"));
  ASSERT_NE(glibc, nullptr);
  EXPECT_GT(repo.getRequirers(glibc).size(), 100u);
  EXPECT_TRUE(repo.unresolvedRequires.empty());  // installed packages are never recorded
  // Every require that a provider resolves has its resolvers recorded.
  size_t resolved = 0, total = 0;
  for (const Package* p : repo.getPackages())
    for (const auto& r : p->getRequires()) {
      ++total;
      if (r->resolverCount()) ++resolved;
    }
  EXPECT_GT(resolved, total * 95 / 100);
  repo.getConflicts(glibc);
  EXPECT_FALSE(repo.conflictsStale);
}

TEST_F(CentosImage, SameInputGivesTheSameRelationsEveryTime) {
  auto describe = [this]() {
    Repository repo;
    load(repo);
    std::ostringstream out;
    for (Package* p : repo.getPackages()) {
      for (const auto& e : repo.getRequirers(p)) out << nevra(e.second) << ' ';
      for (const auto& r : p->getRequires())
        for (size_t i = 0; i < r->resolverCount(); ++i) out << nevra(r->getResolver(i)->getOwner()) << ',';
      for (const auto& e : repo.getConflicts(p)) out << nevra(e.second) << ' ';
      out << '\n';
    }
    return out.str();
  };
  const std::string first = describe();
  EXPECT_EQ(describe(), first);
}

}  // namespace
