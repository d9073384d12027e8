#pragma once
// The error report: details collected while the program runs, sent at the end
// of a failed step by the error-report utility (send-error-report), which the
// program carries inside itself and writes to disk.  A report goes out only
// when the feedback consent and the catalogue allow it (Feedback).
//
// All state is process-wide; report lines are the only objects callers make:
//   ReportError::Line(2) << "Command failed: " << cmd << std::endl;
// A line of level 0..3 is also logged at that level; a negative level goes to
// the report only.

#include <ostream>
#include <sstream>
#include <string>

#include "foundation/SourceUrl.h"  // maskUrlUserinfo, used with reports

class BuildManager;
class ComponentManager;
class Reporter;

class ReportError {
 public:
  class Line {
   public:
    explicit Line(int level) : level_(level) {}
    Line& operator<<(const std::string& text);
    Line& operator<<(std::ostream& (*manipulator)(std::ostream&));
    template <class T>
    Line& operator<<(const T& value) {
      std::ostringstream text;
      text << value;
      return *this << text.str();
    }

   private:
    int level_;
  };

  // The directory the utility is written to ("/usr/local/zoq/admin/bin").
  static std::string baseDirectory;
  static std::string utilityPath() { return baseDirectory + "/send-error-report"; }

  static void set_version_line(const std::string& version, const std::string& buildTime, const std::string& revision);
  static void set_source_url(const std::string& url);
  // Takes the version when the product is the one the feedback product names.
  static void set_product_version(const std::string& productId, const std::string& version);
  // "==== Packages ======================", a line end and the report's text form.
  static void set_packages(const Reporter& packagesReport);
  // The selection report's text form.
  static void set_selection(const Reporter& selectionReport);
  // The installation plan (ToInstallReporter) of the catalogue's selected
  // releases and the components; both must be given.
  static void set_selection(BuildManager* catalogue, ComponentManager* components);

  // Writes the utility once per process; failures are logged, only a
  // cancellation (of its chcon) passes.
  static void install_utility();
  // Sends the report when allowed, with the header first; always empties the
  // report buffer; failures are logged, only a cancellation passes.
  static void send(const std::string& header);

  // What the report buffer holds now.
  static std::string bufferText();
  // The program's command line as the report shows it, secrets masked.
  static std::string commandLineText();
};
