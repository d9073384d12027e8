// The web server process as a browser meets it, with curl: static files,
// addresses that are not served, the login page and its cookie, the one-time
// secret, the session gate (form tokens, the language parameter, the removed
// "unit" parameter), the anti-framing headers, the TLS suites, one client's
// idle connections, plain HTTP without a certificate, a working directory
// others write to, the connection table and the request bodies under attack
// from many addresses (with Python peers).  kw-webpages runs on
// its fixed port and asks the fake back end on the fixed socket, so the tests
// run in private namespaces (root only; otherwise they skip).

#include <arpa/inet.h>
#include <glob.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "messages/Messages.h"
#include "support/IsolatedMain.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/StaticFiles.h"
#include "webserver/WebServer.h"
#include "webserver/password_check.h"
#include "webserver/WebPagesHarness.h"

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using webpages::Http;
using webpages::kSecret;
using webpages::loginBySecret;
using webpages::Server;

// Room for the many client sockets of a test: the open-file limit at its hard maximum.
void raiseOpenFileLimit() {
  rlimit rl;
  ::getrlimit(RLIMIT_NOFILE, &rl);
  rl.rlim_cur = rl.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &rl);
}

TEST(WebServerArguments, Table) {
  const struct {
    const char* cert;
    const char* protocols;
    const char* ciphers;
    std::vector<std::string> args;
  } cases[] = {
      {"/c.pem", "", "", {"kitwright", "-ports", "8447s", "-ssl_cert", "/c.pem", "-ssl_ciphers", kDefaultWebCiphers}},
      {"/c.pem",
       "TLSv1.2",
       "",
       {"kitwright", "-ports", "8447s", "-ssl_cert", "/c.pem", "-ssl_protocols", "TLSv1.2", "-ssl_ciphers",
        kDefaultWebCiphers}},
      {"/c.pem", "", "HIGH", {"kitwright", "-ports", "8447s", "-ssl_cert", "/c.pem", "-ssl_ciphers", "HIGH"}},
      {"/c.pem", "TLSv1.2", "HIGH",
       {"kitwright", "-ports", "8447s", "-ssl_cert", "/c.pem", "-ssl_protocols", "TLSv1.2", "-ssl_ciphers", "HIGH"}},
      {"", "TLSv1.2", "HIGH", {"kitwright", "-ports", "8447"}},
  };
  for (const auto& c : cases) EXPECT_EQ(webServerArguments(8447, c.cert, c.protocols, c.ciphers), c.args) << c.cert;
}

TEST(WebPages, StaticFilesToEveryBrowser) {
  NEED_NAMESPACE();
  Server s;
  int served = 0;
  for (const StaticFile* f = staticFilesBegin(); f != staticFilesEnd(); ++f, ++served) {
    SCOPED_TRACE(f->address);
    const EmbeddedFile* bytes = findEmbeddedFile((std::string("static") + f->address).c_str());
    ASSERT_NE(bytes, nullptr);
    ASSERT_GT(bytes->size(), 0u);
    const Http h = s.fetch(std::string(f->address) + "?3.0.0&unit=/etc/hosts", Server::cookie("nosuchsession"));
    EXPECT_EQ(h.code, 200);
    EXPECT_EQ(h.header("Content-Type"), f->contentType);
    EXPECT_EQ(h.header("Content-length"), std::to_string(h.body.size()));
    EXPECT_EQ(h.body, std::string(bytes->begin, bytes->size()));
    EXPECT_EQ(h.header("Set-Cookie"), "");
  }
  EXPECT_EQ(served, 49);
  // The script library is Debian's, byte for byte.
  const Http p = s.fetch("/js/prototype.js");
  EXPECT_EQ(p.body, test_support::TempDir::read("/usr/share/javascript/prototype/prototype.js"));
  EXPECT_EQ(s.recorded(), "");  // static files never ask the back end
}

TEST(WebPages, OnlyBoundAddressesAreServed) {
  NEED_NAMESPACE();
  Server s;
  for (const char* path : {"/nonexistent", "/etc/passwd", "/../x", "/css/../../etc/passwd", "/css/", "/images/",
                           "/css/style.css/", "/js/../js/gui.js", "/%2e%2e/etc/passwd", "/kw-webpages.log",
                           "/templates/login.html", "/index.html"}) {
    const Http h = s.fetch(path);
    EXPECT_EQ(h.code, 404) << path << "\n" << h.head << h.body;
    EXPECT_EQ(h.body.find("root:"), std::string::npos) << path;
  }
}

