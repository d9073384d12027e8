// The build loader over small build descriptions in a local catalogue
// directory: which records become components, what is registered where,
// groups, installation types, the builds' settings, failures and the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/CatalogueFixture.h"
#include "catalogue/InstTypes.h"
#include "components/ComponentManager.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "components/ParamManager.h"
#include "driver/Options.h"
#include "foundation/FileFetcher.h"
#include "foundation/LogCapture.h"
#include "foundation/StringPool.h"
#include "install/Bootstrapper.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceConfigLazyAddon.h"
#include "packages/SourceDistKorvu.h"
#include "packages/SourceManager.h"
#include "progress/Feedback.h"
#include "resolver/PkgManager.h"
#include "support/TestSupport.h"

namespace {

// A component record with one rpm package named after it (or `package`).
std::string comp(const std::string& name, const std::string& extra = "", const std::string& package = "") {
  // The package defaults to pkg-NAME. The record lists it as the one key package and as one noarch
  // rpm file NAME-1.0-1.
  const std::string p = package.empty() ? "pkg-" + name : package;
  // extra goes inside the component's start tag, so it must begin with a space, as in "
  // hidden='true'".
  return "<component name='" + name + "' description='" + name + " text'" + extra +
         "><keypackages><keypackage name='" + p + "'/></keypackages><package name='" + p + "' file='" + p +
         "-1.0-1.noarch.rpm' version='1.0' release='1' arch='noarch' md5='00112233445566778899aabbccddeeff'"
         " size='10' buildtime='1'/></component>";
}

// One load: the catalogue directory, the catalogue and the run's managers.
struct Load {
  // Each Load sets the global showHiddenComponents back to false. A Load made later in a test
  // therefore undoes what the test set on the option.
  Load() {
    catfix::machine();
    params.settingsFile = dir.file("options.ini");
    Options::get().showHiddenComponents = false;
  }

  // Writes NAME under the catalogue directory: a CentOS 7 description of the product.
  void describe(const std::string& name, const std::string& product, const std::string& body,
                const std::string& rootAttributes = "") {
    // rootAttributes is appended inside the build start tag, so it needs a leading space. The
    // product gets key package key-PRODUCT and one release PRODUCT-r.
    put(name,
        "<build os_name='Linux' os_vendor='CentOS' os_version='7' os_arch='x86_64' environment='' build_dir='dist'" + rootAttributes +
            "><product id='" + product + "'><keypackages><keypackage>key-" + product +
            "</keypackage></keypackages><release id='" + product + "-r' version='1.0'/></product>" + body +
            "</build>");
  }
  void put(const std::string& name, const std::string& text) {
    // Creates the parent directories, so names such as sub/k.inf3 can be written.
    std::filesystem::create_directories(std::filesystem::path(dir.file("cat/" + name)).parent_path());
    test_support::writeFile(dir.file("cat/" + name), text);
  }
  // A selected release of the product, to be installed, with a CentOS 7 build of the description.
  ReleasePtr release(const std::string& product, const std::string& id, const std::string& config,
                     Release::UpdateMode mode = Release::INSTALL) {
    // The release is marked actual, set to the given mode, selected, and given a build that reads
    // config.
    ReleasePtr r = catalogue.release(product, id, "1.0");
    r->state = Release::ACTUAL;
    r->updateMode = mode;
    r->selected = true;
    catalogue.build(r, config);
    return r;
  }
  AddonPtr addon(const std::string& id, const std::string& config, bool lazy, const std::string& product = "korvu") {
    // The add-on suits the product from 0.1 to 9.0 and has one CentOS 7 x86_64 build reading
    // config. It is registered with the catalogue's build manager, so the visit meets it.
    auto a = std::make_shared<Addon>(id, id, "1.0", lazy);
    a->addCompatible(product, "0.1", "9.0");
    a->builds.push_back(std::make_shared<Build>(nullptr, "Linux", "CentOS", "7", "x86_64", "", "", config, ""));
    catalogue.bm.addAddon(a);
    return a;
  }
  // The loader is made on first use and then reused. A row can set loader flags before load, and
  // find reads the same loader's components afterwards.
  BuildLoader& loader() {
    if (!loaderPtr)
      loaderPtr = std::make_unique<BuildLoader>(&repository, &manager, &fetcher, &sources, &params, &microUpdates,
                                                &guards);
    return *loaderPtr;
  }
  // Loads and commits; the error of a failed visit is passed on.
  void load() {
    try {
      catalogue.bm.accept(loader());
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
      throw;
    } catch (const xmlbind::err& e) {
      ADD_FAILURE() << e.text;
      throw;
    }
    loader().commit();
  }
  // Destroying the loader ends the run. A loader that was never committed logs "finish with
  // unsuccess" here.
  void finish() { loaderPtr.reset(); }

