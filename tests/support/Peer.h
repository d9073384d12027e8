#pragma once
// Another program as the peer of a test: a process started with pipes on its
// standard input and output.  Closing its input is how a test tells it to
// finish; the destructor does that, waits, and kills it if it lingers.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kwtest {

class Peer {
 public:
  explicit Peer(const std::vector<std::string>& argv) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int rc = ::posix_spawnp(&pid_, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = ::fdopen(out[0], "r");
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  }
  // python3 -c script args...
  static std::vector<std::string> python(const std::string& script, const std::vector<std::string>& args = {}) {
    // The system interpreter: a user-level shim in PATH may be slow to start.
    std::vector<std::string> v = {"/usr/bin/python3", "-c", script};
    v.insert(v.end(), args.begin(), args.end());
    return v;
  }
  ~Peer() {
    closeInput();
    if (pid_ > 0) {
      for (int i = 0; i < 100 && !reaped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (!reaped()) {
        ::kill(pid_, SIGKILL);
        int st;
        ::waitpid(pid_, &st, 0);
      }
    }
    if (output_) ::fclose(output_);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  pid_t pid() const { return pid_; }
  // One line of the peer's output without its end; "" at the end of output.
  std::string readLine() {
    std::string line;
    int c;
    while ((c = std::fgetc(output_)) != EOF && c != '\n') line += static_cast<char>(c);
    return line;
  }
  // Everything the peer still writes, up to its end.
  std::string readAll() {
    std::string all;
    int c;
    while ((c = std::fgetc(output_)) != EOF) all += static_cast<char>(c);
    return all;
  }
  void write(const std::string& s) {
    if (::write(input_, s.data(), s.size()) != static_cast<ssize_t>(s.size())) throw std::runtime_error("write");
  }
  void closeInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  // Waits for the end; the exit code.
  int wait() {
    closeInput();
    int st = 0;
    if (status_ < 0) {
      while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
      }
      status_ = st;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }

 private:
  bool reaped() {
    if (status_ >= 0) return true;
    int st;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) status_ = st;
    return status_ >= 0;
  }
  pid_t pid_ = -1;
  int input_ = -1;
  FILE* output_ = nullptr;
  int status_ = -1;
};

// Runs a shell command; its standard output, and its exit code in *code.
inline std::string commandOutput(const std::string& command, int* code = nullptr) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = ::pclose(p);
  if (code) *code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

}  // namespace kwtest
