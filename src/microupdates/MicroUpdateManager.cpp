/*
 * Collects the patches offered by the patch catalogues that loaded builds name, keeping one
 * PatchSet per product id and version text, ordered by patch version. It decides which patches are
 * due by checking each one against the installed-patches database and the two force flags.
 * parseUrl fetches and reads a catalogue, turning each package child into an MUEntityFile or
 * MUEntityCmd item. accept is the single selection walk; needsPatch, isPatchUnsafe and
 * markComponentsWithMicroUpdates differ only in the visitor they pass to it. The destructor and
 * cleanInstalledMUDB write the database back through the MUInstalledDB singleton.
 */
#include "microupdates/MicroUpdateManager.h"

#include <tinyxml.h>

#include "catalogue/Build.h"
#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "microupdates/MUEntityCmd.h"
#include "microupdates/MUEntityFile.h"
#include "microupdates/MUInstalledDB.h"

// ---- patch sets ----

bool MicroUpdateManager::PatchSet::insert(const MUPatchPtr& patch) {
  // Kept sorted by a linear walk: Version is no strict weak order.
  auto at = patches.begin();
  // Example: with versions 1 and 3 held, inserting 2 walks past 1 (it compares below) and stops at
  // 3 (it compares above). The second loop finds no equal version from 3 on, and 2 goes in before
  // 3.
  for (; at != patches.end(); ++at) {
    const int c = (*at)->getVersion().compare(&patch->getVersion());
    if (c == 0) return false;
    if (c > 0) break;
  }
  // An equal version lying past the stopping point is still caught, because the early break does
  // not prove that none follows.
  for (auto rest = at; rest != patches.end(); ++rest)
    if ((*rest)->getVersion() == patch->getVersion()) return false;
  patches.insert(at, patch);
  return true;
}

// Only records which reasons were met; the patch and component are ignored, and no later visit
// clears a flag.
void MicroUpdateManager::PatchesCheck::visit(const MUPatchPtr&, KwComponent&, AcceptReason reason) {
  switch (reason) {
    case REASON_NOT_INSTALLED:
      newPatch = true;
      break;
    case REASON_FORCE_REINSTALL:
      forcedPatch = true;
      break;
    case REASON_REINSTALL_OLD:
      oldPatch = true;
      break;
  }
}

// ---- the manager ----

MicroUpdateManager::MicroUpdateManager(FileFetcher& f, ComponentManager* components)
    : fetcher(&f),
      itemFetcher(f),
      patchingProgress(std::make_shared<ProgressCounter>(0)),
      downloadProgress(std::make_shared<ProgressCounter>(0)),
      componentManager(components) {
  // setForceReinstall receives true here, so the option turns on force_old as well as
  // force_reinstall.
  if (Options::get().reinstallPatch) setForceReinstall(true);
}

MicroUpdateManager::~MicroUpdateManager() {
  Log(Log::LEVEL_DEBUG, true) << "MicroUpdateManager::~MicroUpdateManager entry";
  try {
    // Everything is caught and only logged, so no exception leaves the destructor.
    MUInstalledDB::instance().flush();
  } catch (const error& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Error: failed to read or save microupdates.xml: " << e.text();
  } catch (const xmlbind::err& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Error: failed to read or save microupdates.xml: " << e.text;
  } catch (...) {
    Log(Log::LEVEL_NOTABLE, true) << "Error: failed to read or save microupdates.xml: "
                                  << "unexpected error";
  }
}

MicroUpdateManager::PatchSet MicroUpdateManager::getPatches(const std::string& id, const std::string& version) const {
  for (const ProductPatches& p : products)
    if (p.productId == id && p.productVersion == version) return p.patches;
  return PatchSet();
}

MUPatchPtr MicroUpdateManager::getLatestPatch(const std::string& id, const std::string& version) const {
  for (const ProductPatches& p : products)
    if (p.productId == id && p.productVersion == version) return p.patches.last();
  return MUPatchPtr();
}

void MicroUpdateManager::setForceReinstall(bool old) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: set force reinstall patches flag" << (old ? " (force_old)" : "");
  // force_old only ever turns on; a later call with false keeps an earlier true.
  force_old = force_old || old;
  force_reinstall = true;
}

MicroUpdateManager::ProductPatches& MicroUpdateManager::findOrAddProduct(const std::string& id,
                                                                         const std::string& version) {
  for (ProductPatches& p : products)
    if (p.productId == id && p.productVersion == version) return p;
  // push_back may move the vector's elements, so a reference from an earlier call must not be kept
  // across this one.
  products.push_back(ProductPatches{id, version, PatchSet()});
  return products.back();
}