  // "name" for components, "[name: members]" for groups, "(name: members)" for radio groups.
  static std::string show(const KwCompNode& node) {
    if (auto* c = dynamic_cast<const KwComponent*>(&node)) return c->getProductId() + "/" + c->name;
    if (auto* r = dynamic_cast<const KwRadioGroup*>(&node)) {
      std::string s = "(" + r->name + ":";
      for (const KwComponent* m : r->members) s += " " + m->name;
      return s + ")";
    }
    // Any node that is neither a component nor a radio group must be a plain group. The reference
    // cast throws std::bad_cast otherwise.
    auto& g = dynamic_cast<const KwSubGroup&>(node);
    std::string s = "[" + g.name + ":";
    for (const auto& child : g.children) s += " " + show(*child);
    return s + "]";
  }
  std::string tree() const {
    std::string s;
    for (const auto& node : manager.topNodes) s += (s.empty() ? "" : " ") + show(*node);
    return s;
  }
  // Searches the loader's component list, not the tree, so it also finds components that sit
  // inside groups. It returns the first with that name, or null.
  KwComponent* find(const std::string& name) {
    for (const auto& entry : loader().components)
      if (entry.component->name == name) return entry.component.get();
    return nullptr;
  }
  const Package* registered(const std::string& name) {
    for (Package* p : repository.getPackages())
      if (p->getName() == name) return p;
    return nullptr;
  }

