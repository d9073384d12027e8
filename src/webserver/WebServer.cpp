#include "webserver/WebServer.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/StaticFiles.h"
#include "webserver/WebPages.h"

std::string webSecret;

const char kDefaultWebCiphers[] = "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL";

namespace {

// Addresses of pages that this version does not serve yet: behind the gate,
// a page that says so.
void pendingPage(RequestArg* arg) {
  if (!checkAccess(arg)) return;
  TemplateVars vars;
  setVersionVar(vars);
  vars["csrf_token"] = getCsrfToken();
  const EmbeddedFile* f = findEmbeddedFile("templates/pending.html");
  sendHtmlHeaders(arg);
  if (f) send_html_chunk(arg, f->begin, f->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// Every address nothing is bound to: the server never falls back to files.
void notFound(RequestArg* arg) {
  static const char body[] = "<!DOCTYPE html><html><head><title>404 Not Found</title></head>"
                             "<body><h1>Not Found</h1></body></html>\r\n";
  writeResponse(arg, "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: %zu\r\n\r\n%s",
                sizeof body - 1, body);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// The page addresses in binding order; null: not served by this version yet.
const struct {
  const char* address;
  PageHandler handler;
} kPages[] = {
    {"/summary.html", summaryPage},
    {"/preferences.html", preferencesPage},
    {"/iup.html", releasesPageMode0},
    {"/installation_types.html", releasesPageMode1},
    {"/select_components.html", selectComponentsPage},
    {"/examine.html", examinePage},
    {"/update_components.html", updateComponentsPage},
    {"/add_components.html", addComponentsPage},
    {"/cp.html", componentSettingsPage},
    {"/install_progress.html", installProgressPage},
    {"/percentage.html", progressDeltaPage},
    {"/clear.html", clearPage},
    {"/cancel.html", cancelPage},
    {"/log.html", logPage},
    {"/get_enabled_product_icon", enabledProductIconPage},
    {"/get_disabled_product_icon", disabledProductIconPage},
};

// Pages whose forms list every component or setting; every other address
// takes at most a small form (the login's fields are a few kilobytes at most).
const char* const kLargeFormPages[] = {"/select_components.html", "/update_components.html", "/add_components.html",
                                       "/cp.html", "/preferences.html", "/examine.html", "/installation_types.html",
                                       "/iup.html"};

}  // namespace

void reapChildren(int) {
  const int saved = errno;
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  errno = saved;
}

void loadWebSecret() {
  const char* s = std::getenv("WEB_SECRET");
  if (s != nullptr && *s != '\0') webSecret = s;
}

void handleRoot(RequestArg* arg) {
  if (checkAccess(arg)) redirectToCurrentPage(arg);
}

std::vector<std::string> webServerArguments(int port, const std::string& certificate, const std::string& protocols,
                                            const std::string& ciphers) {
  std::vector<std::string> args{"kitwright", "-ports"};
  if (certificate.empty()) {
    args.push_back(std::to_string(port));
    return args;
  }
  args.push_back(std::to_string(port) + "s");
  args.insert(args.end(), {"-ssl_cert", certificate});
  if (!protocols.empty()) args.insert(args.end(), {"-ssl_protocols", protocols});
  args.insert(args.end(), {"-ssl_ciphers", ciphers.empty() ? kDefaultWebCiphers : ciphers});
  return args;
}

void registerWebPages(WebServerContext* ctx) {
  // The working directory may be anyone's (/tmp): nothing in it is looked at.
  webServerPagesOnly(ctx);
  webServerRegisterUri(ctx, "/", handleRoot, nullptr);
  for (const auto& page : kPages) webServerRegisterUri(ctx, page.address, page.handler ? page.handler : pendingPage, nullptr);
  registerStaticFiles(ctx);
  webServerRegisterUri(ctx, "*", notFound, nullptr);
  webServerLimitBody(ctx, nullptr, kSmallFormLimit);
  for (const char* page : kLargeFormPages) webServerLimitBody(ctx, page, 0);
}

int runWebServer(int port, const std::string& certificate, const std::string& protocols, const std::string& ciphers,
                 const volatile char* stop) {
  ::signal(SIGPIPE, SIG_IGN);
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = reapChildren;
  sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  ::sigaction(SIGCHLD, &sa, nullptr);
  loadWebSecret();

  const std::vector<std::string> args = webServerArguments(port, certificate, protocols, ciphers);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(::strdup(a.c_str()));
  argv.push_back(nullptr);
  WebServerContext* ctx = webServerInit(static_cast<int>(args.size()), argv.data());
  registerWebPages(ctx);
  // Session ids come from the system's random source: nothing to seed.
  try {
    while (stop == nullptr || *stop == 0) webServerPoll(ctx, 1000);
  } catch (...) {
    webServerFini(ctx);
    throw;
  }
  webServerFini(ctx);
  for (char* a : argv) std::free(a);
  return 0;
}
