#include <openssl/crypto.h>
#include <tinyxml.h>

#include <cstring>

#include "foundation/error.h"
#include "webserver/BackendExchange.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

// Clear and cancel change the back end's state: a logged-in session and its
// form token in the query ("csrf_token"), so that no other site can send a
// logged-in browser there.
bool tokenInQuery(RequestArg* arg) {
  const char* query = getRequestEnv(arg, "QUERY_STRING");
  char posted[40] = "";
  if (query == nullptr || currentSession == nullptr ||
      embhttp::embhttp_get_var("csrf_token", query, static_cast<int>(std::strlen(query)), posted, sizeof posted) < 0 ||
      !csrfTokenMatches(*currentSession, posted)) {
    sendForbidden(arg, "You do not have permission to access this document");
    return false;
  }
  return true;
}

// The exchange of clear and cancel; errors are dropped.  Returns the status.
std::string commandExchange(RequestArg* arg, const char* command) {
  TiXmlDocument answer;
  std::string status;
  std::vector<std::string> warnings;
  try {
    exchangeWithBackend(arg, answer, std::string(kHead) + "<request>  <command value=\"" + command + "\" /></request>",
                        status, warnings, nullptr);
  } catch (const error&) {
    status = "error";
  }
  return status;
}

}  // namespace

void logPage(RequestArg* arg) {
  if (!checkAccess(arg)) return;
  TiXmlDocument answer;
  std::string status;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  try {
    first = exchangeWithBackend(arg, answer,
                                std::string(kHead) + "<request>  <command value=\"get_log\" size=\"1000000\" /></request>",
                                status, warnings, nullptr);
  } catch (const error& e) {
    const std::string text = e.text();
    sendText(arg, text.data(), text.size());
    return;
  }
  if (status == "redirect" || status == "bad_page") return;
  // No log text yet (no "log" element, or an empty one) is an empty file:
  // a response without even a status line is an error page in the browser.
  const char* log = "";
  for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
    if (std::strcmp(e->Value(), "log") != 0) continue;
    for (const TiXmlNode* n = e->FirstChild(); n; n = n->NextSibling()) {
      const TiXmlText* text = n->ToText();
      if (text == nullptr) continue;
      log = text->Value();
      break;
    }
    break;
  }
  sendAttachmentHeaders(arg, "vellacore-installation-log.txt", "text/plain");
  sendBytes(arg, log, std::strlen(log));
  arg->flags |= embhttp::END_OF_OUTPUT;
}

void clearPage(RequestArg* arg) {
  if (!checkAccess(arg) || !tokenInQuery(arg)) return;
  if (commandExchange(arg, "clear") == "bad_page") return;
  sendHtmlHeaders(arg);
  sendSummaryRefresh(arg);
}

void cancelPage(RequestArg* arg) {
  if (!checkAccess(arg) || !tokenInQuery(arg)) return;
  const std::string status = commandExchange(arg, "cancel");
  if (status == "bad_page") return;
  if (status == "ok") {
    sendHtmlHeaders(arg);
    sendSummaryRefresh(arg);
    return;
  }
  redirectToCurrentPage(arg);
}
