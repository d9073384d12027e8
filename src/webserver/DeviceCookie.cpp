/*
 * Holds the web login's device-cookie key and makes and checks cookie values with it. The
 * constructor reads the key file, or makes one and puts it in place, through readKey() and
 * makeKey(), and sets enabled_ only when a key was had. issue() and verify() both go through
 * mac(), so they agree on the context line and the hex tag. setCookie() and fromHeader() only
 * format and find header text, and webDeviceCookie() builds one shared instance on its first call,
 * from the path setWebDeviceKeyPath() left.
 */
#include "webserver/DeviceCookie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/Log.h"
#include "foundation/fileops.h"
#include "webui/SelfSignedCertificate.h"

namespace {

const char kHex[] = "0123456789abcdef";
// Set before every MAC, so that the key never authenticates anything else.
const char kMacContext[] = "kitwright device cookie\n";
constexpr size_t kNonceBytes = 16;
constexpr size_t kMaxUser = 256;
constexpr int64_t kClockStep = 60;  // seconds a cookie may seem issued in the future

// Two lowercase hex digits per byte, high nibble first: 0xAB gives "ab", so n bytes give 2n
// characters.
std::string toHex(const unsigned char* bytes, size_t n) {
  std::string out;
  out.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
  return out;
}

bool isHex(const std::string& s) { return s.find_first_not_of(kHex) == std::string::npos; }

// Expects an even length of kHex digits only, which verify() checks first; "6162" gives "ab".
std::string fromHex(const std::string& s) {
  std::string out;
  for (size_t i = 0; i + 1 < s.size(); i += 2)
    out += static_cast<char>((std::strchr(kHex, s[i]) - kHex) * 16 + (std::strchr(kHex, s[i + 1]) - kHex));
  return out;
}

void logNoCookies(const std::string& why) {
  Log(Log::LEVEL_INFO, true) << "Warning: web_ui: running without device cookies: " << why;
}

enum class KeyFile { GOOD, MISSING, UNSAFE };

// Reads the key when the path is a regular file of the running account's,
// of its size, closed to others and with no other name; never follows a link
// nor opens anything but a regular file.
KeyFile readKey(const std::string& path, unsigned char* key) {
  struct stat named;
  // Only ENOENT means there is no key yet; any other failure counts as unsafe, so the caller
  // replaces the file.
  if (::lstat(path.c_str(), &named) != 0) return errno == ENOENT ? KeyFile::MISSING : KeyFile::UNSAFE;
  if (!S_ISREG(named.st_mode)) return KeyFile::UNSAFE;
  // O_NOFOLLOW refuses a link put at the name after lstat, and O_NONBLOCK keeps open from waiting
  // should a FIFO take the name meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? KeyFile::MISSING : KeyFile::UNSAFE;
  struct stat opened;
  // Matching device and inode with the lstat result proves the opened file is the one inspected;
  // one link means no other name reaches it, and the exact size refuses a truncated or padded key.
  bool good = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
              opened.st_ino == named.st_ino && opened.st_uid == ::geteuid() && (opened.st_mode & 077) == 0 &&
              opened.st_nlink == 1 && opened.st_size == static_cast<off_t>(DeviceCookie::keyBytes);
  if (good) good = ::read(fd, key, DeviceCookie::keyBytes) == static_cast<ssize_t>(DeviceCookie::keyBytes);
  ::close(fd);
  return good ? KeyFile::GOOD : KeyFile::UNSAFE;
}

// A fresh key in a file of its own made beside the path, then put in place:
// linked to the path when there is none (another process may have made one
// meanwhile: then that one is read), or renamed over an unsafe one.
bool makeKey(const std::string& path, bool replace, unsigned char* key) {
  unsigned char suffix[8];
  // The 8 random suffix bytes give a 16-hex-digit temporary name, and O_EXCL fails rather than
  // reuse a name already there.
  if (RAND_bytes(key, DeviceCookie::keyBytes) != 1 || RAND_bytes(suffix, sizeof suffix) != 1) return false;
  const std::string temporary = path + ".new-" + toHex(suffix, sizeof suffix);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // fchmod sets exactly 0600 whatever the umask did to the creation mode; fsync puts the key on
  // disk before its name appears at the path.
  bool written = ::fchmod(fd, 0600) == 0 &&
                 ::write(fd, key, DeviceCookie::keyBytes) == static_cast<ssize_t>(DeviceCookie::keyBytes) &&
                 ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  bool placed = false;
  if (written) {
    if (replace) {
      placed = ::rename(temporary.c_str(), path.c_str()) == 0;
    } else if (::link(temporary.c_str(), path.c_str()) == 0) {
      placed = true;
    } else if (errno == EEXIST) {
      ::unlink(temporary.c_str());
      return readKey(path, key) == KeyFile::GOOD;
    }
  }
  ::unlink(temporary.c_str());  // gone already after the rename
  return placed;
}

}  // namespace

const char* const DeviceCookie::name = "kw_device";

std::string DeviceCookie::keyPath() { return SelfSignedCertificate::directory() + "/web-login.key"; }

