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
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace embhttp_test {

class Server {
 public:
  // Runs kw-embhttp TOOL-ARGS -- SERVER-ARGS in dir; waits for `listeners` lines.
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
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Own process group, so that stop() also ends a server started behind a wrapper shell.
      ::setpgid(0, 0);
      if (::chdir(dir.c_str()) != 0) ::_exit(126);
      ::dup2(out[1], 1);
      int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(err, 2);
      ::close(out[0]);
      ::close(out[1]);
      ::close(err);
      std::vector<char*> argv;
      for (auto& w : words) argv.push_back(&w[0]);
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::setpgid(pid_, pid_);  // both sides set it, so the group exists whichever runs first
    ::close(out[1]);
    std::string text;
    char buf[256];
    while (static_cast<int>(ports_.size()) < listeners) {
      pollfd p{out[0], POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0) break;
      ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
      size_t nl;
      while ((nl = text.find('\n')) != std::string::npos) {
        std::string line = text.substr(0, nl);
        text.erase(0, nl + 1);
        if (line.rfind("listening ", 0) == 0) ports_.push_back(std::stoi(line.substr(10)));
      }
    }
    ::close(out[0]);
  }
  ~Server() { stop(); }
  int stop() {
    if (pid_ <= 0) return status_;
    ::kill(-pid_, SIGTERM);
    int st = 0;
    ::waitpid(pid_, &st, 0);
    pid_ = -1;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return status_;
  }
  int port(size_t i = 0) const { return i < ports_.size() ? ports_[i] : -1; }
  pid_t pid() const { return pid_; }
  std::string err() const { return test_support::readFile(errFile_); }
  // User plus system CPU time of the server so far, in clock ticks.
  long cpuTicks() const {
    std::string stat = test_support::readFile("/proc/" + std::to_string(pid_) + "/stat");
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
    std::string status = test_support::readFile("/proc/" + std::to_string(pid_) + "/status");
    size_t p = status.find("Threads:");
    return p == std::string::npos ? -1 : std::stoi(status.substr(p + 8));
  }

 private:
  std::string errFile_;
  pid_t pid_ = -1;
  int status_ = -1;
  std::vector<int> ports_;
};

struct Reply {
  std::string bytes;
  bool closed = false;  // the server closed the connection
};

// Connects (IPv4 from `source`, or ::1 when ipv6), sends the request bytes in
// parts with `pauseMs` between them, optionally half-closes, and reads until
// the server closes or nothing came for `idleMs`.
inline Reply exchange(int port, const std::vector<std::string>& parts, int idleMs = 500, const char* source = nullptr,
                      bool halfClose = false, bool ipv6 = false, int pauseMs = 0) {
  Reply r;
  int s = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
  if (ipv6) {
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_port = htons(static_cast<uint16_t>(port));
    a.sin6_addr = in6addr_loopback;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(s);
      r.closed = true;
      return r;
    }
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
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(s);
      r.closed = true;
      return r;
    }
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
