// Applying the due patches after a run: which products are patched and why
// not, the three passes, the post-patch actions, the record and the product's
// service restart (a stand-in at "/etc/init.d/zoq" on a private tmpfs).

#include <sys/stat.h>

#include <list>

#include "driver/Options.h"
#include "foundation/error.h"
#include "install/Bootstrapper.h"
#include "microupdates/ManagerScene.h"
#include "microupdates/MicroUpdatesTestSupport.h"
#include "progress/ProductsProgress.h"

using test_support::readFile;

namespace {

const char* const kCalls = "/etc/init.d/zoq-calls";

// The search resumes one character past each hit, so overlapping matches count: count("aaa", "aa")
// finds positions 0 and 1 and gives 2.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Each test gets a fresh fixture, so the Scene's source and download directories and the `work`
// directory are new per test.
class Applying : public mu_test::Isolated, public mu_test::Scene {
 protected:
  void SetUp() override {
    mu_test::Isolated::SetUp();
    // Isolated::SetUp skips the test when no private mount namespace exists. In that case
    // /etc/init.d is the host's, so nothing below may run.
    if (IsSkipped()) return;
    mu_test::clearDirectory("/etc/init.d");
    // Options::get() outlives a single test, and SkipPatchReturnsAtOnce sets skipPatch, so both
    // flags are put back before every test.
    Options::get().skipPatch = false;
    Options::get().reinstallPatch = false;
    // The product's service script: counts its calls and fails.
    test_support::writeFile("/etc/init.d/zoq", std::string("#!/bin/sh\necho \"$*\" >> ") + kCalls + "\nexit 1\n");
    ::chmod("/etc/init.d/zoq", 0755);
  }

  // Every file that a patch item or action touches lives under the per-test `work` directory, so
  // tests cannot see each other's marks.
  std::string mark(const std::string& name) const { return work.path() + "/" + name; }

  // korvu 1.0 with patches 1:5-1 and 1:5-2 (a shell item and a file item) and
  // a post-patch action; extra 2.0 with patch 3 (a shell item).
  void twoProducts() {
    // The target starts as "old" and the source as "new". The file item sits between two shell
    // items that append the target to `order`, so "old" then "new" proves the items ran in
    // document order.
    writeTarget("conf", "old\n");
    sourceFile("files/conf", "new\n");
    // Patch 1:5-1 is empty and 1:5-2 carries the three items. The md5 attribute is computed from
    // the source file as written, so the file item's digest check matches.
    catalogue("korvu.xml", "<product id=\"korvu\" version=\"1.0\"><patch version=\"1:5-1\"/><patch version=\"1:5-2\">"
                           "<package><shell cmd=\"cat '" + mark("conf") + "' >> '" + mark("order") + "'\"/>"
                           "<file name=\"files/conf\" target=\"" + mark("conf") + "\" md5=\"" +
                               mu_test::md5sumOf(source.path() + "/files/conf") + "\"/>"
                           "<shell cmd=\"cat '" + mark("conf") + "' >> '" + mark("order") + "'\"/>"
                           "</package></patch></product>");
    catalogue("extra.xml", "<product id=\"extra\" version=\"2.0\"><patch version=\"3\"><package>"
                           "<shell cmd=\"echo extra >> '" + mark("order") + "'\"/></package></patch></product>");
    // Both products are installed at their release version, and their base components are at "1"
    // locally and on the server. That makes both products eligible for patching.
    korvu = product("korvu", "1.0", "korvu.xml");
    extra = product("extra", "2.0", "extra.xml");
    // Only the action whose sequence is "post-patch" is expected to run. The "post" action's mark
    // must stay absent, and it comes first in the list, so the run cannot simply take the first
    // action.
    auto action = std::make_shared<Bootstrapper::Action_ExecCmd>();
    action->sequence = "post-patch";
    action->exec_cmd = "echo $MICROUPDATE_VERSION and $MICROUPDATE_VERSION >> '" + mark("post") + "'";
    auto other = std::make_shared<Bootstrapper::Action_ExecCmd>();
    other->sequence = "post";
    other->exec_cmd = "touch '" + mark("not-post-patch") + "'";
    korvu.build->actions = {other, action};
    // The manager is built only after the catalogues are written, because parseBuildPatches reads
    // them through the fetcher from the source directory.
    manager = std::make_unique<MicroUpdateManager>(fetcher, &components);
    manager->parseBuildPatches(korvu.build);
    manager->parseBuildPatches(extra.build);
  }

