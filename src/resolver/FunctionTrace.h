#pragma once
// Scope trace of the resolver's main operations: a level-3 line on entry, and
// on leaving one that tells whether an exception was on its way out.

#include <exception>
#include <string>

class FunctionTrace {
 public:
  explicit FunctionTrace(std::string text);
  ~FunctionTrace();
  FunctionTrace(const FunctionTrace&) = delete;
  FunctionTrace& operator=(const FunctionTrace&) = delete;

 private:
  std::string text;
  int exceptions;
};
