// The legacy command line, the clash rules of the setters and the checks
// after parsing.
#include <sys/stat.h>

#include <functional>
#include <sstream>

#include "driver/OptionsTestSupport.h"
#include "foundation/LogCapture.h"
#include "foundation/SysUtils.h"
#include "support/TestSupport.h"

namespace {

using options_test::OptionsTest;
using options_test::text;

// Builds the expected text of a setter clash: err_cmd_override takes the later option first and
// the earlier one second, so "--show-releases --check-updates" expects clash("check-updates",
// "show-releases"); the trailing newline matches how error::text() ends its lines.
std::string clash(const char* option, const char* earlier) {
  return (formatMessage("err_cmd_override") % option % earlier).str() + "\n";
}

// One table case: a label for SCOPED_TRACE, the arguments without the program name, and a check
// run on the parsed Options.
struct Row {
  const char* name;
  std::vector<std::string> args;
  std::function<void(const Options&)> check;
};

TEST_F(OptionsTest, LegacyOptionsSetTheirFields) {
  // The rows also pin down value parsing: a proxy port keeps its leading digits ("81x" gives 81,
  // "word" gives 0), the retry count accepts a sign ("+5" gives 5), a tier list keeps empty
  // entries between commas, and set-option trims the value, drops its quotes and the trailing "#
  // note", and files it under "korvu".
  const std::vector<Row> rows = {
      {"no arguments: the wizard", {}, [](const Options& o) { EXPECT_EQ(o.workMode, Options::WM_WIZARD); }},
      {"install-component with show-packages", {"--install-component", "a", "--show-packages"},
       [](const Options& o) { EXPECT_EQ(o.queryCommand, Options::QC_SHOW_PACKAGES); }},
      {"show-packages with install-component", {"--show-packages", "--install-component", "a"},
       [](const Options& o) {
         // The query stays show-packages whichever option comes first, and install-component still
         // switches to command-line mode.
         EXPECT_EQ(o.queryCommand, Options::QC_SHOW_PACKAGES);
         EXPECT_EQ(o.workMode, Options::WM_COMMAND_LINE);
       }},
      {"mirror-os twice after a release id",
       {"--select-release-id", "R1", "--mirror-os", "deb12", "--mirror-os", "cos7"},
       [](const Options& o) {
         // Each --mirror-os pairs its OS with the release id selected before it, which is why a
         // --mirror-os with no release id before it fails with err_mirror_order.
         EXPECT_EQ(o.workMode, Options::WM_MIRROR);
         using P = std::pair<std::string, std::string>;
         EXPECT_EQ(o.mirrorBuilds, (std::list<P>{{"R1", "deb12"}, {"R1", "cos7"}}));
         // The release id is listed once, though two builds use it.
         EXPECT_EQ(o.releaseIds, std::list<std::string>{"R1"});
       }},
      {"a unique prefix", {"--show-rel"}, [](const Options& o) { EXPECT_EQ(o.queryCommand, Options::QC_RELEASES); }},
      {"argument after =", {"--target=/srv/t"}, [](const Options& o) { EXPECT_EQ(o.target, "/srv/t"); }},
      {"proxy port with trailing letters", {"--proxy-port", "81x"}, [](const Options& o) { EXPECT_EQ(o.proxy.port, 81); }},
      {"proxy port a word", {"--proxy-port", "word"}, [](const Options& o) { EXPECT_EQ(o.proxy.port, 0); }},
      {"retry count", {"--download-retry-count", "+5"}, [](const Options& o) { EXPECT_EQ(o.downloadRetryCount, 5); }},
      {"remove-everything without a product", {"--remove-everything"},
       [](const Options& o) {
         // Without --select-product-id, remove-everything selects the current release of "korvu"
         // and files its request under the empty product key.
         ASSERT_EQ(o.releaseSelectors.size(), 1u);
         EXPECT_EQ(o.releaseSelectors.front().productId, "korvu");
         EXPECT_EQ(o.releaseSelectors.front().kind, Options::RS_CURRENT);
         ASSERT_EQ(o.productRequests.count(""), 1u);
         EXPECT_EQ(o.productRequests.at("").action, Options::PA_REMOVE_EVERYTHING);
         EXPECT_TRUE(o.removeEverything);
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL);
       }},
      {"install-component twice for a product",
       {"--select-product-id", "p1", "--install-component", "a", "--install-component", "b"},
       [](const Options& o) {
         // Repeated --install-component options for one product collect into one request in
         // command-line order.
         const Options::ProductRequest& r = o.productRequests.at("p1");
         EXPECT_EQ(r.action, Options::PA_COMPONENTS);
         EXPECT_EQ(r.installComponents, (std::list<std::string>{"a", "b"}));
         EXPECT_EQ(o.queryCommand, Options::QC_INSTALL);
         // The install query also sets the status prefix "install_".
         EXPECT_EQ(Reporter::statusPrefix, "install_");
       }},
      {"select-release-id before a product keeps the empty product",
       {"--select-release-id", "R9", "--select-release-latest"},
       [](const Options& o) {
         // A release id given before any product stays under the empty product, while the later
         // --select-release-latest falls back to "korvu".
         ASSERT_EQ(o.releaseSelectors.size(), 2u);
         EXPECT_EQ(o.releaseSelectors.front().productId, "");
         EXPECT_EQ(o.releaseSelectors.front().releaseId, "R9");
         EXPECT_EQ(o.releaseSelectors.back().productId, "korvu");
         EXPECT_EQ(o.releaseSelectors.back().kind, Options::RS_LATEST);
       }},
      {"skip-branch-filter", {"--skip-branch-filter"},
       [](const Options& o) {
         // Skipping the filter empties the list and clears the default flag, so an empty list can
         // be told apart from the built-in one.
         EXPECT_TRUE(o.releaseTiers.empty());
         EXPECT_FALSE(o.releaseTiersDefault);
       }},
      {"tier list", {"--tier", "stable,,beta"},
       [](const Options& o) { EXPECT_EQ(o.releaseTiers, (std::list<std::string>{"stable", "", "beta"})); }},
      {"set-option for the main product", {"--set-option", "mode = \"a b\" # note"},
       [](const Options& o) { EXPECT_EQ(o.componentOptions.at("korvu").at("mode"), "a b"); }},
      {"overrides and output", {"--override-os-vendor", "CentOS", "--enable-xml-output", "--no-clear"},
       [](const Options&) {
         // These options write globals outside Options, so the check reads them directly instead
         // of the parsed object.
         EXPECT_EQ(Opsys::overrideVendor, "CentOS");
         EXPECT_TRUE(Reporter::xmlOutput);
         EXPECT_TRUE(noClearScreen);
       }},
      {"query-status", {"--query-status"},
       [](const Options& o) {
         // Query-status sets its own work mode and the "query_" status prefix.
         EXPECT_EQ(o.workMode, Options::WM_QUERY_STATUS);
         EXPECT_EQ(Reporter::statusPrefix, "query_");
       }},
      {"interaction mode", {"--set-user-interaction-mode", "webUI", "--without-ssl"},
       [](const Options& o) {
         // "webUI" must match in case: the error table's "webui" fails with class 3.
         EXPECT_EQ(o.workMode, Options::WM_WEB);
         EXPECT_TRUE(o.interactionModeGiven);
       }},
      {"short options", {"-v"}, [](const Options& o) { EXPECT_EQ(o.workMode, Options::WM_VERSION); }},
  };
  // SetUp runs again for each row so every row parses from the same starting state as a separate
  // test would.
  for (const Row& row : rows) {
    SetUp();
    SCOPED_TRACE(row.name);
    try {
      // Catching error turns a throw into a failure that shows its text, so the remaining rows
      // still run.
      row.check(parse(row.args));
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
    }
  }
}

