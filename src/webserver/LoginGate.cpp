#include "webserver/LoginGate.h"

#include <openssl/crypto.h>
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "foundation/Log.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/WebServer.h"
#include "webserver/password_check.h"

namespace {

// A form or query variable, at most `max` characters; empty when absent.
std::string formVar(const char* name, const char* data, size_t length, size_t max) {
  if (data == nullptr) return "";
  std::string value(max + 1, '\0');
  const int n = embhttp::embhttp_get_var(name, data, static_cast<int>(length), &value[0], static_cast<int>(max + 1));
  if (n < 0) return "";
  value.resize(std::strlen(value.c_str()));
  return value;
}

std::string queryVar(RequestArg* arg, const char* name, size_t max) {
  const char* query = getRequestEnv(arg, "QUERY_STRING");
  return query ? formVar(name, query, std::strlen(query), max) : "";
}

std::string sessionId(const WebSession& session) {
  const auto id = session.variables.find("sessionID");
  return id != session.variables.end() ? id->second : "";
}

// A fresh logged-in session in place of the browser's pre-login one, so an id
// that was known before the login (planted, or seen by someone else) never
// becomes a logged-in one.  False when the table has no room.
bool loginFreshSession(WebSession*& session) {
  const std::string oldId = session ? sessionId(*session) : "";
  WebSession* fresh = nullptr;
  if (createSession(&fresh) != SESSION_VALID) return false;
  activateSession(fresh);
  if (!oldId.empty()) webSessions().erase(oldId);
  session = fresh;
  currentSession = fresh;
  return true;
}

void renderLogin(RequestArg* arg, bool failed, const TemplateVars& vars) {
  TemplateVars page = vars;
  page["login_failed"] = failed ? "true" : "";
  page.emplace("csrf_token", "");  // shown only after a failed attempt
  const TemplateBytes t = loginTemplate();
  send_html_chunk(arg, t.data, t.size, page);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

}  // namespace

TemplateBytes loginTemplate() {
  const EmbeddedFile* f = findEmbeddedFile("templates/login.html");
  return f ? TemplateBytes{f->begin, f->size()} : TemplateBytes{"", 0};
}

void buildLanguageSelector(std::string& out, bool submitOnChange) {
  out.clear();
  const auto languages = webLanguages();
  if (languages.empty()) return;
  const std::string current = beforeFirstDot(Messages::getLocale());
  out = "<select name=\"login_locale\" id=\"login_locale\"";
  if (submitOnChange) out += " onChange=\"submit()\"";
  out += ">\n";
  for (const auto& language : languages) {
    out += "        <option value=\"" + language.first + "\"";
    if (language.first == current) out += " selected";
    out += ">" + language.second + "</option>\n";
  }
  out += "    </select>";
}

bool setWebLocale(const std::string& name) {
  // Only a language of the list reaches the back end and the catalogue.
  bool known = false;
  for (const auto& language : webLanguages()) known = known || language.first == name;
  if (!known) {
    Log(Log::LEVEL_INFO, true) << "Warning: web_ui: a language outside the list was asked for and ignored";
    return false;
  }
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  command->SetAttribute("value", "set_locale");
  root->LinkEndChild(command);
  auto* locale = new TiXmlElement("locale");
  locale->SetAttribute("name", name);
  root->LinkEndChild(locale);
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  request.Accept(&printer);
  try {
    askBackend(printer.CStr());
  } catch (const error&) {
    // A back end that cannot be reached does not stop the switch here.
  }
  Messages::setLocale(name);
  return true;
}

void applyLocaleParameter(RequestArg* arg) {
  const std::string locale = queryVar(arg, "locale", 19);
  if (!locale.empty()) setWebLocale(locale);
}

bool loginBySecret(WebSession*& session, const char* query, RequestArg* arg) {
  if (webSecret.empty() || query == nullptr) return false;
  const std::string secret = formVar("secret", query, std::strlen(query), 255);
  if (secret.empty() || secret.size() != webSecret.size() ||
      CRYPTO_memcmp(secret.data(), webSecret.data(), secret.size()) != 0)
    return false;
  if (!loginFreshSession(session)) return false;
  webSecret.clear();
  Log(Log::LEVEL_INFO, true) << "Info: web_ui: logged in by the one-time secret";
  redirectToCurrentPageWithCookie(arg, *session);
  return true;
}

void serveLoginPage(RequestArg* arg, WebSession*& session) {
  TemplateVars vars;
  setVersionVar(vars);
  buildLanguageSelector(vars["language_selector"], true);
  vars["current_login"] = textToHtml(currentUserName());
  vars["current_password"] = "";

  const char* method = getRequestEnv(arg, "REQUEST_METHOD");
  const bool post = method != nullptr && std::strcmp(method, "POST") == 0;
  std::string login, password, loginLocale;
  bool languageChange = false;
  if (post) {
    login = trimWhitespace(formVar("login", arg->in.buf, static_cast<size_t>(arg->in.len), 1023));
    password = trimWhitespace(formVar("password", arg->in.buf, static_cast<size_t>(arg->in.len), 1023));
    loginLocale = trimWhitespace(formVar("login_locale", arg->in.buf, static_cast<size_t>(arg->in.len), 19));
    // The language selector posts the form with the language chosen: that is
    // no login attempt, and the password typed so far never reaches PAM.
    languageChange = !loginLocale.empty() && beforeFirstDot(loginLocale) != beforeFirstDot(Messages::getLocale());
    const char* client = getRequestEnv(arg, "REMOTE_ADDR");
    if (!languageChange && !login.empty() && isCurrentUser(login.c_str())) {
      // Within the delay after a failed login the attempt is answered when the
      // delay has run out, never refused unchecked: the page shows its wait note.
      const int64_t wait = passwordCheckWait(client);
      if (wait > 0) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: a login waits " << (wait + 999) / 1000
                                    << " ms for the delay after a failed login";
        suspendRequest(arg, static_cast<int>((wait + 999) / 1000));
        return;
      }
      if (checkPassword(login.c_str(), password.c_str(), client)) {
        if (!loginLocale.empty()) setWebLocale(loginLocale);
        if (loginFreshSession(session)) {
          Log(Log::LEVEL_INFO, true) << "Info: web_ui: " << login << " logged in";
          writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: %s\r\n",
                        sessionCookie(arg, sessionId(*session)).c_str());
          sendSummaryRefresh(arg);
          return;
        }
        sendInternalError(arg, "Too many sessions.");
        return;
      }
    }
  }
  writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: %s\r\n\r\n\r\n",
                sessionCookie(arg, session ? sessionId(*session) : "").c_str());
  if (!post) {
    renderLogin(arg, false, vars);
    return;
  }
  vars["current_login"] = textToHtml(login);
  if (!languageChange) {
    vars["csrf_token"] = getCsrfToken();
    renderLogin(arg, true, vars);
    return;
  }
  // The same form in the new language.  The typed password is never written
  // back into a page.
  setWebLocale(loginLocale);
  buildLanguageSelector(vars["language_selector"], true);
  renderLogin(arg, false, vars);
}

