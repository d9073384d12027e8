/*
 * Carries each web page's exchange with the installer's back end: request documents are built
 * here, sent through the shared transport, and the answer's root and status are checked before a
 * page reads the payload. exchangeWithBackend is the path pages take: a POST goes to the page's
 * handler and an accepted answer ends in a 303 redirect; any other request is sent as given and
 * its answer is parsed into the caller's document. Failures become `error` exceptions. Redirects
 * ask the back end which page it is on through currentPageUri. The csrf helpers and the release
 * list request read the process-wide currentSession.
 */
#include "webserver/BackendExchange.h"

#include <tinyxml.h>

#include <cstring>

#include "foundation/Log.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "messages/Messages.h"
#include "webserver/BackendRequest.h"

// Stays null until a session is selected; while null, getCsrfToken returns "", checkCsrfToken
// fails and releasesListRequest sends an empty session_id.
WebSession* currentSession = nullptr;
// Filled by sendBackendRequest on the first askBackend call and then reused for every later
// request.
WebUiTransport* webTransport = nullptr;

namespace {

// Every failure raised here starts in the system class; only answeredError moves it to another
// class.
error backendError(const std::string& text) { return error(error::CLASS_SYSTEM, 2, 1, 2) << text; }

// The back end's own failure keeps the class it names ("repository", "user", ...).
error answeredError(const TiXmlElement* root) {
  // Without an error_message attribute the fixed fallback text is used.
  const char* message = root->Attribute("error_message");
  error e = backendError(message ? message : "Unknown error occured in backend.");
  const char* named = root->Attribute("error_class");
  // Each class from CLASS_REPOSITORY to CLASS_PACKAGES is tried in turn, and the first whose
  // className() equals error_class is kept; when the attribute is missing or nothing matches, the
  // class goes back to system.
  for (int c = error::CLASS_REPOSITORY; named != nullptr && c <= error::CLASS_PACKAGES; ++c) {
    e.errorClass = c;
    if (std::strcmp(e.className(), named) == 0) return e;
  }
  e.errorClass = error::CLASS_SYSTEM;
  return e;
}

void parseAnswer(TiXmlDocument& document, const std::string& text) {
  // A parse failure clears the document, so FirstChildElement() returns null and callers report
  // "no root" instead of reading a partial tree.
  if (!xmlbind::parseChecked(document, text)) document.Clear();
}

// Put in front of every request text built here.
const char kRequestHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

}  // namespace

std::string askBackend(const std::string& request) { return sendBackendRequest(webTransport, request); }

bool checkBackendAnswer(const std::string& answer, std::string& errorText, std::string& status) {
  TiXmlDocument document;
  parseAnswer(document, answer);
  const TiXmlElement* root = document.FirstChildElement();
  if (root == nullptr) {
    errorText = Messages::getMessage("web_err_pl_responce_no_root");
    return false;
  }
  if (std::strcmp(root->Value(), "kitwright") != 0) {
    errorText = Messages::getMessage("web_err_pl_responce_wrong_root");
    return false;
  }
  const char* s = root->Attribute("status");
  if (s == nullptr) {
    errorText = Messages::getMessage("web_err_pl_responce_no_status");
    return false;
  }
  status = s;
  // "bad_page" counts as accepted because exchangeWithBackend answers it with a redirect; "error"
  // or any unknown status yields false with the answer's error_message.
  if (status == "ok" || status == "warning" || status == "bad_values" || status == "bad_page") return true;
  const char* message = root->Attribute("error_message");
  errorText = message ? message : "Unknown error occured in backend.";
  return false;
}

std::string commandRequest(const std::string& value) {
  // For example, "get_current_page" gives the head line followed by a request whose command
  // element has value="get_current_page"; the value is escaped for the attribute.
  return std::string(kRequestHead) + "<request>  <command value=\"" + escapeHtmlText(value) + "\" /></request>";
}

std::string releasesListRequest() {
  std::string sessionId;
  if (currentSession) {
    const auto id = currentSession->variables.find("sessionID");
    if (id != currentSession->variables.end()) sessionId = id->second;
  }
  return std::string(kRequestHead) + "<request> <command value=\"get_releases_list\" session_id=\"" + escapeHtmlText(sessionId) +
         "\" /></request>";
}

