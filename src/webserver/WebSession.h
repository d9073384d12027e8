#pragma once
// The web server process's table of browser sessions.  At most 32 sessions,
// at most one of them logged in ("active"); a logged-in session stays valid
// for an hour after its activation or its latest valid lookup.  Page handlers
// call checkSession with the request's Cookie header on every request.

#include <sys/time.h>

#include <map>
#include <string>

struct WebSession {
  std::map<std::string, std::string> variables;  // the request's cookies; "sessionID" is the id
  bool active = false;
  timeval expires{};
  std::string csrfToken;  // a random version-4 UUID, fixed for the session's life
  std::string loginLocale;  // the language chosen on the login page before login ("": the program's)
};

// Results of checkSession and createSession.
enum {
  SESSION_VALID = 0,
  SESSION_UNKNOWN = 2,
  SESSION_LOGIN_NEEDED = 3,
  SESSION_NO_COOKIE = 4,
  SESSION_TABLE_FULL = 5,
  SESSION_TAKEN_OVER = 6,
};

// Kept for the start-up sequence; session ids come from the system's random source.
void seedSessionIds();

// The header may be null.  Sets *session to the session found or made, else null.
int checkSession(const char* cookieHeader, WebSession** session);
int createSession(WebSession** session);
// Whether the header's session id names the logged-in session, still valid;
// looks only (nothing is made, renewed or taken over).
bool namesLoggedInSession(const char* cookieHeader);
void activateSession(WebSession* session);

// Compares a posted form token with the session's in constant time.
bool csrfTokenMatches(const WebSession& session, const std::string& posted);

// The wall clock the table reads; tests replace it.
extern timeval (*webSessionClock)();

// The table itself, for the web server and its tests.
std::map<std::string, WebSession>& webSessions();
