// The scope trace of the resolver's main operations (see FunctionTrace.h).

#include "resolver/FunctionTrace.h"

#include "foundation/Log.h"

FunctionTrace::FunctionTrace(std::string t) : text(std::move(t)), exceptions(std::uncaught_exceptions()) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: function entry [" << text << "]";
}

FunctionTrace::~FunctionTrace() {
  const bool unwinding = std::uncaught_exceptions() > exceptions;
  Log(Log::LEVEL_DEBUG, true) << (unwinding ? "DEBUG: function exception [" : "DEBUG: function return [") << text << "]";
}
