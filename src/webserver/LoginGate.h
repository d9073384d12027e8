#pragma once
// The session gate in front of every page, and the login page behind it: the
// password of the user the process runs as (PAM) or the one-time secret logs
// a browser in; each login makes a fresh session for it.

#include <string>

#include "webserver/WebServerLib.h"
#include "webserver/WebSession.h"

// True when the page may go on; false when the gate has answered (login page,
// redirect, error page) or waits for the rest of a posted form.
bool checkAccess(RequestArg* arg);

// The one-time secret in the query ("secret=..."): on a match, logs a fresh
// session in, forgets the secret and answers with a redirect.
bool loginBySecret(WebSession*& session, const char* query, RequestArg* arg);
void serveLoginPage(RequestArg* arg, WebSession*& session);
// The language list as a select element named "login_locale".
void buildLanguageSelector(std::string& out, bool submitOnChange);
// Switches the back end's and this process's language; a name outside the
// web language list is ignored (false).
bool setWebLocale(const std::string& name);
void applyLocaleParameter(RequestArg* arg);

// The stored login template, for tests.  "login_failed" set gives the form
// after a failed attempt: the error block and the form token, no password.
struct TemplateBytes {
  const char* data;
  size_t size;
};
TemplateBytes loginTemplate();
