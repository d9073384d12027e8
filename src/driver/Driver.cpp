#include "driver/Driver.h"
#include "webui/WebUi.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/program_options/errors.hpp>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <typeinfo>

#include <tinyxml.h>

#include "driver/CommandLineRun.h"
#include "driver/InteractiveRun.h"
#include "driver/Options.h"
#include "driver/ReleaseSelection.h"
#include "driver/RunSteps.h"
#include "driver/SelfUpgrade.h"
#include "foundation/CgroupDetach.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/FileReplacement.h"
#include "foundation/HostInfo.h"
#include "foundation/InstallerLock.h"
#include "foundation/Log.h"
#include "foundation/Mail.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/RunDetached.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "foundation/http_error.h"
#include "foundation/xmlbind.h"
#include "messages/Messages.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "report/AddSourceTypesReporter.h"
#include "report/AddSourcesReporter.h"
#include "report/Reporter.h"
#include "report/StatusReporter.h"
#include "resolver/PkgManager.h"
#include "sysconf/ConfiguratorFactory.h"
#include "textui/TextDlgMaker.h"

namespace fs = std::filesystem;

namespace driver {

namespace {

const char* const kLogDirectory = "/var/log/korvu/install";

// The marks of apply_proxy_settings.
bool proxySet = false;
bool proxyCredentialsSet = false;
bool proxyExported = false;

[[noreturn]] void reportAndExit(const Reporter& reporter) {
  reporter.put(std::cout);
  exit_with_error();
}

// An error that leaves the start-up or the work mode: logged unless it asks
// not to be, then its result document.
[[noreturn]] void commonErrorHandler(const error& e, const std::string& errorClass) {
  // A cancellation has reached the end of the run: what follows is clean-up.
  if (isCancellation(e)) settleTermination();
  if (!e.flags.count(error::FLAG_ALREADY_LOGGED)) Log(Log::LEVEL_NOTABLE, true) << "Error: " << e.report();
  reportAndExit(Reporter(1, e.report(), errorClass.c_str()));
}

[[noreturn]] void optionsFailure(const std::exception& e) {
  Log(Log::LEVEL_NOTABLE, true) << "Options parsing error: " << e.what();
  const std::string first = Options::argc > 1 && Options::argv[1] ? Options::argv[1] : "";
  reportAndExit(Reporter(1, std::string(e.what()) + "\n" + (formatMessage("err_opt_parse_add") % first).str(), ""));
}

// A unique name beside `path`: the path, the time and eight random hex digits.
std::string backupName(const std::string& path, std::time_t startTime) {
  char stamp[64];
  std::tm local{};
  ::localtime_r(&startTime, &local);
  std::strftime(stamp, sizeof stamp, ".backup_%F_%H%M%S", &local);
  std::random_device rd;
  const char* hex = "0123456789abcdef";
  for (;;) {
    std::string name = path + stamp + ".";
    for (int i = 0; i < 8; ++i) name += hex[rd() % 16];
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(name, ec))) return name;
  }
}

// The type name as the type information gives it, a leading "*" dropped.
std::string typeName(const std::type_info& type) {
  std::string name = type.name();
  if (!name.empty() && name[0] == '*') name.erase(0, 1);
  return name;
}

// The service mode's answer: with XML the document carries the secret.
class ServiceReporter : public Reporter {
 public:
  explicit ServiceReporter(const std::string& secret)
      : Reporter(0, Messages::getMessage("status_daemon_launched"), ""), secret(secret) {}
  std::ostream& put(std::ostream& out) const override {
    if (!xmlOutput) {
      out << message() << "\nSecret: " << secret;
      return out.flush();
    }
    TiXmlElement data("data");
    data.SetAttribute("secret", secret);
    return putXml(out, &data);
  }
  std::string secret;
};

void serviceMode() {
  if (InstallerLock::isLockedByOther(InstallerLock::INSTALLER)) {
    StatusReporter(2, Messages::getMessage("status_busy"), "").put(std::cout);
    return;
  }
  makeWebSecret();
  runDetached(getWebInterfaceCommandLine(), nullptr);
  sleepSeconds(1);
  ServiceReporter(getEnv("WEB_SECRET")).put(std::cout);
}