TEST_F(OptionsTest, LegacyOptionsFailWithTheirErrors) {
  struct ErrorRow {
    std::vector<std::string> args;
    std::string text;
    // Expected class: 2 for bad or clashing options, 0 for stray words, 3 for a rejected
    // interaction mode.
    int errorClass;
  };
  // Stray words don't stop parsing: "--debug stray --truncate-log words" lists each stray word on
  // its own line after err_unkn_arg, then an empty line. Retry counts of 0, -1 and "3x" all give
  // err_retry_arg naming the option.
  const std::vector<ErrorRow> rows = {
      {{"--show-releases", "--check-updates"}, clash("check-updates", "show-releases"), 2},
      {{"--web-interface", "--version"}, clash("version", "web-interface"), 2},
      {{"--install-everything", "--remove-everything"}, clash("remove-everything", "install-everything"), 2},
      {{"--show-releases", "-v"}, clash("version", "show-releases"), 2},
      {{"--show"}, text("err_unkn_option") + "\n", 2},  // ambiguous prefix
      {{"--no-such-option"}, text("err_unkn_option") + "\n", 2},
      {{"--target"}, text("err_unkn_option") + "\n", 2},  // missing argument
      {{"--mirror-os", "deb12"}, text("err_mirror_order") + "\n", 2},
      {{"--debug", "stray", "--truncate-log", "words"}, text("err_unkn_arg") + "stray\nwords\n\n", 0},
      {{"--download-retry-count", "0"}, (formatMessage("err_retry_arg") % "--download-retry-count").str() + "\n", 2},
      {{"--download-retry-count", "-1"}, (formatMessage("err_retry_arg") % "--download-retry-count").str() + "\n", 2},
      {{"--download-retry-count", "3x"}, (formatMessage("err_retry_arg") % "--download-retry-count").str() + "\n", 2},
      {{"--set-user-interaction-mode", "webui"}, "", 3},
      {{"--show-options"}, text("err_opt_show_options_wo_components") + "\n", 2},
      {{"--reinstall-patch", "--skip-patch"}, text("err_opt_repatch_skip_patch_conflict") + "\n", 2},
      {{"--interactive-uninstall"}, text("err_opt_int_uninst_wo_rm_everything") + "\n", 2},
  };
  for (const ErrorRow& row : rows) {
    SetUp();
    SCOPED_TRACE(row.args.front());
    test_support::CaptureStderr quiet;  // the library's own diagnostics
    error e = parseError(row.args);
    // An empty expected text means only the class is checked, as for the interaction-mode row.
    if (!row.text.empty()) { EXPECT_EQ(e.text(), row.text); }
    EXPECT_EQ(e.errorClass, row.errorClass);
  }
}

