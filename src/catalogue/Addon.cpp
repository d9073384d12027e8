#include "catalogue/Addon.h"

Addon::Addon(const std::string& id, const std::string& name, const std::string& version, bool lazy)
    : id(id), name(name), version(version), lazy(lazy) {}

Addon::~Addon() = default;