// The end of the work, before its result: a signal that came after the
// last safe point (while the run's objects were taken down, after the
// packages went in), one that a step took but could not raise, or a
// cancellation that one of the last steps cut short (a destructor's check of
// a build description for a newer copy) ends the run here as interrupted,
// instead of its success.
void raisePendingCancellation() { checkTerminationAtEnd(); }

// The work modes that change the system, under the installer lock.
void dispatchWorkMode(const Options& options) {
  switch (options.workMode) {
    case Options::WM_COMMAND_LINE:
      // Downloads and patches redraw their lines in place on a terminal;
      // with XML output another program reads the streams.
      Log::inPlaceConsole = ::isatty(STDERR_FILENO) && !Reporter::xmlOutput;
      try {
        work_noninteractive();
        raisePendingCancellation();
        Progress().finish();
      } catch (const SystemExit&) {
        throw;
      } catch (const error& e) {
        report_run_failure(e);
        throw;
      } catch (...) {
        Progress().fail("An unknown internal error has occurred.");
        throw;
      }
      break;
    case Options::WM_MIRROR:
      Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("mirroring_mode_is_deprecated");
      work_mirror();
      raisePendingCancellation();
      break;
    case Options::WM_WEB:
      run_web_ui();
      raisePendingCancellation();
      break;
    case Options::WM_WIZARD: {
      Log::inPlaceConsole = ::isatty(STDERR_FILENO) && !Reporter::xmlOutput;
      TextDlgMaker maker;
      work_interactive(maker);
      raisePendingCancellation();
      Progress().finish();
      break;
    }
    default:
      throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Unknown work mode " << options.workMode << ".";
  }
}

// A query or a listing: its failure leaves no package uninstalled.  (The
// command syntax's install, update, upgrade and add are a query command of
// their own, and they do install.)
bool installsNothing() {
  const Options& options = Options::get();
  return (options.queryCommand != Options::QC_NONE && options.queryCommand != Options::QC_INSTALL) ||
         options.command == "list" || options.command == "list-all";
}

// The SELinux mode at the end of a failed run.  A cancellation meanwhile
// cuts it short: it has reached the end of the run, whose failure stands.
void logSelinuxStatusOfTheFailure() {
  try {
    log_selinux_status();
  } catch (const error& e) {
    if (!isCancellation(e)) throw;
    settleTermination();
  }
}

// The failures that leave the work mode, each with its document.
[[noreturn]] void workModeFailure() {
  try {
    throw;
  } catch (const SystemExit&) {
    throw;
  } catch (const http_error& e) {
    if (isCancellation(e)) settleTermination();
    if (!wasTerminated()) logSelinuxStatusOfTheFailure();
    error copy(e);
    if (e.status == 404 && e.url.rfind(Options::defaultSource(), 0) == 0) copy.supportNeed = 3;
    if (installsNothing()) copy.addFlag(error::FLAG_NO_PACKAGES_LEFT);
    commonErrorHandler(copy, copy.className());
  } catch (const error& e) {
    if (isCancellation(e)) settleTermination();
    if (!wasTerminated()) logSelinuxStatusOfTheFailure();
    // A query installs nothing: "not all packages were installed" would be
    // no news, and wrong.
    if (installsNothing()) {
      error copy(e);
      copy.addFlag(error::FLAG_NO_PACKAGES_LEFT);
      commonErrorHandler(copy, copy.className());
    }
    commonErrorHandler(e, e.className());
  } catch (const xmlbind::err& e) {
    logSelinuxStatusOfTheFailure();
    Log(Log::LEVEL_NOTABLE, true) << "An error occurred while parsing XML data: " << e.text;
    reportAndExit(Reporter(1, e.text, ""));
  } catch (const PkgManager::unhappy&) {
    logSelinuxStatusOfTheFailure();
    reportAndExit(Reporter(1, "Unexpected 'unhappy' exception caught", ""));
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    logSelinuxStatusOfTheFailure();
    reportAndExit(Reporter(1, "Unexpected 'NeedSelfUpgrade' exception caught", ""));
  } catch (const std::exception& e) {
    logSelinuxStatusOfTheFailure();
    Log(Log::LEVEL_NOTABLE, true) << e.what();
    reportAndExit(Reporter(1, "Unexpected '" + typeName(typeid(e)) + "' caught: " + e.what(), ""));
  } catch (...) {
    logSelinuxStatusOfTheFailure();
    Log(Log::LEVEL_NOTABLE, true) << "Unexpected exception caught";
    reportAndExit(Reporter(1, "Unexpected exception caught", ""));
  }
}

}  // namespace

