// The settings file ".kitwrightrc", the environment and "options.ini".
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include "components/ParamManager.h"
#include "components/SettingsFixture.h"
#include "driver/OptionsTestSupport.h"
#include "foundation/LogCapture.h"
#include "foundation/SysUtils.h"
#include "support/TestSupport.h"

namespace {

using options_test::OptionsTest;
using options_test::text;

std::string rcPath() { return options_test::home() + "/.kitwrightrc"; }
std::string iniPath() { return options_test::home() + "/.kitwright/options.ini"; }

void writeIni(const std::string& body) {
  std::filesystem::create_directories(options_test::home() + "/.kitwright");
  test_support::writeFile(iniPath(), body);
}

std::string lineError(const char* key, const std::string& line) {
  return (formatMessage(key) % line).str();
}

// Each row is one line that must parse to the given key and value. Leading blanks are dropped.
// Inside quotes `#` is literal and backslash escapes `"` and `\`. A quoted part joins any text
// after it, so `"a b"  c` gives `a b  c`. A quote that starts mid-value stays literal. An unquoted
// `#` ends the value. A trailing `\r` and blanks are trimmed.
TEST(ReadSetting, LineFormat) {
  struct Row {
    const char* line;
    const char* key;
    const char* value;
  };
  const std::vector<Row> rows = {
      {"TARGET = /srv/t # comment", "TARGET", "/srv/t"},
      {"  \tTARGET=/srv/t", "TARGET", "/srv/t"},
      {"NOTIFY_EMAIL=\"a b\"  c", "NOTIFY_EMAIL", "a b  c"},
      {"X=\"a#b\\\"c\\\\\"", "X", "a#b\"c\\"},
      {"X=\"a b\"cd", "X", "a bcd"},
      {"X=ab\"c d\"", "X", "ab\"c d\""},
      {"X=back\\slash", "X", "back\\slash"},
      {"X=a#b", "X", "a"},
      {"X=a b \r", "X", "a b"},
  };
  for (const Row& r : rows) {
    // The comment, empty and blank-only lines come first, so the one read also proves readSetting
    // skips them to reach the setting.
    std::istringstream in(std::string("# comment\n\n   \n") + r.line + "\n");
    std::string key, value;
    ASSERT_TRUE(Options::readSetting(in, key, value)) << r.line;
    EXPECT_EQ(key, r.key) << r.line;
    EXPECT_EQ(value, r.value) << r.line;
    // At end of input readSetting returns false and leaves key and value empty.
    EXPECT_FALSE(Options::readSetting(in, key, value));
    EXPECT_TRUE(key.empty() && value.empty());
  }
}

// Each line must throw an error with the exact text and class. Syntax faults are class 2, and an
// unclosed quote is class 0. The PROXY_PASSWORD row shows the echoed line with its value replaced
// by `***`.
TEST(ReadSetting, MalformedLines) {
  struct Row {
    std::string line;
    std::string text;
    int errorClass;
  };
  const std::vector<Row> rows = {
      {"TARGET=", lineError("err_rc_value", "TARGET="), 2},
      {"TARGET=   # nothing", lineError("err_rc_value", "TARGET=   # nothing"), 2},
      {"TARGET /srv", lineError("err_rc_eqsign", "TARGET /srv"), 2},
      {"TARGET", lineError("err_rc_line", "TARGET"), 2},
      {"TARGET # x", lineError("err_rc_line", "TARGET # x"), 2},
      {"1TARGET=x", text("err_rc_param"), 2},
      {"X=\"open", text("err_noquote_closed"), 0},
      {"PROXY_PASSWORD hunter2", lineError("err_rc_eqsign", "PROXY_PASSWORD ***"), 2},
  };
  for (const Row& r : rows) {
    std::istringstream in(r.line);
    std::string key, value;
    try {
      Options::readSetting(in, key, value);
      ADD_FAILURE() << "no error: " << r.line;
    } catch (const error& e) {
      // The error text carries a trailing newline after the message.
      EXPECT_EQ(e.text(), r.text + "\n") << r.line;
      EXPECT_EQ(e.errorClass, r.errorClass) << r.line;
    }
  }
}

// Only lower-case and upper-case yes/no are accepted. Mixed case such as "Yes" throws
// err_bool_val, formatted with the value first and then the key.
TEST(ParseBool, OnlyTheFourWords) {
  EXPECT_TRUE(Options::parseBool("K", "yes") && Options::parseBool("K", "YES"));
  EXPECT_FALSE(Options::parseBool("K", "no") || Options::parseBool("K", "NO"));
  try {
    Options::parseBool("DEBUG", "Yes");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), (formatMessage("err_bool_val") % "Yes" % "DEBUG").str() + "\n");
  }
}

