/*
 * Prints one line per build of every selected release: the operating system label, right-aligned,
 * then the base name of the build's description file. XML output is refused before anything is
 * written.
 */
#include "report/OSListReporter.h"

#include "catalogue/BuildManager.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "report/TextColumns.h"

OSListReporter::OSListReporter(checked_pointer<const BuildManager> buildManager)
    : Reporter(0, std::string(), ""), buildManager_(buildManager) {}

OSListReporter::~OSListReporter() = default;

std::ostream& OSListReporter::put(std::ostream& out) const {
  if (xmlOutput) throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_src_xmlblist");
  for (const ReleasePtr& release : buildManager_->releases) {
    if (!release->selected) continue;
    for (const BuildPtr& build : release->builds)
      out << columns::right(build->osVendor + build->osVersion + ": ", 15) << fileops::basename(build->config) << "\n";
  }
  return out;
}