void press_enter_to_exit() {
  bool wait = false;
  try {
    const Options& options = Options::get();
    wait = options.interactiveUninstall && options.removeEverything;
  } catch (...) {
    // Settings that cannot be built (the exit of a refused run) ask for no pause.
  }
  if (!wait) return;
  std::cout << Messages::getMessage("press_enter_to_exit") << std::endl;
  std::string line;
  std::getline(std::cin, line);
}

void send_notification(bool success) {
  std::string address;
  try {
    address = Options::get().notifyEmail;
  } catch (...) {
    // Settings that cannot be built (the exit of a refused run) ask for no mail.
    return;
  }
  if (address.empty()) return;
  try {
    const std::string subject =
        std::string(success ? "The Panel was successfully updated at " : "Failed to update the Panel at ") +
        hostFqdn();
    sendMail(address, subject, Log::summaryText() + "\n\n---\n" + Messages::getMessage("Kitwright") + ".");
    Log(Log::LEVEL_NOTABLE, true) << "A message was sent to " << address;
  } catch (const error& e) {
    // The run's end is decided; a mail that cannot go out must not turn it
    // into another failure with a second document.
    // The text says it is a warning itself.
    Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_send_mail") << " " << e.text();
  } catch (const std::exception& e) {
    Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_send_mail") << " " << e.what();
  }
}

void exit_with_success() {
  send_notification(true);
  Log(Log::LEVEL_DEBUG, true) << "Exit with success";
  press_enter_to_exit();
  throw SystemExit{0};
}

void exit_with_error() {
  send_notification(false);
  if (Reporter::xmlOutput) throw SystemExit{0};
  Log(Log::LEVEL_DEBUG, true) << "Exit with error";
  press_enter_to_exit();
  throw SystemExit{1};
}

std::string startBanner(int argc, char** argv, std::time_t startTime) {
  std::tm local{};
  ::localtime_r(&startTime, &local);
  char when[64];
  ::asctime_r(&local, when);  // ends in its own line end
  ::tzset();
  std::string text = "\n\n" + Messages::getMessage("Kitwright") + " " + buildVersion() + " (built on " + buildTime() +
                     " revision " + buildRevision() + ") started at (timezone " + tzname[0] + ") " + when +
                     "Command line arguments: ";
  char** savedArgv = Options::argv;
  int savedArgc = Options::argc;
  Options::argc = argc;
  Options::argv = argv;
  text += ReportError::commandLineText();
  Options::argc = savedArgc;
  Options::argv = savedArgv;
  return text;
}

// An old log left in /tmp by earlier versions moves beside the new one, but
// only root's own regular file: /tmp is everybody's, and a file another
// account put there would become the first lines of root's log.  It is
// opened without following a link and judged by what was opened.
namespace {

void moveOldLog(const std::string& inTmp, const std::string& path, std::time_t startTime) {
  const int fd = ::open(inTmp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
  if (!own) {
    ::close(fd);
    Log(Log::LEVEL_DEBUG, true) << "The old log " << inTmp << " is not this account's own file: left alone";
    return;
  }
  try {
    std::error_code ec;
    const std::string target = fs::exists(fs::symlink_status(path, ec)) ? backupName(path, startTime) : path;
    FileReplacement copy(target);
    copy.copyFrom(fd, inTmp);
    copy.setMode(0600);
    copy.commit();
    ::unlink(inTmp.c_str());
  } catch (const error& e) {
    Log(Log::LEVEL_CONSOLE, true) << e.text();
  }
  ::close(fd);
}

}  // namespace

void init_log(std::time_t startTime) {
  if (!Log::fileName().empty() || Options::get().isCompletionRun()) return;
  const std::string directory = kLogDirectory;
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    if (!fs::create_directories(directory, ec))
      throw error(error::CLASS_USER, 1, 1, 3) << "Unable to create directory: " << directory;
  }
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace, ec);

  std::string name = "kitwright3.log";
  if (Options::get().separateLogs) {
    char buffer[4096];
    std::tm local{};
    ::localtime_r(&startTime, &local);
    std::strftime(buffer, sizeof buffer, "kitwright3_%F_%H%M.log", &local);
    name = buffer;
  }
  const std::string path = directory + "/" + name;
  const std::string inTmp = "/tmp/" + name;

  moveOldLog(inTmp, path, startTime);
  if (!fs::exists(fs::symlink_status(inTmp, ec))) {
    std::error_code linkError;
    fs::create_symlink(path, inTmp, linkError);
    if (linkError) Log(Log::LEVEL_CONSOLE, true) << "Unable to create compatibility symlink in /tmp for : " << path;
  }
  Log::open(path, Options::get().truncateLog);
}

