/*
 * Keeps browser sessions in a process-wide map keyed by their "sessionID" cookie value, at most
 * one of them logged in. checkSession parses the Cookie header, finds or makes the session, and
 * renews a logged-in one on each valid lookup. createSession makes an unauthenticated entry, and
 * activateSession logs one entry in while logging every other out. When the table is full, room
 * comes from dropping an unauthenticated entry. Ids are 24 letters from getrandom, and each
 * session gets its own random CSRF token.
 */
#include "webserver/WebSession.h"

#include <openssl/crypto.h>
#include <sys/random.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const size_t kMaxSessions = 32;
const time_t kLifetime = 3600;
const size_t kIdLength = 24;
const size_t kMaxCookieText = 5000;
const char kCookieName[] = "sessionID";

timeval wallClock() {
  timeval tv;
  ::gettimeofday(&tv, nullptr);
  return tv;
}

// Strictly earlier, so a session whose expiry equals the clock's reading counts as expired.
bool before(const timeval& a, const timeval& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_usec < b.tv_usec);
}

// An adoptable id is taken over once per process.
bool takeOverUsed = false;

void renewSession(WebSession* s) {
  s->expires = webSessionClock();
  s->expires.tv_sec += kLifetime;
}

// An expired session is also marked inactive, so it asks for a login again even if the clock later
// reads earlier.
bool touchSession(WebSession* s) {
  if (before(webSessionClock(), s->expires)) {
    renewSession(s);
    return true;
  }
  s->active = false;
  return false;
}

// Only inactive sessions are candidates, and the one expiring first goes. If every entry is
// active, nothing is erased and the caller gets SESSION_TABLE_FULL.
void evictSession() {
  auto& table = webSessions();
  auto victim = table.end();
  for (auto it = table.begin(); it != table.end(); ++it)
    if (!it->second.active && (victim == table.end() || before(it->second.expires, victim->second.expires)))
      victim = it;
  if (victim != table.end()) table.erase(victim);
}

bool roomForOneMore() {
  if (webSessions().size() >= kMaxSessions) evictSession();
  return webSessions().size() < kMaxSessions;
}

// 24 letters a-z from the system's random source: bytes of 234 and above are
// dropped so that every letter is equally likely (234 = 9 * 26).
std::string randomId() {
  std::string id;
  unsigned char bytes[64];
  // A byte of 240 is dropped, while a byte of 30 gives 30 % 26 = 4, the letter 'e'. Reads repeat
  // until 24 letters are kept; EINTR retries, and any other failure throws.
  while (id.size() < kIdLength) {
    ssize_t n = ::getrandom(bytes, sizeof bytes, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom failed");
    }
    for (ssize_t i = 0; i < n && id.size() < kIdLength; ++i)
      if (bytes[i] < 234) id += static_cast<char>('a' + bytes[i] % 26);
  }
  return id;
}

std::string newCsrfToken() {
  boost::uuids::random_generator generate;
  return boost::uuids::to_string(generate());
}

bool wellFormedId(const std::string& id) {
  if (id.size() != kIdLength) return false;
  for (char ch : id)
    if (ch < 'a' || ch > 'z') return false;
  return true;
}

// The once-per-process flag is set before the entry is stored. The adopted session is logged in at
// once, which logs out any other session.
int takeOverSession(WebSession** out, const std::string& id) {
  if (!roomForOneMore()) return SESSION_TABLE_FULL;
  takeOverUsed = true;
  WebSession s;
  s.variables[kCookieName] = id;
  s.csrfToken = newCsrfToken();
  WebSession* stored = &(webSessions()[id] = std::move(s));
  activateSession(stored);
  *out = stored;
  return SESSION_TAKEN_OVER;
}

