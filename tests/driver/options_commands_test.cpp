// The command syntax: command words, option groups and handlers, selectors
// against a catalogue, the help and completion lists, and the program's own
// command line.
#include <functional>
#include <iostream>
#include <sstream>

#include "catalogue/CatalogueFixture.h"
#include "driver/OptionsTestSupport.h"
#include "foundation/ShellQuote.h"
#include "foundation/SysUtils.h"
#include "messages/HelpExamples.h"
#include "support/TestSupport.h"

namespace po = boost::program_options;

namespace {

using options_test::OptionsTest;
using options_test::text;

// The text of a message key with its placeholders filled in order, built the same way the expected
// errors are compared.
std::string fmt1(const char* key, const std::string& a) { return (formatMessage(key) % a).str(); }
std::string fmt2(const char* key, const std::string& a, const std::string& b) {
  return (formatMessage(key) % a % b).str();
}

// ---- command words and options

struct Row {
  const char* name;
  std::vector<std::string> args;
  std::function<void(const Options&)> check;
};

// commandKind is 1 for install, 2 for update, 3 for upgrade and 4 for remove. statusPrefix becomes
// "install_" for install and remove, and stays empty for a dry run and for update.
TEST_F(OptionsTest, CommandsSetTheirFields) {
  const std::vector<Row> rows = {
      {"install", {"install", "korvu"},
       [](const Options& o) {
         EXPECT_EQ(o.command, "install");
         EXPECT_EQ(o.selectors, std::vector<std::string>{"korvu"});
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL);
         EXPECT_EQ(o.workMode, Options::WM_COMMAND_LINE);
         EXPECT_EQ(o.commandKind, 1);
         EXPECT_EQ(Reporter::statusPrefix, "install_");
       }},
      {"install --dry-run", {"install", "--dry-run"},
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_SHOW_PACKAGES);
         EXPECT_EQ(Reporter::statusPrefix, "");
       }},
      {"update", {"update"},
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL);
         EXPECT_EQ(o.commandKind, 2);
         EXPECT_EQ(Reporter::statusPrefix, "");
       }},
      {"upgrade", {"upgrade", "--dry-run"},
       [](const Options& o) {
         EXPECT_EQ(o.workMode, Options::WM_COMMAND_LINE);
         EXPECT_EQ(o.queryCommand, Options::QC_NONE);
         EXPECT_EQ(o.commandKind, 3);
       }},
      {"remove", {"remove", "--components", "a,b", "c"},
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL);
         EXPECT_EQ(o.commandKind, 4);
         // The value "a,b" is split at the comma, and the positional word "c" after it is taken as
         // a component too, which gives a, b, c.
         EXPECT_EQ(getListOption(o.parsedOptions, "components"), (std::list<std::string>{"a", "b", "c"}));
         EXPECT_EQ(Reporter::statusPrefix, "install_");
       }},
      {"list --components --options", {"list", "--components", "--options"},
       [](const Options& o) {
         EXPECT_EQ(o.workMode, Options::WM_COMMAND_LINE);
         EXPECT_TRUE(o.showOptions);
       }},
      {"list --skip-gpg-check", {"list", "--skip-gpg-check"}, [](const Options& o) { EXPECT_TRUE(o.skipGpgCheck); }},
      {"list-all", {"list-all", "--override-os-vendor", "CentOS"},
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_ALL_RELEASES);
         EXPECT_EQ(Opsys::overrideVendor, "CentOS");
         // The vendor override changes what Opsys detection reports, not only the stored field.
         EXPECT_EQ(Opsys::detectAt("").vendor(), "CentOS");
       }},
      {"help x", {"help", "x"}, [](const Options& o) { EXPECT_EQ(o.workMode, Options::WM_COMMAND_HELP); }},
      {"help", {"help"}, [](const Options& o) { EXPECT_EQ(o.workMode, Options::WM_COMMAND_LIST); }},
      {"help x y", {"help", "x", "y"}, [](const Options& o) { EXPECT_EQ(o.workMode, Options::WM_COMMAND_LIST); }},
      {"version", {"version"}, [](const Options& o) { EXPECT_EQ(o.workMode, Options::WM_VERSION); }},
      {"--help runs no handler", {"install", "--tries", "0", "--help"},
       [](const Options& o) {
         // "--tries 0" is an error without --help, but with --help no handler runs, so nothing is
         // checked and the default of 3 tries stays.
         EXPECT_EQ(o.workMode, Options::WM_COMMAND_HELP);
         EXPECT_EQ(o.queryCommand, Options::QC_NONE);
         EXPECT_EQ(o.downloadRetryCount, 3);
       }},
      {"add --help without components", {"add", "--help", "-v"},
       [](const Options& o) {
         EXPECT_EQ(o.workMode, Options::WM_COMMAND_HELP);
         // A single -v raises verbosity to 1.
         EXPECT_EQ(o.verbosity, 1u);
       }},
      {"--verbose=2", {"install", "--help", "--verbose=2"}, [](const Options& o) { EXPECT_EQ(o.verbosity, 2u); }},
      {"--verbose 2", {"install", "--help", "--verbose", "2"},
       [](const Options& o) {
         EXPECT_EQ(o.verbosity, 2u);
         EXPECT_TRUE(o.selectors.empty());
       }},
      {"values", {"install", "--tries", "5", "--source", "http://mirror.example.com/x/products.inf3", "--target", "/t",
                  "--proxy-port", "81", "--email", "a@b", "--xml", "--repatch", "--skip-cleanup"},
       [](const Options& o) {
         EXPECT_EQ(o.downloadRetryCount, 5);
         EXPECT_EQ(o.source.str(), "http://mirror.example.com/x/products.inf3");
         EXPECT_EQ(o.target, "/t");
         EXPECT_EQ(o.proxy.port, 81);
         EXPECT_EQ(o.notifyEmail, "a@b");
         EXPECT_TRUE(Reporter::xmlOutput && o.reinstallPatch && o.skipCleanup);
       }},
      {"a unique prefix", {"install", "--dry"},
       [](const Options& o) { EXPECT_EQ(o.queryCommand, Options::QC_SHOW_PACKAGES); }},
  };
  for (const Row& row : rows) {
    // The rows share one test, so the process-wide settings (the status prefix, the Opsys
    // overrides, the environment) are reset before each row. Any exception becomes a failure so
    // that the remaining rows still run.
    SetUp();
    SCOPED_TRACE(row.name);
    try {
      row.check(parse(row.args));
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// The settings file in the test's own home supplies these values because the command line leaves
// the options out.
TEST_F(OptionsTest, AnAbsentOptionKeepsTheSettingsFile) {
  test_support::writeFile(options_test::home() + "/.kitwrightrc",
                          "DEBUG=yes\nDOWNLOAD_RETRY_COUNT=7\nSKIP_GPG_CHECK=yes\nTARGET=/rc\n");
  Options o = parse({"list"});
  EXPECT_TRUE(o.debug && o.skipGpgCheck);
  EXPECT_EQ(o.downloadRetryCount, 7);
  EXPECT_EQ(o.target, "/rc");
}

// The first table holds errors raised by the option library: conflicts, missing companions,
// surplus positional words and options a command does not take. An empty text checks only that
// such an error is raised. The second table holds the program's own errors, of class 2; "Install"
// fails because command words are case-sensitive.
TEST_F(OptionsTest, CommandErrors) {
  struct ErrorRow {
    std::vector<std::string> args;
    std::string text;  // "" for the library's own text
  };
  const std::vector<ErrorRow> rows = {
      {{"install", "--preset", "p", "--components", "a"}, fmt2("err_opt_conflict", "preset", "components")},
      {{"install", "--with", "a"}, fmt2("err_opt_requires", "with", "preset")},
      {{"install", "--without", "a"}, fmt2("err_opt_requires", "without", "preset")},
      {{"list", "--presets", "--components"}, fmt2("err_opt_conflict", "presets", "components")},
      {{"list", "--presets", "--options"}, fmt2("err_opt_conflict", "presets", "options")},
      {{"add"}, ""},
      {{"remove", "x"}, ""},
      {{"list", "--repatch"}, ""},
      {{"version", "korvu"}, ""},
      {{"list-all", "stable"}, ""},
      {{"help", "--xml"}, ""},
  };
  for (const ErrorRow& row : rows) {
    SetUp();
    SCOPED_TRACE(row.args.front() + " " + row.args.back());
    try {
      parse(row.args);
      ADD_FAILURE() << "accepted";
    } catch (const po::error& e) {
      if (!row.text.empty()) { EXPECT_EQ(e.what(), row.text); }
    }
  }
  struct OwnRow {
    std::vector<std::string> args;
    std::string text;
  };
  for (const OwnRow& row : std::vector<OwnRow>{
           {{"install", "--tries", "0"}, fmt1("err_retry_arg", "--tries")},
           {{"install", "--tries", "-2"}, fmt1("err_retry_arg", "--tries")},
           {{"nosuch"}, fmt1("err_opt_unknown_command", "nosuch")},
           {{"Install"}, fmt1("err_opt_unknown_command", "Install")},
       }) {
    SetUp();
    error e = parseError(row.args);
    // The program's error texts end with a newline that the message texts lack.
    EXPECT_EQ(e.text(), row.text + "\n");
    EXPECT_EQ(e.errorClass, 2);
  }
}

// The parser needs a command word: it throws both when the only argument is an option and when
// there is nothing after the program name.
TEST_F(OptionsTest, TheParserNeedsACommandWord) {
  char a0[] = "kitwright", a1[] = "--debug";
  char* argv[] = {a0, a1, nullptr};
  Options o;
  EXPECT_THROW(o.parseCommands(2, argv), error);
  EXPECT_THROW(o.parseCommands(1, argv), error);
}

// ---- selectors

// Products and releases with collisions: "beta" is a product and a tier of
// a korvu release; "2.0" is the version of ext's release and the id of tool's.
struct Fixture {
  catfix::Catalogue cat;
  Repository repository;
  explicit Fixture(const std::vector<std::string>& installed) {
    catfix::machine();
    for (const char* p : {"korvu", "beta", "ext", "tool"}) cat.product(p, {{std::string(p) + "-key"}});
    cat.build(cat.release("korvu", "KORVU_12_5_30", "12.5.30"), "k1.inf3");
    auto preview = cat.release("korvu", "KORVU_13_0", "13.0");
    // The tier "beta" on this release is what makes the selector "beta" match both a product and a
    // tier.
    preview->tiers.parse("beta,current");
    cat.build(preview, "k2.inf3");
    cat.build(cat.release("beta", "BETA_1", "1.0"), "b.inf3");
    cat.build(cat.release("ext", "E1", "2.0"), "e.inf3");
    cat.build(cat.release("ext", "E2", "3.0"), "e2.inf3");
    // The release id "2.0" here matches ext's E1 version, the second collision.
    cat.build(cat.release("tool", "2.0", "5.0"), "t.inf3");
    catfix::loadPackages(repository, installed);
    cat.bm.calculateReleasesState(&repository);
  }
};

struct SelectRow {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> installed;
  std::function<void(const Options&)> check;
};

// One "product/kind/release " group per selector, in order, for example "ext/2/E2 ". Kind 0
// appears with no release, 1 with a product or tier alone, and 2 with an exact release.
std::string selectorsOf(const Options& o) {
  std::string out;
  for (const Options::ReleaseSelector& s : o.releaseSelectors)
    out += s.productId + "/" + std::to_string(s.kind) + "/" + s.releaseId + " ";
  return out;
}

// Each row parses first and then resolves the selectors against a catalogue whose installed
// releases the row chooses.
TEST_F(OptionsTest, SelectorsSelect) {
  const std::vector<std::string> korvuOnly = {"korvu-key 12.5.30"};
  const std::vector<std::string> two = {"korvu-key 12.5.30", "ext-key 2.0"};
  const std::vector<SelectRow> rows = {
      {"install alone", {"install"}, {},
       [](const Options& o) {
         // A plain install with no selector falls to korvu and the "Custom" type.
         EXPECT_EQ(selectorsOf(o), "korvu/0/ ");
         EXPECT_EQ(o.productRequests.at("korvu").action, Options::PA_INSTALL_TYPE);
         EXPECT_EQ(o.productRequests.at("korvu").installationType, "Custom");
       }},
      {"install product and version", {"install", "ext", "3.0", "--components", "a,b", "--options", "x=1,2"}, {},
       [](const Options& o) {
         // The version "3.0" within ext resolves to the release id E2.
         EXPECT_EQ(selectorsOf(o), "ext/2/E2 ");
         EXPECT_EQ(o.releaseIds, std::list<std::string>{"E2"});
         EXPECT_EQ(o.productRequests.at("ext").action, Options::PA_COMPONENTS);
         EXPECT_EQ(o.productRequests.at("ext").installComponents, (std::list<std::string>{"a", "b"}));
         // The option value "1,2" keeps its comma; only the components list is split.
         EXPECT_EQ(o.componentOptions.at("ext").at("x"), "1,2");
       }},
      {"install preset", {"install", "KORVU_13_0", "--preset", "Full", "--with", "a", "--without", "b", "c"}, {},
       [](const Options& o) {
         EXPECT_EQ(selectorsOf(o), "korvu/2/KORVU_13_0 ");
         const Options::ProductRequest& r = o.productRequests.at("korvu");
         EXPECT_EQ(r.action, Options::PA_INSTALL_TYPE);
         EXPECT_EQ(r.installationType, "Full");
         EXPECT_EQ(r.installComponents, std::list<std::string>{"a"});
         EXPECT_EQ(r.removeComponents, (std::list<std::string>{"b", "c"}));
       }},
      {"list", {"list"}, {}, [](const Options& o) { EXPECT_EQ(o.queryCommand, Options::QC_PRODUCTS); }},
      {"list a tier", {"list", "current"}, {},
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_RELEASES);
         EXPECT_EQ(selectorsOf(o), "korvu/1/ ");
         // The tier "current" selects korvu, the product of the release tiered with it.
         EXPECT_EQ(o.releaseTiers, std::list<std::string>{"current"});
       }},
      {"list all with a tier", {"list", "all", "stable"}, {},
       [](const Options& o) {
         // "all" clears both the tiers and the default-tier flag.
         EXPECT_TRUE(o.releaseTiers.empty());
         EXPECT_FALSE(o.releaseTiersDefault);
       }},
      {"list presets", {"list", "E1", "--presets"}, {},
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL_TYPES);
         // A release id alone leaves the selector's product empty.
         EXPECT_EQ(selectorsOf(o), "/2/E1 ");
       }},
      {"list components with options", {"list", "korvu", "12.5.30", "--components", "--options"}, {},
       [](const Options& o) { EXPECT_EQ(o.queryCommand, Options::QC_COMPONENTS); }},
      {"upgrade one installed", {"upgrade"}, korvuOnly,
       [](const Options& o) {
         // With a single product installed, a bare upgrade lists that product's releases.
         EXPECT_EQ(o.queryCommand, Options::QC_RELEASES);
         EXPECT_EQ(selectorsOf(o), "korvu/1/ ");
       }},
      {"upgrade two installed", {"upgrade", "3.0"}, two,
       [](const Options& o) { EXPECT_EQ(o.queryCommand, Options::QC_PRODUCTS); }},
      {"upgrade a tier", {"upgrade", "current"}, korvuOnly,
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL);
         EXPECT_EQ(selectorsOf(o), "korvu/0/ ");
         EXPECT_EQ(o.productRequests.at("korvu").action, Options::PA_UPGRADE_INSTALLED);
       }},
      {"upgrade a release, dry run", {"upgrade", "KORVU_13_0", "--dry-run"}, two,
       [](const Options& o) {
         EXPECT_EQ(o.queryCommand, Options::QC_SHOW_PACKAGES);
         EXPECT_EQ(selectorsOf(o), "korvu/2/KORVU_13_0 ");
         EXPECT_EQ(o.releaseIds, std::list<std::string>{"KORVU_13_0"});
       }},
      {"update one installed", {"update"}, korvuOnly,
       [](const Options& o) {
         EXPECT_EQ(selectorsOf(o), "korvu/1/ ");
         EXPECT_EQ(o.productRequests.at("korvu").action, Options::PA_UPGRADE_INSTALLED);
       }},
      {"update two installed", {"update"}, two,
       [](const Options& o) {
         EXPECT_EQ(selectorsOf(o), "korvu/1/ ext/1/ ");
         EXPECT_EQ(o.productRequests.at("ext").action, Options::PA_UPGRADE_INSTALLED);
       }},
      {"update the panel", {"update", "--panel-only"}, two,
       [](const Options& o) {
         EXPECT_EQ(selectorsOf(o), "korvu/1/ ");
         // --panel-only keeps only korvu and asks for the components of class "aspect=panel", even
         // with ext installed.
         EXPECT_EQ(o.productRequests.at("korvu").componentClasses, std::list<std::string>{"aspect=panel"});
       }},
      {"add to the only product", {"add", "--components", "a", "b,c"}, korvuOnly,
       [](const Options& o) {
         // add with no product given falls to the only installed product.
         EXPECT_EQ(selectorsOf(o), "korvu/1/ ");
         EXPECT_EQ(o.productRequests.at("korvu").installComponents, (std::list<std::string>{"a", "b", "c"}));
         EXPECT_EQ(o.productRequests.at("korvu").action, Options::PA_COMPONENTS);
       }},
      {"remove from a product", {"remove", "ext", "--components", "a"}, two,
       [](const Options& o) { EXPECT_EQ(o.productRequests.at("ext").removeComponents, std::list<std::string>{"a"}); }},
  };
  for (const SelectRow& row : rows) {
    SetUp();
    SCOPED_TRACE(row.name);
    // The fixture is rebuilt for each row because the installed releases differ between rows.
    Fixture f(row.installed);
    try {
      Options o = parse(row.args);
      o.interpretSelectors(f.cat.bm);
      row.check(o);
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
    }
  }
}

