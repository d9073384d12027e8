#pragma once
// Work mode 1: one straight pass from the catalogue to the installed
// packages and patches, or to the report that the query command asks for.
// Also the helpers that the wizard and the web interface share with it.

#include <memory>
#include <set>
#include <string>

class BuildManager;
class ComponentManager;
class Installer;
class Repository;
class SourceManager;
class SystemSpecificConfigurator;

namespace driver {

// Runs the command line's request; returns after an installation or
// patching, ends in an exit after a report, raises every refusal.
void work_noninteractive();

// The configurator's installer, else the rpm installer when the base
// component is an rpm component, else null.  The caller owns the result.
std::unique_ptr<Installer> create_installer(Repository* repository, ComponentManager* components,
                                            SystemSpecificConfigurator* configurator, SourceManager* sources);

// The configurator's check message, kept for the process after the first call.
std::string get_sysconf_warning(SystemSpecificConfigurator* configurator);
// Forgets the kept check message (the configurator factory does, when the
// configuration it chooses changes).
void forget_sysconf_warning();

// Requests the installation of an installation type's components.
void select_components_by_installation_type(ComponentManager* components, const std::string& typeName,
                                            const std::string& productId);

// The products of the selected releases that are neither updated nor upgraded.
std::set<std::string> get_not_upgraded_product_ids(const BuildManager* catalogue);

}  // namespace driver