  test_support::TempDir dir;
  catfix::Catalogue catalogue;
  Repository repository;
  ComponentManager manager;
  // The catalogue directory, ending in "/", is the fetcher's source, and downloads go to target.
  FileFetcher fetcher{dir.file("cat/"), dir.file("target")};
  SourceManager sources{&repository};
  ParamManager params;
  MicroUpdateManager microUpdates{fetcher, &manager};
  std::vector<ProductInf3FileGuardPtr> guards;
  std::unique_ptr<BuildLoader> loaderPtr;
};

// TEST_F tests use these Load members directly, while table rows build a Load of their own per
// row.
class BuildLoaderTest : public ::testing::Test, public Load {};

TEST_F(BuildLoaderTest, ReleaseBuildIntoTreeSourcesAndSettings) {
  describe("k.inf3", "korvu",
           comp("base") + comp("extras") +
               "<component_groups><group name='Optional' description='Opt'><component name='extras'/></group>"
               "</component_groups>"
               "<removable_packages><package name='zz-old'/><package name='aa-old'/></removable_packages>"
               "<preferred_packages><package name='pref-one'/></preferred_packages>"
               "<force_remove_packages><package name='force-one'/></force_remove_packages>"
               "<diskspace><directory_use path='/opt' value='10M'/></diskspace>"
               "<bootstrapper><package name='boot' file='boot-1-1.noarch.rpm' version='1' release='1' arch='noarch'"
               " md5='00112233445566778899aabbccddeeff' size='1' buildtime='1'/>"
               "<action sequence='prep' exec-cmd='true'/></bootstrapper>"
               "<examine scope='pre_install' name='Check' script='checks/c.sh'/>",
           " send_feedback='yes' os_release_name='bookworm'");
  // The release reads sub/k.inf3, a copy of k.inf3, so the build's base directory is "sub/". That
  // base shows in the examine record and in the ports archive path, where "sub/" joined to
  // "/ports.tgz" gives a double slash.
  ReleasePtr r = release("korvu", "korvu-10", "sub/k.inf3");
  put("sub/k.inf3", test_support::readFile(dir.file("cat/k.inf3")));
  // Feedback is global, so it is switched off first. The build's send_feedback='yes' then turns it
  // on.
  Feedback::set_allowed(false);
  load();
  EXPECT_EQ(tree(), "korvu/base [Optional: korvu/extras]");
  const BuildPtr build = r->builds.front();
  ASSERT_TRUE(build->description);
  EXPECT_EQ(build->osReleaseName, "bookworm");
  EXPECT_TRUE(Feedback::is_allowed());
  // One guard for the one description that was loaded.
  ASSERT_EQ(guards.size(), 1u);
  EXPECT_TRUE(microUpdates.getProducts().empty());  // the build names no patch catalogue

  // Every listed package under the loader's source; the build's own sources in the source manager.
  for (const char* name : {"pkg-base", "pkg-extras", "boot"}) {
    const Package* p = registered(name);
    ASSERT_TRUE(p) << name;
    EXPECT_EQ(p->getSource(), loader().configSource) << name;
  }
  // Of the listed packages, only the bootstrapper's belongs to the build itself. The build's
  // actions carry the release id as their parent.
  ASSERT_EQ(build->packages.size(), 1u);
  EXPECT_EQ(std::string(build->packages[0]->getName()), "boot");
  ASSERT_EQ(build->actions.size(), 1u);
  EXPECT_EQ(build->actions[0]->parent_name, "korvu-10");
  ASSERT_EQ(sources.sources.size(), 1u);
  auto* dist = dynamic_cast<SourceDistKorvu*>(sources.sources[0].get());
  ASSERT_TRUE(dist);
  EXPECT_EQ(dist->getBuild().lock(), build);
  ASSERT_EQ(build->examines.size(), 1u);
  EXPECT_EQ(build->examines[0][BuildInfFile::EXAMINE_BASE_DIR], "sub/");

  // The description's 10M is stored as 10 * 1024.
  EXPECT_EQ(manager.diskSpace.at("/opt"), 10 * 1024);
  EXPECT_EQ(PkgManager::preferredPackages.count("pref-one"), 1u);
  EXPECT_EQ(sources.osSettings->forceRemovePackages, std::vector<std::string>{"force-one"});
  EXPECT_EQ(sources.portsArchiveUrl, dir.file("cat/") + "sub//ports.tgz");
  // Removers of the removable names, in sorted order.
  std::vector<std::string> removed;
  // Each removable name gets a dummy package that obsoletes it. They come out as aa-old then
  // zz-old, although the description lists zz-old first.
  for (Package* p : repository.getPackages())
    if (p->getType() == Package::TYPE_DUMMY && p->getObsolete(0)) removed.push_back(p->getObsolete(0)->getName());
  EXPECT_EQ(removed, (std::vector<std::string>{"aa-old", "zz-old"}));
  LogCapture log;
  finish();
  // A committed loader ends without the unsuccess warning.
  EXPECT_EQ(log.text().find("finish with unsuccess"), std::string::npos);
}

TEST_F(BuildLoaderTest, ComponentRules) {
  struct Row {
    const char* trace;
    std::function<void(Load&)> setUp;
    const char* tree;
    const char* logLine;
  };
  // Rows cover the following cases. A second release's component of the same name is skipped. An
  // add-on's web takes the product's place without moving it. A qv-only component is dropped on
  // this machine. The main product's quillmark gives way when standalone quillmark is selected.
  const Row rows[] = {
      {"a second release's base is skipped in mode 0",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base"));
         t.describe("b.inf3", "other", comp("base", "", "other-base") + comp("tool"));
         t.release("korvu", "k1", "a.inf3");
         t.release("other", "o1", "b.inf3");
       },
       "korvu/base other/tool", "Skip component base - it is already come from <include> product"},
      {"an add-on's component replaces the product's in place",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base") + comp("web") + comp("mail"));
         t.describe("addon.inf3", "addon", comp("web", "", "addon-web"));
         t.release("korvu", "k1", "a.inf3");
         t.addon("ad", "addon.inf3", false);
       },
       "korvu/base korvu/web korvu/mail", "Overwrite component web with component from <include>"},
      {"a qv component on a plain machine",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base") + comp("cont", " environment='qv'"));
         t.release("korvu", "k1", "a.inf3");
       },
       "korvu/base", "Skip component cont because incompatible environment"},
      {"quillmark of the main product when quillmark is selected too",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base") + comp("quillmark"));
         t.describe("q.inf3", "quillmark", comp("quillmark", "", "qm-own") + comp("qtool"));
         t.release("korvu", "k1", "a.inf3");
         t.release("quillmark", "q1", "q.inf3");
         t.loader().standaloneQuillmarkSelected = true;
       },
       "korvu/base quillmark/quillmark quillmark/qtool", "Skip component quillmark by some hack"},
  };
  // Each row gets its own Load, so catalogues, trees and loaders are never shared between rows.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.trace);
    Load t;
    row.setUp(t);
    LogCapture log;
    t.load();
    EXPECT_EQ(t.tree(), row.tree);
    EXPECT_NE(log.text().find(row.logLine), std::string::npos) << log.text();
  }
}