bool checkAccess(RequestArg* arg) {
  const char* method = getRequestEnv(arg, "REQUEST_METHOD");
  const bool post = method != nullptr && std::strcmp(method, "POST") == 0;
  if (post && (arg->flags & embhttp::MORE_POST_DATA)) {
    // Called at the head: a form larger than a login's is read only for the
    // logged-in session; anyone else is refused before its body is taken.
    const char* length = getRequestHeader(arg, "Content-Length");
    if (length != nullptr && std::strtoull(length, nullptr, 10) > kSmallFormLimit &&
        !namesLoggedInSession(getRequestHeader(arg, "Cookie")))
      sendForbidden(arg, "You do not have permission to access this document");
    return false;
  }
  WebSession* session = nullptr;
  int code = checkSession(getRequestHeader(arg, "Cookie"), &session);
  currentSession = session;
  if (code == SESSION_UNKNOWN || code == SESSION_NO_COOKIE) {
    code = createSession(&session);
    currentSession = session;
    if (code == SESSION_TABLE_FULL) {
      sendInternalError(arg, "Too many sessions.");
      return false;
    }
    code = SESSION_LOGIN_NEEDED;
  }
  switch (code) {
    case SESSION_VALID:
      applyLocaleParameter(arg);
      if (!post || checkCsrfToken(arg)) return true;
      sendForbidden(arg, "You do not have permission to access this document");
      return false;
    case SESSION_LOGIN_NEEDED:
      if (loginBySecret(session, getRequestEnv(arg, "QUERY_STRING"), arg)) {
        applyLocaleParameter(arg);
        return false;
      }
      serveLoginPage(arg, session);
      return false;
    case SESSION_TABLE_FULL:
      sendInternalError(arg, "Too many sessions.");
      return false;
    case SESSION_TAKEN_OVER:
      redirectToCurrentPageWithCookie(arg, *session);
      applyLocaleParameter(arg);
      return false;
    default:
      sendInternalError(arg, "Undefined result from checkSession() function.");
      return false;
  }
}
