#pragma once
// A package of the product's extension catalogue.  Its code, display name and
// download address live in the property map.

#include <string>

#include "packages/Package.h"

class ExtCatalogPackage : public Package {
 public:
  ExtCatalogPackage(const std::string& name, const std::string& versionText);
  ~ExtCatalogPackage() override;

  void setCode(const std::string& code) { setProperty("EXT_CODE", code); }
  std::string getCode() const { return getProperty("EXT_CODE"); }
  void setDisplayName(const std::string& text) { setProperty("EXT_DISPLAY_NAME", text); }
  void setDownloadUrl(const std::string& url) { setProperty("EXT_DOWNLOAD_URL", url); }
  std::string getDownloadUrl() const { return getProperty("EXT_DOWNLOAD_URL"); }
};
