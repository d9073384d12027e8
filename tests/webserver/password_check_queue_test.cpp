// The web login's queue of password checks with a check of the test's own:
// the order (fewest recent failures of the client's network first, then
// clients that have not failed), the shares of a client and a network, the
// pause after a failure, a failed client's own delay, cancelled checks and
// errors.

#include "webserver/PasswordCheckQueue.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "QueuedChecks.h"
#include "foundation/error.h"

using namespace queued_checks;

namespace {

// The check: "right" is the password; a failure asks for the client's delay
// from the table (none when absent).  Records every check it made; while
// `held`, a check waits until the test lets it go.
class FakeCheck {
 public:
  struct Made {
    std::string client, password;
    int64_t startedAt, endedAt;
  };

  PasswordCheckQueue::Check function() {
    return [this](const std::string&, const std::string& password, const std::string& client, int64_t* delay) {
      std::unique_lock<std::mutex> lock(mutex_);
      made_.push_back(Made{client, password, nowMicroseconds(), 0});
      const size_t index = made_.size() - 1;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !held_; });
      if (password == "throw") throw error(error::CLASS_SYSTEM, 1, 1, 3) << "unable to start PAM facility other";
      const auto d = delays.find(client);
      *delay = d != delays.end() ? d->second : 0;
      made_[index].endedAt = nowMicroseconds();
      return password == "right";
    };
  }
  void hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }
  // Waits until N checks have started.
  void awaitStarted(size_t n) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return made_.size() >= n; });
  }
  std::vector<Made> made() {
    std::lock_guard<std::mutex> lock(mutex_);
    return made_;
  }
  std::vector<std::string> clients() {
    std::vector<std::string> out;
    for (const auto& m : made()) out.push_back(m.client);
    return out;
  }

  std::map<std::string, int64_t> delays;  // set before the checks

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Made> made_;
  bool held_ = false;
};

PasswordCheckQueue::Timing timing(int64_t pause) {
  PasswordCheckQueue::Timing t;
  t.pauseAfterFailure = pause;
  return t;
}

}  // namespace

// Two addresses of a network have failed; while a third one's guess is being
// checked, their next guesses, first guesses of the network's other
// addresses, a guess from an IPv6 network and the administrator's login queue
// up.  The networks with fewest failures go first: the administrator's (in
// 10.9.9.0/24, never failed) and the IPv6 one; inside a network a client that
// has not failed goes before those that have, the latest of such first (the
// administrator came after those guesses), and those that failed go in the
// order they came.
TEST(PasswordCheckQueue, FewestRecentFailuresOfTheNetworkAndTheClientGoFirst) {
  FakeCheck check;
  PasswordCheckQueue queue(check.function(), timing(20000));
  for (const char* failed : {"10.1.2.1", "10.1.2.2"})
    EXPECT_EQ(await(queue, submit(queue, "guess", failed)).answer, PasswordCheckQueue::REFUSED);
  check.hold();
  const Submitted first = submit(queue, "guess", "10.1.2.5");
  check.awaitStarted(3);
  const char* const queued[] = {"10.1.2.1", "10.1.2.2", "2001:db8:5:1::1", "10.1.2.3",
                                "10.9.9.9", "10.1.2.4", "::ffff:10.1.2.1"};
  std::vector<Submitted> tickets;
  for (const char* client : queued)
    tickets.push_back(submit(queue, std::string(client) == "10.9.9.9" ? "right" : "guess", client));
  check.release();
  for (const auto& t : tickets) (void)await(queue, t);
  EXPECT_EQ(await(queue, first).answer, PasswordCheckQueue::REFUSED);
  const std::vector<std::string> expected{"10.1.2.1", "10.1.2.2", "10.1.2.5", "10.9.9.9",        "2001:db8:5:1::1",
                                          "10.1.2.4", "10.1.2.3", "10.1.2.1", "10.1.2.2", "::ffff:10.1.2.1"};
  EXPECT_EQ(check.clients(), expected);
  EXPECT_EQ(queue.pending(), 0u);
}

