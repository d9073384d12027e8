/*
 * Turns each extension-catalogue package of the repository for which getExtensionPackageVersion
 * returns a version into a system-type copy at that version, and adds the copies to the repository
 * under this source. installedCopy rebuilds the package from the catalogue entry: provides,
 * architecture, XML element, actions, properties and dependencies, with each dependency passed on
 * as its printed text. The copies are added only after the walk over repository->getPackages() has
 * finished.
 */
#include "packages/SourceSysKorvuExt.h"

#include <memory>
#include <sstream>
#include <vector>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "packages/ExtensionVersion.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/Repository.h"

namespace {

// Dependencies are carried over as their printed text, the form that the copy's add methods take
// here.
std::string textOf(const Dependency& dependency) {
  std::ostringstream text;
  dependency.print(text);
  return text.str();
}

// The installed copy of a catalogue package at the version the tool reported.
ExtCatalogPackage* installedCopy(ExtCatalogPackage& catalogue, const std::string& version) {
  // The copy is owned here until release() hands it to the caller, so an error thrown by any step
  // except the guarded setXml frees it.
  std::unique_ptr<ExtCatalogPackage> copy(new ExtCatalogPackage(catalogue.getName(), version));
  copy->addProvide(copy->getSelfProvide());
  // The catalogue's own self provide is left out, because the copy's own self provide was added
  // just above.
  const Dependency* catalogueSelf = catalogue.getSelfProvide().get();
  for (const auto& provide : catalogue.getProvides())
    if (provide.get() != catalogueSelf) copy->addProvide(textOf(*provide));
  copy->setArch(catalogue.getArch());
  copy->setType(Package::TYPE_SYSTEM);
  try {
    copy->setXml(static_cast<TiXmlElement*>(catalogue.getXml()->Clone()));
  } catch (const error&) {
    // A catalogue package made without an element gives a copy without one.
  }
  // The copy takes the same ActionsSequence pointers, and nothing here duplicates the actions
  // themselves.
  for (ActionsSequence* action : catalogue.getActions()) copy->addAction(action);
  for (const auto& property : catalogue.getProperties()) copy->setProperty(property.first, property.second);
  for (const auto& require : catalogue.getRequires()) copy->addRequire(textOf(*require));
  for (const auto& conflict : catalogue.getConflicts()) copy->addConflict(textOf(*conflict));
  for (const auto& obsolete : catalogue.getObsoletes()) copy->addObsolete(textOf(*obsolete));
  return copy.release();
}

}  // namespace

SourceSysKorvuExt::SourceSysKorvuExt(Repository* repository, ComponentManager* componentManager)
    : Source(repository), componentManager(componentManager) {}

SourceSysKorvuExt::~SourceSysKorvuExt() = default;

void SourceSysKorvuExt::doGetBrief() {
  Log(Log::LEVEL_INFO, true) << "Checking for installed in extension catalog packages";
  if (!componentManager) throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_no_cm");
  // Held here until every copy is made: a failure on the way frees them.
  std::vector<std::unique_ptr<Package>> installed;
  for (Package* package : repository->getPackages()) {
    Log(Log::LEVEL_DEBUG, true) << "debug: SourceSysKorvuExt::doGetBrief: " << package->getName();
    ExtCatalogPackage* extension = dynamic_cast<ExtCatalogPackage*>(package);
    if (!extension) continue;
    const std::string version = getExtensionPackageVersion(*extension);
    // An empty version makes no copy, so the package is not listed as installed.
    if (!version.empty()) installed.emplace_back(installedCopy(*extension, version));
  }
  Log(Log::LEVEL_DEBUG, true) << "debug: SourceSysKorvuExt::doGetBrief: add to repository system packages";
  for (auto& package : installed) repository->addPackage(package.release(), this);
}
