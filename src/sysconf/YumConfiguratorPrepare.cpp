// Making sure yum is there and recent enough before it is configured: either
// the least version on CentOS 5 (updated with yum itself), or the minimal
// version a build description names, installed from the yum catalogue it
// names with the installer's own rpm machinery.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/ParamManager.h"
#include "driver/Options.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/SourceUrl.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/InstallRPM.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "packages/SourceSysRPM.h"
#include "packages/Version.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "sysconf/YumConfigurator.h"

namespace {

const char* const yumProgram = "/usr/bin/yum";
const char* const leastYumVersion = "3.2.22";

}  // namespace

void YumConfigurator::prepareYum() {
  // An empty minimal version chooses rule A; otherwise only rule B applies.
  if (checked_pointer<SourceManager>(sourceManager)->yumMinimalVersion.empty()) {
    checkYumVersion();
  } else {
    checkMinimalYumVersion();
  }
  Log(Log::LEVEL_INFO, true) << "Notice: seems yum is ready to use.";
}

void YumConfigurator::checkYumVersion() {
  // A missing yum program raises on every system, before the vendor is looked at.
  if (!fileops::exists(yumProgram))
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_yum_not_found");
  Opsys os;
  if (os.vendor() != "CentOS") return;
  const Version osVersion(os.version());
  // Only CentOS 5.x is checked: "5.4" goes on, while "4.9" and "6.0" return.
  if (osVersion < Version("5.0") || !(osVersion < Version("6.0"))) return;
  const Package* installed = checked_pointer<Repository>(repository)->findInstalledPackage(StringPool::intern("yum"));
  if (!installed) return;
  // Nothing is done when the repository knows no installed yum or its version is at least 3.2.22.
  if (!(*installed->getVersion() < Version(leastYumVersion))) return;
  selfUpdateYum();
  // The repository's record predates the update, so the version is read again; a yum still at e.g.
  // 3.2.19 raises "err_yum_version_unsupported".
  const std::string now = repository->getPkgVersionFromSystemDirectly("yum");
  if (Version(now) < Version(leastYumVersion)) {
    ReportError::Line(2) << "Yum version " << now << " not supported" << std::endl;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_yum_version_unsupported");
  }
}

void YumConfigurator::selfUpdateYum() {
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("process_update_yum");
  // A failed update only warns; the version read after it decides.
  if (executeCommand("yum -y install yum", false, false, nullptr, nullptr, ChildProcess::CANCEL_WAIT) != 0)
    ReportError::Line(2) << "Warning: Attemt to update Yum utility failed.\n";
}

void YumConfigurator::checkMinimalYumVersion() {
  const std::string& minimal = checked_pointer<SourceManager>(sourceManager)->yumMinimalVersion;
  const Package* installed = checked_pointer<Repository>(repository)->findInstalledPackage(StringPool::intern("yum"));
  // E.g. minimal "3.4.3" with yum 3.2.29 installed, or no yum at all, leads to the installation.
  if (installed && !(*installed->getVersion() < Version(minimal))) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: yum version is satisfied to minimal required.";
    return;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: need install/upgrade yum.";
  installYumFromSource();
}

void YumConfigurator::installYumFromSource() {
  Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("process_update_yum");
  // Objects of this installation only; the order of the declarations is the
  // reverse of their destruction order that the sources need (the loader's
  // sources before the repository they fill).
  Repository yumRepository;
  SourceSysRPM system(&yumRepository);
  const std::string source = checked_pointer<SourceManager>(sourceManager)->yumSource;
  // The fetcher is rooted at the parent of the configured yum source, whose last component names
  // the catalogue.
  FileFetcher fetcher(SourceUrl::parentPath(source), Options::get().target);
  BuildManager catalogue(fetcher, SourceUrl::lastComponent(source));
  catalogue.calculateReleasesState(&yumRepository);
  catalogue.removeNotActualReleases();
  // After releases that are no longer current are dropped, the latest release of "yum" is
  // selected.
  catalogue.selectRelease("yum", catalogue.getLatestReleaseId("yum"));

  ComponentManager components;
  SourceManager sources(&yumRepository);
  ParamManager params;
  MicroUpdateManager patches(fetcher, &components);
  std::vector<ProductInf3FileGuardPtr> guards;
  {
    // The loader lives only in this block, so it is destroyed right after its commit and before
    // the component check.
    BuildLoader loader(&yumRepository, &components, &fetcher, &sources, &params, &patches, &guards);
    catalogue.accept(loader);
    loader.commit();
  }
  const std::string title = Messages::getMessage("checking_comps_status");
  Progress().step("checking_comps_status", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  {
    // Installed components are marked before every top node is requested for installation.
    ComponentManager::CheckInstalled check(yumRepository, nullptr);
    components.accept(check);
  }
  components.setRequestForNodes(components.topNodes.begin(), components.topNodes.end(), REQ_INSTALL, "", false);
  InstallRPM installer(&yumRepository, &components, nullptr);
  installer.resolve();
  const std::list<std::string>& held = Options::get().holdPackages;
  // The run's held packages are passed to the package-set check before installing.
  installer.checkPackageSet(std::vector<std::string>(held.begin(), held.end()));
  installer.install(false);
  Log(Log::LEVEL_CONSOLE, true) << "Yum was successfully installed/upgraded.";
  // The manager rereads the system's packages so that later work sees the installed yum.
  sourceManager->rereadSystemPackages();
}
