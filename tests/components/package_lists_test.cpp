// Package lists of the selection over small fixture repositories of cache
// text: build packages against the installed versions, removers, the choice
// of key packages, bootstrapper packages per product and disk space.

#include <gtest/gtest.h>

#include <sstream>

#include "../foundation/LogCapture.h"
#include "support/PackageRecords.h"
#include "TreeFixture.h"
#include "components/ComponentManager.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"

using namespace treefixture;
typedef KwComponent K;
typedef Component::KeypackagesSet Keys;

namespace {

// Records of package cache text, one per entry "name version arch [tag...]",
// each extra word a whole line such as "P:capability" or "F:file.deb"; the
// file name is name-version.arch.rpm unless an "F:" word gives it.
std::string cacheText(const std::vector<std::string>& entries) {
  // The file line comes first and the other words follow. "a 1-1 i386 F:a_1-1_i386.deb" yields
  // file a_1-1_i386.deb with no extra lines. "prov 2-1 x86_64 P:cap" yields prov-2-1.x86_64.rpm
  // plus the line "P:cap".
  std::string text;
  for (const std::string& entry : entries) {
    std::istringstream in(entry);
    std::string name, version, arch, word, file;
    in >> name >> version >> arch;
    file = name + "-" + version + "." + arch + ".rpm";
    std::string extra;
    while (in >> word) {
      // compare with position 0 and length 2 also handles words shorter than two characters
      // without throwing.
      if (word.compare(0, 2, "F:") == 0)
        file = word.substr(2);
      else
        extra += word + "\n";
    }
    text += test_support::record(name, version, arch, "F:" + file + "\n" + extra);
  }
  return text;
}

struct Fixture {
  Repository repository;
  BuildPtr build = makeBuild("alpha");
  ComponentManager manager;