// Ambiguous and unmatched selectors end with the hint to use list; surplus selectors end with the
// hint that only one is allowed. Names are joined with ", " in the order given. "--show" fails in
// the option library and expects no text of the program's own.
TEST_F(OptionsTest, SelectorErrors) {
  const std::string useList = text("err_opt_selector_use_list");
  const std::string onlyOne = text("err_opt_selector_only_one");
  const std::vector<std::string> two = {"korvu-key 12.5.30", "ext-key 2.0"};
  struct ErrRow {
    std::vector<std::string> args;
    std::vector<std::string> installed;
    std::string text;
  };
  const std::vector<ErrRow> rows = {
      {{"list", "beta"}, {}, fmt1("err_opt_selector_ambigous", "beta") + useList},
      {{"list", "2.0"}, {}, fmt1("err_opt_selector_ambigous", "2.0") + useList},
      {{"list", "nothing"}, {}, fmt1("err_opt_selector_no_match", "nothing") + useList},
      {{"list", "korvu", "ext", "E1", "13.0"}, {}, fmt1("err_opt_selector_multiple_prod_ids", "korvu, ext") + onlyOne},
      {{"list", "E1", "KORVU_13_0"}, {}, fmt1("err_opt_selector_multiple_rel_ids", "E1, KORVU_13_0") + onlyOne},
      {{"list", "12.5.30", "13.0"}, {}, fmt1("err_opt_selector_multiple_versions", "12.5.30, 13.0") + onlyOne},
      {{"list", "E1", "13.0"}, {}, fmt2("err_opt_selector_rel_id_and_version", "E1", "13.0") + onlyOne},
      {{"install", "13.0"}, {}, fmt1("err_opt_version_requires_prod_id", "13.0")},
      {{"install", "ext", "13.0"}, {}, fmt2("err_opt_no_rel_for_version_in_prod_id", "13.0", "ext")},
      {{"list", "--components"}, {}, text("err_opt_list_requires_exact_release")},
      {{"add", "current", "--components", "a"}, two, fmt1("err_opt_only_prod_id_selector", "add")},
      {{"update", "E1"}, two, fmt1("err_opt_only_prod_id_selector", "update")},
      {{"add", "--components", "a"}, {}, text("err_opt_no_installed_prods")},
      {{"update"}, {}, text("err_opt_no_installed_prods")},
      {{"remove", "--components", "a"}, two, fmt1("err_opt_need_prod_id", "korvu, ext")},
      {{"update", "ext", "--panel-only"}, two, fmt2("err_opt_panel_only_requires_korvu", "korvu", "ext")},
      {{"upgrade", "ext", "13.0"}, two, fmt2("err_opt_no_rel_for_version_in_prod_id", "13.0", "ext")},
      {{"list", "--show"}, {}, ""},
  };
  for (const ErrRow& row : rows) {
    SetUp();
    SCOPED_TRACE(row.args.back());
    Fixture f(row.installed);
    try {
      Options o = parse(row.args);
      o.interpretSelectors(f.cat.bm);
      ADD_FAILURE() << "accepted";
    } catch (const error& e) {
      EXPECT_EQ(e.text(), row.text + "\n");
      EXPECT_EQ(e.errorClass, 2);
    } catch (const po::error&) {
      EXPECT_TRUE(row.text.empty());
    }
  }
}

