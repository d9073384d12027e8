/*
 * Prepares a "/bin/sh -c command" launch in the parent: argument and environment arrays and the
 * failure texts. A forked child can then execute it without allocating. The child side places
 * descriptors onto 0, 1 and 2, restores default handlers and an empty signal mask, and optionally
 * changes directory. It reports failure through raw writes to descriptor 2 before _exit.
 */
#include "foundation/ShellLaunch.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

void place(int fd, int target) {
  // A negative descriptor leaves the inherited standard stream in place.
  if (fd < 0) return;
  if (fd == target)
    fcntl(fd, F_SETFD, 0);  // keep it across exec
  else
    dup2(fd, target);  // the copy does not carry close-on-exec
}

void setDefault(int sig) {
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
}

bool isLocaleVariable(const char* entry) {
  return std::strncmp(entry, "LC_ALL=", 7) == 0 || std::strncmp(entry, "LANG=", 5) == 0;
}

}  // namespace

ShellLaunch::ShellLaunch(const std::string& command, const char* argv0, bool cLocale)
    : args_{argv0, "-c", command}, ownEnv_(cLocale) {
  // argv_ holds pointers into the strings of args_, so args_ must not change after construction.
  for (std::string& a : args_) argv_.push_back(&a[0]);
  argv_.push_back(nullptr);
  if (ownEnv_) {
    // The environment copy drops LC_ALL and LANG and adds C values for both, so the child gets
    // exactly one setting of each.
    for (char** e = environ; e && *e; ++e)
      if (!isLocaleVariable(*e)) env_.emplace_back(*e);
    env_.emplace_back("LC_ALL=C");
    env_.emplace_back("LANG=C");
    for (std::string& e : env_) envp_.push_back(&e[0]);
    envp_.push_back(nullptr);
  }
}

void ShellLaunch::setFailureText(const std::string& prefix, const std::string& suffix) {
  failPrefix_ = prefix;
  failSuffix_ = suffix;
}

void childWriteError(const char* text) noexcept {
  // Repeats after EINTR and short writes to descriptor 2, and gives up silently on any other
  // error.
  size_t left = std::strlen(text);
  while (left > 0) {
    ssize_t w = ::write(2, text, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text += w;
    left -= static_cast<size_t>(w);
  }
}

pid_t forkWithSignalsBlocked() {
  sigset_t all, old;
  sigfillset(&all);
  // With every signal blocked across fork, no handler inherited from the parent can run in the
  // child before releaseChildSignals resets it. Only the parent restores its mask, keeping fork's
  // errno.
  pthread_sigmask(SIG_SETMASK, &all, &old);
  const pid_t pid = fork();
  if (pid != 0) {
    const int saved = errno;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = saved;
  }
  return pid;
}

void releaseChildSignals() noexcept {
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction current;
    if (sigaction(sig, nullptr, &current) != 0) continue;  // not a signal this process may change
    // sa_handler and sa_sigaction share their storage: either kind of handler shows here.
    if (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN) setDefault(sig);
  }
  sigset_t none;
  sigemptyset(&none);
  // The child's mask is still fully blocked from forkWithSignalsBlocked; emptying it here lets the
  // new program receive signals.
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void ShellLaunch::execChild(int stdinFd, int stdoutFd, int stderrFd, int failCode) const noexcept {
  place(stdinFd, 0);
  place(stdoutFd, 1);
  place(stderrFd, 2);

  // An ignored SIGPIPE would stay ignored across exec, and releaseChildSignals leaves ignored
  // signals alone, so SIGPIPE is reset here on its own.
  setDefault(SIGPIPE);
  releaseChildSignals();

  if (!workingDirectory_.empty() && chdir(workingDirectory_.c_str()) != 0) {
    const char* reason = strerrordesc_np(errno);
    childWriteError("chdir: ");
    childWriteError(workingDirectory_.c_str());
    childWriteError(": ");
    childWriteError(reason ? reason : "unknown error");
    childWriteError("\n");
    _exit(failCode);
  }
  // Always runs "/bin/sh", whatever argv0 says; execve returns only on failure.
  execve("/bin/sh", argv_.data(), ownEnv_ ? envp_.data() : environ);

  const char* reason = strerrordesc_np(errno);  // static text: no locale, no allocation
  childWriteError(failPrefix_.c_str());
  childWriteError(reason ? reason : "unknown error");
  childWriteError(failSuffix_.c_str());
  _exit(failCode);
}
