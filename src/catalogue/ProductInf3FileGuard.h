#pragma once
// A fetched build description that watches for a newer copy on the server:
// its destructor, at the end of the run, fetches the file again and, when its
// MD5 differs, announces that a new build is available and sets
// newBuildAvailable, which the wizard reads to offer a fresh start.

#include <atomic>
#include <memory>
#include <string>

#include "foundation/FileFetcher.h"
#include "foundation/UnwindDetector.h"

// Set by any guard that saw its file change; never reset in a process.
extern std::atomic<bool> newBuildAvailable;

class ProductInf3FileGuard {
 public:
  // Fetches the file (no checksum expected) and records its MD5; raises the
  // fetcher's errors or err_md5_pre.
  ProductInf3FileGuard(const FileFetcher& fetcher, const std::string& name);
  // The change check; raises nothing, and does nothing while an exception
  // unwinds or once the run's termination was reported.  A cancellation that
  // cuts it short stays pending for the next safe point.
  ~ProductInf3FileGuard();
  ProductInf3FileGuard(const ProductInf3FileGuard&) = delete;
  ProductInf3FileGuard& operator=(const ProductInf3FileGuard&) = delete;

  FileFetcher fetcher;
  std::string name;
  std::string localPath;
  std::string md5;

 private:
  void checkForChange();
  UnwindDetector unwind_;
};

typedef std::shared_ptr<ProductInf3FileGuard> ProductInf3FileGuardPtr;
