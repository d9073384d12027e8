#include "foundation/Downloader.h"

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
    e.addLine(4, 1, 1, 2) << formatMessage("err_download_mkdir") % dir;
    throw;
  }
}

Downloader::~Downloader() = default;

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