// Cookie pairs "name=value" separated by ";".  Answers false for a malformed header.
bool parseCookies(const char* p, std::map<std::string, std::string>* cookies) {
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    // An empty header is malformed, and so is one ending in ";". For "a=b;" the loop passes the
    // ';' and then meets '\0'.
    if (*p == '\0') return false;
    const char* name = p;
    while (*p != '=') {
      if (*p == '\0' || *p == ';' || *p == '\r' || *p == '\n') return false;
      if (static_cast<size_t>(++p - name) > kMaxCookieText) return false;
    }
    const std::string key(name, p);
    const char* value = ++p;
    while (*p != '\0' && *p != ';' && *p != '\r' && *p != '\n')
      if (static_cast<size_t>(++p - value) > kMaxCookieText) return false;
    (*cookies)[key] = std::string(value, p);
    if (*p != ';') return true;
    ++p;
  }
}

}  // namespace

timeval (*webSessionClock)() = wallClock;

std::map<std::string, WebSession>& webSessions() {
  static std::map<std::string, WebSession> table;
  return table;
}

// randomId draws from getrandom and never reads std::rand.
void seedSessionIds() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

int createSession(WebSession** out) {
  if (!roomForOneMore()) return SESSION_TABLE_FULL;
  std::string id;
  // Draws again while the id is already in the table.
  do {
    id = randomId();
  } while (webSessions().count(id) != 0);
  WebSession s;
  s.variables[kCookieName] = id;
  // The new entry is not logged in: checkSession reports SESSION_LOGIN_NEEDED for it until
  // activateSession runs.
  renewSession(&s);
  s.csrfToken = newCsrfToken();
  *out = &(webSessions()[id] = std::move(s));
  return SESSION_VALID;
}

void activateSession(WebSession* session) {
  for (auto& entry : webSessions()) entry.second.active = false;
  session->active = true;
  renewSession(session);
}

int checkSession(const char* cookieHeader, WebSession** out) {
  *out = nullptr;
  // A request without cookies gets a fresh session and is told to log in. SESSION_TABLE_FULL is
  // passed through with *out left null.
  if (cookieHeader == nullptr || *cookieHeader == '\0') {
    const int r = createSession(out);
    return r == SESSION_VALID ? SESSION_LOGIN_NEEDED : r;
  }
  std::map<std::string, std::string> cookies;
  if (!parseCookies(cookieHeader, &cookies)) return SESSION_NO_COOKIE;
  const auto idIt = cookies.find(kCookieName);
  if (idIt == cookies.end()) return SESSION_NO_COOKIE;
  const std::string id = idIt->second;
  const auto found = webSessions().find(id);
  if (found != webSessions().end()) {
    WebSession* s = &found->second;
    *out = s;
    // The stored cookies are replaced by this request's cookies.
    s->variables = std::move(cookies);
    return s->active && touchSession(s) ? SESSION_VALID : SESSION_LOGIN_NEEDED;
  }
  // The installer may hand the browser an id of its own: taken over once, and
  // only in the form of a made id, so an empty or guessed cookie never logs in.
  const char* adoptable = std::getenv("KW_WEB_UI_SESSION_ID");
  // All of these must hold: the variable is set, it equals the cookie, the id has the made form,
  // and no takeover has happened yet.
  if (adoptable != nullptr && id == adoptable && wellFormedId(id) && !takeOverUsed) return takeOverSession(out, id);
  return SESSION_UNKNOWN;
}

bool namesLoggedInSession(const char* cookieHeader) {
  std::map<std::string, std::string> cookies;
  if (cookieHeader == nullptr || !parseCookies(cookieHeader, &cookies)) return false;
  const auto id = cookies.find(kCookieName);
  if (id == cookies.end()) return false;
  const auto found = webSessions().find(id->second);
  // Only looks: unlike checkSession, it neither renews the session nor marks an expired one
  // inactive.
  return found != webSessions().end() && found->second.active && before(webSessionClock(), found->second.expires);
}

bool csrfTokenMatches(const WebSession& session, const std::string& posted) {
  const std::string& token = session.csrfToken;
  // An empty token never matches. Lengths are compared before the constant-time byte comparison.
  return !token.empty() && posted.size() == token.size() &&
         CRYPTO_memcmp(posted.data(), token.data(), token.size()) == 0;
}
