#pragma once
// A holder of a feed downloader for later reads of the extension catalogue.

#include <string>

#include "catalogue/ExtCatalog.h"

namespace ExtCatalog {

class Feed {
 public:
  // An empty downloader is an internal error.
  explicit Feed(const FeedDownloaderPtr& downloader);

  FeedItems read(const std::string& platform, const std::string& version) const {
    return readFeed(downloader, platform, version);
  }

  FeedDownloaderPtr downloader;
};

}  // namespace ExtCatalog
