/*
 * Stores the MD5 of a fetched build description when the guard is built. On destruction it fetches
 * the file again and compares the two checksums. The destructor wraps checkForChange so that no
 * exception leaves it: a cancellation is logged and dropped there, and any other failure is logged
 * as a warning with the file counted as unchanged.
 */
#include "catalogue/ProductInf3FileGuard.h"

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"

// This flag is only ever set to true. The summary line below therefore reads "changed" when any
// guard in the process saw a change, even if this guard's file did not.
std::atomic<bool> newBuildAvailable{false};

ProductInf3FileGuard::ProductInf3FileGuard(const FileFetcher& f, const std::string& n) : fetcher(f), name(n) {
  localPath = fetcher.getFile(name, "", "");
  md5 = fileMd5(localPath);
  // Throwing here means no guard is ever left holding an empty checksum to compare against later.
  if (md5.empty()) throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_md5_pre") % localPath;
}

ProductInf3FileGuard::~ProductInf3FileGuard() {
  if (wasTerminated() || unwind_.unwinding()) return;
  try {
    checkForChange();
  } catch (const error& e) {
    // Cut short by a cancellation, which is no failure of the check.  A
    // destructor cannot raise it: it stays pending, and the next safe point
    // (at the latest the end of the work mode) raises it again.
    if (isCancellation(e)) {
      Log(Log::LEVEL_INFO, true) << "The check of the build description " << name
                                 << " for a newer copy was cut short by the cancellation.";
      return;
    }
    Log(Log::LEVEL_NOTABLE, true) << "Warning: could not check the build description " << name
                                  << " for a newer copy; it is taken as unchanged: " << e.text();
  } catch (const std::exception& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: could not check the build description " << name
                                  << " for a newer copy; it is taken as unchanged: " << e.what();
  } catch (...) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: could not check the build description " << name
                                  << " for a newer copy; it is taken as unchanged";
  }
}

void ProductInf3FileGuard::checkForChange() {
  fetcher.renderer->quiet = true;
  std::string word;
  std::string path;
  try {
    path = fetcher.getFile(name, "", "");
  } catch (const error& e) {
    // This runs before the warning, so a cancellation can reach the destructor's handler. Other
    // fetch errors only skip the comparison.
    passCancellation();
    Log(Log::LEVEL_NOTABLE, true) << "Warning: could not fetch the build description " << name
                                  << " again; it is taken as unchanged: " << e.text();
    path.clear();
  }
  if (!path.empty()) {
    const std::string now = fileMd5(path);
    // If the checksum of the new copy cannot be computed, the code returns early and the changed
    // or unchanged summary line is not logged.
    if (now.empty()) {
      Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_chk_md5") << path;
      return;
    }
    if (now != md5) {
      Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("new_build_avail");
      newBuildAvailable = true;
    }
  }
  word = newBuildAvailable ? "changed" : "didn't change";
  Log(Log::LEVEL_INFO, true) << "ProductInf3FileGuard destroyed. Build " << word;
}