// A client has two logins at most waiting for their check (any further one is
// not queued: the page answers it busy), and a client that failed lately adds
// to its network's checks only while fewer than eight wait; one that has not
// failed always does.  A failed check is answered once its client's delay has
// passed, and gives its place back at once: the client's next login is taken
// meanwhile.
TEST(PasswordCheckQueue, SharesOfTheQueueAndTheAnswerAfterTheDelay) {
  FakeCheck check;
  check.delays = {{"10.6.6.1", 600000}};
  PasswordCheckQueue queue(check.function(), timing(0));
  EXPECT_EQ(await(queue, submit(queue, "guess", "10.6.6.9")).answer, PasswordCheckQueue::REFUSED);
  check.hold();
  const Submitted a = submit(queue, "guess", "10.6.6.1");
  check.awaitStarted(2);
  const Submitted b = submit(queue, "guess", "10.6.6.1");
  EXPECT_NE(b.ticket, 0u);
  EXPECT_EQ(submit(queue, "guess", "10.6.6.1").ticket, 0u);
  // The network now has two; six first logins of other addresses make eight.
  for (const char* fresh : {"10.6.6.2", "10.6.6.2", "10.6.6.3", "10.6.6.3", "10.6.6.4", "10.6.6.4"})
    EXPECT_NE(submit(queue, "guess", fresh).ticket, 0u);
  EXPECT_EQ(submit(queue, "guess", "10.6.6.9").ticket, 0u);
  EXPECT_NE(submit(queue, "right", "10.6.6.5").ticket, 0u);

  check.release();
  // Asked until the queue has the check's result (the check itself may have
  // returned a moment earlier): from then on the answer waits for the delay.
  int waitMs = 0;
  PasswordCheckQueue::Answer early = PasswordCheckQueue::WAITING;
  for (int i = 0; i < 2000 && early == PasswordCheckQueue::WAITING && waitMs == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    early = queue.answer(a.ticket, &waitMs);
  }
  EXPECT_EQ(early, PasswordCheckQueue::WAITING);
  EXPECT_GT(waitMs, 0);
  EXPECT_LE(waitMs, 600);
  EXPECT_NE(submit(queue, "guess", "10.6.6.1").ticket, 0u);
  const Answered failed = await(queue, a);
  EXPECT_EQ(failed.answer, PasswordCheckQueue::REFUSED);
  EXPECT_GE(secondsBetween(check.made()[1].endedAt, nowMicroseconds()), 0.6);
  EXPECT_EQ(await(queue, b).answer, PasswordCheckQueue::REFUSED);
}

