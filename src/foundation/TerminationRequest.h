#pragma once
// The process-wide request to stop the run.  Signal handlers and the web
// cancel only record it; operations that can cut themselves short take it,
// and loops check it at safe points, where it becomes the user-cancel error.
//
// States: none -> recorded (setTerminationSignal) -> taken
// (takeTerminationRequest) -> reported (checkTerminationSignal raised); a
// signal after the report records a new request.
// Every operation is lock-free and safe to call from a signal handler except
// checkTerminationSignal, which logs and raises.
//
// A reported request is not done with until the handler that ends the run
// has taken the error (settleTermination): until then every safe point raises
// it again, so a catch that carried on after it cannot let the run go on.
// Destructors running while an exception unwinds the stack, and clean-up in a
// TerminationCleanup scope, are not interrupted.

#include "foundation/error.h"

enum TerminationState { TERM_NONE = 0, TERM_RECORDED = 1, TERM_TAKEN = 2, TERM_REPORTED = 3 };

// Records a request with its signal number (0 for the web cancel) when none is
// pending (none, or one already reported); a signal gives a pending web
// cancel's request its number; otherwise changes nothing.  Returns the state
// before the call.
int setTerminationSignal(int signalNumber);
// Recorded -> taken; true at most once per request.  Never inside a
// TerminationCleanup scope: the clean-up's commands run whole, and the
// request waits for the next safe point after it.
bool takeTerminationRequest();
// Recorded or taken: logs the request and raises the user-cancel error
// (flagged kCancellationFlag: no catch may turn it into an ordinary error).
// Reported and not yet settled: raises it again, unless this thread is
// unwinding an exception or cleaning up (TerminationCleanup).
void checkTerminationSignal();
// The flag (in error::flags) of the user-cancel error.
constexpr int kCancellationFlag = error::FLAG_CANCELLATION;
// The user-cancel error itself (flagged kCancellationFlag).
error cancellationError();
// Whether the error is the user-cancel error.
bool isCancellation(const error& e);
// For a catch that goes on after a failure: rethrows the exception being
// handled when it is the user-cancel error (call it first in the handler).
void passCancellation(const error& e);
// The same for catch (...).
void passCancellation();
// The handler that ends the run (the driver's, the web mode's job) has taken
// the user-cancel error: later safe points let the clean-up, the result
// document and the mail run.  A new request is raised as usual.
void settleTermination();
// True where a safe point of this thread would raise a reported request
// again: the run is being stopped, and a command or download started now is
// cut short like one that took the request.
bool terminationPending();
// Inside this scope (per thread) no safe point raises: clean-up that must run
// whole (putting the package manager's configuration back) runs whole.
class TerminationCleanup {
 public:
  TerminationCleanup();
  ~TerminationCleanup();
  TerminationCleanup(const TerminationCleanup&) = delete;
  TerminationCleanup& operator=(const TerminationCleanup&) = delete;
};
// A safe point for a hot loop (one step of a pass over every package, every
// dependency or every pair of them): it looks at the request every few
// thousand calls, so that the loop costs no more for it and a request still
// ends the pass within moments.
class TerminationPoll {
 public:
  void operator()() {
    if (++calls % kEvery == 0) checkTerminationSignal();
  }

 private:
  static constexpr unsigned kEvery = 4096;
  unsigned calls = 0;
};
// Where the run ends its work or leaves its process (the end of a work mode,
// a restart into another copy of the program): a signal's request that no
// safe point raised (it came after the last one, or an operation took it and
// could not raise it) is raised here, and so is a cancellation still on its
// way.  A web cancel (number 0) that nothing took stays the web mode's.
void checkTerminationAtEnd();
// After the run's result has been given (its document, its mail): a signal's
// request that nothing raised is logged with the line of the check, said on
// the console and settled.  Returns whether there was one.
bool noteTerminationAfterEnd();
// The user-cancel error of a signal (not of the web interface's cancel).
bool endedBySignal(const error& e);
// True once a signal's request has been raised as the user-cancel error.
bool signalReported();
// True while a signal's request (not the web cancel's) waits to be raised:
// recorded or taken.
bool signalUnraised();
// True once the user-cancel error has been raised.
bool wasTerminated();
// Back to none, signal number 0.
void resetTermination();
// Back to none when the request is the web cancel's (number 0): the web mode
// is done with its cancel once the job's end has been shown.  A signal's
// request stays, in whatever state it is, for the mode to end on.
void resetWebCancel();

int terminationState();
int terminationSignalNumber();

// Installs the SIGINT, SIGHUP and SIGTERM handlers that only record the request, and
// ignores SIGPIPE in the installer (children get the default back before exec).
void installTerminationHandlers();
