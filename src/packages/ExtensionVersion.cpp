/*
 * Drives the extension tool through a shell command line for three jobs: reading an installed
 * package's version from its XML answer, uninstalling by code, and installing from a download
 * address. runExtensionTool is the one place where a command is built. The list functions pick
 * packages out of a package list and call the single-package ones, which log failures as warnings
 * instead of throwing.
 */
#include "packages/ExtensionVersion.h"

#include <tinyxml.h>

#include <sstream>

#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/Repository.h"

std::string extensionToolPath = "/usr/local/zoq/bin/extension";

namespace {

// Runs the tool with one option and one argument; the exit status.  The tool
// is not known to take "--", so a value from the catalogue that would read as
// one of its options is refused and counts as a failed run.
int runExtensionTool(const std::string& option, const std::string& argument, std::ostringstream& out,
                     std::ostringstream& err) {
  // The check runs before any command is built: the refusal text goes to err and status 1 comes
  // back, so callers log it like any failed run.
  if (!argument.empty() && argument[0] == '-') {
    err << "refused to pass '" << argument << "' to the extension tool: it begins with '-'";
    return 1;
  }
  // Only the argument and the tool path are quoted; the option is always one of this file's own
  // literals.
  return executeCommand("KORVU_INTERNAL_PHP_EXEC=1 " + shellQuote(extensionToolPath) + " " + option + " " +
                            shellQuote(argument),
                        false, false, &out, &err);
}

// Only feeds the debug log lines: each package printed with a trailing blank, or "(empty)".
std::string listText(const std::vector<const Package*>& list) {
  if (list.empty()) return "(empty)";
  std::ostringstream text;
  for (const Package* p : list) {
    p->print(text);
    text << " ";
  }
  return text.str();
}

}  // namespace

std::string getExtensionPackageVersion(const ExtCatalogPackage& package) {
  std::ostringstream out, err;
  const int status = runExtensionTool("--get-xml-info", package.getCode(), out, err);
  // A failed run yields "" after a warning that carries the tool's error output.
  if (status != 0) {
    Log(Log::LEVEL_NOTABLE, true) << "WARNING failed to detect extension package '" << package.getName()
                 << "' version: " << err.str();
    return "";
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG detect extension package " << package.getName() << " version: " << out.str();
  TiXmlDocument document;
  // Unparseable output or a missing attribute also yields "", which looks the same to the caller
  // as a failed run.
  const TiXmlElement* root = xmlbind::parseChecked(document, out.str()) ? document.RootElement() : nullptr;
  const char* version = root ? root->Attribute("fullVersion") : nullptr;
  return version ? version : "";
}

std::string getExtensionPackageVersion(const ExtCatalogPackage* package) {
  return package ? getExtensionPackageVersion(*package) : std::string();
}

// Removers are dummy-type packages with at least one obsolete. Only the first obsolete's name is
// looked up among the installed packages.
void removeExtensionPackages(checked_pointer<Repository> repository, const cpkgs_t& packages) {
  std::vector<const Package*> removers;
  for (const Package* p : packages)
    if (p->getType() == Package::TYPE_DUMMY && p->getObsolete(0)) removers.push_back(p);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG remove extension packages: " << listText(removers);
  for (const Package* remover : removers) {
    const std::string name = remover->getObsolete(0)->getName();
    const Package* installed = repository->findInstalledPackage(StringPool::intern(name));
    // An installed package that is not an extension package, or that is not found, becomes null
    // here, and removeExtensionPackage then does nothing.
    removeExtensionPackage(repository, dynamic_cast<const ExtCatalogPackage*>(installed));
  }
}

void removeExtensionPackage(checked_pointer<Repository>, const ExtCatalogPackage* package) {
  if (!package) return;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG uninstalling extension package " << package->getName();
  std::ostringstream out, err;
  const int status = runExtensionTool("--uninstall", package->getCode(), out, err);
  if (status != 0)
    Log(Log::LEVEL_NOTABLE, true) << "WARNING failed to remove extension package " << package->getName() << " (" << status
                 << ") : " << err.str();
}

void installExtensionPackages(checked_pointer<Repository> repository, const cpkgs_t& packages) {
  std::vector<const Package*> extensions;
  for (const Package* p : packages) {
    // Skips anything that is not an extension package, and any of system type.
    if (!dynamic_cast<const ExtCatalogPackage*>(p) || p->getType() == Package::TYPE_SYSTEM) continue;
    // Also skips a dummy package that has a require.
    if (p->getType() == Package::TYPE_DUMMY && p->getRequire(0)) continue;
    extensions.push_back(p);
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG install extension packages: " << listText(extensions);
  for (const Package* p : extensions) installExtensionPackage(repository, dynamic_cast<const ExtCatalogPackage*>(p));
}

void installExtensionPackage(checked_pointer<Repository>, const ExtCatalogPackage* package) {
  if (!package) return;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG installing extension package " << package->getName();
  std::ostringstream out, err;
  // Installs from the package's download address as stored in its properties.
  const int status = runExtensionTool("--upgrade-url", package->getDownloadUrl(), out, err);
  if (status != 0)
    Log(Log::LEVEL_NOTABLE, true) << "WARNING failed to install extension package " << package->getName() << " (" << status
                 << ") : " << err.str();
}
