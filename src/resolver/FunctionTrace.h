#pragma once
// Scope trace of the resolver's main operations: a level-3 line on entry, and
// on leaving one that tells whether an exception was on its way out.  Given a
// function that makes the text, the trace calls it only when debug lines are
// written.

#include <exception>
#include <string>
#include <utility>

#include "foundation/Log.h"

class FunctionTrace {
 public:
  explicit FunctionTrace(std::string text);
  template <class MakeText, class = decltype(std::declval<MakeText>()())>
  explicit FunctionTrace(MakeText makeText) : active(Log::wanted(Log::LEVEL_DEBUG)) {
    if (active) enter(makeText());
  }
  ~FunctionTrace();
  FunctionTrace(const FunctionTrace&) = delete;
  FunctionTrace& operator=(const FunctionTrace&) = delete;

 private:
  void enter(std::string text);

  bool active;
  std::string text;
  int exceptions = 0;
};
