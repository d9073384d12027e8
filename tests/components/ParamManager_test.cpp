// The settings registry: creation from build-description XML, localized
// texts, walks, reference expansion, loading values from the options, the
// "options.ini" file and the exported parameters files.

#include "components/ParamManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "SettingsFixture.h"
#include "driver/Options.h"
#include "foundation/LogCapture.h"
#include "support/TestSupport.h"
#include "foundation/error.h"
#include "messages/Messages.h"

using test_support::TempDir;

namespace {

// A settings element parsed from text.
class Xml {
 public:
  // Parses the text into the owned document and turns a parse failure into a non-fatal test
  // failure carrying the parser's description, so a malformed fixture is reported while the test
  // goes on.
  explicit Xml(const std::string& text) {
    doc.Parse(text.c_str());
    EXPECT_FALSE(doc.Error()) << doc.ErrorDesc();
  }
  // Wraps the root element of doc; every setting tree in these tests is read from this root or its
  // children.
  xmlbind::Element root() { return xmlbind::Element(doc.RootElement()); }
  TiXmlDocument doc;
};

// "visit id", "enter id", "branch key", "leave key", "done id" in walk order.
class Recorder : public ParamManager::Visitor {
 public:
  void visit(const ParamPtr& p) override { seen.push_back(p->getId()); }
  // Each marker encodes its callback: "{id" on entering a container, "<key" on entering one of its
  // branches, "key>" and "id}" on leaving them, so the recorded sequence shows the nesting.
  void enterSubParams(const std::shared_ptr<SubParams>& p) override { seen.push_back("{" + p->getId()); }
  void enterBranch(const std::shared_ptr<SubParams>&, const std::string& key) override { seen.push_back("<" + key); }
  void leaveBranch(const std::shared_ptr<SubParams>&, const std::string& key) override { seen.push_back(key + ">"); }
  void leaveSubParams(const std::shared_ptr<SubParams>& p) override { seen.push_back(p->getId() + "}"); }
  std::vector<std::string> seen;
};

// Walks the whole registry and keeps the last param whose id matches. It only sees params the walk
// reaches, so a setting inside a branch the walk skips comes back null.
ParamPtr byId(ParamManager& m, const std::string& id) {
  struct Finder : ParamManager::Visitor {
    void visit(const ParamPtr& p) override {
      if (p->getId() == id) found = p;
    }
    std::string id;
    ParamPtr found;
  } f;
  f.id = id;
  m.accept(f);
  return f.found;
}

// Each test gets a fresh registry whose settings file lies inside a temporary home, so saving on
// destruction never touches a real home directory.
class Registry : public ::testing::Test {
 protected:
  Registry() {
    manager = std::make_unique<ParamManager>();
    manager->settingsFile = home / ".kitwright/options.ini";
    // The options are a process-wide singleton; clearing them keeps values set by one test from
    // reaching load() in the next.
    Options::get().componentOptions.clear();
  }
  // Registers the settings described by xml for component c through the same path the build
  // description uses.
  void add(KwComponent* c, const std::string& xml) {
    Xml x(xml);
    manager->createFromNode(c, x.root());
  }
  // A null start walks from the first setting; editable=true restricts the walk to editable
  // settings, as EditableOnlyWalkAndCounts shows.
  std::vector<std::string> walk(const ParamPtr& start = ParamPtr(), bool editable = false) {
    Recorder r;
    manager->accept(r, start, editable);
    return r.seen;
  }
  TempDir home;
  ComponentMaker maker;
  // Declared after maker, so maker is already constructed when this initializer runs.
  KwComponent* web = maker.make("korvu", "web");
  // Members are destroyed in reverse order, so manager goes first and its save on destruction
  // still finds home in place.
  std::unique_ptr<ParamManager> manager;
};

typedef std::vector<std::string> Seq;

// Each row is wrapped in <s> and must raise. An errorClass of -1 marks rows expected as
// xmlbind::err, whose text is compared whole; the rest raise error, whose last line is compared.
TEST_F(Registry, BuildDescriptionErrors) {
  struct Row {
    std::string xml;
    std::string text;
    int errorClass;  // -1: an xmlbind::err
  };
  for (const Row& r : std::vector<Row>{
           {"<setting id='c' type='color'/>", "Unsupported 'setting type' in config: color", 1},
           {"<param id='x'/>", "Unsupported tag <param> in config.", 1},
           {"<setting id='my.id' type='string'/>", "ERROR: invalid '<setting id=' in config: 'my.id'", 1},
           {"<setting type='string'/>", "ERROR: invalid '<setting id=' in config: ''", 1},
           {"<setting id='a&#10;b' type='string'/>", "ERROR: invalid '<setting id=' in config: 'a\nb'", 1},
           {"<setting id='s' type='string' behaviour='odd'/>", "Unsupported attribute 'behaviour' value odd", 1},
           {"<setting id='p' type='path' exists='maybe'/>",
            "There is incorrect boolean attribute 'exists' in element setting (row:1 col:4). Must be 'true' or "
            "'false'.",
            -1},
       }) {
    SCOPED_TRACE(r.xml);
    Xml x("<s>" + r.xml + "</s>");
    try {
      manager->createFromNode(web, x.root());
      // ADD_FAILURE rather than FAIL, so the remaining rows still run after one that raises
      // nothing.
      ADD_FAILURE() << "nothing raised";
    } catch (const error& e) {
      EXPECT_EQ(r.errorClass, e.errorClass);
      EXPECT_EQ(r.text, e.lines.back());
    } catch (const xmlbind::err& e) {
      EXPECT_EQ(-1, r.errorClass);
      EXPECT_EQ(r.text, e.text);
    }
  }
  // Each element lacks something the other tests give it: the path setting has no exists
  // attribute, the detectable string no read-setting-value child. Both go straight to create()
  // with a null parent and an empty prefix.
  Xml missing("<s><setting id='p' type='path'/><setting id='d' type='string' behaviour='detectable'/></s>");
  EXPECT_THROW(manager->create(web, missing.root().firstChild(), nullptr, ""), xmlbind::err);
  EXPECT_THROW(manager->create(web, missing.root().firstChild().nextSibling(), nullptr, ""), xmlbind::notfound);
}

TEST_F(Registry, CreatesTypedSettingsWithAttributes) {
  add(web,
      "<s><setting id='d' type='string' behaviour='detectable'><read-setting-value/></setting>"
      "<setting id='pw' type='password' behaviour='secure' default-value=''/>"
      "<setting id='e' type='enum'><choice id='a'><name>Alpha</name></choice><choice id='b'><name>B</name>"
      "</choice></setting><group><description>G</description><setting id='u' type='url'/></group></s>");
  // Four entries: the group counts as one top-level entry, and its url setting is not among the
  // top-level params.
  ASSERT_EQ(4u, manager->params.size());
  auto it = manager->params.begin();
  EXPECT_EQ(Param::DETECTABLE, (*it)->getBehaviour());
  ++it;
  EXPECT_EQ("password", (*it)->typeName());
  EXPECT_EQ(Param::SECURE, (*it)->getBehaviour());
  // An empty default-value still counts as having a default, because the attribute is present.
  EXPECT_TRUE((*it)->getHasDefault());
  ++it;
  auto e = std::dynamic_pointer_cast<ParamEnum>(*it);
  ASSERT_TRUE(e);
  // Choices keep document order and map each choice id to the text of its name child.
  EXPECT_EQ((ParamEnum::choices_t{{"a", "Alpha"}, {"b", "B"}}), e->getChoices());
  ++it;
  // A group becomes a param with this fixed id and a fixed placeholder name; only its description
  // comes from the element.
  EXPECT_EQ("__SUBGROUP", (*it)->getId());
  EXPECT_EQ("__group_cant_have_name__", (*it)->getName());
  EXPECT_EQ("G", (*it)->getDescription());
}

// Under de_DE the name tagged with that lang wins over the untagged ones. Without a matching lang
// the first untagged text is used, a lang for another locale is ignored, and a missing subnode
// gives an empty string.
TEST_F(Registry, LocalizedTexts) {
  Messages::setLocale("de_DE");
  Xml x("<setting><name>first</name><name>second</name><name lang='de_DE'>dritte</name>"
        "<description>only</description><description lang='fr_FR'>fr</description></setting>");
  EXPECT_EQ("dritte", ParamManager::get_localized_text_from_subnode(x.root(), "name"));
  EXPECT_EQ("only", ParamManager::get_localized_text_from_subnode(x.root(), "description"));
  EXPECT_EQ("", ParamManager::get_localized_text_from_subnode(x.root(), "error-message"));
  // The locale is global to Messages, so the test goes back to en_US before its last check.
  Messages::setLocale("en_US");
  EXPECT_EQ("first", ParamManager::get_localized_text_from_subnode(x.root(), "name"));
}

// With nothing set every branch is walked. The enum's branches come out as a before b although the
// document lists b first, and the boolean's sub-setting sits under the key "true".
TEST_F(Registry, WalkOrders) {
  add(web,
      "<s><setting id='b' type='boolean'><setting id='bs' type='string'/></setting>"
      "<setting id='e' type='enum'><choice id='b'><setting id='eb' type='string'/></choice>"
      "<choice id='a'><setting id='ea' type='string'/></choice></setting>"
      "<setting id='last' type='integer'/></s>");
  EXPECT_EQ((Seq{"b", "{b", "<true", "bs", "true>", "b}", "e", "{e", "<a", "ea", "a>", "<b", "eb", "b>", "e}",
                 "last"}),
            walk());
  ParamPtr b = byId(*manager, "b"), e = byId(*manager, "e");
  // With b false there is no "false" branch, so only b's enter and leave remain; with e set to b,
  // only branch b of e is walked.
  ASSERT_TRUE(b->setValue("false"));
  ASSERT_TRUE(e->setValue("b"));
  EXPECT_EQ((Seq{"b", "{b", "b}", "e", "{e", "<b", "eb", "b>", "e}", "last"}), walk());
  ASSERT_TRUE(b->setValue("yes"));
  // Starting inside a branch: the closing callbacks of its containers only.
  EXPECT_EQ((Seq{"eb", "b>", "e}", "last"}), walk(byId(*manager, "eb")));
  // Starting at a container walks its subtree and then goes on to the end of the list; it does not
  // stop after the subtree.
  EXPECT_EQ((Seq{"e", "{e", "<b", "eb", "b>", "e}", "last"}), walk(e));
}

// The editable walk skips the installed component's settings, which are read-only, and the
// component that is not requested. Only web counts as a component with params, and it counts as
// all-set only once both w and w2 hold a value.
TEST_F(Registry, EditableOnlyWalkAndCounts) {
  KwComponent* installed = maker.make("korvu", "db", KwComponent::INSTALLED);
  KwComponent* notRequested = maker.make("korvu", "mail", KwComponent::NOT_INSTALLED, false);
  add(installed, "<s><setting id='i' type='boolean'><setting id='is' type='string'/></setting></s>");
  add(web, "<s><setting id='w' type='string'/><setting id='w2' type='string'/></s>");
  add(notRequested, "<s><setting id='m' type='string'/></s>");
  EXPECT_EQ((Seq{"w", "w2"}), walk(ParamPtr(), true));
  EXPECT_EQ(1, manager->countComponentsWithParams());
  EXPECT_EQ(0, manager->countComponentsWithAllParamsSet());
  byId(*manager, "w")->setValue("x");
  EXPECT_EQ(0, manager->countComponentsWithAllParamsSet());
  byId(*manager, "w2")->setValue("y");
  EXPECT_EQ(1, manager->countComponentsWithAllParamsSet());
}

// A [name] in a default expands to that setting's value and [LOCALE] to the locale with '_' turned
// into '-'. An empty value expands to nothing and an unknown name stays literal. A self or
// circular reference stays unexpanded where the cycle closes, and this is logged.
TEST_F(Registry, DefaultsExpandReferences) {
  Messages::setLocale("de_DE");
  add(web,
      "<s><setting id='port' type='integer'/><setting id='srv' type='string' default-value='srv-[LOCALE]-[port]'/>"
      "<setting id='a' type='string'/><setting id='b' type='string'/>"
      "<setting id='ab' type='string' default-value='[a][b][nosuch]'/>"
      "<setting id='self' type='string' default-value='x[self]y'/>"
      "<setting id='c1' type='string' default-value='1[c2]'/><setting id='c2' type='string' default-value='2[c1]'/>"
      "</s>");
  byId(*manager, "port")->setValue("8080");
  byId(*manager, "a")->setValue("");
  byId(*manager, "b")->setValue("x");
  // "srv-[LOCALE]-[port]" with locale de_DE and port 8080 gives "srv-de-DE-8080".
  EXPECT_EQ("srv-de-DE-8080", byId(*manager, "srv")->getValue());
  // [a] gives "", [b] gives "x" and [nosuch] stays, so the result is "x[nosuch]".
  EXPECT_EQ("x[nosuch]", byId(*manager, "ab")->getValue());
  LogCapture log;
  EXPECT_EQ("x[self]y", byId(*manager, "self")->getValue());
  // c1 is "1[c2]" and c2 expands to "2[c1]" with its inner [c1] left alone, which gives "12[c1]".
  EXPECT_EQ("12[c1]", byId(*manager, "c1")->getValue());
  EXPECT_NE(std::string::npos, log.text().find("[self] left unexpanded"));
  Messages::setLocale("en_US");
  std::string text = "[LOCALE]/[LOCALE]";
  manager->expandReferences(text);
  EXPECT_EQ("en-US/en-US", text);
  // Destroying the manager clears the instance that ParamManager::current() returns.
  manager.reset();
  EXPECT_EQ(nullptr, ParamManager::current());
}

// load() applies the options of product korvu. Refused values do not stop it: each gives one line,
// the lines are joined with newlines into one error of class 2, the password appears as "***", and
// a setting's error-message comes before the validator's reason, joined by " - ".
TEST_F(Registry, LoadingCollectsRefusedValuesIntoOneError) {
  KwComponent* installed = maker.make("korvu", "db", KwComponent::INSTALLED);
  add(web,
      "<s><setting id='n' type='integer'/><setting id='pw' type='password' min-length='8'>"
      "<error-message>Weak</error-message></setting><setting id='ok' type='string'/>"
      "<setting id='on' type='boolean'><setting id='sub' type='string'/></setting></s>");
  add(installed, "<s><setting id='ro' type='string'/></s>");
  Options::get().componentOptions["korvu"] = {
      {"n", "12a"}, {"pw", "hunter2"}, {"ok", "fine"}, {"on", "no"}, {"sub", "x"}, {"ro", "y"}};
  LogCapture log;
  try {
    manager->load();
    FAIL() << "nothing raised";
  } catch (const error& e) {
    EXPECT_EQ(2, e.errorClass);
    EXPECT_EQ(
        "Unable to apply the setting 'n' because of incorrect value ('12a') : \n"
        "Unable to apply the setting 'pw' because of incorrect value ('***') : Weak - The specified password is "
        "too short. The password should be at least 8 characters long.",
        e.lines.back());
  }
  EXPECT_EQ("fine", byId(*manager, "ok")->getValue());
  // "no" is accepted and stored as "false", so the "true" branch holding sub is not walked and
  // sub's option is never applied.
  EXPECT_EQ("false", byId(*manager, "on")->getValue());
  // The read-only setting is skipped with a log line instead of an error, and it stays unset.
  EXPECT_FALSE(byId(*manager, "ro")->isOwnSet());
  const std::string logged = log.text();
  EXPECT_EQ(std::string::npos, logged.find("hunter2"));
  EXPECT_NE(std::string::npos, logged.find("skip of set read-only option: [korvu][ro]=y"));
  EXPECT_EQ(std::string::npos, logged.find("[korvu][sub]"));  // branch "true" is not walked
}

class SettingsFile : public Registry {
 protected:
  std::string file() const { return home / ".kitwright/options.ini"; }
  // Returns only the permission bits, or 0 when stat fails, so a missing path reads as mode 0.
  static mode_t modeOf(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
  }
};

// Destroying the manager writes one section per product, with each value quoted. A backslash and a
// quote are escaped, non-ASCII bytes are written as \x escapes and "yes" is stored as "true".
// Passwords, secure and detectable settings, unset ones with a default and the installed product's
// settings are left out, an empty value is written as "", and each section ends with three blank
// lines.
TEST_F(SettingsFile, ExactBytesAndModes) {
  KwComponent* beta = maker.make("beta", "b");
  KwComponent* installed = maker.make("gamma", "g", KwComponent::INSTALLED);
  add(beta, "<s><setting id='v' type='string'/><setting id='flag' type='boolean'/></s>");
  add(web,
      "<s><setting id='quote' type='string'/><setting id='utf' type='string'/>"
      "<setting id='pw' type='password'/><setting id='sec' type='string' behaviour='secure'/>"
      "<setting id='det' type='string' behaviour='detectable'><read-setting-value/></setting>"
      "<setting id='empty' type='string'/><setting id='unset' type='string' default-value='d'/></s>");
  add(installed, "<s><setting id='ro' type='string'/></s>");
  byId(*manager, "v")->setValue("x");
  byId(*manager, "flag")->setValue("yes");
  byId(*manager, "quote")->setValue("\\\"a");
  byId(*manager, "utf")->setValue("\xc3\xa9");
  byId(*manager, "pw")->setValue("hunter2");
  byId(*manager, "sec")->setValue("s3cret");
  byId(*manager, "det")->setValue("found");
  byId(*manager, "empty")->setValue("");
  manager.reset();
  EXPECT_EQ(
      "[beta]\nv=\"x\"\nflag=\"true\"\n\n\n\n"
      "[korvu]\nquote=\"\\\\\\\"a\"\nutf=\"\\xc3\\xa9\"\nempty=\"\"\n\n\n\n",
      TempDir::read(file()));
  // The directory comes out as 0700 and the file as 0600.
  EXPECT_EQ(0700u, modeOf(home / ".kitwright"));
  EXPECT_EQ(0600u, modeOf(file()));
}

// An unchanged registry rewrites nothing, so the bytes match exactly. Once w is set, the whole
// [korvu] section is replaced, dropping stale, while [alpha] and [zeta] stay as they were.
TEST_F(SettingsFile, NothingToSaveLeavesTheFileAndOtherProductsSurvive) {
  std::filesystem::create_directories(home / ".kitwright");
  const std::string before = "[alpha]\nold=\"1\"\n\n\n\n[korvu]\nstale=\"2\"\n\n\n\n[zeta]\nz=\"3\"\n\n\n\n";
  home.write(".kitwright/options.ini", before);
  add(web, "<s><setting id='w' type='string'/></s>");
  auto second = std::make_unique<ParamManager>();
  second->settingsFile = file();
  second.reset();  // an empty registry has nothing to save
  manager.reset();  // nothing set
  EXPECT_EQ(before, TempDir::read(file()));

  manager = std::make_unique<ParamManager>();
  manager->settingsFile = file();
  add(web, "<s><setting id='w' type='string'/></s>");
  byId(*manager, "w")->setValue("new");
  manager.reset();
  EXPECT_EQ("[alpha]\nold=\"1\"\n\n\n\n[korvu]\nw=\"new\"\n\n\n\n[zeta]\nz=\"3\"\n\n\n\n", TempDir::read(file()));
  EXPECT_EQ(0600u, modeOf(file()));
}

// A file edited by hand: CRLF line ends, blanks around section names and
// text before the first section.  Saving one product keeps all the rest as
// it stood, and a second save changes nothing more.
TEST_F(SettingsFile, HandEditedFileKeepsEveryOtherLine) {
  std::filesystem::create_directories(home / ".kitwright");
  home.write(".kitwright/options.ini",
             "# by hand\r\n; notes\r\n\r\n[alpha]\r\nold=\"1\"\r\n\r\n  [ zeta ]  \r\nz=\"3\"\r\n"
             "[korvu]\r\nstale=\"2\"\r\n");
  // Text before the first section keeps its CRLF, but the blank line before [alpha] becomes "\n".
  // Headers are rewritten as "[name]\n", so "  [ zeta ]  " becomes "[zeta]". Value lines of other
  // sections keep their CRLF, every section is followed by three "\n", and [korvu] comes before
  // [zeta] although the file had it last.
  const std::string expected =
      "# by hand\r\n; notes\r\n\n"
      "[alpha]\nold=\"1\"\r\n\n\n\n[korvu]\nw=\"new\"\n\n\n\n[zeta]\nz=\"3\"\r\n\n\n\n";
  // The second pass rereads the file the first pass wrote and must give the same bytes.
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    manager = std::make_unique<ParamManager>();
    manager->settingsFile = file();
    add(web, "<s><setting id='w' type='string'/></s>");
    byId(*manager, "w")->setValue("new");
    manager.reset();
    EXPECT_EQ(expected, TempDir::read(file()));
  }
}