// Candidates are tried in order: the .config one first, then the one in home. A relative
// XDG_CONFIG_HOME is taken under home. An absolute one is used as given, so a trailing slash
// yields the double slash.
TEST_F(OptionsTest, RcFileCandidates) {
  const std::string home = options_test::home();
  EXPECT_EQ(Options::rcFileCandidates(), (std::list<std::string>{home + "/.config/.kitwrightrc", home + "/.kitwrightrc"}));
  setEnv("XDG_CONFIG_HOME", "conf");
  EXPECT_EQ(Options::rcFileCandidates().front(), home + "/conf/.kitwrightrc");
  setEnv("XDG_CONFIG_HOME", "/etc/xdg/");
  EXPECT_EQ(Options::rcFileCandidates().front(), "/etc/xdg//.kitwrightrc");

  // Only the first existing file is read; a directory does not count.
  setEnv("XDG_CONFIG_HOME", "conf");
  // A directory at the first candidate is passed over, so the home file supplies TARGET.
  std::filesystem::create_directories(home + "/conf/.kitwrightrc");
  test_support::writeFile(rcPath(), "TARGET=/second\n");
  EXPECT_EQ(parse({}).target, "/second");
  // Once the first candidate is a real file, only it is read. TARGET from the home file then no
  // longer applies.
  std::filesystem::remove(home + "/conf/.kitwrightrc");
  test_support::writeFile(home + "/conf/.kitwrightrc", "NOTIFY_EMAIL=first@example.com\n");
  Options o = parse({});
  EXPECT_EQ(o.notifyEmail, "first@example.com");
  EXPECT_NE(o.target, "/second");
}

// With no candidate present, a message is logged and the defaults stand, for example a retry count
// of 3.
TEST_F(OptionsTest, NoRcFile) {
  LogCapture log;
  Options o = parse({});
  EXPECT_NE(log.text().find("Kitwright rcfile not found."), std::string::npos);
  EXPECT_EQ(o.target, Options().target);
  EXPECT_EQ(o.downloadRetryCount, 3);
}

// One rc-file case: `name` labels the trace, `body` is written as the file, and `check` inspects
// the parsed Options.
struct RcRow {
  const char* name;
  std::string body;
  std::function<void(const Options&)> check;
};