  Fixture(const std::vector<std::string>& installed, const std::vector<std::string>& product) {
    load(installed, Package::TYPE_SYSTEM);
    load(product, Package::TYPE_BUILD);
  }
  void load(const std::vector<std::string>& entries, Package::type_t type) {
    test_support::loadRecords(repository, cacheText(entries), type);
  }
  Package* product(const std::string& name) {
    for (Package* p : repository.getPackagesByName(StringPool::intern(name)))
      if (p->getType() == Package::TYPE_BUILD) return p;
    return nullptr;
  }
  // Components are appended to the manager's top nodes in call order, and that order decides where
  // their packages land in the lists.
  KwComponentPtr add(const std::string& name, K::InstallMode mode, ComponentRequest request,
                     const std::vector<std::string>& own = {}, const std::vector<Keys>& keys = {}) {
    auto c = makeComponent(build, name, mode, request, keys);
    for (const std::string& p : own) c->packages.push_back(product(p));
    manager.topNodes.push_back(c);
    return c;
  }
  // Each call starts from an empty list and passes the fixture's repository with a null third
  // argument.
  std::vector<Package*> packages() {
    std::vector<Package*> list;
    manager.getPackagesToInstall(list, &repository, nullptr);
    return list;
  }
};

// Every package is printed with a trailing space, so expected strings end in a space and an empty
// list prints "".
std::string printed(const std::vector<Package*>& list) {
  std::ostringstream out;
  for (const Package* p : list) out << *p << " ";
  return out.str();
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(PackageLists, BuildPackagesAgainstInstalledVersions) {
  const std::string skip = "  skip package 'a-2-1.";
  const std::string archWarning = "Warning: The package architecture will be changed during upgrade: ";
  struct Row {
    const char* what;
    std::vector<std::string> installed;
    std::string product;
    bool portOption;
    bool added;
    std::string line;  // expected in the log ("" for none)
    bool warning;
  } rows[] = {
      {"not installed",
       {},
       "a 2-1 x86_64",
       false,
       true,
       "  Scheduling the following package for installation: a-2-1.x86_64.rpm\n",
       false},
      {"same version installed",
       {"a 2-1 x86_64"},
       "a 2-1 x86_64",
       false,
       false,
       skip + "x86_64' from component web - there is same or newer version of this package is installed "
              "(in system a-2-1.x86_64)\n",
       false},
      {"newer installed", {"a 3-1 x86_64"}, "a 2-1 x86_64", false, false, "(in system a-3-1.x86_64)\n", false},
      {"older installed", {"a 1-1 x86_64"}, "a 2-1 x86_64", false, true, "", false},
      {"same version, but a port-option package", {"a 2-1 x86_64"}, "a 2-1 x86_64", true, true, "", false},
      {"rpm i386 to i686",
       {"a 1-1 i386"},
       "a 2-1 i686",
       false,
       true,
       archWarning + "Trying to upgrade a-1-1.i386 to a-2-1.i686\n",
       true},
      {"rpm x86_64 to i686", {"a 1-1 x86_64"}, "a 2-1 i686", false, true, "", false},
      {"deb i386 to i686", {"a 1-1 i386 F:a_1-1_i386.deb"}, "a 2-1 i686 F:a_2-1_i686.deb", false, true, "", false},
  };
  // Each row gets a fresh fixture with one upgradable, selected component owning a. For rpm files,
  // i386 to i686 warns about the architecture change. x86_64 to i686 and the deb files do not
  // warn.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Fixture f(row.installed, {row.product});
    auto web = f.add("web", K::UPGRADABLE, REQ_INSTALL, {"a"});
    // Port options are keyed by the product package's file name. With them, a same-version package
    // is still added.
    if (row.portOption) web->portOptions[f.product("a")->getFileName()] = {{"opt", "1"}};
    LogCapture log;
    const std::vector<Package*> list = f.packages();
    EXPECT_EQ(printed(list), row.added ? printed({f.product("a")}) : "");
    const std::string text = log.text();
    if (!row.line.empty()) {
      EXPECT_TRUE(has(text, row.line)) << text;
    }
    // The skip line appears exactly when the package is not added.
    EXPECT_EQ(has(text, skip), !row.added) << text;
    EXPECT_EQ(has(text, archWarning), row.warning) << text;
    if (row.warning) {
      // The architecture warning is logged before the scheduling line for the same package.
      EXPECT_LT(text.find(archWarning), text.find("  Scheduling the following package")) << text;
    }
  }
}

TEST(PackageLists, SharedPackageOnceAndMissingHeaders) {
  // A description package that the build's header list lacks; the test's
  // own, so it outlives the fixture whose components refer to it.
  Package ghost("ghost", "1-1");
  ghost.setArch("x86_64");
  // Both components own shared, and mail also owns own.
  Fixture f({}, {"shared 1-1 x86_64", "own 1-1 x86_64"});
  f.add("web", K::NOT_INSTALLED, REQ_INSTALL, {"shared"});
  f.add("mail", K::NOT_INSTALLED, REQ_INSTALL, {"own", "shared"});
  {
    ProductsProgress progress;
    LogCapture log;
    // shared is listed once, where it was first met with web, and own follows from mail.
    EXPECT_EQ(printed(f.packages()), "shared-1-1.x86_64 own-1-1.x86_64 ");
    const std::string text = log.text();
    EXPECT_TRUE(has(text, "Following packages will be installed: shared-1-1.x86_64 own-1-1.x86_64 \n")) << text;
    // Each added package is counted once for the product's progress.
    size_t counted = 0;
    for (size_t at = text.find("ProductsProgress::add_product_package:"); at != std::string::npos;
         at = text.find("ProductsProgress::add_product_package:", at + 1))
      ++counted;
    // The progress object lives for this block only, and each distinct added package logs one
    // add_product_package line.
    EXPECT_EQ(counted, 2u);
  }

  // ghost is not in the repository, so looking it up fails after shared and own are already in the
  // list.
  f.add("dns", K::NOT_INSTALLED, REQ_INSTALL, {})->packages = {&ghost};
  std::vector<Package*> list;
  LogCapture log;
  try {
    f.manager.getPackagesToInstall(list, &f.repository, nullptr);
    FAIL() << "no error";
  } catch (const error& e) {
    // The failure is reported as error class 1 with the configuration mismatch text.
    EXPECT_EQ(e.errorClass, 1);
    EXPECT_EQ(e.text(),
              "The Korvu Installer's configuration files .inf3 and .hdr.gz contain lists of packages that do not "
              "match.\n");
  }
  EXPECT_EQ(list.size(), 2u);  // what came before stays
  EXPECT_TRUE(has(log.text(), "Package ghost-1-1.x86_64 from inf3 file not found in build headers (hdr.gz) file.\n"));
}

TEST(PackageLists, RemoversForRemovedComponentsAndPackages) {
  Fixture f({"old 1-1 x86_64", "m1 1-1 x86_64", "httpd 1-1 x86_64", "byname 1-1 x86_64"},
            {"w 1-1 x86_64", "m1 1-1 x86_64", "m2 1-1 x86_64", "httpd 1-1 x86_64", "nginx 1-1 x86_64"});
  auto web = f.add("web", K::NOT_INSTALLED, REQ_INSTALL, {"w"});
  web->rmpackages = {"old", "gone"};                      // "gone" is not installed
  f.add("mail", K::INSTALLED, REQ_REMOVE, {"m1", "m2"});  // m2 is not installed: removed all the same
  f.add("leftalone", K::INSTALLED, REQ_LEAVE, {"m1"});
  // A radio group switching from apache to nginx: apache's packages go through dependencies.
  auto group = std::make_shared<KwRadioGroup>("server", "server", f.build);
  auto apache = makeComponent(f.build, "apache", K::INSTALLED, REQ_REMOVE);
  auto nginx = makeComponent(f.build, "nginx", K::NOT_INSTALLED, REQ_INSTALL);
  apache->packages = {f.product("httpd")};
  nginx->packages = {f.product("nginx")};
  group->addComponent(apache);
  group->addComponent(nginx);
  f.manager.topNodes.push_back(group);
  // Packages named for removal: only installed ones are taken, and only removers.
  f.manager.packageRemovers = {f.repository.addRemoverFor("byname"), f.repository.addRemoverFor("absent"),
                               f.product("w")};

  LogCapture log;
  // The order runs: web's w, then a remover for its rmpackages entry "old" but none for the
  // uninstalled "gone". Removers follow for both of mail's packages; leftalone adds nothing. The
  // group contributes nginx but not apache's httpd. Of the named removers only "byname" survives:
  // "absent" is not installed and w is not a remover. Removers print as
  // dummy_obsoleter_<name>-0.0.
  EXPECT_EQ(printed(f.packages()),
            "w-1-1.x86_64 dummy_obsoleter_old-0.0 dummy_obsoleter_m1-0.0 dummy_obsoleter_m2-0.0 nginx-1-1.x86_64 "
            "dummy_obsoleter_byname-0.0 ");
  const std::string text = log.text();
  EXPECT_TRUE(has(text, "] Get packages for removal from selected component web (via <rmpackages>)\n")) << text;
  EXPECT_TRUE(has(text, "]   Scheduling the following package for remove: old\n")) << text;
  EXPECT_FALSE(has(text, "for remove: gone")) << text;
  EXPECT_TRUE(has(text, "Get packages for removal from selected component apache\n")) << text;
  EXPECT_TRUE(has(text,
                  "  Skip packages of component apache as it is part of radio group and packages should be "
                  "removed via package dependencies (of packages from component nginx)\n"))
      << text;
}

TEST(PackageLists, KeyPackagesOfTheChosenSet) {
  Keys plain, provided, prefixed, missing;
  plain.positive = {"k1"};
  provided.positive = {"k2"};
  provided.keyprovide = {"cap"};
  prefixed.positive = {"vendor/k1", "k1"};
  missing.positive = {"ghost", "k1"};
  // Every row shares this product list: k1 and k2, plus prov, which provides cap.
  const std::vector<std::string> product = {"k1 2-1 x86_64", "k2 2-1 x86_64", "prov 2-1 x86_64 P:cap"};
  struct Row {
    const char* what;
    std::vector<std::string> installed;
    std::vector<Keys> keys;
    std::vector<std::string> own;
    std::string list;
    std::string line;
  } rows[] = {
      {"no set with installed key provides: the first set's names only",
       {},
       {plain, provided},
       {},
       "k1-2-1.x86_64 ",
       "  add package from keypackage to install list: k1-2-1.x86_64.rpm\n"},
      // The newest provider of "cap" is the product's newer prov: the
      // installed one stands for it, and prov's newest version is added.
      {"second set matches the installed system",
       {"k2 1-1 x86_64", "prov 1-1 x86_64 P:cap"},
       {plain, provided},
       {},
       "k2-2-1.x86_64 prov-2-1.x86_64 ",
       ""},
      {"key provide not installed", {"k2 1-1 x86_64"}, {provided}, {}, "k2-2-1.x86_64 ", ""},
      {"prefixed text counts by its package name", {}, {prefixed}, {}, "k1-2-1.x86_64 ", ""},
      {"a build package already listed", {}, {plain}, {"k1"}, "k1-2-1.x86_64 ", ""},
      {"unavailable key package", {}, {missing}, {}, "k1-2-1.x86_64 ", "Warning: key package ghost is not available\n"},
      {"installed in the same version",
       {"k1 2-1 x86_64"},
       {plain},
       {},
       "",
       "  skip  keypackage 'k1-2-1.x86_64' from component web - same or newer version of this package is already "
       "installed (in system k1-2-1.x86_64)\n"},
  };
  // Each row gets a fresh fixture and one selected, not-installed web using the row's sets. When
  // no set matches the installed system, the first set's names are used. A key package already
  // among the own packages appears once. An unavailable key package only logs a warning, and the
  // set's other names are still added.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Fixture f(row.installed, product);
    f.add("web", K::NOT_INSTALLED, REQ_INSTALL, row.own, row.keys);
    LogCapture log;
    EXPECT_EQ(printed(f.packages()), row.list);
    if (!row.line.empty()) {
      EXPECT_TRUE(has(log.text(), row.line)) << log.text();
    }
  }
}

