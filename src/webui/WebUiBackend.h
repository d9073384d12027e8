#pragma once
// The web mode's back end, shared by the files that make it up: the state it
// keeps from one request to the next and the helpers its parts use alike.
//   WebUi.cpp          the command loop and the web server's control
//   WebUiCommands.cpp  the command table: what each request is answered
//   WebUiWork.cpp      the work phase after each request and the installation job
//   WebUiSettings.cpp  the settings documents: posted settings, masked requests

#include <tinyxml.h>
#include <algorithm>
#include <list>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "catalogue/LazyAddonProcessor.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "catalogue/ReleasesCompatibilityChecker.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "components/Param.h"
#include "components/ParamManager.h"
#include "driver/CommandLineRun.h"
#include "driver/Driver.h"
#include "driver/Options.h"
#include "driver/ReleaseSelection.h"
#include "driver/SelfUpgrade.h"
#include "sysconf/ConfiguratorFactory.h"
#include "sysconf/auto_configurator.h"
#include "foundation/DiskSpace.h"
#include "foundation/DownloadUrl.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextUtils.h"
#include "foundation/XmlCursor.h"
#include "foundation/error.h"
#include "install/ComponentsExamine.h"
#include "install/ExamineResultFormatter.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "webui/BackendProtocol.h"
#include "webui/InstallationThread.h"
#include "webui/WebCautionCollector.h"
#include "webui/WebFailState.h"
#include "webui/WebServerControl.h"
#include "webui/WebUiTransport.h"
#include "webui/PageList.h"
#include "webui/WebUi.h"

namespace driver {
namespace web_backend {

// A request for a page the user has not reached: answered with the current page.
struct bad_page {};

inline error busy() { return error(error::CLASS_INTERNAL, 1, 1, 3) << "background installation task in progress"; }
inline error noComponents() { return error(error::CLASS_INTERNAL, 1, 1, 3) << "releases not selected yet"; }

template <class T>
T* need(const std::unique_ptr<T>& p) {
  if (!p) throw KW_INTERNAL_ERROR("WebUiBackend.h") << " null pointer";
  return p.get();
}

// The same components asked for in both selections.
bool sameSelection(const std::vector<ComponentSelection>& a, const std::vector<ComponentSelection>& b);
// Console text as the progress page's HTML: package scripts write what they
// like, so every markup character becomes text before the line breaks go in.
std::string consoleAsHtml(const std::string& text);
// The proxy of the posted preferences is the one in force.
bool sameProxy(const PreferencesRecord& r, const Downloader::Proxy& p);
// The request as the debug log may show it: passwords, session ids and
// every setting's value (any of them may be a password) as "***".
std::string maskedRequest(const std::string& text);

class WebUiBackend {
 public:
  WebUiBackend() : options(Options::get()) {}
  ~WebUiBackend() { release(); }

  void run();

 private:
  // ---- state
  Options& options;
  std::unique_ptr<Repository> repository;
  std::unique_ptr<FileFetcher> fetcher;
  std::unique_ptr<BuildManager> catalogue;
  std::unique_ptr<ComponentManager> components;
  std::unique_ptr<SourceManager> sources;
  std::unique_ptr<ParamManager> params;
  std::unique_ptr<ComponentsExamine> examiner;
  std::unique_ptr<Installer> installer;
  std::unique_ptr<MicroUpdateManager> microUpdates;
  std::unique_ptr<InstallationThread> job;
  std::shared_ptr<SelfUpgradeJob> upgradeJob;
  std::unique_ptr<WebServerControl> webServer;
  std::unique_ptr<auto_configurator> configurator;
  std::vector<ProductInf3FileGuardPtr> loadedBuildRecords;
  std::unique_ptr<BackendProtocol> answer;
  WebUiTransport transport;

  std::string source, target, initialPage, lastSysconfWarning;
  std::vector<ReleaseSelection> requestedReleases;
  std::vector<ComponentSelection> componentSelection, shownSelection;
  std::vector<std::string> hiddenProducts;
  BackendProtocol::settings_t componentSettings;
  bool releasesListPending = false, componentsListPending = false, productSelectionPending = false,
       installTypesPending = false, selectionAccepted = false, preExaminePassed = false,
       installationPending = false, reinstallAnswered = false, forceReinstall = false, exitRequested = false,
       selectorsApplied = false;
  WebFailState failState;
  std::string failText;  // mirrors the fail state's text: failed while not empty
  PageList pages;

  bool failed() const { return !failText.empty(); }
  void setFailed(const std::string& text, int errorClass = error::CLASS_INTERNAL) {
    failState.set(pages.pages, text, errorClass);
    failText = text;
  }
  void clearFailed() {
    PageList reset;
    reset.reset();
    failState.set(reset.pages, "");
    failText.clear();
  }
  bool jobRunning() const { return job && !job->finished.load(std::memory_order_acquire); }

  // ---- helpers
  void resetConfigurator() {
    configurator.reset();
    configurator = std::make_unique<auto_configurator>(nullptr, !options.skipCleanup);
  }
  void releaseComponentObjects() {
    microUpdates.reset();
    installer.reset();
    resetConfigurator();
    loadedBuildRecords.clear();
    params.reset();
    sources.reset();
    components.reset();
    forceReinstall = preExaminePassed = reinstallAnswered = false;
  }
  void releaseCatalogue() {
    releaseComponentObjects();
    catalogue.reset();
    fetcher.reset();
    repository.reset();
  }
  void release() {
    if (webServer) webServer->stopWebServer();
    webServer.reset();
    transport.deinit();
    answer.reset();
    upgradeJob.reset();
    job.reset();
    microUpdates.reset();
    installer.reset();
    examiner.reset();
    loadedBuildRecords.clear();
    configurator.reset();
    params.reset();
    sources.reset();
    components.reset();
    catalogue.reset();
    fetcher.reset();
    repository.reset();
  }
  void selectCurrentReleases() {
    for (const auto& release : catalogue->releases)
      if (release && release->isCurrent() && release->prod())
        catalogue->selectRelease(release->prod()->id, release->id);
  }
  void startSelfUpgrade() { upgradeJob = SelfUpgradeJob::start(source); }

  // ---- the cycle
  void dispatch(const std::string& name, XmlCursor& request, TiXmlDocument& document);
  bool selfUpgradeIntercept(const std::string& name, XmlCursor& request);
  void workPhase();
  void step1();
  bool step2();
  void step3();
  void step4();
  void step5();
  void step6();
  void sendComponentsList();
  bool step7();
  void step8();
  void step9();
  void step10();
  void step11();
  void endOnSignal();
  // The web cancel's cancellation, answered as the failure of the work it
  // stopped, has ended that work: later safe points let the mode go on.  A
  // running job ends on it by itself.
  void settleAnswered(const error& e) {
    if (isCancellation(e) && !jobRunning()) settleTermination();
  }
  void workFailure(const error& e, bool answerIt, bool logIt) {
    // A signal ends the mode: its cancellation is never a failure of the work.
    if (endedBySignal(e)) throw e;
    settleAnswered(e);
    setFailed(e.text());
    if (answerIt) answer->sendError(e);
    if (logIt) Log(Log::LEVEL_CONSOLE, true) << "Error: " << e.text();
  }

  // ---- commands
  void cmdGetReleasesList();
  void cmdSetPreferences(XmlCursor& request);
  void cmdComponentSelection(XmlCursor& request);
  void cmdGetProgress(bool delta);
  void cmdGetProductIcon(XmlCursor& request);
  void cmdCancel();
  void cmdClear();
};

}  // namespace web_backend
}  // namespace driver
