#pragma once
// Work mode 0, the wizard: a page loop from the welcome page through the
// releases, installation types, components, disk space, component settings
// and package list to the installation.  Each page prepares its objects
// again only when an earlier answer changed; a page with nothing to show
// passes the direction of travel on.  Every way out gives the package
// manager's configuration back (unless --skip-cleanup) and the objects go
// in a fixed order.

#include <functional>
#include <memory>
#include <string>

class ComponentManager;
class DlgMaker;
class Installer;
class Repository;
class SourceManager;
class SystemSpecificConfigurator;

namespace driver {

// Where the wizard gets its configurator and its installer; tests put
// recording ones in.
struct WizardParts {
  std::function<std::unique_ptr<SystemSpecificConfigurator>(Repository*, const std::string& source,
                                                            ComponentManager*, SourceManager*)>
      configurator;
  std::function<std::unique_ptr<Installer>(Repository*, ComponentManager*, SystemSpecificConfigurator*,
                                           SourceManager*)>
      installer;
  // The system's factories.
  WizardParts();
};

// Returns after the installation, when nothing is left to install, when the
// user quits and when he declines to go on after a failed host-name check;
// raises an error otherwise (reported through the error report unless the
// run was interrupted or the user stopped it, and the status marked failed).
void work_interactive(DlgMaker& maker, const WizardParts& parts = WizardParts());

}  // namespace driver
