#pragma once
// The web login's password check: one account, the user that runs the web
// server process, verified through Linux-PAM ("system-auth", else
// "common-auth", else "other").  The password is never logged.

#include <security/pam_appl.h>

#include <cstdint>
#include <string>

// The login name of the process's real user id; `error` (class 4) when the
// password database has no entry for it.
std::string currentUserName();
// Byte for byte the name of currentUserName().
bool isCurrentUser(const char* name);

// True when PAM authenticates the user with the password and the account may
// log in now (an expired password still logs in, with a notice).  The client's
// address, when given, is passed to PAM as the remote host.  After a failure
// the delay that PAM asked for is not slept on the serving thread: until it
// has run out, checks from the same client (an IPv4 address, an IPv6 /64) must
// wait, and after any failure every check waits a short shared pause, so
// guesses from many addresses together stay near two a second.  Callers that
// serve others ask passwordCheckWait first and come back later; a check called
// within the wait sleeps it (passwordCheckSleep) and then asks PAM.
bool checkPassword(const char* user, const char* password, const char* clientAddress = nullptr);

// Microseconds until a check for this client may ask PAM; 0 when it may now.
// A client that failed recently waits a little longer than one that did not,
// so that when the shared pause ends an administrator's first attempt goes
// before the next guess.
int64_t passwordCheckWait(const char* clientAddress);

// The key the delays are kept under: an IPv4 address as it is (also in its
// IPv4-mapped IPv6 form), an IPv6 address as its /64 network.
std::string passwordClientKey(const char* clientAddress);

// One PAM transaction: started by the constructor, ended by end() or, when an
// exception leaves the check, by the destructor.
class PamTransaction {
 public:
  PamTransaction(const char* service, const char* user, const pam_conv* conversation);
  ~PamTransaction();
  PamTransaction(const PamTransaction&) = delete;
  PamTransaction& operator=(const PamTransaction&) = delete;
  // pam_end's result.
  int end();

  int status = 0;
  pam_handle_t* handle = nullptr;
};

// The conversation: echo-off prompts get the password (the application data),
// echo-on and binary prompts an empty answer, messages go to the log; any
// other style fails the conversation.
extern "C" int pamConversation(int count, const struct pam_message** messages, struct pam_response** responses,
                               void* password);

// The monotonic clock (microseconds) that times the failure delay, and the
// sleep of a check called within its wait; tests replace them.
extern int64_t (*passwordCheckClock)();
extern void (*passwordCheckSleep)(int64_t microseconds);
// The delay (microseconds) PAM asked for after the latest failure, 0 before any.
int64_t recordedFailDelay();
