#pragma once
// Per-release progress of one installation run, for the web interface.  Every
// installer owns one; the code that feeds it finds it through instance().
//
// One class-wide mutex guards the registry of objects and the package tables
// of all of them: the installation job writes while the web back end reads.

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "foundation/UnwindDetector.h"

class Release;

struct ReleaseProgress {
  enum { NOT_STARTED = 0, EXTERNAL_RUN = 1, IN_PROGRESS = 2, COMPLETED = 3, FAILED = -10000 };
  std::shared_ptr<Release> release;
  int state = NOT_STARTED;
  int percent = 0;
};

class ProductsProgress {
 public:
  // Package stages.
  enum { STAGE_ADDED = 0, STAGE_DOWNLOADED = 1, STAGE_INSTALLED = 3, STAGE_FAILED = -10000 };

  ProductsProgress();
  ~ProductsProgress() noexcept(false);
  ProductsProgress(const ProductsProgress&) = delete;
  ProductsProgress& operator=(const ProductsProgress&) = delete;

  // The one registered object, null when there is none.  The pointer does not
  // keep the object alive: a thread other than the owner's uses
  // get_instance_progress instead.
  static ProductsProgress* instance();
  // Looks the object up and computes its progress under the class mutex, so
  // the owner cannot destroy it meanwhile.  False when no object exists.
  static bool get_instance_progress(std::list<ReleaseProgress>& progress);

  void set_external_run();
  // The run's whole work (packages, post steps, patches) ended well: from now
  // on every release that has not failed reads completed.  Before this a
  // release whose packages are all done is still in progress.
  void set_completed();
  void add_product_package(const std::shared_ptr<Release>& release, const std::string& package);
  void set_progress(int stage, const std::string& package);
  // Updates the elements of the releases that have packages here, appending
  // the releases not yet listed.
  void get_progress(std::list<ReleaseProgress>& progress);

 private:
  struct PackageState {
    std::shared_ptr<Release> release;
    int stage;
  };
  // The class mutex is held by the caller.
  void computeLocked(std::list<ReleaseProgress>& progress) const;
  static ProductsProgress* instanceLocked();

  std::atomic<bool> externalRun_{false};
  bool completed_ = false;  // guarded by the class mutex
  std::map<std::string, PackageState> packages_;
  UnwindDetector unwind_;
};
