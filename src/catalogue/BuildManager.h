#pragma once
// The product catalogue of a run: every release of every product, in
// catalogue order, and the addons.  Walked by visitors (accept) and asked by
// the queries below, which all go through the releases in order and compare
// ids exactly.
//
// The catalogue readers append releases and addons in file order (addRelease,
// addAddon); afterwards the release filters only remove releases and the
// selection sets and clears their `selected` flags.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Addon.h"
#include "catalogue/Build.h"
#include "catalogue/Release.h"

// The id of the main product.
extern const char* const defaultProductId;  // "korvu"

class FileFetcher;
class Repository;
class TiXmlElement;
namespace xmlbind {
class Element;
}

class BuildManager {
 public:
  // Sees every release with its builds, then every addon:
  //   for each release: visit, visitBuild for each of its builds, releaseVisited;
  //   then visitAddon for each addon.
  // A visitor must not add or remove releases or builds during the walk.
  class Visitor {
   public:
    virtual void visit(std::shared_ptr<Release> release) = 0;
    virtual void releaseVisited(std::shared_ptr<Release> release);
    virtual void visitAddon(const Addon* addon) = 0;
    virtual void visitBuild(const Build* build) = 0;
    virtual ~Visitor();
  };

  typedef std::vector<ReleasePtr> releases_t;
  typedef std::vector<AddonPtr> addons_t;

  // An empty catalogue.
  BuildManager();
  // Reads the whole catalogue through the fetcher: the root file (the given
  // name, or "products.inf3" and then "versions.inf3" when it is empty), each
  // product file and each add-on file.  Throws on any failure but a broken
  // add-on file, which is only logged.
  BuildManager(FileFetcher& fetcher, const std::string& sourceFileName);
  BuildManager(const BuildManager&) = delete;
  BuildManager& operator=(const BuildManager&) = delete;
  // Releases its releases' builds, which refer back to their releases.
  virtual ~BuildManager();

  // Appends in catalogue order (the readers' way of filling the catalogue).
  void addRelease(const ReleasePtr& release);
  void addAddon(const AddonPtr& addon);

  void accept(Visitor& visitor) const;

  void unselectAllReleases();
  void unselectProductReleases(const std::string& productId);

  // The first release with that id; empty when none.
  ReleasePtr getRelease(const std::string& id) const;
  // The first release of the product whose version equals the text's (by
  // version comparison, so "1.0" finds "1.0-0"); empty when none, also for a
  // text that is no version.
  ReleasePtr getRelease(const std::string& productId, const std::string& version) const;
  // The id of the product's release with the highest version above "0"; of
  // equal versions the first wins; "" when none.
  std::string getLatestReleaseId(const std::string& productId) const;
  // The product of the product's first release; empty when it has none.
  ProductPtr getProduct(const std::string& productId) const;
  bool isProductSelected(const std::string& productId) const;
  // Of the product's first selected release: its id, and its version part
  // (no epoch, no release part); "" when none is selected.
  std::string getSelectedReleaseId(const std::string& productId) const;
  std::string getSelectedReleaseVersion(const std::string& productId) const;
  // Ids of every selected release, in catalogue order.
  std::vector<std::string> getSelectedReleaseIds() const;
  // Takes the release out of the list (the others keep their order); a
  // release that is not in it changes nothing.
  void removeRelease(const std::weak_ptr<Release>& release);

  // Release state: every release's calculateState, in order.  The queries
  // below need the states computed.  afterChange: the packages were just
  // changed, the installed state is taken from the package database (see
  // Release::calculate_current_release).
  void calculateReleasesState(Repository* repository, bool afterChange = false);
  // The id of the product's first current release; "" when none.
  std::string getCurrentReleaseId(const std::string& productId) const;
  // The version part (no epoch, no release part) of that release; "" when none.
  std::string getCurrentReleaseVersion(const std::string& productId) const;
  // The installed version of the product, as its first actual release with
  // an installed version has it; "" when none.
  std::string getInstalledVersion(const std::string& productId) const;
  // The product id of every current release, in catalogue order.
  std::vector<std::string> getInstalledProductIds() const;

  // Filters; each needs the states computed and keeps the order of the
  // releases it leaves.
  // Fills upgradeWarnings: upgrades the tiers cannot reach from an installed
  // version, and unsupported server systems.  Removes nothing.
  void getUpgradeWarnings(const std::list<std::string>& tiers);
  // Removes the releases that are not actual, then those of products that
  // cannot be installed beside an installed product (declared by either side).
  void removeNotActualReleases();
  // Removes the clean-installation releases of products hidden for it.
  void removeReleasesHiddenForCleanInstall();
  // Keeps per product the first release of each requested tier (and labels
  // it), the current release and the releases named in `keep`; an empty tier
  // list changes nothing.
  void cropReleasesByTags(const std::list<std::string>& tiers, const std::list<std::string>& keep);

  // Selection.  Selects the releases of the product (of the whole catalogue
  // for an empty product id) whose id is releaseId and deselects its others;
  // a user error when the product or the release is not there.
  void selectRelease(const std::string& productId, const std::string& releaseId);
  // Without any current release, selects the main product's latest release.
  void selectDefaultProductRelease();

  releases_t releases;
  addons_t addons;
  // The catalogue file being read, for the readers' error positions.
  std::string currentFile;
  // The source's directory as error texts show it (user information masked).
  std::string sourceLocation;
  // Computed by the release filter.
  std::vector<std::string> upgradeWarnings;

 private:
  // Releases the filters took out: their builds still point at them, so the
  // destructor breaks those cycles too.
  releases_t dropped;

  // One product or add-on row of the root file.
  struct CatalogueEntry {
    std::string id;
    std::string name;
    std::string reference;
    bool hiddenToInstall = false;
    bool lazy = false;
    std::vector<std::string> incompatibleWith;
  };
  typedef std::vector<CatalogueEntry> entries_t;

  ReleasePtr firstSelected(const std::string& productId) const;

  void readCatalogue(FileFetcher& fetcher, const std::string& sourceFileName);
  entries_t parseVendors(const xmlbind::Element& root, entries_t& addonRows);
  void parseIncompatibleWith(const xmlbind::Element& product, CatalogueEntry& row);
  void parseProductFile(const CatalogueEntry& row, const std::string& path);
  int parseReleases(const xmlbind::Element& root, const ProductPtr& product, const std::string& directory);
  void parseRelease(const xmlbind::Element& element, const ProductPtr& product, const std::string& directory);
  BuildPtr parseBuild(const xmlbind::Element& element, const ReleasePtr& release, const std::string& directory);
  void parseBestWith(const xmlbind::Element& element, Release& release);
  void parseAddon(const CatalogueEntry& row, const std::string& path);
  void loadSingleBuild(const std::string& path);

 public:
  // The display hide mask of a "hide_tags" text.
  static int32_t parseHideTags(const std::string& text);
};

// The names of the current releases of the list, in order.
std::vector<std::string> getCurrentReleaseNames(const BuildManager::releases_t& releases);
