/*
 * Asks the extension tool for a package's information as XML and returns the root element's
 * "fullVersion" attribute. A run that throws is logged as a warning with the tool's error output
 * and gives "". A parse error, a missing root and a missing attribute also give "", with no
 * warning.
 */
#include "install/ExtensionVersion.h"

#include <tinyxml.h>

#include <sstream>

#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/error.h"
#include "packages/ExtCatalogPackage.h"

std::string extensionToolPath = "/usr/local/zoq/bin/extension";

std::string getExtensionPackageVersion(const ExtCatalogPackage& package) {
  std::ostringstream out, err;
  try {
    executeCommand("KORVU_INTERNAL_PHP_EXEC=1 " + shellQuote(extensionToolPath) + " --get-xml-info " +
                       shellQuote(package.getCode()),
                   false, true, &out, &err);
  } catch (const error& e) {
    Log(1, true) << "WARNING failed to detect extension package '" << package.getName()
                 << "' version: " << err.str() << e.text();
    return "";
  }
  Log(3, true) << "DEBUG detect extension package " << package.getName() << " version: " << out.str();
  TiXmlDocument document;
  document.Parse(out.str().c_str());
  // A parse error leaves root null, so the lines below give "" without reading a partial tree.
  const TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
  const char* version = root ? root->Attribute("fullVersion") : nullptr;
  return version ? version : "";
}
