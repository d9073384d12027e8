#pragma once
// Another program started by a test: an argument vector (no shell between),
// pipes on the streams the test asks for, and at the end of the object its
// end and its reaping, so that a test leaves nothing running.  The servers of
// the tests (HTTP with or without TLS, FTP, the proxy, the HTTP server's own
// tool), the Python peers and the tool runners are built on it, as are the
// loopback helpers below (a free port, waiting until a port accepts).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

// Whether something accepts connections on the loopback port.
inline bool canConnect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// A loopback port that was free a moment ago.
inline int freePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Waits until the port accepts; false after `seconds` (a loaded machine can
// take seconds to start an interpreter).
inline bool waitForPort(int port, int seconds = 30) {
  if (port <= 0) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!canConnect(port)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return true;
}

struct ProcessSetup {
  bool pipeInput = false;        // standard input from the test (otherwise the test's own)
  bool pipeOutput = true;        // standard output to the test (otherwise the test's own)
  std::string errorFile;         // standard error into this file ("": the test's own)
  std::string directory;         // working directory ("": the test's own)
  bool ownProcessGroup = false;  // the end signal reaches the whole group (a server behind a wrapper shell)
  int endSignal = SIGKILL;       // how the end asks the program to go
  int graceMs = 0;               // how long the program may take to go by itself after its input closes
  bool endsWithTest = false;     // killed when the thread that started it ends (servers of a test suite)
};

class Process {
 public:
  // Starts argv[0] (looked up in PATH when it holds no slash); throws when it
  // cannot be started.
  explicit Process(std::vector<std::string> argv, ProcessSetup setup = ProcessSetup()) : setup_(std::move(setup)) {
    if (argv.empty()) throw std::runtime_error("no program to start");
    int in[2] = {-1, -1}, out[2] = {-1, -1}, ready[2];
    if ((setup_.pipeInput && ::pipe2(in, O_CLOEXEC) != 0) || (setup_.pipeOutput && ::pipe2(out, O_CLOEXEC) != 0) ||
        ::pipe2(ready, O_CLOEXEC) != 0)
      throw std::runtime_error("pipe");
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(&a[0]);
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls from here on; a failure is reported
      // through `ready` as an errno value.
      int err = 0;
      if (setup_.ownProcessGroup) ::setpgid(0, 0);
      if (setup_.endsWithTest) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
      }
      if (in[0] >= 0) ::dup2(in[0], 0);
      if (out[1] >= 0) ::dup2(out[1], 1);
      if (!setup_.errorFile.empty()) {
        int fd = ::open(setup_.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::dup2(fd, 2) < 0) err = errno;
      }
      if (!err && !setup_.directory.empty() && ::chdir(setup_.directory.c_str()) != 0) err = errno;
      if (!err) {
        ::execvp(args[0], args.data());
        err = errno;
      }
      ssize_t ignored = ::write(ready[1], &err, sizeof err);
      (void)ignored;
      ::_exit(127);
    }
    if (setup_.ownProcessGroup && pid_ > 0) ::setpgid(pid_, pid_);  // whichever side runs first
    ::close(ready[1]);
    for (int fd : {in[0], out[1]})
      if (fd >= 0) ::close(fd);
    input_ = in[1];
    output_ = out[0];
    int err = 0;
    const bool failed = pid_ < 0 || ::read(ready[0], &err, sizeof err) == static_cast<ssize_t>(sizeof err);
    ::close(ready[0]);
    if (failed) {
      end();
      throw std::runtime_error("cannot start " + argv[0] + ": " + std::to_string(err));
    }
  }
  ~Process() { end(); }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  int outputFd() const { return output_; }

  // One line of standard output without its end; "" at the end of output or
  // when no line came within the time.
  std::string readLine(int timeoutMs = 30000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const size_t nl = buffer_.find('\n');
      if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      const int got = left.count() > 0 ? fill(static_cast<int>(left.count())) : -1;
      if (got == 0) {
        std::string rest;  // the last line, without an end
        rest.swap(buffer_);
        return rest;
      }
      if (got < 0) return "";
    }
  }
  // Everything the program still writes, up to the end of its output.
  std::string readAll() {
    while (fill(-1) > 0) {
    }
    std::string all;
    all.swap(buffer_);
    return all;
  }

  void write(const std::string& s) {
    if (::write(input_, s.data(), s.size()) != static_cast<ssize_t>(s.size())) throw std::runtime_error("write");
  }
  void closeInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  // Closes the input and waits for the program to end by itself: its exit
  // code, or 128 + the signal that ended it.
  int wait() {
    closeInput();
    while (!reaped()) {
      int st = 0;
      if (::waitpid(pid_, &st, 0) == pid_) status_ = st;
      else if (errno != EINTR) break;
    }
    return exitCode();
  }

  // Ends the program (its input closed, the grace time, then the end signal)
  // and reaps it; the wait status, or -1 when there was nothing to reap.
  int end() {
    if (pid_ > 0 && !reaped()) {
      closeInput();
      for (int waited = 0; waited < setup_.graceMs && !reaped(); waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!reaped()) {
        ::kill(setup_.ownProcessGroup ? -pid_ : pid_, setup_.endSignal);
        int st = 0;
        while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
        }
        status_ = st;
      }
    }
    closeInput();
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    return status_;
  }

  // The wait status of an ended program (-1 while it runs).
  int status() const { return status_; }
  int exitCode() const {
    if (status_ < 0) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }

 private:
  bool reaped() {
    if (status_ >= 0 || pid_ <= 0) return true;
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
    return status_ >= 0;
  }
  // Reads what is there into the buffer: 1 when something came, 0 at the end
  // of output, -1 when nothing came within timeoutMs (-1: no limit).
  int fill(int timeoutMs) {
    if (output_ < 0) return 0;
    pollfd p{output_, POLLIN, 0};
    int r;
    while ((r = ::poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    if (r == 0) return -1;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(output_, buf, sizeof buf)) < 0 && errno == EINTR) {
    }
    if (n <= 0) return 0;
    buffer_.append(buf, static_cast<size_t>(n));
    return 1;
  }

  ProcessSetup setup_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int status_ = -1;
  std::string buffer_;
};

}  // namespace test_support
