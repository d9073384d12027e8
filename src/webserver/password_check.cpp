/*
 * Checks a user's password through PAM and turns client addresses into the network keys under
 * which failures and queue turns are counted. checkPassword picks a PAM service by which
 * configuration file exists, opens a PamTransaction whose conversation carries the password, and
 * installs recordFailDelay so PAM's requested failure delay lands in a thread-local value instead
 * of being slept. It runs pam_authenticate and, on success, pam_acct_mgmt, keeping the outcome in
 * the transaction's status so pam_end receives it; the destructor ends the transaction when an
 * exception leaves early. The address keys come from prefixKey, which zeroes an address past a
 * byte count and prints it with its prefix length.
 */
#include "webserver/password_check.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

// The failure delay of the running pam_authenticate, reported by PAM through
// PAM_FAIL_DELAY instead of being slept.
thread_local int64_t pendingDelay = 0;

// Called by PAM in place of sleeping; a success leaves the value at the 0 that checkPassword set
// before authenticating.
extern "C" void recordFailDelay(int status, unsigned delay, void*) {
  if (status != PAM_SUCCESS) pendingDelay = delay;
}

std::string chooseService() {
  if (fileops::exists("/etc/pam.d/system-auth")) return "system-auth";
  if (fileops::exists("/etc/pam.d/common-auth")) return "common-auth";
  return "other";
}

}  // namespace

namespace {

// The key of the network of an address, the first `v4Bytes` (of an IPv4
// address, also IPv4-mapped) or `v6Bytes` bytes kept: the network's address
// and its prefix length ("192.0.2.0/24"), an IPv4 address itself when it is
// kept whole; with `loopbackAsOne`, "loopback" for every address of the host
// itself.  Text that is no address is its own key, no address "".
std::string prefixKey(const char* clientAddress, int v4Bytes, int v6Bytes, bool loopbackAsOne) {
  if (clientAddress == nullptr || *clientAddress == '\0') return "";
  in_addr a4;
  in6_addr a6;
  char text[INET6_ADDRSTRLEN];
  // IPv6 is tried first so an IPv4-mapped address can be unwrapped into a4 and handled by the IPv4
  // rules below.
  if (::inet_pton(AF_INET6, clientAddress, &a6) == 1) {
    if (loopbackAsOne && IN6_IS_ADDR_LOOPBACK(&a6)) return "loopback";
    if (!IN6_IS_ADDR_V4MAPPED(&a6)) {
      // "2001:db8:1:2::5" with 8 bytes kept becomes "2001:db8:1:2::/64".
      std::memset(&a6.s6_addr[v6Bytes], 0, 16 - v6Bytes);
      if (!::inet_ntop(AF_INET6, &a6, text, sizeof text)) return clientAddress;
      return std::string(text) + "/" + std::to_string(8 * v6Bytes);
    }
    std::memcpy(&a4, &a6.s6_addr[12], 4);
  } else if (::inet_pton(AF_INET, clientAddress, &a4) != 1) {
    return clientAddress;
  }
  auto* bytes = reinterpret_cast<unsigned char*>(&a4.s_addr);
  // Every 127.x.x.x counts as loopback, not only 127.0.0.1.
  if (loopbackAsOne && bytes[0] == 127) return "loopback";
  std::memset(bytes + v4Bytes, 0, 4 - v4Bytes);
  if (!::inet_ntop(AF_INET, &a4, text, sizeof text)) return clientAddress;
  return v4Bytes == 4 ? std::string(text) : std::string(text) + "/" + std::to_string(8 * v4Bytes);
}

}  // namespace

// One network, one client: an IPv6 host is given a /64 and picks any address in it.
std::string passwordClientKey(const char* clientAddress) { return prefixKey(clientAddress, 4, 8, false); }

std::string passwordNetworkKey(const char* clientAddress) { return prefixKey(clientAddress, 3, 6, false); }

std::string passwordCoarseNetworkKey(const char* clientAddress) { return prefixKey(clientAddress, 2, 4, true); }

std::string currentUserName() {
  const uid_t uid = ::getuid();
  // A fixed buffer: if the entry's strings do not fit, getpwuid_r reports an error and the lookup
  // throws just as for a missing entry.
  std::vector<char> buf(16384);
  passwd pw;
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr)
    throw error(error::CLASS_SYSTEM, 1, 1, 3) << "Can't get user info for pid=" << static_cast<unsigned long>(uid);
  return pw.pw_name;
}

bool isCurrentUser(const char* name) { return currentUserName() == name; }

PamTransaction::PamTransaction(const char* service, const char* user, const pam_conv* conversation) {
  const int rc = pam_start(service, user, conversation, &handle);
  if (rc != PAM_SUCCESS) {
    handle = nullptr;
    throw error(error::CLASS_SYSTEM, 1, 1, 3) << "unable to start PAM facility " << service << ": " << rc << " - "
                            << pam_strerror(nullptr, rc);
  }
}

