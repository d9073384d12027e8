#include "foundation/TerminationRequest.h"

#include <signal.h>

#include <atomic>
#include <exception>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// State, the settled mark and the signal number share one word, so every
// transition is a single compare-and-swap that a signal handler cannot tear
// apart.  A new request (wordOf) is never settled.
std::atomic<int> request{0};
static_assert(std::atomic<int>::is_always_lock_free, "the termination request must be lock-free");

constexpr int kSettled = 4;
constexpr int stateOf(int word) { return word & 3; }
constexpr int signalOf(int word) { return word >> 3; }
constexpr int wordOf(int state, int signalNumber) { return (signalNumber << 3) | state; }

// The depth of TerminationCleanup scopes on this thread.
thread_local int cleanupDepth = 0;

// Whether a reported request raises again at a safe point of this thread.
bool raisesAgain(int word) {
  return stateOf(word) == TERM_REPORTED && !(word & kSettled) && cleanupDepth == 0 &&
         std::uncaught_exceptions() == 0;
}

void recordSignal(int signalNumber) { setTerminationSignal(signalNumber); }

// The log's line of a request acted upon.
void logTermination(int signalNumber) {
  Log line(Log::LEVEL_INFO, true);
  line << "\n" << Messages::getMessage("Kitwright");
  if (signalNumber != 0)
    line << " process has received termination signal and stopped working (signal number " << signalNumber << ").";
  else
    line << " process has received termination signal and stopped working.";
}

// A signal's request that no safe point has raised yet.
bool unraisedSignal(int word) {
  const int state = stateOf(word);
  return (state == TERM_RECORDED || state == TERM_TAKEN) && signalOf(word) != 0;
}

}  // namespace

int setTerminationSignal(int signalNumber) {
  // A request already recorded or taken stays as it is; one that has been
  // reported is done with, so a new signal is a new request.  A signal that
  // comes while the web cancel's request waits takes it over, in the state
  // it is in: the web mode, which is done with its own cancel once the job
  // has ended, ends on a signal's.
  int word = request.load();
  for (;;) {
    const int state = stateOf(word);
    if (state == TERM_RECORDED || state == TERM_TAKEN) {
      if (signalNumber == 0 || signalOf(word) != 0) return state;
      if (request.compare_exchange_weak(word, wordOf(state, signalNumber))) return state;
      continue;
    }
    if (request.compare_exchange_weak(word, wordOf(TERM_RECORDED, signalNumber))) return state;
  }
}

bool takeTerminationRequest() {
  if (cleanupDepth > 0) return false;
  int word = request.load();
  while (stateOf(word) == TERM_RECORDED) {
    if (request.compare_exchange_weak(word, wordOf(TERM_TAKEN, signalOf(word)))) return true;
  }
  return false;
}

void checkTerminationSignal() {
  if (cleanupDepth > 0) return;
  int word = request.load();
  for (;;) {
    int state = stateOf(word);
    if (state == TERM_REPORTED) {
      if (!raisesAgain(word)) return;
      Log(Log::LEVEL_DEBUG, true) << "The run goes on after it was cancelled: the cancellation is raised again.";
      throw cancellationError();
    }
    if (state != TERM_RECORDED && state != TERM_TAKEN) return;
    if (request.compare_exchange_weak(word, wordOf(TERM_REPORTED, signalOf(word)))) break;
  }
  logTermination(signalOf(word));
  throw cancellationError();
}

void checkTerminationAtEnd() {
  const int word = request.load();
  if (unraisedSignal(word) || raisesAgain(word)) checkTerminationSignal();
}

bool noteTerminationAfterEnd() {
  int word = request.load();
  for (;;) {
    if (!unraisedSignal(word)) return false;
    if (request.compare_exchange_weak(word, wordOf(TERM_REPORTED, signalOf(word)) | kSettled)) break;
  }
  const int signalNumber = signalOf(word);
  logTermination(signalNumber);
  Log(Log::LEVEL_CONSOLE, true) << (formatMessage("warn_signal_after_result") % signalNumber).str();
  return true;
}

error cancellationError() {
  return error(error::CLASS_USER, 2, 2, 1).addFlag(kCancellationFlag) << Messages::getMessage("user_canceled");
}

bool isCancellation(const error& e) { return e.flags.count(kCancellationFlag) != 0; }

void passCancellation(const error& e) {
  if (isCancellation(e)) throw;
}

void passCancellation() {
  try {
    throw;
  } catch (const error& e) {
    if (isCancellation(e)) throw;
  } catch (...) {
  }
}

void settleTermination() {
  int word = request.load();
  while (stateOf(word) == TERM_REPORTED && !(word & kSettled)) {
    if (request.compare_exchange_weak(word, word | kSettled)) return;
  }
}

bool terminationPending() { return raisesAgain(request.load()); }

TerminationCleanup::TerminationCleanup() { ++cleanupDepth; }
TerminationCleanup::~TerminationCleanup() { --cleanupDepth; }

bool endedBySignal(const error& e) {
  return e.flags.count(kCancellationFlag) != 0 && stateOf(request.load()) == TERM_REPORTED &&
         signalOf(request.load()) != 0;
}

bool signalReported() {
  const int word = request.load();
  return stateOf(word) == TERM_REPORTED && signalOf(word) != 0;
}

bool signalUnraised() { return unraisedSignal(request.load()); }

bool wasTerminated() { return stateOf(request.load()) == TERM_REPORTED; }

void resetTermination() { request.store(wordOf(TERM_NONE, 0)); }

void resetWebCancel() {
  // One compare-and-swap: a signal recorded meanwhile is never wiped.
  int word = request.load();
  while (signalOf(word) == 0 && word != wordOf(TERM_NONE, 0)) {
    if (request.compare_exchange_weak(word, wordOf(TERM_NONE, 0))) return;
  }
}

int terminationState() { return stateOf(request.load()); }

int terminationSignalNumber() { return signalOf(request.load()); }

void installTerminationHandlers() {
  struct sigaction action {};
  action.sa_handler = recordSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: blocking waits see EINTR and can check the request
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}
