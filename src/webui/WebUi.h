#pragma once
// Work mode 2, the web interface: the installer's state kept while the
// browser leads.  Each request of the web server process is checked
// against the user's page and recorded; a work phase after it loads,
// resolves, examines, applies settings and starts the installation job.

#include <functional>
#include <memory>

class ComponentManager;
class Installer;
class Repository;
class SourceManager;
class SystemSpecificConfigurator;

namespace driver {

// Returns after "exit"; raises WebUiTransport::timeout after the idle limit
// (while no installation runs) and lets other failures pass.
void web_ui();

// Runs web_ui as the driver's work mode: the idle limit ends it with the
// inactivity line, both ends return normally.
void run_web_ui();

// Makes the installers of the web mode (default driver::create_installer); tests replace it.
typedef std::function<std::unique_ptr<Installer>(Repository*, ComponentManager*, SystemSpecificConfigurator*,
                                                 SourceManager*)>
    installer_maker_t;
extern installer_maker_t webInstallerMaker;

// Seconds "cancel" waits for the installation job to end (20); tests shorten it.
extern int webCancelWaitSeconds;

}  // namespace driver
