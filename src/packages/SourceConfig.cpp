/*
 * Registers the listed packages in the repository under this source. On the full read it marks
 * every package of this source except extensions as removed, and purges them once if any were
 * marked.
 */
#include "packages/SourceConfig.h"

#include "packages/Package.h"
#include "packages/Repository.h"

SourceConfig::SourceConfig(Repository* repository) : Source(repository) {}

SourceConfig::~SourceConfig() = default;

void SourceConfig::addPackage(Package* package) { repository->addPackage(package, this); }

void SourceConfig::doGetFull() {
  bool dropped = false;
  for (Package* p : repository->getPackages()) {
    if (p->getSource() != this || p->getType() == Package::TYPE_EXTENSION) continue;
    p->setType(Package::TYPE_REMOVED);
    dropped = true;
  }
  if (dropped) repository->purgeRemovedPackages();
}
