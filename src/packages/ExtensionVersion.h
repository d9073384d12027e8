#pragma once
// Extension-catalogue packages are installed, removed and asked for their
// version by the product's own extension tool, never by the system package
// manager.  Every value from the catalogue reaches the tool as one quoted
// argument (a value beginning with '-' is refused as a failed run, so it can
// never act as an option of the tool), and KORVU_INTERNAL_PHP_EXEC=1 is set on the tool's command line
// only, never in this process's environment.  A non-zero exit status of the
// tool is a warning; a tool that cannot be started, is killed, exits with 255
// or is cut short by a termination request raises the command's error.

#include <string>

#include "common/checked_pointer.h"
#include "packages/Package.h"

class ExtCatalogPackage;
class Repository;

// The product's extension tool; "/usr/local/zoq/bin/extension" unless a
// test points it elsewhere.
extern std::string extensionToolPath;

// Runs the tool with "--get-xml-info" and the package's code and gives the
// "fullVersion" attribute of the root element of its XML answer; "" when the
// tool exits non-zero (logged) or the answer has no version.
std::string getExtensionPackageVersion(const ExtCatalogPackage& package);
std::string getExtensionPackageVersion(const ExtCatalogPackage* package);

// Uninstalls the installed extension packages that the list's removers remove.
void removeExtensionPackages(checked_pointer<Repository> repository, const cpkgs_t& packages);
// "--uninstall CODE"; null does nothing.
void removeExtensionPackage(checked_pointer<Repository> repository, const ExtCatalogPackage* package);
// Installs the list's extension packages that are not installed yet.
void installExtensionPackages(checked_pointer<Repository> repository, const cpkgs_t& packages);
// "--upgrade-url ADDRESS"; null does nothing.
void installExtensionPackage(checked_pointer<Repository> repository, const ExtCatalogPackage* package);
