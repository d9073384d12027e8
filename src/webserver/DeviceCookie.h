#pragma once
// The device cookie of the web login: a browser that logged in once is given
// a long-lived cookie naming the user, which holds no password and is
// authenticated by an HMAC-SHA256 under a key only root can read.  Presented
// with a later login of its user, it puts that login's password check in a
// lane of its own (PasswordCheckQueue), ahead of every login without one, so
// that guessers elsewhere cannot keep a browser that logged in before from
// its check.  It gives no access by itself: the password is still checked.
//
// The value: "v1.<user, hex>.<issued, seconds since the epoch>.<nonce, 32
// hex digits>.<MAC, 64 hex digits>"; the nonce names the cookie (its lane).
//
// The key: 32 random bytes in a file beside the web mode's own certificate
// (keyPath()), made on first use (O_CREAT|O_EXCL, mode 0600) so that cookies
// outlive a restart of the web mode.  A file that is a link, not a regular
// file, not the running account's, open to others or of the wrong size is
// never read: a fresh key takes its place (renamed over it, so the link
// itself goes, never its target).  When no key can be had (the directory is
// not the running account's alone, or cannot be written) the web mode runs
// without device cookies, which is logged: logins go on as without them.

#include <cstdint>
#include <string>

class DeviceCookie {
 public:
  static const char* const name;                 // "kw_device"
  static constexpr int64_t maxAgeSeconds = 30LL * 24 * 3600;
  static constexpr size_t keyBytes = 32;

  // The key file's place: home + "/.kitwright/web-login.key".
  static std::string keyPath();

  // Reads the key at `path`, making or replacing it as said above.
  explicit DeviceCookie(const std::string& path);
  DeviceCookie(const DeviceCookie&) = delete;
  DeviceCookie& operator=(const DeviceCookie&) = delete;
  ~DeviceCookie();

  // False when running without device cookies (no key).
  bool enabled() const { return enabled_; }
  // A new cookie's value for the user, issued at `now` (seconds since the
  // epoch); "" when not enabled.
  std::string issue(const std::string& user, int64_t now) const;
  // The cookie's nonce when `value` is a cookie made under this key for
  // `user`, issued at most maxAgeSeconds before `now` (and not after it by
  // more than a minute of clock step); "" for anything else.
  std::string verify(const std::string& value, const std::string& user, int64_t now) const;

  // The Set-Cookie header's value for a cookie's value (Secure when `tls`).
  static std::string setCookie(const std::string& value, bool tls);
  // The device cookie's value in a Cookie request header; "" when absent.
  static std::string fromHeader(const char* cookieHeader);

 private:
  std::string mac(const std::string& payload) const;

  unsigned char key_[keyBytes] = {};
  bool enabled_ = false;
};

// The web server's device cookie, its key read or made on first use.
const DeviceCookie& webDeviceCookie();
// Puts the web server's key elsewhere than keyPath(); before the first use
// only (the test server keeps it in its own temporary directory).
void setWebDeviceKeyPath(const std::string& path);