// The web mode started from /tmp, where every account may put files: what
// another account plants there (a password file of its own, in the working
// directory or below it, or a link to a root-only file) changes no answer, and
// the web server opens none of it.
TEST(WebPages, WorkingDirectoryOthersCanWrite) {
  NEED_NAMESPACE();
  ASSERT_EQ(::chmod("/tmp", 01777), 0);
  ::mkdir("/tmp/images", 01777);
  // A root-only file in a root-only directory stands for /etc/shadow.
  ::mkdir("/tmp/rootonly", 0700);
  test_support::writeFile("/tmp/rootonly/secret", "root:$6$salt$hash:19000:0:99999:7:::\n");
  ::chmod("/tmp/rootonly/secret", 0600);
  const std::string line = "root:example.com:0123456789abcdef0123456789abcdef\n";
  const auto othersFile = [&](const std::string& path) {
    test_support::writeFile(path, line);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  };
  const struct {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"another account's password file", [&] { othersFile("/tmp/.htpasswd"); }},
      {"another account's password file below", [&] { othersFile("/tmp/images/.htpasswd"); }},
      {"a link to a root-only file", [&] { ASSERT_EQ(::symlink("/tmp/rootonly/secret", "/tmp/.htpasswd"), 0); }},
      {"root's own password file", [&] { test_support::writeFile("/tmp/.htpasswd", line); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    // Every opening of a planted file is seen here.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    for (const char* dir : {"/tmp", "/tmp/images", "/tmp/rootonly"}) ::inotify_add_watch(watch, dir, IN_OPEN);
    {
      Server s(true, "", true, "ec -pkeyopt ec_paramgen_curve:prime256v1", {}, "/tmp");
      for (const char* path : {"/", "/summary.html", "/css/style.css", "/images/ok.png"}) {
        const Http h = s.fetch(path);
        EXPECT_EQ(h.code, 200) << path << "\n" << h.head;
      }
    }
    std::string opened;
    alignas(inotify_event) char events[8192];
    ssize_t n;
    while ((n = ::read(watch, events, sizeof events)) > 0)
      for (char* p = events; p < events + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
        const auto* ev = reinterpret_cast<const inotify_event*>(p);
        const std::string name = ev->len > 0 ? ev->name : "";
        if (name == ".htpasswd" || name == "secret") opened += name + " ";
      }
    ::close(watch);
    EXPECT_EQ(opened, "");
    for (const char* planted : {"/tmp/.htpasswd", "/tmp/images/.htpasswd"}) ::unlink(planted);
  }
}

TEST(WebPages, FirstRequestGetsTheLoginPageAndASessionCookie) {
  NEED_NAMESPACE();
  Server s;
  const Http h = s.fetch("/");
  EXPECT_EQ(h.code, 200);
  EXPECT_TRUE(std::regex_match(h.header("Set-Cookie"),
                               std::regex("sessionID=[a-z]{24}; secure; HttpOnly; SameSite=Strict")))
      << h.header("Set-Cookie");
  EXPECT_NE(h.body.find("name=\"login\" value=\"" + currentUserName() + "\""), std::string::npos) << h.body;
  EXPECT_NE(h.body.find("id=\"submitter\""), std::string::npos);
  EXPECT_NE(h.body.find("id=\"wait_note\""), std::string::npos);
  EXPECT_NE(h.body.find("<option value=\"en_US\" selected>English</option>"), std::string::npos);
  EXPECT_EQ(h.body.find("msg-error"), std::string::npos);
  // A made-up id gets a new session, not that id.
  const Http other = s.fetch("/summary.html", Server::cookie("aaaaaaaaaaaaaaaaaaaaaaaa"));
  EXPECT_EQ(other.code, 200);
  EXPECT_NE(other.cookieId(), "aaaaaaaaaaaaaaaaaaaaaaaa");
  EXPECT_EQ(other.cookieId().size(), 24u);
}

// Another site must not show the installer's pages in a frame: every kind of
// answer forbids it, once.
TEST(WebPages, EveryAnswerForbidsFraming) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const struct {
    const char* name;
    std::string path, extra;
    int code;
  } cases[] = {
      {"login page", "/", "", 200},
      {"failed login", "/", "--data 'login=nobody&password=wrong'", 200},
      {"static file", "/css/style.css", "", 200},
      {"image", "/images/ok.png", "", 200},
      {"not bound", "/nonexistent", "", 404},
      {"logged-in page", "/summary.html", Server::cookie(id), 200},
      {"redirect", "/", Server::cookie(id), 303},
      {"form without its token", "/preferences.html", Server::cookie(id) + " --data 'x=1'", 403},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Http h = s.fetch(c.path, c.extra);
    EXPECT_EQ(h.code, c.code) << h.head;
    EXPECT_EQ(h.header("X-Frame-Options"), "DENY") << h.head;
    EXPECT_EQ(h.header("Content-Security-Policy"), "frame-ancestors 'none'") << h.head;
    size_t count = 0;
    for (size_t at = h.head.find("X-Frame-Options"); at != std::string::npos; at = h.head.find("X-Frame-Options", at + 1))
      ++count;
    EXPECT_EQ(count, 1u) << h.head;
    EXPECT_EQ(h.head.rfind("HTTP/1.1 ", 0), 0u) << h.head;
  }
}

// TLS 1.2 offers only suites with forward secrecy and authenticated
// encryption unless a list is configured; TLS 1.3 keeps its own suites.  The
// certificate has an RSA key, as the web mode's own has.
TEST(WebPages, TlsSuites) {
  NEED_NAMESPACE();
  const auto handshake = [](const std::string& options) {
    const auto r = test_support::runShell(
        "timeout 10 openssl s_client -connect 127.0.0.1:8447 " + options + " </dev/null 2>&1", false);
    std::smatch m;
    return std::regex_search(r.out, m, std::regex(", Cipher is ([^\\s]+)")) ? m[1].str() : "no answer: " + r.out;
  };
  const struct {
    const char* options;
    const char* cipher;  // the suite agreed, "(NONE)" when refused
  } defaults[] = {
      {"-tls1_2 -cipher AES256-GCM-SHA384", "(NONE)"},
      {"-tls1_2 -cipher AES128-SHA", "(NONE)"},
      {"-tls1_2 -cipher ECDHE-RSA-AES256-SHA", "(NONE)"},
      {"-tls1_2 -cipher ECDHE-RSA-AES128-SHA256", "(NONE)"},
      {"-tls1_2 -cipher DHE-RSA-AES256-GCM-SHA384", "(NONE)"},
      {"-tls1_2 -cipher CAMELLIA", "(NONE)"},
      {"-tls1_2 -cipher ARIA", "(NONE)"},
      {"-tls1_2 -cipher ALL:!ECDHE:!aNULL", "(NONE)"},
      {"-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256", "ECDHE-RSA-AES128-GCM-SHA256"},
      {"-tls1_2 -cipher ECDHE-RSA-AES256-GCM-SHA384", "ECDHE-RSA-AES256-GCM-SHA384"},
      {"-tls1_2 -cipher ECDHE-RSA-CHACHA20-POLY1305", "ECDHE-RSA-CHACHA20-POLY1305"},
      {"-tls1_3 -ciphersuites TLS_AES_128_GCM_SHA256", "TLS_AES_128_GCM_SHA256"},
      {"-tls1_3 -ciphersuites TLS_CHACHA20_POLY1305_SHA256", "TLS_CHACHA20_POLY1305_SHA256"},
  };
  {
    Server s(true, "", false, "rsa:2048");
    for (const auto& c : defaults) EXPECT_EQ(handshake(c.options), c.cipher) << c.options;
  }
  // A configured list wins.
  Server s(true, "", false, "rsa:2048", {"--ssl-ciphers", "AES256-GCM-SHA384"});
  EXPECT_EQ(handshake("-tls1_2 -cipher AES256-GCM-SHA384"), "AES256-GCM-SHA384");
  EXPECT_EQ(handshake("-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256"), "(NONE)");
}

// One client's idle connections neither fill the connection table nor hold
// their slots for long: another client is served at once, a connection that
// never sent a byte is closed after a few seconds, and then the client itself
// is served again.
TEST(WebPages, IdleConnectionsOfOneClient) {
  NEED_NAMESPACE();
  raiseOpenFileLimit();
  Server s;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(8447);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::vector<pollfd> idle;
  for (int i = 0; i < 1100; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0) << i;
    idle.push_back(pollfd{fd, POLLIN, 0});
  }
  const auto start = std::chrono::steady_clock::now();
  const Http other = s.fetch("/", "--interface 127.0.0.2");
  EXPECT_EQ(other.code, 200) << "another client is refused while one client's idle connections are open";
  // Every idle connection ends (end of stream or reset) well before the head's 30 seconds.
  size_t open = idle.size();
  while (open > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(25)) {
    ::poll(idle.data(), idle.size(), 500);
    for (pollfd& p : idle) {
      if (p.fd < 0 || p.revents == 0) continue;
      char byte;
      if (::recv(p.fd, &byte, 1, MSG_DONTWAIT) > 0) continue;
      ::close(p.fd);
      p.fd = -1;
      --open;
    }
  }
  const auto took = std::chrono::steady_clock::now() - start;
  for (const pollfd& p : idle)
    if (p.fd >= 0) ::close(p.fd);
  EXPECT_EQ(open, 0u);
  EXPECT_LT(took, std::chrono::seconds(15));
  EXPECT_EQ(s.fetch("/").code, 200);
}

