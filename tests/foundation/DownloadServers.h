#pragma once
// Test helper: real servers on 127.0.0.1 for the download tests, started by the
// test and ended by the destructors: python3's http.server (plain or with TLS
// on a self-signed certificate), pyftpdlib and tinyproxy with BasicAuth.

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/TestSupport.h"

using test_support::TempDir;

namespace testservers {

using test_support::canConnect;
using test_support::freePort;

inline const char* python() { return "/usr/bin/python3"; }
inline std::string script(const std::string& name) { return std::string(KW_TEST_DATA) + "/download/" + name; }

// One server process, killed with the test suite that started it; with
// readPort its first output line is its port.
class Process {
 public:
  Process(const std::vector<std::string>& args, bool readPort, int knownPort = 0)
      : process_(args, setup()), port(knownPort) {
    if (readPort) port = std::atoi(process_.readLine().c_str());
    if (!test_support::waitForPort(port)) throw std::runtime_error("server did not start: " + args[0] + " " + args[1]);
    pid = process_.pid();
  }

 private:
  static test_support::ProcessSetup setup() {
    test_support::ProcessSetup s;
    s.endsWithTest = true;
    return s;
  }
  test_support::Process process_;

 public:
  int port = 0;
  pid_t pid = -1;
};

// python3 http.server with the paths of httpserver.py, serving dir's "docroot".
class Http {
 public:
  explicit Http(bool tls = false) {
    std::string docroot = dir / "docroot";
    ::mkdir(docroot.c_str(), 0755);
    std::vector<std::string> args{python(), script("httpserver.py"), docroot, dir / "requests.log"};
    if (tls) {
      std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                        (dir / "key.pem") + " -out " + (dir / "cert.pem") + " 2>/dev/null";
      if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl req failed");
      args.push_back(dir / "cert.pem");
      args.push_back(dir / "key.pem");
    }
    server = std::make_unique<Process>(args, true);
    url = std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(server->port) + "/";
  }
  // Puts a file into the served tree (under /files/).
  void put(const std::string& name, const std::string& content) {
    std::string p = dir / ("docroot/" + name);
    std::string d = p.substr(0, p.rfind('/'));
    std::system(("mkdir -p '" + d + "'").c_str());
    std::ofstream(p, std::ios::binary) << content;
  }
  // The logged requests: "path TAB Via" lines.
  std::vector<std::string> requests() const { return test_support::readLines(dir / "requests.log"); }

  TempDir dir;
  std::unique_ptr<Process> server;
  std::string url;
};

// Anonymous pyftpdlib server over dir.
class Ftp {
 public:
  Ftp() : server({python(), script("ftpserver.py"), dir.path()}, true) {
    url = "ftp://127.0.0.1:" + std::to_string(server.port) + "/";
  }
  TempDir dir;
  Process server;
  std::string url;
};

// tinyproxy that asks for BasicAuth user and password.
class Proxy {
 public:
  Proxy(const std::string& user, const std::string& password) {
    port = freePort();
    std::ofstream(dir / "tinyproxy.conf") << "Port " << port << "\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\n"
                                          << "BasicAuth " << user << " " << password << "\nAllow 127.0.0.1\n"
                                          << "LogLevel Info\nLogFile \"" << (dir / "tinyproxy.log") << "\"\n"
                                          << "PidFile \"" << (dir / "tinyproxy.pid") << "\"\n";
    server = std::make_unique<Process>(std::vector<std::string>{"/usr/bin/tinyproxy", "-d", "-c", dir / "tinyproxy.conf"},
                                       false, port);
  }
  TempDir dir;
  int port = 0;
  std::unique_ptr<Process> server;
};

}  // namespace testservers
