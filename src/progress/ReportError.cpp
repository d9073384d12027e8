/*
 * Collects an error report in one process-wide State. Line appends text to its buffer and the
 * setters fill the header fields. send composes header, version, masked command line, source URL,
 * selection and packages with the buffer, then hands the text to the embedded utility, run
 * detached. The utility is written to disk at most once per path per process, every member takes
 * the state's mutex, and send clears the buffer whatever happens.
 */
#include "progress/ReportError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "driver/Options.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/RunDetached.h"
#include "foundation/SourceUrl.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "progress/ErrorReportUtility.h"
#include "progress/Feedback.h"
#include "report/Reporter.h"
#include "report/ToInstallReporter.h"

std::string ReportError::baseDirectory = "/usr/local/zoq/admin/bin";

namespace {

// The process-wide report state.  Report lines, the setters and send come from
// the thread that runs the current step; the mutex only keeps a stray line of
// another thread from tearing the buffer.
struct State {
  std::mutex mutex;
  std::string buffer;
  std::string versionLine;
  std::string sourceUrl;
  std::string selection;
  std::string packages;
  std::string productVersion;
  std::string utilityWritten;  // the path this process wrote the utility to
};

State& state() {
  // Allocated and never freed, so report lines written during static destruction still find it.
  static State* s = new State;  // lives until the process ends; lines may come late
  return *s;
}

const char* const kMask = "***";

// Options whose value is a secret: any whose name speaks of a password or a secret.
bool isSecretOption(const std::string& name) {
  // Only option-shaped names count: a leading dash and at least one more character.
  if (name.size() < 2 || name[0] != '-') return false;
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"password", "passwd", "secret"})
    if (lower.find(word) != std::string::npos) return true;
  // Both option syntaxes take an unambiguous abbreviation ("--proxy-pass").
  const std::string proxyPassword = "--proxy-password";
  // Any prefix of "--proxy-password" at least as long as "--proxy-pa" matches: "--proxy-pass"
  // does, "--proxy" does not.
  return lower.size() >= std::string("--proxy-pa").size() && proxyPassword.compare(0, lower.size(), lower) == 0;
}

// Writes the utility beside its place, executable, and renames it over the
// old one: a failure leaves the old one or none, never a part.
void writeUtilityFile(const std::string& path) {
  // The utility's bytes are copied into a string and written with mode 0755.
  FileReplacement::replace(path,
                           std::string(reinterpret_cast<const char*>(ErrorReportUtility::data()),
                                        ErrorReportUtility::size()),
                           0755);
}

// The utility's path, writing it first when this process has not yet done so.
std::string installedUtility(State& s) {
  const std::string path = ReportError::utilityPath();
  // Kept per path, so changing baseDirectory makes the next call write the utility again.
  if (s.utilityWritten == path) return path;
  fileops::create_directory(ReportError::baseDirectory);
  writeUtilityFile(path);
  // Without SELinux chcon fails; only a command that cannot run at all raises.
  executeCommand("chcon system_u:object_r:bin_t:s0 " + shellQuote(path), false, false, nullptr, nullptr);
  s.utilityWritten = path;
  return path;
}

std::string composeReport(const State& s, const std::string& header, const std::string& body) {
  std::string report;
  report += header + "\n";
  report += s.versionLine + "\n";
  report += "Command line: " + ReportError::commandLineText() + "\n";
  report += "Source URL:   " + maskUrlUserinfo(s.sourceUrl) + "\n";
  // A rule of 36 "=" and a blank line separate the header part from the buffer text.
  report += s.selection + s.packages + std::string(36, '=') + "\n\n";
  report += body;
  return report;
}

std::string utilityCommand(const std::string& path, const std::string& productVersion) {
  std::string command;
  const std::string& endpoint = Options::get().errorReportEndpoint;
  // An endpoint from the options is passed as a shell-quoted environment assignment before the
  // command; without one, and without a product version, the command is just the quoted path and
  // "install".
  if (!endpoint.empty()) command = "KW_ERROR_REPORT_ENDPOINT=" + shellQuote(endpoint) + " ";
  command += shellQuote(path) + " install";
  if (!productVersion.empty()) command += " --version " + shellQuote(productVersion);
  return command;
}

// An error's text on one log line.
std::string errorText(const error& e) {
  std::string text = e.text();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

ReportError::Line& ReportError::Line::operator<<(const std::string& text) {
  if (level_ >= 0) {
    Log log(level_, false);
    log << text;
  }
  // Empty pieces leave the buffer untouched and skip the lock.
  if (!text.empty()) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.buffer += text;
  }
  return *this;
}