DeviceCookie::DeviceCookie(const std::string& path) {
  const std::string dir = fileops::parent(path);
  try {
    // A failure here is ignored: the lstat check below decides whether the directory can be used.
    fileops::create_private_directory(dir);
  } catch (...) {
  }
  // A file put in place by another account could be swapped under us.
  struct stat d;
  // lstat, not stat, so a directory reached through a link is refused; mode bits 022 are group and
  // other write.
  if (::lstat(dir.c_str(), &d) != 0 || !S_ISDIR(d.st_mode) || d.st_uid != ::geteuid() || (d.st_mode & 022) != 0) {
    logNoCookies(dir + " is not a directory of this account's alone");
    return;
  }
  const KeyFile found = readKey(path, key_);
  if (found == KeyFile::GOOD) {
    enabled_ = true;
    return;
  }
  if (found == KeyFile::UNSAFE)
    Log(Log::LEVEL_INFO, true) << "Warning: web_ui: " << path
                               << " is not a key file of this account's alone; a new key replaces it";
  enabled_ = makeKey(path, found == KeyFile::UNSAFE, key_);
  if (!enabled_) {
    // makeKey may have filled the buffer with random bytes before failing; they are wiped so no
    // unused key stays in memory.
    OPENSSL_cleanse(key_, sizeof key_);
    logNoCookies("cannot make " + path + ": " + std::strerror(errno));
  }
}

DeviceCookie::~DeviceCookie() { OPENSSL_cleanse(key_, sizeof key_); }

std::string DeviceCookie::mac(const std::string& payload) const {
  const std::string text = kMacContext + payload;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed HMAC gives "", which issue() and verify() both treat as failure; SHA-256 gives 32
  // bytes, so a good tag is 64 hex digits.
  if (HMAC(EVP_sha256(), key_, sizeof key_, reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest,
           &length) == nullptr)
    return "";
  return toHex(digest, length);
}

std::string DeviceCookie::issue(const std::string& user, int64_t now) const {
  unsigned char nonce[kNonceBytes];
  if (!enabled_ || user.empty() || user.size() > kMaxUser || RAND_bytes(nonce, sizeof nonce) != 1) return "";
  // The user is hex-encoded so any byte, dots included, fits between the separators: user "ab" at
  // now 1000 gives "v1.6162.1000.<32 hex digits>".
  const std::string payload = "v1." + toHex(reinterpret_cast<const unsigned char*>(user.data()), user.size()) + "." +
                              std::to_string(now) + "." + toHex(nonce, sizeof nonce);
  const std::string tag = mac(payload);
  return tag.empty() ? "" : payload + "." + tag;
}

std::string DeviceCookie::verify(const std::string& value, const std::string& user, int64_t now) const {
  // Anything over 16 + 512 + 32 + 64 = 624 bytes is refused before splitting, bounding the work
  // done on a header.
  if (!enabled_ || value.size() > 16 + 2 * kMaxUser + 2 * kNonceBytes + 64) return "";
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = value.find('.', start);
    parts.push_back(value.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 5 || parts[0] != "v1") return "";
  const std::string &userHex = parts[1], &issued = parts[2], &nonce = parts[3], &tag = parts[4];
  // At most 12 decimal digits keeps stoll within its range, and every hex field is checked before
  // fromHex and the MAC see it.
  if (userHex.empty() || userHex.size() % 2 != 0 || !isHex(userHex) || issued.empty() || issued.size() > 12 ||
      issued.find_first_not_of("0123456789") != std::string::npos || nonce.size() != 2 * kNonceBytes ||
      !isHex(nonce) || tag.size() != 64 || !isHex(tag))
    return "";
  // The MAC covers everything before the final dot: the value minus the 64 tag digits and their
  // separator.
  const std::string expected = mac(value.substr(0, value.size() - tag.size() - 1));
  // CRYPTO_memcmp takes the same time wherever the digits differ, so timing shows no prefix of the
  // right tag.
  if (expected.size() != tag.size() || CRYPTO_memcmp(expected.data(), tag.data(), tag.size()) != 0) return "";
  const int64_t at = std::stoll(issued);
  // With now 1000, an issue time of 1061 is refused as too far ahead while 1060 passes; a cookie
  // issued exactly maxAgeSeconds (2592000) ago is already too old.
  if (fromHex(userHex) != user || at > now + kClockStep || now - at >= maxAgeSeconds) return "";
  return nonce;
}

std::string DeviceCookie::setCookie(const std::string& value, bool tls) {
  // For value V over TLS: "kw_device=V; Max-Age=2592000; Path=/; Secure; HttpOnly;
  // SameSite=Strict".
  return std::string(name) + "=" + value + "; Max-Age=" + std::to_string(maxAgeSeconds) + "; Path=/" +
         (tls ? "; Secure" : "") + "; HttpOnly; SameSite=Strict";
}

std::string DeviceCookie::fromHeader(const char* cookieHeader) {
  if (cookieHeader == nullptr) return "";
  const std::string header(cookieHeader);
  const std::string wanted = std::string(name) + "=";
  size_t at = 0;
  // Walks the ";"-separated pairs, skipping leading blanks: "a=1; kw_device=xyz" gives "xyz", and
  // "kw_device2=..." never matches because "=" is part of the compared text.
  while (at < header.size()) {
    while (at < header.size() && (header[at] == ' ' || header[at] == '\t')) ++at;
    const size_t end = std::min(header.find(';', at), header.size());
    if (header.compare(at, wanted.size(), wanted) == 0) return header.substr(at + wanted.size(), end - at - wanted.size());
    at = end + 1;
  }
  return "";
}

namespace {

std::string& webKeyPath() {
  static std::string path;
  return path;
}

}  // namespace

void setWebDeviceKeyPath(const std::string& path) { webKeyPath() = path; }

const DeviceCookie& webDeviceCookie() {
  // A function-local static, so the key is read or made once, on the first call; a path set after
  // that has no effect.
  static const DeviceCookie cookie(webKeyPath().empty() ? DeviceCookie::keyPath() : webKeyPath());
  return cookie;
}
