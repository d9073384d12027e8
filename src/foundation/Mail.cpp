/*
 * Sends the notification mail by forking a "mail" process and feeding it the body through a pipe,
 * with no shell involved. A second close-on-exec pipe tells the parent whether exec worked: it
 * reaches end of file once exec succeeds, or carries the child's errno when exec fails. Failures
 * to start the command print the command and the whole body to standard error. A command that
 * starts but exits non-zero, or is killed, is only logged.
 */
#include "foundation/Mail.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "foundation/Log.h"
#include "foundation/PipeWrite.h"
#include "foundation/ShellLaunch.h"
#include "foundation/ShellQuote.h"
#include "messages/Messages.h"

namespace {

void reportNotStarted(const std::string& command, const std::string& body, const std::string& reason) {
  std::cerr << "Can't run mail command, mail not sent.\n"
            << "Mail cmd failed: " << command << " (" << reason << ")\n"
            << "The body of mail:\n"
            << body << "\n"
            << std::flush;
}

}  // namespace

void sendMail(const std::string& address, const std::string& subject, const std::string& body) {
  // Arguments cannot hold a zero byte; each ends at its first one.
  std::string subjectArg = subject.substr(0, subject.find('\0'));
  std::string addressArg = address.substr(0, address.find('\0'));
  const std::string sent = body.substr(0, body.find('\0'));
  // This string is only shown in reports; the child gets argv directly, so the quoting never
  // reaches a shell.
  const std::string command = "mail -s " + shellQuote(subjectArg) + " " + shellQuote(addressArg);
  // The refusal happens before any pipe or process exists, so nothing has to be cleaned up.
  if (addressArg.empty() || addressArg[0] == '-') {
    Log(Log::LEVEL_NOTABLE, true) << Messages::getMessage("err_send_mail") << " Invalid mail address: '" << addressArg
                                  << "'";
    return;
  }

  // Everything the child needs is prepared before the fork: after it the
  // child only redirects its input, resets its signals and executes.
  std::string sArg = "-s";
  std::string argv0 = "mail";
  // argv points into these local strings, which the child still holds at exec.
  char* argv[] = {&argv0[0], &sArg[0], &subjectArg[0], &addressArg[0], nullptr};
  struct sigaction dfl;
  std::memset(&dfl, 0, sizeof dfl);
  dfl.sa_handler = SIG_DFL;

  int input[2], execStatus[2];
  // With O_CLOEXEC the child's copies of both pipes close at exec. The dup2 copy on descriptor 0
  // does not carry the flag, so it stays open as mail's input.
  if (::pipe2(input, O_CLOEXEC) != 0) {
    reportNotStarted(command, body, std::strerror(errno));
    return;
  }
  if (::pipe2(execStatus, O_CLOEXEC) != 0) {
    int err = errno;
    ::close(input[0]);
    ::close(input[1]);
    reportNotStarted(command, body, std::strerror(err));
    return;
  }
  pid_t pid = forkWithSignalsBlocked();
  if (pid == 0) {
    ::sigaction(SIGPIPE, &dfl, nullptr);
    releaseChildSignals();
    if (::dup2(input[0], 0) >= 0) ::execvp(argv[0], argv);
    int err = errno;
    ssize_t ignored = ::write(execStatus[1], &err, sizeof err);
    (void)ignored;
    ::_exit(127);
  }
  // Saved at once because the closes below may change errno; it is only used when pid < 0.
  int forkErr = errno;
  ::close(input[0]);
  ::close(execStatus[1]);
  if (pid < 0) {
    ::close(input[1]);
    ::close(execStatus[0]);
    reportNotStarted(command, body, std::strerror(forkErr));
    return;
  }

  // The status pipe closes on a successful exec, or carries exec's error.
  int execErr = 0;
  ssize_t got;
  // Once the parent's write end is closed and exec has closed the child's copy, read returns 0.
  // That, or a failed read, counts as a successful start.
  do {
    got = ::read(execStatus[0], &execErr, sizeof execErr);
  } while (got < 0 && errno == EINTR);
  ::close(execStatus[0]);
  if (got <= 0) execErr = 0;

  // Closing input[1] afterwards is what gives mail the end of its input.
  if (execErr == 0) writeAllWithoutSigpipe(input[1], sent.data(), sent.size());
  ::close(input[1]);

  int status = 0;
  // The child is reaped even after an exec failure, where it ends with 127.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (execErr != 0) {
    reportNotStarted(command, body, std::strerror(execErr));
    return;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Log(Log::LEVEL_NOTABLE, true) << Messages::getMessage("err_send_mail");
}