TEST(WebPages, PlainHttpWithoutCertificate) {
  NEED_NAMESPACE();
  Server s(false);
  const Http h = s.fetch("/");
  EXPECT_EQ(h.code, 200);
  EXPECT_TRUE(std::regex_match(h.header("Set-Cookie"), std::regex("sessionID=[a-z]{24}; HttpOnly; SameSite=Strict")))
      << h.header("Set-Cookie");
  EXPECT_EQ(s.fetch("/css/style.css").code, 200);
}

TEST(WebPages, SecretLogsInOnceUnderANewSession) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const Http first = s.fetch("/");
  const std::string before = first.cookieId();
  ASSERT_EQ(before.size(), 24u);
  EXPECT_EQ(s.fetch("/?secret=wrongwrongwrongwrong", Server::cookie(before)).code, 200);  // the login page
  const Http in = s.fetch(std::string("/?secret=") + kSecret, Server::cookie(before));
  EXPECT_EQ(in.code, 303);
  EXPECT_EQ(in.header("Location"), "/summary.html");
  const std::string after = in.cookieId();
  EXPECT_EQ(after.size(), 24u);
  EXPECT_NE(after, before);
  EXPECT_NE(in.header("Set-Cookie").find("; secure; HttpOnly; SameSite=Strict"), std::string::npos);
  // The new id is logged in, the pre-login one is not.
  EXPECT_EQ(s.fetch("/", Server::cookie(after)).code, 303);
  EXPECT_EQ(s.fetch("/", Server::cookie(before)).code, 200);
  // The secret served once.
  const Http again = s.fetch(std::string("/?secret=") + kSecret);
  EXPECT_EQ(again.code, 200);
  EXPECT_NE(again.body.find("id=\"submitter\""), std::string::npos);
  EXPECT_EQ(s.log().find(kSecret), std::string::npos);
}

TEST(WebPages, GateRefusesFormsWithoutTheSessionToken) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  ASSERT_EQ(id.size(), 24u);
  const std::string before = s.recorded();
  for (const char* form : {"", "a=1", "csrf_token=", "csrf_token=00000000-0000-4000-8000-000000000000"}) {
    const Http h = s.fetch("/", Server::cookie(id) + " --data '" + form + "'");
    EXPECT_EQ(h.code, 403) << form;
    EXPECT_EQ(h.head.rfind("HTTP/1.1 403 Forbidden\r\n", 0), 0u) << h.head;
    EXPECT_NE(h.body.find("<title>403 Forbidden</title>"), std::string::npos);
  }
  EXPECT_EQ(s.recorded(), before);  // nothing reached the back end
  // The token of the session's pages lets the form through.
  const Http page = s.fetch("/summary.html", Server::cookie(id));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(page.body, m, std::regex("name=\"csrf_token\" value=\"([0-9a-f-]{36})\""))) << page.body;
  const std::string token = m[1];
  EXPECT_EQ(s.fetch("/", Server::cookie(id) + " --data 'csrf_token=" + token + "'").code, 303);
  // The log names at most four characters of ids and tokens.
  const std::string log = s.log();
  EXPECT_NE(log.find("Invalid csrf_token"), std::string::npos) << log;
  EXPECT_EQ(log.find(token), std::string::npos);
  EXPECT_EQ(log.find(id), std::string::npos);
}

TEST(WebPages, LanguageParameterTakesOnlyListedLanguages) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const Http de = s.fetch("/?locale=de_DE", Server::cookie(id));
  EXPECT_EQ(de.code, 303);
  EXPECT_NE(s.recorded().find("\"command\":\"set_locale\""), std::string::npos);
  EXPECT_NE(s.recorded().find("<locale name=\\\"de_DE\\\""), std::string::npos) << s.recorded();
  const std::string before = s.recorded();
  for (const char* q : {"x%22%2F%3E%3Ccommand%20value%3D%22exit%22%2F%3E", "de_DE%22", "../../etc", "en"}) {
    EXPECT_EQ(s.fetch(std::string("/?locale=") + q, Server::cookie(id)).code, 303) << q;
  }
  const std::string after = s.recorded().substr(before.size());
  EXPECT_EQ(after.find("set_locale"), std::string::npos) << after;
  EXPECT_EQ(after.find("exit"), std::string::npos) << after;
  // The login form's selector takes listed names only too.
  const Http login = s.fetch("/", " --data 'login=a&password=b&login_locale=x%22%2F%3E%3Ccommand%20value%3D%22exit%22%2F%3E'");
  EXPECT_EQ(login.code, 200);
  EXPECT_EQ(s.recorded().find("exit"), std::string::npos);
}

TEST(WebPages, UnitParameterChangesNothing) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  s.answer("get_current_page", "<kitwright status=\"ok\"><page id=\"releases\"/></kitwright>");
  const Http plain = s.fetch("/", Server::cookie(id));
  const Http unit = s.fetch("/?unit=/etc/hosts", Server::cookie(id));
  EXPECT_EQ(plain.header("Location"), "/iup.html");
  EXPECT_EQ(unit.header("Location"), "/iup.html");
  EXPECT_EQ(unit.body, plain.body);
}

TEST(WebPages, RootWithoutBackEndGoesToTheSummary) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  s.answer("get_current_page", "<kitwright status=\"ok\"><page id=\"params\"/></kitwright>");
  EXPECT_EQ(s.fetch("/", Server::cookie(id)).header("Location"), "/cp.html");
  for (const char* answer : {"<kitwright status=\"ok\"><page id=\"nosuch\"/></kitwright>",
                             "<kitwright status=\"ok\"><other id=\"params\"/><page/></kitwright>",
                             "<kitwright status=\"error\"><page id=\"params\"/></kitwright>",
                             "<other status=\"ok\"><page id=\"params\"/></other>", "not xml"}) {
    s.answer("get_current_page", answer);
    EXPECT_EQ(s.fetch("/", Server::cookie(id)).header("Location"), "/summary.html") << answer;
  }
  s.stopBackend();
  const Http h = s.fetch("/", Server::cookie(id));
  EXPECT_EQ(h.code, 303);
  EXPECT_EQ(h.header("Location"), "/summary.html");
}

