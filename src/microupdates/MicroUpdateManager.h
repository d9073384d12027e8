#pragma once
// The micro-updates of one run: the patches that the patch catalogues of the
// loaded builds offer per product version, which of them are due on this
// server, and applying them after the packages of the run are installed.
//
// A patch catalogue ("patches" root) lists per product id and version the
// patches and their items:
//
//   <patches>
//     <product id="korvu" version="1.0">
//       <patch version="2" timestamp="..." security="true" forced="false" type="...">
//         <package>
//           <shell cmd="..."/>
//           <file name="relative/to/the/catalogue" target="/abs/path" md5="..." create_new="false">
//             <permissions sticky="false">
//               <user name="root" read="true" write="true" exec="false" suid="false"/>
//               <group name="root" read="true" write="false" exec="false" suid="false"/>
//               <others read="false" write="false" exec="false"/>
//             </permissions>
//           </file>
//         </package>
//       </patch>
//     </product>
//   </patches>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FileFetcher.h"
#include "foundation/ProgressValueRender.h"
#include "microupdates/MUPatch.h"
#include "foundation/xmlbind.h"

class Build;
class BuildManager;
class ComponentManager;
class Installer;
class KwComponent;
class MUEntityFile;
class Repository;

class MicroUpdateManager {
 public:
  // Why the selection walk hands a patch on.
  enum AcceptReason { REASON_NOT_INSTALLED = 0, REASON_FORCE_REINSTALL = 1, REASON_REINSTALL_OLD = 2 };

  // The patches of one product version, oldest first; two patches of one
  // version are one element (the one added first stays).
  class PatchSet {
   public:
    using const_iterator = std::vector<MUPatchPtr>::const_iterator;
    // False when a patch of that version is already held.
    bool insert(const MUPatchPtr& patch);
    const_iterator begin() const { return patches.begin(); }
    const_iterator end() const { return patches.end(); }
    size_t size() const { return patches.size(); }
    bool empty() const { return patches.empty(); }
    const MUPatchPtr& last() const { return patches.back(); }

   private:
    std::vector<MUPatchPtr> patches;
  };

  struct ProductPatches {
    std::string productId;
    std::string productVersion;  // as the catalogue writes it
    PatchSet patches;
  };

  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void visit(const MUPatchPtr& patch, KwComponent& baseComponent, AcceptReason reason) = 0;
  };

  // Which kinds of due patches a walk met.
  class PatchesCheck : public Visitor {
   public:
    void visit(const MUPatchPtr& patch, KwComponent& baseComponent, AcceptReason reason) override;
    bool newPatch = false;
    bool forcedPatch = false;
    bool oldPatch = false;
  };

  // Keeps the fetcher's address (catalogues) and a copy of it (item files).
  MicroUpdateManager(FileFetcher& fetcher, ComponentManager* componentManager);
  MicroUpdateManager(const MicroUpdateManager&) = delete;
  MicroUpdateManager& operator=(const MicroUpdateManager&) = delete;
  // Flushes the installed-patches record; nothing is thrown.
  ~MicroUpdateManager();

  // Reads every patch catalogue the build names, keeping the patches of the
  // build's own product version.  A catalogue that cannot be fetched or holds
  // a bad patch is logged and passed over; one that is not a patch catalogue
  // at all raises xmlbind::err.
  void parseBuildPatches(const std::shared_ptr<Build>& build);
  void parseUrl(const std::shared_ptr<Build>& build, const std::string& path);

  // The patches of the product version, compared as texts; empty when none.
  PatchSet getPatches(const std::string& productId, const std::string& productVersion) const;
  MUPatchPtr getLatestPatch(const std::string& productId, const std::string& productVersion) const;

  // Also hands on installed patches (and, with `old`, older ones) from now on.
  void setForceReinstall(bool old);

  // Hands every due patch of the product (of every product for "") to the
  // visitor, oldest first.
  void accept(Visitor& visitor, const std::string& productId) const;
  bool needsPatch(const std::string& productId);
  // Whether a forced run would put back a patch older than the installed one.
  bool isPatchUnsafe();
  void markComponentsWithMicroUpdates() const;
  // Registers every selected release that is the installed one and flushes.
  void cleanInstalledMUDB(const BuildManager* buildManager);

  // Applies the due patches of the installed, up-to-date products after the
  // packages of the run; true when a product was patched.
  bool installPatches(Installer* installer, Repository* repository);
  void apply(const Installer* installer, const Repository* repository, const std::string& productId);

  const std::vector<ProductPatches>& getProducts() const { return products; }
  bool isForceReinstall() const { return force_reinstall; }
  bool isForceOld() const { return force_old; }

 private:
  bool productMatchesBuild(const xmlbind::Element& product, const Build& build, std::string& id,
                           std::string& version) const;
  void parsePatchItems(const MUPatchPtr& patch, const xmlbind::Element& patchElement, const std::string& prefix);
  void parse_file_entity(const MUPatchPtr& patch, const xmlbind::Element& fileElement, const std::string& prefix);
  void parsePermissions(MUEntityFile& item, const xmlbind::Element& permissions) const;
  ProductPatches& findOrAddProduct(const std::string& id, const std::string& version);
  // The product's base component; null when the tree holds none of the product.
  KwComponent* baseComponentOf(const std::string& productId) const;
  void runPostPatchActions(const ProductPatches& entry, const std::shared_ptr<Build>& build);
  void restartProductService();

  FileFetcher* fetcher;
  FileFetcher itemFetcher;
  ProgressCounterPtr patchingProgress;
  ProgressCounterPtr downloadProgress;
  ComponentManager* componentManager;
  std::vector<ProductPatches> products;
  bool force_reinstall = false;
  bool force_old = false;
};
