#include "webserver/LoginGate.h"

#include <openssl/crypto.h>
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "foundation/Log.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "webserver/BackendExchange.h"
#include "webserver/DeviceCookie.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/PasswordCheckQueue.h"
#include "webserver/TemplateRenderer.h"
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

// The language selector with `current` marked.
std::string languageSelector(bool submitOnChange, const std::string& current) {
  const auto languages = webLanguages();
  if (languages.empty()) return "";
  std::string out = "<select name=\"login_locale\" id=\"login_locale\"";
  if (submitOnChange) out += " onChange=\"submit()\"";
  out += ">\n";
  for (const auto& language : languages) {
    out += "        <option value=\"" + language.first + "\"";
    if (language.first == current) out += " selected";
    out += ">" + language.second + "</option>\n";
  }
  out += "    </select>";
  return out;
}

bool isWebLanguage(const std::string& name) {
  for (const auto& language : webLanguages())
    if (language.first == name) return true;
  return false;
}

// The language of the login page a browser sees: the one it chose there, else
// the program's.  A choice made before login is the browser's own: it changes
// neither the program's language nor anyone else's page.
std::string loginPageLocale(const WebSession* session) {
  if (session != nullptr && !session->loginLocale.empty()) return session->loginLocale;
  return beforeFirstDot(Messages::getLocale());
}

// The login page in the language of the request's session (currentSession).
void renderLogin(RequestArg* arg, bool failed, const TemplateVars& vars) {
  TemplateVars page = vars;
  page["login_failed"] = failed ? "true" : "";
  page.emplace("csrf_token", "");  // shown only after a failed attempt
  const TemplateBytes t = loginTemplate();
  const std::string locale = loginPageLocale(currentSession);
  if (locale == beforeFirstDot(Messages::getLocale())) {
    send_html_chunk(arg, t.data, t.size, page);
  } else {
    if (page.count("language_selector") != 0) page["language_selector"] = languageSelector(true, locale);
    const int room = responseRoom(arg);
    const TemplateRendering r = renderTemplate(
        t.data, t.size, page, arg->out.buf + arg->out.num_bytes, room > 0 ? static_cast<size_t>(room) : 0,
        [&locale](const std::string& key) { return Messages::getMessageIn(locale, key.c_str()); },
        [](const std::string& line) {
          if (Log::wanted(Log::LEVEL_DEBUG)) Log(Log::LEVEL_DEBUG, true) << line;
        });
    arg->out.num_bytes += static_cast<int>(r.written);
    if (r.cut) markResponseOverflow(arg);
  }
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// A login whose password waits in the queue of checks (webPasswordChecks):
// the request is suspended and woken when the answer is there.  Leaving
// (the connection closes first) takes the check out of the queue.
struct PendingLogin : PageRequestState {
  uint64_t ticket = 0;
  std::string login, loginLocale, sessionId;  // sessionId: the browser's pre-login session
  ~PendingLogin() override {
    if (ticket != 0) webPasswordChecks().cancel(ticket);
  }
};

// How long a waiting login sleeps at most before it looks at its check again,
// should a wake-up be lost.
constexpr int kLoginLookAgainMs = 1000;

// Seconds a login answered busy is asked to wait before it tries again.
constexpr int kBusyRetrySeconds = 2;

// A login the queue of checks had no room for (its client has its share of
// checks waiting, or failed lately and its network has its share, or its
// coarse network has its share of first tries), or one that waited and gave
// its place to a login of a client with none waiting: answered at once,
// unchecked, 503 with `Retry-After`, the login form and a note to try again;
// its form is taken and its length given, so that the connection stays for
// the next request.
void sendLoginBusy(RequestArg* arg, WebSession* session, const std::string& login) {
  TemplateVars vars;
  setVersionVar(vars);
  buildLanguageSelector(vars["language_selector"], true);
  vars["current_login"] = textToHtml(login);
  vars["current_password"] = "";
  vars["login_busy"] = "true";
  arg->in.num_bytes = arg->in.len;
  const int start = arg->out.num_bytes;
  renderLogin(arg, false, vars);
  const std::string page(arg->out.buf + start, static_cast<size_t>(arg->out.num_bytes - start));
  arg->out.num_bytes = start;
  writeResponse(arg,
                "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/html\r\nRetry-After: %d\r\n"
                "Content-Length: %zu\r\nSet-Cookie: %s\r\n\r\n",
                kBusyRetrySeconds, page.size(), sessionCookie(arg, session ? sessionId(*session) : "").c_str());
  sendBytes(arg, page.data(), page.size());
}

void sendLoginFailed(RequestArg* arg, WebSession* session, const std::string& login) {
  TemplateVars vars;
  setVersionVar(vars);
  buildLanguageSelector(vars["language_selector"], true);
  vars["current_login"] = textToHtml(login);
  vars["current_password"] = "";
  vars["csrf_token"] = getCsrfToken();
  writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: %s\r\n\r\n\r\n",
                sessionCookie(arg, session ? sessionId(*session) : "").c_str());
  renderLogin(arg, true, vars);
}

// The device cookie a successful login gives the browser, as a header line
// ("" when the web mode runs without them): its later logins go in the
// cookie lane of the password checks.
std::string deviceCookieHeader(RequestArg* arg, const std::string& user) {
  const std::string value = webDeviceCookie().issue(user, static_cast<int64_t>(std::time(nullptr)));
  return value.empty() ? "" : "Set-Cookie: " + DeviceCookie::setCookie(value, requestIsTls(arg)) + "\r\n";
}

