#pragma once
// The pages the web user has reached since the last reset, the current one
// last: a request for a page not in the list is refused.

#include <algorithm>
#include <list>
#include <string>

#include "foundation/Log.h"

namespace driver {
namespace web_backend {

class PageList {
 public:
  typedef std::list<std::string> pages_t;
  void reset() {
    pages.clear();
    pages.push_back("summary");
    Log(Log::LEVEL_DEBUG, true) << "web_ui: pages: reset";
  }
  void setCurrent(const std::string& id) {
    Log(Log::LEVEL_DEBUG, true) << "web_ui: pages: set current: " << id << " (" << entries() << ")";
    if (has(id)) {
      Log(Log::LEVEL_DEBUG, true) << "web_ui: pages: set current: " << id << " skipped (" << entries() << ")";
      return;
    }
    pages.push_back(id);
  }
  bool has(const std::string& id) const { return std::find(pages.begin(), pages.end(), id) != pages.end(); }
  std::string current() const { return pages.empty() ? std::string() : pages.back(); }
  std::string entries() const {
    std::string text;
    for (const std::string& p : pages) text += " '" + p + "'";
    return text;
  }
  pages_t pages;
};

}  // namespace web_backend
}  // namespace driver
