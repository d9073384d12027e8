#include "foundation/Downloader.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <atomic>
#include <mutex>

#include "foundation/CurlDownloader.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

struct SharedProxy {
  std::mutex mutex;
  Downloader::Proxy proxy;
};

SharedProxy& sharedProxy() {
  static SharedProxy* p = new SharedProxy;  // read by downloads until the process ends
  return *p;
}

std::atomic<int> sharedRetryCount{3};

}  // namespace

void Downloader::setRetryCount(int count) { sharedRetryCount = count; }

int Downloader::retryCount() { return sharedRetryCount; }

std::unique_ptr<Downloader> Downloader::create(const std::string& targetFile, const std::string& relativeUrl) {
  return std::make_unique<CurlDownloader>(targetFile, relativeUrl);
}

Downloader::Downloader(const std::string& target, const std::string& relative)
    : targetFile(target), relativeUrl(relative) {
  // A negative count becomes a very large maximum; 0 is no limit.
  retryProgress = std::make_shared<ProgressCounter>(static_cast<unsigned long>(retryCount()));
  byteProgress = std::make_shared<ProgressCounter>(0);
  std::string dir = fileops::parent(targetFile);
  if (dir.empty()) return;
  try {
    fileops::create_directory(dir);
  } catch (error& e) {
    e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_download_mkdir") % dir;
    throw;
  }
  checkDirectoryIsPrivate(dir);
}

namespace {

// Why the directory cannot be trusted ("" when it can): not the running
// account's, or writable by others.  A parent that others may write is
// acceptable only with the sticky bit (like /tmp), where nobody else can
// rename or remove the entries that are not theirs.
bool unsafeEntry(const std::string& path, bool isParent) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return true;
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return true;
  if (S_ISLNK(st.st_mode)) return false;  // judged where it leads
  if (!S_ISDIR(st.st_mode)) return true;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return false;
  return !(isParent && (st.st_mode & S_ISVTX));
}

// The first part of the path that cannot be trusted, or "".
std::string firstUnsafePart(const std::string& path) {
  std::string prefix;
  std::string::size_type start = 1;
  if (unsafeEntry("/", true)) return "/";
  while (start <= path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      prefix = path.substr(0, end);
      if (unsafeEntry(prefix, end < path.size() && path.find_first_not_of('/', end) != std::string::npos))
        return prefix;
    }
    start = end + 1;
  }
  return std::string();
}

}  // namespace

void Downloader::checkDirectoryIsPrivate(const std::string& dir) {
  // An account that can change the directory or any above it could replace a
  // package between its check and its installation: refused before anything
  // is fetched.  Both the path as given and the real path it leads to count.
  std::string absolute = dir;
  if (absolute.empty() || absolute[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) absolute = std::string(cwd) + "/" + dir;
  }
  std::string unsafe = firstUnsafePart(absolute);
  if (unsafe.empty()) {
    char real[PATH_MAX];
    if (::realpath(absolute.c_str(), real)) unsafe = firstUnsafePart(real);
  }
  if (!unsafe.empty())
    throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_download_dir_unsafe") % dir % unsafe;
}

Downloader::~Downloader() = default;

std::string Downloader::encodePath(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  auto isPlain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != '\0' && std::strchr("-._~!$&'()*+,;=:@/", c) != nullptr);
  };
  std::string result;
  result.reserve(path.size());
  for (std::string::size_type i = 0; i < path.size(); ++i) {
    const char c = path[i];
    const bool escape = c == '%' && i + 2 < path.size() && isHex(path[i + 1]) && isHex(path[i + 2]);
    if (isPlain(c) || escape) {
      result += c;
    } else {
      const unsigned char byte = static_cast<unsigned char>(c);
      result += '%';
      result += hex[byte >> 4];
      result += hex[byte & 15];
    }
  }
  return result;
}

void Downloader::addSource(const std::string& baseUrl) { sources.push_back(fileops::append_if_missing(baseUrl, '/')); }

void Downloader::setAuth(const std::string& u, const std::string& p) {
  user = u;
  password = p;
}

void Downloader::setProxy(const std::string& host, int port) {
  SharedProxy& s = sharedProxy();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.proxy.host = host;
  s.proxy.port = port;
}

void Downloader::setProxyAuth(const std::string& u, const std::string& p) {
  SharedProxy& s = sharedProxy();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.proxy.user = u;
  s.proxy.password = p;
}

Downloader::Proxy Downloader::proxy() {
  SharedProxy& s = sharedProxy();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.proxy;
}