// Only finds a live handle when end() was not called, so an exception path still hands PAM the
// last status.
PamTransaction::~PamTransaction() {
  if (handle != nullptr) pam_end(handle, status);
}

int PamTransaction::end() {
  const int rc = pam_end(handle, status);
  // Cleared so the destructor does not end the transaction a second time.
  handle = nullptr;
  return rc;
}

extern "C" int pamConversation(int count, const struct pam_message** messages, struct pam_response** responses,
                               void* password) {
  *responses = nullptr;
  if (count <= 0) return PAM_CONV_ERR;
  // calloc leaves every response null with retcode 0, so prompts and messages not answered below
  // reply with no text.
  auto* reply = static_cast<pam_response*>(std::calloc(static_cast<size_t>(count), sizeof(pam_response)));
  if (reply == nullptr) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: PAM memory allocation error";
    return PAM_CONV_ERR;
  }
  for (int i = 0; i < count; ++i) {
    const pam_message* m = messages[i];
    switch (m->msg_style) {
      case PAM_PROMPT_ECHO_OFF:
        // A heap copy, since PAM takes the responses over and frees them itself.
        reply[i].resp = password != nullptr ? ::strdup(static_cast<const char*>(password)) : nullptr;
        reply[i].resp_retcode = 0;
        break;
      case PAM_PROMPT_ECHO_ON:
      case PAM_BINARY_PROMPT:
        reply[i].resp_retcode = 0;
        break;
      case PAM_ERROR_MSG:
        Log(Log::LEVEL_CONSOLE, true) << "ERROR: PAM Error: " << (m->msg ? m->msg : "");
        break;
      case PAM_TEXT_INFO:
        Log(Log::LEVEL_CONSOLE, true) << "Notice: PAM Message: " << (m->msg ? m->msg : "");
        break;
      default:
        // Unknown style: the copies already made, which may hold the password, are wiped before
        // being freed, and the whole reply is dropped.
        for (int j = 0; j < i; ++j) {
          if (reply[j].resp != nullptr) {
            ::explicit_bzero(reply[j].resp, std::strlen(reply[j].resp));
            std::free(reply[j].resp);
          }
        }
        std::free(reply);
        return PAM_CONV_ERR;
    }
  }
  *responses = reply;
  return PAM_SUCCESS;
}

bool checkPassword(const char* user, const char* password, const char* clientAddress, int64_t* failDelay) {
  if (failDelay != nullptr) *failDelay = 0;
  const std::string service = chooseService();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: checkPassword: PAM service " << service;
  const pam_conv conversation = {pamConversation, const_cast<char*>(password)};
  PamTransaction pam(service.c_str(), user, &conversation);
  pam_set_item(pam.handle, PAM_FAIL_DELAY, reinterpret_cast<const void*>(recordFailDelay));
  if (clientAddress != nullptr && *clientAddress != '\0') pam_set_item(pam.handle, PAM_RHOST, clientAddress);

  // pendingDelay is per thread and may still hold an earlier check's delay.
  pendingDelay = 0;
  pam.status = pam_authenticate(pam.handle, 0);
  bool answer = pam.status == PAM_SUCCESS;
  if (!answer) {
    Log(Log::LEVEL_INFO, true) << "DEBUG: pam_authenticate failed. facility=" << service << ": " << pam.status << " - "
                 << pam_strerror(pam.handle, pam.status);
    if (failDelay != nullptr) *failDelay = pendingDelay;
  } else {
    // An expired or locked account must not log in on its password alone.
    const int account = pam_acct_mgmt(pam.handle, 0);
    // An expired password still logs in: answer stays true and only a notice is logged.
    if (account == PAM_NEW_AUTHTOK_REQD) {
      Log(Log::LEVEL_NOTABLE, true) << "Notice: the password of " << user
                   << " has expired; the web login cannot change it, change it on the server";
    } else if (account != PAM_SUCCESS) {
      // Kept in status so pam_end passes the account failure to the modules.
      pam.status = account;
      answer = false;
      Log(Log::LEVEL_INFO, true) << "DEBUG: pam_acct_mgmt failed. facility=" << service << ": " << account << " - "
                   << pam_strerror(pam.handle, account);
    }
  }
  // PAM_SYSTEM_ERR from pam_end is only logged; any other failure throws, and the destructor then
  // finds the handle already cleared.
  const int ended = pam.end();
  if (ended == PAM_SYSTEM_ERR)
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: pam_end() return error";
  else if (ended != PAM_SUCCESS)
    throw internalError("password_check", 130);
  return answer;
}
