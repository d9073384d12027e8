// The program's exits from outside: each command line with its exit code and
// what it leaves on standard output, as root and as another user, with and
// without a peer holding the installer lock.  Every run is in the throwaway
// root.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ProgramInRoot.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

using program_test::Scene;
using program_test::xpath;

std::string text(const char* key) { return Messages::getMessage(key); }

struct Row {
  const char* name;
  const char* command;  // a scene line; `kw NAME ARGS` keeps NAME's output
  int rc;
  // Text mode: the exact output, or (starting with "~") a part of it.
  // XML mode (starting with "<"): the root's status attribute; `message`
  // and `errorClass` are checked when given.
  std::string out;
  std::string message = "";
  std::string errorClass = "";
};

class ProgramExits : public program_test::SceneTest {
 protected:
  static void check(const Scene& scene, const Row& row) {
    SCOPED_TRACE(row.name);
    const std::string out = scene.out(row.name);
    EXPECT_EQ(scene.rc(row.name), row.rc) << out << scene.err(row.name);
    if (row.out.empty()) {
      EXPECT_EQ(out, "");
    } else if (row.out[0] == '~') {
      EXPECT_NE(out.find(row.out.substr(1)), std::string::npos) << out;
    } else if (row.out[0] == '<') {
      EXPECT_TRUE(program_test::wellFormed(out)) << out;
      EXPECT_EQ(xpath(out, "count(/kitwright)"), "1") << out;
      EXPECT_EQ(xpath(out, "string(/kitwright/@status)"), row.out.substr(1)) << out;
      if (!row.message.empty()) {
        EXPECT_EQ(xpath(out, "string(/kitwright/@error_message)"), row.message) << out;
      }
      if (!row.errorClass.empty()) {
        EXPECT_EQ(xpath(out, "string(/kitwright/@error_class)"), row.errorClass) << out;
      }
    } else {
      EXPECT_EQ(out, row.out);
    }
  }
};