void apply_proxy_settings(const Downloader::Proxy& proxy) {
  if (!proxy.host.empty()) {
    proxySet = true;
    Downloader::setProxy(proxy.host, proxy.port);
    const std::string value = proxy.host + ":" + std::to_string(proxy.port);
    if (!proxyExported && (std::getenv("FTP_PROXY") || std::getenv("HTTP_PROXY"))) {
      // The user's own variables win for child processes.
    } else {
      setEnv("FTP_PROXY", value);
      setEnv("HTTP_PROXY", value);
      proxyExported = true;
    }
    if (!proxy.user.empty()) {
      proxyCredentialsSet = true;
      Downloader::setProxyAuth(proxy.user, proxy.password);
      if (proxyExported) setEnv("HTTP_PROXY_AUTH", proxy.user + ":" + proxy.password);
    } else if (proxyCredentialsSet) {
      if (proxyExported) unsetEnv("HTTP_PROXY_AUTH");
      Downloader::setProxyAuth("", "");
    }
  } else if (proxySet || proxyCredentialsSet) {
    if (proxyExported) {
      unsetEnv("FTP_PROXY");
      unsetEnv("HTTP_PROXY");
      unsetEnv("HTTP_PROXY_AUTH");
      proxyExported = false;
    }
    Downloader::setProxyAuth("", "");
    Downloader::setProxy("", 0);
  }
}

void on_termination_signal(int signalNumber) { setTerminationSignal(signalNumber); }

void log_selinux_status() {
  const char* tool = nullptr;
  if (fileops::exists("/usr/bin/getenforce"))
    tool = "/usr/bin/getenforce";
  else if (fileops::exists("/usr/sbin/getenforce"))
    tool = "/usr/sbin/getenforce";
  if (!tool) return;
  try {
    executeCommand(tool, false, false, nullptr, nullptr);
  } catch (const error&) {
    passCancellation();
  }
}

void makeWebSecret() {
  // Rejection sampling: bytes from 234 up would favour the first letters.
  std::string secret;
  while (secret.size() < 20) {
    unsigned char bytes[32];
    ssize_t n = ::getrandom(bytes, sizeof bytes, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Unable to get random bytes: " << std::strerror(errno);
    }
    for (ssize_t i = 0; i < n && secret.size() < 20; ++i)
      if (bytes[i] < 234) secret += static_cast<char>('a' + bytes[i] % 26);
  }
  setEnv("WEB_SECRET", secret);
}