TEST_F(OptionsTest, TheLibraryReportsUnknownOptionsItself) {
  test_support::CaptureStderr err;
  parseError({"--show"});
  // The library prints the offending option to stderr itself, while the error's text carries only
  // err_unkn_option.
  EXPECT_NE(err.text().find("--show"), std::string::npos);
}

TEST_F(OptionsTest, TheProcessArgumentsKeepTheirOrder) {
  // The stray word makes the constructor throw; the test checks that parsing, even when it fails,
  // leaves the caller's argv array in its original order.
  std::vector<std::string> args = {"kitwright", "stray", "--debug"};
  std::vector<char*> argv;
  // &a[0] gives a writable char* into each string, as a process argv would be, and the strings
  // outlive the parse.
  for (std::string& a : args) argv.push_back(&a[0]);
  // Null-terminated like the argv handed to main, while argc counts only the three words.
  argv.push_back(nullptr);
  // Snapshot of the pointers to compare with after the throw.
  char* before[3] = {argv[0], argv[1], argv[2]};
  EXPECT_THROW(Options(3, argv.data()), error);
  EXPECT_TRUE(argv[0] == before[0] && argv[1] == before[1] && argv[2] == before[2]);
}

TEST_F(OptionsTest, ServiceMode) {
  // "--service-mode=update" picks the web UI page "update_components" and also exports it as
  // KW_WEB_UI_DEFAULT_PAGE_OVERRIDE.
  Options o = parse({"--service-mode=update"});
  EXPECT_EQ(o.workMode, Options::WM_SERVICE);
  EXPECT_EQ(o.webUiDefaultPage, "update_components");
  EXPECT_EQ(getEnv("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE"), "update_components");

  SetUp();
  // With WEB_SECRET already set, --service-mode is dropped and the run falls back to the wizard,
  // logging why.
  setEnv("WEB_SECRET", "s3cret");
  LogCapture log;
  Options ignored = parse({"--service-mode", "--without-ssl"});
  EXPECT_EQ(ignored.workMode, Options::WM_WIZARD);
  EXPECT_NE(log.text().find("DEBUG: ignore option --service-mode because environment variable WEB_SECRET is already set."),
            std::string::npos);
  // The one-time login keeps to the released tiers.
  EXPECT_EQ(ignored.releaseTiers, (std::list<std::string>{"stable", "release"}));
  // An explicit --tier replaces the default list instead of adding to it.
  EXPECT_EQ(parse({"--tier", "current"}).releaseTiers, std::list<std::string>{"current"});
}

