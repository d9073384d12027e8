#pragma once
// The web login's password checks: one queue, checked one at a time on a
// thread of its own, so that neither PAM nor the waits after a failed check
// ever hold up the thread that serves the pages.  A login page submits the
// check, suspends its request and is woken when the answer is there.
//
// Order and pace:
// - No check starts within a short pause (half a second) after the start of
//   a check that failed: wrong guesses from any number of addresses together
//   reach PAM twice a second at most.
// - A failed check is answered when the delay PAM asked for has passed, as a
//   login on a terminal is, and its client (an IPv4 address, an IPv6 /64) has
//   its next check wait until then; that one is checked, never refused
//   unchecked.
// - A login that presents a valid device cookie for its user (DeviceCookie:
//   a browser that logged in before) goes in a lane of its own, checked
//   before every login without one: it waits for nothing but the check under
//   way and the pause.  A cookie has one check in the lane at a time (a second
//   login with it while the first waits is answered busy), and a cookie whose
//   checks failed three times within ten minutes loses its lane for ten
//   minutes: its logins are then ordinary ones.  Nobody can make such a
//   cookie without the key, so the lane is only for browsers that logged in.
// - The other checks take turns between coarse networks (an IPv4 /16, an
//   IPv6 /32, all of loopback as one: passwordCoarseNetworkKey), whatever the
//   number of logins each has waiting: the network whose turn came longest
//   ago (or, when it had none since, whose oldest waiting login came first)
//   goes next, one check, then the next network.  So a first login from a
//   coarse network where nobody else waits is checked after at most one check
//   of each other coarse network that has logins waiting, not one for every
//   login held before it.  An attacker needs addresses of as many providers'
//   allocations to have many turns, where the /24s of a /16 or the /48s of a
//   /32 (and every address of loopback, for any local account) come cheaply.
// - Inside a coarse network, the check whose network (IPv4 /24, IPv6 /48)
//   failed least often lately goes first; inside a network, a client without
//   recent failures goes before clients with failures (the latest such client
//   first, so that guessers' first logins queued before the administrator
//   came do not go first); then the oldest first.  So that a stream of logins
//   from fresh networks or addresses cannot overtake an older one for ever,
//   once logins have waited `aging` (five seconds) every third check of their
//   coarse network goes to the oldest of them, whatever its network and
//   client: no login waits behind newer ones for ever.  The pause follows
//   each failure once, in the queue's own time: nothing a guesser does pushes
//   an administrator's check further back.
//
// Room: a client has a small share of the queue (two checks waiting or under
// way), and a client with recent failures may add to its network's checks only
// while the network has fewer than eight and its coarse network fewer than
// 32 of such clients; a login beyond is not queued but answered "busy" at
// once.  A coarse network's first tries (logins of clients without recent
// failures) are capped as well, at 128 waiting or under way: more than a
// network's people log in at once, and more than one /24 of guessers that
// each send one login at a time keep waiting (64 addresses, say, beside a
// browser that must still be taken), while eight such networks are needed
// to hold a table of 1,024 connections with waiting first logins.  A first
// try beyond the cap takes the place of the newest waiting first try of the
// /24 that holds the most (or, in its own /24, of the client that holds the
// most), when its own client has none waiting and that /24 holds at least
// two more than its own would (that client two): that login is answered busy
// at once (answer() gives BUSY), never closed unanswered.  A login that
// waited longest is never the one to go: being oldest is what the aging rule
// rewards.  Where every first try waiting comes from a /24 (and a client) of
// its own, the newcomer is answered busy: giving it the place of a login just
// like its own would let a guesser who posts again at once take the place of
// whoever came last, an administrator's login first.  So guessers of a few
// networks cannot keep a browser's single login out (it takes the place of
// one of theirs), and someone with thousands of /24s fills only his coarse
// network's share; a place frees with every check.  A failed check gives
// its place back when it fails, while its answer still waits for the delay:
// another login of its client (a person trying again, who cannot be told
// from a guesser on the same address) has the delay to take it before the
// guesser learns it may send the next guess.  A check in the cookie lane
// takes no room of its client's or network's: guessers on the
// administrator's own address cannot keep a browser that logged in before
// out of the queue.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class PasswordCheckQueue {
 public:
  // The check itself: true when the password is right; after a failure
  // *failDelay gets the microseconds the client's next check must wait.
  using Check = std::function<bool(const std::string& user, const std::string& password,
                                   const std::string& clientAddress, int64_t* failDelay)>;
  // Called with the queue locked when an answer is ready: on the checking
  // thread, or in submit() for a login that gives its place to another.
  using Wake = std::function<void()>;

  struct Timing {
    int64_t pauseAfterFailure = 500000;         // microseconds from the start of a failed check to the next
    int64_t recentFailures = 600LL * 1000000;   // how long failures put a client's and a network's checks behind
    int clientShare = 2;                        // checks of one client waiting or under way
    int networkShare = 8;                       // checks of a network that a client with recent failures may add to
    int coarseFirstTries = 128;                 // checks of clients without recent failures of a coarse network
    int coarseRetries = 32;                     // checks of clients with recent failures of a coarse network
    int64_t aging = 5LL * 1000000;              // logins waiting so long ...
    int oldestsTurn = 3;                        // ... have every third check go to the oldest of them
    int laneFailures = 3;                       // failures of a device cookie within `laneFailureWindow`
    int64_t laneFailureWindow = 600LL * 1000000;
    int64_t laneBarred = 600LL * 1000000;       // ... take its lane away for so long
  };

  // BUSY: not checked, its place was given to another login (see Room).
  enum Answer { WAITING, ACCEPTED, REFUSED, BUSY };

  explicit PasswordCheckQueue(Check check);
  PasswordCheckQueue(Check check, Timing timing);
  // Lets a running check end, answers nothing more.
  ~PasswordCheckQueue();
  PasswordCheckQueue(const PasswordCheckQueue&) = delete;
  PasswordCheckQueue& operator=(const PasswordCheckQueue&) = delete;

  // Queues a check and answers its ticket; 0 (nothing queued) when the
  // client's share is full, or it has recent failures and its network's or
  // coarse network's is, or its coarse network has its first tries and none
  // can give its place (see Room).
  // `device`, when not empty, names the valid device cookie the login
  // presented (its nonce): the check goes in the cookie lane unless the
  // cookie lost it, and 0 is answered when the cookie has a check in the lane
  // already.  *firstTry, when given, tells whether the login goes in the lane
  // or its client is without recent failures; *laneTaken, when given, whether it
  // goes in the lane.
  uint64_t submit(const std::string& user, const std::string& password, const std::string& clientAddress, Wake wake,
                  bool* firstTry = nullptr, const std::string& device = "", bool* laneTaken = nullptr);
  // WAITING until the check ran and, after a failure, until its client's
  // delay has passed (*waitMs, when given, gets the milliseconds left, 0 while
  // the check has not run); then its answer, once (the ticket is forgotten).
  // An error the check threw is thrown here instead.
  Answer answer(uint64_t ticket, int* waitMs = nullptr);
  // Forgets a check (its client left): it is not checked if it has not
  // started, and its wake is not called once this has returned.
  void cancel(uint64_t ticket);
  // Checks not made yet (waiting or under way).
  size_t pending() const;

 private:
  struct Job {
    std::string user, password, client, clientKey, network, coarse;
    std::string device;  // set for a check in the cookie lane
    int64_t submittedAt = 0;
    Wake wake;
    enum { QUEUED, RUNNING, DONE } state = QUEUED;
    bool cancelled = false;  // while it ran
    bool accepted = false;
    bool busy = false;  // gave its place to another login, unchecked
    int64_t answerAt = 0;  // a failure is answered then
    std::exception_ptr failure;
  };
  struct ClientDelay {
    int64_t until = 0;     // its checks wait until then
    int64_t failedAt = 0;  // its latest failure
  };
  struct NetworkFailures {
    int count = 0;         // failures since it was last quiet for `recentFailures`
    int64_t latest = 0;
  };
  struct Turns {            // of a coarse network with checks waiting
    int64_t lastTurn = 0;   // when one of its checks last went
    int sinceOldestsTurn = 0;  // its checks since one went to its oldest that waited `aging`
  };
  struct DeviceFailures {
    int count = 0;          // failures since `firstAt`
    int64_t firstAt = 0;
    int64_t until = 0;      // its next check in the lane waits until then
    int64_t barredUntil = 0;
    int64_t latest = 0;
  };

  void run();
  // The job to check now, or null and *wakeAt the time one may go (0: none queued).
  std::map<uint64_t, Job>::iterator pick(int64_t now, int64_t* wakeAt);
  int recentFailuresOf(const std::string& network, int64_t now) const;
  bool failedLately(const std::string& clientKey, int64_t now) const;
  // Whether the check may join the queue (`failed`: its client has recent
  // failures); *giveWay gets the waiting login that must give its place for
  // it, or jobs_.end().
  bool roomFor(const Job& job, bool failed, int64_t now, std::map<uint64_t, Job>::iterator* giveWay);
  bool inLane(const std::string& device, int64_t now) const;
  void recordFailure(Job& job, int64_t startedAt, int64_t now, int64_t delay);
  void recordLaneFailure(Job& job, int64_t startedAt, int64_t now, int64_t delay);
  void forgetOld(int64_t now);

  Check check_;
  Timing timing_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<uint64_t, Job> jobs_;  // by ticket, so in the order of submission
  std::map<std::string, ClientDelay> delayed_;
  std::map<std::string, NetworkFailures> failures_;
  std::map<std::string, DeviceFailures> devices_;
  std::map<std::string, Turns> turns_;  // by coarse network
  uint64_t nextTicket_ = 1;
  int64_t pauseUntil_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

// The web server's queue, checking through PAM (checkPassword); its thread
// starts with the first check.
PasswordCheckQueue& webPasswordChecks();