TEST(WebPages, LoginFormFailuresKeepTheFormWithoutThePassword) {
  NEED_NAMESPACE();
  Server s;
  const std::string id = s.fetch("/").cookieId();
  const struct {
    const char* name;
    std::string form;
    bool failedForm;    // the error block and the form token
    std::string login;  // the login shown
    const char* selected;
  } cases[] = {
      {"wrong password", "login=" + currentUserName() + "&password=wrong%20one&login_locale=en_US", true,
       currentUserName(), "en_US"},
      {"other user", "login=kwother&password=x&login_locale=en_US", true, "kwother", "en_US"},
      {"markup in the login", "login=%3Cb%3E%22x&password=p&login_locale=en_US", true, "&lt;b&gt;&quot;x", "en_US"},
      {"language switch", "login=someone&password=secret%20typed&login_locale=de_DE", false, "someone", "de_DE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Http h = s.fetch("/", Server::cookie(id) + " --data '" + c.form + "'");
    EXPECT_EQ(h.code, 200);
    EXPECT_EQ(h.cookieId(), id);  // no login, the same session
    EXPECT_EQ(h.body.find("msg-error") != std::string::npos, c.failedForm);
    EXPECT_EQ(h.body.find("name=\"csrf_token\"") != std::string::npos, c.failedForm);
    EXPECT_NE(h.body.find("name=\"login\" value=\"" + c.login + "\""), std::string::npos) << h.body;
    EXPECT_TRUE(std::regex_search(h.body, std::regex("name=\"password\"( value=\"\")? autocomplete")));
    EXPECT_EQ(h.body.find("secret typed"), std::string::npos);
    EXPECT_EQ(h.body.find("wrong one"), std::string::npos);
    EXPECT_NE(h.body.find(std::string("<option value=\"") + c.selected + "\" selected>"), std::string::npos);
    // Back to English for the next case: the selector posts the form.
    s.fetch("/", Server::cookie(id) + " --data 'login_locale=en_US'");
  }
  const Http german = s.fetch("/", Server::cookie(id) + " --data 'login=a&password=b&login_locale=de_DE'");
  EXPECT_NE(german.body.find("Passwort"), std::string::npos);
}

// The heading is one sentence in two texts: web_intro1, a blank and
// web_intro2 (in Russian the program's name in the genitive case, which the
// page title's nominative web_caption is not).
TEST(WebPages, LoginHeadingInEveryLanguage) {
  NEED_NAMESPACE();
  Server s;
  const std::string id = s.fetch("/").cookieId();
  for (const auto& language : webLanguages()) {
    SCOPED_TRACE(language.first);
    const Http h = s.fetch("/", Server::cookie(id) + " --data 'login=a&password=b&login_locale=" + language.first + "'");
    EXPECT_EQ(h.code, 200);
    Messages::setLocale(language.first);
    const std::string header = "<div id=\"header\" class=\"header-login\">\n  <h1>" + Messages::getMessage("web_intro1") +
                               " <span class=\"product\">" + Messages::getMessage("web_intro2") + "</span></h1>\n</div>";
    EXPECT_NE(h.body.find(header), std::string::npos) << h.body;
    if (language.first == "ru_RU") {
      EXPECT_NE(h.body.find("<h1>Установить и обновить Korvu при помощи <span class=\"product\">Установщика Korvu</span></h1>"),
                std::string::npos)
          << h.body;
    }
  }
  Messages::setLocale("en_US");
}

TEST(WebPages, InstallerSessionIdIsTakenOverOnce) {
  NEED_NAMESPACE();
  const std::string adopted(24, 'q');
  ::setenv("KW_WEB_UI_SESSION_ID", adopted.c_str(), 1);
  Server s;
  ::unsetenv("KW_WEB_UI_SESSION_ID");
  // A malformed id in that variable's place is never taken over.
  EXPECT_EQ(s.fetch("/", Server::cookie(std::string(23, 'q'))).code, 200);
  const Http h = s.fetch("/", Server::cookie(adopted));
  EXPECT_EQ(h.code, 303);
  EXPECT_EQ(h.header("Location"), "/summary.html");
  EXPECT_EQ(h.header("Set-Cookie"), "sessionID=" + adopted + "; secure; HttpOnly; SameSite=Strict");
  EXPECT_EQ(s.fetch("/", Server::cookie(adopted)).code, 303);  // logged in from now on
}

}  // namespace

namespace {

struct ServedIn {
  int code = 0;
  double seconds = 0;  // from connecting to the whole answer, as curl measured it
  double answered = 0;  // from the request, sent once the connection was ready, to the whole answer
};

// A request of the login page (a post when EXTRA has the form) timed by curl
// itself: a loaded machine's process start-up is not the server's time.  The
// answer's body goes to OUTPUT.
ServedIn fetchTimed(const Server& s, const std::string& extra, const std::string& output = "/dev/null") {
  const auto r = test_support::runShell("curl -sk --max-time 20 -o " + output +
                                            " -w '%{http_code} %{time_total} %{time_pretransfer}' " + extra + " '" +
                                            s.url("/") + "'",
                                        false);
  ServedIn in;
  double ready = 0;
  std::istringstream(r.out) >> in.code >> in.seconds >> ready;
  in.answered = in.seconds - ready;
  return in;
}

// PAM for the web server started next: pam_wrapper with a password database
// of the test (USER's PASSWORD) and PAM's delay after a failure (2 s unless
// given); with a GATE file, each check first waits while it exists (a minute
// at most).  False when libpam-wrapper is not installed.
bool wrapPam(const test_support::TempDir& pam, const std::string& user, const std::string& password,
             int64_t failDelayMicroseconds = 2000000, const std::string& gate = "") {
  glob_t g;
  std::string matrix;
  if (::glob("/usr/lib/*/pam_wrapper/pam_matrix.so", 0, nullptr, &g) == 0 && g.gl_pathc > 0) matrix = g.gl_pathv[0];
  ::globfree(&g);
  if (matrix.empty()) return false;
  std::string passdb;
  for (const char* service : {"system-auth", "common-auth", "other"}) passdb += user + ":" + password + ":" + service + "\n";
  test_support::writeFile(pam.file("passdb"), passdb);
  ::mkdir(pam.file("services").c_str(), 0700);
  std::string first;
  if (!gate.empty()) {
    test_support::writeFile(pam.file("gate.sh"), "#!/bin/sh\ni=0\nwhile [ -e '" + gate +
                                                     "' ] && [ $i -lt 600 ]; do /bin/sleep 0.1; i=$((i + 1)); done\n");
    ::chmod(pam.file("gate.sh").c_str(), 0755);
    first = "auth required pam_exec.so quiet " + pam.file("gate.sh") + "\n";
  }
  for (const char* service : {"system-auth", "common-auth", "other"})
    test_support::writeFile(pam.file("services/") + service,
                            first + "auth required pam_faildelay.so delay=" + std::to_string(failDelayMicroseconds) +
                                "\nauth required " + matrix + " passdb=" + pam.file("passdb") +
                                "\naccount required pam_permit.so\n");
  ::setenv("LD_PRELOAD", "libpam_wrapper.so", 1);
  ::setenv("PAM_WRAPPER", "1", 1);
  ::setenv("PAM_WRAPPER_SERVICE_DIR", pam.file("services").c_str(), 1);
  return true;
}

// Programs started from now on run without the wrapper.
void unwrapPam() {
  ::unsetenv("LD_PRELOAD");
  ::unsetenv("PAM_WRAPPER");
  ::unsetenv("PAM_WRAPPER_SERVICE_DIR");
}

// A server whose PAM knows the user with that password only (pam_wrapper, a
// password database of the test); none when the wrapper is not installed.
std::unique_ptr<Server> serverWithPam(const test_support::TempDir& pam, const std::string& user,
                                      const std::string& password, int64_t failDelayMicroseconds = 2000000,
                                      const std::string& gate = "") {
  if (!wrapPam(pam, user, password, failDelayMicroseconds, gate)) return nullptr;
  auto s = std::make_unique<Server>();
  unwrapPam();
  return s;
}

// The password checks that reached PAM so far, as the server's log tells.
size_t pamChecks(Server& s) {
  const std::string log = s.log();
  size_t n = 0;
  for (size_t p = 0; (p = log.find("DEBUG: checkPassword: PAM service", p)) != std::string::npos; ++p) ++n;
  return n;
}

}  // namespace