// The skipped qv component registers no package. The replaced web holds only the add-on's package,
// counts for korvu, and is recorded once as replaced.
TEST_F(BuildLoaderTest, SkippedComponentsRegisterNothingAndReplacedOnesTakeTheAddonsPackages) {
  describe("a.inf3", "korvu", comp("base") + comp("cont", " environment='qv'") + comp("web"));
  describe("addon.inf3", "addon", comp("web", "", "addon-web"));
  release("korvu", "k1", "a.inf3");
  addon("ad", "addon.inf3", false);
  load();
  EXPECT_FALSE(registered("pkg-cont"));
  KwComponent* web = find("web");
  ASSERT_TRUE(web);
  ASSERT_EQ(web->packages.size(), 1u);
  EXPECT_EQ(std::string(web->packages[0]->getName()), "addon-web");
  // The add-on's component counts for the release it was attached to.
  EXPECT_EQ(web->getProductId(), "korvu");
  EXPECT_EQ(manager.replacedComponents.size(), 1u);
}

TEST_F(BuildLoaderTest, HiddenAgainstShowHiddenComponents) {
  describe("a.inf3", "korvu", comp("base") + comp("secret", " hidden='true'"));
  release("korvu", "k1", "a.inf3");
  // Set after the fixture's constructor has reset it. The constructor of second below resets it
  // again, which is why its secret stays hidden.
  Options::get().showHiddenComponents = true;
  load();
  EXPECT_FALSE(find("secret")->hidden);
  Load second;
  second.describe("a.inf3", "korvu", comp("base") + comp("secret", " hidden='true'"));
  second.release("korvu", "k1", "a.inf3");
  second.load();
  EXPECT_TRUE(second.find("secret")->hidden);
}

// The three descriptions differ in template naming: a has suffix sfx, b has no suffix, and c has
// both suffix and prefix. The web component gets its name after the base's, joined by "-". mail
// keeps its explicit template. The other product gets none and a warning. The third product's
// prefix gives pre-thing. An equal suffix in a and c causes no conflict.
TEST_F(BuildLoaderTest, TemplateNamesOnlyWithASuffix) {
  describe("a.inf3", "korvu",
           comp("base") + comp("web") +
               "<component name='mail' description='m'><keypackages><keypackage name='m'/></keypackages>"
               "<obtemplate name='tpl-mail'/></component>",
           " ob-template-suffix='sfx'");
  describe("b.inf3", "other",
           comp("tool") + "<component name='own' description='o'><keypackages><keypackage name='o'/></keypackages>"
                          "<obtemplate name='ignored'/></component>");
  describe("c.inf3", "third", comp("thing"), " ob-template-suffix='sfx' ob-template-prefix='pre'");
  release("korvu", "k1", "a.inf3");
  release("other", "o1", "b.inf3");
  release("third", "t1", "c.inf3");
  LogCapture log;
  load();
  EXPECT_EQ(find("base")->obTemplateNames, std::vector<std::string>{"korvu8"});
  EXPECT_EQ(find("web")->obTemplateNames, std::vector<std::string>{"korvu8-web"});
  EXPECT_EQ(find("mail")->obTemplateNames, std::vector<std::string>{"tpl-mail"});
  EXPECT_TRUE(find("tool")->obTemplateNames.empty());
  EXPECT_TRUE(find("own")->obTemplateNames.empty());
  EXPECT_EQ(find("thing")->obTemplateNames, std::vector<std::string>{"pre-thing"});
  EXPECT_EQ(sources.osSettings->osTemplateName, "sfx");
  EXPECT_NE(log.text().find("Warning: ob_template_suffix is NOT defined in  b.inf3"), std::string::npos);
}

