#include "webui/WebServerControl.h"

#include <csignal>
#include <sys/prctl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/ExecuteCommand.h"
#include "foundation/HostInfo.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellLaunch.h"
#include "foundation/ShellQuote.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "report/Reporter.h"
#include "webui/WebUiTransport.h"

WebServerControl::server_main_t WebServerControl::serverMain = nullptr;
int WebServerControl::startCheckSeconds = 2;

WebServerControl::~WebServerControl() {
  try {
    stopWebServer();
  } catch (...) {
  }
}

void WebServerControl::forkWebServer(const std::string& certificate, const std::string& protocols,
                                     const std::string& ciphers) {
  if (!serverMain) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "No web server in this program";
  std::cout.flush();
  std::cerr.flush();
  const pid_t parent = ::getpid();
  const pid_t child = forkWithSignalsBlocked();
  if (child < 0) throw error(error::CLASS_NONE, 0, 0, 0) << "can't fork";
  if (child == 0) {
    // A back end that ends without stopping the server (killed outright)
    // takes it along: the server would hold the port with nobody to answer
    // its requests, and no new web mode could start.
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) ::_exit(1);
    // The installer only records SIGINT, SIGHUP and SIGTERM; the server ends
    // on them, also on one that came before this point.
    releaseChildSignals();
    // The server's socket belongs to the back end: a child that ends by
    // exit() must not close it or remove it.  The child's requests go to it.
    WebUiTransport::abandonInherited();
    const int code = serverMain(WEB_PORT, certificate, protocols, ciphers);
    ::_exit(code);
  }
  pid_ = child;
  Log(Log::LEVEL_INFO, true) << "DEBUG: web server PID: " << child;
  sleepSeconds(startCheckSeconds);
  int status = 0;
  if (::waitpid(child, &status, WNOHANG) == child) {
    pid_ = -1;
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << "Can't start build-in web-server";
  }
}

std::string WebServerControl::address(const std::string& certificate) {
  return std::string(certificate.empty() ? "http://" : "https://") + hostFqdn() + ":" + std::to_string(WEB_PORT) +
         "/";
}

void WebServerControl::announceWebServer(const std::string& certificate, bool openBrowser) {
  const std::string url = address(certificate);
  if (openBrowser && !getEnv("DISPLAY").empty())
    executeCommand("xdg-open " + shellQuote(url), false, false, nullptr, nullptr);
  if (Reporter::xmlOutput)
    Reporter(0, "", "").put(std::cout);
  else
    Log(Log::LEVEL_CONSOLE, true) << (formatMessage("goto_webinterface_url") % url).str();
  Log::consoleLevel = -1;
}

bool WebServerControl::stopWebServer() {
  if (pid_ <= 0) return true;
  const pid_t child = pid_;
  pid_ = -1;
  ::kill(child, SIGTERM);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  Log(Log::LEVEL_INFO, true) << "DEBUG: web server PID=" << child << " was stopped.";
  return true;
}
