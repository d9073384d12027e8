/*
 * Reads the installed packages listed in a cache file at the given path into the repository as
 * system packages, appending any duplicates. If the file cannot be opened, read or closed, the
 * cause is logged and a system error naming the path is thrown.
 */
#include "packages/SourceSysCache.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "packages/Repository.h"

SourceSysCache::SourceSysCache(Repository* repository, const std::string& path) : Source(repository), path(path) {}

SourceSysCache::~SourceSysCache() = default;

void SourceSysCache::doGetBrief() {
  FILE* file = std::fopen(path.c_str(), "re");
  if (!file) {
    // Saved at once, because the logging and formatting below may change errno.
    int e = errno;
    Log(Log::LEVEL_NOTABLE, true) << (formatMessage("err_syscache_open") % path).str() << ": " << std::strerror(e);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_syscache_open") % path;
  }
  try {
    repository->addFromCache(file, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, this);
  } catch (const error& e) {
    // Closed before anything else in the handler, so that the handle is released whatever follows.
    std::fclose(file);
    passCancellation();
    Log(Log::LEVEL_NOTABLE, true) << "Error: " << e.text();
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_syscache_read") % path;
  }
  // A failed close is reported as a read error too.
  if (std::fclose(file) != 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_syscache_read") % path;
}