// Each row must fail the visit, either as ErrLoadRelease naming the release or as the binding
// layer's own xmlbind::err. An errorClass of -1 leaves the class unchecked. Every failure leaves
// the failing release last in visitedReleases, the unsuccess warning at finish, and an empty tree.
TEST_F(BuildLoaderTest, FailuresNameTheReleaseAndLeaveTheTreeEmpty) {
  struct Row {
    const char* trace;
    std::function<void(Load&)> setUp;
    const char* release;
    const char* text;
    int errorClass;
  };
  const Row rows[] = {
      {"no build for this machine",
       [](Load& t) {
         ReleasePtr r = t.catalogue.release("korvu", "k1", "1.0");
         r->state = Release::ACTUAL;
         r->updateMode = Release::INSTALL;
         r->selected = true;
         // The only build is for Debian 12, not the CentOS 7 that the loader looks for.
         t.catalogue.build(r, "deb.inf3", "Debian", "12");
       },
       "k1", "The release version you selected is not available for your operating system.", 2},
      {"two different template suffixes",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base"), " ob-template-suffix='one'");
         t.describe("b.inf3", "other", comp("tool"), " ob-template-suffix='two'");
         t.release("korvu", "k1", "a.inf3");
         t.release("other", "o1", "b.inf3");
       },
       "o1", "OS template name is already defined as one", 1},
      {"an include record",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base") + "<include config='inc.inf3'/>");
         t.put("inc.inf3", "<whatever/>");
         t.release("korvu", "k1", "a.inf3");
       },
       "k1", "  included components inside .build.inf3 temporary not supported", 0},
      {"an include record whose file is missing",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base") + "<include config='missing.inf3'/>");
         t.release("korvu", "k1", "a.inf3");
       },
       "k1", "missing.inf3", -1},
      {"a missing description",
       [](Load& t) { t.release("korvu", "k1", "nowhere.inf3"); }, "k1", "nowhere.inf3", -1},
      {"an add-on's action without exec-cmd",
       [](Load& t) {
         t.describe("a.inf3", "korvu", comp("base"));
         t.describe("addon.inf3", "addon", comp("web") + "<bootstrapper><action sequence='prep'/></bootstrapper>");
         t.release("korvu", "k1", "a.inf3");
         t.addon("ad", "addon.inf3", false);
       },
       "k1", "There is no attribute 'exec-cmd' in element action", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.trace);
    Load t;
    row.setUp(t);
    LogCapture log;
    try {
      t.catalogue.bm.accept(t.loader());
      ADD_FAILURE() << "loaded";
    } catch (const BuildLoader::ErrLoadRelease& e) {
      ASSERT_TRUE(e.release.lock());
      EXPECT_EQ(e.release.lock()->id, row.release);
      EXPECT_NE(e.text().find(row.text), std::string::npos) << e.text();
      if (row.errorClass >= 0) {
        EXPECT_EQ(e.errorClass, row.errorClass);
      }
    } catch (const xmlbind::err& e) {
      // What the binding layer refuses passes out as its own exception.
      EXPECT_NE(e.text.find(row.text), std::string::npos) << e.text;
    }
    EXPECT_EQ(t.loader().visitedReleases.back()->id, std::string(row.release));
    t.finish();
    EXPECT_NE(log.text().find("Warning: BuildLoader finish with unsuccess."), std::string::npos);
    EXPECT_TRUE(t.manager.topNodes.empty());
  }
}

