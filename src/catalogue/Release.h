#pragma once
// A release of a product in the catalogue; always held through shared
// pointers and told apart by object identity.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildList.h"
#include "catalogue/Product.h"
#include "catalogue/ReleaseTiers.h"
#include "packages/Version.h"

class Opsys;
class Repository;

class Release {
 public:
  enum State { NOT_CHECKED = 0, NOT_ACTUAL = 1, ACTUAL = 2 };
  enum UpdateMode : int32_t { NOT_CALCULATED = 0, INSTALL = 1, UPDATE = 2, UPGRADE = 3, UP2DATE = 4 };
  // Bits of the display hide policy: the contexts it applies to and the
  // conditions under which it hides the release.
  enum HideTags : int32_t {
    HIDE_CLI = 1,
    HIDE_WEB = 2,
    HIDE_INTERACTIVE = 3,
    HIDE_QUERY = 4,
    HIDE_OTHER = 8,
    HIDE_ALL = 15,
    HIDE_FILTERED = 0x100,
    HIDE_NONFILTERED = 0x200,
    HIDE_AUTOASSIGNED = 0x400,
    HIDE_INANYCASE = 0x700
  };

  // A release known only by its display name (progress bookkeeping); it has
  // no product and the version "0".
  explicit Release(const std::string& name);
  // A release of the catalogue; an empty version text fails as Version does.
  Release(const ProductPtr& product, const std::string& id, const std::string& name, const std::string& codename,
          const std::string& versionText, const std::string& upgradeAllowedFromText);
  virtual ~Release();

  const ProductPtr& prod() const { return product; }
  // The name, or the id for a release without a name.
  const std::string& getDisplayName() const { return name.empty() ? id : name; }

  void addBuild(const std::shared_ptr<Build>& build);
  std::shared_ptr<Build> findBuildByConfig(const std::string& fileName) const { return builds.findByConfig(fileName); }
  // Whether the other release's product is one this release's product cannot
  // be installed with (only this product's list is read).
  bool isIncompatibleWith(const Release& other) const;

  // True when the product's installed version is this release's version.
  // The state must have been calculated.
  bool isCurrent() const;
  // True when the release can be installed here.  The state must have been calculated.
  bool isActual() const;
  // "install", "update", "upgrade" or "up2date" ("update" for the installed
  // release while a newer component build or a micro-update is available).
  std::string getUpdateModeName() const;
  // As getUpdateModeName, but a move from another version is always "upgrade".
  std::string getUpdateKind() const;
  // The update mode of an actual release; an internal error otherwise.
  UpdateMode getUpdateMode() const;

  // The product's installed version (epoch and version part) after the first
  // key package, group by group, that the repository knows in any version;
  // "" when none is known.  After a change of packages (afterChange) the
  // repository may still list what the change removed: then an installed
  // package counts only when the package database still has that version.
  std::string calculate_current_release(Repository* repository, bool afterChange = false) const;
  // Sets installedVersion, state and (for an actual release) updateMode from
  // the repository as it is now and the detected operating system.
  void calculateState(Repository* repository, bool afterChange = false);

  // "" for the current release, else the caution text.
  std::string getCaution() const;
  // "currently installed" for the current release, else the tier label the
  // filter gave, else the joined tiers.
  std::string getTierLabel() const;
  // The details text with its message references resolved.
  std::string getDetailsText() const;
  // Display contexts of isVisibleFor.
  enum DisplayContext { CONTEXT_WIZARD = 1, CONTEXT_WEB = 2, CONTEXT_QUERY = 4 };
  // Whether the hide policy lets the release show in the context; the current
  // release always shows.
  bool isVisibleFor(int context) const;
  // 2 with a newer component build, 1 with a micro-update, else 0.
  int getUpdatesAvailability() const;

  // The best build for the system (BuildList::getBestBuild), logged; empty when none.
  std::shared_ptr<Build> SelectBestBuild(const Opsys& os) const;
  // Whether the best build for the system exists and is not deprecated.
  bool hasUsableBuildFor(const Opsys& os) const;

  // Marks on the current release while it is the installed one (UP2DATE);
  // they change nothing on any other release.
  void markMicroUpdateAvailable();
  void markComponentUpdateAvailable();
  // Records a component of the current release that is available but not installed.
  void addNotInstalledComponent(const std::string& componentName);

  // Releases of other products that suit this one best: product id to
  // version text, several per product in file order.
  std::multimap<std::string, std::string> bestWith;
  ProductPtr product;
  std::string id;
  // The display name.
  std::string name;
  std::string codename;
  Version version;
  Version upgradeAllowedFrom;
  // Details text or link; may hold "[key]" references to message texts.
  std::string detailsUrl;
  std::string whpApiVersion;
  std::string dispatcherApiVersion;
  State state = NOT_CHECKED;
  UpdateMode updateMode = NOT_CALCULATED;
  // Epoch and version part of the installed product version; "" when not installed.
  std::string installedVersion;
  // Shown before the release is chosen.
  std::string caution;
  BuildList builds;
  bool selected = false;
  ReleaseTiers tiers;
  // The tier the release is shown under, set by the tier filter.
  std::string tierLabel;
  int32_t hideTags = 0;
  std::vector<std::string> notInstalledComponents;
  bool componentUpdateAvailable = false;
  bool microUpdateAvailable = false;

 private:
  std::string modeName(bool kind) const;
  bool isInstalledRelease() const;
  void checkStateKnown() const;
};

typedef std::shared_ptr<Release> ReleasePtr;
