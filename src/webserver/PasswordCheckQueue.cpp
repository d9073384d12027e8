#include "webserver/PasswordCheckQueue.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <set>

#include "webserver/password_check.h"

namespace {

int64_t nowMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Delays and failure counts kept at most for so many clients and networks:
// a full table gives up the one whose latest failure is the oldest.
constexpr size_t kMaxKept = 4096;

template <class Table, class Latest>
void makeRoom(Table& table, const std::string& key, Latest latest) {
  if (table.size() < kMaxKept || table.count(key) != 0) return;
  auto oldest = table.begin();
  for (auto it = table.begin(); it != table.end(); ++it)
    if (latest(it->second) < latest(oldest->second)) oldest = it;
  table.erase(oldest);
}

void wipe(std::string& secret) {
  if (!secret.empty()) ::explicit_bzero(&secret[0], secret.size());
  secret.clear();
}

}  // namespace

PasswordCheckQueue::PasswordCheckQueue(Check check) : PasswordCheckQueue(std::move(check), Timing()) {}

PasswordCheckQueue::PasswordCheckQueue(Check check, Timing timing)
    : check_(std::move(check)), timing_(timing), thread_([this] { run(); }) {}

PasswordCheckQueue::~PasswordCheckQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
  for (auto& entry : jobs_) wipe(entry.second.password);
}

uint64_t PasswordCheckQueue::submit(const std::string& user, const std::string& password,
                                    const std::string& clientAddress, Wake wake, bool* firstTry,
                                    const std::string& device, bool* laneTaken) {
  Job job;
  job.user = user;
  job.password = password;
  job.client = clientAddress;
  job.clientKey = passwordClientKey(clientAddress.c_str());
  job.network = passwordNetworkKey(clientAddress.c_str());
  job.coarse = passwordCoarseNetworkKey(clientAddress.c_str());
  job.wake = std::move(wake);
  uint64_t ticket;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const int64_t now = nowMicroseconds();
    job.submittedAt = now;
    if (!device.empty() && inLane(device, now)) job.device = device;
    const bool failed = job.device.empty() && failedLately(job.clientKey, now);
    if (firstTry != nullptr) *firstTry = !failed;
    if (laneTaken != nullptr) *laneTaken = !job.device.empty();
    auto giveWay = jobs_.end();
    if (!roomFor(job, failed, now, &giveWay)) {
      wipe(job.password);
      return 0;
    }
    if (giveWay != jobs_.end()) {
      // Answered busy at once, unchecked: its client may send it again.
      Job& out = giveWay->second;
      wipe(out.password);
      out.state = Job::DONE;
      out.busy = true;
      out.answerAt = now;
      if (out.wake) out.wake();
    }
    ticket = nextTicket_++;
    jobs_.emplace(ticket, std::move(job));
  }
  changed_.notify_all();
  return ticket;
}

PasswordCheckQueue::Answer PasswordCheckQueue::answer(uint64_t ticket, int* waitMs) {
  if (waitMs != nullptr) *waitMs = 0;
  std::exception_ptr failure;
  bool accepted;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = jobs_.find(ticket);
    if (found == jobs_.end() || found->second.state != Job::DONE) return WAITING;
    const int64_t left = found->second.answerAt - nowMicroseconds();
    if (left > 0) {
      if (waitMs != nullptr) *waitMs = static_cast<int>((left + 999) / 1000);
      return WAITING;
    }
    failure = found->second.failure;
    accepted = found->second.accepted;
    const bool busy = found->second.busy;
    jobs_.erase(found);
    if (busy) return BUSY;
  }
  if (failure) std::rethrow_exception(failure);
  return accepted ? ACCEPTED : REFUSED;
}

void PasswordCheckQueue::cancel(uint64_t ticket) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = jobs_.find(ticket);
  if (found == jobs_.end()) return;
  if (found->second.state == Job::RUNNING) {
    // The checking thread drops it when the check ends.
    found->second.cancelled = true;
    return;
  }
  wipe(found->second.password);
  jobs_.erase(found);
}

