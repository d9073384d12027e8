#pragma once
// The web interface's background jobs: the installation, run on a thread of
// its own while the command loop keeps answering, and the download of the
// program version that the catalogue asks for.
//
// Flags are atomics: the job writes `success` before `finished` (release), so
// a loop that reads `finished` (acquire) also sees the outcome.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "foundation/Log.h"
#include "foundation/error.h"

class BuildManager;
class ComponentManager;
class Installer;
class MicroUpdateManager;
class Repository;

class InstallationThread {
 public:
  // The work of the job; the default installs through the installer and
  // patches through the patch manager.  Tests replace it.
  typedef std::function<void(InstallationThread&)> work_t;

  InstallationThread(Installer* installer, ComponentManager* components, MicroUpdateManager* microUpdates,
                     BuildManager* catalogue, Repository* repository);
  // Joins the thread; on the job's own thread it logs and detaches instead,
  // and the thread touches nothing of the released job afterwards.
  ~InstallationThread();
  InstallationThread(const InstallationThread&) = delete;
  InstallationThread& operator=(const InstallationThread&) = delete;

  // Starts the thread; an `error` of class system when it cannot start.
  void start();
  // Runs the work, reporting every failure; always ends with `finished` set.
  void do_job();
  // The default work.
  void install();

  Installer* installer;
  ComponentManager* componentManager;
  MicroUpdateManager* microUpdateManager;
  BuildManager* buildManager;
  Repository* repository;
  std::unique_ptr<Log::ConsoleMessages> console;
  std::atomic<bool> finished{false};
  std::atomic<bool> success{false};
  std::atomic<bool> final_status_asked{false};
  work_t work;

 private:
  std::thread thread_;
  // Set when the job is released on its own thread; shared with that thread.
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};

// The self-upgrade download.  The record is shared with its thread, so a
// released job stays valid until its download has ended.
class SelfUpgradeJob {
 public:
  enum { RUNNING = 0, READY = 1, FAILED = 2, CANCELLED = 3 };
  // Fetches the program version that the source asks for (default:
  // SelfUpgrade::get_new_version).  Tests replace it.
  static std::function<void(const std::string&)> fetch;

  // Starts the download on a detached thread; at most one download runs at
  // a time in the process (a second start waits for the first).
  static std::shared_ptr<SelfUpgradeJob> start(const std::string& source);

  int getState() const { return state.load(std::memory_order_acquire); }
  std::string message;     // valid when FAILED
  std::string errorClass;  // valid when FAILED
  error cancellation;      // valid when CANCELLED: the user-cancel error the download raised

 private:
  void run(const std::string& source);
  std::atomic<int> state{RUNNING};
};
