// The web login's queue of password checks with a check of the test's own:
// the order (the device cookies' lane first; fewest recent failures of the
// client's network first, then clients that have not failed; every third
// check to the oldest once logins waited long), the shares of a client and a
// network, the pause after a failure, a failed client's own delay, a
// cookie's one check and its lost lane, cancelled checks and errors.

#include "webserver/PasswordCheckQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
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
      ++heldNow_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !held_; });
      --heldNow_;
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
  // Waits until a check is held (hold() was called and a check started).
  void awaitHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return held_ && heldNow_ > 0; });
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
  int heldNow_ = 0;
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
// up.  Inside the coarse network 10.1.0.0/16, whose turn came before the IPv6
// one's, the networks with fewest failures go first: the administrator's (in
// 10.1.9.0/24, never failed); then the IPv6 coarse network has its turn;
// inside a network a client that has not failed goes before those that have,
// the latest of such first (the administrator came after those guesses), and
// those that failed go in the order they came.
TEST(PasswordCheckQueue, FewestRecentFailuresOfTheNetworkAndTheClientGoFirst) {
  FakeCheck check;
  PasswordCheckQueue queue(check.function(), timing(20000));
  for (const char* failed : {"10.1.2.1", "10.1.2.2"})
    EXPECT_EQ(await(queue, submit(queue, "guess", failed)).answer, PasswordCheckQueue::REFUSED);
  check.hold();
  const Submitted first = submit(queue, "guess", "10.1.2.5");
  check.awaitStarted(3);
  const char* const queued[] = {"10.1.2.1", "10.1.2.2", "2001:db8:5:1::1", "10.1.2.3",
                                "10.1.9.9", "10.1.2.4", "::ffff:10.1.2.1"};
  std::vector<Submitted> tickets;
  for (const char* client : queued)
    tickets.push_back(submit(queue, std::string(client) == "10.1.9.9" ? "right" : "guess", client));
  check.release();
  for (const auto& t : tickets) (void)await(queue, t);
  EXPECT_EQ(await(queue, first).answer, PasswordCheckQueue::REFUSED);
  const std::vector<std::string> expected{"10.1.2.1", "10.1.2.2", "10.1.2.5", "10.1.9.9",        "2001:db8:5:1::1",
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
  const Submitted other = submit(queue, "guess", "10.3.4.4");
  const Submitted third = submit(queue, "guess", "10.3.5.5");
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
  EXPECT_EQ(check.clients(), (std::vector<std::string>{"10.3.3.3", "10.3.5.5", "10.3.4.4", "10.3.3.3"}));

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

namespace {

// *inLane, when given, gets whether the queue put the login in the cookie lane.
Submitted submitWithCookie(PasswordCheckQueue& queue, const std::string& password, const std::string& client,
                           const std::string& device, bool* inLane = nullptr) {
  Submitted s;
  s.wokeAt = std::make_shared<std::atomic<int64_t>>(0);
  auto at = s.wokeAt;
  s.ticket = queue.submit("root", password, client, [at] { *at = nowMicroseconds(); }, nullptr, device, inLane);
  return s;
}

}  // namespace

// A login with a device cookie goes before every login without one, also
// before those of networks and clients that never failed and those that
// waited longest, and is taken when its address has its share full of
// guesses; the pause after a failure holds it as everyone.  A cookie has one
// check in the lane at a time; another cookie has its own.  The others then
// go by the turns of their coarse networks: loopback's came longest ago.
TEST(PasswordCheckQueue, TheCookieLaneGoesFirst) {
  FakeCheck check;
  const int64_t pause = 100000;
  PasswordCheckQueue queue(check.function(), timing(pause));
  check.hold();
  const Submitted running = submit(queue, "guess", "127.0.0.1");
  check.awaitStarted(1);
  std::vector<Submitted> ordinary{submit(queue, "guess", "127.0.0.1"), submit(queue, "right", "10.20.0.1"),
                                  submit(queue, "right", "2001:db8:20::1")};
  EXPECT_EQ(submit(queue, "guess", "127.0.0.1").ticket, 0u);  // the address's share is full
  const Submitted admin = submitWithCookie(queue, "right", "127.0.0.1", "cookie-a");
  EXPECT_NE(admin.ticket, 0u);
  EXPECT_EQ(submitWithCookie(queue, "right", "127.0.0.1", "cookie-a").ticket, 0u);  // one at a time
  const Submitted other = submitWithCookie(queue, "right", "10.30.0.1", "cookie-b");
  EXPECT_NE(other.ticket, 0u);
  check.release();
  EXPECT_EQ(await(queue, running).answer, PasswordCheckQueue::REFUSED);
  EXPECT_EQ(await(queue, admin).answer, PasswordCheckQueue::ACCEPTED);
  EXPECT_EQ(await(queue, other).answer, PasswordCheckQueue::ACCEPTED);
  for (const auto& s : ordinary) (void)await(queue, s);
  const std::vector<FakeCheck::Made> made = check.made();
  ASSERT_EQ(made.size(), 6u);
  EXPECT_EQ(check.clients(), (std::vector<std::string>{"127.0.0.1", "127.0.0.1", "10.30.0.1", "127.0.0.1",
                                                       "10.20.0.1", "2001:db8:20::1"}));
  EXPECT_GE(made[1].startedAt - made[0].startedAt, pause);
  // Answered: the cookie is free for its next login.
  const Submitted again = submitWithCookie(queue, "right", "127.0.0.1", "cookie-a");
  EXPECT_NE(again.ticket, 0u);
  EXPECT_EQ(await(queue, again).answer, PasswordCheckQueue::ACCEPTED);
}

// A failure in the lane delays that cookie's next check by the delay PAM
// asked for, not its address's; the third failure within the window takes
// the lane away: the cookie's next login is an ordinary one, behind the
// logins without a cookie that came before it, until the lane is given back.
TEST(PasswordCheckQueue, ACookieThatFailsRepeatedlyLosesItsLane) {
  FakeCheck check;
  check.delays = {{"10.40.0.1", 200000}};
  PasswordCheckQueue::Timing t = timing(0);
  t.laneBarred = 1500000;
  PasswordCheckQueue queue(check.function(), t);
  bool inLane = false;
  const Submitted first = submitWithCookie(queue, "guess", "10.40.0.1", "stolen", &inLane);
  EXPECT_TRUE(inLane);
  int waitMs = 0;
  for (int i = 0; i < 5000 && waitMs == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    (void)queue.answer(first.ticket, &waitMs);
  }
  ASSERT_GT(waitMs, 0);
  // While the cookie's delay runs, its next login waits; an ordinary login
  // of the same address does not.
  const Submitted second = submitWithCookie(queue, "guess", "10.40.0.1", "stolen");
  const Submitted sameAddress = submit(queue, "right", "10.40.0.1");
  EXPECT_EQ(await(queue, sameAddress).answer, PasswordCheckQueue::ACCEPTED);
  EXPECT_EQ(await(queue, first).answer, PasswordCheckQueue::REFUSED);
  EXPECT_EQ(await(queue, second).answer, PasswordCheckQueue::REFUSED);
  EXPECT_EQ(await(queue, submitWithCookie(queue, "guess", "10.40.0.1", "stolen")).answer, PasswordCheckQueue::REFUSED);
  const std::vector<FakeCheck::Made> lane = check.made();
  ASSERT_EQ(lane.size(), 4u);
  EXPECT_EQ(lane[1].password, "right");
  EXPECT_GE(lane[2].startedAt - lane[0].endedAt, 200000);

  // Lane lost: an ordinary login, which one that came later from its coarse
  // network (from a client without failures, the latest first) goes before.
  check.hold();
  const Submitted running = submit(queue, "guess", "10.50.0.1");
  check.awaitStarted(5);
  const Submitted barred = submitWithCookie(queue, "right", "10.50.70.1", "stolen", &inLane);
  EXPECT_NE(barred.ticket, 0u);
  EXPECT_FALSE(inLane);  // nothing vouches for it: its connection may be closed for room
  const Submitted later = submit(queue, "right", "10.50.60.1");
  check.release();
  for (const Submitted& s : {running, later, barred}) (void)await(queue, s);
  std::vector<std::string> clients = check.clients();
  EXPECT_EQ(std::vector<std::string>(clients.begin() + 4, clients.end()),
            (std::vector<std::string>{"10.50.0.1", "10.50.60.1", "10.50.70.1"}));

  // Given back after the time: first again.
  std::this_thread::sleep_for(std::chrono::microseconds(t.laneBarred));
  check.hold();
  const Submitted running2 = submit(queue, "guess", "10.50.0.2");
  check.awaitStarted(8);
  const Submitted back = submitWithCookie(queue, "right", "10.70.0.2", "stolen", &inLane);
  EXPECT_TRUE(inLane);
  const Submitted later2 = submit(queue, "right", "10.60.0.2");
  check.release();
  for (const Submitted& s : {running2, later2, back}) (void)await(queue, s);
  clients = check.clients();
  EXPECT_EQ(std::vector<std::string>(clients.begin() + 7, clients.end()),
            (std::vector<std::string>{"10.50.0.2", "10.70.0.2", "10.60.0.2"}));
}

namespace {

// The Nth /24 of loopback from 127.1.0.0 on (127.1.0.1, 127.1.1.1, ...).
std::string loopbackNetwork(int n) {
  return "127." + std::to_string(1 + n / 256) + "." + std::to_string(n % 256) + ".1";
}
// The Nth /48 of 2001:db8::/32 from 2001:db8:1:: on.
std::string siteOfOneAllocation(int n) {
  char text[40];
  std::snprintf(text, sizeof text, "2001:db8:%x::1", 1 + n);
  return text;
}

// Failed logins from a fresh /24 each (by default 127.x.y.1: of loopback,
// one coarse network), one every `every` microseconds, each leaving when it
// has waited `hold` (0: never), until stopped: a guesser with many networks.
class FreshNetworks {
 public:
  FreshNetworks(PasswordCheckQueue& queue, int64_t every, int64_t hold,
                std::function<std::string(int)> address = loopbackNetwork, int from = 0)
      : thread_([this, &queue, every, hold, address, from] {
          std::vector<std::pair<int64_t, uint64_t>> waiting;
          for (int n = 0; !stop_; ++n) {
            const std::string client = address(from + n);
            const uint64_t ticket = queue.submit("root", "guess", client, nullptr);
            const int64_t now = nowMicroseconds();
            waiting.emplace_back(now, ticket);
            for (auto it = waiting.begin(); it != waiting.end();) {
              if (queue.answer(it->second) != PasswordCheckQueue::WAITING) {
                it = waiting.erase(it);
              } else if (hold > 0 && it->first + hold <= now) {
                queue.cancel(it->second);
                it = waiting.erase(it);
              } else {
                ++it;
              }
            }
            submitted_ = n + 1;
            std::this_thread::sleep_for(std::chrono::microseconds(every));
          }
          for (const auto& w : waiting) queue.cancel(w.second);
        }) {}
  ~FreshNetworks() {
    stop_ = true;
    thread_.join();
  }
  int submitted() const { return submitted_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> submitted_{0};
  std::thread thread_;
};

// Waits at most `seconds` for the answer.
PasswordCheckQueue::Answer awaitFor(PasswordCheckQueue& queue, const Submitted& s, double seconds) {
  const int64_t until = nowMicroseconds() + static_cast<int64_t>(seconds * 1e6);
  PasswordCheckQueue::Answer a = PasswordCheckQueue::WAITING;
  while (a == PasswordCheckQueue::WAITING && nowMicroseconds() < until) {
    a = queue.answer(s.ticket);
    if (a == PasswordCheckQueue::WAITING) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return a;
}

}  // namespace

// Logins from fresh networks of the login's own coarse network (loopback),
// five times as many as the checks the pause lets through, each the latest
// when its check is picked: a login that came before them, from a network
// without failures or from one with failures (which the order puts behind
// them), is checked once it waited long (every third check of the coarse
// network goes to the oldest of those), never starved, whether the stream's
// logins leave after a while or stay.  The cap of the coarse network's first
// tries is lifted: the order is what is tested here.
TEST(PasswordCheckQueue, NoLoginStarvesUnderAStreamOfFreshNetworks) {
  const struct {
    const char* name;
    int64_t hold;          // the stream's logins leave after so long, 0: they stay
    bool networkFailed;    // the administrator's network failed before
  } cases[] = {
      {"stream logins leave after 300 ms", 300000, false},
      {"stream logins stay", 0, false},
      {"the administrator's network failed before", 300000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCheck check;
    PasswordCheckQueue::Timing t = timing(20000);
    t.aging = 200000;
    t.coarseFirstTries = 1 << 20;
    PasswordCheckQueue queue(check.function(), t);
    if (c.networkFailed) {
      EXPECT_EQ(await(queue, submit(queue, "guess", "127.0.0.9")).answer, PasswordCheckQueue::REFUSED);
    }
    FreshNetworks stream(queue, 4000, c.hold);
    while (stream.submitted() < 50) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Submitted admin = submit(queue, "right", "127.0.0.1");
    EXPECT_EQ(awaitFor(queue, admin, 20), PasswordCheckQueue::ACCEPTED);
  }
}

// N logins held from distinct /24s of loopback (or of loopback and of one
// IPv6 /32: two coarse networks), more of them coming every millisecond and
// staying: a first login from another coarse network, queued while a check
// runs and just before a few more of theirs, is checked after at most one
// check of each of those coarse networks, however many logins they hold, with
// their first tries capped or not.  Counted in checks, not time.
TEST(PasswordCheckQueue, AFirstLoginWaitsForTheTurnsOfOtherCoarseNetworksNotForTheirLogins) {
  const struct {
    const char* name;
    int held;      // logins held before, of each coarse network
    int networks;  // coarse networks holding them: loopback, then 2001:db8::/32
    bool capped;   // their first tries capped (else as many wait as come)
  } cases[] = {
      {"50 held", 50, 1, true},
      {"400 held", 400, 1, true},
      {"1000 held", 1000, 1, true},
      {"50 held, no cap", 50, 1, false},
      {"1000 held, no cap", 1000, 1, false},
      {"400 held in each of two coarse networks, no cap", 400, 2, false},
  };
  const std::function<std::string(int)> address[] = {loopbackNetwork, siteOfOneAllocation};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCheck check;
    PasswordCheckQueue::Timing t = timing(20000);
    t.aging = 200000;
    if (!c.capped) t.coarseFirstTries = 1 << 20;
    PasswordCheckQueue queue(check.function(), t);
    check.hold();
    std::vector<Submitted> held;
    for (int k = 0; k < c.networks; ++k)
      for (int n = 0; n < c.held; ++n) held.push_back(submit(queue, "guess", address[k](n)));
    size_t queued = 0;
    for (const auto& s : held) queued += s.ticket != 0 ? 1 : 0;
    EXPECT_EQ(queued, static_cast<size_t>(c.networks * (c.capped ? std::min(c.held, t.coarseFirstTries) : c.held)));
    {
      std::vector<std::unique_ptr<FreshNetworks>> streams;
      for (int k = 0; k < c.networks; ++k)
        streams.push_back(std::make_unique<FreshNetworks>(queue, 1000, 0, address[k], 10000));
      check.release();
      // Some of theirs checked, then one is under way when the login comes.
      check.awaitStarted(10);
      check.hold();
      check.awaitHeld();
      const size_t before = check.made().size();
      const Submitted admin = submit(queue, "right", "192.0.2.1");
      for (int k = 0; k < c.networks; ++k)
        for (int n = 0; n < 3; ++n) (void)submit(queue, "guess", address[k](20000 + n));
      check.release();
      EXPECT_EQ(awaitFor(queue, admin, 20), PasswordCheckQueue::ACCEPTED);
      const std::vector<FakeCheck::Made> made = check.made();
      size_t at = before;
      while (at < made.size() && made[at].client != "192.0.2.1") ++at;
      ASSERT_LT(at, made.size());
      EXPECT_LE(at - before, static_cast<size_t>(c.networks)) << "checks of others after it came";
    }
    for (const auto& s : held) queue.cancel(s.ticket);
  }
}

// A coarse network has a share of first tries (logins of clients without
// recent failures) waiting or under way, 32 here.  Beyond, a login of a client with
// none waiting takes the place of the newest waiting one of the /24 that
// holds the most, when that holds two more than its own would (in its own
// /24, of a client that holds two); that one is answered busy at once, never
// checked, and the oldest keep their places.  Where every /24 holds one, the
// newcomer is answered busy; so is a client's second login.  Another coarse
// network's login is queued whatever this one holds.  Each case: a fresh
// /24's newcomer, then the administrator's login from 127.0.0.1.
TEST(PasswordCheckQueue, ACoarseNetworksFirstTriesHaveACap) {
  const auto addresses = [](const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int a = from; a <= to; ++a) out.push_back(prefix + std::to_string(a));
    return out;
  };
  const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* name;
    std::vector<std::string> twice;  // clients that send two logins, in this order
    int fresh;                       // then so many from a fresh /24 each (127.1.N.1), one each
    std::vector<std::string> busy;   // whose newest login gives its place (sorted)
  } cases[] = {
      {"a /24 each", {}, 32, {}},
      {"two /24s", join(addresses("127.0.11.", 1, 8), addresses("127.0.12.", 1, 8)), 0,
       {"127.0.11.8", "127.0.12.8"}},
      {"the administrator's own /24", addresses("127.0.0.", 11, 26), 0, {"127.0.0.25", "127.0.0.26"}},
      {"a /24 among fresh ones", addresses("127.0.11.", 1, 8), 16, {"127.0.11.7", "127.0.11.8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCheck check;
    PasswordCheckQueue::Timing t = timing(0);
    t.coarseFirstTries = 32;
    PasswordCheckQueue queue(check.function(), t);
    check.hold();
    const Submitted running = submit(queue, "guess", "10.99.0.1");
    check.awaitHeld();
    std::vector<std::pair<std::string, Submitted>> theirs;
    for (const auto& client : c.twice)
      for (int i = 0; i < 2; ++i) theirs.emplace_back(client, submit(queue, "guess", client));
    for (int n = 0; n < c.fresh; ++n)
      theirs.emplace_back(loopbackNetwork(n), submit(queue, "guess", loopbackNetwork(n)));
    ASSERT_EQ(theirs.size(), 32u);
    for (const auto& s : theirs) EXPECT_NE(s.second.ticket, 0u) << s.first;
    const bool givesWay = !c.busy.empty();
    const Submitted newcomer = submit(queue, "guess", "127.200.0.1");
    EXPECT_EQ(newcomer.ticket != 0, givesWay);
    const Submitted admin = submit(queue, "right", "127.0.0.1");
    EXPECT_EQ(admin.ticket != 0, givesWay);
    EXPECT_EQ(submit(queue, "right", "127.0.0.1").ticket, 0u) << "its client's second login";
    const Submitted elsewhere = submit(queue, "right", "10.98.0.1");
    EXPECT_NE(elsewhere.ticket, 0u);
    check.release();
    EXPECT_EQ(await(queue, running).answer, PasswordCheckQueue::REFUSED);
    EXPECT_EQ(await(queue, elsewhere).answer, PasswordCheckQueue::ACCEPTED);
    if (givesWay) {
      EXPECT_EQ(await(queue, admin).answer, PasswordCheckQueue::ACCEPTED);
      EXPECT_EQ(await(queue, newcomer).answer, PasswordCheckQueue::REFUSED);
    }
    std::vector<std::string> busy;
    for (const auto& s : theirs) {
      const Answered a = await(queue, s.second);
      if (&s == &theirs.front()) {
        EXPECT_EQ(a.answer, PasswordCheckQueue::REFUSED) << "the oldest keeps its place";
      }
      if (a.answer == PasswordCheckQueue::BUSY) {
        busy.push_back(s.first);
        EXPECT_NE(a.at, 0) << "answered busy without a wake-up";
      } else {
        EXPECT_EQ(a.answer, PasswordCheckQueue::REFUSED) << s.first;
      }
    }
    std::sort(busy.begin(), busy.end());
    EXPECT_EQ(busy, c.busy);
    // Those that gave their places were never checked.
    EXPECT_EQ(check.made().size(), 2 + theirs.size() - busy.size() + (givesWay ? 2 : 0));
    EXPECT_EQ(queue.pending(), 0u);
  }
}

// Clients with recent failures add to their coarse network's checks only
// while fewer than 32 of theirs wait, wherever their /24s are; a first try
// of the coarse network has its own room.
TEST(PasswordCheckQueue, ACoarseNetworksRetriesHaveACap) {
  FakeCheck check;
  PasswordCheckQueue queue(check.function(), timing(0));
  std::vector<Submitted> first;
  for (int n = 0; n < 40; ++n) first.push_back(submit(queue, "guess", loopbackNetwork(n)));
  for (const auto& s : first) EXPECT_EQ(await(queue, s).answer, PasswordCheckQueue::REFUSED);
  check.hold();
  const Submitted running = submit(queue, "guess", "10.99.0.1");
  check.awaitHeld();
  std::vector<Submitted> again;
  for (int n = 0; n < 40; ++n) again.push_back(submit(queue, "guess", loopbackNetwork(n)));
  for (int n = 0; n < 40; ++n) EXPECT_EQ(again[n].ticket != 0, n < 32) << n;
  const Submitted admin = submit(queue, "right", "127.0.0.1");
  EXPECT_NE(admin.ticket, 0u);
  check.release();
  EXPECT_EQ(await(queue, admin).answer, PasswordCheckQueue::ACCEPTED);
  EXPECT_EQ(await(queue, running).answer, PasswordCheckQueue::REFUSED);
  for (const auto& s : again)
    if (s.ticket != 0) (void)await(queue, s);
}
