/*
 * Runs a shell command as a child in its own process group, with one pipe for each standard
 * stream, and serves all three from a single poll loop until the child ends. create builds an Impl
 * whose constructor forks and execs at once; run then feeds the input, copies output and error
 * into the caller's streams, reacts to termination requests as the cancel action says, and reaps
 * the child. An Impl whose child was never reaped stops and collects it in its destructor.
 */
#include "foundation/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Pipe.h"
#include "foundation/PipeWrite.h"
#include "foundation/ShellLaunch.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// Poll timeout in milliseconds, also the sleep step of the destructor's wait.
const int kPollMs = 10;
// Once the child has ended, its pipes are read for at most this long, so a grandchild that holds a
// pipe open cannot stall run.
const long long kDrainGraceMs = 1000;
// Time between SIGTERM and SIGKILL in the destructor.
const long long kTermGraceMs = 2000;

long long nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Signals the command's process group, or the shell alone if it has none yet.
void signalCommand(pid_t pid, int sig) {
  // kill(-pid) addresses the group whose id is pid; until setpgid has run that group does not
  // exist and the call fails, so the shell alone is signalled.
  if (kill(-pid, sig) != 0) kill(pid, sig);
}

// The program a "sh -c" command runs: the shell itself when it replaced
// itself with the program, otherwise the shell's children.
std::vector<pid_t> commandPrograms(pid_t shell) {
  // A process that is gone leaves name empty, which is not a shell name and so yields the shell's
  // pid itself.
  std::ifstream comm("/proc/" + std::to_string(shell) + "/comm");
  std::string name;
  std::getline(comm, name);
  if (name != "sh" && name != "dash" && name != "bash") return {shell};
  std::vector<pid_t> children;
  std::error_code ec;
  // ec keeps an unreadable /proc from throwing; the loop then finds no children.
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string id = entry.path().filename().string();
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // pid (comm) state ppid ...: the name may hold blanks and parentheses.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    // For "42 (a) b) S 17 ..." the text after the last ")" reads as state "S" and parent 17.
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    long parent = 0;
    if (rest >> state >> parent && parent == shell) children.push_back(static_cast<pid_t>(std::stol(id)));
  }
  return children;
}

}  // namespace

class ChildProcess::Impl {
 public:
  Impl(const std::string& command, std::istream* in, std::ostream* out, std::ostream* err,
       const std::string& workingDirectory);
  ~Impl();
  int run(bool echo);
  ChildProcess::CancelAction cancelAction = ChildProcess::CANCEL_IGNORE;

 private:
  void feedInput(bool echo);
  void readOutput(Pipe& pipe, std::ostream* stream, bool echo);
  static void closeQuietly(Pipe& pipe, bool writeEnd);

  // For each Pipe, in() is the write end and out() the read end: the parent writes the command's
  // input through input_->in() and reads output_ and error_ through out().
  std::unique_ptr<Pipe> input_, output_, error_;
  pid_t pid_ = -1;
  std::istream* in_;
  std::ostream* out_;
  std::ostream* err_;
  // Bytes taken from in_ that the pipe has not yet accepted; pendingPos_ counts how many of them
  // were written.
  std::string pending_;
  size_t pendingPos_ = 0;
};

