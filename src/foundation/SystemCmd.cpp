#include "foundation/SystemCmd.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "foundation/CommandName.h"
#include "foundation/Log.h"
#include "foundation/ShellLaunch.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

const long long kStderrGraceMs = 1000;

long long nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemCmd::SystemCmd(const std::string& command, open_mode_t mode, bool checkStatus)
    : command_(command), checkStatus_(checkStatus) {
  KW_CHECK(mode == read, "SystemCmd");
  Log(Log::LEVEL_INFO, true) << "kitwright: read output of " << command_;

  ShellLaunch launch(command_, "sh", true);
  launch.setFailureText(Messages::getMessage("err_exec_systemfail") + " (", ").\n");
  pid_t pid = forkWithSignalsBlocked();
  if (pid < 0) throw error(error::CLASS_SYSTEM, 2, 1, 1) << Messages::getMessage("err_exec_forkfail");
  if (pid == 0) launch.execChild(-1, output_.in(), errors_.in(), 127);
  pid_ = pid;

  output_.closeIn();
  errors_.closeIn();
  handle = fdopen(output_.out(), "r");
  if (!handle) {
    int saved = errno;
    output_.closeOut();
    errors_.closeOut();
    waitChild();  // the command sees a closed pipe and ends; no zombie is left
    throw error(error::CLASS_SYSTEM, 2, 1, 1) << "SystemCmd: Can't create FILE from FD: " << strerror(saved);
  }
  output_.releaseOut();  // the stream owns it now
  logger_ = std::thread(StderrLogger, errors_.releaseOut(), &drainUntilMs_);
}

int SystemCmd::waitChild() {
  if (pid_ != 0) {
    while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : 127;
}

SystemCmd::~SystemCmd() noexcept(false) {
  Log(Log::LEVEL_DEBUG, true) << "SystemCmd::~SystemCmd() entry";
  if (handle) {
    fclose(handle);
    handle = nullptr;
  }
  sleepMilliseconds(100);
  int code = waitChild();
  drainUntilMs_.store(nowMs() + kStderrGraceMs);
  if (logger_.joinable()) logger_.join();
  Log(Log::LEVEL_DEBUG, true) << "SystemCmd::~SystemCmd() out";
  if (checkStatus_ && code != 0)
    unwind_.raiseOrLog(error(error::CLASS_SYSTEM, 2, 2, 2)
                       << "kitwright: Error in execution of " << commandName(command_));
}

void SystemCmd::StderrLogger(int fd, const std::atomic<long long>* drainUntilMs) {
  char buf[4096];
  for (;;) {
    int timeout = 100;
    long long until = drainUntilMs->load();
    if (until != 0) {
      long long left = until - nowMs();
      if (left <= 0) break;
      if (left < timeout) timeout = static_cast<int>(left);
    }
    struct pollfd p = {fd, POLLIN, 0};
    int ready = poll(&p, 1, timeout);
    if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
    if (ready < 0) break;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      try {
        Log(Log::LEVEL_CONSOLE, false) << std::string(buf, static_cast<size_t>(n));
      } catch (...) {
        // a chunk that cannot be logged is dropped; the pipe is still drained
      }
      continue;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    break;  // end of file or a failing read
  }
  ::close(fd);
}
