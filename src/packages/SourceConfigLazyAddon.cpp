/*
 * Constructs a config source that keeps only a weak reference to its add-on build.
 */
#include "packages/SourceConfigLazyAddon.h"

SourceConfigLazyAddon::SourceConfigLazyAddon(Repository* repository, const std::shared_ptr<Build>& build)
    : SourceConfig(repository), build(build) {}

SourceConfigLazyAddon::~SourceConfigLazyAddon() = default;