size_t PasswordCheckQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const auto& entry : jobs_) n += entry.second.state != Job::DONE ? 1 : 0;
  return n;
}

int PasswordCheckQueue::recentFailuresOf(const std::string& network, int64_t now) const {
  const auto found = failures_.find(network);
  if (found == failures_.end() || found->second.latest + timing_.recentFailures <= now) return 0;
  return found->second.count;
}

bool PasswordCheckQueue::failedLately(const std::string& clientKey, int64_t now) const {
  const auto found = delayed_.find(clientKey);
  return found != delayed_.end() && found->second.failedAt + timing_.recentFailures > now;
}

bool PasswordCheckQueue::inLane(const std::string& device, int64_t now) const {
  const auto found = devices_.find(device);
  return found == devices_.end() || found->second.barredUntil <= now;
}

bool PasswordCheckQueue::roomFor(const Job& job, bool failed, int64_t now, std::map<uint64_t, Job>::iterator* giveWay) {
  *giveWay = jobs_.end();
  int client = 0, network = 0, coarseFirstTries = 0, coarseRetries = 0;
  // The first tries of the coarse network, by /24 and by client.
  std::map<std::string, int> firstTriesOfNetwork, firstTriesOfClient;
  for (const auto& entry : jobs_) {
    const Job& other = entry.second;
    if (other.state == Job::DONE || other.cancelled) continue;
    // One check of a cookie in the lane at a time; the lane's checks take
    // no room of the ordinary shares.
    if (!job.device.empty() && other.device == job.device) return false;
    if (!other.device.empty()) continue;
    client += other.clientKey == job.clientKey ? 1 : 0;
    network += other.network == job.network ? 1 : 0;
    if (other.coarse != job.coarse) continue;
    if (failedLately(other.clientKey, now)) {
      ++coarseRetries;
    } else {
      ++coarseFirstTries;
      ++firstTriesOfNetwork[other.network];
      ++firstTriesOfClient[other.clientKey];
    }
  }
  if (!job.device.empty()) return true;
  if (client >= timing_.clientShare) return false;
  if (failed) return network < timing_.networkShare && coarseRetries < timing_.coarseRetries;
  if (coarseFirstTries < timing_.coarseFirstTries) return true;
  // The coarse network has its first tries.  A client with none waiting (a
  // browser sends one login at a time) takes the place of the newest waiting
  // first try of the /24 that holds the most, when that holds at least two
  // more than its own /24 would (or, inside its own /24, of the client that
  // holds the most, when that holds two): the places go to the /24s and
  // clients that hold fewest, and a login that waited longest keeps its own.
  if (client > 0) return false;
  const int own = firstTriesOfNetwork[job.network];
  int bestNetwork = 0, bestClient = 0;
  for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
    const Job& other = it->second;
    if (other.state != Job::QUEUED || other.cancelled || !other.device.empty() || other.coarse != job.coarse ||
        failedLately(other.clientKey, now))
      continue;
    const int ofNetwork = firstTriesOfNetwork[other.network], ofClient = firstTriesOfClient[other.clientKey];
    const bool fairer = other.network != job.network ? ofNetwork >= own + 2 : ofClient >= 2;
    // Jobs come in the order of submission: the last one found of the most is the newest.
    if (fairer && (ofNetwork > bestNetwork || (ofNetwork == bestNetwork && ofClient >= bestClient))) {
      *giveWay = it;
      bestNetwork = ofNetwork;
      bestClient = ofClient;
    }
  }
  return *giveWay != jobs_.end();
}