void sendLoggedIn(RequestArg* arg, WebSession*& session, const std::string& login, const std::string& loginLocale) {
  if (!loginLocale.empty()) setWebLocale(loginLocale);
  if (!loginFreshSession(session)) {
    sendInternalError(arg, "Too many sessions.");
    return;
  }
  Log(Log::LEVEL_INFO, true) << "Info: web_ui: " << login << " logged in";
  writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: %s\r\n%s",
                sessionCookie(arg, sessionId(*session)).c_str(), deviceCookieHeader(arg, login).c_str());
  sendSummaryRefresh(arg);
}

// Queues the password check of a login and suspends the request.
void awaitPasswordCheck(RequestArg* arg, WebSession* session, const std::string& login, const std::string& password,
                        const std::string& loginLocale) {
  const char* client = getRequestEnv(arg, "REMOTE_ADDR");
  auto pending = std::make_unique<PendingLogin>();
  pending->login = login;
  pending->loginLocale = loginLocale;
  pending->sessionId = session ? sessionId(*session) : "";
  const void* request = arg->priv;
  bool firstTry = false, inLane = false;
  // A browser that logged in before as this user presents its device cookie:
  // its check goes in the cookie lane.  Any other cookie (forged, altered,
  // expired, another user's) makes an ordinary login, without a word.
  const std::string device = webDeviceCookie().verify(DeviceCookie::fromHeader(getRequestHeader(arg, "Cookie")),
                                                      login, static_cast<int64_t>(std::time(nullptr)));
  pending->ticket = webPasswordChecks().submit(login, password, client ? client : "",
                                               [request] { wakeRequest(request); }, &firstTry, device, &inLane);
  if (pending->ticket == 0) {
    sendLoginBusy(arg, session, login);
    return;
  }
  arg->state = pending.release();
  // Nothing is known of the client until its check: its connection may be
  // closed for room while it waits, a client's that did not fail lately only
  // after idle ones.  A login in the cookie lane is vouched for by its
  // cookie, which nobody makes without the key (a browser that logged in
  // before), and a cookie has one login in the lane at a time: it is kept
  // while it waits, as a logged-in browser's request is.
  if (!inLane) letWaitingRequestGo(arg, firstTry);
  suspendRequest(arg, kLoginLookAgainMs);
}

// The suspended login's next call: its answer when the check ran, else it waits on.
void finishPendingLogin(RequestArg* arg) {
  auto* pending = static_cast<PendingLogin*>(arg->state);
  PasswordCheckQueue::Answer answer;
  int waitMs = 0;
  try {
    answer = webPasswordChecks().answer(pending->ticket, &waitMs);
  } catch (...) {
    pending->ticket = 0;  // answered, with an error
    delete pending;
    arg->state = nullptr;
    throw;
  }
  if (answer == PasswordCheckQueue::WAITING) {
    // A failed check's answer waits for its client's delay to pass.
    suspendRequest(arg, waitMs > 0 && waitMs < kLoginLookAgainMs ? waitMs : kLoginLookAgainMs);
    return;
  }
  pending->ticket = 0;
  const std::unique_ptr<PendingLogin> done(pending);
  arg->state = nullptr;
  // The pre-login session, unless it was given up meanwhile (the table makes
  // room by dropping sessions that are not logged in).
  WebSession* session = nullptr;
  const auto found = webSessions().find(done->sessionId);
  if (!done->sessionId.empty() && found != webSessions().end()) session = &found->second;
  currentSession = session;
  if (answer == PasswordCheckQueue::ACCEPTED)
    sendLoggedIn(arg, session, done->login, done->loginLocale);
  else if (answer == PasswordCheckQueue::BUSY)
    sendLoginBusy(arg, session, done->login);
  else
    sendLoginFailed(arg, session, done->login);
}

}  // namespace

TemplateBytes loginTemplate() {
  const EmbeddedFile* f = findEmbeddedFile("templates/login.html");
  return f ? TemplateBytes{f->begin, f->size()} : TemplateBytes{"", 0};
}

void buildLanguageSelector(std::string& out, bool submitOnChange) {
  out = languageSelector(submitOnChange, beforeFirstDot(Messages::getLocale()));
}

bool setWebLocale(const std::string& name) {
  // Only a language of the list reaches the back end and the catalogue.
  if (!isWebLanguage(name)) {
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
  // The secret is handed out by root's own command line: its browser is the
  // administrator's, and gets the device cookie as after a password login
  // (the cookie gives no access, only the lane for its password checks).
  std::string device;
  try {
    device = deviceCookieHeader(arg, currentUserName());
  } catch (const error&) {
    // No name for the account: no device cookie, the login stands.
  }
  writeResponse(arg, "HTTP/1.1 303 See Other\r\nLocation: %s\r\nSet-Cookie: %s\r\n%s\r\n",
                currentPageUri().c_str(), sessionCookie(arg, sessionId(*session)).c_str(), device.c_str());
  arg->flags |= embhttp::END_OF_OUTPUT;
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
    languageChange = !loginLocale.empty() && beforeFirstDot(loginLocale) != loginPageLocale(session);
    if (!languageChange && !login.empty() && isCurrentUser(login.c_str())) {
      // The password is checked in the queue of checks, off this thread; the
      // answer goes out when it is there (after a failed login that may take a
      // while: the page shows its wait note).
      awaitPasswordCheck(arg, session, login, password, loginLocale);
      return;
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
    // No login name, or another than the server's user: refused without PAM.
    vars["csrf_token"] = getCsrfToken();
    renderLogin(arg, true, vars);
    return;
  }
  // The same form in the new language, for this browser alone: the program's
  // language (the logged-in session's pages, the back end) changes only with
  // a login.  The typed password is never written back into a page.
  if (isWebLanguage(beforeFirstDot(loginLocale)) && session != nullptr)
    session->loginLocale = beforeFirstDot(loginLocale);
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
  if (arg->state != nullptr) {  // a login waiting for its password check
    finishPendingLogin(arg);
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