// Addresses of one IPv6 /64 and many IPv4 addresses hold silent connections:
// one /64 holds one client's share (32; its newer connections close its older
// waiting ones), one IPv4 /24 its network's share (256; its newer connections
// close its network's older ones), a table filled from many networks makes
// room by closing the oldest waiting connections, and a new client from
// another address is served within 2 s.
TEST(WebPages, ConnectionTableAgainstManyAddresses) {
  NEED_NAMESPACE();
  raiseOpenFileLimit();
  for (int i = 1; i <= 32; ++i)
    ASSERT_EQ(test_support::runTool("ip -6 addr add 2001:db8:7:7::" + std::to_string(i) + "/64 dev lo nodad").status, 0);
  const struct {
    const char* name;
    bool ipv6;
    int addresses;
    bool spread;         // IPv4: each address in a /24 of its own (127.0.N.1), else all in 127.0.1.0/24
    int ownEvicted;      // connections closed to keep a client within its share
    int networkEvicted;  // connections closed to keep a network within its share
    int tableEvicted;    // connections closed to make room in the full table
  } cases[] = {
      {"32 addresses of one /64", true, 32, false, 32 * 32 - 32, 0, 0},
      {"40 IPv4 addresses of one /24", false, 40, false, 0, 40 * 32 - 256, 0},
      {"40 IPv4 addresses, more than the table holds", false, 40, true, 0, 0, 40 * 32 - 1024 + 1},  // + the new client
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Server s;
    std::vector<int> held;
    for (int a = 1; a <= c.addresses; ++a) {
      for (int n = 0; n < 32; ++n) {
        const int fd = ::socket(c.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        if (c.ipv6) {
          sockaddr_in6 from{}, to{};
          from.sin6_family = to.sin6_family = AF_INET6;
          inet_pton(AF_INET6, ("2001:db8:7:7::" + std::to_string(a)).c_str(), &from.sin6_addr);
          to.sin6_addr = in6addr_loopback;
          to.sin6_port = htons(8447);
          ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
          ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        } else {
          sockaddr_in from{}, to{};
          from.sin_family = to.sin_family = AF_INET;
          // 127.0.a.1, or 127.0.1.a
          from.sin_addr.s_addr = htonl(c.spread ? 0x7f000001 + (static_cast<uint32_t>(a) << 8)
                                                : 0x7f000100 + static_cast<uint32_t>(a));
          to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
          to.sin_port = htons(8447);
          ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
          ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        }
        held.push_back(fd);
      }
    }
    // The counts of closed connections, read until they reach what is wanted
    // (a loaded machine's server may take a while over 1,280 connections).
    std::string err;
    size_t own = 0, network = 0, table = 0;
    const auto count = [&](const std::string& text) {
      size_t n = 0;
      for (size_t p = 0; (p = err.find(text, p)) != std::string::npos; ++p) ++n;
      return n;
    };
    const auto settle = [&](size_t wantOwn, size_t wantNetwork, size_t wantTable) {
      for (int wait = 0; wait < 300; ++wait) {
        err = test_support::readFile(s.dir().file("server.err"));
        own = count("holds too many connections, closing its oldest one");
        network = count("holds too many connections, closing one of");
        table = count("connection table full, closing a connection of");
        if (own >= wantOwn && network >= wantNetwork && table >= wantTable) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    };
    // The new client comes once the server has taken every held connection.
    settle(static_cast<size_t>(c.ownEvicted), static_cast<size_t>(c.networkEvicted),
           static_cast<size_t>(std::max(c.tableEvicted - 1, 0)));
    const ServedIn other = fetchTimed(s, "--interface 127.0.0.200");
    EXPECT_EQ(other.code, 200) << "a new client is refused";
    EXPECT_LT(other.seconds, 2);
    // A server slower than its quiet limit over the held connections (10 s,
    // a loaded machine) has closed the oldest silent ones on its own, unlogged,
    // and needed that many fewer evictions. Counted as the held connections
    // it closed by the time the new client was served, beyond the logged ones.
    size_t closed = 0;
    for (int fd : held) {
      char b;
      const ssize_t n = ::recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) ++closed;
    }
    settle(static_cast<size_t>(c.ownEvicted), static_cast<size_t>(c.networkEvicted),
           static_cast<size_t>(c.tableEvicted));
    const size_t logged = own + network + table;
    const size_t quiet = closed > logged ? closed - logged : 0;
    if (quiet == 0) {
      EXPECT_EQ(own, static_cast<size_t>(c.ownEvicted));
      EXPECT_EQ(network, static_cast<size_t>(c.networkEvicted));
      EXPECT_EQ(table, static_cast<size_t>(c.tableEvicted));
    } else {
      // Each closure the quiet limit made spared at most one eviction; the
      // evictions came long before that limit, so every kind wanted is there.
      EXPECT_LE(own, static_cast<size_t>(c.ownEvicted));
      EXPECT_LE(network, static_cast<size_t>(c.networkEvicted));
      EXPECT_LE(table, static_cast<size_t>(c.tableEvicted));
      EXPECT_EQ(own > 0, c.ownEvicted > 0);
      EXPECT_EQ(network > 0, c.networkEvicted > 0);
      EXPECT_EQ(table > 0, c.tableEvicted > 0);
      EXPECT_GE(logged + quiet, static_cast<size_t>(c.ownEvicted + c.networkEvicted + c.tableEvicted))
          << quiet << " closed quietly";
    }
    EXPECT_EQ(err.find("discarding socket"), std::string::npos) << err.substr(0, 2000);
    for (int fd : held) ::close(fd);
  }
}

// Many addresses hold slots the way an attacker does, with half a TLS
// handshake or the first byte of a head on each connection (or nothing),
// while a logged-in browser keeps an idle connection: whether the addresses
// are 32 of one IPv4 /24, 32 /64s of one IPv6 /48, or 32 IPv4 networks that
// fill the whole table, a new client is served and the browser's idle
// connection stays.  Closing for room takes the attackers' slow connections,
// oldest first, never the logged-in browser's.
TEST(WebPages, ConnectionTableAgainstSlowClients) {
  NEED_NAMESPACE();
  raiseOpenFileLimit();
  std::vector<std::string> oneNetwork, oneSite, manyNetworks;
  for (int i = 1; i <= 32; ++i) {
    const std::string site = "2001:db8:8:" + std::to_string(i) + "::1";
    ASSERT_EQ(test_support::runTool("ip -6 addr add " + site + "/64 dev lo nodad").status, 0);
    oneSite.push_back(site);
    oneNetwork.push_back("127.0.1." + std::to_string(i));
    manyNetworks.push_back("127.0." + std::to_string(i) + ".1");
  }
  const struct {
    const char* name;
    const char* kind;
    const std::vector<std::string>& addresses;
  } cases[] = {
      {"half handshakes from one /24", "hello", oneNetwork},
      {"half handshakes from one /48", "hello", oneSite},
      {"half handshakes from 32 networks", "hello", manyNetworks},
      {"heads under way from one /24", "head", oneNetwork},
      {"heads under way from 32 networks", "head", manyNetworks},
      {"silent connections from 32 networks", "silent", manyNetworks},
  };
  const std::string peer = "/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Server s(true, kSecret);
    const std::string id = loginBySecret(s);
    std::string addresses;
    for (const std::string& a : c.addresses) addresses += " " + a;
    const auto r = test_support::runTool("timeout 120 " + peer + " crowd 8447 " + id + " " + c.kind + addresses);
    EXPECT_EQ(r.out, "new HTTP/1.1 200 OK\nbrowser HTTP/1.1 200 OK\n") << r.out;
    const std::string err = test_support::readFile(s.dir().file("server.err"));
    EXPECT_EQ(err.find("discarding socket"), std::string::npos) << err.substr(0, 2000);
    EXPECT_EQ(err.find("(idle)"), std::string::npos) << err.substr(0, 2000);
  }
}