// A command line made only of a legacy option leaves both the release selectors and the product
// selector empty.
TEST_F(OptionsTest, TheLegacySyntaxOnlyLogsTheSelectors) {
  Fixture f({});
  Options o = parse({"--show-os-list"});
  o.interpretSelectors(f.cat.bm);
  EXPECT_TRUE(o.releaseSelectors.empty());
  EXPECT_TRUE(o.prod_id_selector.empty());
}

// ---- help and completion

struct Output {
  std::string text;
  error failure;
  bool failed = false;
};

// std::cout is redirected to a string stream around the parse and the help printing, and restored
// before the captured text is read.
Output help(const std::vector<std::string>& args) {
  Output out;
  std::vector<std::string> all = args;
  all.insert(all.begin(), "kitwright");
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  try {
    Options o(static_cast<int>(all.size()), argv.data());
    o.printCommandHelp();
  } catch (const error& e) {
    out.failure = e;
    out.failed = true;
  }
  std::cout.rdbuf(old);
  out.text = captured.str();
  return out;
}

TEST_F(OptionsTest, HelpOfACommand) {
  Output h = help({"help", "install"});
  ASSERT_FALSE(h.failed) << h.failure.text();
  const std::string usage = text("usage_cmd_prefix") +
                            "install [SELECTOR ...] [(--preset PRESET [--with COMPONENTS] [--without COMPONENTS] | "
                            "--components COMPONENTS)]\n\n";
  // rfind at position 0 tests that the help starts with the usage line.
  EXPECT_EQ(h.text.rfind(usage, 0), 0u) << h.text;
  EXPECT_NE(h.text.find(std::string("'") + help_examples::version + "'"), std::string::npos);
  EXPECT_NE(h.text.find(std::string("'") + help_examples::releaseId + "'"), std::string::npos);
  EXPECT_EQ(h.text.find("%1%"), std::string::npos);
  EXPECT_NE(h.text.find("--preset"), std::string::npos);
  EXPECT_EQ(h.text.find("--tries"), std::string::npos);
  // The verbosity hint closes the help, followed only by one character.
  EXPECT_EQ(h.text.size() - h.text.rfind(text("usage_verbose")), text("usage_verbose").size() + 1);

  // "install --help" prints exactly what "help install" prints.
  EXPECT_EQ(help({"install", "--help"}).text, h.text);
  Output verbose = help({"install", "--help", "-v"});
  EXPECT_NE(verbose.text.find("--tries"), std::string::npos);
  EXPECT_EQ(verbose.text.find("--skip-gpg-check"), std::string::npos);
  EXPECT_EQ(verbose.text.find(text("usage_verbose")), std::string::npos);
  Output full = help({"help", "install", "--verbose=2"});
  for (const char* option : {"--skip-gpg-check", "--ext-catalog-url", "--skip-patch", "--completion", "--override-os-arch"})
    EXPECT_NE(full.text.find(option), std::string::npos) << option;

  Output unknown = help({"help", "nosuch"});
  EXPECT_TRUE(unknown.failed);
  EXPECT_EQ(unknown.failure.text(), fmt1("err_opt_unknown_command", "nosuch") + "\n");
  EXPECT_EQ(unknown.text, "");
  // An unknown command's error, reported as XML, carries status="error".
  Reporter::xmlOutput = true;
  std::ostringstream doc;
  Reporter(1, unknown.failure.text(), unknown.failure.className()).putXml(doc);
  EXPECT_NE(doc.str().find("status=\"error\""), std::string::npos);
}