std::map<uint64_t, PasswordCheckQueue::Job>::iterator PasswordCheckQueue::pick(int64_t now, int64_t* wakeAt) {
  *wakeAt = 0;
  const auto later = [wakeAt](int64_t until) {
    if (*wakeAt == 0 || until < *wakeAt) *wakeAt = until;
  };
  // What each coarse network has that may go now.
  struct Candidates {
    std::map<uint64_t, Job>::iterator oldest, best, oldestAged;
    int bestFailures = 0;
  };
  std::map<std::string, Candidates> coarse;
  std::set<std::string> waiting;  // coarse networks with checks not made yet
  // Jobs come in the order of submission: the first one found of a kind is
  // the oldest.
  auto lane = jobs_.end();
  for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
    const Job& job = it->second;
    if (job.state == Job::DONE) continue;
    if (!job.device.empty()) {
      if (job.state != Job::QUEUED) continue;
      // The cookie lane: the cookie's own delay after a failure, nobody else's.
      const auto device = devices_.find(job.device);
      if (device != devices_.end() && device->second.until > now)
        later(device->second.until);
      else if (lane == jobs_.end())
        lane = it;
      continue;
    }
    waiting.insert(job.coarse);
    if (job.state != Job::QUEUED) continue;
    const auto delay = delayed_.find(job.clientKey);
    if (delay != delayed_.end() && delay->second.until > now) {
      later(delay->second.until);
      continue;
    }
    auto found = coarse.find(job.coarse);
    if (found == coarse.end()) found = coarse.emplace(job.coarse, Candidates{it, it, jobs_.end(), 0}).first;
    Candidates& c = found->second;
    if (c.oldestAged == jobs_.end() && job.submittedAt + timing_.aging <= now) c.oldestAged = it;
    // A later one goes first with fewer failures of its network; with as
    // many, when its client has not failed lately: a client that has not
    // failed goes before those that have, and the latest of such clients
    // first.  Guessers of the network whose first logins still wait came
    // before an administrator who logs in meanwhile (an address has a share
    // of two), while those that failed go behind in the order they came.
    const int failures = recentFailuresOf(job.network, now);
    const bool failed = failedLately(job.clientKey, now);
    if (c.best == it || failures < c.bestFailures || (failures == c.bestFailures && !failed)) {
      c.best = it;
      c.bestFailures = failures;
    }
  }
  // A coarse network without checks waiting has its turns forgotten: its
  // next login comes after the turns of those that waited before it.
  for (auto it = turns_.begin(); it != turns_.end();)
    it = waiting.count(it->first) != 0 ? std::next(it) : turns_.erase(it);

  auto best = jobs_.end();
  Turns* turns = nullptr;
  bool oldestsTurn = false;
  if (lane != jobs_.end()) {
    best = lane;
  } else {
    // The coarse network whose turn came longest ago, or whose oldest login
    // came before that: each has one check in its turn.
    const std::pair<const std::string, Candidates>* next = nullptr;
    int64_t nextKey = 0;
    for (const auto& entry : coarse) {
      const auto found = turns_.find(entry.first);
      const int64_t lastTurn = found != turns_.end() ? found->second.lastTurn : 0;
      const int64_t key = std::max(lastTurn, entry.second.oldest->second.submittedAt);
      if (next == nullptr || key < nextKey ||
          (key == nextKey && entry.second.oldest->first < next->second.oldest->first)) {
        next = &entry;
        nextKey = key;
      }
    }
    if (next != nullptr) {
      turns = &turns_[next->first];
      best = next->second.best;
      if (next->second.oldestAged != jobs_.end() && turns->sinceOldestsTurn + 1 >= timing_.oldestsTurn) {
        // The latest first would let a stream of fresh logins overtake an
        // older one for ever: every few checks go to the oldest that waited long.
        best = next->second.oldestAged;
        oldestsTurn = true;
      }
    }
  }
  if (best != jobs_.end() && pauseUntil_ > now) {
    *wakeAt = pauseUntil_;
    return jobs_.end();
  }
  if (turns != nullptr) {
    turns->lastTurn = now;
    turns->sinceOldestsTurn = oldestsTurn ? 0 : std::min(turns->sinceOldestsTurn + 1, timing_.oldestsTurn);
  }
  return best;
}

