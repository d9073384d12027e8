#include "foundation/Downloader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <atomic>
#include <mutex>

#include "foundation/CurlDownloader.h"
#include "foundation/Log.h"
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
  makePrivateDirectory(dir);
}

void Downloader::makePrivateDirectory(const std::string& dir) {
  // An account that can change the directory or any above it could replace a
  // package between its check and its installation: refused before anything
  // is fetched, and before anything is made there.  The parts that exist are
  // judged first, the missing ones made from the judged directory's
  // descriptor, so that no link leads the making elsewhere.
  std::string part;
  const int fd = fileops::open_private_directory(dir, &part);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  const int err = errno;
  if (err == EPERM)
    throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_download_dir_unsafe") % dir % part;
  Log(Log::LEVEL_NOTABLE, true) << "Can't create directory " << dir << ": error in create " << part << ": "
                                << std::strerror(err);
  error e(error::CLASS_SYSTEM, 1, 1, 2);
  e << (formatMessage("err_mkdir") % dir % std::strerror(err));
  e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_download_mkdir") % dir;
  throw e;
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