// The tables measured in display columns are the option library's own layout
// wherever a column is a byte: every command's help in English, and texts with
// long words, several paragraphs and a tab (the indent of the following lines).
TEST_F(OptionsTest, OptionTablesAreTheLibrarysLayoutForSingleColumnText) {
  // At each verbosity level, every command's tables printed by the program are compared with the
  // option library's own printing of the same options.
  for (const char* command : {"install", "upgrade", "update", "add", "remove", "list", "list-all", "help", "version"}) {
    for (uint64_t level : {0, 1, 2}) {
      Options o;
      o.command = command;
      const CommandDescription d = o.describeCommand(command, level);
      std::ostringstream library, ours;
      library << d.options;
      d.tables.print(ours, d.options.get_option_column_width());
      EXPECT_EQ(ours.str(), library.str()) << command << " " << level;
    }
  }
  // The texts are: a single word; a word longer than a line; paragraphs with an empty line between
  // them; a tab that sets the indent of the wrapped lines; and double blanks.
  const std::string texts[] = {
      "short",
      std::string(100, 'x') + " and then some words that go on past the end of the line and wrap more than once",
      "First paragraph of several words that wraps at its end somewhere\n\nthird after an empty one",
      "Sample:\tthe lines after the first start under this word and go on for quite a while longer than one line",
      "two  blanks between words  keep  their  blanks when they meet the end of a line somewhere here or there",
  };
  for (unsigned width : {42u, 60u, 80u}) {
    OptionGroup g("Caption", width);
    g.add_options()("some-option", po::value<std::string>(), texts[0].c_str());
    // Each text is also the description of a flag, so the same wrapping runs for options that take
    // no value.
    for (const std::string& t : texts) g.add_options()("o", t.c_str());
    CommandDescription d;
    d.add(g);
    std::ostringstream library, ours;
    library << d.options;
    d.tables.print(ours, d.options.get_option_column_width());
    EXPECT_EQ(ours.str(), library.str()) << width;
  }
}