KwComponent* MicroUpdateManager::baseComponentOf(const std::string& productId) const {
  // An empty tree is the component manager's own error.
  if (componentManager->topNodes.empty()) return componentManager->getBaseComponent(productId);
  // Only top nodes that are KwComponents are checked; the product counts as present when any of
  // them carries its id.
  bool present = false;
  for (const KwCompNodePtr& node : componentManager->topNodes) {
    auto* component = dynamic_cast<KwComponent*>(node.get());
    if (component && component->getProductId() == productId) present = true;
  }
  return present ? componentManager->getBaseComponent(productId) : nullptr;
}

// ---- reading patch catalogues ----

void MicroUpdateManager::parseBuildPatches(const std::shared_ptr<Build>& build) {
  if (!build) return;
  // Each path is read on its own, and a catalogue failing with error is logged by parseUrl and
  // passed over.
  for (const std::string& path : build->patches) parseUrl(build, path);
}

bool MicroUpdateManager::productMatchesBuild(const xmlbind::Element& product, const Build& build, std::string& id,
                                             std::string& version) const {
  // id and version are filled before the test so the caller can name them in its skip message even
  // on a mismatch.
  id = product.attribute("id");
  version = product.attribute("version");
  const std::shared_ptr<Release>& release = build.getRelease();
  if (!release || !release->product || id != release->product->id) return false;
  // The id must equal the build's product id as text, while the version is compared as a Version,
  // so spellings that Version treats as equal still match.
  return Version(version) == release->version;
}

void MicroUpdateManager::parseUrl(const std::shared_ptr<Build>& build, const std::string& path) {
  Log(Log::LEVEL_DEBUG, true) << "MicroUpdateManager::parseUrl: " << path;
  try {
    const std::string local = fetcher->getFile(path, std::string(), std::string());
    xmlbind::Document doc(local, FileFetcher::documentLimit());
    TiXmlElement* root = doc.RootElement();
    if (!root) throw xmlbind::err(doc.ErrorId(), doc.ErrorDesc());
    // The catch below takes only error, so a document with another root leaves parseUrl as
    // xmlbind::err.
    if (std::string(root->Value()) != "patches") throw xmlbind::err(1, "Root element name not match");

    // Item file names are resolved against the catalogue's directory; for dir/cat.xml the prefix
    // becomes dir/.
    std::string::size_type slash = path.rfind('/');
    std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash);
    prefix = fileops::append_if_missing(prefix, '/');

    for (xmlbind::Element product = xmlbind::Element(root).firstChild("product"); product;
         product = product.nextSibling()) {
      std::string id;
      std::string version;
      if (!productMatchesBuild(product, *build, id, version)) {
        Log(Log::LEVEL_INFO, true) << "Skipping the patch from " << path << " for " << id << " version " << version
                                   << " because it is incompatible with " << *build;
        continue;
      }
      for (xmlbind::Element p = product.firstChild("patch"); p; p = p.nextSibling()) {
        auto patch = std::make_shared<MUPatch>(id, version, p.attribute("version"), p.attribute("timestamp"),
                                               parseBool(p.attribute("security")), parseBool(p.attribute("forced")),
                                               p.attribute("type"));
        // Items are parsed before the patch joins the set, so a patch whose items fail is never
        // offered; patches already read from the same catalogue stay.
        parsePatchItems(patch, p, prefix);
        // A patch whose version is already held is dropped without a message, and the first one
        // read stays.
        findOrAddProduct(id, version).patches.insert(patch);
      }
    }
  } catch (const error& e) {
    passCancellation();
    std::string text = e.text();
    // One trailing newline is trimmed so the log line ends cleanly.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    Log(Log::LEVEL_CONSOLE, true) << "Unable to process patch config: " << path << ": " << text;
  }
}

