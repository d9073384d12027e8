#pragma once
// The web server process: the child that the installer's web mode starts.
// It serves the pages and static files on its port until it is terminated;
// every page asks the back end over the web UI socket.

#include <string>
#include <vector>

#include "webserver/WebServerLib.h"

// The one-time login secret (from WEB_SECRET); emptied by its first use.
extern std::string webSecret;

// Serves until the process is terminated, or until *stop holds non-zero
// (then returns 0).  A configuration the server refuses ends the process with 1.
int runWebServer(int port, const std::string& certificate, const std::string& protocols, const std::string& ciphers,
                 const volatile char* stop);

// The TLS 1.2 suites offered when no list is configured: forward secrecy
// (ECDHE) and authenticated encryption only.  TLS 1.3 keeps its own suites.
extern const char kDefaultWebCiphers[];

// The server's argument vector: "kitwright", "-ports", PORT or PORTs with the
// certificate, "-ssl_cert" PATH, "-ssl_protocols" P, "-ssl_ciphers" C (the
// configured list, else kDefaultWebCiphers).
std::vector<std::string> webServerArguments(int port, const std::string& certificate, const std::string& protocols,
                                            const std::string& ciphers);
// Binds the pages, the static files and, last, the 404 answer of every other
// address; nothing else is served (no file, no password file is looked up).
void registerWebPages(WebServerContext* ctx);

// The form a page other than the component and settings forms takes at most;
// the larger forms are read only for the logged-in session.
constexpr size_t kSmallFormLimit = 64 * 1024;

void handleRoot(RequestArg* arg);
void reapChildren(int);
void loadWebSecret();