TEST_F(BuildLoaderTest, LazyAddonPackagesStayWithTheirBuild) {
  describe("a.inf3", "korvu", comp("base"));
  describe("lazy1.inf3", "l1", comp("lz-one", "", "lazy-pkg"));
  describe("lazy2.inf3", "l2", comp("lz-two", "", "lazy-two-pkg"));
  release("korvu", "k1", "a.inf3");
  addon("lazy1", "lazy1.inf3", true);
  addon("lazy2", "lazy2.inf3", true);
  load();
  // Each lazy add-on has its own source in the loader, and none of them is in the source manager.
  ASSERT_EQ(loader().lazySources.size(), 2u);
  const Package* lazy = registered("lazy-pkg");
  ASSERT_TRUE(lazy);
  auto* source = dynamic_cast<SourceConfigLazyAddon*>(lazy->getSource());
  ASSERT_TRUE(source);
  KwComponent* one = find("lz-one");
  KwComponent* two = find("lz-two");
  KwComponent* base = find("base");
  // The lazy package belongs to the source of lz-one's lazy build. Components of the release build
  // have no lazy build.
  EXPECT_EQ(source->getBuild().lock(), one->lazyAddonBuild.lock());
  EXPECT_TRUE(base->lazyAddonBuild.expired());
  // Only the release build has sources in the source manager.
  ASSERT_EQ(sources.sources.size(), 1u);
  EXPECT_EQ(dynamic_cast<SourceDistKorvu&>(*sources.sources[0]).getBuild().lock(), base->build);

  // findLatestLazy takes interned names. A lazy package is found only from a component of its own
  // lazy build, while ordinary packages are found from every component.
  const char* name = StringPool::intern("lazy-pkg");
  EXPECT_EQ(one->findLatestLazy(repository, name), lazy);
  EXPECT_EQ(two->findLatestLazy(repository, name), nullptr);
  // Components of ordinary builds see the ordinary packages only; every component sees those.
  EXPECT_EQ(base->findLatestLazy(repository, name), nullptr);
  EXPECT_EQ(base->findLatestLazy(repository, StringPool::intern("pkg-base")), registered("pkg-base"));
  EXPECT_EQ(two->findLatestLazy(repository, StringPool::intern("pkg-base")), registered("pkg-base"));
}

// Groups whose members are all missing are dropped at the top level (Choice, Empty) but kept empty
// when nested (Inner). Missing members are left out. tool belongs to the other product, so korvu's
// Plain cannot take it and it stays at the top. The other product's empty Plain adds nothing.
TEST_F(BuildLoaderTest, Grouping) {
  describe("a.inf3", "korvu",
           comp("base") + comp("web") + comp("mail") + comp("dns") +
               "<component_groups>"
               "<group name='Choice' type='radio'><component name='gone1'/><component name='gone2'/></group>"
               "<group name='Servers' description='S'><component name='web'/><component name='nothere'/>"
               "  <group name='Inner' type='radio'><component name='gone3'/></group>"
               "  <group name='Both' type='radio' default='mail'><component name='mail'/><component name='dns'/></group>"
               "</group>"
               "<group name='Plain'><component name='mail'/><component name='tool'/></group>"
               "<group name='Empty'/>"
               "</component_groups>");
  describe("b.inf3", "other", comp("tool") + "<component_groups><group name='Plain'/></component_groups>");
  release("korvu", "k1", "a.inf3");
  release("other", "o1", "b.inf3");
  LogCapture log;
  load();
  EXPECT_EQ(tree(),
            "korvu/base other/tool [Servers: korvu/web (Inner:) (Both: mail dns)] [Plain: korvu/mail]");
  EXPECT_NE(log.text().find("components group warning: unable to find specified component gone1 for group Choice, "
                            "ignore"),
            std::string::npos);
  EXPECT_NE(log.text().find("Components grouping warning: unable to find component with name tool for group "
                            "'Plain'"),
            std::string::npos);
  // mail sits in both Both and Plain, but its radio group is Both.
  EXPECT_EQ(find("mail")->radioGroup.get()->name, "Both");
}