ChildProcess::Impl::Impl(const std::string& command, std::istream* in, std::ostream* out, std::ostream* err,
                         const std::string& workingDirectory)
    : in_(in), out_(out), err_(err) {
  Log(Log::LEVEL_DEBUG, true) << "Impl"
                              << ": " << command;
  struct stat info;
  // The directory is checked before any pipe or fork, so a bad directory starts nothing.
  if (!workingDirectory.empty() && (::stat(workingDirectory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_open_missingdir") % workingDirectory;
  try {
    input_.reset(new Pipe);
    output_.reset(new Pipe);
    error_.reset(new Pipe);
  } catch (const error&) {
    throw error(error::CLASS_SYSTEM, 1, 0, 2) << Messages::getMessage("err_exec_pipefail");
  }

  // The launch is prepared before the fork, so the child only has to call execChild.
  ShellLaunch launch(command, "sh", true);
  launch.setFailureText("execl: ", "\n");
  launch.setWorkingDirectory(workingDirectory);
  int childIn = input_->out(), childOut = output_->in(), childErr = error_->in();
  pid_t pid = forkWithSignalsBlocked();
  if (pid < 0) {
    Log(Log::LEVEL_NOTABLE, true) << Messages::getMessage("err_exec_forkfail") << " (" << strerror(errno) << ").";
    throw error(error::CLASS_SYSTEM, 1, 0, 2) << Messages::getMessage("err_exec_forkfail");
  }
  if (pid == 0) {
    // Both the child and the parent (below) call setpgid, so the group exists whichever of them
    // runs first.
    setpgid(0, 0);
    launch.execChild(childIn, childOut, childErr, 255);
  }
  pid_ = pid;
  setpgid(pid, pid);  // also here, so the group exists before anyone signals it
  // The parent closes the child's ends, so end of file on output and error comes as soon as the
  // child side closes them.
  closeQuietly(*input_, false);
  closeQuietly(*output_, true);
  closeQuietly(*error_, true);
  // The input end is non-blocking, so feedInput writes only what the pipe accepts and the loop
  // keeps reading output even while the child is not reading its input.
  fcntl(input_->in(), F_SETFL, fcntl(input_->in(), F_GETFL) | O_NONBLOCK);
}

ChildProcess::Impl::~Impl() {
  // pid_ is -1 once run has reaped the child or has given up on it.
  if (pid_ == -1) return;
  // Our ends are closed first, so the child sees end of input and nobody waits on its output.
  closeQuietly(*input_, true);
  closeQuietly(*output_, false);
  closeQuietly(*error_, false);
  try {
    Log(Log::LEVEL_INFO, true) << "Stopping unfinished child process " << pid_;
  } catch (...) {
  }
  signalCommand(pid_, SIGTERM);
  long long giveUp = nowMs() + kTermGraceMs;
  int status;
  for (;;) {
    // Polled every kPollMs; any result but 0 (reaped, or an error other than EINTR) ends the wait.
    pid_t w = waitpid(pid_, &status, WNOHANG);
    if (w < 0 && errno == EINTR) continue;
    if (w != 0) break;
    if (nowMs() >= giveUp) {
      try {
        Log(Log::LEVEL_INFO, true) << "Child process " << pid_ << " did not stop within " << kTermGraceMs / 1000
                                   << " seconds: killing it";
      } catch (...) {
      }
      signalCommand(pid_, SIGKILL);
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    poll(nullptr, 0, kPollMs);
  }
}

void ChildProcess::Impl::closeQuietly(Pipe& pipe, bool writeEnd) {
  try {
    if (writeEnd)
      pipe.closeIn();
    else
      pipe.closeOut();
  } catch (const error&) {
    // the descriptor is released either way
  }
}

// Called when poll reports the input end writable.
void ChildProcess::Impl::feedInput(bool echo) {
  // When everything pending has been written, up to 4096 more bytes are read; a null or finished
  // stream closes the write end, and the child then reads end of file.
  if (pendingPos_ == pending_.size()) {
    pending_.clear();
    pendingPos_ = 0;
    if (!in_ || !in_->good()) {
      closeQuietly(*input_, true);
      return;
    }
    char buf[4096];
    in_->read(buf, sizeof buf);
    std::streamsize got = in_->gcount();
    // Nothing read while the stream is still good: the next writable event tries again.
    if (got <= 0) {
      if (!in_->good()) closeQuietly(*input_, true);
      return;
    }
    pending_.assign(buf, static_cast<size_t>(got));
  }
  // A short write leaves the rest in pending_; EAGAIN (pipe full) and EINTR keep the input open
  // for the next pass, and any other error closes it.
  ssize_t w = writeWithoutSigpipe(input_->in(), pending_.data() + pendingPos_, pending_.size() - pendingPos_);
  if (w < 0) {
    if (errno != EAGAIN && errno != EINTR) closeQuietly(*input_, true);
    return;
  }
  // Only the bytes the child accepted are echoed, to descriptor 2.
  if (echo) writeAllWithoutSigpipe(2, pending_.data() + pendingPos_, static_cast<size_t>(w));
  pendingPos_ += static_cast<size_t>(w);
}

void ChildProcess::Impl::readOutput(Pipe& pipe, std::ostream* stream, bool echo) {
  char buf[8192];
  // One read per readiness event; a read of 0 (end of file) or a failure other than EINTR or
  // EAGAIN closes the read end, which drops it from the poll set.
  ssize_t n = ::read(pipe.out(), buf, sizeof buf);
  if (n > 0) {
    if (stream) stream->write(buf, n);
    if (echo) Log(Log::LEVEL_CONSOLE, false) << std::string(buf, static_cast<size_t>(n));
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  closeQuietly(pipe, false);  // end of file or a failing read
}

int ChildProcess::Impl::run(bool echo) {
  KW_CHECK(pid_ != -1, "ChildProcess");
  int status = 0;
  bool ended = false;
  bool waitLogged = false;
  bool stopSent = false;
  long long drainUntil = 0;
  for (;;) {
    struct pollfd fds[3];
    Pipe* owners[3];
    nfds_t count = 0;
    // The poll set is rebuilt on every pass from the ends still open, so it shrinks as ends are
    // closed.
    if (input_->inOpen()) {
      fds[count] = {input_->in(), POLLOUT, 0};
      owners[count++] = input_.get();
    }
    for (Pipe* p : {output_.get(), error_.get()}) {
      if (!p->outOpen()) continue;
      fds[count] = {p->out(), POLLIN, 0};
      owners[count++] = p;
    }
    int timeout = kPollMs;
    // After the child has ended, the loop stops when every pipe is closed or the grace is over;
    // with 4 ms left, poll waits 4 ms instead of 10.
    if (ended) {
      long long left = drainUntil - nowMs();
      if (count == 0 || left <= 0) break;
      if (left < timeout) timeout = static_cast<int>(left);
    }

    int ready = poll(count ? fds : nullptr, count, timeout);
    if (ready < 0 && errno != EINTR) poll(nullptr, 0, timeout);  // keep the pace; the next pass retries
    for (nfds_t i = 0; ready > 0 && i < count; ++i) {
      if (!fds[i].revents) continue;
      if (owners[i] == input_.get()) {
        // An error or hang-up on the input end means the child stopped reading its input; whatever
        // input is left is dropped.
        if (fds[i].revents & (POLLERR | POLLHUP | POLLNVAL))
          closeQuietly(*input_, true);
        else
          feedInput(echo);
      } else {
        readOutput(*owners[i], owners[i] == output_.get() ? out_ : err_, echo);
      }
    }

    if (!ended) {
      // Once: a request to take, or a cancellation already raised that is
      // still stopping the run (the command was started after it).
      bool stopNow = false;
      // stopSent makes the stop signal go out only once in a run; a request taken now and one
      // already pending both count.
      if (!stopSent && (cancelAction == ChildProcess::CANCEL_TERMINATE || cancelAction == ChildProcess::CANCEL_INTERRUPT))
        stopNow = stopSent = takeTerminationRequest() || terminationPending();
      if (cancelAction == ChildProcess::CANCEL_TERMINATE && stopNow) {
        Log(Log::LEVEL_DEBUG, true)
            << "DEBUG: send SIGTERM to child process because Vellacore Installer was canceled by user.";
        signalCommand(pid_, SIGTERM);
      } else if (cancelAction == ChildProcess::CANCEL_INTERRUPT && stopNow) {
        Log(Log::LEVEL_INFO, true) << "The run was cancelled: the package tool is asked to stop at its next safe "
                                      "point (SIGINT); waiting for it to end.";
        // The programs get SIGINT one by one rather than the whole group, so what they run
        // themselves is not interrupted.
        for (pid_t program : commandPrograms(pid_)) kill(program, SIGINT);
      } else if (cancelAction == ChildProcess::CANCEL_WAIT && !waitLogged &&
                 (terminationState() == TERM_RECORDED || terminationState() == TERM_TAKEN)) {
        waitLogged = true;
        Log(Log::LEVEL_INFO, true) << "The run was cancelled: waiting for the package tool to end its work.";
      }
      // The child's state is checked on every pass, after the pipes have been served.
      pid_t w = waitpid(pid_, &status, WNOHANG);
      if (w < 0 && errno != EINTR) {
        pid_ = -1;  // nothing left to wait for (someone else collected it)
        throw KW_INTERNAL_ERROR("ChildProcess");
      }
      // pid_ = -1 marks the child as reaped, so the destructor neither signals nor waits for a
      // process id that may have been reused.
      if (w == pid_) {
        // Read what is left in the pipes; the command's input is no longer wanted.
        pid_ = -1;
        ended = true;
        drainUntil = nowMs() + kDrainGraceMs;
        closeQuietly(*input_, true);
      }
    }
  }
  // Only a grandchild that kept a pipe open past the grace gets here with ends still open.
  if (output_->outOpen() || error_->outOpen())
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: output of the child process still open after it ended; no longer read.";
  closeQuietly(*output_, false);
  closeQuietly(*error_, false);
  // The raw wait status, to be taken apart with the WIFEXITED family of macros.
  return status;
}

ChildProcess::ChildProcess(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ChildProcess::ChildProcess(ChildProcess&&) noexcept = default;
ChildProcess& ChildProcess::operator=(ChildProcess&&) noexcept = default;
ChildProcess::~ChildProcess() = default;

ChildProcess ChildProcess::create(const std::string& command, std::istream* in, std::ostream* out,
                                  std::ostream* err, const std::string& workingDirectory) {
  // An exception from the Impl constructor propagates, so no ChildProcess exists without a started
  // command.
  return ChildProcess(std::make_unique<Impl>(command, in, out, err, workingDirectory));
}

// Read on each pass of run, so it has to be set before run is called.
void ChildProcess::setCancelAction(CancelAction action) { impl_->cancelAction = action; }

int ChildProcess::run(bool echo) { return impl_->run(echo); }