TEST_F(OptionsTest, TheSingletonHoldsTheDefaultsAfterAFailure) {
  // Runs in a child: the singleton is built once per process.
  auto r = test_support::runChild("SingletonAfterFailure", {"KW_TEST_PRIVATE_NAMESPACE=1"});
  std::string expected = text("err_mirror_order") + "\n";
  // The child's values come back with newlines escaped, so the expected text is escaped the same
  // way; p += 2 steps past the inserted backslash and 'n', so "msg\n" becomes "msg\\n".
  for (size_t p = 0; (p = expected.find('\n', p)) != std::string::npos; p += 2) expected.replace(p, 1, "\\n");
  EXPECT_EQ(test_support::childValue(r.out, "thrown"), expected);
  // "1" means the target is not the "/elsewhere" parsed before --mirror-os failed: after the throw
  // the singleton holds defaults, not a half-parsed command line.
  EXPECT_EQ(test_support::childValue(r.out, "target-default"), "1");
  // A get() after the failure returns without throwing, and repeated calls give one object.
  EXPECT_EQ(test_support::childValue(r.out, "same"), "1");
}

KW_TEST_CHILD(SingletonAfterFailure) {
  // Static storage, because Options::argv keeps these pointers until get() builds the singleton
  // from them.
  static char a0[] = "kitwright", a1[] = "--target=/elsewhere", a2[] = "--mirror-os", a3[] = "x";
  static char* argv[] = {a0, a1, a2, a3, nullptr};
  // argc leaves out the terminating null, as main's does.
  Options::argc = 4;
  Options::argv = argv;
  try {
    Options::get();
    test_support::printChildValue("thrown", "nothing");
  } catch (const error& e) {
    test_support::printChildValue("thrown", e.text());
  }
  test_support::printChildValue("target-default", Options::get().target != "/elsewhere" ? "1" : "0");
  test_support::printChildValue("same", &Options::get() == &Options::get() ? "1" : "0");
}

TEST_F(OptionsTest, TheSingletonHandsTheRetryCountToTheDownloader) {
  // The downloader keeps its own setting; building the run's options writes it,
  // also when a later source fails and the defaults stand.
  auto r = test_support::runChild("RetryCountHandedOver", {"KW_TEST_PRIVATE_NAMESPACE=1"});
  // The parsed count 5 reaches the downloader, replacing the 0 set before get().
  EXPECT_EQ(test_support::childValue(r.out, "given"), "5");
  auto failed = test_support::runChild("RetryCountAfterFailure", {"KW_TEST_PRIVATE_NAMESPACE=1"});
  // After the failure the downloader holds the default 3, not the 5 parsed before --mirror-os
  // threw and not the 0 set beforehand.
  EXPECT_EQ(test_support::childValue(failed.out, "after-failure"), "3");
}

KW_TEST_CHILD(RetryCountHandedOver) {
  static char a0[] = "kitwright", a1[] = "--download-retry-count", a2[] = "5";
  static char* argv[] = {a0, a1, a2, nullptr};
  Options::argc = 3;
  Options::argv = argv;
  // Starting from 0 shows that any other printed value came from building the options.
  Downloader::setRetryCount(0);
  Options::get();
  test_support::printChildValue("given", std::to_string(Downloader::retryCount()));
}