void run(int argc, char** argv) {
  setEnv("KITWRIGHT_VERSION", buildVersion());
  Options::argc = argc;
  Options::argv = argv;
  const std::time_t startTime = std::time(nullptr);
  ReportError::set_version_line(buildVersion(), buildTime(), buildRevision());
  Log(Log::LEVEL_NOTABLE, false) << startBanner(argc, argv, startTime) << "\n";
  ::umask(022);

  if (::getuid() != 0 || ::geteuid() != 0) {
    const std::string text = Messages::getMessage("err_not_root");
    Log(Log::LEVEL_CONSOLE, true) << text;
    // The settings decide the document's form; a faulty command line is not
    // the news here.
    try {
      Options::get();
    } catch (...) {
    }
    // With XML output the exit code is 0: without a document the refusal
    // would read as success.
    if (Reporter::xmlOutput) Reporter(1, text, error(error::CLASS_USER, 1, 1, 2).className()).put(std::cout);
    exit_with_error();
  }

  try {
    Options& options = Options::get();
    if (options.workMode == Options::WM_BINARY_VERSION) {
      std::cout << buildVersion() << std::endl;
      exit_with_success();
    }
    init_log(startTime);
    if (options.debug) {
      Log(Log::LEVEL_INFO, true) << "Debug mode is switched on: All output will be written to the log file.";
      Log::fileLevel = Log::LEVEL_DEBUG;
    }
    if (!options.disableSelfUpgrade) SelfUpgrade::upgrade_from_cache();
    // The run's operating system is fixed here, after every override of the
    // settings took effect.
    const Opsys os;

    switch (options.workMode) {
      case Options::WM_SERVICE:
        serviceMode();
        exit_with_success();
      case Options::WM_VERSION:
        std::cout << Messages::getMessage("Kitwright") << " " << buildVersion() << " (built on " << buildTime()
                  << ")" << std::endl;
        exit_with_success();
      case Options::WM_LEGACY_USAGE:
        printUsage();
        exit_with_success();
      case Options::WM_COMMAND_HELP:
        options.printCommandHelp();
        exit_with_success();
      case Options::WM_COMMAND_LIST:
        printCommandsUsage();
        exit_with_success();
      case Options::WM_SOURCE_TYPES:
        AddSourceTypesReporter(0, "", "").put(std::cout);
        exit_with_success();
      case Options::WM_SOURCES:
        AddSourcesReporter(0, "", "", &options.additionalSources).put(std::cout);
        exit_with_success();
      case Options::WM_QUERY_STATUS:
        if (InstallerLock::isLockedByOther(InstallerLock::INSTALLER))
          StatusReporter(2, Messages::getMessage("status_locked_by_another"), "").put(std::cout);
        else
          StatusReporter(0, Messages::getMessage("status_not_locked"), "").put(std::cout);
        exit_with_success();
      default:
        break;
    }
  } catch (const error& e) {
    commonErrorHandler(e, e.className());
  } catch (const boost::program_options::error& e) {
    optionsFailure(e);
  }

  const Options& options = Options::get();
  try {
    if (InstallerLock::isLockedByOther(InstallerLock::INSTALLER)) {
      if (options.queryCommand == Options::QC_RELEASES)
        reportAndExit(Reporter(1, "Installer is busy.", ""));
      reportAndExit(Reporter(2, Messages::getMessage("status_locked_by_another"), ""));
    }
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_chk_exclusive");
    // Nothing has been done yet, whatever the request: the report is the
    // reason alone, without the texts on installed packages and what to do next.
    e.systemState = 0;
    e.supportNeed = 0;
    commonErrorHandler(e, "");
  }

  if (options.isDaemonRequested()) {
    Reporter(0, "Installation started", "").put(std::cout);
    std::cout.flush();
    Log(Log::LEVEL_INFO, true)
        << "Installer was successfully started. The packages are being installed in the background mode.";
    if (::daemon(0, 0) != 0) {
      Log(Log::LEVEL_CONSOLE, true) << "Error: unable to continue in the background: " << std::strerror(errno);
      throw SystemExit{1};
    }
  }

  detachFromCgroups();

  try {
    InstallerLock lock(InstallerLock::INSTALLER, false);
    init_log(startTime);
    // No other installer runs now: what a killed run left of its package
    // manager configuration goes first.
    remove_leftover_configuration();
    apply_proxy_settings(options.proxy);
    Progress progress;
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    // A plain kill too ends the run through its clean-up (the run's APT list
    // and repository files go back), not on the spot.
    ::sigaction(SIGTERM, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);

    dispatchWorkMode(options);
    Reporter(0, "").put(std::cout);
    exit_with_success();
  } catch (...) {
    workModeFailure();
  }
}

}  // namespace driver
