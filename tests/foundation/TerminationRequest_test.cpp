#include "foundation/TerminationRequest.h"

#include <gtest/gtest.h>
#include <signal.h>

#include "LogCapture.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

class Termination : public ::testing::Test {
 protected:
  void SetUp() override { resetTermination(); }
  void TearDown() override { resetTermination(); }
};

// Runs checkTerminationSignal; returns whether it raised the user-cancel error.
bool checkRaises() {
  try {
    checkTerminationSignal();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 2);
    EXPECT_EQ(e.reportAgain, 2);
    EXPECT_EQ(e.flags.count(kCancellationFlag), 1u);
    EXPECT_EQ(e.systemState, 2);
    EXPECT_EQ(e.supportNeed, 1);
    EXPECT_EQ(e.lines.back(), Messages::getMessage("user_canceled"));
    return true;
  }
  return false;
}

// Brings a fresh request to the state by the steps a run takes: a signal (0:
// the web cancel) recorded, taken by a safe point, reported, and settled by
// the driver.
void reach(int state, int signal = 2, bool settled = false) {
  resetTermination();
  if (state >= TERM_RECORDED) setTerminationSignal(signal);
  if (state >= TERM_TAKEN) takeTerminationRequest();
  if (state >= TERM_REPORTED) checkRaises();
  if (settled) settleTermination();
  ASSERT_EQ(terminationState(), state);
}

TEST_F(Termination, StateTable) {
  struct Row {
    int from;
    int set;    // state after setTerminationSignal(15)
    bool take;  // result of takeTerminationRequest
    int afterTake;
    bool raises;  // checkTerminationSignal raises
    int afterCheck;
    bool terminated;  // wasTerminated
  } rows[] = {
      {TERM_NONE, TERM_RECORDED, false, TERM_NONE, false, TERM_NONE, false},
      {TERM_RECORDED, TERM_RECORDED, true, TERM_TAKEN, true, TERM_REPORTED, false},
      {TERM_TAKEN, TERM_TAKEN, false, TERM_TAKEN, true, TERM_REPORTED, false},
      // Reported and not settled: the run is still being stopped.
      {TERM_REPORTED, TERM_RECORDED, false, TERM_REPORTED, true, TERM_REPORTED, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    reach(r.from);
    EXPECT_EQ(wasTerminated(), r.terminated);
    EXPECT_EQ(setTerminationSignal(15), r.from);
    EXPECT_EQ(terminationState(), r.set);

    reach(r.from);
    EXPECT_EQ(takeTerminationRequest(), r.take);
    EXPECT_EQ(terminationState(), r.afterTake);

    reach(r.from);
    EXPECT_EQ(checkRaises(), r.raises);
    EXPECT_EQ(terminationState(), r.afterCheck);

    reach(r.from);
    resetTermination();
    EXPECT_EQ(terminationState(), TERM_NONE);
    EXPECT_EQ(terminationSignalNumber(), 0);
  }
}

// A pending request keeps its first signal; once it has been reported, the
// next signal is a request of its own (the web mode goes on after a
// cancelled job and must still end on a later Ctrl+C).
TEST_F(Termination, FirstSignalStaysUntilReportedThenTheNextIsRecorded) {
  EXPECT_EQ(setTerminationSignal(2), TERM_NONE);
  EXPECT_EQ(setTerminationSignal(1), TERM_RECORDED);
  EXPECT_EQ(terminationSignalNumber(), 2);
  EXPECT_TRUE(takeTerminationRequest());
  EXPECT_FALSE(takeTerminationRequest());
  EXPECT_EQ(setTerminationSignal(1), TERM_TAKEN);
  EXPECT_TRUE(checkRaises());
  EXPECT_TRUE(wasTerminated());
  settleTermination();
  EXPECT_FALSE(checkRaises());
  EXPECT_EQ(setTerminationSignal(15), TERM_REPORTED);
  EXPECT_EQ(terminationSignalNumber(), 15);
  EXPECT_FALSE(wasTerminated());
  EXPECT_TRUE(checkRaises());
  EXPECT_TRUE(wasTerminated());
}

// A signal while the web cancel's request waits (recorded, or taken by a
// command it cut short) gives the request its number, in the same state: the
// web mode, done with its own cancel once the job has ended, ends on it.  A
// web cancel after a signal changes nothing.
TEST_F(Termination, ASignalTakesOverAWaitingWebCancel) {
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken ? "taken" : "recorded");
    resetTermination();
    EXPECT_EQ(setTerminationSignal(0), TERM_NONE);
    if (taken) {
      EXPECT_TRUE(takeTerminationRequest());
    }
    const int state = taken ? TERM_TAKEN : TERM_RECORDED;
    EXPECT_EQ(setTerminationSignal(SIGTERM), state);
    EXPECT_EQ(terminationState(), state);
    EXPECT_EQ(terminationSignalNumber(), SIGTERM);
    EXPECT_TRUE(signalUnraised());
    resetWebCancel();
    EXPECT_EQ(terminationState(), state) << "the signal's request is kept";
    EXPECT_EQ(setTerminationSignal(SIGINT), state);
    EXPECT_EQ(setTerminationSignal(0), state);
    EXPECT_EQ(terminationSignalNumber(), SIGTERM) << "the first signal stays";
  }
}

