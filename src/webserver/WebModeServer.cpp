// Hands the web mode its server: the program calls kw_link_web_server once at
// start, which also pulls this module into the program.
#include "webserver/WebServer.h"
#include "webui/WebServerControl.h"

namespace {
int serveWebMode(int port, const std::string& certificate, const std::string& protocols, const std::string& ciphers) {
  return runWebServer(port, certificate, protocols, ciphers, nullptr);
}
}  // namespace

extern "C" void kw_link_web_server() { WebServerControl::serverMain = &serveWebMode; }
