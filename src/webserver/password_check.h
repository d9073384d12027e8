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
// address, when given, is passed to PAM as the remote host.  The delay PAM
// asks for after a failure is not slept: it goes to *failDelay (microseconds,
// 0 after a success), and the web login's queue (PasswordCheckQueue) makes
// that client's next check wait for it.
bool checkPassword(const char* user, const char* password, const char* clientAddress = nullptr,
                   int64_t* failDelay = nullptr);

// The key a failure delay is kept under: an IPv4 address as it is (also in
// its IPv4-mapped IPv6 form), an IPv6 address as its /64 network.
std::string passwordClientKey(const char* clientAddress);
// The network a client belongs to, for the order of the checks: an IPv4
// address's /24, an IPv6 address's /48 ("" for no address).
std::string passwordNetworkKey(const char* clientAddress);
// The coarse network a client belongs to, the unit the web login's queue
// takes turns between: an IPv4 address's /16, an IPv6 address's /32, and all
// of loopback (127.0.0.0/8, ::1, also IPv4-mapped) as one ("loopback"); ""
// for no address.  Someone who wants many of these needs addresses of as
// many providers' allocations (a site gets a /48 of IPv6, a customer rarely
// more than a few IPv4 addresses of one /16), whereas the /24s of one /16 and
// the /48s of one /32 come cheaply together; loopback is the host itself:
// any local account may use every one of its addresses.
std::string passwordCoarseNetworkKey(const char* clientAddress);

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
