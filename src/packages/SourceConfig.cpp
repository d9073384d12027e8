#include "packages/SourceConfig.h"

#include "packages/Repository.h"

SourceConfig::SourceConfig(Repository* repository) : Source(repository) {}

SourceConfig::~SourceConfig() = default;

void SourceConfig::addPackage(Package* package) { repository->addPackage(package, this); }