  void writeTarget(const std::string& name, const std::string& content) {
    test_support::writeFile(mark(name), content);
  }

  test_support::TempDir work;
  mu_test::Installed korvu;
  mu_test::Installed extra;
  // It is held by pointer because only twoProducts creates it. Tests that build their own
  // catalogues make a local manager instead.
  std::unique_ptr<MicroUpdateManager> manager;
};

TEST_F(Applying, TwoProductsDue) {
  twoProducts();
  ProductsProgress progress;
  LogCapture log;
  // True means patches were applied. ProductsThatAreNotPatched and SkipPatchReturnsAtOnce get
  // false when nothing is due.
  EXPECT_TRUE(manager->installPatches(nullptr, nullptr));
  const std::string text = log.text();

  // Both products are installed under a single "Installing patches..." banner and a single success
  // line, not one pair per product.
  EXPECT_EQ(count(text, "Installing patches..."), 1u) << text;
  EXPECT_EQ(count(text, "Patches were installed successfully."), 1u) << text;
  EXPECT_NE(text.find("Patch for korvu 1.0 will be installed."), std::string::npos);
  EXPECT_NE(text.find("Patch for extra 2.0 will be installed."), std::string::npos);
  // The items in order, then the other product's.
  EXPECT_EQ(readFile(mark("order")), "old\nnew\nextra\n");
  // Every occurrence of the variable, the epoch form of the last patch.
  EXPECT_EQ(readFile(mark("post")), "1:5 and 1:5\n");
  EXPECT_FALSE(std::filesystem::exists(mark("not-post-patch")));
  // The stored action keeps its placeholder after the run. Both the sequence and the unexpanded
  // "$MICROUPDATE_VERSION" are still there, so the value was put into the command only when it
  // ran.
  EXPECT_EQ(korvu.build->actions[1]->sequence, "post-patch");
  EXPECT_NE(dynamic_cast<Bootstrapper::Action_ExecCmd&>(*korvu.build->actions[1]).exec_cmd.find("$MICROUPDATE_VERSION"),
            std::string::npos);
  // One save of the record and one restart, whose failure is ignored.
  EXPECT_EQ(count(text, "MUInstalledDB::save_db_to_file entry"), 1u);
  // The script exits 1, yet installPatches still returned true, and the script was called exactly
  // once with "restart" for both products.
  EXPECT_EQ(readFile(kCalls), "restart\n");
  EXPECT_FALSE(MUInstalledDB::instance().isDirty());
  const std::string db = readFile(mu_test::kDbPath);
  // The record stores the last patch as "1:5", without its "-2" release part, and extra's patch as
  // "3".
  EXPECT_NE(db.find("<patch version=\"1:5\""), std::string::npos) << db;
  EXPECT_NE(db.find("<patch version=\"3\""), std::string::npos) << db;
  // The passes of each product in order: check, prepare, apply.
  const size_t checked = text.find("DEBUG: parseUnixPermissions");
  const size_t fetched = text.find("FileFetcher: get file (~empty)//files/conf");
  const size_t applied = text.find("Patch korvu-1.0~patch1:5-2 installation summary: 3 items applied");
  ASSERT_NE(checked, std::string::npos);
  ASSERT_NE(fetched, std::string::npos);
  ASSERT_NE(applied, std::string::npos);
  EXPECT_LT(checked, fetched);
  EXPECT_LT(fetched, applied);
  // korvu's apply summary precedes extra's, so each product's patches are applied in turn.
  EXPECT_LT(applied, text.find("Patch extra-2.0~patch3 installation summary"));
  // Each patch as one finished package of its release (korvu has two), named
  // after its base component (both products' are "base": the later one stays).
  EXPECT_EQ(count(text, "ProductsProgress::add_product_package: 'korvu 1.0': base patches"), 2u) << text;
  EXPECT_EQ(count(text, "ProductsProgress::add_product_package: 'extra 2.0': base patches"), 1u) << text;
  // One stage-3 progress update is expected per patch: two for korvu and one for extra.
  EXPECT_EQ(count(text, "ProductsProgress::set_progress: base patches stage 3"), 3u);
  std::list<ReleaseProgress> releases;
  // installPatches got null arguments, yet the test expects this local object to hold the release
  // progress.
  progress.get_progress(releases);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases.front().release, extra.release);
  // All patched, but completed only once the run says its work ended well.
  EXPECT_EQ(releases.front().state, ReleaseProgress::IN_PROGRESS);
  EXPECT_EQ(releases.front().percent, 100);
}

