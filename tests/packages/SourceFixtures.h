#pragma once
// Fixtures for the package-source tests: rpm packages built with rpmbuild, a
// private rpm database reached through a test HOME, a static http server on
// 127.0.0.1, and the private namespaces these tests run in (the sources use
// fixed names under /tmp and the progress segment).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"
#include "support/IsolatedMain.h"

using test_support::TempDir;

namespace srcfix {

inline int sh(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string q(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct RpmSpec {
  std::string name;
  std::string version = "1.0";
  std::string release = "1";
  std::vector<std::string> files;  // absolute paths packaged as small files
  std::vector<std::string> requires_;
  std::vector<std::string> provides;
};

// Builds a noarch rpm under dir and gives its path.
inline std::string buildRpm(const TempDir& dir, const RpmSpec& spec) {
  std::string top = dir / ("rpmbuild-" + spec.name);
  std::string specFile = dir / (spec.name + ".spec");
  std::ofstream out(specFile);
  out << "Name: " << spec.name << "\nVersion: " << spec.version << "\nRelease: " << spec.release
      << "\nSummary: test\nLicense: none\nBuildArch: noarch\n";
  for (const auto& r : spec.requires_) out << "Requires: " << r << "\n";
  for (const auto& p : spec.provides) out << "Provides: " << p << "\n";
  out << "%description\ntest\n%install\n";
  for (const auto& f : spec.files)
    out << "mkdir -p %{buildroot}$(dirname " << f << ")\necho " << spec.name << " > %{buildroot}" << f << "\n";
  out << "%files\n";
  for (const auto& f : spec.files) out << f << "\n";
  out.close();
  std::string cmd = "rpmbuild -bb --quiet --define " + q("_topdir " + top) + " --define '_build_id_links none' " +
                    "--define '__os_install_post %{nil}' " + q(specFile) + " >/dev/null 2>&1";
  if (sh(cmd) != 0) return "";
  std::string rpm = top + "/RPMS/noarch/" + spec.name + "-" + spec.version + "-" + spec.release + ".noarch.rpm";
  return rpm;
}

// A HOME whose .rpmmacros points rpm at a private database.
struct PrivateRpmDb {
  explicit PrivateRpmDb(const TempDir& dir) : home(dir / "home"), db(dir / "rpmdb") {
    sh("mkdir -p " + q(home) + " " + q(db));
    std::ofstream(home + "/.rpmmacros") << "%_dbpath " << db << "\n";
    oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    sh("rpm --initdb");
  }
  ~PrivateRpmDb() { setenv("HOME", oldHome.c_str(), 1); }
  bool install(const std::string& rpm) { return sh("rpm -i --justdb --nodeps --noscripts " + q(rpm) + " 2>/dev/null") == 0; }
  bool erase(const std::string& name) { return sh("rpm -e --justdb --nodeps --noscripts " + q(name) + " 2>/dev/null") == 0; }
  std::string home, db, oldHome;
};

// python3's http.server on 127.0.0.1 serving a directory, for the test's life.
class HttpServer {
 public:
  explicit HttpServer(const std::string& root) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    close(s);
    pid = fork();
    if (pid == 0) {
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      if (!std::getenv("KW_TEST_SERVER_STDERR")) dup2(devnull, 2);
      std::string p = std::to_string(port);
      execl("/usr/bin/python3", "python3", "-m", "http.server", p.c_str(), "--bind", "127.0.0.1", "--directory",
            root.c_str(), (char*)nullptr);
      _exit(127);
    }
    // A loaded machine can take seconds to start python; wait up to 30 s.
    for (int i = 0; i < 1200; ++i) {
      int c = socket(AF_INET, SOCK_STREAM, 0);
      bool up = connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      close(c);
      if (up) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
  ~HttpServer() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  int port = 0;
  pid_t pid = -1;
};

}  // namespace srcfix

#define REQUIRE_ISOLATED() \
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces"
