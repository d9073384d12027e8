// A group that removes packages and installs others runs as one rpm
// transaction in a child process, which reports over a pipe.  The child is
// forked from a process whose other threads may hold the log's or the
// message catalogue's lock: it takes neither (its texts are looked up
// before the fork), writes only to the pipe and ends with _exit.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellLaunch.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Installer.h"
#include "install/RpmTransaction.h"
#include "messages/Messages.h"
#include "packages/PackageText.h"
#include "packages/Repository.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"

namespace {

std::string systemError(const char* key, int number) {
  return (formatMessage(key) % std::strerror(number)).str();
}

void writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// The child's work; returns its exit status.
int runChild(const cpkgs_t& group, const std::vector<std::vector<std::string>>& erased,
             const RpmTransaction::Texts& texts) {
  try {
    RpmTransaction transaction(texts);
    for (size_t i = 0; i < group.size(); ++i) {
      if (Installer::isRemover(group[i])) {
        for (const std::string& name : erased[i]) transaction.remove(name);
      } else {
        transaction.add(const_cast<Package*>(group[i]));
      }
    }
    transaction.check();
    std::fputs("Committing changes...\n", stdout);
    std::fflush(stdout);
    transaction.run();
    return 0;
  } catch (const error& e) {
    std::fflush(stdout);
    writeAll(2, "ERROR: " + e.text() + "\n");
  } catch (...) {
    std::fflush(stdout);
    writeAll(2, "Unexpected error (exeption) occures.\n");
  }
  return 1;
}

}  // namespace

void Installer::installWithRpmTransaction(const cpkgs_t& installGroup) {
  const std::string title = Messages::getMessage("installing_pkglist");
  Progress().step("installing_pkglist", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  for (const Package* p : installGroup) ReportError::Line(0) << "package " << packageText(p) << std::endl;

  // Everything the child needs is prepared here: the names each remover
  // erases, the package file names and the error texts.
  std::vector<std::vector<std::string>> erased(installGroup.size());
  for (size_t i = 0; i < installGroup.size(); ++i) {
    const Package* p = installGroup[i];
    if (isRemover(p)) {
      for (const auto& entry : repository->getObsoletedPackages(const_cast<Package*>(p)))
        if (entry.second->getType() == Package::TYPE_SYSTEM) erased[i].push_back(entry.second->getName());
    } else {
      const_cast<Package*>(p)->getFileName();
    }
  }
  const RpmTransaction::Texts texts = RpmTransaction::Texts::lookUp();
  const std::string readFailed = Messages::getMessage("err_rpmtrans_read");

  int fds[2];
  if (::pipe(fds) != 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << systemError("err_rpmtrans_pipe", errno);
  std::fflush(nullptr);
  const pid_t child = forkWithSignalsBlocked();
  if (child < 0) {
    const int number = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << systemError("err_rpmtrans_fork", number);
  }
  if (child == 0) {
    // A SIGTERM ends the transaction child (the installer's own handler
    // would only record it in the child's copy), also one that came before
    // this point.  SIGINT and SIGHUP keep the copies of the recording
    // handlers: a terminal's interrupt does not cut the transaction short,
    // and the installer waits for its end.
    ::signal(SIGTERM, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::close(fds[0]);
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    const int status = runChild(installGroup, erased, texts);
    std::fflush(stdout);
    std::fflush(stderr);
    ::close(1);
    ::close(2);
    ::close(fds[1]);
    ::_exit(status);
  }

  ::close(fds[1]);
  if (::fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0) {
    const int number = errno;
    ::close(fds[0]);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << systemError("err_rpmtrans_noblock", number);
  }
  bool childExited = false;
  int status = 0;
  char buffer[4096];
  for (;;) {
    if (!childExited && ::waitpid(child, &status, WNOHANG) == child) childExited = true;
    // The transaction changes the rpm database: a cancel waits for its end.
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno != EINTR && errno != EAGAIN) {
      ::close(fds[0]);
      throw error(error::CLASS_SYSTEM, 1, 3, 2) << readFailed;
    }
    if (n > 0) {
      ReportError::Line(0) << std::string(buffer, static_cast<size_t>(n));
      continue;
    }
    if (childExited) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ::close(fds[0]);
  checkTerminationSignal();
  if (WIFSIGNALED(status)) throw error(error::CLASS_SYSTEM, 1, 2, 2) << Messages::getMessage("err_rpmtrans_sig");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw error(error::CLASS_PACKAGES, 1, 3, 3) << Messages::getMessage("err_rpmtrans_failed");
  Log(Log::LEVEL_NOTABLE, true) << "Installation with rpm transaction OK";
}
