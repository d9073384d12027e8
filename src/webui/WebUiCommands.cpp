// The command table: what the back end answers to each request of the web pages,
// and what it notes for the work phase that follows.
#include "webui/WebUiBackend.h"

namespace driver {
namespace web_backend {

namespace {
const char* kUnit = "WebUiCommands.cpp";
}  // namespace

bool sameProxy(const PreferencesRecord& r, const Downloader::Proxy& p) {
  return r.proxyHost == p.host && r.proxyPort == p.port && r.proxyUser == p.user && r.proxyPassword == p.password;
}

// Console text as the progress page's HTML: package scripts write what they
// like, so every markup character becomes text before the line breaks go in.
std::string consoleAsHtml(const std::string& text) { return newlinesToBr(escapeHtmlText(text)); }

// Commands that change a selection or a setting are refused with busy() while a job exists.
// Several commands only set a pending flag, which the work phase that follows acts on. Any name
// not in the table throws an internal error.
void WebUiBackend::dispatch(const std::string& name, XmlCursor& request, TiXmlDocument&) {
  if (name == "ping") {
    answer->sendOk();
  } else if (name == "get_current_page") {
    answer->sendCurrentPage(pages.current());
  } else if (name == "set_locale") {
    if (job) throw busy();
    const std::string locale = answer->parseLocale(request);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
    Messages::setLocale(locale);
    answer->sendOk();
  } else if (name == "get_releases_list") {
    cmdGetReleasesList();
  } else if (name == "get_preferences") {
    // The source counts as locked only when it is the one given in the options and is not the
    // default source.
    const bool locked = source == options.source.str() && source != Options::defaultSource();
    answer->sendPreferences(source, locked, target, Downloader::proxy());
  } else if (name == "set_preferences") {
    cmdSetPreferences(request);
  } else if (name == "product_selection" || name == "installation_type_selection") {
    if (job) throw busy();
    failState.throwIfFailed();
    // A new release selection sets the pending flag for whichever of the two commands posted it,
    // and resets the page trail.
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
    sendComponentsList();
  } else if (name == "get_components_for_update") {
    failState.throwIfFailed();
    if (job) throw bad_page();
    BuildManager* c = need(catalogue);
    // Compares the selection before and after reselecting the current releases, so component
    // objects are released only when the set of release ids actually changed.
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
    // Without a job, the page trail is reset and then components and params are set current;
    // set_component_params and component_selection check for these pages with pages.has.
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
    // The size the page posts is passed to get_log as unsigned.
    answer->sendLog(job->console->get_log(static_cast<uint64_t>(size)));
  } else if (name == "get_product_icon") {
    cmdGetProductIcon(request);
  } else if (name == "cancel") {
    cmdCancel();
  } else if (name == "clear") {
    cmdClear();
  } else if (name == "exit") {
    // Only sets the flag; no answer is sent here.
    exitRequested = true;
  } else if (name == "another_command") {
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "not implemented yet";
  } else {
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Unknown command '" << name << "'";
  }
}

// Without a job this only marks the list as pending. With a job it first needs the job to be
// finished and its final status to have been asked by get_progress; otherwise it throws
// bad_page(). It then drops the job, the catalogue and the page state, so the list is built from
// scratch.
void WebUiBackend::cmdGetReleasesList() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: get_releases_list command arrives.";
  if (!job) {
    releasesListPending = true;
    return;
  }
  if (!job->finished.load(std::memory_order_acquire) || !job->final_status_asked.load(std::memory_order_acquire))
    throw bad_page();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: clean-up bg_installation_job and all objects.";
  pages.reset();
  hiddenProducts.clear();
  job.reset();
  releaseCatalogue();
  releasesListPending = true;
}

void WebUiBackend::cmdSetPreferences(XmlCursor& request) {
  if (job) throw busy();
  const xmlbind::Element preferences = request.element.child("preferences");
  const Downloader::Proxy proxy = Downloader::proxy();
  // The record starts from the current source, target and proxy, so fields the page does not post
  // keep their values.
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
  // When parsePreferences returns false, the command returns without sending an answer.
  if (!answer->parsePreferences(record, preferences)) return;
  // The page never shows the password: an empty one for the same user keeps it.
  if (record.proxyPassword.empty() && !record.proxyUser.empty() && record.proxyUser == proxy.user)
    record.proxyPassword = proxy.password;
  bool changed = false;
  // A locked source posts no source of its own (read as the default): it stays.
  if (locked && record.source != lockedSource) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: User changed locked source URL settings (source type). You've been warned!";
    record.source = lockedSource;
  }
  // An empty source or target in the post leaves the current value. A new source is stored in the
  // form SourceUrl gives back, and the error reporter is told about it.
  if (!record.source.empty() && record.source != source) {
    source = SourceUrl(record.source).str();
    ReportError::set_source_url(source);
    changed = true;
  }
  if (!record.target.empty() && record.target != target) {
    target = record.target;
    changed = true;
  }
  // Any change of source, target or proxy drops the component objects, the catalogue and the
  // fetcher, so the next phase builds them again with the new settings.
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
  // The proxy is applied on every call, even when nothing changed.
  apply_proxy_settings(next);
  answer->sendOk();
  pages.reset();
}