// A failed check holds every check for the pause (from its start) and the
// failed client (its IPv4 address, its IPv6 /64) for the delay the check asked
// for; its next attempt is checked then, never refused unchecked.  A success
// holds nobody.
TEST(PasswordCheckQueue, PauseAfterAFailureAndTheClientsOwnDelay) {
  FakeCheck check;
  check.delays = {{"10.3.3.3", 1000000}, {"2001:db8:7:7::1", 1000000}};
  const int64_t pause = 300000;
  PasswordCheckQueue queue(check.function(), timing(pause));
  check.hold();
  const Submitted failing = submit(queue, "guess", "10.3.3.3");
  check.awaitStarted(1);
  const Submitted again = submit(queue, "right", "10.3.3.3");
  const Submitted other = submit(queue, "guess", "10.4.4.4");
  const Submitted third = submit(queue, "guess", "10.5.5.5");
  check.release();
  const Answered failed = await(queue, failing), second = await(queue, again);
  const Answered otherFailed = await(queue, other), thirdFailed = await(queue, third);
  EXPECT_EQ(failed.answer, PasswordCheckQueue::REFUSED);
  EXPECT_EQ(second.answer, PasswordCheckQueue::ACCEPTED);
  EXPECT_EQ(otherFailed.answer, PasswordCheckQueue::REFUSED);
  EXPECT_EQ(thirdFailed.answer, PasswordCheckQueue::REFUSED);
  const std::vector<FakeCheck::Made> made = check.made();
  ASSERT_EQ(made.size(), 4u);
  // The others wait the pause from the start of each failed check, the failed
  // client its own delay from the end of its check.
  EXPECT_GE(made[1].startedAt - made[0].startedAt, pause);
  EXPECT_GE(made[2].startedAt - made[1].startedAt, pause);
  EXPECT_GE(made[3].startedAt - made[0].endedAt, 1000000);
  // The two that have not failed go the latest first.
  EXPECT_EQ(check.clients(), (std::vector<std::string>{"10.3.3.3", "10.5.5.5", "10.4.4.4", "10.3.3.3"}));

  // An IPv6 client is its /64: another address of it waits, one of another /64 does not.
  // Both are asked while the failing check runs, so neither finds the queue
  // idle when it comes.
  check.hold();
  const Submitted guess6 = submit(queue, "guess", "2001:db8:7:7::1");
  check.awaitStarted(5);
  const Submitted sameNet = submit(queue, "right", "2001:db8:7:7:ffff::2"), otherNet = submit(queue, "right", "2001:db8:7:8::1");
  check.release();
  EXPECT_EQ(await(queue, guess6).answer, PasswordCheckQueue::REFUSED);
  const Answered same = await(queue, sameNet), elsewhere = await(queue, otherNet);
  EXPECT_EQ(same.answer, PasswordCheckQueue::ACCEPTED);
  EXPECT_EQ(elsewhere.answer, PasswordCheckQueue::ACCEPTED);
  const std::vector<FakeCheck::Made> made6 = check.made();
  ASSERT_EQ(made6.size(), 7u);
  EXPECT_EQ(made6[5].client, "2001:db8:7:8::1");
  EXPECT_EQ(made6[6].client, "2001:db8:7:7:ffff::2");
  EXPECT_GE(made6[6].startedAt - made6[4].endedAt, 1000000);

  // After a success the next check starts without the pause.
  PasswordCheckQueue slow(check.function(), timing(3000000));
  check.hold();
  const size_t before = check.made().size();
  const Submitted in = submit(slow, "right", "10.6.6.6");
  check.awaitStarted(before + 1);
  const Submitted next = submit(slow, "guess", "10.6.6.7");
  check.release();
  const Answered accepted = await(slow, in), after = await(slow, next);
  EXPECT_EQ(accepted.answer, PasswordCheckQueue::ACCEPTED);
  EXPECT_LT(secondsBetween(accepted.at, after.at), 1.5);
}

// A check whose client left: not made when it has not started, and when it
// runs its answer is dropped without a wake-up.  An error of the check
// reaches the one who asks for the answer.
TEST(PasswordCheckQueue, CancelledChecksAndErrors) {
  FakeCheck check;
  PasswordCheckQueue queue(check.function(), timing(0));
  check.hold();
  const Submitted running = submit(queue, "guess", "10.8.8.1");
  check.awaitStarted(1);
  const Submitted gone = submit(queue, "guess", "10.8.8.2");
  const Submitted kept = submit(queue, "right", "10.8.8.3");
  const Submitted failing = submit(queue, "throw", "10.8.8.4");
  queue.cancel(gone.ticket);
  queue.cancel(running.ticket);
  check.release();
  EXPECT_EQ(await(queue, kept).answer, PasswordCheckQueue::ACCEPTED);
  try {
    (void)await(queue, failing);
    ADD_FAILURE() << "the error of the check was not passed on";
  } catch (const error& e) {
    EXPECT_NE(e.text().find("unable to start PAM facility"), std::string::npos) << e.text();
  }
  EXPECT_EQ(check.clients(), (std::vector<std::string>{"10.8.8.1", "10.8.8.4", "10.8.8.3"}));
  EXPECT_EQ(*running.wokeAt, 0);
  EXPECT_EQ(queue.answer(running.ticket), PasswordCheckQueue::WAITING);  // forgotten
  EXPECT_EQ(queue.pending(), 0u);
}
