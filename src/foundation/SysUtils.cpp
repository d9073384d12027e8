#include "foundation/SysUtils.h"

#include <openssl/evp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>

namespace {

void hexDigest(const unsigned char* md, char* out) {
  static const char hex[] = "0123456789abcdef";
  for (int i = 0; i < 16; ++i) {
    out[2 * i] = hex[md[i] >> 4];
    out[2 * i + 1] = hex[md[i] & 0xF];
  }
  out[32] = '\0';
}

struct MdCtx {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~MdCtx() { EVP_MD_CTX_free(ctx); }
};

}  // namespace

char* MD5File(const char* path, char* buf) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  MdCtx md;
  bool ok = md.ctx && EVP_DigestInit_ex(md.ctx, EVP_md5(), nullptr) == 1;
  unsigned char block[8192];
  while (ok) {
    size_t n = std::fread(block, 1, sizeof block, f);
    if (n > 0) ok = EVP_DigestUpdate(md.ctx, block, n) == 1;
    if (n < sizeof block) break;
  }
  // A read error (or a directory) gives no digest rather than the digest of a part.
  if (std::ferror(f)) ok = false;
  int saved = errno;
  std::fclose(f);
  errno = saved;
  unsigned char digest[16];
  unsigned int len = 0;
  if (!ok || EVP_DigestFinal_ex(md.ctx, digest, &len) != 1 || len != 16) return nullptr;
  if (!buf) {
    buf = new (std::nothrow) char[33];
    if (!buf) return nullptr;
  }
  hexDigest(digest, buf);
  return buf;
}

std::string fileMd5(const std::string& path) {
  char buf[33];
  return MD5File(path.c_str(), buf) ? std::string(buf) : std::string();
}

std::string md5Hex(const void* data, size_t length) {
  unsigned char digest[16];
  unsigned int len = 0;
  EVP_Digest(data, length, digest, &len, EVP_md5(), nullptr);
  char buf[33];
  hexDigest(digest, buf);
  return buf;
}

int terminalRows() {
  struct winsize ws;
  if (ioctl(1, TIOCGWINSZ, &ws) != 0) return 0;
  return ws.ws_row;
}

int terminalColumns() {
  struct winsize ws;
  if (ioctl(1, TIOCGWINSZ, &ws) != 0) return 0;
  return ws.ws_col;
}

int putCharFlush(char c) {
  std::putchar(c);
  return std::fflush(stdout);
}

void chomp(char* text) {
  if (!text) return;
  size_t n = std::strlen(text);
  if (n > 0 && text[n - 1] == '\n') text[n - 1] = '\0';
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

void trim(char* text) {
  if (!text) return;
  char* p = text;
  while (*p && isSpace(*p)) ++p;
  size_t n = std::strlen(p);
  std::memmove(text, p, n + 1);
  while (n > 0 && isSpace(text[n - 1])) text[--n] = '\0';
}

void Timer::begin() {
  time_t t = std::time(nullptr);
  start = last = (t == static_cast<time_t>(-1)) ? -1 : static_cast<int64_t>(t);
}

double Timer::elapsed() {
  time_t t = std::time(nullptr);
  last = (t == static_cast<time_t>(-1)) ? -1 : static_cast<int64_t>(t);
  if (start == -1 || last == -1) return -1;
  return static_cast<double>(last - start);
}

std::string getEnv(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

int setEnv(const char* name, const std::string& value) { return ::setenv(name, value.c_str(), 1); }

int unsetEnv(const char* name) { return ::unsetenv(name); }

void sleepMilliseconds(int32_t count) {
  if (count > 0) std::this_thread::sleep_for(std::chrono::milliseconds(count));
}

void sleepSeconds(int32_t count) {
  if (count > 0) std::this_thread::sleep_for(std::chrono::seconds(count));  // no overflow of count * 1000
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return suffix.size() <= text.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string beforeFirstDot(const std::string& text) { return text.substr(0, text.find('.')); }

void toLower(std::string& s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string trimWhitespace(const std::string& s) {
  static const char ws[] = " \f\n\r\t\v";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}
