#include "driver/Driver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <boost/program_options/errors.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "driver/Options.h"
#include "driver/ReleaseSelection.h"
#include "foundation/HostInfo.h"
#include "foundation/InstallerLock.h"
#include "foundation/Log.h"
#include "foundation/Mail.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "progress/ReportError.h"
#include "report/AddSourceTypesReporter.h"
#include "report/AddSourcesReporter.h"
#include "report/Reporter.h"
#include "report/StatusReporter.h"

namespace fs = std::filesystem;

namespace driver {

namespace {

const char* const kLogDirectory = "/var/log/korvu/install";

[[noreturn]] void reportAndExit(const Reporter& reporter) {
  reporter.put(std::cout);
  exit_with_error();
}

// An error that leaves the start-up: logged unless it asks not to be, then
// its result document.
[[noreturn]] void commonErrorHandler(const error& e, const std::string& errorClass) {
  if (!e.flags.count(0)) Log(1, true) << "Error: " << e.report();
  reportAndExit(Reporter(1, e.report(), errorClass.c_str()));
}

// A unique name beside `path`: the path, the time and eight random hex digits.
std::string backupName(const std::string& path, std::time_t startTime) {
  char stamp[64];
  std::strftime(stamp, sizeof stamp, ".backup_%F_%H%M%S", std::localtime(&startTime));
  std::random_device rd;
  std::mt19937 gen(rd());
  const char* hex = "0123456789abcdef";
  std::string name = path + stamp + ".";
  for (int i = 0; i < 8; ++i) name += hex[gen() % 16];
  return name;
}

}  // namespace

void press_enter_to_exit() {
  const Options& options = Options::get();
  if (!options.interactiveUninstall || !options.removeEverything) return;
  std::cout << Messages::getMessage("press_enter_to_exit") << std::endl;
  std::string line;
  std::getline(std::cin, line);
}

void send_notification(bool success) {
  const std::string& address = Options::get().notifyEmail;
  if (address.empty()) return;
  const std::string subject =
      std::string(success ? "The Panel was successfully updated at " : "Failed to update the Panel at ") + hostFqdn();
  sendMail(address, subject, Log::summaryText() + "\n\n---\n" + Messages::getMessage("Kitwright") + ".");
  Log(1, true) << "A message was sent to " << address;
}

void exit_with_success() {
  send_notification(true);
  Log(3, true) << "Exit with success";
  press_enter_to_exit();
  throw SystemExit{0};
}

void exit_with_error() {
  send_notification(false);
  if (Reporter::xmlOutput) throw SystemExit{0};
  Log(3, true) << "Exit with error";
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
  for (int i = 0; i < argc; ++i) text += std::string(argv[i]) + " ";
  return text;
}

void init_log(std::time_t startTime) {
  if (!Log::fileName().empty() || Options::get().isCompletionRun()) return;
  const std::string directory = kLogDirectory;
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) {
    if (!fs::create_directories(directory, ec))
      throw error(2, 1, 1, 3) << "Unable to create directory: " << directory;
  }
  fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace, ec);

  std::string name = "kitwright3.log";
  if (Options::get().separateLogs) {
    char buffer[4096];
    std::strftime(buffer, sizeof buffer, "kitwright3_%F_%H%M.log", std::localtime(&startTime));
    name = buffer;
  }
  const std::string path = directory + "/" + name;
  const std::string inTmp = "/tmp/" + name;

  // An old log left in /tmp by earlier versions moves beside the new one.
  if (fs::is_regular_file(fs::symlink_status(inTmp, ec))) {
    const std::string target = fs::exists(path, ec) ? backupName(path, startTime) : path;
    fs::copy_file(inTmp, target, fs::copy_options::none);
    fs::remove(inTmp);
  }
  if (!fs::exists(fs::symlink_status(inTmp, ec))) {
    std::error_code linkError;
    fs::create_symlink(path, inTmp, linkError);
    if (linkError) Log(0, true) << "Unable to create compatibility symlink in /tmp for : " << path;
  }
  Log::open(path, Options::get().truncateLog);
}

void run(int argc, char** argv) {
  ::setenv("KITWRIGHT_VERSION", buildVersion(), 1);
  Options::argc = argc;
  Options::argv = argv;
  const std::time_t startTime = std::time(nullptr);
  ReportError::set_version_line(buildVersion(), buildTime(), buildRevision());
  Log(1, false) << startBanner(argc, argv, startTime) << "\n";
  ::umask(022);

  if (::getuid() != 0 || ::geteuid() != 0) {
    Log(0, true) << Messages::getMessage("err_not_root");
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
      Log(2, true) << "Debug mode is switched on: All output will be written to the log file.";
      Log::fileLevel = 3;
    }
    // The run's operating system is fixed here, after every override of the
    // settings took effect.
    const Opsys os;

    switch (options.workMode) {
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
        if (InstallerLock::isLockedByOther(0))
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
    Log(1, true) << "Options parsing error: " << e.what();
    const std::string first = argc > 1 ? argv[1] : "";
    reportAndExit(
        Reporter(1, std::string(e.what()) + "\n" + (formatMessage("err_opt_parse_add") % first).str(), ""));
  }

  try {
    InstallerLock lock(0, false);
    init_log(startTime);
    switch (Options::get().workMode) {
      case Options::WM_MIRROR:
        Log(0, true) << Messages::getMessage("mirroring_mode_is_deprecated");
        work_mirror();
        break;
      default:
        // The wizard, the command-line run and the web interface come later.
        throw error(3, 1, 1, 3) << "This work mode is not available yet.";
    }
    Reporter(0, "").put(std::cout);
  } catch (const error& e) {
    commonErrorHandler(e, e.className());
  }
  exit_with_success();
}

}  // namespace driver