void MicroUpdateManager::parsePatchItems(const MUPatchPtr& patch, const xmlbind::Element& element,
                                         const std::string& prefix) {
  // A patch element with no child at all yields a patch with no items; once it has any child, a
  // package element is required.
  if (!element.element->FirstChild()) return;
  xmlbind::Element package = element.firstChild("package");
  if (!package) throw internalError("MicroUpdateManager", 200);
  for (xmlbind::Element item = package.firstChild(); item; item = item.nextSibling()) {
    try {
      const std::string kind = item.tag();
      if (kind == "file") {
        parse_file_entity(patch, item, prefix);
      } else if (kind == "shell") {
        patch->addEntity(std::make_shared<MUEntityCmd>(patchingProgress, item.attribute("cmd")));
      } else {
        // Caught just below, so this error also gets the position line.
        throw error(error::CLASS_REPOSITORY, 1, 1, 3) << "Unsupported item type: " << kind << " " << item.position();
      }
    } catch (error& e) {
      e.addLine(error::CLASS_REPOSITORY, 1, 1, 3) << "Failed to parse the patch file at " << item.position();
      throw;
    } catch (...) {
      // Anything that is not an error is turned into one, so callers only ever see error from
      // here.
      passCancellation();
      throw error(error::CLASS_REPOSITORY, 1, 1, 3) << "Failed to parse the patch file at " << item.position();
    }
  }
}

void MicroUpdateManager::parse_file_entity(const MUPatchPtr& patch, const xmlbind::Element& file,
                                           const std::string& prefix) {
  const std::string md5 = file.attribute("md5");
  // Every file item needs a checksum; an empty md5 ends the reading of the whole catalogue.
  if (md5.empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << "parse error: attribute 'md5' is empty at "
                                                  << " (line " << file.row() << " column " << file.column() << ")";
  const std::string name = file.attribute("name");
  // The source is the catalogue directory plus name; every item shares the manager's item fetcher
  // and progress counters.
  auto item = std::make_shared<MUEntityFile>(&itemFetcher, prefix + name, file.attribute("target"), md5,
                                             parseBool(file.attribute("create_new")), patchingProgress,
                                             downloadProgress);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: parse_file_entity: " << name;
  if (xmlbind::Element permissions = file.firstChild("permissions")) parsePermissions(*item, permissions);
  patch->addEntity(item);
}

void MicroUpdateManager::parsePermissions(MUEntityFile& item, const xmlbind::Element& permissions) const {
  std::string owner;
  std::string group;
  int setMask = 0;
  int clearMask = 0;
  // Only the exact texts "true" and "false" count; a missing or other value puts the bit in
  // neither mask.
  auto flag = [&](const xmlbind::Element& e, const char* name, int bit) {
    const std::string value = e.attribute(name);
    if (value == "true") setMask |= bit;
    if (value == "false") clearMask |= bit;
  };
  // Bits follow the usual octal file mode: user read="true" write="false" puts 0400 into setMask
  // and 0200 into clearMask.
  flag(permissions, "sticky", 01000);
  if (xmlbind::Element user = permissions.firstChild("user")) {
    owner = user.attribute("name");
    flag(user, "read", 0400);
    flag(user, "write", 0200);
    flag(user, "exec", 0100);
    flag(user, "suid", 04000);
  }
  if (xmlbind::Element g = permissions.firstChild("group")) {
    group = g.attribute("name");
    flag(g, "read", 040);
    flag(g, "write", 020);
    flag(g, "exec", 010);
    flag(g, "suid", 02000);
  }
  if (xmlbind::Element others = permissions.firstChild("others")) {
    flag(others, "read", 04);
    flag(others, "write", 02);
    flag(others, "exec", 01);
  }
  item.setPermissions(owner, group, setMask, clearMask);
}

// ---- choosing due patches ----

void MicroUpdateManager::accept(Visitor& visitor, const std::string& productId) const {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::accept entry: iterate patches";
  MUInstalledDB& db = MUInstalledDB::instance();
  for (const ProductPatches& entry : products) {
    // An empty productId selects every product.
    if (!productId.empty() && productId != entry.productId) continue;
    KwComponent* base = baseComponentOf(entry.productId);
    if (!base) {
      Log(Log::LEVEL_DEBUG, true) << "Skipping installation of patches for the product " << entry.productId << "-"
                                  << entry.productVersion << " because components for this product is not loaded.";
      continue;
    }
    const Version& releaseVersion = base->build->getRelease()->version;
    // Components loaded for another release version of the product leave its patches undue.
    if (!(releaseVersion == Version(entry.productVersion))) {
      Log(Log::LEVEL_INFO, true) << "Skip patches for product " << entry.productId << "-" << entry.productVersion
                                 << " because loaded components for release version " << releaseVersion.toString();
      continue;
    }
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::accept: iterate patches for " << entry.productId << "-"
                                << entry.productVersion;
    // parseUrl files each patch under its own id and version and never leaves an entry empty;
    // these checks stop the walk with an internal error otherwise.
    if (entry.patches.empty()) throw internalError("MicroUpdateManager", 367);
    for (const MUPatchPtr& patch : entry.patches) {
      if (patch->getProductId() != entry.productId) throw internalError("MicroUpdateManager", 374);
      if (patch->getProductVersion() != entry.productVersion) throw internalError("MicroUpdateManager", 375);
    }

    for (const MUPatchPtr& patch : entry.patches) {
      AcceptReason reason;
      // A patch the database neither holds nor has gone past is always handed on; the held one
      // needs force_reinstall; an older one also needs force_old.
      if (!db.isInstalledOrNewer(*patch)) {
        reason = REASON_NOT_INSTALLED;
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: patch " << *patch << " not installed, accept.";
      } else if (!force_reinstall) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: patch " << *patch << " is already installed, skip it.";
        continue;
      } else if (db.isInstalled(*patch)) {
        reason = REASON_FORCE_REINSTALL;
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: accept patch " << *patch << " because force_reinstall.";
      } else if (!force_old) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: patch " << *patch << " is older than already installed, skip it";
        continue;
      } else {
        reason = REASON_REINSTALL_OLD;
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: accept patch " << *patch
                                    << " because --reinstall-patch forces reinstallation of old patches";
      }
      // Only logged: a non-empty patch before the last is still handed on, in order.
      if (patch->hasItems() && patch != entry.patches.last()) {
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: Warning: product " << entry.productId << "-" << entry.productVersion
                                    << " contains non-empty patch " << patch->getVersion().getEpochVersion()
                                    << " that is not last "
                                    << "(among " << entry.patches.size() << " patches). Will process it anyway.";
      }
      visitor.visit(patch, *base, reason);
    }
  }
}

