#include "webui/InstallationThread.h"

#include <chrono>
#include <future>
#include <mutex>
#include <system_error>

#include "catalogue/BuildManager.h"
#include "catalogue/UnfinishedInstallations.h"
#include "components/ComponentManager.h"
#include "driver/Driver.h"
#include "driver/Options.h"
#include "driver/RunSteps.h"
#include "driver/SelfUpgrade.h"
#include "foundation/error.h"
#include "foundation/http_error.h"
#include "foundation/TerminationRequest.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"
#include "progress/ReportError.h"
#include "report/PackagesReporter.h"
#include "report/TimeReport.h"
#include "resolver/PkgManager.h"

InstallationThread::InstallationThread(Installer* installer, ComponentManager* components,
                                       MicroUpdateManager* microUpdates, BuildManager* catalogue,
                                       Repository* repository)
    : installer(installer),
      componentManager(components),
      microUpdateManager(microUpdates),
      buildManager(catalogue),
      repository(repository),
      console(std::make_unique<Log::ConsoleMessages>()),
      work([](InstallationThread& job) { job.install(); }) {}

InstallationThread::~InstallationThread() {
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      Log(Log::LEVEL_NOTABLE, true) << "Installation job released on its own thread: not joined";
      released_->store(true);
      thread_.detach();
    } else {
      thread_.join();
    }
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: ~InstallationThread(), after join";
}

void InstallationThread::start() {
  // The work waits until the handle is stored: a job released by its own
  // work at once would otherwise find no thread to let go, and the handle
  // would then be stored into the released record.
  std::promise<void> stored;
  std::shared_future<void> handleStored = stored.get_future().share();
  try {
    thread_ = std::thread([this, handleStored] {
      handleStored.wait();
      do_job();
    });
  } catch (const std::system_error& e) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Unable to start the installation thread: " << e.what();
  }
  stored.set_value();
}

namespace {
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The products of the run read completed only now that their packages, post
// steps and patches are all done.
void markCompleted() {
  if (ProductsProgress* progress = ProductsProgress::instance()) progress->set_completed();
}
}  // namespace

void InstallationThread::install() {
  const cpkgs_t& packages = installer->resolve();
  ReportError::set_packages(PackagesReporter(&installer->getPackages(), repository, false));
  const auto started = std::chrono::steady_clock::now();
  if (packages.empty()) {
    TimeReport timeReport;
    if (microUpdateManager && driver::install_patches_only(*microUpdateManager, installer, repository)) {
      markCompleted();
      success.store(true, std::memory_order_release);
      finished.store(true, std::memory_order_release);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: InstallationThread: do_job() exit after install patches.";
      Log(Log::LEVEL_INFO, true) << Messages::getMessage("Kitwright") << ": installation time " << secondsSince(started) << " sec.";
      timeReport.report(*buildManager, nullptr, true);
      return;
    }
    error e(error::CLASS_USER, 1, 1, 2);
    e.flags.insert(error::FLAG_EXPECTED_END);
    e << Messages::getMessage("components_allready_installed");
    throw e;
  }
  if (microUpdateManager) microUpdateManager->setForceReinstall(false);
  const auto& hold = Options::get().holdPackages;
  installer->checkPackageSet(std::vector<std::string>(hold.begin(), hold.end()));
  {
    std::vector<Package*> resolved;
    for (const Package* p : packages) resolved.push_back(const_cast<Package*>(p));
    const std::vector<std::string> added = componentManager->needAlsoInstall(resolved);
    if (!added.empty()) {
      Log line(0, true);
      line << Messages::getMessage("added_comps_by_deps");
      for (const std::string& name : added) line << " '" << name << "'";
    }
  }
  ReportError::install_utility();
  {
    TimeReport timeReport;
    UnfinishedInstallations::begin(*buildManager);
    try {
      installer->install(false);
    } catch (...) {
      timeReport.report(*buildManager, componentManager, false);
      throw;
    }
    UnfinishedInstallations::end(*buildManager);
    timeReport.report(*buildManager, componentManager, true);
  }
  // Every package went in: a failure from here on leaves none uninstalled.
  try {
    buildManager->calculateReleasesState(repository, true);
    if (microUpdateManager) {
      microUpdateManager->cleanInstalledMUDB(buildManager);
      TimeReport timeReport;
      if (microUpdateManager->installPatches(installer, repository)) timeReport.report(*buildManager, nullptr, true);
    }
  } catch (error& e) {
    e.addFlag(error::FLAG_NO_PACKAGES_LEFT);
    throw;
  }
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("Kitwright") << ": installation time " << secondsSince(started) << " sec.";
  markCompleted();
  success.store(true, std::memory_order_release);
}

