// Work mode 2: the back end's command loop, one request per cycle over the
// local socket, and the web server process it starts, announces and stops
// (also for self-upgrade, which restarts the program on the same page).
#include "webui/WebUiBackend.h"

namespace driver {

installer_maker_t webInstallerMaker = [](Repository* r, ComponentManager* c, SystemSpecificConfigurator* s,
                                         SourceManager* m) { return create_installer(r, c, s, m); };

int webCancelWaitSeconds = 20;

namespace web_backend {

void WebUiBackend::run() {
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
    endOnSignal();
    workPhase();
    endOnSignal();
    if (haveAnswer) transport.sendAnswer(answer->getAnswer());
    answer->reset();
    haveAnswer = true;
    bool got = false;
    try {
      got = transport.waitCommand();
    } catch (const WebUiTransport::timeout&) {
      if (!jobRunning()) {
        // A job that a signal ended: the mode ends on the signal, not as idle.
        endOnSignal();
        throw;
      }
    }
    if (!got) continue;
    const std::string text = transport.getCommand();
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: command arrives:\n" << maskedRequest(text) << "\n  =======";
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
      if (endedBySignal(e)) throw;
      settleAnswered(e);
      answer->sendError(e);
    }
    endOnSignal();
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

// A signal's cancellation that some part of the work reported and took for
// its own failure still ends the mode, once no installation job runs (a job
// ends on the request by itself).  So does a signal that nothing raised: it
// reached the job's thread after the job's last safe point, or the loop's
// while it was busy with a request rather than waiting for one.
void WebUiBackend::endOnSignal() {
  if (jobRunning()) return;
  if (signalUnraised()) checkTerminationSignal();
  if (signalReported()) throw cancellationError();
}

bool WebUiBackend::selfUpgradeIntercept(const std::string& name, XmlCursor& request) {
  if (!upgradeJob) return false;
  if (name == "set_locale") {
    const std::string locale = answer->parseLocale(request);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: set locale command (during bg_prepareselfupgrade_job). Try to set new locale: "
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
    case SelfUpgradeJob::CANCELLED: {
      // The download took the cancellation: it is raised here, where the
      // command loop ends the mode on it.
      const error cancelled = upgradeJob->cancellation;
      upgradeJob.reset();
      throw cancelled;
    }
    default:
      break;
  }
  answer->sendStartSelfUpgrade();
  transport.sendAnswer(answer->getAnswer());
  sleepSeconds(2);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: attempting to shut down WebInterface";
  need(webServer)->stopWebServer();
  webServer.reset();
  char** argv = SelfUpgrade::get_arguments_with_state("webUI", source, target, Downloader::proxy(), catalogue.get());
  SelfUpgrade::restart(argv);
}

}  // namespace web_backend

void web_ui() {
  web_backend::WebUiBackend backend;
  backend.run();
}

void run_web_ui() {
  try {
    web_ui();
  } catch (const WebUiTransport::timeout&) {
    Log::consoleLevel = 0;
    Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("webinterface_exit_by_timeout");
  }
}

}  // namespace driver
