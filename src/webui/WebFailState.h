#pragma once
// Makes a fatal failure of the web interface back end stick: once set, every
// request that needs a working back end fails with the first failure's text
// (a later set replaces it).  Keeps a copy of the page list of the moment.
// The failure is raised again as an internal error unless it was set with a
// class of its own (a catalogue that could not be read stays a repository
// failure, which the summary page tells the user as an unreachable server).

#include <list>
#include <string>

#include "foundation/error.h"

class WebFailState {
 public:
  typedef std::list<std::string> pages_t;

  void set(const pages_t& pages, const std::string& text, int errorClass = error::CLASS_INTERNAL);
  // An error of the failure's class with its text, when there was a failure.
  void throwIfFailed() const;

  const pages_t& pages() const { return pages_; }

 private:
  pages_t pages_;
  std::string text_;
  int errorClass_ = error::CLASS_INTERNAL;
};
