#pragma once
// A page's exchange with the installer's back end: its request document out,
// the answer checked and parsed, the redirects to the page the back end is
// on, and the csrf token of the current session.

#include <string>
#include <vector>

#include "webserver/PageResponse.h"
#include "webserver/WebSession.h"

class TiXmlDocument;
class TiXmlElement;
class WebUiTransport;

// The session the gate selected for the request being served (null before).
extern WebSession* currentSession;
// The process's transport handle (client side), made by its first request.
extern WebUiTransport* webTransport;

// Sends a request document to the back end and returns the answer text; `error` on failure.
std::string askBackend(const std::string& request);

// Reads the posted form, sends the page's own request and stores the answer text.
using PostHandler = void (*)(RequestArg* arg, std::string& answer);

// The answer's root must be "kitwright" with a "status"; true for "ok",
// "warning", "bad_values" and "bad_page", else false with the error text.
bool checkBackendAnswer(const std::string& answer, std::string& errorText, std::string& status);

// The page's exchange: a POST goes to the handler (an "ok" answer becomes a
// 303 to the current page and the status "redirect"); otherwise the request
// is sent.  Returns the payload element (the root's first child element, in
// `document`) or null; "bad_page" has been answered with a redirect.  A bad
// answer raises `error` (class 4), an "error" status too, with the class that
// the answer names when it names one.
TiXmlElement* exchangeWithBackend(RequestArg* arg, TiXmlDocument& document, const std::string& request,
                                  std::string& status, std::vector<std::string>& warnings, PostHandler post);

// The request text of one command without arguments.
std::string commandRequest(const std::string& command);
// The request for the release list, which names the current session.
std::string releasesListRequest();

// The address of the page the back end is on; "/summary.html" when it cannot say.
std::string currentPageUri();
void redirectToCurrentPage(RequestArg* arg);
// The same with the current session's cookie.
void redirectToCurrentPageWithCookie(RequestArg* arg, const WebSession& session);

std::string getCsrfToken();
// The posted "csrf_token" against the current session's token (constant time).
bool checkCsrfToken(RequestArg* arg);

// The first "len" characters of a secret for a log line.
std::string logPrefix(const std::string& secret, size_t len = 4);