namespace {

// The error report and the SELinux mode of a failed job.  A cancellation
// meanwhile cuts them short: the job is the run it stopped, and the job's
// failure stands.
void reportJobFailure(const error& e) {
  try {
    if (!wasTerminated() && !e.flags.count(error::FLAG_EXPECTED_END)) {
      ReportError::Line(-1) << "ERROR: " << std::endl << e.report() << std::endl;
      ReportError::send(e.text());
    }
    driver::log_selinux_status();
  } catch (const error& cancelled) {
    // Nothing else comes out of these (their failures are logged); nothing
    // may leave the job's thread.
    if (isCancellation(cancelled)) settleTermination();
  }
}

}  // namespace

void InstallationThread::do_job() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: InstallationThread: do_job() entry.";
  // The work may release the job on this very thread: it runs from copies,
  // and once released nothing of the job is touched again.
  const std::shared_ptr<std::atomic<bool>> released = released_;
  const work_t run = work;
  // Each job is a run of its own, its log bounded as a run on the command line.
  Repository::startRunLog();
  try {
    run(*this);
  } catch (const http_error& e) {
    error copy(e);
    if (isCancellation(e)) settleTermination();
    if (e.status == 404 && e.url.rfind(Options::defaultSource(), 0) == 0) copy.supportNeed = 3;
    reportJobFailure(copy);
    if (!e.flags.count(error::FLAG_ALREADY_LOGGED)) Log(Log::LEVEL_CONSOLE, true) << "Error: " << copy.report();
  } catch (const error& e) {
    // The job is the run the cancellation stopped: it has ended.
    if (isCancellation(e)) settleTermination();
    reportJobFailure(e);
    if (!e.flags.count(error::FLAG_ALREADY_LOGGED)) Log(Log::LEVEL_CONSOLE, true) << "Error: " << e.report();
  } catch (const PkgManager::unhappy&) {
    Log(Log::LEVEL_NOTABLE, true) << "Unexpected 'unhappy' exception caught";
  } catch (const driver::SystemExit& e) {
    // An exit asked for inside the job ends the job, not the web mode.
    Log(Log::LEVEL_NOTABLE, true) << "Exit with code " << e.code << " requested inside the installation job";
  } catch (...) {
    Log(Log::LEVEL_NOTABLE, true) << "Unexpected exception caught";
  }
  if (released->load()) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: InstallationThread: do_job() exit of a released job.";
    return;
  }
  finished.store(true, std::memory_order_release);
}

std::function<void(const std::string&)> SelfUpgradeJob::fetch = [](const std::string& source) {
  SelfUpgrade::get_new_version(source);
};

namespace {
std::mutex& downloadMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

std::shared_ptr<SelfUpgradeJob> SelfUpgradeJob::start(const std::string& source) {
  auto job = std::make_shared<SelfUpgradeJob>();
  try {
    std::thread([job, source] { job->run(source); }).detach();
  } catch (const std::system_error& e) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Unable to start the download thread: " << e.what();
  }
  return job;
}

void SelfUpgradeJob::run(const std::string& source) {
  std::lock_guard<std::mutex> one(downloadMutex());
  try {
    fetch(source);
    state.store(READY, std::memory_order_release);
  } catch (const error& e) {
    // Not a failed download: the back end raises it on its own thread.
    if (isCancellation(e)) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: the self-upgrade download was cut short by the cancellation.";
      cancellation = e;
      state.store(CANCELLED, std::memory_order_release);
      return;
    }
    Log(Log::LEVEL_INFO, true) << "Error: " << e.text();
    message = e.text();
    errorClass = e.className();
    state.store(FAILED, std::memory_order_release);
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Error: unexpected exception in the self-upgrade download";
    message = "Unexpected exception in the self-upgrade download";
    errorClass = "internal";
    state.store(FAILED, std::memory_order_release);
  }
}