TEST_F(OptionsTest, RcFileKeys) {
  const std::vector<RcRow> rows = {
      {"strings", "TARGET = /srv/t # here\nNOTIFY_EMAIL=\"a b\"  c\nPROXY_HOST=px\nPROXY_PORT=81x\nSSL_CIPHERS=HIGH\n",
       [](const Options& o) {
         EXPECT_EQ(o.target, "/srv/t");
         EXPECT_EQ(o.notifyEmail, "a b  c");
         EXPECT_EQ(o.proxy.host, "px");
         // PROXY_PORT takes the leading digits, so "81x" gives port 81.
         EXPECT_EQ(o.proxy.port, 81);
         EXPECT_EQ(o.sslCiphers, "HIGH");
       }},
      {"flags", "DEBUG=yes\nCHECK_DISK_SPACE=NO\nUSE_YUM=no\nCLEAR_SCREEN=no\nSEND_EXECUTION_SUMMARY=no\n",
       [](const Options& o) {
         EXPECT_TRUE(o.debug);
         EXPECT_FALSE(o.checkDiskSpace);
         EXPECT_EQ(o.useYum, 0);
         // CLEAR_SCREEN=no sets the global noClearScreen. SEND_EXECUTION_SUMMARY=no still leaves
         // the summary on.
         EXPECT_TRUE(noClearScreen);
         EXPECT_TRUE(o.sendExecutionSummary);
       }},
      {"tiers", "SHOW_ALL_RELEASES=no\n",
       [](const Options& o) { EXPECT_TRUE(o.releaseTiersDefault); }},
      {"all tiers", "RELEASE_TIERS_FILTER=beta\nSHOW_ALL_RELEASES=yes\n",
       [](const Options& o) { EXPECT_TRUE(o.releaseTiers.empty()); }},
      {"hold packages", "HOLD_PACKAGES=a,  b\nHOLD_PACKAGES=d\n",
       [](const Options& o) { EXPECT_EQ(o.holdPackages, (std::list<std::string>{"a", "b", "d"})); }},
      {"sources of one URL", "ADDITIONAL_SOURCE=repodata,5,http://s/,u,p1\nADDITIONAL_SOURCE=repomd,7,http://s/\n"
                             "ADDITIONAL_SOURCE=directory,-3,/srv/pkgs\n",
       [](const Options& o) {
         ASSERT_EQ(o.additionalSources.size(), 2u);
         const Options::AdditionalSource& s = o.additionalSources.front();
         EXPECT_EQ(s.type, "repomd");
         EXPECT_EQ(s.priority, 7);
         EXPECT_EQ(s.user + s.password, "");
         EXPECT_EQ(o.additionalSources.back().priority, -3);
       }},
      {"retry count and overrides", "DOWNLOAD_RETRY_COUNT=9\nOVERRIDE_OS_VENDOR=CentOS\n",
       [](const Options& o) {
         EXPECT_EQ(o.downloadRetryCount, 9);
         // OVERRIDE_OS_VENDOR lands in the global Opsys::overrideVendor rather than in Options.
         EXPECT_EQ(Opsys::overrideVendor, "CentOS");
       }},
      {"size limits", "MAX_DOCUMENT_SIZE=1000\nMAX_HEADER_LIST_SIZE=2000\nMAX_METADATA_SIZE=3000\n",
       [](const Options& o) {
         EXPECT_EQ(o.maxDocumentSize, 1000u);
         EXPECT_EQ(o.maxHeaderListSize, 2000u);
         EXPECT_EQ(o.maxMetadataSize, 3000u);
       }},
      {"file URL of the source", "SOURCE=file://localhost/srv/no-such-korvu/\n",
       [](const Options& o) { EXPECT_EQ(o.source.str(), "/srv/no-such-korvu/"); }},
      {"unknown key", "NO_SUCH_KEY=1\nTARGET=/t\n", [](const Options& o) { EXPECT_EQ(o.target, "/t"); }},
      {"the command line wins", "TARGET=/rc\n", [](const Options& o) { EXPECT_EQ(o.target, "/rc"); }},
  };
  for (const RcRow& row : rows) {
    // SetUp runs again for each row, so a row does not see the state an earlier row left, such as
    // the global vendor override.
    SetUp();
    SCOPED_TRACE(row.name);
    test_support::writeFile(rcPath(), row.body);
    try {
      row.check(parse({}));
    } catch (const error& e) {
      ADD_FAILURE() << e.text();
    }
  }
  // A command-line --target beats the rc TARGET, while other rc keys such as
  // DOWNLOAD_RETRY_COUNT=5 still apply.
  test_support::writeFile(rcPath(), "TARGET=/rc\nDOWNLOAD_RETRY_COUNT=5\n");
  Options o = parse({"--target", "/cli"});
  EXPECT_EQ(o.target, "/cli");
  EXPECT_EQ(o.downloadRetryCount, 5);
}