TEST_F(ProgramExits, Table) {
  const std::string version = buildVersion();
  const std::vector<Row> rows = {
      {"binary", "kw binary --print-version-of-this-binary; [ -e /var/log/korvu ] && touch $out/logdir", 0,
       version + "\n"},
      {"version", "kw version --version", 0, "~" + version + " (built on "},
      {"help", "kw help --help", 0, "~"},
      {"helpcmd", "kw helpcmd help", 0, "~install"},
      {"status", "kw status --query-status --enable-xml-output", 0, "<query_ok", text("status_not_locked")},
      // A user error: text with its exit code, XML with its document.
      {"error", "kw error install nosuch --source $SAMPLE", 1, "~\nERROR: "},
      {"errorxml", "kw errorxml list nosuch --source $SAMPLE --xml", 0, "<error", "", "user"},
      // Not root: nothing in text, a status-1 document with XML.
      {"nobody",
       "setpriv --reuid=65534 --regid=65534 --clear-groups $KW list-all >$out/nobody.out 2>$out/nobody.err; "
       "echo $? >$out/nobody.rc",
       1, ""},
      // Settings that cannot be built, a source address that would read as a
      // path below a current directory the user may not search: the same.
      {"nobodyurl",
       "(cd /root && setpriv --reuid=65534 --regid=65534 --clear-groups $KW install korvu "
       "--source https://alice:pw@127.0.0.1:9/ >$out/nobodyurl.out 2>$out/nobodyurl.err; echo $? >$out/nobodyurl.rc)",
       1, ""},
      {"nobodybad",
       "setpriv --reuid=65534 --regid=65534 --clear-groups $KW list-all --no-such-option "
       ">$out/nobodybad.out 2>$out/nobodybad.err; echo $? >$out/nobodybad.rc",
       1, ""},
      {"nobodyxml",
       "setpriv --reuid=65534 --regid=65534 --clear-groups $KW list-all --xml "
       ">$out/nobodyxml.out 2>$out/nobodyxml.err; echo $? >$out/nobodyxml.rc",
       0, "<error", text("err_not_root"), "user"},
      // A mail command that fails leaves the run's end as it was.
      {"mail",
       "mkdir -p /tmp/bin; printf '#!/bin/sh\\ncat >/dev/null\\nexit 3\\n' >/tmp/bin/mail; chmod +x /tmp/bin/mail; "
       "PATH=/tmp/bin:$PATH kw mail --show-all-releases --source $SAMPLE --notify-email root@localhost",
       0, "~demo-1.2"},
      {"mailxml",
       "PATH=/tmp/bin:$PATH kw mailxml --show-all-releases --source $SAMPLE --notify-email root@localhost "
       "--enable-xml-output",
       0, "<ok"},
      // The service mode: the web interface started detached, its secret on a line of its own.
      {"service", "kw service --service-mode --source $SAMPLE; stop_web", 0, "~\nSecret: "},
      {"servicexml", "kw servicexml --service-mode --source $SAMPLE --enable-xml-output; stop_web", 0, "<ok",
       text("status_daemon_launched")},
      // Another installer holds the lock.
      {"busystatus", "hold_lock && kw busystatus --query-status --enable-xml-output", 0, "<query_busy",
       text("status_locked_by_another")},
      // As text too the busy answer exits 0, as the help says.
      {"busystatustext", "kw busystatustext --query-status", 0,
       "~\nBUSY: " + text("status_locked_by_another") + "\n"},
      {"helpstatus", "kw helpstatus --help-options", 0, "~(XML status \"query_busy\"),\n                         and the exit code is 0 either way."},
      {"busy", "kw busy list-all --source $SAMPLE", 1, "\nBUSY: " + text("status_locked_by_another") + "\n"},
      {"busyreleases", "kw busyreleases --show-releases --source $SAMPLE", 1, "\nERROR: Installer is busy.\n"},
      {"busyxml", "kw busyxml install korvu --source $SAMPLE --xml", 0, "<install_busy",
       text("status_locked_by_another")},
  };
  // The detached web mode runs on: "exit" over its socket ends it and frees the lock.
  std::string script = "stop_web() { " KW_SOURCE_DIR "/tests/webui/kwclient.py exit --wait 15 >/dev/null 2>&1; "
                       "for i in $(seq 100); do compgen -G '/tmp/kitwright_webui.*' >/dev/null || break; sleep 0.1; done; sleep 1.5; }\n";
  for (const Row& row : rows) script += std::string(row.command) + "\n";
  script += "keep_log\n";
  Scene scene(script);
  ASSERT_EQ(scene.status, 0) << scene.trace;
  for (const Row& row : rows) check(scene, row);
  EXPECT_FALSE(std::filesystem::exists(scene.dir.file("logdir"))) << "the binary's version opened no log";
  // A refused run says why and nothing else: no internal error, no mail
  // warning when no mail was asked.
  for (const char* run : {"nobody", "nobodyurl", "nobodybad"}) {
    SCOPED_TRACE(run);
    const std::string err = scene.err(run);
    EXPECT_NE(err.find(text("err_not_root")), std::string::npos) << err;
    EXPECT_EQ(err.find("Internal error"), std::string::npos) << err;
    EXPECT_EQ(err.find(text("err_send_mail")), std::string::npos) << err;
  }
  // Nothing but the error of the mail in the log, no second document.
  EXPECT_EQ(scene.out("mail").find("ERROR"), std::string::npos);
  EXPECT_NE(scene.file("log").find(text("err_send_mail")), std::string::npos);

  const std::string service = scene.out("service");
  EXPECT_TRUE(std::regex_match(service, std::regex(std::regex_replace(text("status_daemon_launched"),
                                                                      std::regex(R"([.^$|()\[\]{}*+?\\])"), "\\$&") +
                                                   "\nSecret: [a-z]{20}")))
      << service;
  EXPECT_EQ(xpath(scene.out("servicexml"), "string-length(/kitwright/data/@secret)"), "20");
}

// Passwords and the user information of URLs never reach the log; the
// program is still handed its arguments whole.
TEST_F(ProgramExits, SecretsStayOutOfTheLog) {
  Scene scene(R"SH(
(cd "$SAMPLE" && exec python3 -m http.server 8089 --bind 127.0.0.1 >/dev/null 2>&1) &
for i in $(seq 100); do (echo >/dev/tcp/127.0.0.1/8089) 2>/dev/null && break; sleep 0.05; done
kw url list-all --source http://u:secret@127.0.0.1:8089/products.inf3
keep_log url.log
rm -f /var/log/korvu/install/kitwright3.log
NOVAR=pw kw proxy --show-all-releases --source "$SAMPLE" --proxy-host 127.0.0.1 --proxy-port 9 --proxy-user bob \
  --proxy-pass hunter2 --add-source repomd,5,http://alice:s3cret@127.0.0.1:9/r,alice,NOVAR --debug
keep_log proxy.log
)SH");
  ASSERT_EQ(scene.status, 0) << scene.trace;
  EXPECT_EQ(scene.rc("url"), 0) << scene.out("url") << scene.err("url");
  EXPECT_NE(scene.out("url").find("demo-1.1"), std::string::npos) << scene.out("url");
  const std::string urlLog = scene.file("url.log");
  EXPECT_NE(urlLog.find("127.0.0.1:8089"), std::string::npos) << urlLog;
  EXPECT_EQ(urlLog.find("secret"), std::string::npos) << urlLog;
  const std::string proxyLog = scene.file("proxy.log");
  EXPECT_NE(proxyLog.find("--proxy-pass ***"), std::string::npos) << proxyLog;
  EXPECT_EQ(proxyLog.find("hunter2"), std::string::npos) << proxyLog;
  EXPECT_EQ(proxyLog.find("s3cret"), std::string::npos) << proxyLog;
}

}  // namespace
