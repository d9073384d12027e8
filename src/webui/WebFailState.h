#pragma once
// Makes a fatal failure of the web interface back end stick: once set, every
// request that needs a working back end fails with the first failure's text
// (a later set replaces it).  Keeps a copy of the page list of the moment.

#include <list>
#include <string>

class WebFailState {
 public:
  typedef std::list<std::string> pages_t;

  void set(const pages_t& pages, const std::string& text);
  // An internal error with the failure's text, when there was a failure.
  void throwIfFailed() const;

  const pages_t& pages() const { return pages_; }

 private:
  pages_t pages_;
  std::string text_;
};
