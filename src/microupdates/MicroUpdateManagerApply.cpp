// Applying the due patches after the packages of a run are installed: three
// passes over the patches, the post-patch actions and the service restart.

#include <memory>

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/Bootstrapper.h"
#include "messages/Messages.h"
#include "microupdates/MUInstalledDB.h"
#include "microupdates/MicroUpdateManager.h"
#include "progress/ProductsProgress.h"

namespace {

// The product's service script; restartProductService runs it with "restart" only when the file
// exists.
const char* const kServiceScript = "/etc/init.d/zoq";

// A patch version goes into the text of a shell command: only the characters
// of version texts may, so that a catalogue cannot change what the command does.
bool safeInCommand(const std::string& text) {
  for (char c : text) {
    // Example: "1:2.0~b" passes, while "2 x" fails on the space, as does any quote, semicolon or
    // slash.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain && c != '.' && c != ':' && c != '_' && c != '+' && c != '~') return false;
  }
  // An empty text is refused too, so the variable is never set to nothing.
  return !text.empty();
}

class Check : public MicroUpdateManager::Visitor {
 public:
  // Check, Prepare and Apply each run one pass of a patch; apply() runs them as three separate
  // walks.
  void visit(const MUPatchPtr& patch, KwComponent&, MicroUpdateManager::AcceptReason) override { patch->check(); }
};

class Prepare : public MicroUpdateManager::Visitor {
 public:
  void visit(const MUPatchPtr& patch, KwComponent&, MicroUpdateManager::AcceptReason) override { patch->prepare(); }
};

class Apply : public MicroUpdateManager::Visitor {
 public:
  void visit(const MUPatchPtr& patch, KwComponent& component, MicroUpdateManager::AcceptReason) override {
    const std::string package = component.name + " patches";
    ProductsProgress* progress = ProductsProgress::instance();
    // The progress object is looked up each time and may be absent; the package name is the base
    // component's name plus " patches".
    if (progress) progress->add_product_package(component.build->getRelease(), package);
    patch->apply();
    progress = ProductsProgress::instance();
    if (progress) progress->set_progress(ProductsProgress::STAGE_INSTALLED, package);
  }
};

}  // namespace

bool MicroUpdateManager::installPatches(Installer* installer, Repository* repository) {
  // The option stops everything here, before any patch is checked or the service is touched.
  if (Options::get().skipPatch) {
    Log(Log::LEVEL_NOTABLE, true) << "Patches will not be installed since --skip-patch option was specified.";
    return false;
  }
  bool patched = false;
  for (const ProductPatches& entry : products) {
    KwComponent* base = baseComponentOf(entry.productId);
    // As in accept, patches of a product version other than the loaded release's are left out.
    if (!base || !(base->build->getRelease()->version == Version(entry.productVersion))) {
      Log(Log::LEVEL_INFO, true) << "Skip patches for product " << entry.productId << "-" << entry.productVersion
                                 << " because components were loaded for other product version or not loaded at all.";
      continue;
    }
    const std::string local = base->getLocalVersion();
    const std::string offered = base->getServerVersion();
    const bool toInstall = base->isToInstall();
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: " << base->name << " v." << local << " was installed, and we "
                                << (toInstall ? "did" : "did not") << " upgrade to v." << offered;

    const bool current = base->build->getRelease()->isCurrent();
    // Up to date means the run installs the base component, or the installed version already
    // equals the offered one.
    const bool upToDate = toInstall || local == offered;
    if (!current || !upToDate || !needsPatch(entry.productId)) {
      // The first failing test picks the logged reason.
      const char* why = !current   ? " will not be installed since the product is not installed."
                        : !upToDate ? " will not be installed since the product is not up-to-date."
                                    : " will not be installed since it is already applied.";
      Log(Log::LEVEL_NOTABLE, true) << "Patch for " << entry.productId << " " << entry.productVersion << why;
      continue;
    }
    Log(Log::LEVEL_NOTABLE, true) << "Patch for " << entry.productId << " " << entry.productVersion
                                  << " will be installed.";
    // The console header is printed once, before the first product is patched.
    if (!patched) Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("process_install_patches");
    apply(installer, repository, entry.productId);
    // Post-patch actions run per product right after its patches, reading the version just
    // recorded as installed.
    runPostPatchActions(entry, base->build);
    patched = true;
  }
  if (patched) {
    // Flushing, the restart and the closing message happen once, and only when some product was
    // patched; an exception from any product skips all three.
    MUInstalledDB::instance().flush();
    restartProductService();
    Log(Log::LEVEL_CONSOLE, true) << "\n" << Messages::getMessage("process_patches_installed");
  }
  return patched;
}

void MicroUpdateManager::apply(const Installer*, const Repository*, const std::string& productId) {
  for (const ProductPatches& entry : products) {
    for (const MUPatchPtr& patch : entry.patches) {
      // Walks every product, not only productId, and warns at most once per product; the patches
      // are still applied.
      if (patch->hasItems() && patch != entry.patches.last()) {
        Log(Log::LEVEL_INFO, true) << "Warning: patch for product " << entry.productId << "-" << entry.productVersion
                                   << " is not cumulative";
        break;
      }
    }
  }
  // Item downloads report to downloadProgress, while the renderer shows patchingProgress, which
  // the items were given at parse time.
  itemFetcher.setProgressRenderer(downloadProgress);
  std::shared_ptr<PatchingProgressRenderer> renderer = PatchingProgressRenderer::create();
  renderer->observe(patchingProgress);

  // Each pass covers every due patch before the next one begins, so a failed check stops the run
  // before anything is fetched, and a failed fetch stops it before anything is applied.
  Check check;
  accept(check, productId);
  Prepare prepare;
  accept(prepare, productId);
  Apply applying;
  accept(applying, productId);
  renderer->finish();
}

void MicroUpdateManager::runPostPatchActions(const ProductPatches& entry, const std::shared_ptr<Build>& build) {
  const std::shared_ptr<Release>& release = build->getRelease();
  // The lookup keys on the release's version text, not the catalogue's spelling of it.
  const MUInstalledDB::PatchRecord* last =
      MUInstalledDB::instance().getLastInstalledPatch(entry.productId, release->version.version);
  std::string value;
  if (!last) {
    Log(Log::LEVEL_INFO, true) << "Warning: apply post-mu actions for product " << entry.productId
                               << " but patch was not found";
  } else {
    value = last->version.getEpochVersion();
    if (!safeInCommand(value)) {
      Log(Log::LEVEL_NOTABLE, true) << "Warning: the version of the last patch of " << entry.productId
                                    << " is not passed to the "
                                    << "post-patch actions: '" << value
                                    << "' holds characters that a version does not hold";
      // Clearing last makes the actions run without the variable instead of with this value.
      last = nullptr;
    }
  }
  const std::vector<std::shared_ptr<Bootstrapper::Action>> actions = build->actions;
  for (const std::shared_ptr<Bootstrapper::Action>& action : actions) {
    if (!action || action->sequence != "post-patch") continue;
    // Each action is cloned, so the variable is set on the copy only and never on the build's
    // stored action.
    std::unique_ptr<Bootstrapper::Action> copy(action->clone());
    if (last) copy->setVariable("$MICROUPDATE_VERSION", value);
    copy->execute();
  }
}

void MicroUpdateManager::restartProductService() {
  if (!fileops::exists(kServiceScript)) return;
  executeCommand(std::string(kServiceScript) + " restart", false, false, nullptr, nullptr);
}