// A text of two-column characters: lines within the width and cut between
// characters only, with every character kept.
TEST_F(OptionsTest, OptionTablesCountWideCharactersTwice) {
  // There are 60 rounds: rounds 6, 13, …, 55 (8 of them) add a full-width comma, and the other 52
  // add two CJK characters. Every character takes two columns and three bytes, so counting bytes
  // would give wrong widths.
  std::string wide;
  for (int i = 0; i < 60; ++i) wide += i % 7 == 6 ? "，" : "组件";
  OptionGroup g("选项", 50);
  g.add_options()("components", po::value<std::string>(), wide.c_str());
  CommandDescription d;
  d.add(g);
  const unsigned column = d.options.get_option_column_width();
  std::ostringstream out;
  d.tables.print(out, column);
  ASSERT_EQ(out.str().rfind("\n选项:\n  --components arg ", 0), 0u) << out.str();
  std::istringstream lines(out.str().substr(out.str().find("  --")));
  std::string text;
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_GE(test_support::displayWidth(line), 0) << line;
    // A group width of 50 leaves at most 49 display columns per line.
    EXPECT_LE(test_support::displayWidth(line), 49) << line;
    ASSERT_GE(line.size(), column) << line;
    // The first line starts with the option at column 2, and every following line is blank up to
    // the description column.
    EXPECT_EQ(line.find_first_not_of(' ', count == 0 ? 2 : 0), count == 0 ? 2u : column) << line;
    text += line.substr(column);
  }
  EXPECT_GT(count, 4);
  // The description pieces, joined, give back the whole text, so no character is lost or split.
  EXPECT_EQ(text, wide);
}