// Only the user-cancel error counts as the end by a signal, whatever other
// flags an ordinary error carries.
TEST_F(Termination, OnlyTheCancelErrorEndsBySignal) {
  setTerminationSignal(SIGINT);
  EXPECT_TRUE(checkRaises());
  EXPECT_TRUE(endedBySignal(cancellationError()));
  for (int flag : {int(error::FLAG_ALREADY_LOGGED), int(error::FLAG_EXPECTED_END), int(error::FLAG_NO_PACKAGES_LEFT)}) {
    SCOPED_TRACE(flag);
    error ordinary(error::CLASS_SYSTEM, 1, 1, 2);
    ordinary.addFlag(flag);
    EXPECT_FALSE(endedBySignal(ordinary));
  }
}

// A cancellation that some catch took for an ordinary failure cannot let
// the run go on: every later safe point raises it again, until the handler
// that ends the run settles it.  Destructors on the way out and clean-up
// scopes are not interrupted; a new signal after the settling is a request
// of its own.
TEST_F(Termination, ReportedRaisesAgainUntilSettled) {
  struct Unwinder {
    bool raised = true;
    ~Unwinder() {
      try {
        checkTerminationSignal();
        raised = false;
      } catch (const error&) {
      }
      *seen = raised;
    }
    bool* seen;
  };
  setTerminationSignal(SIGTERM);
  ASSERT_TRUE(checkRaises());
  try {
    checkTerminationSignal();  // swallowed, as a faulty catch would
  } catch (const error&) {
  }
  EXPECT_TRUE(checkRaises()) << "a later safe point raises again";
  EXPECT_TRUE(terminationPending());

  bool raisedWhileUnwinding = true;
  try {
    Unwinder u;
    u.seen = &raisedWhileUnwinding;
    throw cancellationError();
  } catch (const error&) {
  }
  EXPECT_FALSE(raisedWhileUnwinding) << "a destructor on the way out is not interrupted";
  {
    TerminationCleanup cleanup;
    EXPECT_FALSE(checkRaises()) << "clean-up runs whole";
    EXPECT_FALSE(terminationPending());
  }
  EXPECT_TRUE(checkRaises());

  settleTermination();
  EXPECT_FALSE(checkRaises());
  EXPECT_FALSE(terminationPending());
  EXPECT_TRUE(wasTerminated());
  setTerminationSignal(SIGINT);
  EXPECT_TRUE(checkRaises()) << "a new request after the settling";
  EXPECT_TRUE(checkRaises()) << "and it is not settled";
}