// Every rc-file fault is reported with err_rc_syntax above the specific message, as class 2 with
// supportNeed 2. The error's lines hold the syntax line last, though the text shows it first. A
// size of 0 is refused with err_retry_arg. A source with four fields gets err_bad_src_nargs under
// err_src_args.
TEST_F(OptionsTest, RcFileErrors) {
  const std::string syntax = text("err_rc_syntax") + "\n";
  struct Row {
    std::string body;
    std::string text;
  };
  const std::vector<Row> rows = {
      {"DEBUG=Yes\n", syntax + (formatMessage("err_bool_val") % "Yes" % "DEBUG").str() + "\n"},
      {"TARGET=\n", syntax + lineError("err_rc_value", "TARGET=") + "\n"},
      {"TARGET /srv\n", syntax + lineError("err_rc_eqsign", "TARGET /srv") + "\n"},
      {"TARGET\n", syntax + lineError("err_rc_line", "TARGET") + "\n"},
      {"9=x\n", syntax + text("err_rc_param") + "\n"},
      {"X=\"open\n", syntax + text("err_noquote_closed") + "\n"},
      {"DOWNLOAD_RETRY_COUNT=3x\n", syntax + (formatMessage("err_retry_arg") % "DOWNLOAD_RETRY_COUNT").str() + "\n"},
      {"MAX_METADATA_SIZE=0\n", syntax + (formatMessage("err_retry_arg") % "MAX_METADATA_SIZE").str() + "\n"},
      {"ADDITIONAL_SOURCE=repodata,5,http://s/,user\n",
       syntax + (formatMessage("err_src_args") % "repodata,5,http://s/,user").str() + "\n" + text("err_bad_src_nargs") +
           "\n"},
      {"ADDITIONAL_SOURCE=repodata,x,http://s/\n",
       syntax + (formatMessage("err_src_args") % "repodata,x,http://s/").str() + "\n" + text("err_non_digit") + "\n"},
      {"SOURCE=file://mirror.example/srv/korvu/\n",
       syntax + (formatMessage("err_source_file_host") % "file://mirror.example/srv/korvu/" % "mirror.example").str() +
           "\n"},
      {"ADDITIONAL_SOURCE=repomd,5,file://mirror.example/srv/repo/\n",
       syntax + (formatMessage("err_src_args") % "repomd,5,file://mirror.example/srv/repo/").str() + "\n" +
           (formatMessage("err_source_file_host") % "file://mirror.example/srv/repo/" % "mirror.example").str() +
           "\n"},
      {"HOLD_PACKAGES=a b\n", ""},
  };
  for (const Row& row : rows) {
    SetUp();
    SCOPED_TRACE(row.body);
    test_support::writeFile(rcPath(), row.body);
    error e = parseError({});
    // The HOLD_PACKAGES row has empty expected text, so only the common checks apply to it here.
    if (!row.text.empty()) { EXPECT_EQ(e.text(), row.text); }
    EXPECT_EQ(e.lines.back(), text("err_rc_syntax"));
    EXPECT_EQ(e.errorClass, 2);
    EXPECT_EQ(e.supportNeed, 2);
  }
  // HOLD_PACKAGES gets its own line under the syntax line.
  test_support::writeFile(rcPath(), "HOLD_PACKAGES=a b\n");
  // A space-separated HOLD_PACKAGES value adds err_holdpkgs_list as the second-to-last line,
  // giving at least three lines.
  error e = parseError({});
  ASSERT_GE(e.lines.size(), 3u);
  EXPECT_EQ(*(e.lines.rbegin() + 1), text("err_holdpkgs_list"));

  // An unreadable file ends the construction with a system error.
  ::chmod(rcPath().c_str(), 0);
  // The access check matters because a user who can still read a mode-0 file would not get the
  // failure. Only an unreadable file must end with class 4.
  if (::access(rcPath().c_str(), R_OK) != 0) {
    e = parseError({});
    EXPECT_EQ(e.errorClass, 4);
  }
}

