#pragma once
// The process-wide request to stop the run.  Signal handlers and the web
// cancel only record it; operations that can cut themselves short take it,
// and loops check it at safe points, where it becomes the user-cancel error.
//
// States: none -> recorded (setTerminationSignal) -> taken
// (takeTerminationRequest) -> reported (checkTerminationSignal raised).
// Every operation is lock-free and safe to call from a signal handler except
// checkTerminationSignal, which logs and raises.

enum TerminationState { TERM_NONE = 0, TERM_RECORDED = 1, TERM_TAKEN = 2, TERM_REPORTED = 3 };

// Records a request with its signal number (0 for the web cancel) when none is
// pending; otherwise changes nothing.  Returns the state before the call.
int setTerminationSignal(int signalNumber);
// Recorded -> taken; true at most once per request.
bool takeTerminationRequest();
// Recorded or taken: logs the request and raises the user-cancel error once.
void checkTerminationSignal();
// True once the user-cancel error has been raised.
bool wasTerminated();
// Back to none, signal number 0.
void resetTermination();

int terminationState();
int terminationSignalNumber();

// Installs the SIGINT, SIGHUP and SIGTERM handlers that only record the request, and
// ignores SIGPIPE in the installer (children get the default back before exec).
void installTerminationHandlers();