// Returns "ok" when Python's json.tool accepts the text, else the tool's output.
std::string jsonCheck(const std::string& json) {
  test_support::TempDir dir;
  test_support::writeFile(dir.file("c.json"), json);
  auto run = test_support::runTool("python3 -m json.tool " + dir.file("c.json") + " >/dev/null");
  return run.status == 0 ? "ok" : run.out;
}

TEST_F(OptionsTest, CompletionLists) {
  struct CRow {
    std::vector<std::string> args;
    std::string json;
  };
  // flag is true for options that take no value; --verbose=2 adds the global options to a
  // command's list.
  const std::vector<CRow> rows = {
      {{"help", "install", "--completion"},
       "{\n  \"--preset\": {\"flag\": false},\n  \"--with\": {\"flag\": false},\n  \"--without\": {\"flag\": false},\n"
       "  \"--components\": {\"flag\": false},\n  \"--options\": {\"flag\": false},\n  \"--dry-run\": {\"flag\": true}\n}\n"},
      {{"help", "update", "-c"},
       "{\n  \"--panel-only\": {\"flag\": true},\n  \"--dry-run\": {\"flag\": true},\n  \"--repatch\": {\"flag\": true}\n}\n"},
      {{"help", "version", "-c"}, "{\n  \"--help\": {\"flag\": true}\n}\n"},
      {{"help", "version", "-c", "--verbose=2"},
       "{\n  \"--help\": {\"flag\": true},\n  \"--debug\": {\"flag\": true},\n  \"--verbose\": {\"flag\": true},\n"
       "  \"--completion\": {\"flag\": true},\n  \"--disable-self-upgrade\": {\"flag\": true}\n}\n"},
  };
  for (const CRow& row : rows) {
    SetUp();
    Output out = help(row.args);
    EXPECT_EQ(out.text, row.json);
    EXPECT_EQ(jsonCheck(out.text), "ok");
  }
  // Every command at every level, including a level above 2, must give valid JSON.
  for (const char* command : {"install", "upgrade", "update", "add", "remove", "list", "list-all", "help", "version"}) {
    for (const char* level : {"--verbose=0", "--verbose=1", "--verbose=5"}) {
      SetUp();
      Output out = help({"help", command, "-c", level});
      EXPECT_EQ(jsonCheck(out.text), "ok") << command << level;
    }
  }
  Options o = parse({"help", "install", "-c"});
  // A completion run is "help COMMAND -c" alone; adding --debug makes it an ordinary help run, and
  // without a command the command list is shown.
  EXPECT_TRUE(o.isCompletionRun());
  EXPECT_FALSE(parse({"help", "install", "-c", "--debug"}).isCompletionRun());
  EXPECT_EQ(parse({"help", "-c"}).workMode, Options::WM_COMMAND_LIST);
}