// Installation types come out per product. korvu keeps full and Typical, then gets Full (kind 1)
// and Custom (kind 2) added, so lower-case full does not stop Full. other's own Full stays kind 0.
// third gets only the added pair. The upgraded release gets no product entry.
TEST_F(BuildLoaderTest, InstallationTypes) {
  describe("a.inf3", "korvu",
           comp("base") + "<installation_types><type name='full' description='lower'><component>base</component>"
                          "</type><type name='Typical'><component>base</component></type></installation_types>");
  describe("b.inf3", "other",
           comp("tool") + "<installation_types><type name='Full' description='own'><component>tool</component>"
                          "</type></installation_types>");
  describe("c.inf3", "third", comp("thing"));
  describe("d.inf3", "upgraded", comp("up"));
  release("korvu", "k1", "a.inf3");
  release("other", "o1", "b.inf3");
  release("third", "t1", "c.inf3");
  release("upgraded", "u1", "d.inf3", Release::UPGRADE);
  load();
  auto names = [&](const std::string& product) {
    std::string s;
    for (const InstallationType& t : manager.instTypes.getProduct(product).types)
      s += t.name + ":" + std::to_string(t.kind) + " ";
    return s;
  };
  EXPECT_EQ(names("korvu"), "full:0 Typical:0 Full:1 Custom:2 ");
  EXPECT_EQ(names("other"), "Full:0 Custom:2 ");
  EXPECT_EQ(names("third"), "Full:1 Custom:2 ");
  // The "FULL" lookup lands on the first type, lower-case full, so it matches regardless of case.
  EXPECT_EQ(manager.instTypes.getProduct("korvu").getInstallationType("FULL").description, "lower");
  EXPECT_EQ(manager.instTypes.products[0].productName, "korvu name");
  EXPECT_EQ(manager.instTypes.findProduct("upgraded"), manager.instTypes.end());
  EXPECT_THROW(manager.instTypes.getProduct("upgraded"), error);
}

TEST_F(BuildLoaderTest, SettingsOfSeveralBuilds) {
  describe("a.inf3", "korvu", comp("base") + "<diskspace><directory_use path='/usr' value='1M'/></diskspace>",
           " send_feedback='yes'");
  describe("b.inf3", "other", comp("tool") + "<diskspace><directory_use path='/usr' value='2M'/></diskspace>",
           " send_feedback='maybe'");
  release("korvu", "k1", "a.inf3");
  release("other", "o1", "b.inf3");
  Feedback::set_allowed(true);
  load();
  // Disk use adds up over builds: 1M + 2M is 3 * 1024.
  EXPECT_EQ(manager.diskSpace.at("/usr"), 3 * 1024);
  // Feedback started on and the first build says yes, yet the second build's "maybe" leaves it
  // off.
  EXPECT_FALSE(Feedback::is_allowed());
}

TEST_F(BuildLoaderTest, AddonsAttachToTheFirstReleaseTheyExtend) {
  describe("a.inf3", "korvu", comp("base"));
  describe("b.inf3", "korvu", comp("base"));
  describe("addon.inf3", "addon", comp("extra"));
  ReleasePtr first = release("korvu", "k1", "a.inf3");
  release("korvu", "k2", "b.inf3");
  addon("ad", "addon.inf3", false);
  // This add-on suits only the product "elsewhere", so it is visited but attached to nothing.
  addon("far", "addon.inf3", false, "elsewhere");
  LogCapture log;
  load();
  // The add-on's component belongs to k1, the first of the two korvu releases.
  EXPECT_EQ(find("extra")->build->getRelease(), first);
  EXPECT_NE(log.text().find("DEBUG: BuildLoader: visit addon far"), std::string::npos);
  EXPECT_EQ(log.text().find("Attach addon far"), std::string::npos);
}

TEST_F(BuildLoaderTest, CommitWithoutSelectedRelease) {
  // a.inf3 is never written. An unselected release is not loaded, so the run still succeeds with
  // an empty tree and feedback switched off.
  ReleasePtr r = release("korvu", "k1", "a.inf3");
  r->selected = false;
  Feedback::set_allowed(true);
  LogCapture log;
  load();
  EXPECT_TRUE(manager.topNodes.empty());
  EXPECT_FALSE(Feedback::is_allowed());
  EXPECT_NE(log.text().find("Warning: no any release selected!"), std::string::npos);
  EXPECT_NE(log.text().find("BuildLoader: 0 releases processed"), std::string::npos);
}

TEST_F(BuildLoaderTest, ComponentActionsAndSettings) {
  describe("a.inf3", "korvu",
           "<component name='base' description='b'><keypackages><keypackage name='kb'/></keypackages>"
           "<bootstrapper><action sequence='validate' exec-cmd='true'/><action sequence='post' exec-cmd='true'/>"
           "</bootstrapper></component>");
  release("korvu", "k1", "a.inf3");
  load();
  KwComponent* base = find("base");
  // Component actions keep their order and carry the component's name as their parent.
  ASSERT_EQ(base->actions.size(), 2u);
  EXPECT_EQ(base->actions[0]->parent_name, "base");
  EXPECT_EQ(base->actions[1]->sequence, "post");
}

}  // namespace