KW_TEST_CHILD(RetryCountAfterFailure) {
  static char a0[] = "kitwright", a1[] = "--download-retry-count", a2[] = "5", a3[] = "--mirror-os", a4[] = "x";
  static char* argv[] = {a0, a1, a2, a3, a4, nullptr};
  Options::argc = 5;
  Options::argv = argv;
  Downloader::setRetryCount(0);
  try {
    Options::get();
  } catch (const error&) {
  }
  test_support::printChildValue("after-failure", std::to_string(Downloader::retryCount()));
}

// ---- web mode: the certificate

TEST_F(OptionsTest, WebModeMakesItsOwnCertificate) {
  // Web mode without --ssl-cert creates kitwright.pem under the home's .kitwright, readable only
  // by its owner, with the private key ahead of the certificate.
  Options o = parse({"--web-interface"});
  const std::string pem = options_test::home() + "/.kitwright/kitwright.pem";
  EXPECT_EQ(o.sslCert, pem);
  struct stat st;
  ASSERT_EQ(::stat(pem.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string body = test_support::readFile(pem);
  EXPECT_LT(body.find("PRIVATE KEY-----"), body.find("BEGIN CERTIFICATE-----"));
  auto x509 = test_support::runTool("openssl x509 -noout -serial -startdate -enddate -in " + pem);
  EXPECT_EQ(x509.status, 0) << x509.out;
  EXPECT_EQ(test_support::runTool("openssl rsa -check -noout -in " + pem).status, 0);
  // 365 days of validity.
  auto days = test_support::runTool("openssl x509 -noout -checkend 31535000 -in " + pem);
  EXPECT_EQ(days.status, 0) << days.out;
  days = test_support::runTool("openssl x509 -noout -checkend 31537000 -in " + pem);
  EXPECT_NE(days.status, 0) << days.out;

  // A second start reuses the file.
  const std::string first = body;
  parse({"--web-interface"});
  // An existing file is reused unchanged on the next start.
  EXPECT_EQ(test_support::readFile(pem), first);
  // Two certificates never share a serial.
  std::filesystem::remove(pem);
  parse({"--web-interface"});
  // First line of the earlier x509 output, which the next check confirms is its "serial=" line.
  const std::string serial1 = x509.out.substr(0, x509.out.find('\n') + 1);
  const std::string serial2 = test_support::runTool("openssl x509 -noout -serial -in " + pem).out;
  EXPECT_EQ(serial1.rfind("serial=", 0), 0u) << serial1;
  // After the file is removed, the freshly made certificate gets a different serial.
  EXPECT_NE(serial2, serial1);
}

TEST_F(OptionsTest, WebModeCertificateChoices) {
  // --without-ssl gives no certificate path and writes no file.
  EXPECT_TRUE(parse({"--web-interface", "--without-ssl"}).sslCert.empty());
  EXPECT_FALSE(fileops::exists(options_test::home() + "/.kitwright/kitwright.pem"));

  const std::string missing = options_test::home() + "/none.pem";
  // A --ssl-cert path that doesn't exist fails with err_misfile naming it and reportAgain set to
  // 2.
  error e = parseError({"--web-interface", "--ssl-cert", missing});
  EXPECT_EQ(e.text(), (formatMessage("err_misfile") % missing).str() + "\n");
  EXPECT_EQ(e.reportAgain, 2);

  const std::string given = options_test::home() + "/mine.pem";
  test_support::writeFile(given, "x");
  // An existing given file is used as is; its content is not checked here.
  EXPECT_EQ(parse({"--web-interface", "--ssl-cert", given}).sslCert, given);
}

TEST_F(OptionsTest, ACertificateThatCannotBeWrittenLeavesNoFile) {
  const std::string dir = options_test::home() + "/.kitwright";
  std::filesystem::create_directory(dir);
  // A read-only tmpfs mounted over .kitwright makes creating the certificate fail.
  ASSERT_EQ(::mount("tmpfs", dir.c_str(), "tmpfs", MS_RDONLY, "size=1m"), 0);
  error e = parseError({"--web-interface"});
  ::umount(dir.c_str());
  // The failure is class 4 with two lines: the create error for the pem path, then
  // err_ssl_strong_recomended.
  EXPECT_EQ(e.errorClass, 4);
  ASSERT_EQ(e.lines.size(), 2u);
  EXPECT_EQ(e.lines.front(), (formatMessage("err_file_create") % (dir + "/kitwright.pem")).str());
  EXPECT_EQ(e.lines.back(), text("err_ssl_strong_recomended"));
  // No partial certificate is left behind.
  EXPECT_FALSE(fileops::exists(dir + "/kitwright.pem"));
}

TEST_F(OptionsTest, SecretsOfTheCommandLineStayOutOfTheLog) {
  // The --add-source entry names an environment variable for its password, so its last field is
  // KW_SOURCE_SECRET, not the secret itself.
  setEnv("KW_SOURCE_SECRET", "env-pass-1");
  LogCapture log;
  Options o = parse({"--proxy-password", "cli-pass-2", "--add-source", "repodata,5,http://s/,u,KW_SOURCE_SECRET",
                     "--debug"});
  EXPECT_EQ(o.proxy.password, "cli-pass-2");
  ASSERT_EQ(o.additionalSources.size(), 1u);
  EXPECT_EQ(o.additionalSources.front().password, "env-pass-1");
  // Both passwords contain "pass-", so that substring being absent from the debug log shows
  // neither was logged.
  EXPECT_EQ(log.text().find("pass-"), std::string::npos) << log.text();

  // "5000" in the second field makes the entry invalid, and the message repeats the entry with its
  // last field masked as "***".
  error e = parseError({"--add-source", "repodata,5000,http://s/,u,KW_SOURCE_SECRET"});
  EXPECT_EQ(e.lines.back(), (formatMessage("err_src_args") % "repodata,5000,http://s/,u,***").str());
  // An unset password variable gives the same masked message plus a line naming the variable, with
  // class 2.
  e = parseError({"--add-source", "repodata,5,http://s/,u,KW_NOT_SET"});
  EXPECT_EQ(e.text(), (formatMessage("err_src_args") % "repodata,5,http://s/,u,***").str() +
                          "\nCan't get password from environment variable KW_NOT_SET - variable is not defined\n");
  EXPECT_EQ(e.errorClass, 2);
}

TEST_F(OptionsTest, TheOptionsChooseTheStatusPrefix) {
  struct Row {
    std::vector<std::string> args;
    const char* status;
  };
  // Each row pairs options with the status Reporter writes: remove-component and query-status put
  // their prefixes "install_" and "query_" before "ok", while show-components and
  // upgrade-installed-components leave it bare.
  for (const Row& r : std::vector<Row>{{{"--remove-component", "c"}, "install_ok"},
                                      {{"--query-status"}, "query_ok"},
                                      {{"--show-components"}, "ok"},
                                      {{"--upgrade-installed-components"}, "ok"}}) {
    SetUp();
    parse(r.args);
    // XML output is switched on after parsing so Reporter writes the status element that is
    // searched for.
    Reporter::xmlOutput = true;
    std::ostringstream out;
    Reporter(0, "").put(out);
    EXPECT_NE(out.str().find(std::string("<kitwright status=\"") + r.status + "\" />"), std::string::npos)
        << out.str();
  }
}

TEST(OptionsSetters, DaemonAndSelectionQueries) {
  Options o;
  // Selecting release "R" by id for product "p" marks p as selected and leaves "korvu" unselected.
  o.addReleaseSelector("x", Options::RS_ID, "p", "R");
  EXPECT_TRUE(o.isProdIDSelected("p"));
  EXPECT_FALSE(o.isProdIDSelected("korvu"));
  // An id selector with an empty release id throws.
  EXPECT_THROW(o.addReleaseSelector("x", Options::RS_ID, "p", ""), error);

  o.setQueryCommand("install-component", Options::QC_INSTALL);
  Reporter::xmlOutput = false;
  // With the install query set, the daemon is requested when XML output is on and noDaemon is
  // false.
  EXPECT_FALSE(o.isDaemonRequested());
  Reporter::xmlOutput = true;
  EXPECT_TRUE(o.isDaemonRequested());
  o.noDaemon = true;
  EXPECT_FALSE(o.isDaemonRequested());
  // Reset so later tests in this process don't inherit XML output.
  Reporter::xmlOutput = false;
}

}  // namespace

int main(int argc, char** argv) { return options_test::main(argc, argv); }
