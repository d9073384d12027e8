/*
 * Reads a local directory of .rpm files as a package source in two passes. The brief pass lists
 * the files with find and runs an rpm query on each. Package::createFromCache parses that query's
 * output as a cache record. The full pass then has every package of this source read its own
 * header. A single failing file aborts the whole brief pass.
 */
#include "packages/SourceDirectory.h"

#include <memory>
#include <vector>

#include "foundation/CommandOutput.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/SystemCmd.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "progress/Progress.h"

namespace {

// Prints one cache record per queried file. The F line holds a fixed placeholder, because
// setFileName replaces it with the real path.
const char* const kQueryCommand =
    "rpm -qp --queryformat 'F:dummy_filename_in_SourceDirectory.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\nV:%{VERSION}"
    "\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\nX:\\n' ";

}  // namespace

SourceDirectory::SourceDirectory(Repository* repository, const std::string& directory)
    : Source(repository), directory(directory) {}

SourceDirectory::~SourceDirectory() = default;

void SourceDirectory::doGetBrief() {
  const std::string title = Messages::getMessage("read_dir_pkglist") + directory;
  Progress().step("read_dir_pkglist", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  if (!fileops::exists(directory))
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_open_missingdir") % directory;

  // find prints one path per line; a file name with a line break in it
  // would be read as two names, so such names are left out.
  std::vector<std::string> paths = getCommandOutput(
      "find " + shellQuotePath(directory) + " -type f -name '*.rpm' ! -name '*\n*'", "");
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    try {
      // The "-- " ends rpm's options, so a path that begins with '-' is still read as a file.
      SystemCmd cmd(kQueryCommand + std::string("-- ") + shellQuotePath(path), SystemCmd::read, true);
      int lineNumber = 0;
      std::unique_ptr<Package> package(Package::createFromCache(cmd.handle, lineNumber));
      package->setFileName(path);
      package->setType(Package::TYPE_UPDATE);
      // The repository takes ownership only once the package is complete; until then the
      // unique_ptr frees it if an exception is thrown.
      repository->addPackage(package.release(), this);
    } catch (const error& e) {
      passCancellation();
      Log(Log::LEVEL_NOTABLE, true) << e.text();
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_pkgread") % path;
    }
  }
}

void SourceDirectory::doGetFull() {
  const std::string title = (formatMessage("read_dir_pkginfo") % directory).str();
  Progress().step("read_dir_pkginfo", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  for (Package* p : repository->getPackages())
    if (p->getSource() == this) p->readInfo();
}