// 1,100 networks each hold one connection in a stalled TLS handshake, more
// than the table holds; a browser then opens six connections at once for a
// page, as Chromium does.  Its address holds more than each attacker, but
// every one of its six is served: the page before the login, and the
// logged-in browser's page and its images.
TEST(WebPages, BrowsersSixConnectionsUnderManyStalledNetworks) {
  NEED_NAMESPACE();
  raiseOpenFileLimit();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const std::string peer = "/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
  const struct {
    const char* name;
    std::string cookie;
    const char* paths;
  } cases[] = {
      {"the login page", "-", " / /css/style.css /images/company_logo.png /images/indicator.gif / /css/style.css"},
      {"the logged-in pages", id,
       " /summary.html /css/style.css /images/company_logo.png /images/icon_install_upgrade_product_bg.png"
       " /images/icon_add_remove_components_bg.png /images/icon_update_components_bg.png"},
  };
  std::string allServed;
  for (int i = 0; i < 6; ++i) allServed += "HTTP/1.1 200 OK\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = test_support::runTool("timeout 120 " + peer + " handful 8447 " + c.cookie + " 1100" + c.paths);
    EXPECT_EQ(r.out, allServed) << test_support::readFile(s.dir().file("server.err")).substr(0, 3000);
  }
  // A connection the browser opened ahead of its requests has finished its
  // handshake and sent nothing yet: it is older than the stalled handshakes
  // that fill the table after it, and they go first.  (1,100 of them and the
  // spare one: the table of 1,024 makes room 77 times.)
  const auto r = test_support::runTool("timeout 120 " + peer + " spare 8447 " + id + " 1100 77 /summary.html");
  EXPECT_EQ(r.out, "HTTP/1.1 200 OK\n") << test_support::readFile(s.dir().file("server.err")).substr(0, 3000);
}