// The PROXY_PASSWORD value and each source's password, including a quoted one containing a comma,
// are shown as `***` in the log. The priority-5000 source makes construction fail, and its line
// appears in the error text masked the same way.
TEST_F(OptionsTest, PasswordsOfTheRcFileAreMaskedInTheLog) {
  test_support::writeFile(rcPath(),
                          "PROXY_PASSWORD=hunter2-a\n"
                          "ADDITIONAL_SOURCE=repodata,5,http://s/,user,\"hunter2,b\"\n"
                          "ADDITIONAL_SOURCE=repodata,5000,http://t/,user,hunter2-c\n");
  LogCapture log;
  error e = parseError({});
  const std::string logged = log.text();
  EXPECT_EQ(logged.find("hunter2"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Option from rc file:: 'PROXY_PASSWORD' = '***'"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Option from rc file:: 'ADDITIONAL_SOURCE' = 'repodata,5,http://s/,user,***'"),
            std::string::npos);
  EXPECT_EQ(e.text().find("hunter2"), std::string::npos) << e.text();
  EXPECT_NE(e.text().find("repodata,5000,http://t/,user,***"), std::string::npos) << e.text();
}

// KORVU_INSTALLER_DEBUG, set even to an empty value, turns debug on despite DEBUG=no in the rc
// file. The other two variables are copied into their fields.
TEST_F(OptionsTest, Environment) {
  setEnv("KORVU_INSTALLER_DEBUG", "");
  setEnv("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "components");
  setEnv("KITWRIGHT_STATUS_COOKIE", "c-1");
  test_support::writeFile(rcPath(), "DEBUG=no\n");
  Options o = parse({});
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(o.webUiDefaultPage, "components");
  EXPECT_EQ(o.statusCookie, "c-1");
}

// The proxy password a self-upgrade hands to the program it restarts: read
// from the inherited memory file, which is closed, and the variable dropped;
// it wins over the settings file.  A variable that names no such file is only dropped.
TEST_F(OptionsTest, ProxyPasswordOfARestartComesOnAnInheritedFile) {
  test_support::writeFile(rcPath(), "PROXY_PASSWORD=from-rc\n");
  const int fd = ::memfd_create("pw", 0);
  ASSERT_GE(fd, 0);
  // The 11 bytes written are exactly the expected password, with no newline.
  ASSERT_EQ(::write(fd, "pw-Handed-1", 11), 11);
  // The variable carries the descriptor number in decimal.
  setEnv(kProxyPasswordFdVariable, std::to_string(fd));
  Options o = parse({"--proxy-host", "h", "--proxy-user", "u"});
  EXPECT_EQ(o.proxy.password, "pw-Handed-1");
  EXPECT_EQ(std::getenv(kProxyPasswordFdVariable), nullptr);
  // fcntl answering -1 shows the descriptor was closed by the parse.
  EXPECT_EQ(::fcntl(fd, F_GETFD), -1) << "the descriptor is closed";

  // For "0" (standard input), a non-number and a number naming no open file, the rc password stays
  // and the variable is still removed.
  for (const char* value : {"0", "x1", "99999"}) {
    setEnv(kProxyPasswordFdVariable, value);
    EXPECT_EQ(parse({}).proxy.password, "from-rc") << value;
    EXPECT_EQ(std::getenv(kProxyPasswordFdVariable), nullptr) << value;
  }
  EXPECT_NE(::fcntl(0, F_GETFD), -1) << "standard input stays open";
}

TEST_F(OptionsTest, ComponentOptionsFile) {
  // The spaces inside `[ ext one ]` are dropped, giving section "extone", and words after `]` are
  // ignored. The later `mode=c` replaces the quoted value. --set-option for the selected product
  // turns port 8443 into 9.
  writeIni("[korvu]\nmode=\"a b\"\nmode=c\n[ ext one ]  trailing words\nport = 8443 # web\n");
  test_support::writeFile(rcPath(), "TARGET=/t\n");
  Options o = parse({"--select-product-id", "extone", "--set-option", "port=9"});
  EXPECT_EQ(o.componentOptions.at("korvu").at("mode"), "c");
  EXPECT_EQ(o.componentOptions.at("extone").at("port"), "9");

  // An unfinished section header at the end is ignored, and the values before it remain.
  writeIni("[korvu]\nx=1\n[unfinished");
  EXPECT_EQ(parse({}).componentOptions.at("korvu").at("x"), "1");

  // A name=value line before any section fails with class 3 and this fixed English text.
  writeIni("name=value\n[korvu]\n");
  error e = parseError({});
  EXPECT_EQ(e.errorClass, 3);
  EXPECT_EQ(e.text(), "broken component options.ini file: [prod_id] must precede any name=val lines\n");

  // An unclosed quote in the ini file gives class 0, like the rc-file case.
  writeIni("[korvu]\nx=\"open\n");
  EXPECT_EQ(parseError({}).errorClass, 0);
}

TEST_F(OptionsTest, AnUnreadableComponentOptionsFileIsOnlyLogged) {
  // A directory at the ini path makes the read fail with EISDIR. That failure is only logged as an
  // ERROR line, and the options stay empty.
  std::filesystem::create_directories(iniPath());  // a directory cannot be read as a file
  LogCapture log;
  Options o = parse({});
  EXPECT_TRUE(o.componentOptions.empty());
  EXPECT_NE(log.text().find("ERROR: " + (formatMessage("err_fileread2") % iniPath() % std::strerror(EISDIR)).str()),
            std::string::npos)
      << log.text();
}

TEST_F(OptionsTest, ComponentOptionsWrittenByTheSettingsAreReadBack) {
  ComponentMaker maker;
  KwComponent* web = maker.make("korvu", "web");
  KwComponent* beta = maker.make("beta", "b");
  const std::map<std::string, std::string> values = {
      {"quote", "\\\"a # not a comment"}, {"utf", "\xc3\xa9\x01"}, {"empty", ""}, {"spaces", "  a  b  "}};
  {
    ParamManager manager;
    std::string xml = "<s>";
    for (const auto& v : values) xml += "<setting id='" + v.first + "' type='string'/>";
    TiXmlDocument doc;
    doc.Parse((xml + "</s>").c_str());
    manager.createFromNode(web, xmlbind::Element(doc.RootElement()));
    TiXmlDocument other;
    other.Parse("<s><setting id='flag' type='boolean'/></s>");
    manager.createFromNode(beta, xmlbind::Element(other.RootElement()));
    // The Setter visits every parameter. It gives each id found in the map its value and gives
    // every other one, such as the boolean flag, "yes".
    struct Setter : ParamManager::Visitor {
      void visit(const ParamPtr& p) override {
        auto it = values->find(p->getId());
        p->setValue(it != values->end() ? it->second : "yes");
      }
      const std::map<std::string, std::string>* values;
    } setter;
    setter.values = &values;
    manager.accept(setter);
  }  // saved here
  ASSERT_TRUE(fileops::exists(iniPath()));
  Options o = parse({});
  EXPECT_EQ(o.componentOptions.at("korvu"), values);
  // The boolean's "yes" is read back as "true".
  EXPECT_EQ(o.componentOptions.at("beta").at("flag"), "true");
}

}  // namespace

// Test start-up is handed to options_test::main with the unchanged arguments.
int main(int argc, char** argv) { return options_test::main(argc, argv); }