ReportError::Line& ReportError::Line::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
  std::ostringstream text;
  // The manipulator runs on a scratch stream and its output joins the buffer: std::endl adds "\n".
  manipulator(text);
  return *this << text.str();
}

void ReportError::set_version_line(const std::string& version, const std::string& buildTime,
                                   const std::string& revision) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.versionLine = "Kitwright " + version + " (built on " + buildTime + " revision " + revision + ")";
}

void ReportError::set_source_url(const std::string& url) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sourceUrl = url;
}

void ReportError::set_product_version(const std::string& productId, const std::string& version) {
  Log(Log::LEVEL_DEBUG, true) << "ReportError::set_product_version(" << productId << ", " << version << ")";
  // Pairs of feedback product and product id: the version is kept only when both sides of one pair
  // match, e.g. feedback product "vop-mn" with id "vopmn"; the default "korvu" matches only id
  // "korvu". Any other case leaves the earlier version.
  static const char* const products[][2] = {{"vop-sn", "vop"}, {"vop-mn", "vopmn"}, {"korvu", "korvu"}};
  const std::string feedbackProduct = Feedback::get_product();
  for (const auto& row : products) {
    if (feedbackProduct == row[0] && productId == row[1]) {
      State& s = state();
      std::lock_guard<std::mutex> lock(s.mutex);
      s.productVersion = version;
      return;
    }
  }
}

void ReportError::set_packages(const Reporter& packagesReport) {
  std::ostringstream text;
  text << "==== Packages ======================\n";
  packagesReport.put(text);
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.packages = text.str();
}

void ReportError::set_selection(const Reporter& selectionReport) {
  std::ostringstream text;
  selectionReport.put(text);
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.selection = text.str();
}

void ReportError::set_selection(BuildManager* catalogue, ComponentManager* components) {
  set_selection(ToInstallReporter(catalogue, components));
}

void ReportError::install_utility() {
  State& s = state();
  // The lock is held across the write, so a concurrent send cannot write the utility at the same
  // time.
  std::lock_guard<std::mutex> lock(s.mutex);
  try {
    installedUtility(s);
  } catch (const std::exception& e) {
    Log(Log::LEVEL_INFO, true) << "Error occured while trying to install error report utility: " << e.what();
  } catch (const error& e) {
    passCancellation(e);
    Log(Log::LEVEL_INFO, true) << "Unknown error occured while trying to install error report utility. "
                               << errorText(e);
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Unknown error occured while trying to install error report utility.";
  }
}

void ReportError::send(const std::string& header) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  try {
    // An empty buffer means no line was written, so no report goes out even with consent.
    if (Feedback::should_send() && !s.buffer.empty()) {
      const std::string path = installedUtility(s);
      const std::string report = composeReport(s, header, s.buffer);
      // The report text goes to runDetached with the command; the product version is empty unless
      // set_product_version matched.
      runDetached(utilityCommand(path, s.productVersion), &report);
    }
  } catch (const std::exception& e) {
    Log(Log::LEVEL_INFO, true) << "Error occured while trying to analyse error report: " << e.what();
  } catch (const error& e) {
    // A cancellation leaves the report unsent and goes on to the caller.
    if (isCancellation(e)) {
      // Cleared here because the rethrow skips the clear at the end.
      s.buffer.clear();
      throw;
    }
    Log(Log::LEVEL_INFO, true) << "Unknown error occured while trying to analyse error report. " << errorText(e);
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Unknown error occured while trying to analyse error report.";
  }
  s.buffer.clear();
}

std::string ReportError::bufferText() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.buffer;
}

std::string ReportError::commandLineText() {
  std::string text;
  bool maskNext = false;
  // Stops at argc or at the first null entry, and does nothing without argv.
  for (int i = 0; Options::argv && i < Options::argc && Options::argv[i]; ++i) {
    std::string arg = Options::argv[i];
    if (maskNext) {
      arg = kMask;
      maskNext = false;
    } else if (isSecretOption(arg.substr(0, arg.find('=')))) {
      size_t eq = arg.find('=');
      if (eq == std::string::npos)
        maskNext = true;
      else
        arg = arg.substr(0, eq + 1) + kMask;
    } else {
      // Other arguments go through maskUrlUserinfo.
      arg = maskUrlUserinfo(arg);
    }
    // Each argument is followed by a space, the last one too.
    text += arg + " ";
  }
  return text;
}
