/*
 * Reads the extension catalogue feed. readFeed downloads the body, checks that it opens a JSON
 * array or object, and parses it with Boost.PropertyTree. It then turns each top-level value into
 * a FeedItem keyed by its code. Feed only holds a downloader and checks that it is set.
 */
#include "catalogue/ExtCatalogFeed.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <sstream>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace ExtCatalog {

namespace pt = boost::property_tree;

Feed::Feed(const FeedDownloaderPtr& d) : downloader(d) {
  if (!downloader) throw KW_INTERNAL_ERROR("ExtCatalogFeed.cpp");
}

namespace {

// A member's value as text: a string's contents, the JSON text of a number,
// true, false or null.
std::string member(const pt::ptree& item, const char* name) {
  // A node with data but no children is a scalar, such as 5 in [5]; an empty object {} passes here
  // and fails on the member lookup.
  if (item.empty() && !item.data().empty()) throw std::runtime_error("item is not an object");
  auto found = item.find(name);
  if (found == item.not_found()) throw std::runtime_error(std::string("no member \"") + name + "\"");
  return found->second.data();
}

}  // namespace

FeedItems readFeed(const FeedDownloaderPtr& downloader, const std::string& platform, const std::string& version) {
  if (!downloader) throw KW_INTERNAL_ERROR("ExtCatalogFeed.cpp");
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("download_ext_catalog_feed");
  FeedItems items;
  const std::string body = downloader->download(platform, version);

  pt::ptree document;
  // The first non-blank character decides; an empty or blank body gives "" and is refused with the
  // same err_ext_catalog_feed_parse as a malformed one.
  const std::string start = trimWhitespace(body).substr(0, 1);
  try {
    if (start != "[" && start != "{") throw std::runtime_error("the feed is neither a JSON array nor an object");
    std::istringstream in(body);
    pt::read_json(in, document);
  } catch (const pt::json_parser_error& e) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2)
        << formatMessage("err_ext_catalog_feed_parse") % (e.message() + " (line " + std::to_string(e.line()) + ")");
  } catch (const std::exception& e) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_ext_catalog_feed_parse") % e.what();
  }

  // The children of a top-level array and of a top-level object are read alike, and object keys
  // are ignored.
  for (const auto& entry : document) {
    const pt::ptree& item = entry.second;
    try {
      const std::string downloadUrl = member(item, "download_url");
      const std::string release = member(item, "release");
      const std::string itemVersion = member(item, "version");
      const std::string name = member(item, "name");
      FeedItem feedItem(name, itemVersion, release, downloadUrl);
      // code is read last, and any missing member skips the item with an INFO log. emplace never
      // replaces, so the erase makes the later item win: two items with code "x", versions 1 then
      // 2, leave version 2.
      const std::string code = member(item, "code");
      items.erase(code);
      items.emplace(code, feedItem);
    } catch (const std::runtime_error& e) {
      Log(Log::LEVEL_INFO, true) << formatMessage("err_ext_catalog_feed_parse_item") % e.what();
    }
  }
  return items;
}

}  // namespace ExtCatalog
