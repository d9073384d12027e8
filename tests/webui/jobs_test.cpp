// The background jobs of the web mode on real threads, with work that
// succeeds, fails, throws what no handler expects, or asks for an exit.
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "driver/Driver.h"
#include "foundation/error.h"
#include "webui/InstallationThread.h"

namespace {

bool waitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(InstallationJob, EndsFinishedWhateverTheWorkDoes) {
  struct Case {
    const char* name;
    InstallationThread::work_t work;
    bool success;
  } cases[] = {
      {"completes", [](InstallationThread& j) { j.success.store(true); }, true},
      {"error", [](InstallationThread&) { throw error(error::CLASS_PACKAGES, 1, 1, 2) << "dpkg failed"; }, false},
      {"expected end",
       [](InstallationThread&) {
         error e(error::CLASS_USER, 1, 1, 2);
         e.flags.insert(error::FLAG_EXPECTED_END);
         throw e << "nothing to do";
       },
       false},
      {"foreign exception", [](InstallationThread&) { throw std::runtime_error("boom"); }, false},
      {"exit inside the job", [](InstallationThread&) { throw driver::SystemExit{1}; }, false},
  };
  for (auto& c : cases) {
    InstallationThread job(nullptr, nullptr, nullptr, nullptr, nullptr);
    job.work = c.work;
    job.start();
    ASSERT_TRUE(waitFor([&] { return job.finished.load(); })) << c.name;
    EXPECT_EQ(c.success, job.success.load()) << c.name;
    EXPECT_FALSE(job.final_status_asked.load()) << c.name;
  }
}

TEST(InstallationJob, ReleaseWaitsForTheThread) {
  std::atomic<bool> go{false};
  auto job = std::make_unique<InstallationThread>(nullptr, nullptr, nullptr, nullptr, nullptr);
  job->work = [&](InstallationThread&) {
    while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  job->start();
  std::atomic<bool> done{false};
  std::thread release([&] {
    job.reset();
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(done.load()) << "the release waits for the running job";
  go = true;
  release.join();
  EXPECT_TRUE(done.load());
}

// The number of threads of this process.
int threadCount() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/task")) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') ++n;
    ::closedir(d);
  }
  return n;
}

// A job released by its own work neither joins itself nor touches the
// released record afterwards: the record lies in memory the test owns and
// overwrites once the job is gone, and it must hold those bytes still when
// the job's thread has ended.
TEST(InstallationJob, ReleasedOnItsOwnThread) {
  alignas(InstallationThread) static unsigned char storage[sizeof(InstallationThread)];
  const int before = threadCount();
  static std::atomic<bool> released{false};
  auto* job = new (storage) InstallationThread(nullptr, nullptr, nullptr, nullptr, nullptr);
  job->work = [](InstallationThread& self) {
    self.~InstallationThread();
    std::memset(storage, 0x5a, sizeof storage);
    released = true;
    throw error(error::CLASS_PACKAGES, 1, 1, 2) << "failed after the release";
  };
  job->start();
  ASSERT_TRUE(waitFor([&] { return released.load() && threadCount() == before; }))
      << "the job's thread did not end";
  size_t touched = 0;
  for (unsigned char b : storage) touched += b != 0x5a;
  EXPECT_EQ(touched, 0u) << "the thread wrote into the released job";
}

TEST(SelfUpgradeJob, StatesOfTheDownload) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> fetch;
    int state;
    const char* message;
    const char* errorClass;
  } cases[] = {
      {"ready", [](const std::string&) {}, SelfUpgradeJob::READY, "", ""},
      {"refused", [](const std::string& s) { throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "no program at " << s; },
       SelfUpgradeJob::FAILED, "no program at http://x/", "repository"},
      {"foreign", [](const std::string&) { throw std::bad_alloc(); }, SelfUpgradeJob::FAILED, "", "internal"},
  };
  const auto saved = SelfUpgradeJob::fetch;
  for (auto& c : cases) {
    SelfUpgradeJob::fetch = c.fetch;
    auto job = SelfUpgradeJob::start("http://x/");
    ASSERT_TRUE(waitFor([&] { return job->getState() != SelfUpgradeJob::RUNNING; })) << c.name;
    EXPECT_EQ(c.state, job->getState()) << c.name;
    EXPECT_EQ(0u, job->message.find(c.message)) << c.name;
    EXPECT_EQ(c.errorClass, job->errorClass) << c.name;
  }
  // A released job stays valid for its thread; downloads run one at a time.
  std::atomic<int> running{0}, most{0};
  SelfUpgradeJob::fetch = [&](const std::string&) {
    most = std::max(most.load(), ++running);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    --running;
  };
  auto first = SelfUpgradeJob::start("a");
  auto second = SelfUpgradeJob::start("b");
  // Either may run first.  The released one is gone once its thread let it
  // go: only then may the test's counters and the fetch it calls go too.
  const std::weak_ptr<SelfUpgradeJob> released = first;
  first.reset();
  ASSERT_TRUE(waitFor([&] { return second->getState() == SelfUpgradeJob::READY && released.expired(); }));
  EXPECT_EQ(1, most.load());
  SelfUpgradeJob::fetch = saved;
}

}  // namespace
