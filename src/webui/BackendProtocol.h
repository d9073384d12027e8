#pragma once
// The documents of the web UI back end: the answer to every request of the
// web server process and the parsers of the requests' content.
//
// One object lives through the web mode.  Before each request the command
// loop calls reset(); parsers read the request through XmlCursor, senders
// append content to the answer, and getAnswer() hands the finished document
// to the transport.  Every answer is
//   <?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
//   <kitwright status="ok|warning|error|bad_values|bad_page|...">content</kitwright>
// Warnings queued with addWarning wait until an "ok" or "warning" answer whose
// first content element is none of "page", "data" and "log" takes them.
//
// Secrets never leave in an answer: a password setting has value="" and
// is_set="true" when it holds a value, and the proxy's "auth" carries
// has_password="true" instead of the password.

#include <tinyxml.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/ReleasesCompatibilityChecker.h"
#include "foundation/Downloader.h"
#include "foundation/XmlCursor.h"
#include "foundation/error.h"
#include "progress/ProductsProgress.h"

class BuildManager;
class ComponentManager;
class ComponentsChangeset;
class ComponentsExamine;
class KwComponent;
class ParamManager;
class Release;

// One "product" of a release or installation-type selection.
struct ReleaseSelection {
  std::string productId;
  std::string releaseId;
  std::string installationType;
  bool customize = false;
};

// One "product" of a component selection.
struct ComponentSelection {
  std::string productId;
  std::vector<std::string> installIds;
  std::vector<std::string> removeIds;
};

// The download preferences: filled with the current values by the command
// loop, overwritten field by field by parsePreferences.
struct PreferencesRecord {
  std::string source;
  std::string target;
  std::string proxyHost;
  int proxyPort = 0;
  std::string proxyUser;
  std::string proxyPassword;
  std::string portsUse;
  std::string portsTarball;
  std::string cvsupFrom;
  std::string masterSiteOverride;
  std::string portsTarget;
};

class BackendProtocol {
 public:
  // product id -> (setting id -> value)
  typedef std::map<std::string, std::map<std::string, std::string>> settings_t;

  BackendProtocol();
  ~BackendProtocol();
  BackendProtocol(const BackendProtocol&) = delete;
  BackendProtocol& operator=(const BackendProtocol&) = delete;

  // ---- the frame
  // A new answer with status "ok"; pending warnings stay.
  void reset();
  // On the answer's root element; internal errors without a document or root.
  XmlCursor root();
  // Places the pending warnings where they may go and returns the answer.
  TiXmlDocument& getAnswer();

  void sendOk();
  void sendError(const std::string& message, const std::string& className);
  // The answer of a failure raised while a request was served (content
  // already appended stays): an `error` with its text and class name, a
  // xmlbind error with its text and class "user".
  void sendError(const error& e);
  void sendError(const xmlbind::err& e);
  void sendBadPage(const std::string& page);
  void sendCurrentPage(const std::string& page);
  void sendPrepareSelfUpgrade();
  void sendStartSelfUpgrade();
  void addWarning(const std::string& text);
  // As addWarning, once the answer has its root.
  void queueWarning(const std::string& text);
  const std::vector<std::string>& pendingWarnings() const { return warnings_; }

  // The envelope of a parsed request: its root must be "request" with a
  // "command" child.  Returns the command name ("" without "value") and
  // moves `request` onto the root.  Raises the internal `error` for a
  // missing or misnamed root, the xmlbind not-found error without "command".
  static std::string checkRequest(TiXmlDocument& document, XmlCursor& request);

  // ---- components
  void sendComponents(ComponentManager* components, const std::vector<std::string>& excludedProducts);
  void sendComponentsDependenciesInfo(ComponentManager* components, const ComponentsChangeset& changeset);
  std::vector<ComponentSelection> parseComponentSelection(const XmlCursor& request);
  // True when the request carries "reinstall_old_patch"; `confirm` then gets its value.
  bool parseConfirmReinstallOldPatch(const XmlCursor& request, bool& confirm);
  void sendConfirmReinstallOldPatch(bool needsConfirm);

  // ---- component settings
  void sendComponentParams(ParamManager* params);
  settings_t parseComponentSettings(const XmlCursor& request);

  // ---- releases, preferences, locale
  void sendReleases(BuildManager* catalogue, ComponentManager* components);
  void appendReleaseInstallTypes(TiXmlElement& releaseElement, const Release* release, ComponentManager* components);
  void sendBestWithInfo(const std::vector<ReleasesCompatibilityChecker::BestWithProduct>& records);
  // Stores a "customer_feedback_enabled" consent before any product is read.
  std::vector<ReleaseSelection> parseReleasesSelection(const XmlCursor& request);
  void sendPreferences(const std::string& source, bool locked, const std::string& target,
                       const Downloader::Proxy& proxy);
  // False, with the "bad_values" answer prepared, when the request had errors.
  bool parsePreferences(PreferencesRecord& record, const xmlbind::Element& preferences);
  std::string parseLocale(const XmlCursor& request);
  // The catalogue endpoint that source type "korvu" stands for.
  static std::string defaultSource();

  // ---- progress, log, examine, icons
  void sendProgress(const std::string& console, bool finished, bool success, BuildManager* catalogue);
  // The same over the given entries of the progress registry.
  void sendProgress(const std::list<ReleaseProgress>& entries, const std::string& console, bool finished,
                    bool success, BuildManager* catalogue);
  // "size" of "command", clamped to 0..1,000,000.
  int64_t parseLogSize(const XmlCursor& request);
  void sendLog(const std::string& text);
  // The examiner's pre-examination results; the status becomes "ok".
  void sendExamineResults(const ComponentsExamine& examiner);
  // The "ignore" of "examine"; when false the results go into the answer with status "warning".
  bool parseExamine(const XmlCursor& request, const ComponentsExamine& examiner);
  // The product id and the strict "enabled" of "command".
  std::pair<std::string, bool> parseProductIconRequest(const XmlCursor& request);
  // "data" with the bytes in base64, 76 characters and CR LF per line.
  void sendData(const std::string& bytes);

  static constexpr int64_t maxLogSize = 1000000;

 private:
  TiXmlElement& rootElement();
  void appendWarnings();
  void setStatus(const char* status);
  void appendDependencyComponent(TiXmlElement& info, const KwComponent* component, const char* type);

  std::unique_ptr<TiXmlDocument> answer_;
  std::vector<std::string> warnings_;
};