// Here .kitwright is a plain file, so the save during destruction cannot create the directory; the
// test expects a log line, and no exception leaves the destructor.
TEST_F(SettingsFile, BlockedDirectoryIsLoggedNotRaised) {
  home.write(".kitwright", "a file");
  add(web, "<s><setting id='w' type='string'/></s>");
  byId(*manager, "w")->setValue("x");
  LogCapture log;
  manager.reset();
  EXPECT_NE(std::string::npos, log.text().find("ERROR: path " + home.path() + "/.kitwright exists, but it is not directory"));
}

// exportParams() writes the component's parameters file in creation order and, unlike options.ini,
// includes the password and the secure setting. Unset settings are left out, quotes are escaped,
// the log masks secrets, and destroying the manager deletes the file.
TEST_F(SettingsFile, ExportFiles) {
  TempDir out;
  const std::string target = out / "korvu.params";
  KwComponent* exported = maker.make("korvu", "exp", KwComponent::NOT_INSTALLED, true, target);
  // This component has no parameters file, so q is not exported anywhere.
  KwComponent* noFile = maker.make("nofile", "n");
  add(exported,
      "<s><setting id='z' type='string'/><setting id='pw' type='password'/>"
      "<setting id='a' type='string' behaviour='secure'/><setting id='unset' type='string'/></s>");
  add(noFile, "<s><setting id='q' type='string'/></s>");
  byId(*manager, "z")->setValue("last \"one\"");
  byId(*manager, "pw")->setValue("hunter2");
  byId(*manager, "a")->setValue("s3cret");
  byId(*manager, "q")->setValue("dropped");
  ::umask(022);
  LogCapture log;
  manager->exportParams();
  EXPECT_EQ("z=\"last \\\"one\\\"\"\npw=\"hunter2\"\na=\"s3cret\"\n", TempDir::read(target));
  EXPECT_EQ(0600u, modeOf(target));
  // exportedFiles lists what was written; here it holds the one target.
  EXPECT_EQ((std::list<std::string>{target}), manager->exportedFiles);
  const std::string logged = log.text();
  EXPECT_EQ(std::string::npos, logged.find("hunter2"));
  EXPECT_EQ(std::string::npos, logged.find("s3cret"));
  EXPECT_NE(std::string::npos, logged.find("export to file param pw=***"));
  manager.reset();
  EXPECT_FALSE(std::filesystem::exists(target));
}