// The catches that go on after a failure pass the user-cancel error on,
// whatever it carries; an ordinary error stays theirs.  The cancellation's
// text stays its own when a handler on its way adds a line of context.
TEST_F(Termination, CatchesPassOnlyTheCancellation) {
  auto passes = [](const auto& thrown, bool named) {
    try {
      try {
        throw thrown;
      } catch (const error& e) {
        if (named)
          passCancellation(e);
        else
          passCancellation();
        return false;
      }
    } catch (const error& e) {
      return isCancellation(e);
    }
  };
  for (bool named : {true, false}) {
    SCOPED_TRACE(named);
    EXPECT_TRUE(passes(cancellationError(), named));
    EXPECT_FALSE(passes(error(error::CLASS_SYSTEM, 1, 1, 2) << "ordinary", named));
    EXPECT_FALSE(passes(error(error::CLASS_USER, 2, 2, 1) << Messages::getMessage("user_canceled"), named))
        << "the flag, not the text, makes the cancellation";
  }
  try {
    try {
      throw 42;
    } catch (...) {
      passCancellation();
    }
  } catch (...) {
    ADD_FAILURE() << "what is not an error stays with its handler";
  }

  error e = cancellationError();
  e.addLine(error::CLASS_SYSTEM, 1, 2, 2) << "Unable to install the packages";
  e.append(". More context");
  EXPECT_EQ(e.text(), Messages::getMessage("user_canceled") + "\n");
  EXPECT_EQ(e.report(), Messages::getMessage("user_canceled") + "\n");
  EXPECT_EQ(e.errorClass, error::CLASS_USER);
}

// Clean-up runs whole: no command or download of a TerminationCleanup scope
// takes a request (and is cut short by it); the request stays for the next
// safe point after the scope.
TEST_F(Termination, CleanUpTakesNoRequest) {
  setTerminationSignal(SIGTERM);
  {
    TerminationCleanup cleanup;
    EXPECT_FALSE(takeTerminationRequest());
    EXPECT_FALSE(checkRaises());
  }
  EXPECT_EQ(terminationState(), TERM_RECORDED);
  EXPECT_TRUE(takeTerminationRequest());
  EXPECT_TRUE(checkRaises());
}

