#include "webui/WebUi.h"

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

namespace driver {

installer_maker_t webInstallerMaker = [](Repository* r, ComponentManager* c, SystemSpecificConfigurator* s,
                                         SourceManager* m) { return create_installer(r, c, s, m); };

int webCancelWaitSeconds = 20;

namespace {

const char* kUnit = "WebUi.cpp";

struct bad_page {};

error busy() { return error(error::CLASS_INTERNAL, 1, 1, 3) << "background installation task in progress"; }
error noComponents() { return error(error::CLASS_INTERNAL, 1, 1, 3) << "releases not selected yet"; }

template <class T>
T* need(const std::unique_ptr<T>& p) {
  if (!p) throw KW_INTERNAL_ERROR(kUnit) << " null pointer";
  return p.get();
}

class PageList {
 public:
  typedef std::list<std::string> pages_t;
  void reset() {
    pages.clear();
    pages.push_back("summary");
    Log(3, true) << "web_ui: pages: reset";
  }
  void setCurrent(const std::string& id) {
    Log(3, true) << "web_ui: pages: set current: " << id << " (" << entries() << ")";
    if (has(id)) {
      Log(3, true) << "web_ui: pages: set current: " << id << " skipped (" << entries() << ")";
      return;
    }
    pages.push_back(id);
  }
  bool has(const std::string& id) const { return std::find(pages.begin(), pages.end(), id) != pages.end(); }
  std::string current() const { return pages.empty() ? std::string() : pages.back(); }
  std::string entries() const {
    std::string text;
    for (const std::string& p : pages) text += " '" + p + "'";
    return text;
  }
  pages_t pages;
};

bool sameSelection(const std::vector<ComponentSelection>& a, const std::vector<ComponentSelection>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].productId != b[i].productId || a[i].installIds != b[i].installIds || a[i].removeIds != b[i].removeIds)
      return false;
  return true;
}

// Console text as the progress page's HTML: package scripts write what they
// like, so every markup character becomes text before the line breaks go in.
std::string consoleAsHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return newlinesToBr(out);
}

bool sameProxy(const PreferencesRecord& r, const Downloader::Proxy& p) {
  return r.proxyHost == p.host && r.proxyPort == p.port && r.proxyUser == p.user && r.proxyPassword == p.password;
}

// The request as the debug log may show it: passwords, session ids and
// every setting's value (any of them may be a password) as "***".
void maskElement(TiXmlElement* element) {
  for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
    const std::string name = a->Name();
    if (name.find("password") != std::string::npos || name == "session_id" ||
        (name == "value" && std::string(element->Value()) == "setting"))
      a->SetValue("***");
  }
  for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) maskElement(c);
}

std::string maskedRequest(const std::string& text) {
  TiXmlDocument document;
  if (!xmlbind::parseChecked(document, text) || !document.RootElement())
    return "(" + std::to_string(text.size()) + " bytes, not XML)";
  maskElement(document.RootElement());
  TiXmlPrinter printer;
  document.Accept(&printer);
  return printer.Str();
}

// The posted settings as the loader must read them: an unchecked box posts
// "" (false), and pages never show a password, so an empty one keeps the
// value the setting has.
class PostedSettingsFixer : public ParamManager::Visitor {
 public:
  explicit PostedSettingsFixer(BackendProtocol::settings_t& settings) : settings(settings) {}
  void visit(const ParamPtr& param) override {
    if (!param->carriesValue() || param->getComponents().empty() || !param->getComponents().front()) return;
    auto product = settings.find(param->getComponents().front()->getProductId());
    if (product == settings.end()) return;
    auto value = product->second.find(param->getId());
    if (value == product->second.end() || !value->second.empty()) return;
    if (param->typeName() == "boolean")
      value->second = "false";
    else if (param->isSecret())
      product->second.erase(value);
  }
  BackendProtocol::settings_t& settings;
};