void PasswordCheckQueue::forgetOld(int64_t now) {
  for (auto it = delayed_.begin(); it != delayed_.end();)
    it = it->second.until <= now && it->second.failedAt + timing_.recentFailures <= now ? delayed_.erase(it) : ++it;
  for (auto it = failures_.begin(); it != failures_.end();)
    it = it->second.latest + timing_.recentFailures <= now ? failures_.erase(it) : ++it;
  for (auto it = devices_.begin(); it != devices_.end();) {
    const DeviceFailures& d = it->second;
    const bool over = d.until <= now && d.barredUntil <= now && d.firstAt + timing_.laneFailureWindow <= now;
    it = over ? devices_.erase(it) : ++it;
  }
}

void PasswordCheckQueue::recordLaneFailure(Job& job, int64_t startedAt, int64_t now, int64_t delay) {
  forgetOld(now);
  makeRoom(devices_, job.device, [](const DeviceFailures& d) { return d.latest; });
  job.answerAt = now + (delay > 0 ? delay : 0);
  DeviceFailures& device = devices_[job.device];
  if (device.count == 0 || device.firstAt + timing_.laneFailureWindow <= now) {
    device.count = 0;
    device.firstAt = now;
  }
  device.until = job.answerAt;
  device.latest = now;
  if (++device.count >= timing_.laneFailures) {
    device.barredUntil = now + timing_.laneBarred;
    device.count = 0;
  }
  pauseUntil_ = startedAt + timing_.pauseAfterFailure;
}

void PasswordCheckQueue::recordFailure(Job& job, int64_t startedAt, int64_t now, int64_t delay) {
  forgetOld(now);
  makeRoom(delayed_, job.clientKey, [](const ClientDelay& d) { return d.failedAt; });
  job.answerAt = now + (delay > 0 ? delay : 0);
  delayed_[job.clientKey] = ClientDelay{job.answerAt, now};
  makeRoom(failures_, job.network, [](const NetworkFailures& f) { return f.latest; });
  NetworkFailures& network = failures_[job.network];
  network.count = recentFailuresOf(job.network, now) + 1;
  network.latest = now;
  // Counted from the start of the failed check: what is limited is how often
  // guesses reach PAM, and a slow PAM does not add its own time to the wait.
  pauseUntil_ = startedAt + timing_.pauseAfterFailure;
}

void PasswordCheckQueue::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    int64_t wakeAt = 0;
    const auto next = pick(nowMicroseconds(), &wakeAt);
    if (next == jobs_.end()) {
      if (wakeAt == 0) {
        changed_.wait(lock);
      } else {
        const int64_t left = wakeAt - nowMicroseconds();
        if (left > 0) changed_.wait_for(lock, std::chrono::microseconds(left));
      }
      continue;
    }
    Job& job = next->second;
    const uint64_t ticket = next->first;
    job.state = Job::RUNNING;
    const std::string user = job.user, client = job.client;
    std::string password = job.password;
    wipe(job.password);
    bool accepted = false;
    int64_t delay = 0;
    std::exception_ptr failure;
    const int64_t startedAt = nowMicroseconds();
    lock.unlock();
    try {
      accepted = check_(user, password, client, &delay);
    } catch (...) {
      failure = std::current_exception();
    }
    wipe(password);
    lock.lock();
    // Jobs are only erased by this thread while running: the iterator holds.
    const auto done = jobs_.find(ticket);
    if (!accepted && !failure) {
      if (done->second.device.empty())
        recordFailure(done->second, startedAt, nowMicroseconds(), delay);
      else
        recordLaneFailure(done->second, startedAt, nowMicroseconds(), delay);
    }
    if (done->second.cancelled) {
      jobs_.erase(done);
      continue;
    }
    done->second.state = Job::DONE;
    done->second.accepted = accepted;
    done->second.failure = failure;
    if (done->second.wake) done->second.wake();
  }
}

PasswordCheckQueue& webPasswordChecks() {
  static PasswordCheckQueue queue([](const std::string& user, const std::string& password, const std::string& client,
                                     int64_t* failDelay) {
    return checkPassword(user.c_str(), password.c_str(), client.empty() ? nullptr : client.c_str(), failDelay);
  });
  return queue;
}