// The end of the work raises what no safe point raised: a signal that came
// after the last one, one that a step took and could not raise, and a
// cancellation still on its way.  A web cancel that nothing took is the web
// mode's own, and a settled cancellation is done with.
TEST_F(Termination, TheEndRaisesWhatNoSafePointRaised) {
  auto endRaises = [] {
    try {
      checkTerminationAtEnd();
    } catch (const error& e) {
      EXPECT_TRUE(isCancellation(e));
      return true;
    }
    return false;
  };
  struct Row {
    const char* what;
    int signal;
    int state;
    bool settled;
    bool raises;
  } rows[] = {
      {"nothing", 0, TERM_NONE, false, false},
      {"a signal recorded", SIGTERM, TERM_RECORDED, false, true},
      {"a signal taken", SIGINT, TERM_TAKEN, false, true},
      {"a web cancel recorded", 0, TERM_RECORDED, false, false},
      {"a web cancel taken", 0, TERM_TAKEN, false, false},
      {"a cancellation on its way", SIGHUP, TERM_REPORTED, false, true},
      {"a web cancellation on its way", 0, TERM_REPORTED, false, true},
      {"a settled cancellation", SIGTERM, TERM_REPORTED, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    reach(r.state, r.signal, r.settled);
    LogCapture log;
    EXPECT_EQ(endRaises(), r.raises);
    if (r.raises && r.state != TERM_REPORTED) {
      EXPECT_NE(log.text().find("(signal number " + std::to_string(r.signal) + ")."), std::string::npos);
    }
    settleTermination();  // the driver's handler has taken it
    EXPECT_FALSE(endRaises());
  }
}

// After the run's result: a signal that nothing raised gets its log line and
// the console's word, once, and is settled (no later check raises it); the
// web cancel, and a signal already raised, are not said again.
TEST_F(Termination, ASignalAfterTheResultIsLoggedAndSaid) {
  const std::string note = (formatMessage("warn_signal_after_result") % SIGHUP).str();
  for (int state : {TERM_RECORDED, TERM_TAKEN}) {
    SCOPED_TRACE(state);
    resetTermination();
    setTerminationSignal(SIGHUP);
    if (state == TERM_TAKEN) takeTerminationRequest();
    LogCapture log;
    EXPECT_TRUE(noteTerminationAfterEnd());
    EXPECT_NE(log.text().find(Messages::getMessage("Kitwright") +
                              " process has received termination signal and stopped working (signal number 1)."),
              std::string::npos)
        << log.text();
    EXPECT_NE(log.text().find(note), std::string::npos) << log.text();
    EXPECT_TRUE(wasTerminated());
    EXPECT_FALSE(checkRaises());
    EXPECT_FALSE(noteTerminationAfterEnd());
  }
  resetTermination();
  EXPECT_FALSE(noteTerminationAfterEnd());
  setTerminationSignal(0);
  EXPECT_FALSE(noteTerminationAfterEnd());
  EXPECT_EQ(terminationState(), TERM_RECORDED) << "the web cancel stays the web mode's";
  resetTermination();
  setTerminationSignal(SIGTERM);
  EXPECT_TRUE(checkRaises());
  LogCapture log;
  EXPECT_FALSE(noteTerminationAfterEnd());
  EXPECT_EQ(log.text(), "");
}

// The web mode's end of a job shown to the browser clears the web cancel's
// request, in any state, so that the next job can run; a signal's request
// stays as it was, for the mode to end on.  Unraised: a signal's request that
// no safe point raised yet.
TEST_F(Termination, TheWebModeClearsOnlyItsOwnCancel) {
  struct Row {
    const char* what;
    int signal;
    int state;
    bool settled;
    bool cleared;
    bool unraised;
  } rows[] = {
      {"nothing", 0, TERM_NONE, false, true, false},
      {"a web cancel recorded", 0, TERM_RECORDED, false, true, false},
      {"a web cancel taken", 0, TERM_TAKEN, false, true, false},
      {"a web cancellation on its way", 0, TERM_REPORTED, false, true, false},
      {"a settled web cancellation", 0, TERM_REPORTED, true, true, false},
      {"a signal recorded", SIGTERM, TERM_RECORDED, false, false, true},
      {"a signal taken", SIGINT, TERM_TAKEN, false, false, true},
      {"a signal's cancellation on its way", SIGHUP, TERM_REPORTED, false, false, false},
      {"a settled signal's cancellation", SIGTERM, TERM_REPORTED, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    reach(r.state, r.signal, r.settled);
    EXPECT_EQ(signalUnraised(), r.unraised);
    const bool pending = terminationPending();
    resetWebCancel();
    EXPECT_EQ(terminationState(), r.cleared ? TERM_NONE : r.state);
    EXPECT_EQ(terminationSignalNumber(), r.signal);
    EXPECT_EQ(signalReported(), !r.cleared && r.state == TERM_REPORTED);
    EXPECT_EQ(terminationPending(), !r.cleared && pending) << "a kept cancellation keeps its settled mark";
  }
}

TEST_F(Termination, CheckLogsTheSignalNumberOrNone) {
  LogCapture none;
  EXPECT_FALSE(checkRaises());
  EXPECT_EQ(none.text(), "");

  const std::string sentence = Messages::getMessage("Kitwright") +
                               " process has received termination signal and stopped working";
  setTerminationSignal(1);
  LogCapture withNumber;
  EXPECT_TRUE(checkRaises());
  EXPECT_NE(withNumber.text().find(sentence + " (signal number 1).\n"), std::string::npos) << withNumber.text();

  resetTermination();
  setTerminationSignal(0);  // the web interface's cancel
  LogCapture web;
  EXPECT_TRUE(checkRaises());
  EXPECT_NE(web.text().find(sentence + ".\n"), std::string::npos) << web.text();
}

TEST_F(Termination, RealSignalsThroughInstalledHandlers) {
  installTerminationHandlers();
  struct sigaction current {};
  sigaction(SIGPIPE, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_IGN);
  sigaction(SIGINT, nullptr, &current);
  EXPECT_EQ(current.sa_flags & SA_RESTART, 0);

  ASSERT_EQ(kill(getpid(), SIGINT), 0);  // delivered before kill returns to a single-threaded sender
  EXPECT_EQ(terminationState(), TERM_RECORDED);
  EXPECT_EQ(terminationSignalNumber(), SIGINT);
  ASSERT_EQ(kill(getpid(), SIGHUP), 0);
  EXPECT_EQ(terminationSignalNumber(), SIGINT);
  ASSERT_EQ(kill(getpid(), SIGPIPE), 0);  // ignored: the process lives on

  LogCapture log;
  EXPECT_TRUE(checkRaises());
  EXPECT_NE(log.text().find("(signal number 2)."), std::string::npos) << log.text();
}

}  // namespace
