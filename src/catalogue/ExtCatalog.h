#pragma once
// The extension catalogue feed: a JSON document, asked for one platform and
// product version, that lists the extensions a build may install (code,
// display name, version, release and download address).  readFeed fetches and
// reads it; the build description reader turns its items into extension
// packages.

#include <map>
#include <memory>
#include <string>

namespace ExtCatalog {

struct FeedItem {
  FeedItem(const std::string& name, const std::string& version, const std::string& release,
           const std::string& downloadUrl)
      : name(name), version(version), release(release), downloadUrl(downloadUrl) {}
  FeedItem(const std::string& version, const std::string& release) : version(version), release(release) {}

  std::string name;  // the display name
  std::string version;
  std::string release;
  std::string downloadUrl;
};

// Items keyed by their code (byte order); the last item of a code wins.
typedef std::map<std::string, FeedItem> FeedItems;

// Fetches the feed's body for a platform and a product version.
class IFeedDownloader {
 public:
  virtual ~IFeedDownloader() = default;
  virtual std::string download(const std::string& platform, const std::string& version) = 0;
};

typedef std::shared_ptr<IFeedDownloader> FeedDownloaderPtr;

// A downloader over HTTP(S) for the feed address (without a query).
FeedDownloaderPtr makeCurlFeedDownloader(const std::string& url);

// Downloads and reads the feed.  A body that is not a JSON array or object
// raises err_ext_catalog_feed_parse; an item that lacks one of its members is
// logged and skipped.
FeedItems readFeed(const FeedDownloaderPtr& downloader, const std::string& platform, const std::string& version);

}  // namespace ExtCatalog
