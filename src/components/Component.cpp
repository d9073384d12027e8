/*
 * Holds a component's description data; the deb/rpm tests look at the type of its first package
 * only, so a component that mixes package kinds is judged by that one.
 */
#include "components/Component.h"

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "packages/DebPackage.h"
#include "packages/RPMPackage.h"

Component::Component(const std::string& name, const std::string& description, const std::string& environment,
                     const std::vector<KeypackagesSet>& keypackages)
    : name(name), description(description), environment(environment), keypackages(keypackages) {}

const Package* Component::firstPackage() const {
  // A component with no packages raises a repository error naming it, instead of giving neither
  // answer.
  if (packages.empty()) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_empty_comp") % name;
  return packages.front();
}

bool Component::isDebian() const { return dynamic_cast<const DebPackage*>(firstPackage()) != nullptr; }

bool Component::isRPM() const { return dynamic_cast<const RPMPackage*>(firstPackage()) != nullptr; }
