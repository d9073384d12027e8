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
// - A client that failed (an IPv4 address, an IPv6 /64) has its next check
//   wait the delay PAM asked for; then it is checked, never refused unchecked.
// - Of the checks that may go, the one whose network (IPv4 /24, IPv6 /48)
//   failed least often lately goes first, so a client without recent failures
//   goes before guessers that already failed; then the oldest first.  The
//   pause follows each failure once, in the queue's own time: nothing a
//   guesser does pushes an administrator's check further back.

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
    int64_t recentFailures = 600LL * 1000000;   // how long failures put a network's checks behind
  };

  enum Answer { WAITING, ACCEPTED, REFUSED };

  explicit PasswordCheckQueue(Check check);
  PasswordCheckQueue(Check check, Timing timing);
  // Lets a running check end, answers nothing more.
  ~PasswordCheckQueue();
  PasswordCheckQueue(const PasswordCheckQueue&) = delete;
  PasswordCheckQueue& operator=(const PasswordCheckQueue&) = delete;

  // Queues a check and answers its ticket.
  uint64_t submit(const std::string& user, const std::string& password, const std::string& clientAddress, Wake wake);
  // WAITING until the check ran; then its answer, once (the ticket is
  // forgotten).  An error the check threw is thrown here instead.
  Answer answer(uint64_t ticket);
  // Forgets a check (its client left): it is not checked if it has not
  // started, and its wake is not called once this has returned.
  void cancel(uint64_t ticket);
  // Checks not answered yet.
  size_t pending() const;

 private:
  struct Job {
    std::string user, password, client, clientKey, network;
    Wake wake;
    enum { QUEUED, RUNNING, DONE } state = QUEUED;
    bool cancelled = false;  // while it ran
    bool accepted = false;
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

  void run();
  // The job to check now, or null and *wakeAt the time one may go (0: none queued).
  std::map<uint64_t, Job>::iterator pick(int64_t now, int64_t* wakeAt);
  int recentFailuresOf(const std::string& network, int64_t now) const;
  void recordFailure(const Job& job, int64_t startedAt, int64_t now, int64_t delay);
  void forgetOld(int64_t now);

  Check check_;
  Timing timing_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<uint64_t, Job> jobs_;  // by ticket, so in the order of submission
  std::map<std::string, ClientDelay> delayed_;
  std::map<std::string, NetworkFailures> failures_;
  uint64_t nextTicket_ = 1;
  int64_t pauseUntil_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

// The web server's queue, checking through PAM (checkPassword); its thread
// starts with the first check.
PasswordCheckQueue& webPasswordChecks();
