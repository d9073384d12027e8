// kw-webpages [--cert PEM] [--ssl-protocols P] [--ssl-ciphers C]
// Runs the web server process as the installer's web mode runs it: port 8447,
// the one-time secret from WEB_SECRET, the back end asked on the socket that
// KW_WEB_UI_SOCKET names.  Its log (debug level) is /tmp/kw-webpages.log, the
// device cookies' key /tmp/kw-webpages/web-login.key.
// Fixed port and paths: run it only in private namespaces (the tests do).

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "webserver/DeviceCookie.h"
#include "webserver/WebServer.h"

int main(int argc, char** argv) {
  std::string cert, protocols, ciphers;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 < argc && a == "--cert")
      cert = argv[++i];
    else if (i + 1 < argc && a == "--ssl-protocols")
      protocols = argv[++i];
    else if (i + 1 < argc && a == "--ssl-ciphers")
      ciphers = argv[++i];
    else {
      std::fprintf(stderr, "usage: kw-webpages [--cert PEM] [--ssl-protocols P] [--ssl-ciphers C]\n");
      return 2;
    }
  }
  Log::fileLevel = Log::LEVEL_DEBUG;
  Log::consoleLevel = -1;
  Log::open("/tmp/kw-webpages.log", true);
  setWebDeviceKeyPath("/tmp/kw-webpages/web-login.key");
  try {
    return runWebServer(8447, cert, protocols, ciphers, nullptr);
  } catch (const error& e) {
    std::fprintf(stderr, "kw-webpages: %s\n", e.text().c_str());
    return 1;
  }
}
