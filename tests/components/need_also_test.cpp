// Components affected by the resolved package list: not-selected components
// pulled in by product packages, installed components losing key packages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/LogCapture.h"
#include "support/PackageRecords.h"
#include "TreeFixture.h"
#include "components/ComponentManager.h"
#include "packages/Package.h"
#include "packages/Repository.h"

using namespace treefixture;
typedef KwComponent K;

namespace {

// The test's packages: neither the components nor a repository own them, so
// the store is declared before (and outlives) everything that points at them.
struct PackageStore {
  std::vector<std::unique_ptr<Package>> owned;
  Package* operator()(const std::string& name, Package::type_t type) {
    owned.push_back(std::make_unique<Package>(name, "1.0"));
    owned.back()->setType(type);
    return owned.back().get();
  }
};

Component::KeypackagesSet keys(const std::vector<std::string>& positive) {
  Component::KeypackagesSet set;
  set.positive = positive;
  return set;
}

struct Tree {
  PackageStore pkg;
  BuildPtr alpha = makeBuild("alpha");
  ComponentManager m;
  KwComponentPtr web = makeComponent(alpha, "web", K::NOT_INSTALLED, REQ_INSTALL, {keys({"httpd"})});
  KwComponentPtr mail = makeComponent(alpha, "mail", K::NOT_INSTALLED, REQ_LEAVE, {keys({"smtpd"})});
  KwComponentPtr dns = makeComponent(alpha, "dns", K::NOT_INSTALLED, REQ_LEAVE, {keys({"named"})});
  KwComponentPtr spam = makeComponent(alpha, "spam", K::NOT_INSTALLED, REQ_LEAVE, {keys({"prefix/filter"})});

  Tree() {
    web->packages = {pkg("libshared", Package::TYPE_BUILD)};
    mail->packages = {pkg("libshared", Package::TYPE_BUILD), pkg("mailutil", Package::TYPE_BUILD)};
    dns->packages = {pkg("mailutil", Package::TYPE_BUILD)};
    m.topNodes = {web, mail, dns, spam};
  }
};

const char* const kInstallLine =
    "The following packages from not selected components will be installed because they are required by other "
    "components' packages you selected for installation: ";

TEST(NeedAlsoInstall, ReportsNotSelectedOwnersOfBuildPackages) {
  Tree t;
  auto& pkg = t.pkg;
  LogCapture log;
  std::vector<Package*> resolved = {
      pkg("libshared", Package::TYPE_BUILD),  // also the selected web's: not reported
      pkg("mailutil", Package::TYPE_BUILD),   // mail's and dns's: the later one in walk order
      pkg("smtpd", Package::TYPE_BUILD),      // mail's key package
      pkg("named", Package::TYPE_UPDATE),     // not a product package
      pkg("filter", Package::TYPE_BUILD),     // a prefixed key text never matches
  };
  EXPECT_EQ(t.m.needAlsoInstall(resolved), (std::vector<std::string>{"dns", "mail"}));
  EXPECT_NE(log.text().find(std::string(kInstallLine) + " 'mailutil' 'smtpd'\n"), std::string::npos) << log.text();
}

TEST(NeedAlsoInstall, EmptyListLogsTheBareLine) {
  Tree t;
  LogCapture log;
  EXPECT_TRUE(t.m.needAlsoInstall({}).empty());
  EXPECT_NE(log.text().find(std::string(kInstallLine) + "\n"), std::string::npos);
}

TEST(NeedAlsoRemove, DeniedComponentsWinWhenAsked) {
  Tree t;
  Repository r;
  // Installed packages list their own "name = version" among their provides.
  std::string text;
  for (const std::string name : {"httpd", "smtpd", "named"})
    text += test_support::record(name, "1.0", "x86_64", "P:" + name + " = 1.0\n");
  test_support::loadRecords(r, text, Package::TYPE_SYSTEM);
  t.web->installMode = t.mail->installMode = t.dns->installMode = K::INSTALLED;
  t.web->request = REQ_LEAVE;
  t.dns->deny_implicit_removal = true;
  std::vector<Package*> resolved = {t.pkg("other", Package::TYPE_BUILD), r.addRemoverFor("named"),
                                    r.addRemoverFor("smtpd")};
  LogCapture log;
  bool deniedOnly = false;
  EXPECT_EQ(t.m.needAlsoRemove(resolved, r, &deniedOnly), std::vector<KwComponent*>{t.dns.get()});
  EXPECT_TRUE(deniedOnly);
  EXPECT_EQ(t.m.needAlsoRemove(resolved, r), (std::vector<KwComponent*>{t.mail.get(), t.dns.get()}));
  EXPECT_NE(log.text().find("The following components should be removed due to packages dependencies: "
                            "mail text (mail), dns text (dns)\n"),
            std::string::npos)
      << log.text();

  t.dns->request = REQ_REMOVE;  // already leaving: not reported
  t.mail->installMode = K::NOT_INSTALLED;
  EXPECT_TRUE(t.m.needAlsoRemove(resolved, r, &deniedOnly).empty());
  EXPECT_FALSE(deniedOnly);
}

}  // namespace
