#pragma once
// Starts build/bin/kw-embhttp for a test and talks to it over raw loopback sockets.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/Process.h"
#include "support/TestSupport.h"

namespace embhttp_test {

class Server {
 public:
  // Runs kw-embhttp TOOL-ARGS -- SERVER-ARGS in dir (in a process group of its
  // own, so that stop() also ends a server started behind a wrapper shell);
  // waits for `listeners` lines.
  Server(const std::vector<std::string>& toolArgs, const std::vector<std::string>& serverArgs, const std::string& dir,
         int listeners = 1, const std::string& wrapper = "")
      : errFile_(dir + "/.server-stderr") {
    std::vector<std::string> words;
    if (!wrapper.empty()) {
      words = {"/bin/sh", "-c", wrapper + " \"$0\" \"$@\"", std::string(KW_BIN_DIR) + "/kw-embhttp"};
    } else {
      words = {std::string(KW_BIN_DIR) + "/kw-embhttp"};
    }
    words.insert(words.end(), toolArgs.begin(), toolArgs.end());
    words.push_back("--");
    words.insert(words.end(), serverArgs.begin(), serverArgs.end());
    test_support::ProcessSetup setup;
    setup.errorFile = errFile_;
    setup.directory = dir;
    setup.ownProcessGroup = true;
    setup.endSignal = SIGTERM;
    try {
      process_ = std::make_unique<test_support::Process>(words, setup);
    } catch (const std::exception&) {
      return;  // no ports: the test's checks fail
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (static_cast<int>(ports_.size()) < listeners) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      if (left <= 0) break;
      const std::string line = process_->readLine(static_cast<int>(left));
      if (line.empty()) break;
      if (line.rfind("listening ", 0) == 0) ports_.push_back(std::stoi(line.substr(10)));
    }
  }
  ~Server() { stop(); }
  // Ends the server: its exit code, -1 when a signal ended it.
  int stop() {
    if (!process_) return status_;
    process_->end();
    const int status = process_->status();
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    process_.reset();
    return status_;
  }
  int port(size_t i = 0) const { return i < ports_.size() ? ports_[i] : -1; }
  pid_t pid() const { return process_ ? process_->pid() : -1; }
  std::string err() const { return test_support::readFile(errFile_); }
  // User plus system CPU time of the server so far, in clock ticks.
  long cpuTicks() const {
    std::string stat = test_support::readFile("/proc/" + std::to_string(pid()) + "/stat");
    size_t p = stat.rfind(')');
    std::vector<std::string> f;
    std::string cur;
    for (size_t i = p + 2; i < stat.size(); ++i) {
      if (stat[i] == ' ') {
        f.push_back(cur);
        cur.clear();
      } else {
        cur += stat[i];
      }
    }
    return f.size() > 12 ? std::stol(f[11]) + std::stol(f[12]) : -1;
  }
  int threads() const {
    std::string status = test_support::readFile("/proc/" + std::to_string(pid()) + "/status");
    size_t p = status.find("Threads:");
    return p == std::string::npos ? -1 : std::stoi(status.substr(p + 8));
  }

 private:
  std::string errFile_;
  std::unique_ptr<test_support::Process> process_;
  int status_ = -1;
  std::vector<int> ports_;
};

struct Reply {
  std::string bytes;
  bool closed = false;  // the server closed the connection
};

// A client socket connected to the server on loopback: IPv4 (from `source`
// when given) or ::1 when ipv6; a small `rcvbuf` makes a slow reader.  -1 when
// the connection is refused.
inline int connectLoopback(int port, const char* source = nullptr, bool ipv6 = false, int rcvbuf = 0) {
  const int s = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
  if (rcvbuf > 0) ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
  int rc;
  if (ipv6) {
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_port = htons(static_cast<uint16_t>(port));
    a.sin6_addr = in6addr_loopback;
    rc = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  } else {
    if (source) {
      sockaddr_in b{};
      b.sin_family = AF_INET;
      inet_pton(AF_INET, source, &b.sin_addr);
      ::bind(s, reinterpret_cast<sockaddr*>(&b), sizeof b);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    rc = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  if (rc != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// Connects (IPv4 from `source`, or ::1 when ipv6), sends the request bytes in
// parts with `pauseMs` between them, optionally half-closes, and reads until
// the server closes or nothing came for `idleMs`.
inline Reply exchange(int port, const std::vector<std::string>& parts, int idleMs = 500, const char* source = nullptr,
                      bool halfClose = false, bool ipv6 = false, int pauseMs = 0) {
  Reply r;
  const int s = connectLoopback(port, source, ipv6);
  if (s < 0) {
    r.closed = true;
    return r;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    size_t off = 0;
    while (off < parts[i].size()) {
      ssize_t n = ::send(s, parts[i].data() + off, parts[i].size() - off, MSG_NOSIGNAL);
      if (n <= 0) break;
      off += static_cast<size_t>(n);
    }
  }
  if (halfClose) ::shutdown(s, SHUT_WR);
  char buf[65536];
  for (;;) {
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, idleMs) <= 0) break;
    ssize_t n = ::recv(s, buf, sizeof buf, 0);
    if (n <= 0) {
      r.closed = true;
      break;
    }
    r.bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(s);
  return r;
}

inline Reply exchange(int port, const std::string& request, int idleMs = 500) {
  return exchange(port, std::vector<std::string>{request}, idleMs);
}

// The status lines of a byte stream of answers.
inline std::vector<std::string> statusLines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t p = 0;
  while ((p = bytes.find("HTTP/1.1 ", p)) != std::string::npos) {
    size_t e = bytes.find("\r\n", p);
    out.push_back(bytes.substr(p, e - p));
    p = e;
  }
  return out;
}

}  // namespace embhttp_test