TEST(PackageLists, EmptySelectionAndMissingRepository) {
  Fixture f({"a 1-1 x86_64"}, {"a 1-1 x86_64"});
  // Neither component is selected for a change, so neither contributes packages.
  f.add("base", K::INSTALLED, REQ_LEAVE, {"a"});
  f.add("web", K::NOT_INSTALLED, REQ_LEAVE, {"a"});
  std::vector<Package*> list;
  LogCapture log;
  f.manager.getPackagesToInstall(list, &f.repository, nullptr);
  f.manager.getBootstrapperPackagesToInstall(list, &f.repository);
  // Both lists stay empty, and each logs its "(empty)" line.
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(has(log.text(), "Getting packages to installation list:\n")) << log.text();
  EXPECT_TRUE(has(log.text(), "Following packages will be installed: (empty)\n")) << log.text();
  EXPECT_TRUE(has(log.text(), "Following bootstrapper packages will be installed: (empty)\n")) << log.text();

  // Each pass calls one of the two list functions with a null repository. Both must throw error
  // class 3 with the null pointer text.
  for (int bootstrapper = 0; bootstrapper < 2; ++bootstrapper) {
    try {
      if (bootstrapper)
        f.manager.getBootstrapperPackagesToInstall(list, nullptr);
      else
        f.manager.getPackagesToInstall(list, nullptr, nullptr);
      FAIL() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_TRUE(has(e.text(), "Try of use NULL pointer: ")) << e.text();
    }
  }
}

