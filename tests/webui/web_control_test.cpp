// The web server child, the one-time secret and the web interface's own
// certificate, in a private mount namespace with its own /tmp (the back
// end's socket) and its own /root (the certificate's home).

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "driver/Driver.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"
#include "webui/SelfSignedCertificate.h"
#include "webui/WebServerControl.h"
#include "webui/WebUiTransport.h"

namespace {

#define NEEDS_NAMESPACE() \
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private /tmp and /root"

struct ServerMain {
  explicit ServerMain(WebServerControl::server_main_t body) {
    WebServerControl::serverMain = body;
    WebServerControl::startCheckSeconds = 1;
  }
  ~ServerMain() {
    WebServerControl::serverMain = nullptr;
    WebServerControl::startCheckSeconds = 2;
  }
};

bool socketAccepts() {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", WebUiTransport::socketPath().c_str());
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

// A web server that cannot start ends its process by exit(), as the server
// library does: the back end's socket must survive the child's static
// clean-up, and the start fails after the check's wait.
TEST(WebServerChild, EndingByExitLeavesTheBackEndsSocket) {
  NEEDS_NAMESPACE();
  WebUiTransport server(WebUiTransport::SERVER);
  ServerMain body([](int, const std::string&, const std::string&, const std::string&) -> int { std::exit(1); });
  WebServerControl control;
  const auto start = std::chrono::steady_clock::now();
  try {
    control.forkWebServer("", "", "");
    ADD_FAILURE() << "the start did not fail";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Can't start build-in web-server\n");
    EXPECT_EQ(e.errorClass, 4);
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_EQ(::access(WebUiTransport::socketPath().c_str(), F_OK), 0) << "the child removed the back end's socket";
  EXPECT_TRUE(socketAccepts());
}

// The child makes its own client and reaches the parent's server.
TEST(WebServerChild, AsksTheBackEndThroughItsOwnClient) {
  NEEDS_NAMESPACE();
  WebUiTransport server(WebUiTransport::SERVER);
  ServerMain body([](int port, const std::string& certificate, const std::string&, const std::string&) -> int {
    WebUiTransport client(WebUiTransport::CLIENT);
    const std::string answer =
        client.request("<request><command value=\"ping\" port=\"" + std::to_string(port) + "\" cert=\"" +
                       certificate + "\"/></request>");
    test_support::writeFile("/tmp/child.answer", answer);
    return 0;
  });
  WebServerControl control;
  control.forkWebServer("/x.pem", "", "");
  EXPECT_GT(control.pid(), 0);
  ASSERT_TRUE(server.waitCommand());
  EXPECT_EQ(server.getCommand(), "<request><command value=\"ping\" port=\"8447\" cert=\"/x.pem\"/></request>");
  server.sendAnswer(std::string("<kitwright status=\"ok\"/>"));
  for (int i = 0; i < 100 && test_support::readFile("/tmp/child.answer").empty(); ++i) ::usleep(50000);
  EXPECT_EQ(test_support::readFile("/tmp/child.answer"), "<kitwright status=\"ok\"/>");
  EXPECT_TRUE(control.stopWebServer());
  EXPECT_EQ(control.pid(), -1);
  EXPECT_EQ(::access(WebUiTransport::socketPath().c_str(), F_OK), 0);
}

TEST(WebSecret, TwentyLettersEveryLetterAndTwoSecretsDiffer) {
  std::set<std::string> secrets;
  std::set<char> letters;
  for (int i = 0; i < 200; ++i) {
    driver::makeWebSecret();
    const std::string secret = getEnv("WEB_SECRET");
    ASSERT_TRUE(std::regex_match(secret, std::regex("[a-z]{20}"))) << secret;
    secrets.insert(secret);
    letters.insert(secret.begin(), secret.end());
  }
  EXPECT_EQ(secrets.size(), 200u) << "secrets made within one second repeat";
  EXPECT_EQ(letters.size(), 26u);
}

struct Certificate {
  std::string text, serial;
  long validSeconds = -1;
  explicit Certificate(const std::string& path) {
    text = test_support::runTool("openssl x509 -noout -text -in " + path).out;
    serial = test_support::runTool("openssl x509 -noout -serial -in " + path).out;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return;
    X509* x = PEM_read_X509(f, nullptr, nullptr, nullptr);  // after the key
    std::fclose(f);
    if (!x) return;
    int days = 0, seconds = 0;
    if (ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(x), X509_get0_notAfter(x)) == 1)
      validSeconds = days * 86400L + seconds;
    X509_free(x);
  }
};

TEST(WebCertificate, MadeOnceKeyFirstPrivateAndDistinct) {
  NEEDS_NAMESPACE();
  const std::string pem = "/root/.kitwright/kitwright.pem";
  const mode_t old = ::umask(0);
  const std::string path = SelfSignedCertificate().getPath();
  ::umask(old);
  ASSERT_EQ(path, pem);
  struct stat st;
  ASSERT_EQ(::stat(pem.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  const std::string body = test_support::readFile(pem);
  EXPECT_EQ(body.rfind("-----BEGIN PRIVATE KEY-----", 0), 0u) << body.substr(0, 40);
  EXPECT_LT(body.find("PRIVATE KEY-----"), body.find("-----BEGIN CERTIFICATE-----"));

  const Certificate first(pem);
  for (const char* shown : {"Version: 3 (0x2)", "Public-Key: (2048 bit)", "Signature Algorithm: sha256WithRSAEncryption",
                            "Exponent: 65537", "CN = Korvu Installer"})
    EXPECT_NE(first.text.find(shown), std::string::npos) << shown << "\n" << first.text;
  EXPECT_EQ(first.validSeconds, 31536000L);
  // A positive 64-bit serial: sixteen hex digits, the top bit clear.
  EXPECT_TRUE(std::regex_match(first.serial, std::regex("serial=[0-7][0-9A-F]{15}\n"))) << first.serial;

  // A second start reuses the file.
  EXPECT_EQ(SelfSignedCertificate().getPath(), pem);
  EXPECT_EQ(test_support::readFile(pem), body);

  // A new generation is a new key with a new serial.
  ASSERT_EQ(::unlink(pem.c_str()), 0);
  SelfSignedCertificate().getPath();
  const Certificate second(pem);
  EXPECT_NE(second.serial, first.serial);
  EXPECT_NE(test_support::readFile(pem), body);
  ::unlink(pem.c_str());
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"})
                          .withTmpfs("/tmp", "size=16m")
                          .withTmpfs("/root", "mode=0700,size=16m"));
