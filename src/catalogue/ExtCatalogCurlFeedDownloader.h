#pragma once
// The extension catalogue feed over libcurl: one transfer, redirections
// followed, the server's certificate and host name checked against the
// system's CA store, http and https only, the body kept in memory up to
// maximumSize.

#include <cstddef>
#include <string>

#include "catalogue/ExtCatalog.h"

namespace ExtCatalog {

class CurlFeedDownloader : public IFeedDownloader {
 public:
  static constexpr size_t maximumSize = 16 * 1024 * 1024;

  // An empty address is an internal error.
  explicit CurlFeedDownloader(const std::string& url);

  // The body of the answer to the request address; the HTTP status is not
  // judged (an error page fails later, as a feed).
  std::string download(const std::string& platform, const std::string& version) override;

  // The address asked for: url?platform=P&version=V&kw-compatible, with the
  // two values escaped for a query.
  std::string requestAddress(const std::string& platform, const std::string& version) const;

  // Seams for tests: the connection time limit and the low-speed limit
  // (bytes per second for lowSpeedTime seconds).
  static long connectTimeout;
  static long lowSpeedLimit;
  static long lowSpeedTime;

  std::string url;
};

}  // namespace ExtCatalog