// A browser that logged in before logs in again with its device cookie, and
// its check is under way (PAM holds it) while a logged-in browser's idle
// connections fill the table and more come: the cookie vouches for the login
// as the session does for the idle ones, so room is made of those, never of
// the waiting login, and it is answered once its check ends.
TEST(WebPages, CookieLoginWaitingForItsCheckIsNotClosedForRoom) {
  NEED_NAMESPACE();
  raiseOpenFileLimit();
  test_support::TempDir pam;
  const std::string user = currentUserName(), password = "Guess-me-n0t";
  const std::string gate = pam.file("held");
  const auto server = serverWithPam(pam, user, password, 2000000, gate);
  if (!server) GTEST_SKIP() << "libpam-wrapper is not installed";
  Server& s = *server;
  const std::string form = "--data 'login=" + user + "&password=" + password + "&login_locale=en_US'";
  const std::string jar = s.dir().file("jar");
  ASSERT_NE(s.fetch("/", form + " -c " + jar).body.find("url=/summary.html"), std::string::npos);
  std::string device, session;
  {
    std::istringstream lines(test_support::readFile(jar));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string f[7];
      for (auto& field : f) fields >> field;
      if (f[5] == "kw_device") device = f[6];
      if (f[5] == "sessionID") session = f[6];
    }
  }
  ASSERT_FALSE(device.empty()) << test_support::readFile(jar);
  ASSERT_FALSE(session.empty()) << test_support::readFile(jar);

  test_support::writeFile(gate, "");
  const size_t before = pamChecks(s);
  auto cookieLogin = std::async(std::launch::async, [&] {
    return test_support::runShell("curl -sk --max-time 120 -o " + s.dir().file("cookie.html") +
                                      " -w '%{http_code}' -H 'Cookie: kw_device=" + device + "' " + form + " '" +
                                      s.url("/") + "'",
                                  false).out;
  });
  for (int i = 0; i < 600 && pamChecks(s) == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(pamChecks(s), before + 1) << "the login's check did not start";

  // 1,100 idle connections of the logged-in browser: the table is full, and
  // room is made some 77 times while the login waits.
  const std::string peer = "/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
  const auto r = test_support::runTool("timeout 300 " + peer + " idle 8447 " + session + " 1100");
  const std::string err = test_support::readFile(s.dir().file("server.err"));
  EXPECT_EQ(cookieLogin.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "ended before its check did";
  ::unlink(gate.c_str());
  EXPECT_EQ(cookieLogin.get(), "200");
  EXPECT_NE(test_support::readFile(s.dir().file("cookie.html")).find("url=/summary.html"), std::string::npos);
  EXPECT_NE(err.find("connection table full, closing a connection of"), std::string::npos) << r.out;
  EXPECT_EQ(err.find("closing a connection of 127.0.0.1 (its request waits)"), std::string::npos)
      << err.substr(0, 3000);
}

// Wrong passwords from 64 addresses at once, under pam_wrapper (a password
// database of the test, PAM's delay of 2 s after a failure): PAM is asked about
// two times a second in all, every guess is answered (late), a new client is
// served at once and the right password from another network logs in within
// two seconds, ahead of the guesses.
TEST(WebPages, GuessesFromManyAddressesStayNearTwoASecond) {
  NEED_NAMESPACE();
  test_support::TempDir pam;
  const std::string password = "Guess-me-n0t", user = currentUserName();
  const auto server = serverWithPam(pam, user, password);
  if (!server) GTEST_SKIP() << "libpam-wrapper is not installed";
  Server& s = *server;
  // The times (seconds of the day) of the PAM checks in the server's log.
  const auto checkTimes = [&] {
    std::vector<double> times;
    const std::string log = s.log();
    const std::regex line("\\[\\d+-\\d+-\\d+ (\\d+):(\\d+):([\\d.]+)\\] DEBUG: checkPassword: PAM service");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
      times.push_back(std::stod((*it)[1]) * 3600 + std::stod((*it)[2]) * 60 + std::stod((*it)[3]));
    return times;
  };
  // The right password works under the wrapper.
  const std::string form = "--data 'login=" + user + "&password=" + password + "&login_locale=en_US'";
  ASSERT_NE(s.fetch("/", form).body.find("url=/summary.html"), std::string::npos);
  const size_t before = checkTimes().size();

  // 64 addresses (127.0.2.1 to .64), each posting wrong passwords one after another for 12 s.
  const std::string script = std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
  auto attack = std::async(std::launch::async, [&] {
    return test_support::runTool("/usr/bin/python3 " + script + " guessers 8447 127.0.2. 64 12 " + user).out;
  });
  // The guesses keep the queue busy: two of them reached PAM.
  for (int i = 0; i < 600 && checkTimes().size() < before + 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_GE(checkTimes().size(), before + 2);
  // A new client is served at once; the right password from another network
  // goes before the guesses from the network that keeps failing: its answer
  // comes within the pause after a failure and its own check, where waiting
  // behind the network's eight queued guesses would take four seconds and
  // more (timed from its request: a loaded machine's TLS handshake is not
  // the queue's time).
  const ServedIn other = fetchTimed(s, "--interface 127.0.0.201");
  EXPECT_EQ(other.code, 200);
  EXPECT_LT(other.seconds, 2);
  const ServedIn in = fetchTimed(s, "--interface 127.0.0.202 " + form, s.dir().file("in.html"));
  EXPECT_EQ(in.code, 200);
  EXPECT_LT(in.answered, 2);
  const std::string page = test_support::readFile(s.dir().file("in.html"));
  EXPECT_NE(page.find("url=/summary.html"), std::string::npos) << page;
  const std::string report = attack.get();
  // PAM checks in the 10 s after the first guess reached PAM.
  const std::vector<double> times = checkTimes();
  ASSERT_GT(times.size(), before) << report;
  size_t during = 0;
  for (size_t i = before; i < times.size(); ++i) during += times[i] < times[before] + 10 ? 1 : 0;
  EXPECT_LE(during, 22u) << report;
  EXPECT_GE(during, 10u) << report;
  // Every guess that was answered was answered as a failed login, none refused unasked.
  EXPECT_EQ(report.rfind("failed ", 0), 0u) << report;
  EXPECT_NE(report.find(" other 0"), std::string::npos) << report;
}

// A failed login is answered once PAM's delay (2 s) is over; a login of its
// client that comes meanwhile waits for the delay, and when its client leaves
// first it is dropped: PAM is never asked for it.
TEST(WebPages, LoginOfAClientThatLeftIsNotChecked) {
  NEED_NAMESPACE();
  test_support::TempDir pam;
  const std::string user = currentUserName();
  const auto server = serverWithPam(pam, user, "Guess-me-n0t");
  if (!server) GTEST_SKIP() << "libpam-wrapper is not installed";
  Server& s = *server;
  const auto checks = [&] { return pamChecks(s); };
  const std::string wrong = "--interface 127.0.3.1 --data 'login=" + user + "&password=wrong&login_locale=en_US'";
  const size_t start = checks();
  auto failed = std::async(std::launch::async, [&] {
    return test_support::runShell("curl -sk --max-time 20 -w ' %{time_total}' " + wrong + " '" + s.url("/") + "'", false).out;
  });
  for (int i = 0; i < 200 && checks() == start; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const size_t before = checks();
  EXPECT_EQ(before, start + 1);
  // The next attempt waits for the delay; its client gives up after half a second.
  EXPECT_NE(s.fetch("/", "--max-time 0.5 " + wrong).code, 200);
  const std::string answer = failed.get();
  EXPECT_NE(answer.find("Unable to log you in"), std::string::npos);
  EXPECT_GT(std::stod(answer.substr(answer.rfind(' ') + 1)), 1.0) << "answered before PAM's delay was over";
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_EQ(checks(), before);
  // A client that stays is answered after the delay.
  EXPECT_NE(s.fetch("/", wrong).body.find("Unable to log you in"), std::string::npos);
  EXPECT_EQ(checks(), before + 1);
}

// A client has two logins at most waiting for their check: while two wait for
// PAM's delay after its failure, another is answered at once, unchecked: 503
// with Retry-After and the login form with the note to try again, without the
// password, and the connection stays for the next request.  PAM's delay is
// long here (8 s), the two that wait are sent before the others (their curl
// traces show it), and the busy ones come while the two still wait: however
// slowly the machine runs the clients.
TEST(WebPages, LoginBeyondTheClientsShareIsAnsweredBusy) {
  NEED_NAMESPACE();
  test_support::TempDir pam;
  const std::string user = currentUserName();
  const auto server = serverWithPam(pam, user, "Guess-me-n0t", 8000000);
  if (!server) GTEST_SKIP() << "libpam-wrapper is not installed";
  Server& s = *server;
  const auto checks = [&] { return pamChecks(s); };
  const std::string client = "--interface 127.0.3.2 ";
  const std::string wrong = client + "--data 'login=" + user + "&password=wrong&login_locale=en_US'";
  const std::string right = client + "--data 'login=" + user + "&password=Guess-me-n0t&login_locale=en_US'";
  // A login posted in the background, answering its status; its trace tells when its form was sent.
  const auto post = [&](const std::string& form, const std::string& name) {
    const std::string curl = "curl -sk --max-time 40 -o /dev/null -w '%{http_code}' --trace-ascii " +
                             s.dir().file(name + ".trace") + " " + form + " '" + s.url("/") + "'";
    return std::async(std::launch::async, [curl] { return test_support::runShell(curl, false).out; });
  };
  const auto sent = [&](const char* name) {
    return test_support::readFile(s.dir().file(std::string(name) + ".trace")).find("=> Send data") != std::string::npos;
  };
  auto failed = post(wrong, "failed");
  for (int i = 0; i < 600 && checks() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(checks(), 1u);
  // Its client's right password, twice: both wait for the delay.
  auto first = post(right, "first"), second = post(right, "second");
  for (int i = 0; i < 600 && !(sent("first") && sent("second")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(sent("first") && sent("second"));
  const Http busy = s.fetch("/", wrong);
  const std::string twice = test_support::runShell(
      "curl -sk --max-time 40 -o /dev/null -w '%{http_code} %{num_connects}\n' " + wrong + " '" + s.url("/") +
          "' --next -sk -o /dev/null -w '%{http_code} %{num_connects}\n' " + wrong + " '" + s.url("/") + "'",
      false).out;
  // Answered while the two taken still wait.
  EXPECT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  EXPECT_EQ(busy.code, 503) << busy.head;
  EXPECT_NE(busy.head.find("\r\nRetry-After: 2\r\n"), std::string::npos) << busy.head;
  EXPECT_NE(busy.body.find(Messages::getMessage("web_login_busy")), std::string::npos) << busy.body;
  EXPECT_NE(busy.body.find("name=\"login\" value=\"" + user + "\""), std::string::npos);
  EXPECT_EQ(busy.body.find("wrong"), std::string::npos);
  EXPECT_EQ(busy.body.find("Unable to log you in"), std::string::npos);
  // Two posts on one connection: curl opens it for the first and keeps it.
  EXPECT_EQ(twice, "503 1\n503 0\n");
  // The three that were taken are checked and answered.
  for (auto* f : {&failed, &first, &second}) EXPECT_EQ(f->get(), "200");
  EXPECT_EQ(checks(), 3u);
}

// A login page takes a small form only; the form pages keep their room, but
// read a form larger than a login's only for the logged-in session: anyone
// else is refused at the head, before any of the body is taken.
TEST(WebPages, BodyCaps) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const auto post = [&](const std::string& path, size_t bytes, const std::string& extra = "") {
    test_support::writeFile(s.dir().file("form"), "login=x&password=" + std::string(bytes, 'a'));
    return s.fetch(path, "--data-binary @" + s.dir().file("form") + " " + extra).code;
  };
  EXPECT_EQ(post("/", 100000), 413);
  EXPECT_EQ(post("/css/style.css", 100000), 413);
  EXPECT_EQ(post("/", 1000), 200);
  EXPECT_EQ(post("/select_components.html", 1000), 200);  // the login page, for a browser without a session
  EXPECT_EQ(post("/select_components.html", 500000), 403);
  EXPECT_EQ(post("/select_components.html", 500000, Server::cookie(id)), 403);  // read, but without the form token
  EXPECT_EQ(post("/select_components.html", 2000000, Server::cookie(id)), 413);
  // The refusal comes at the head; the logged-in session's head waits for its body.
  const std::string peer = "/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
  const struct {
    const char* cookie;
    const char* answer;
  } heads[] = {{"-", "HTTP/1.1 403 Forbidden\n"}, {"aaaaaaaaaaaaaaaaaaaaaaaa", "HTTP/1.1 403 Forbidden\n"},
               {id.c_str(), "waiting\n"}};
  for (const auto& h : heads)
    EXPECT_EQ(test_support::runTool(peer + " headfirst 8447 " + h.cookie + " /cp.html 500000").out, h.answer) << h.cookie;
}

// Bodies in flight hold at most the server's budget for them (64 MiB): 200
// clients at once post forms of 1 MiB (all but the last 100 bytes sent) and
// keep their connections.  Without a session every one is refused at its head
// (403) and the server's memory hardly grows; a logged-in session's get as
// many buffers as the budget holds (64), and the others a 503.  Then the
// clients end their sending side: the requests they cut short are dropped at
// once, with their buffers, not kept until their body deadline.  The memory
// is the web server process's peak resident size while the clients post.
TEST(WebPages, BodiesInFlightAreBounded) {
  NEED_NAMESPACE();
  raiseOpenFileLimit();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  const std::string status = "/proc/" + std::to_string(s.pid()) + "/status";
  const auto kilobytes = [&](const char* field) {
    const std::string text = test_support::readFile(status);
    const size_t at = text.find(field);
    return at == std::string::npos ? -1L : std::atol(text.c_str() + at + std::strlen(field) + 1);
  };
  const std::string peer = "/usr/bin/python3 " + std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
  const struct {
    const char* name;
    std::string cookie;
    const char* answers;
    long mostKilobytes;  // the peak's growth over the resident size before
  } cases[] = {
      {"without a session", "-", "403 200 503 0 waiting 0 other 0\ndropped 0 of 0\n", 40 * 1024},
      {"logged in", id, "403 0 503 136 waiting 64 other 0\ndropped 64 of 64\n", 64 * 1024 + 40 * 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::writeFile("/proc/" + std::to_string(s.pid()) + "/clear_refs", "5");  // the peak starts anew
    const long before = kilobytes("VmRSS:");
    const auto r = test_support::runTool("timeout 120 " + peer + " bodies 8447 " + c.cookie +
                                         " /select_components.html 1048576 1048476 200");
    const long peak = kilobytes("VmHWM:");
    EXPECT_EQ(r.out, c.answers);
    EXPECT_LT(peak - before, c.mostKilobytes) << "peak " << peak << " kB, before " << before << " kB";
  }
  // Nothing of it is left behind: a new client is served.
  EXPECT_EQ(s.fetch("/").code, 200);
}
