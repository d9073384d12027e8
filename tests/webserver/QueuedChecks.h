#pragma once
// Checks submitted to a PasswordCheckQueue with the time each was answered,
// taken on the checking thread as it gives the answer.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "webserver/PasswordCheckQueue.h"

namespace queued_checks {

using Clock = std::chrono::steady_clock;

struct Submitted {
  uint64_t ticket = 0;
  std::shared_ptr<std::atomic<int64_t>> wokeAt;  // steady clock, microseconds; 0 until answered
};

inline int64_t nowMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

inline Submitted submit(PasswordCheckQueue& queue, const std::string& password, const std::string& client,
                        const std::string& user = "root") {
  Submitted s;
  s.wokeAt = std::make_shared<std::atomic<int64_t>>(0);
  auto at = s.wokeAt;
  s.ticket = queue.submit(user, password, client, [at] { *at = nowMicroseconds(); });
  return s;
}

struct Answered {
  PasswordCheckQueue::Answer answer = PasswordCheckQueue::WAITING;
  int64_t at = 0;  // when the queue answered, microseconds
};

// Waits (at most a minute) for the answer.
inline Answered await(PasswordCheckQueue& queue, const Submitted& s) {
  Answered a;
  for (int i = 0; i < 12000 && a.answer == PasswordCheckQueue::WAITING; ++i) {
    a.answer = queue.answer(s.ticket);
    if (a.answer == PasswordCheckQueue::WAITING) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  a.at = *s.wokeAt;
  return a;
}

inline double secondsBetween(int64_t from, int64_t to) { return static_cast<double>(to - from) / 1e6; }

}  // namespace queued_checks