// Version "5-2" carries no epoch, so the action sees just "5". The release part is dropped, as
// "1:5-2" became "1:5" above.
TEST_F(Applying, PostPatchVersionWithoutEpoch) {
  catalogue("c.xml", "<product id=\"korvu\" version=\"1.0\"><patch version=\"5-2\"/></product>");
  korvu = product("korvu", "1.0", "c.xml");
  auto action = std::make_shared<Bootstrapper::Action_ExecCmd>();
  action->sequence = "post-patch";
  action->exec_cmd = "echo v=$MICROUPDATE_VERSION > '" + mark("post") + "'";
  korvu.build->actions = {action};
  MicroUpdateManager m(fetcher, &components);
  m.parseBuildPatches(korvu.build);
  EXPECT_TRUE(m.installPatches(nullptr, nullptr));
  EXPECT_EQ(readFile(mark("post")), "v=5\n");
}

// A version text that would change the action's command is not put into it.
TEST_F(Applying, PostPatchVersionThatIsNoVersionIsNotPassedOn) {
  // The patch version contains a ';' and a shell command. The expected result is an empty value in
  // the action, no `injected` file, a log line, and the run still returning true.
  catalogue("c.xml", "<product id=\"korvu\" version=\"1.0\"><patch version=\"5;touch '" + mark("injected") +
                         "'\"/></product>");
  korvu = product("korvu", "1.0", "c.xml");
  auto action = std::make_shared<Bootstrapper::Action_ExecCmd>();
  action->sequence = "post-patch";
  action->exec_cmd = "echo v=$MICROUPDATE_VERSION > '" + mark("post") + "'";
  korvu.build->actions = {action};
  MicroUpdateManager m(fetcher, &components);
  m.parseBuildPatches(korvu.build);
  LogCapture log;
  EXPECT_TRUE(m.installPatches(nullptr, nullptr));
  EXPECT_FALSE(std::filesystem::exists(mark("injected")));
  EXPECT_EQ(readFile(mark("post")), "v=\n");
  EXPECT_NE(log.text().find("is not passed to the post-patch actions"), std::string::npos);
}