void WebUiBackend::cmdComponentSelection(XmlCursor& request) {
  if (job) throw busy();
  if (!pages.has("components") && !pages.has("params")) throw bad_page();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - before";
  componentSelection = answer->parseComponentSelection(request);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: component_select = wur.parseComponentSelection(root)  - after";
  bool confirm = false;
  // forceReinstall is set only when the request carries the reinstall answer; reinstallAnswered
  // marks that an answer was given, since false alone cannot tell "no" from "not asked".
  if (answer->parseConfirmReinstallOldPatch(request, confirm)) {
    forceReinstall = confirm;
    reinstallAnswered = true;
  }
  // A selection posted from the params page resets the trail and goes back to components.
  if (pages.has("params")) {
    pages.reset();
    pages.setCurrent("components");
  }
  answer->sendOk();
}

void WebUiBackend::cmdGetProgress(bool delta) {
  if (!job) throw bad_page();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: begin of 'get_progress' command processing.";
  const bool finished = job->finished.load(std::memory_order_acquire);
  const bool success = job->success.load(std::memory_order_acquire);
  // The delta goes into a script string, the whole text into the page.
  const std::string console = delta ? escapeHtml(job->console->getNew()) : consoleAsHtml(job->console->getAll());
  // The page hears "finished" only when the console text is at most 2 characters long. For
  // example, a finished job with 50 new characters is reported as not finished, so the page asks
  // again and gets the rest.
  answer->sendProgress(console, finished && console.size() <= 2, success, catalogue.get());
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: bg_installation_job: finished = " << (finished ? "true" : "false");
  if (finished) {
    // The web cancel is done with, so that the next job can run; a signal's
    // request stays: the command loop ends the mode on it.
    resetWebCancel();
    // Setting this flag lets a later get_releases_list clean up the job.
    job->final_status_asked.store(true, std::memory_order_release);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: bg_installation_job->final_status_asked = true in get_progress.";
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: end of 'get_progress' command processing.";
}

void WebUiBackend::cmdGetProductIcon(XmlCursor& request) {
  // KW_INTERNAL_ERROR is tagged with kUnit.
  if (!catalogue) throw KW_INTERNAL_ERROR(kUnit) << " no catalogue";
  const auto wanted = answer->parseProductIconRequest(request);
  ProductPtr product = catalogue->getProduct(wanted.first);
  if (!product) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Unknown product '" << wanted.first << "'";
  // The second value of the request chooses the active icon when true and the disabled one when
  // false. A product without that URL is an error.
  const std::string url = wanted.second ? product->activeIcon : product->disabledIcon;
  if (url.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "A URL for a product icon is not defined.";
  // Each URL is downloaded once per process and then served from this map.
  static std::map<std::string, std::string> icons;  // per address, for the run
  auto found = icons.find(url);
  if (found == icons.end()) {
    DownloadUrl download(url);
    found = icons.emplace(url, std::string(download.data(), download.size())).first;
  }
  answer->sendData(found->second);
}

void WebUiBackend::cmdCancel() {
  if (!job) throw bad_page();
  // Requests termination, then checks the job's finished flag once per second. For example, with
  // webCancelWaitSeconds 5, the checks run at waited 0 to 5, with five sleeps in between. After
  // that the page gets the not_canceled_yet message as a user error.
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

void WebUiBackend::cmdClear() {
  // Clearing is refused while a job exists; otherwise the catalogue, pages and hidden products are
  // dropped.
  if (job) throw bad_page();
  releaseCatalogue();
  pages.reset();
  hiddenProducts.clear();
  answer->sendOk();
}

}  // namespace web_backend
}  // namespace driver