// Level 2 is the full help and level 100 is the set used for parsing; find_nothrow with false
// matches exact names only, so every option the full help shows must be accepted as written.
TEST_F(OptionsTest, EveryOptionOfTheFullHelpIsAccepted) {
  for (const char* command : {"install", "upgrade", "update", "list"}) {
    Options o;
    o.command = command;
    CommandDescription full = o.describeCommand(command, 2);
    CommandDescription parsing = o.describeCommand(command, 100);
    for (const auto& option : full.options.options())
      EXPECT_NE(parsing.options.find_nothrow(option->long_name(), false), nullptr) << command << option->long_name();
  }
}

std::string capture(void (*print)()) {
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  print();
  std::cout.rdbuf(old);
  return captured.str();
}

// The legacy usage is these messages joined in this order, with nothing added between them.
TEST(Usage, LegacyUsageAndCommandList) {
  std::string expected;
  for (const char* key : {"usage_header", "usage_install", "usage_remove", "usage_upgrade", "usage_selectors",
                          "usage_list", "usage_feedback", "usage_download", "usage_proxy", "usage_override",
                          "usage_no_warn", "usage_automation", "usage_web", "usage_console", "usage_obsolete",
                          "usage_logging", "usage_help", "usage_end"})
    expected += Messages::getMessage(key);
  EXPECT_EQ(capture(printUsage), expected);
  EXPECT_EQ(capture(printCommandsUsage), Messages::getMessage("usage_commands"));
}