bool MicroUpdateManager::needsPatch(const std::string& productId) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::needsPatch entry";
  PatchesCheck check;
  accept(check, productId);
  // True when the walk handed on any patch at all, for any reason.
  const bool answer = check.newPatch || check.forcedPatch || check.oldPatch;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::needsPatch(" << productId << "): exited with "
                              << (answer ? "true" : "false");
  return answer;
}

bool MicroUpdateManager::isPatchUnsafe() {
  const bool saved = force_old;
  // force_old is raised for this walk only and restored on every exit. Old patches still reach the
  // visitor only when force_reinstall is on, because without it they are skipped before force_old
  // is read.
  force_old = true;
  PatchesCheck check;
  try {
    accept(check, std::string());
  } catch (...) {
    force_old = saved;
    throw;
  }
  force_old = saved;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::isPatchUnsafe: exited with "
                              << (check.oldPatch ? "true" : "false");
  return check.oldPatch;
}

namespace {

class Mark : public MicroUpdateManager::Visitor {
 public:
  void visit(const MUPatchPtr&, KwComponent& component, MicroUpdateManager::AcceptReason) override {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::markComponentsWithMicroUpdates: mark "
                                << component.getFullName();
    // The base component of a product with due patches is marked once per due patch.
    component.setMicroUpdateAvailable();
  }
};

// Registers the selected releases that are the installed ones, and forgets
// the products of selected releases of which nothing is installed any more
// (the run removed the whole product).
class V : public BuildManager::Visitor {
 public:
  void visit(std::shared_ptr<Release> release) override {
    // Unselected releases are left alone in the database.
    if (!release->selected) return;
    if (release->installedVersion.empty() && release->product) {
      // The product test guards the id lookup; a release without a product falls through to the
      // current-release check.
      MUInstalledDB::instance().dropProduct(release->product->id);
      return;
    }
    if (!release->isCurrent()) return;
    // Registers the release's version text as the installed version of the product.
    MUInstalledDB::instance().addProduct(release->product->id, release->version.version);
  }
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}
};

}  // namespace

void MicroUpdateManager::markComponentsWithMicroUpdates() const {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::markComponentsWithMicroUpdates entry";
  if (products.empty()) Log(Log::LEVEL_DEBUG, true) << "No any patches";
  Mark mark;
  accept(mark, std::string());
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: MicroUpdateManager::markComponentsWithMicroUpdates exit";
}

void MicroUpdateManager::cleanInstalledMUDB(const BuildManager* buildManager) {
  V registrar;
  buildManager->accept(registrar);
  // Written at once, instead of waiting for the manager's destructor.
  MUInstalledDB::instance().flush();
}