class Backend {
 public:
  Backend() : options(Options::get()) {}
  ~Backend() { release(); }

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
  bool step7();
  void step8();
  void step9();
  void step10();
  void step11();
  void workFailure(const error& e, bool answerIt, bool logIt) {
    setFailed(e.text());
    if (answerIt) answer->sendError(e);
    if (logIt) Log(0, true) << "Error: " << e.text();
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

void Backend::run() {
  Progress progress;
  // Tests shorten the idle limit.
  const std::string idle = getEnv("KW_WEB_UI_IDLE_TIMEOUT_MS");
  if (!idle.empty() && idle.find_first_not_of("0123456789") == std::string::npos && idle.size() < 9)
    WebUiTransport::idleTimeoutMs = std::stoi(idle);
  resetConfigurator();
  answer = std::make_unique<BackendProtocol>();
  transport.init(WebUiTransport::SERVER);
  webServer = std::make_unique<WebServerControl>();
  const std::string certificate = options.withoutSsl ? std::string() : options.sslCert;
  webServer->forkWebServer(certificate, options.sslProtocols, options.sslCiphers);
  webServer->announceWebServer(certificate, options.openBrowser);
  source = options.source.str();
  ReportError::set_source_url(source);
  target = options.target;
  initialPage = options.webUiDefaultPage;

  bool haveAnswer = false;
  for (;;) {
    workPhase();
    if (haveAnswer) transport.sendAnswer(answer->getAnswer());
    answer->reset();
    haveAnswer = true;
    bool got = false;
    try {
      got = transport.waitCommand();
    } catch (const WebUiTransport::timeout&) {
      if (!jobRunning()) throw;
    }
    if (!got) continue;
    const std::string text = transport.getCommand();
    Log(3, true) << "DEBUG: web_ui: command arrives:\n" << maskedRequest(text) << "\n  =======";
    try {
      TiXmlDocument document;
      xmlbind::parseChecked(document, text);
      XmlCursor request;
      const std::string name = BackendProtocol::checkRequest(document, request);
      if (name == "get_releases_list") {
        const std::string id = request.element.child("command").attribute("session_id");
        bool valid = id.size() == 24 && std::all_of(id.begin(), id.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (valid) setEnv("KW_WEB_UI_SESSION_ID", id);
      }
      if (!selfUpgradeIntercept(name, request)) dispatch(name, request, document);
    } catch (const bad_page&) {
      answer->sendBadPage(pages.current());
    } catch (const xmlbind::err& e) {
      answer->sendError(e);
    } catch (const error& e) {
      answer->sendError(e);
    }
    if (exitRequested) {
      if (jobRunning()) {
        // Refused while the installation runs: answered, and the mode goes on.
        exitRequested = false;
        answer->sendError("Unable to exit now. Background job is active", "user");
        continue;
      }
      answer->sendOk();
      sleepSeconds(1);
      return;
    }
  }
}

bool Backend::selfUpgradeIntercept(const std::string& name, XmlCursor& request) {
  if (!upgradeJob) return false;
  if (name == "set_locale") {
    const std::string locale = answer->parseLocale(request);
    Log(3, true) << "DEBUG: web_ui: set locale command (during bg_prepareselfupgrade_job). Try to set new locale: "
                 << locale;
    Messages::setLocale(locale);
    answer->sendOk();
    return true;
  }
  switch (upgradeJob->getState()) {
    case SelfUpgradeJob::RUNNING:
      answer->sendPrepareSelfUpgrade();
      return true;
    case SelfUpgradeJob::FAILED:
      answer->sendError(Messages::getMessage("err_self_upgrade_failed") + upgradeJob->message,
                        upgradeJob->errorClass);
      return true;
    default:
      break;
  }
  answer->sendStartSelfUpgrade();
  transport.sendAnswer(answer->getAnswer());
  sleepSeconds(2);
  Log(3, true) << "DEBUG: web_ui: attempting to shut down WebInterface";
  need(webServer)->stopWebServer();
  webServer.reset();
  char** argv = SelfUpgrade::get_arguments_with_state("webUI", source, target, Downloader::proxy(), catalogue.get());
  SelfUpgrade::restart(argv);
}

void Backend::dispatch(const std::string& name, XmlCursor& request, TiXmlDocument&) {
  if (name == "ping") {
    answer->sendOk();
  } else if (name == "get_current_page") {
    answer->sendCurrentPage(pages.current());
  } else if (name == "set_locale") {
    if (job) throw busy();
    const std::string locale = answer->parseLocale(request);
    Log(3, true) << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
    Messages::setLocale(locale);
    answer->sendOk();
  } else if (name == "get_releases_list") {
    cmdGetReleasesList();
  } else if (name == "get_preferences") {
    const bool locked = source == options.source.str() && source != Options::defaultSource();
    answer->sendPreferences(source, locked, target, Downloader::proxy());
  } else if (name == "set_preferences") {
    cmdSetPreferences(request);
  } else if (name == "product_selection" || name == "installation_type_selection") {
    if (job) throw busy();
    failState.throwIfFailed();
    requestedReleases = answer->parseReleasesSelection(request);
    if (name == "product_selection")
      productSelectionPending = true;
    else
      installTypesPending = true;
    pages.reset();
    answer->sendOk();
  } else if (name == "get_components_list") {
    failState.throwIfFailed();
    if (!components) throw noComponents();
    answer->sendComponents(components.get(), hiddenProducts);
    if (!job) {
      pages.reset();
      pages.setCurrent("components");
    }
  } else if (name == "get_components_for_update") {
    failState.throwIfFailed();
    if (job) throw bad_page();
    BuildManager* c = need(catalogue);
    const auto before = c->getSelectedReleaseIds();
    c->unselectAllReleases();
    selectCurrentReleases();
    if (c->getSelectedReleaseIds() != before) releaseComponentObjects();
    componentsListPending = true;
  } else if (name == "component_selection") {
    cmdComponentSelection(request);
  } else if (name == "get_pre_examine" || name == "set_pre_examine") {
    failState.throwIfFailed();
    if (!components) throw noComponents();
    if (!pages.has("examine")) throw bad_page();
    if (name == "get_pre_examine")
      answer->sendExamineResults(*need(examiner));
    else
      preExaminePassed = answer->parseExamine(request, *need(examiner));
  } else if (name == "get_components_settings") {
    failState.throwIfFailed();
    if (!components) throw noComponents();
    answer->sendComponentParams(params.get());
    if (!job) {
      pages.reset();
      pages.setCurrent("components");
      pages.setCurrent("params");
    }
  } else if (name == "set_component_params") {
    if (job) throw busy();
    if (!pages.has("params")) throw bad_page();
    componentSettings = answer->parseComponentSettings(request);
    answer->sendOk();
  } else if (name == "get_progress" || name == "get_progress_delta") {
    cmdGetProgress(name == "get_progress_delta");
  } else if (name == "get_log") {
    if (!job) throw bad_page();
    const int64_t size = answer->parseLogSize(request);
    answer->sendLog(job->console->get_log(static_cast<uint64_t>(size)));
  } else if (name == "get_product_icon") {
    cmdGetProductIcon(request);
  } else if (name == "cancel") {
    cmdCancel();
  } else if (name == "clear") {
    cmdClear();
  } else if (name == "exit") {
    exitRequested = true;
  } else if (name == "another_command") {
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "not implemented yet";
  } else {
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Unknown command '" << name << "'";
  }
}

void Backend::cmdGetReleasesList() {
  Log(3, true) << "DEBUG: web_ui: get_releases_list command arrives.";
  if (!job) {
    releasesListPending = true;
    return;
  }
  if (!job->finished.load(std::memory_order_acquire) || !job->final_status_asked.load(std::memory_order_acquire))
    throw bad_page();
  Log(3, true) << "DEBUG: web_ui: clean-up bg_installation_job and all objects.";
  pages.reset();
  hiddenProducts.clear();
  job.reset();
  releaseCatalogue();
  releasesListPending = true;
}

void Backend::cmdSetPreferences(XmlCursor& request) {
  if (job) throw busy();
  const xmlbind::Element preferences = request.element.child("preferences");
  const Downloader::Proxy proxy = Downloader::proxy();
  PreferencesRecord record;
  record.source = source;
  record.target = target;
  record.proxyHost = proxy.host;
  record.proxyPort = 3128;
  record.proxyPort = proxy.port;
  record.proxyUser = proxy.user;
  record.proxyPassword = proxy.password;
  const bool locked = source == options.source.str() && source != Options::defaultSource();
  const std::string lockedSource = source;
  if (!answer->parsePreferences(record, preferences)) return;
  // The page never shows the password: an empty one for the same user keeps it.
  if (record.proxyPassword.empty() && !record.proxyUser.empty() && record.proxyUser == proxy.user)
    record.proxyPassword = proxy.password;
  bool changed = false;
  // A locked source posts no source of its own (read as the default): it stays.
  if (locked && record.source != lockedSource) {
    Log(1, true) << "Warning: User changed locked source URL settings (source type). You've been warned!";
    record.source = lockedSource;
  }
  if (!record.source.empty() && record.source != source) {
    source = SourceUrl(record.source).str();
    ReportError::set_source_url(source);
    changed = true;
  }
  if (!record.target.empty() && record.target != target) {
    target = record.target;
    changed = true;
  }
  if (changed || !sameProxy(record, proxy)) {
    releaseComponentObjects();
    catalogue.reset();
    fetcher.reset();
  }
  Downloader::Proxy next;
  next.host = record.proxyHost;
  next.port = record.proxyPort;
  next.user = record.proxyUser;
  next.password = record.proxyPassword;
  apply_proxy_settings(next);
  answer->sendOk();
  pages.reset();
}

void Backend::cmdComponentSelection(XmlCursor& request) {
  if (job) throw busy();
  if (!pages.has("components") && !pages.has("params")) throw bad_page();
  Log(3, true) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - before";
  componentSelection = answer->parseComponentSelection(request);
  Log(3, true) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - after";
  bool confirm = false;
  if (answer->parseConfirmReinstallOldPatch(request, confirm)) {
    forceReinstall = confirm;
    reinstallAnswered = true;
  }
  if (pages.has("params")) {
    pages.reset();
    pages.setCurrent("components");
  }
  answer->sendOk();
}

void Backend::cmdGetProgress(bool delta) {
  if (!job) throw bad_page();
  Log(3, true) << "DEBUG: web_ui: begin of 'get_progress' command processing.";
  const bool finished = job->finished.load(std::memory_order_acquire);
  const bool success = job->success.load(std::memory_order_acquire);
  // The delta goes into a script string, the whole text into the page.
  const std::string console = delta ? escapeHtml(job->console->getNew()) : consoleAsHtml(job->console->getAll());
  answer->sendProgress(console, finished && console.size() <= 2, success, catalogue.get());
  Log(3, true) << "DEBUG: web_ui: bg_installation_job: finished = " << (finished ? "true" : "false");
  if (finished) {
    resetTermination();
    job->final_status_asked.store(true, std::memory_order_release);
    Log(3, true) << "DEBUG: web_ui: bg_installation_job->final_status_asked = true in get_progress.";
  }
  Log(3, true) << "DEBUG: web_ui: end of 'get_progress' command processing.";
}

void Backend::cmdGetProductIcon(XmlCursor& request) {
  if (!catalogue) throw KW_INTERNAL_ERROR(kUnit) << " no catalogue";
  const auto wanted = answer->parseProductIconRequest(request);
  ProductPtr product = catalogue->getProduct(wanted.first);
  if (!product) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Unknown product '" << wanted.first << "'";
  const std::string url = wanted.second ? product->activeIcon : product->disabledIcon;
  if (url.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "A URL for a product icon is not defined.";
  static std::map<std::string, std::string> icons;  // per address, for the run
  auto found = icons.find(url);
  if (found == icons.end()) {
    DownloadUrl download(url);
    found = icons.emplace(url, std::string(download.data(), download.size())).first;
  }
  answer->sendData(found->second);
}

void Backend::cmdCancel() {
  if (!job) throw bad_page();
  setTerminationSignal(0);
  for (int waited = 0;; ++waited) {
    if (job->finished.load(std::memory_order_acquire)) {
      answer->sendOk();
      return;
    }
    if (waited >= webCancelWaitSeconds) break;
    sleepSeconds(1);
  }
  answer->sendError(Messages::getMessage("not_canceled_yet"), "user");
}

void Backend::cmdClear() {
  if (job) throw bad_page();
  releaseCatalogue();
  pages.reset();
  hiddenProducts.clear();
  answer->sendOk();
}

// ---- work phase

void Backend::workPhase() {
  step1();
  if (!failed() && step2()) return;
  if (!failed()) step3();
  if (!failed()) step4();
  if (!failed()) step5();
  if (componentsListPending) step6();
  if (!step7()) return;
  if (failed()) return;
  step8();
  if (failed()) return;
  step9();
  if (failed()) return;
  step10();
  if (failed()) return;
  step11();
}

void Backend::step1() {
  if (repository && fetcher && catalogue) return;
  clearFailed();
  componentSelection.clear();
  componentSettings.clear();
  requestedReleases.clear();
  hiddenProducts.clear();
  pages.reset();
  Progress().stage(PROGRESS_INIT, 0);
  if (!initialPage.empty()) {
    pages.setCurrent(initialPage);
    initialPage.clear();
  }
  components.reset();
  sources.reset();
  params.reset();
  resetConfigurator();
  loadedBuildRecords.clear();
  microUpdates.reset();
  installer.reset();
  try {
    Log(3, true) << "DEBUG: web_ui: create Repository and FileFetcher, source=" << maskUrlUserinfo(source);
    init_build_manager(source, target, repository, fetcher, catalogue);
    Log(3, true) << "DEBUG: web_ui: select current releases";
    selectCurrentReleases();
    const std::string page = options.webUiDefaultPage;
    if (!options.releaseSelectors.empty() && !selectorsApplied && (page == "installation-types" || page == "releases")) {
      Log(3, true) << "DEBUG: web_ui: select releases based on command line options";
      std::map<std::string, ReleaseSelection> byProduct;
      for (const auto& selector : options.releaseSelectors) {
        ReleaseSelection record;
        record.releaseId = get_release_id(selector, *catalogue);
        record.productId = selector.productId;
        if (record.productId.empty())
          for (const auto& release : catalogue->releases)
            if (release && release->id == record.releaseId && release->prod()) record.productId = release->prod()->id;
        byProduct[record.productId] = record;
      }
      requestedReleases.clear();
      for (const auto& entry : byProduct) requestedReleases.push_back(entry.second);
      selectorsApplied = true;
    }
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    // One download at a time: a running one is not replaced.
    if (!upgradeJob) startSelfUpgrade();
  } catch (const error& e) {
    // A catalogue that could not be read keeps its class (the source or its
    // files): the summary page then shows that the server cannot be reached.
    error failure = e;
    if (catalogue) failure.errorClass = error::CLASS_INTERNAL;
    setFailed(e.text(), failure.errorClass);
    Log(0, true) << "Error: " << e.text();
    // The release list asked for is answered by this attempt, so that the
    // summary page's "try again" sees the source as it is now.
    if (releasesListPending) {
      releasesListPending = false;
      answer->sendError(failure);
    }
  }
}

bool Backend::step2() {
  if (!catalogue || requestedReleases.empty()) return false;
  try {
    shownSelection.clear();
    Log(3, true) << "DEBUG: web_ui: select requested releases";
    const auto before = catalogue->getSelectedReleaseIds();
    catalogue->unselectAllReleases();
    bool anyNew = false;
    for (const ReleaseSelection& r : requestedReleases) {
      catalogue->selectRelease(r.productId, r.releaseId);
      if (catalogue->getInstalledVersion(r.productId).empty()) anyNew = true;
    }
    if (productSelectionPending) {
      if (anyNew) {
        pages.setCurrent("installation-types");
      } else {
        pages.setCurrent("releases");
        installTypesPending = true;
      }
      productSelectionPending = false;
    } else if (!anyNew) {
      installTypesPending = true;
    }
    const auto after = catalogue->getSelectedReleaseIds();
    if (after == before) {
      Log(3, true) << "DEBUG: web_ui:  builds selection not changed";
      return false;
    }
    {
      Log line(3, true);
      line << "DEBUG: web_ui: builds selection changed: new selection is ";
      for (const std::string& id : after) line << " '" << id << "'";
      line << ", re-create objects";
    }
    releaseComponentObjects();
    need(repository)->removeNonSystemPackages();
    ReleasesCompatibilityChecker compatibility(*catalogue, *repository);
    catalogue->accept(compatibility);
    if (compatibility.isWarning()) {
      answer->sendReleases(catalogue.get(), nullptr);
      answer->sendBestWithInfo(compatibility.bestWithProducts());
      requestedReleases.clear();
      return true;
    }
    if (compatibility.isError()) {
      requestedReleases.clear();
      catalogue->unselectAllReleases();
      answer->sendReleases(catalogue.get(), nullptr);
      answer->queueWarning(compatibility.errorText());
      return true;
    }
    WebCautionCollector cautions;
    catalogue->accept(cautions);
    if (!cautions.cautions.empty()) {
      answer->sendReleases(catalogue.get(), nullptr);
      for (const std::string& text : cautions.cautions) answer->queueWarning(text);
      requestedReleases.clear();
      return true;
    }
  } catch (const error& e) {
    answer->sendError(e);
  }
  return false;
}

void Backend::step3() {
  if (!catalogue || components || catalogue->getSelectedReleaseIds().empty()) return;
  try {
    {
      Log line(3, true);
      line << "DEBUG: web_ui: load builds from selected releases: ";
      for (const std::string& id : catalogue->getSelectedReleaseIds()) line << " '" << id << "'";
    }
    for (const auto& release : catalogue->releases)
      if (release && release->selected && release->prod())
        ReportError::set_product_version(release->prod()->id, release->version.toString());
    components = std::make_unique<ComponentManager>();
    sources = std::make_unique<SourceManager>(repository.get());
    params = std::make_unique<ParamManager>();
    microUpdates = std::make_unique<MicroUpdateManager>(*need(fetcher), components.get());
    for (;;) {
      try {
        BuildLoader loader(repository.get(), components.get(), fetcher.get(), sources.get(), params.get(),
                           microUpdates.get(), &loadedBuildRecords);
        loader.standaloneQuillmarkSelected = catalogue->isProductSelected("quillmark");
        catalogue->accept(loader);
        loader.commit();
        break;
      } catch (const BuildLoader::ErrLoadRelease& e) {
        auto release = e.release.lock();
        if (source == Options::defaultSource() || !release || !release->isCurrent()) throw error(e);
        Log(2, true) << "Info: Recover on error during working without current release in repository.\n(Error was: "
                     << e.text() << ")";
        catalogue->removeRelease(e.release);
      }
    }
    sources->addExtCatalogSource(components.get());
    sources->addAdditionalSources(options.additionalSources, target);
    configurator.reset();
    configurator = std::make_unique<auto_configurator>(
        create_system_configurator(repository.get(), source, components.get(), sources.get()), !options.skipCleanup);
    (*configurator->get()).configureSystem();
    const std::string warning = get_sysconf_warning(&(*configurator->get()));
    if (!warning.empty() && warning != lastSysconfWarning) {
      answer->addWarning(warning);
      lastSysconfWarning = warning;
    }
    repository->getBriefPackagesInfo();
    {
      ComponentManager::PreparePackagesList names;
      components->accept(names);
      (*configurator->get()).prepareAvailablePackagesList(names.names);
    }
    {
      ComponentManager::CheckInstalled check(*repository, &(*configurator->get()));
      components->accept(check);
    }
    {
      ComponentManager::ShriveledRadioGroupsRemover shrink(*components);
      components->accept(shrink);
    }
    components->requireBaseComponent();
    microUpdates->markComponentsWithMicroUpdates();
    {
      ComponentManager::MarkComponentsForUpgrade upgrade{std::vector<std::string>()};
      components->accept(upgrade);
      upgrade.apply(*components);
    }
    {
      ComponentManager::MarkNeedForRequired required(components.get());
      components->accept(required);
    }
    ReportError::set_selection(catalogue.get(), components.get());
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    requestedReleases.clear();
    setEnv("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE", pages.current());
    Log(3, true) << "DEBUG: web_ui: caught NeedSelfUpgrade - set KW_WEB_UI_DEFAULT_PAGE_OVERRIDE to "
                 << pages.current();
    if (!upgradeJob) startSelfUpgrade();
  } catch (const error& e) {
    if (!wasTerminated() && !e.flags.count(error::FLAG_EXPECTED_END)) {
      ReportError::Line(-1) << "ERROR: " << std::endl << e.report() << std::endl;
      ReportError::send(e.text());
    }
    workFailure(e, true, true);
  }
}

void Backend::step4() {
  if (!components || requestedReleases.empty() || !installTypesPending) return;
  try {
    Log(3, true) << "DEBUG: web_ui: select components by product install types preset";
    hiddenProducts.clear();
    bool anyCustomised = false;
    for (const ReleaseSelection& r : requestedReleases) {
      if (!r.installationType.empty()) {
        components->setRequestForNodes(components->topNodes.begin(), components->topNodes.end(), REQ_LEAVE,
                                       r.productId, false);
        select_components_by_installation_type(components.get(), r.installationType, r.productId);
      }
      if (r.customize || r.installationType == "Custom")
        anyCustomised = true;
      else
        hiddenProducts.push_back(r.productId);
    }
    pages.setCurrent("components");
    if (!anyCustomised) {
      LazyAddonProcessor lazy(repository.get(), fetcher.get(), sources.get(), &(*configurator->get()));
      components->accept(lazy);
      lazy.finish();
      selectionAccepted = true;
    }
    ReportError::set_selection(catalogue.get(), components.get());
    answer->sendOk();
    requestedReleases.clear();
    installTypesPending = false;
  } catch (const error& e) {
    requestedReleases.clear();
    installTypesPending = false;
    workFailure(e, true, false);
  }
}

void Backend::step5() {
  if (!releasesListPending) return;
  try {
    Log(3, true) << "DEBUG: web_ui: cmd_get_releases, send release list.";
    answer->sendReleases(need(catalogue), components.get());
    for (const std::string& text : catalogue->upgradeWarnings) answer->queueWarning(text);
    releasesListPending = false;
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    releasesListPending = false;
    if (!upgradeJob) startSelfUpgrade();
    answer->sendPrepareSelfUpgrade();
  } catch (const error& e) {
    releasesListPending = false;
    workFailure(e, true, false);
  }
}

void Backend::step6() {
  try {
    componentsListPending = false;
    failState.throwIfFailed();
    if (!components) throw noComponents();
    answer->sendComponents(components.get(), hiddenProducts);
    if (!job) {
      pages.reset();
      pages.setCurrent("components");
    }
  } catch (const error& e) {
    workFailure(e, true, false);
  }
}

// False when the work phase ends here.
bool Backend::step7() {
  if (!components || componentSelection.empty()) return true;
  const bool failedOnComponents =
      failed() && std::find(failState.pages().begin(), failState.pages().end(), "components") != failState.pages().end();
  if (failed() && !failedOnComponents) return true;
  try {
    if (failed()) clearFailed();
    Log(3, true) << "DEBUG: web_ui: select specified components";
    for (const ComponentSelection& s : componentSelection) {
      components->setRequestForNodes(components->topNodes.begin(), components->topNodes.end(), REQ_LEAVE, s.productId,
                                     false);
      ComponentManager::MarkSpecifiedNamesComponents install(*components, s.productId, s.installIds, REQ_INSTALL);
      components->accept(install);
      ComponentManager::MarkSpecifiedNamesComponents remove(*components, s.productId, s.removeIds, REQ_REMOVE);
      components->accept(remove);
    }
    ComponentsChangeset changes;
    components->getCurrentChanges(&changes);
    components->resolveComponents(&changes);
    {
      LazyAddonProcessor lazy(repository.get(), fetcher.get(), sources.get(), &(*configurator->get()));
      components->accept(lazy);
      lazy.finish();
    }
    {
      std::unique_ptr<Installer> probe =
          webInstallerMaker(repository.get(), components.get(), &(*configurator->get()), sources.get());
      if (!probe) throw KW_INTERNAL_ERROR(kUnit) << " null pointer";
      std::vector<Package*> resolved;
      for (const Package* p : probe->resolve()) resolved.push_back(const_cast<Package*>(p));
      for (KwComponent* c : components->needAlsoRemove(resolved, *repository)) changes.requests[c] = REQ_REMOVE;
    }
    if (changes.hasImplicitChanges() || !changes.conflictingNames.empty()) {
      if (!changes.getImplicitRemoveNames().empty() || !changes.conflictingNames.empty() ||
          !sameSelection(componentSelection, shownSelection)) {
        answer->sendComponents(components.get(), hiddenProducts);
        answer->sendComponentsDependenciesInfo(components.get(), changes);
        shownSelection = componentSelection;
        componentSelection.clear();
        return false;
      }
      components->applyChangeset(changes);
    }
    componentSelection.clear();
    shownSelection.clear();
    if (!reinstallAnswered) {
      Log(3, true) << "DEBUG: web_ui: pre-resolve packages to check for conflicts and whether patch is needed";
      std::unique_ptr<Installer> probe =
          webInstallerMaker(repository.get(), components.get(), &(*configurator->get()), sources.get());
      if (!probe) throw KW_INTERNAL_ERROR(kUnit) << " null pointer";
      if (!probe->resolve().empty()) {
        microUpdates->setForceReinstall(false);
        if (!microUpdates->needsPatch("") && microUpdates->isPatchUnsafe()) {
          answer->sendConfirmReinstallOldPatch(true);
          return false;
        }
      }
    }
    selectionAccepted = true;
  } catch (const error& e) {
    workFailure(e, true, true);
    return false;
  }
  return true;
}

void Backend::step8() {
  if (!components || !selectionAccepted) return;
  try {
    selectionAccepted = false;
    if (!components->isAnySelected()) {
      error e(error::CLASS_USER, 1, 1, 2);
      e.flags.insert(error::FLAG_EXPECTED_END);
      e << Messages::getMessage("components_allready_installed");
      throw e;
    }
    examiner = std::make_unique<ComponentsExamine>(components.get(), need(fetcher));
    pages.setCurrent("examine");
    if (options.skipComponentsCheck || examiner->doPreExamine()) {
      preExaminePassed = true;
    } else {
      const std::string findings = ComponentsExamine::formatResults(ExamineResultFormatter(), examiner->preResults);
      ReportError::Line(-1) << Messages::getMessage("examine_unpassed") << std::endl << findings << std::endl;
      ReportError::send(Messages::getMessage("examine_unpassed") + "\n");
    }
    answer->sendOk();
  } catch (const error& e) {
    workFailure(e, true, true);
  }
}

void Backend::step9() {
  if (!components || !preExaminePassed) return;
  try {
    preExaminePassed = false;
    Log(3, true) << "DEBUG: web_ui: pre examine passed, go to params page.";
    need(params)->prepareLoad();
    params->load();
    if (params->countComponentsWithParams() < 1) {
      installationPending = true;
      Log(3, true) << "DEBUG: web_ui: all comp params have answer, jump to installation.";
    } else {
      pages.setCurrent("params");
    }
    answer->sendOk();
  } catch (const error& e) {
    workFailure(e, true, true);
  }
}

void Backend::step10() {
  if (!components || componentSettings.empty()) return;
  try {
    Log(3, true) << "DEBUG: web_ui: apply 'component_params' values from user.";
    PostedSettingsFixer fixer(componentSettings);
    need(params)->accept(fixer);
    Options values = options;
    values.componentOptions = componentSettings;
    componentSettings.clear();
    ParamManager::ParamLoader loader(values);
    need(params)->accept(loader);
    if (loader.errorText.empty()) {
      installationPending = true;
      answer->sendOk();
    } else {
      Log(3, true) << "DEBUG: web_ui: error while processing component_params, stay on params page.";
      answer->sendComponentParams(params.get());
    }
  } catch (const error& e) {
    componentSettings.clear();
    workFailure(e, true, true);
  }
}

void Backend::step11() {
  if (job || !installationPending) return;
  installationPending = false;
  try {
    Log(3, true) << "DEBUG: web_ui: start background installation job here.";
    ReportError::set_selection(catalogue.get(), components.get());
    Progress().stage(PROGRESS_RESOLV, 3);
    if (options.checkDiskSpace) {
      const std::map<std::string, uint64_t> required = components->requiredDiskSpaceKb();
      if (!required.empty()) {
        std::ostringstream page;
        diskSpacePage(required, page);
        Log(0, true) << page.str();
      }
    }
    if (forceReinstall) microUpdates->setForceReinstall(true);
    installer = webInstallerMaker(repository.get(), components.get(), &(*configurator->get()), sources.get());
    if (!installer) throw KW_INTERNAL_ERROR(kUnit) << " No installer for the package manager of this system.";
    job = std::make_unique<InstallationThread>(installer.get(), components.get(), microUpdates.get(),
                                               catalogue.get(), repository.get());
    job->start();
    Log(0, true) << "Installation started in background";
    pages.setCurrent("installation");
  } catch (const error& e) {
    job.reset();
    setFailed(e.text());
    Log(0, true) << "Error: " << e.text();
  }
}

}  // namespace

void web_ui() {
  Backend backend;
  backend.run();
}

void run_web_ui() {
  try {
    web_ui();
  } catch (const WebUiTransport::timeout&) {
    Log::consoleLevel = 0;
    Log(0, true) << Messages::getMessage("webinterface_exit_by_timeout");
  }
}

}  // namespace driver