TiXmlElement* exchangeWithBackend(RequestArg* arg, TiXmlDocument& document, const std::string& request,
                                  std::string& status, std::vector<std::string>& warnings, PostHandler post) {
  const char* method = getRequestEnv(arg, "REQUEST_METHOD");
  // Only a POST on a page that has a handler goes through the handler; a GET, or a page without a
  // handler, sends `request`.
  if (post != nullptr && method != nullptr && std::strcmp(method, "POST") == 0) {
    std::string answer;
    post(arg, answer);
    std::string errorText;
    // On this path an "error" status is raised in the system class; answeredError is not used
    // here.
    if (!checkBackendAnswer(answer, errorText, status)) throw backendError(errorText);
    // An accepted form is answered with a 303 to the back end's current page, and the status
    // "redirect" tells the caller to write nothing more.
    if (status == "ok") {
      redirectToCurrentPage(arg);
      status = "redirect";
      return nullptr;
    }
    // The answer is parsed again below so that the page can show the fields together with their
    // errors.
    if (status == "bad_values") warnings.push_back(Messages::getMessage("web_bad_fields_values"));
    parseAnswer(document, answer);
  } else {
    // The answer always comes from the back end: no request names a file to read instead.
    parseAnswer(document, askBackend(request));
  }
  // These checks repeat the ones above for the POST path and are the only checks on the GET path.
  TiXmlElement* root = document.FirstChildElement();
  if (root == nullptr) throw backendError(Messages::getMessage("web_err_pl_responce_no_root"));
  if (std::strcmp(root->Value(), "kitwright") != 0)
    throw backendError(Messages::getMessage("web_err_pl_responce_wrong_root"));
  const char* s = root->Attribute("status");
  if (s == nullptr) throw backendError(Messages::getMessage("web_err_pl_responce_no_status"));
  status = s;
  try {
    // Each warning element's text is collected in document order; an xmlbind failure is raised
    // again as a back end error.
    for (TiXmlElement* w = root->FirstChildElement("warning"); w; w = w->NextSiblingElement("warning"))
      warnings.push_back(xmlbind::Element(w, "warning").text());
  } catch (const xmlbind::err& e) {
    throw backendError(e.text);
  }
  // The caller walks the payload from this first child through its siblings.
  if (status == "ok" || status == "warning" || status == "bad_values") return root->FirstChildElement();
  if (status == "error") throw answeredError(root);
  // The redirect has already been written, so the null returned here means the caller must not
  // write a page.
  if (status == "bad_page") redirectToCurrentPage(arg);
  return nullptr;
}

// Maps the back end's page id to its address. Any failure gives "/summary.html": an unparsable
// answer, a wrong root, a status other than "ok", a missing page id, an unknown id, or an `error`
// thrown by the exchange, which is swallowed.
std::string currentPageUri() {
  static const struct {
    const char* id;
    const char* uri;
  } pages[] = {
      {"summary", "/summary.html"},
      {"releases", "/iup.html"},
      {"installation-types", "/installation_types.html"},
      {"components", "/select_components.html"},
      {"examine", "/examine.html"},
      {"params", "/cp.html"},
      {"installation", "/install_progress.html"},
      {"update_components", "/update_components.html"},
  };
  const std::string fallback = "/summary.html";
  try {
    TiXmlDocument document;
    parseAnswer(document, askBackend(commandRequest("get_current_page")));
    const TiXmlElement* root = document.FirstChildElement();
    if (root == nullptr || std::strcmp(root->Value(), "kitwright") != 0 || root->Attribute("status") == nullptr ||
        std::strcmp(root->Attribute("status"), "ok") != 0)
      return fallback;
    const TiXmlElement* page = root->FirstChildElement("page");
    const char* id = page ? page->Attribute("id") : nullptr;
    if (id == nullptr) return fallback;
    for (const auto& p : pages)
      if (std::strcmp(p.id, id) == 0) return p.uri;
  } catch (const error&) {
  }
  return fallback;
}

void redirectToCurrentPage(RequestArg* arg) {
  // END_OF_OUTPUT ends the response after the header; no body follows.
  writeResponse(arg, "HTTP/1.1 303 See Other\r\nLocation: %s\r\n\r\n", currentPageUri().c_str());
  arg->flags |= embhttp::END_OF_OUTPUT;
}

void redirectToCurrentPageWithCookie(RequestArg* arg, const WebSession& session) {
  // A session without a "sessionID" variable passes an empty id to sessionCookie.
  const auto id = session.variables.find("sessionID");
  writeResponse(arg, "HTTP/1.1 303 See Other\r\nLocation: %s\r\nSet-Cookie: %s\r\n\r\n", currentPageUri().c_str(),
                sessionCookie(arg, id != session.variables.end() ? id->second : "").c_str());
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// With the default length, "abcdef12" becomes "abcd..."; a shorter secret is kept whole, with
// "..." added.
std::string logPrefix(const std::string& secret, size_t len) { return secret.substr(0, len) + "..."; }

std::string getCsrfToken() {
  // With no session selected, the token is empty.
  if (currentSession == nullptr) return "";
  const auto id = currentSession->variables.find("sessionID");
  Log(Log::LEVEL_DEBUG, true) << "Get csrf_token for session with id: "
                              << logPrefix(id != currentSession->variables.end() ? id->second : "")
                              << "; token: " << logPrefix(currentSession->csrfToken);
  return currentSession->csrfToken;
}

bool checkCsrfToken(RequestArg* arg) {
  // A missing session or a failed read of the posted field fails the check before any comparison
  // is made.
  char posted[40] = "";
  if (currentSession == nullptr ||
      embhttp::embhttp_get_var("csrf_token", arg->in.buf, arg->in.len, posted, sizeof posted) < 0) {
    Log(Log::LEVEL_DEBUG, true) << "embhttp_get_var(csrf_token, ...) failed";
    return false;
  }
  if (!csrfTokenMatches(*currentSession, posted)) {
    Log(Log::LEVEL_DEBUG, true) << "Invalid csrf_token: '" << logPrefix(posted) << "' != '"
                                << logPrefix(currentSession->csrfToken) << "'";
    return false;
  }
  return true;
}
