#pragma once
// The web server process (build/bin/kw-webpages) on its fixed port 8447 with
// the fake back end (tests/web/fake_backend.js) on a socket in the server's
// temporary directory (KW_WEB_UI_SOCKET tells kw-webpages where), for tests
// that run in private namespaces; curl as the browser.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "support/Process.h"
#include "support/TestSupport.h"

namespace webpages {

struct Http {
  int code = 0;
  std::string head;  // status line and headers
  std::string body;
  // The value of the first header of that name (case-insensitive), "" when absent.
  std::string header(const std::string& name) const {
    std::string lower = head, want = name + ":";
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : want) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = lower.find("\n" + want);
    if (at == std::string::npos) return "";
    at += 1 + want.size();
    const size_t end = head.find_first_of("\r\n", at);
    std::string v = head.substr(at, end - at);
    return v.substr(v.find_first_not_of(' ') == std::string::npos ? v.size() : v.find_first_not_of(' '));
  }
  // "sessionID=ID" from Set-Cookie, "" when none.
  std::string cookieId() const {
    const std::string c = header("Set-Cookie");
    if (c.rfind("sessionID=", 0) != 0) return "";
    return c.substr(10, c.find(';') - 10);
  }
};

class Server {
 public:
  // tls: a test certificate; secret: WEB_SECRET ("" unset); key: the
  // certificate's key as openssl req -newkey takes it (the web mode makes RSA
  // keys); serverArgs: more arguments of kw-webpages; directory: its working
  // directory ("": the test's own).
  explicit Server(bool tls = true, const std::string& secret = "", bool withBackend = true,
                  const std::string& key = "ec -pkeyopt ec_paramgen_curve:prime256v1",
                  const std::vector<std::string>& serverArgs = {}, const std::string& directory = "")
      : tls_(tls) {
    ::setenv("KW_WEB_UI_SOCKET", dir_.file("backend.socket").c_str(), 1);
    ::system(("cp " + std::string(KW_TEST_DATA) + "/web/*.xml " + answers_.path()).c_str());
    if (withBackend) startBackend();
    if (tls) {
      const auto r = test_support::runTool(
          "openssl req -x509 -newkey " + key + " -nodes -days 2 -subj /CN=localhost "
          "-keyout " + dir_.file("key.pem") + " -out " + dir_.file("cert.pem") + " && cat " + dir_.file("cert.pem") +
          " " + dir_.file("key.pem") + " > " + dir_.file("server.pem"));
      if (r.status != 0) throw std::runtime_error("openssl: " + r.out);
    }
    if (secret.empty())
      ::unsetenv("WEB_SECRET");
    else
      ::setenv("WEB_SECRET", secret.c_str(), 1);
    std::vector<std::string> argv{std::string(KW_BIN_DIR) + "/kw-webpages"};
    if (tls) argv.insert(argv.end(), {"--cert", dir_.file("server.pem")});
    argv.insert(argv.end(), serverArgs.begin(), serverArgs.end());
    test_support::ProcessSetup setup;
    setup.pipeOutput = false;
    setup.errorFile = dir_.file("server.err");
    setup.endSignal = SIGTERM;
    setup.directory = directory;
    server_ = std::make_unique<test_support::Process>(argv, setup);
    if (!test_support::waitForPort(8447)) throw std::runtime_error("kw-webpages did not listen");
  }

  void startBackend() {
    test_support::ProcessSetup setup;
    setup.endSignal = SIGTERM;
    setup.graceMs = 0;
    backend_ = std::make_unique<test_support::Process>(
        std::vector<std::string>{"node", std::string(KW_SOURCE_DIR) + "/tests/web/fake_backend.js", "--socket",
                                 dir_.file("backend.socket"), "--answers", answers_.path(), "--record",
                                 dir_.file("record")},
        setup);
    if (backend_->readLine() != "ready") throw std::runtime_error("fake back end did not start");
  }
  void stopBackend() { backend_.reset(); }

  // The answer the fake back end gives to a command from now on.
  void answer(const std::string& command, const std::string& xml) { answers_.write(command + ".xml", xml); }
  // Every request the back end got, one JSON line each.
  std::string recorded() const { return test_support::TempDir::read(dir_.file("record")); }
  std::string log() const { return test_support::TempDir::read("/tmp/kw-webpages.log"); }

  // curl as a browser: extra arguments go before the address.
  // The server's address of a path.
  std::string url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:8447" + path;
  }
  Http fetch(const std::string& path, const std::string& extra = "") const {
    const std::string url = this->url(path);
    ::unlink(dir_.file("head").c_str());  // curl leaves the file as it was for an empty body
    ::unlink(dir_.file("body").c_str());
    const auto r = test_support::runShell("curl -sk --path-as-is --max-time 20 -D " + dir_.file("head") + " -o " +
                                              dir_.file("body") + " -w '%{http_code}' " + extra + " '" + url + "'",
                                          false);
    Http h;
    h.code = std::atoi(r.out.c_str());
    h.head = test_support::TempDir::read(dir_.file("head"));
    h.body = test_support::TempDir::read(dir_.file("body"));
    return h;
  }
  // The cookie header argument for an id.
  static std::string cookie(const std::string& id) { return "-H 'Cookie: sessionID=" + id + "'"; }
  const test_support::TempDir& dir() const { return dir_; }
  pid_t pid() const { return server_->pid(); }

 private:
  bool tls_;
  test_support::TempDir dir_, answers_;
  std::unique_ptr<test_support::Process> backend_, server_;
};

// The one-time secret the tests start the server with.
constexpr char kSecret[] = "abcdefghijklmnopqrst";

// Logs in with the one-time secret; the logged-in session's id.
inline std::string loginBySecret(const Server& s) {
  const Http first = s.fetch("/");
  const Http in = s.fetch(std::string("/?secret=") + kSecret, Server::cookie(first.cookieId()));
  EXPECT_EQ(in.code, 303) << in.head;
  return in.cookieId();
}

// The back end's record of requests (JSON lines) with its escaped quotes
// plain, so that a test looks for the XML it sent as written.
inline std::string plain(std::string text) {
  for (size_t at = text.find("\\\""); at != std::string::npos; at = text.find("\\\"", at + 1)) text.replace(at, 2, "\"");
  return text;
}

// The form token in a page, "" when it has none.
inline std::string csrfToken(const std::string& body) {
  std::smatch m;
  return std::regex_search(body, m, std::regex("name=\"csrf_token\" value=\"([0-9a-f-]{36})\"")) ? m[1].str() : "";
}

}  // namespace webpages

// The server's fixed port and socket need a private namespace.
#define NEED_NAMESPACE() \
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces"
