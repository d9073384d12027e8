#pragma once
// Test helper: real servers on 127.0.0.1 for the download tests, started by the
// test and ended by the destructors: python3's http.server (plain or with TLS
// on a self-signed certificate), pyftpdlib and tinyproxy with BasicAuth.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"

namespace testservers {

inline const char* python() { return "/usr/bin/python3"; }
inline std::string script(const std::string& name) { return std::string(KW_TEST_DATA) + "/download/" + name; }

inline bool canConnect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

inline int freePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// One server process; with readPort its first output line is its port.
class Process {
 public:
  Process(const std::vector<std::string>& args, bool readPort, int knownPort = 0) : port(knownPort) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::dup2(fds[1], 1);
      ::close(fds[0]);
      ::close(fds[1]);
      std::vector<char*> argv;
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    out = fds[0];
    if (readPort) {
      std::string line;
      char c;
      pollfd p{out, POLLIN, 0};
      while (::poll(&p, 1, 30000) == 1 && ::read(out, &c, 1) == 1 && c != '\n') line += c;
      port = std::atoi(line.c_str());
    }
    // A loaded machine can take seconds to start python; wait up to 30 s.
    for (int i = 0; i < 1200 && port > 0 && !canConnect(port); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (port <= 0 || !canConnect(port)) throw std::runtime_error("server did not start: " + args[0] + " " + args[1]);
  }
  ~Process() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(out);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  int port = 0;
  pid_t pid = -1;
  int out = -1;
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
  std::vector<std::string> requests() const {
    std::vector<std::string> lines;
    std::ifstream in(dir / "requests.log");
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  TempDir dir;
  std::unique_ptr<Process> server;
  std::string url;
};

// Anonymous pyftpdlib server over dir.
class Ftp {
 public:
  Ftp() : server({python(), script("ftpserver.py"), dir.path}, true) {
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