// ---- the program's own command line

TEST(CommandLine, ArgumentsSurviveTheShell) {
  test_support::TempDir dir;
  const std::string marker = dir.file("X");
  // The arguments contain command substitutions, both quote characters, a non-ASCII word with a
  // control byte, a variable and an empty string; each must reach the shell unchanged.
  std::vector<std::string> args = {"/bin/echo", "$(touch " + marker + ")", "a'b\"c", "`touch " + marker + "`",
                                   "caf\xc3\xa9 \x01", "$HOME", ""};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  Options::argc = static_cast<int>(args.size());
  Options::argv = argv.data();
  const std::string line = getCommandLine();
  EXPECT_EQ(line.back(), ' ');
  // printf prints each argument on a line of its own.
  std::string printer = "printf '%s\\n' " + line.substr(line.find(' ') + 1);
  auto run = test_support::runTool(printer);
  std::string expected;
  for (size_t i = 1; i < args.size(); ++i) expected += args[i] + "\n";
  EXPECT_EQ(run.out, expected);
  // The marker file is absent, so neither substitution ran.
  EXPECT_FALSE(fileops::exists(marker));
  EXPECT_EQ(getWebInterfaceCommandLine(), line + " --web-interface --with-ssl --disable-browser");
  Options::argc = 0;
  Options::argv = nullptr;
}

}  // namespace

// Runs the tests through the options support, in the private namespace with its own home.
int main(int argc, char** argv) { return options_test::main(argc, argv); }
