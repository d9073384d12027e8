// The scope trace of the resolver's main operations (see FunctionTrace.h).

#include "resolver/FunctionTrace.h"

// Whether to trace is fixed here, so the destructor logs a leaving line only when an entry line
// was logged.
FunctionTrace::FunctionTrace(std::string t) : active(Log::wanted(Log::LEVEL_DEBUG)) {
  if (active) enter(std::move(t));
}

void FunctionTrace::enter(std::string t) {
  text = std::move(t);
  // Counting at entry lets a trace made during unwinding still report a normal return.
  exceptions = std::uncaught_exceptions();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: function entry [" << text << "]";
}

FunctionTrace::~FunctionTrace() {
  if (!active) return;
  const bool unwinding = std::uncaught_exceptions() > exceptions;
  Log(Log::LEVEL_DEBUG, true) << (unwinding ? "DEBUG: function exception [" : "DEBUG: function return [") << text << "]";
}
