// send-error-report: delivers one error report of kitwright.
//
//   send-error-report install [--version VERSION] < report
//
// Reads the report from standard input to its end and delivers it to the
// endpoint named by KW_ERROR_REPORT_ENDPOINT:
// - a spool directory, by default /var/spool/kitwright/error-reports, where
//   each report becomes one file of mode 0600.  A report file appears complete
//   or not at all (it is written under a temporary name, synced and renamed).
//   The file starts with a small header of "Name: value" lines and an empty
//   line, then the report;
// - an "http://" or "https://" address, to which the report is posted as
//   text/plain with the same header lines as "X-Kitwright-" request headers
//   (the proxy variables of the environment apply).
// Control characters in header values are written as \xNN.
//
// Exit codes: 0 delivered, 1 delivery failed, 2 bad arguments.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "foundation/FileReplacement.h"
#include "foundation/error.h"

namespace {

const char* const kDefaultSpool = "/var/spool/kitwright/error-reports";

int usage() {
  std::fputs("usage: send-error-report install [--version VERSION] < report\n", stderr);
  return 2;
}

int fail(const std::string& what, int err) {
  std::fprintf(stderr, "send-error-report: %s: %s\n", what.c_str(), std::strerror(err));
  return 1;
}

std::string headerValue(const std::string& value) {
  std::string out;
  for (unsigned char c : value) {
    if (c < 0x20 || c == 0x7f || c == '\\') {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02x", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string utcNow(const char* format) {
  char text[32];
  std::time_t now = std::time(nullptr);
  struct tm tm;
  gmtime_r(&now, &tm);
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

bool readAll(int fd, std::string& out) {
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Creates the directory and its missing parents with mode 0700.
bool makeDirectories(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    std::string prefix = path.substr(0, i);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int spool(const std::string& dir, const std::string& report) {
  if (!makeDirectories(dir)) return fail("cannot create " + dir, errno);
  std::string temp = dir + "/.incoming-XXXXXX";
  int fd = ::mkstemp(&temp[0]);  // mode 0600
  if (fd < 0) return fail("cannot create a file in " + dir, errno);
  if (!writeAll(fd, report)) {
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("cannot write " + temp, err);
  }
  std::string name = dir + "/report-" + utcNow("%Y%m%dT%H%M%SZ") + "-" + std::to_string(::getpid()) + "-" +
                     temp.substr(temp.size() - 6);
  // The finished file takes its name through the program's one way of
  // replacing a file: synced, renamed by the directory's descriptor, and
  // only while the name is still the file written here (which it removes
  // again on failure).
  int rc = 0;
  try {
    FileReplacement::takeOver(name, temp, fd)->commit();
  } catch (const error& e) {
    std::fprintf(stderr, "send-error-report: cannot spool %s: %s\n", temp.c_str(), e.lines.back().c_str());
    rc = 1;
  }
  ::close(fd);
  return rc;
}

int post(const std::string& url, const std::string& version, bool haveVersion, const std::string& body) {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return fail("cannot start the HTTP client", EINVAL);
  CURL* curl = curl_easy_init();
  if (!curl) return fail("cannot start the HTTP client", ENOMEM);
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/plain; charset=utf-8");
  headers = curl_slist_append(headers, "X-Kitwright-Action: install");
  if (haveVersion) headers = curl_slist_append(headers, ("X-Kitwright-Product-Version: " + headerValue(version)).c_str());
  char message[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  curl_global_cleanup();
  if (rc != CURLE_OK) {
    std::fprintf(stderr, "send-error-report: cannot post to %s: %s\n", url.c_str(),
                 message[0] ? message : curl_easy_strerror(rc));
    return 1;
  }
  return 0;
}

bool isHttp(const std::string& endpoint) {
  return endpoint.rfind("http://", 0) == 0 || endpoint.rfind("https://", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "install") != 0) return usage();
  std::string version;
  bool haveVersion = false;
  if (argc == 4 && std::strcmp(argv[2], "--version") == 0) {
    version = argv[3];
    haveVersion = true;
  } else if (argc != 2) {
    return usage();
  }

  std::string body;
  if (!readAll(0, body)) return fail("cannot read the report", errno);

  const char* setting = std::getenv("KW_ERROR_REPORT_ENDPOINT");
  const std::string endpoint = setting && *setting ? setting : kDefaultSpool;
  if (isHttp(endpoint)) return post(endpoint, version, haveVersion, body);

  std::string report = "Action: install\n";
  if (haveVersion) report += "Product-Version: " + headerValue(version) + "\n";
  report += "Received: " + utcNow("%Y-%m-%dT%H:%M:%SZ") + "\n\n" + body;
  return spool(endpoint, report);
}