// A symlink, a relative path, a path through "..", a directory and a device are each refused with
// an error naming the file. Nothing is recorded in exportedFiles, the symlink's target keeps its
// bytes and no file appears at the resolved "dir/../params".
TEST_F(SettingsFile, RefusedExportTargets) {
  TempDir out;
  const std::string victim = out.write("victim", "keep me");
  std::filesystem::create_symlink(victim, out / "link");
  std::filesystem::create_directory(out / "dir");
  for (const std::string& target :
       {out / "link", std::string("relative/params"), out / "dir/../params", out / "dir", std::string("/dev/null")}) {
    SCOPED_TRACE(target);
    // A fresh manager for each target, so exportedFiles starts empty; its destructor runs at the
    // end of each pass.
    ParamManager m;
    m.settingsFile = file();
    KwComponent* c = maker.make("korvu", "x", KwComponent::NOT_INSTALLED, true, target);
    Xml x("<s><setting id='w' type='string'/></s>");
    m.createFromNode(c, x.root());
    m.params.front()->setValue("v");
    try {
      m.exportParams();
      ADD_FAILURE() << "nothing raised";
    } catch (const error& e) {
      EXPECT_NE(std::string::npos, e.text().find("The parameters file " + target)) << e.text();
    }
    EXPECT_TRUE(m.exportedFiles.empty());
  }
  EXPECT_EQ("keep me", TempDir::read(victim));
  EXPECT_FALSE(std::filesystem::exists(out / "params"));

  // An absolute path whose parent directory does not exist passes the checks above but cannot be
  // opened, which also raises.
  ParamManager m;
  m.settingsFile = file();
  KwComponent* c = maker.make("korvu", "x", KwComponent::NOT_INSTALLED, true, out / "missing/params");
  Xml x("<s><setting id='w' type='string'/></s>");
  m.createFromNode(c, x.root());
  m.params.front()->setValue("v");
  EXPECT_THROW(m.exportParams(), error);  // cannot be opened
}

}  // namespace
