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
// - Of the other checks that may go, the one whose network (IPv4 /24, IPv6
//   /48) failed least often lately goes first; inside a network, a client
//   without recent failures goes before clients with failures (the latest
//   such client first, so that guessers' first logins queued before the
//   administrator came do not go first); then the oldest first.  So that a
//   stream of logins from fresh networks or addresses cannot overtake an
//   older one for ever, once logins have waited `aging` (five seconds) every
//   third check goes to the oldest of them, whatever its network and client:
//   no login waits behind newer ones for ever.  The pause follows each
//   failure once, in the queue's own time: nothing a guesser does pushes an
//   administrator's check further back.
//
// Room: a client has a small share of the queue (two checks waiting or under
// way), and a client with recent failures may add to its network's checks only
// while the network has fewer than eight; a login beyond is not queued but
// answered "busy" at once.  So a client without recent failures always has its
// login checked (a browser sends one at a time), and guessers can neither make
// the checks of their own address or network wait long nor hold many
// connections with logins that wait.  A failed check gives its place back when
// it fails, while its answer still waits for the delay: another login of its
// client (a person trying again, who cannot be told from a guesser on the
// same address) has the delay to take it before the guesser learns it may
// send the next guess.  A check in the cookie lane takes no room of its
// client's or network's: guessers on the administrator's own address cannot
// keep a browser that logged in before out of the queue.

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
  // Called on the checking thread, with the queue locked, when an answer is ready.
  using Wake = std::function<void()>;

  struct Timing {
    int64_t pauseAfterFailure = 500000;         // microseconds from the start of a failed check to the next
    int64_t recentFailures = 600LL * 1000000;   // how long failures put a client's and a network's checks behind
    int clientShare = 2;                        // checks of one client waiting or under way
    int networkShare = 8;                       // checks of a network that a client with recent failures may add to
    int64_t aging = 5LL * 1000000;              // logins waiting so long ...
    int oldestsTurn = 3;                        // ... have every third check go to the oldest of them
    int laneFailures = 3;                       // failures of a device cookie within `laneFailureWindow`
    int64_t laneFailureWindow = 600LL * 1000000;
    int64_t laneBarred = 600LL * 1000000;       // ... take its lane away for so long
  };

  enum Answer { WAITING, ACCEPTED, REFUSED };

  explicit PasswordCheckQueue(Check check);
  PasswordCheckQueue(Check check, Timing timing);
  // Lets a running check end, answers nothing more.
  ~PasswordCheckQueue();
  PasswordCheckQueue(const PasswordCheckQueue&) = delete;
  PasswordCheckQueue& operator=(const PasswordCheckQueue&) = delete;

  // Queues a check and answers its ticket; 0 (nothing queued) when the
  // client's share is full, or it has recent failures and its network's is.
  // `device`, when not empty, names the valid device cookie the login
  // presented (its nonce): the check goes in the cookie lane unless the
  // cookie lost it, and 0 is answered when the cookie has a check in the lane
  // already.  *firstTry, when given, tells whether the login goes in the lane
  // or its client is without recent failures.
  uint64_t submit(const std::string& user, const std::string& password, const std::string& clientAddress, Wake wake,
                  bool* firstTry = nullptr, const std::string& device = "");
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
    std::string user, password, client, clientKey, network;
    std::string device;  // set for a check in the cookie lane
    int64_t submittedAt = 0;
    Wake wake;
    enum { QUEUED, RUNNING, DONE } state = QUEUED;
    bool cancelled = false;  // while it ran
    bool accepted = false;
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
  // Whether the check may join the queue (`failed`: its client has recent failures).
  bool roomFor(const Job& job, bool failed) const;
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
  int sinceOldestsTurn_ = 0;  // checks without a cookie since one went to the oldest that waited `aging`
  uint64_t nextTicket_ = 1;
  int64_t pauseUntil_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

// The web server's queue, checking through PAM (checkPassword); its thread
// starts with the first check.
PasswordCheckQueue& webPasswordChecks();