TEST(PackageLists, BootstrapperPackagesOncePerProduct) {
  Fixture f({"early 1-1 x86_64"},
            {"early 1-1 x86_64", "wb 1-1 x86_64", "mb 1-1 x86_64", "ab 1-1 x86_64", "bb 1-1 x86_64"});
  BuildPtr beta = makeBuild("beta");
  // alpha's own package list holds ab, early and wb; beta's holds bb.
  f.build->packages = {f.product("ab"), f.product("early"), f.product("wb")};
  beta->packages = {f.product("bb")};
  // base is installed and left alone, mail is upgradable and selected, and spam is not selected.
  // dns belongs to beta, so beta's packages can join the list.
  f.add("base", K::INSTALLED, REQ_LEAVE);
  f.add("web", K::NOT_INSTALLED, REQ_INSTALL)->bootstrapperPackages = {f.product("wb")};
  f.add("mail", K::UPGRADABLE, REQ_INSTALL)->bootstrapperPackages = {f.product("mb")};
  f.add("spam", K::NOT_INSTALLED, REQ_LEAVE)->bootstrapperPackages = {f.product("bb")};
  auto dns = makeComponent(beta, "dns", K::NOT_INSTALLED, REQ_INSTALL);
  f.manager.topNodes.push_back(dns);

  std::vector<Package*> list;
  LogCapture log;
  // wb comes first from web, and ab follows from alpha's list, which does not add wb a second
  // time. mb comes from mail and bb from beta through dns.
  f.manager.getBootstrapperPackagesToInstall(list, &f.repository);
  // "early" is installed already; "wb" came with web first.
  EXPECT_EQ(printed(list), "wb-1-1.x86_64 ab-1-1.x86_64 mb-1-1.x86_64 bb-1-1.x86_64 ");
  const std::string text = log.text();
  EXPECT_TRUE(has(text, "\nGetting bootstrapper packages to installation list:\n")) << text;
  EXPECT_TRUE(has(text, "Following bootstrapper packages will be installed: " + printed(list) + "\n")) << text;
  EXPECT_TRUE(has(text, " from component base - there is same or newer version")) << text;
  const std::string productLine = "Get bootstrapper packages to installation from selected product with id ";
  // find equals rfind only for zero or one match, so alpha's product line is logged at most once
  // although several components belong to alpha.
  EXPECT_EQ(text.find(productLine + "alpha"), text.rfind(productLine + "alpha")) << text;
  EXPECT_TRUE(has(text, productLine + "beta\n")) << text;
  EXPECT_TRUE(has(text, "Get bootstrapper packages to installation from selected component mail\n")) << text;
  // The unselected spam is never visited, so its bb does not come through it.
  EXPECT_FALSE(has(text, "selected component spam")) << text;
}

TEST(PackageLists, DiskSpaceRequirements) {
  ComponentManager manager;
  manager.diskSpace = {{"/opt", 50}, {"/usr", 100}, {"/var", 0}};
  std::map<std::string, int64_t> space = {{"/opt", 7}, {"/tmp", 1}};
  // Only mount points missing from the map are added: /usr gets 100, while /opt keeps 7 instead of
  // 50. /var with 0 is not added, and /tmp is left as it was.
  manager.getDiskSpaceRequirements(space);
  EXPECT_EQ(space, (std::map<std::string, int64_t>{{"/opt", 7}, {"/tmp", 1}, {"/usr", 100}}));
}