TEST_F(Applying, ProductsThatAreNotPatched) {
  catalogue("c.xml",
            "<product id=\"a\" version=\"1.0\"><patch version=\"1\"><package><shell cmd=\"touch '" + mark("a") +
                "'\"/></package></patch></product>"
                "<product id=\"b\" version=\"1.0\"><patch version=\"1\"/></product>"
                "<product id=\"c\" version=\"1.0\"><patch version=\"1\"/></product>");
  // Installed version 0.9 differs from release 1.0, so the product counts as not installed.
  const mu_test::Installed a = product("a", "1.0", "c.xml", "0.9");          // another version installed
  // The base component is at "1" locally but "2" on the server, so the product is not up to date.
  const mu_test::Installed b = product("b", "1.0", "c.xml", "", "1", "2");   // not up to date
  const mu_test::Installed c = product("c", "1.0", "c.xml");                 // already patched
  // The record already lists patch 1 of c 1.0, so c's only patch counts as applied.
  MUInstalledDB::instance().setInstalled(MUPatch("c", "1.0", "1", "", false, false, ""));
  MicroUpdateManager m(fetcher, &components);
  for (const auto* p : {&a, &b, &c}) m.parseBuildPatches(p->build);
  LogCapture log;
  // With all three products refused, the call returns false: no banner, a's shell item never runs
  // and the service is not restarted.
  EXPECT_FALSE(m.installPatches(nullptr, nullptr));
  const std::string text = log.text();
  EXPECT_NE(text.find("Patch for a 1.0 will not be installed since the product is not installed."), std::string::npos);
  EXPECT_NE(text.find("Patch for b 1.0 will not be installed since the product is not up-to-date."), std::string::npos);
  EXPECT_NE(text.find("Patch for c 1.0 will not be installed since it is already applied."), std::string::npos);
  EXPECT_EQ(text.find("Installing patches..."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(mark("a")));
  EXPECT_FALSE(std::filesystem::exists(kCalls));

  // The product that is not up to date is patched when this run upgrades it.
  b.base->request = REQ_INSTALL;
  b.base->installMode = KwComponent::UPGRADABLE;
  EXPECT_TRUE(m.installPatches(nullptr, nullptr));
  EXPECT_TRUE(MUInstalledDB::instance().isInstalled(MUPatch("b", "1.0", "1", "", false, false, "")));
}

TEST_F(Applying, SkipPatchReturnsAtOnce) {
  twoProducts();
  // The option is checked before anything else. The call returns false, runs no item, writes no
  // record and does not restart the service.
  Options::get().skipPatch = true;
  LogCapture log;
  EXPECT_FALSE(manager->installPatches(nullptr, nullptr));
  Options::get().skipPatch = false;
  EXPECT_NE(log.text().find("Patches will not be installed since --skip-patch option was specified."),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(mark("order")));
  EXPECT_FALSE(std::filesystem::exists(mu_test::kDbPath));
  EXPECT_FALSE(std::filesystem::exists(kCalls));
}

TEST_F(Applying, FailingCheckAppliesNothing) {
  // twoProducts wrote and parsed the first korvu.xml. Overwriting it and parsing with a fresh
  // manager `m` uses the new text, and only korvu is read.
  twoProducts();
  // The file item's owner does not exist: the check pass fails before anything is prepared.
  catalogue("korvu.xml", "<product id=\"korvu\" version=\"1.0\"><patch version=\"1\"><package>"
                         "<shell cmd=\"touch '" + mark("ran") + "'\"/>"
                         "<file name=\"files/conf\" target=\"" + mark("conf") + "\" md5=\"" +
                             mu_test::md5sumOf(source.path() + "/files/conf") + "\">"
                         "<permissions><user name=\"no-such-user-kw\"/></permissions></file>"
                         "</package></patch></product>");
  MicroUpdateManager m(fetcher, &components);
  m.parseBuildPatches(korvu.build);
  try {
    // The unknown owner makes the check pass throw an `error`, whose last line names the patch as
    // "korvu-1.0~patch1". The shell item placed before the file item must not have run.
    m.installPatches(nullptr, nullptr);
    FAIL() << "installed";
  } catch (const error& e) {
    EXPECT_EQ(e.lines.back(), "error during check patch korvu-1.0~patch1");
  }
  EXPECT_FALSE(std::filesystem::exists(mark("ran")));
  EXPECT_EQ(readFile(mark("conf")), "old\n");
  // Nothing was fetched, so the prepare pass never started. No record entry exists and no record
  // file was written.
  EXPECT_TRUE(std::filesystem::is_empty(downloads.path()));
  EXPECT_TRUE(MUInstalledDB::instance().getEntries().empty());
  EXPECT_FALSE(std::filesystem::exists(mu_test::kDbPath));
  EXPECT_FALSE(std::filesystem::exists(kCalls));
}

TEST_F(Applying, WithoutServiceScriptNothingIsRestarted) {
  twoProducts();
  // Without the service script the run still succeeds, and nothing is called.
  std::filesystem::remove("/etc/init.d/zoq");
  EXPECT_TRUE(manager->installPatches(nullptr, nullptr));
  EXPECT_FALSE(std::filesystem::exists(kCalls));
}

TEST_F(Applying, NonCumulativeCatalogueIsWarnedAboutPerApply) {
  // korvu's catalogue has a non-last patch with items, so it is not cumulative. The same catalogue
  // also serves extra 2.0.
  catalogue("c.xml", "<product id=\"korvu\" version=\"1.0\"><patch version=\"1\"><package><shell cmd=\"true\"/>"
                     "</package></patch><patch version=\"2\"/></product>"
                     "<product id=\"extra\" version=\"2.0\"><patch version=\"1\"/></product>");
  korvu = product("korvu", "1.0", "c.xml");
  extra = product("extra", "2.0", "c.xml");
  MicroUpdateManager m(fetcher, &components);
  m.parseBuildPatches(korvu.build);
  m.parseBuildPatches(extra.build);
  LogCapture log;
  EXPECT_TRUE(m.installPatches(nullptr, nullptr));
  // In one installPatches call that patches two products, the warning about korvu-1.0 is expected
  // exactly twice.
  EXPECT_EQ(count(log.text(), "Warning: patch for product korvu-1.0 is not cumulative"), 2u) << log.text();
}

}  // namespace

KW_ISOLATED_TEST_MAIN(mu_test::isolation().withTmpfs("/etc/init.d", "mode=0755"));
