#pragma once
// The installed version of an extension-catalogue package, as the product's
// extension tool reports it.

#include <string>

class ExtCatalogPackage;

// The product's extension tool; "/usr/local/zoq/bin/extension" unless a
// test points it elsewhere.
extern std::string extensionToolPath;

// Runs the tool with "--get-xml-info" and the package's code (with
// KORVU_INTERNAL_PHP_EXEC=1) and gives the "fullVersion" attribute of the
// root element of its XML answer; "" when the tool fails or the answer has
// no version (the failure is logged).
std::string getExtensionPackageVersion(const ExtCatalogPackage& package);
