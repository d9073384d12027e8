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

#include "foundation/error.h"

enum TerminationState { TERM_NONE = 0, TERM_RECORDED = 1, TERM_TAKEN = 2, TERM_REPORTED = 3 };

// Records a request with its signal number (0 for the web cancel) when none is
// pending (none, or one already reported); otherwise changes nothing.  Returns
// the state before the call.
int setTerminationSignal(int signalNumber);
// Recorded -> taken; true at most once per request.
bool takeTerminationRequest();
// Recorded or taken: logs the request and raises the user-cancel error once
// (flagged kCancellationFlag: no catch may turn it into an ordinary error).
void checkTerminationSignal();
// The flag (in error::flags) of the user-cancel error.
constexpr int kCancellationFlag = error::FLAG_CANCELLATION;
// The user-cancel error itself (flagged kCancellationFlag).
error cancellationError();
// The user-cancel error of a signal (not of the web interface's cancel).
bool endedBySignal(const error& e);
// True once a signal's request has been raised as the user-cancel error.
bool signalReported();
// True once the user-cancel error has been raised.
bool wasTerminated();
// Back to none, signal number 0.
void resetTermination();

int terminationState();
int terminationSignalNumber();

// Installs the SIGINT, SIGHUP and SIGTERM handlers that only record the request, and
// ignores SIGPIPE in the installer (children get the default back before exec).
void installTerminationHandlers();
