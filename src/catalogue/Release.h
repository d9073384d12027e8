#pragma once
// A release of a product in the catalogue; always held through shared
// pointers and told apart by object identity.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/Product.h"
#include "packages/Version.h"

class Release {
 public:
  enum State { NOT_CHECKED = 0, NOT_ACTUAL = 1, ACTUAL = 2 };
  enum UpdateMode { NOT_CALCULATED = 0, INSTALL = 1, UPDATE = 2, UPGRADE = 3, UP2DATE = 4 };

  // A release known only by its display name (progress bookkeeping); it has
  // no product and the version "0".
  explicit Release(const std::string& name);
  // A release of the catalogue; an empty version text fails as Version does.
  Release(const ProductPtr& product, const std::string& id, const std::string& name, const std::string& codename,
          const std::string& versionText, const std::string& upgradeAllowedFromText);
  virtual ~Release();

  const ProductPtr& prod() const { return product; }

  // True when the product's installed version is this release's version.
  // The state must have been calculated.
  bool isCurrent() const;

  // Marks on the current release while it is the installed one (UP2DATE);
  // they change nothing on any other release.
  void markMicroUpdateAvailable();
  void markComponentUpdateAvailable();
  // Records a component of the current release that is available but not installed.
  void addNotInstalledComponent(const std::string& componentName);

  ProductPtr product;
  std::string id;
  // The display name.
  std::string name;
  std::string codename;
  Version version;
  Version upgradeAllowedFrom;
  State state = NOT_CHECKED;
  UpdateMode updateMode = NOT_CALCULATED;
  // Epoch and version part of the installed product version; "" when not installed.
  std::string installedVersion;
  std::vector<std::string> notInstalledComponents;
  bool componentUpdateAvailable = false;
  bool microUpdateAvailable = false;

 private:
  bool isInstalledRelease() const;
};
