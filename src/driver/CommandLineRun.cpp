#include "driver/CommandLineRun.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "catalogue/InstTypes.h"
#include "catalogue/LazyAddonProcessor.h"
#include "catalogue/Release.h"
#include "catalogue/ReleasesCompatibilityChecker.h"
#include "catalogue/UnfinishedInstallations.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/Param.h"
#include "components/ParamManager.h"
#include "driver/Driver.h"
#include "driver/Options.h"
#include "driver/ReleaseSelection.h"
#include "driver/RunSteps.h"
#include "driver/SelfUpgrade.h"
#include "foundation/DiskSpace.h"
#include "foundation/FileFetcher.h"
#include "foundation/HostInfo.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/ComponentsExamine.h"
#include "install/ExamineResultFormatter.h"
#include "install/InstallRPM.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "packages/SourceSysDeb.h"
#include "progress/Feedback.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "progress/StatusServer.h"
#include "report/ComponentsReporter.h"
#include "report/InstallationTypesReporter.h"
#include "report/OSListReporter.h"
#include "report/PackagesReporter.h"
#include "report/ProductsReporter.h"
#include "report/ReleasesReporter.h"
#include "report/Reporter.h"
#include "report/TimeReport.h"
#include "sysconf/ConfiguratorFactory.h"
#include "sysconf/SystemSpecificConfigurator.h"
#include "sysconf/auto_configurator.h"

namespace driver {

namespace {

const char* const kUnit = "CommandLineRun";

[[noreturn]] void printAndSucceed(const Reporter& report) {
  report.put(std::cout);
  exit_with_success();
}

std::string quotedNames(const std::list<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " '" + name + "'";
  return text;
}

std::vector<std::string> asVector(const std::list<std::string>& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

void markNames(ComponentManager& components, const std::string& productId, const std::list<std::string>& names,
               ComponentRequest request) {
  ComponentManager::MarkSpecifiedNamesComponents mark(components, productId, asVector(names), request);
  components.accept(mark);
}

// The installed version of a product, "" when none is installed or when a
// first installation of it was cut short in its package stage (it left the
// key package in: the same release's `install` completes it).
std::string finishedVersion(const BuildManager& catalogue, const std::string& productId) {
  const std::string installed = catalogue.getInstalledVersion(productId);
  if (installed.empty() || UnfinishedInstallations::version(productId) != installed) return installed;
  Log(Log::LEVEL_INFO, true) << "The installation of version " << installed << " of the product '" << productId
                             << "' did not end: it is completed.";
  return std::string();
}

// What the installed versions refuse of the products' requests: `install`
// of an installed product, `upgrade` of one not installed or to the version
// installed, an installation type for an installed product, the custom type
// in the older syntax; and a request without an action.  Judged on the
// catalogue alone, before the package manager is configured.
void refuseByInstalledVersions(const BuildManager& catalogue, const ComponentManager& components) {
  const Options& options = Options::get();
  for (const auto& entry : options.productRequests) {
    const std::string& productId = entry.first;
    const Options::ProductRequest& request = entry.second;
    const std::string installed = catalogue.getInstalledVersion(productId);
    const std::string finished = finishedVersion(catalogue, productId);
    auto alreadyInstalled = [&] {
      return error(error::CLASS_USER, 1, 1, 1)
             << (formatMessage("err_prod_ver_already_installed") % installed % productId);
    };
    if (options.commandKind == Options::CK_INSTALL && !finished.empty()) throw alreadyInstalled();
    if (options.commandKind == Options::CK_UPGRADE) {
      if (installed.empty())
        throw error(error::CLASS_USER, 1, 1, 1) << (formatMessage("err_prod_nocurrent") % productId);
      if (installed == catalogue.getSelectedReleaseVersion(productId)) throw alreadyInstalled();
    }
    if (request.action < Options::PA_INSTALL_EVERYTHING || request.action > Options::PA_COMPONENTS)
      throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_no_command");
    if (request.action == Options::PA_INSTALL_TYPE) {
      if (!finished.empty()) throw error(error::CLASS_USER, 1, 1, 1) << Messages::getMessage("err_no_inst_types");
      const InstallationType& type =
          components.instTypes.getProduct(productId).getInstallationType(request.installationType);
      if (type.kind == InstallationType::CUSTOM && options.command.empty())
        throw error(error::CLASS_USER, 1, 1, 1)
            << Messages::getMessage("err_custom_installation_in_non_interactive_mode");
    }
  }
}

// One product's request of the settings applied to the component tree (its
// refusals judged before, by refuseByInstalledVersions).
void applyProductRequest(ComponentManager& components, const std::string& productId,
                         const Options::ProductRequest& request) {
  Log(Log::LEVEL_DEBUG, true) << "Determining components selection from command line options for product '" << productId
                              << "'";
  switch (request.action) {
    case Options::PA_INSTALL_EVERYTHING:
      Log(Log::LEVEL_DEBUG, true) << "All components selected to install";
      components.setRequestForNodes(components.topNodes.begin(), components.topNodes.end(), REQ_INSTALL, "", false);
      break;
    case Options::PA_REMOVE_EVERYTHING:
      Log(Log::LEVEL_DEBUG, true) << "All components selected to remove";
      components.setRequestForNodes(components.topNodes.begin(), components.topNodes.end(), REQ_REMOVE, "", false);
      break;
    case Options::PA_UPGRADE_INSTALLED: {
      Log(Log::LEVEL_DEBUG, true) << "The following components selected for upgrade: "
                                  << quotedNames(request.componentClasses);
      ComponentManager::MarkComponentsForUpgrade upgrade(asVector(request.componentClasses));
      components.accept(upgrade);
      upgrade.apply(components);
      break;
    }
    case Options::PA_INSTALL_TYPE: {
      Log(Log::LEVEL_DEBUG, true) << "Components from preset '" << request.installationType << "' are selected";
      const InstallationType& type =
          components.instTypes.getProduct(productId).getInstallationType(request.installationType);
      select_components_by_installation_type(&components, type.name, productId);
      if (!request.installComponents.empty() || !request.removeComponents.empty()) {
        markNames(components, productId, request.installComponents, REQ_INSTALL);
        markNames(components, productId, request.removeComponents, REQ_LEAVE);
        ComponentsChangeset changes;
        components.getCurrentChanges(&changes);
        components.resolveAndApply(changes);
      }
      break;
    }
    case Options::PA_COMPONENTS:
      Log(Log::LEVEL_DEBUG, true) << "Components selected for installation: " << quotedNames(request.installComponents);
      markNames(components, productId, request.installComponents, REQ_INSTALL);
      Log(Log::LEVEL_DEBUG, true) << "Components selected for remove: " << quotedNames(request.removeComponents);
      markNames(components, productId, request.removeComponents, REQ_REMOVE);
      break;
    default:
      throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_no_command");
  }
}

// The names of a product's components and radio groups.
class ComponentNames : public ComponentManager::Visitor {
 public:
  explicit ComponentNames(const std::string& productId) : productId(productId) {}
  void visitComponent(KwComponent& component) override {
    if (component.getProductId() == productId) names.insert(component.name);
  }
  void enterRadioGroup(KwRadioGroup& group) override {
    if (group.getProductId() == productId) names.insert(group.name);
  }
  std::set<std::string> names;

 private:
  const std::string productId;
};

// The names of a product's settings, as --options takes them.
class SettingNames : public ParamManager::Visitor {
 public:
  explicit SettingNames(const std::string& productId) : productId(productId) {}
  void visit(const ParamPtr& param) override {
    if (!param->carriesValue()) return;
    for (const KwComponent* c : param->getComponents())
      if (c && c->getProductId() == productId) names.insert(param->getId());
  }
  std::set<std::string> names;

 private:
  const std::string productId;
};

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string joinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

[[noreturn]] void unknownNames(const std::string& releaseId, const std::vector<std::string>& unknown,
                               const std::set<std::string>& valid) {
  throw error(error::CLASS_USER, 1, 1, 1)
      << (formatMessage("err_opt_unknown_names") % releaseId % joinedNames(unknown) %
          joinedNames(std::vector<std::string>(valid.begin(), valid.end())))
             .str();
}

// The command syntax takes only names that the selected release knows: a
// preset, components and radio groups, settings.  Any other name is the
// user's mistake and stops the run before anything changes.  (The older
// syntax, options.ini and the catalogue's own lists keep the log warning:
// peers may pass names that some builds lack.)
void checkNamesOfTheCommand(const BuildManager& catalogue, ComponentManager& components, ParamManager& params) {
  const Options& options = Options::get();
  if (options.command.empty()) return;
  for (const auto& entry : options.productRequests) {
    const std::string& productId = entry.first;
    const Options::ProductRequest& request = entry.second;
    std::string releaseId = productId;
    for (const auto& release : catalogue.releases)
      if (release && release->selected && release->prod() && release->prod()->id == productId) releaseId = release->id;

    if (options.parsedOptions.count("preset") && request.action == Options::PA_INSTALL_TYPE) {
      std::set<std::string> presets;
      bool known = false;
      const auto types = components.instTypes.findProduct(productId);
      if (types != components.instTypes.end())
        for (const InstallationType& type : types->types) {
          presets.insert(type.name);
          known = known || sameIgnoringCase(type.name, request.installationType);
        }
      // No presets at all (an installed product has none to offer): the
      // selection itself says so, with its own message.
      if (!known && !presets.empty()) unknownNames(releaseId, {request.installationType}, presets);
    }

    ComponentNames names(productId);
    components.accept(names);
    std::vector<std::string> unknown;
    for (const auto* list : {&request.installComponents, &request.removeComponents})
      for (const std::string& name : *list)
        if (!names.names.count(name) && std::find(unknown.begin(), unknown.end(), name) == unknown.end())
          unknown.push_back(name);
    if (!unknown.empty()) unknownNames(releaseId, unknown, names.names);

    const auto words = options.parsedOptions.find("options");
    if (words == options.parsedOptions.end()) continue;
    SettingNames settings(productId);
    params.accept(settings);
    for (const std::string& word : words->second.as<std::vector<std::string>>()) {
      // The name as the parser that stored the setting read it.
      std::istringstream in(word);
      std::string name, value;
      if (!Options::readSetting(in, name, value)) continue;
      if (!settings.names.count(name) && std::find(unknown.begin(), unknown.end(), name) == unknown.end())
        unknown.push_back(name);
    }
    if (!unknown.empty()) unknownNames(releaseId, unknown, settings.names);
  }
}

// Calls ACT on each component of a product that NAMES lists and whose
// install mode is MODE.
class NamedComponentsIn : public ComponentManager::Visitor {
 public:
  NamedComponentsIn(const std::string& productId, const std::list<std::string>& names, KwComponent::InstallMode mode,
                    std::function<void(KwComponent&)> act)
      : productId(productId), names(names.begin(), names.end()), mode(mode), act(std::move(act)) {}
  void visitComponent(KwComponent& component) override {
    if (component.getProductId() == productId && names.count(component.name) && component.getInstallMode() == mode)
      act(component);
  }

 private:
  const std::string productId;
  const std::set<std::string> names;
  const KwComponent::InstallMode mode;
  const std::function<void(KwComponent&)> act;
};

// A component the user named for installation whose key packages no source
// offers cannot be installed: the run stops before anything changes instead
// of leaving it out and reporting success.  (Components that a preset or a
// dependency brings keep the warning in the log.)
void checkNamedComponentsAvailable(ComponentManager& components) {
  for (const auto& entry : Options::get().productRequests) {
    NamedComponentsIn check(entry.first, entry.second.installComponents, KwComponent::ERROR, [](KwComponent& component) {
      std::vector<std::string> keys;
      component.getKeyPackageNames(keys);
      {
        Log log(Log::LEVEL_NOTABLE, true);
        log << "Component " << component.getFullName() << " named for installation: no source offers its key packages:";
        for (const std::string& key : keys) log << " '" << key << "'";
      }
      throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_comp_notavail") % component.getFullName();
    });
    components.accept(check);
  }
}

// Marks the components named for removal whose package dpkg holds broken
// (left unpacked or half-configured by a failed run): they read as not
// installed, yet the removal must take them away.
void markBrokenForRemoval(ComponentManager& components) {
  const Opsys os;
  if (os.vendor() != "Debian" && os.vendor() != "Ubuntu") return;
  for (const auto& entry : Options::get().productRequests) {
    if (entry.second.action != Options::PA_COMPONENTS || entry.second.removeComponents.empty()) continue;
    NamedComponentsIn marker(entry.first, entry.second.removeComponents, KwComponent::NOT_INSTALLED,
                             [](KwComponent& component) {
      std::set<std::string> packages;
      for (const Package* package : component.packages) packages.insert(package->getName());
      std::vector<std::string> keys;
      component.getKeyPackageNames(keys);
      packages.insert(keys.begin(), keys.end());
      for (const std::string& name : packages) {
        const std::string status = SourceSysDeb::brokenStatus(name);
        if (status.empty()) continue;
        Log(Log::LEVEL_INFO, true) << "Component " << component.name << ": the package " << name
                                   << " is broken (" << status << "), it is removed";
        component.brokenPresent = true;
      }
    });
    components.accept(marker);
  }
}

// The packages of the components named for removal that the run takes
// away (packages that a component staying on the system shares are left
// out).
class PackagesNamedForRemoval : public ComponentManager::Visitor {
 public:
  void visitComponent(KwComponent& component) override {
    if (component.isToRemove() ? !named(component) : !component.willRemainInstalled()) return;
    std::set<std::string>& into = component.isToRemove() ? removed : kept;
    for (const Package* package : component.packages) into.insert(package->getName());
    for (const Component::KeypackagesSet& set : component.keypackages)
      for (const std::string& key : set.positive) into.insert(KwComponent::packageNameOf(key));
  }
  std::vector<std::string> names() const {
    std::vector<std::string> list;
    for (const std::string& name : removed)
      if (!kept.count(name)) list.push_back(name);
    return list;
  }

 private:
  static bool named(const KwComponent& component) {
    const auto request = Options::get().productRequests.find(component.getProductId());
    if (request == Options::get().productRequests.end()) return false;
    const std::list<std::string>& names = request->second.removeComponents;
    return std::find(names.begin(), names.end(), component.name) != names.end();
  }
  std::set<std::string> removed, kept;
};

std::vector<std::string> packagesNamedForRemoval(ComponentManager& components) {
  const Opsys os;
  if (os.vendor() != "Debian" && os.vendor() != "Ubuntu") return {};
  PackagesNamedForRemoval packages;
  components.accept(packages);
  return packages.names();
}

// One line for each of the packages that dpkg still holds after the removal.
std::string packagesLeftInstalled(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    const std::string status = SourceSysDeb::presentStatus(name);
    if (status.empty()) continue;
    Log(Log::LEVEL_NOTABLE, true) << "The package " << name << " of a component named for removal is still on the "
                                  << "system: dpkg status '" << status << "'";
    text += (text.empty() ? "" : "\n") + (formatMessage("err_pkg_left_installed") % name % status).str();
  }
  return text;
}

bool anyReleaseCurrent(const BuildManager& catalogue) {
  for (const auto& release : catalogue.releases)
    if (release && release->isCurrent()) return true;
  return false;
}

// The disk-space page: on standard output in text mode; with XML output the
// document must stand alone there, so the page goes to the log.  A file
// system without room for what the run needs stops the run before anything
// changes (--no-space-check skips the check), unless the run only removes
// packages (INSTALLS false): that never needs room, and on a full disk it is
// what frees some.
void checkDiskSpace(const std::map<std::string, uint64_t>& required, bool installs) {
  std::ostringstream page;
  diskSpacePage(required, page);
  if (!Reporter::xmlOutput) {
    std::cout << page.str();
    std::cout.flush();
  } else {
    Log(Log::LEVEL_NOTABLE, true) << page.str();
  }
  if (!installs) return;
  std::list<std::string> directories;
  for (const auto& need : required) directories.push_back(need.first);
  std::list<FilesystemSpace> groups;
  groupByFilesystem(directories, groups);
  for (const FilesystemSpace& group : groups) {
    uint64_t sum = 0;
    for (const std::string& dir : group.directories) sum += required.at(dir);
    if (group.free >= sum || group.directories.empty()) continue;
    std::ostringstream megabytes;
    megabytes.setf(std::ios::fixed);
    megabytes.precision(2);
    megabytes << static_cast<double>(sum - group.free) / 1024.0;
    throw error(error::CLASS_USER, 1, 1, 1)
        << (formatMessage("err_no_diskspace") % group.directories.front() % megabytes.str());
  }
}

// Runs a step that may find the catalogue demanding another program
// version: then the demanded version replaces this process.
template <class Step>
void withSelfUpgrade(const Step& step) {
  try {
    step();
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    SelfUpgrade::get_new_version(Options::get().source);
    SelfUpgrade::restart(Options::argv);
  }
}

}  // namespace

std::unique_ptr<Installer> create_installer(Repository* repository, ComponentManager* components,
                                            SystemSpecificConfigurator* configurator, SourceManager* sources) {
  (void)sources;
  if (configurator) {
    std::unique_ptr<Installer> installer = configurator->createInstaller(components);
    if (installer) return installer;
  }
  KwComponent* base = components->getBaseComponent("");
  if (base && base->isRPM()) return std::make_unique<InstallRPM>(repository, components, configurator);
  return nullptr;
}

std::string get_sysconf_warning(SystemSpecificConfigurator* configurator) {
  std::optional<std::string>& kept = kept_sysconf_warning();
  if (!kept) kept = configurator->checkConfiguration();
  return *kept;
}

void forget_sysconf_warning() { kept_sysconf_warning().reset(); }

void select_components_by_installation_type(ComponentManager* components, const std::string& typeName,
                                            const std::string& productId) {
  Log(Log::LEVEL_INFO, true) << "Select components by installation type: product = " << productId
                             << ", installation type = " << typeName;
  const ProductInstTypes& product = components->instTypes.getProduct(productId);
  const InstallationType& type = product.getInstallationType(typeName);
  if (type.kind == InstallationType::FULL) {
    components->setRequestForNodes(components->topNodes.begin(), components->topNodes.end(), REQ_INSTALL, "",
                                   false);
  } else if (type.kind == InstallationType::CUSTOM) {
    const std::vector<std::string> names =
        product.types.empty() ? std::vector<std::string>() : product.types.front().components;
    if (names.empty()) {
      components->changeComponentRequest(components->getBaseComponent(productId), REQ_INSTALL);
    } else {
      ComponentManager::MarkSpecifiedNamesComponents mark(*components, productId, names, REQ_INSTALL);
      components->accept(mark);
    }
  } else {
    ComponentManager::MarkSpecifiedNamesComponents mark(*components, productId, type.components, REQ_INSTALL);
    components->accept(mark);
  }
}

std::set<std::string> get_not_upgraded_product_ids(const BuildManager* catalogue) {
  KW_CHECK(catalogue != nullptr, kUnit);
  std::set<std::string> ids;
  for (const auto& release : catalogue->releases) {
    if (!release || !release->selected || !release->prod()) continue;
    const Release::UpdateMode mode = release->getUpdateMode();
    if (mode != Release::UPDATE && mode != Release::UPGRADE) ids.insert(release->prod()->id);
  }
  return ids;
}

// The run of the command; NAMED gets the packages of the components named
// for removal once the selection is made.
namespace {

void runCommand(std::vector<std::string>& named) {
  Options& options = Options::get();
  Progress progress;
  startStatusServer();

  switch (options.queryCommand) {
    case Options::QC_ENABLE_FEEDBACK:
      Feedback::set_enabled(true);
      exit_with_success();
    case Options::QC_DISABLE_FEEDBACK:
      Feedback::set_enabled(false);
      exit_with_success();
    case Options::QC_SET_FEEDBACK_PRODUCT:
      Feedback::set_product(options.feedbackProduct);
      exit_with_success();
    case Options::QC_SET_FEEDBACK_GROUP_ID:
      Feedback::set_group_id(options.feedbackGroupId);
      exit_with_success();
    default:
      break;
  }
  Feedback::set_default_consent();

  try {
    checkHostname();
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_CONSOLE, true) << (formatMessage("ignored_hostname_chk") % e.text()).str();
    setEnv("KORVU_DISABLE_HOSTNAME_CHECKING", "1");
  }

  // Owned for the run; destroyed in reverse order, the configuration holder
  // (which restores the package manager) before the sources it names.
  Repository repository;
  set_up_system_source(&repository, true);
  ReportError::set_source_url(options.source);
  FileFetcher fetcher(SourceUrl::parentPath(options.source), options.target);
  std::unique_ptr<BuildManager> catalogue;
  withSelfUpgrade([&] {
    catalogue = std::make_unique<BuildManager>(fetcher, SourceUrl::lastComponent(options.source));
  });

  repository.getBriefPackagesInfo();
  catalogue->calculateReleasesState(&repository);
  options.interpretSelectors(*catalogue);

  if (options.queryCommand == Options::QC_ALL_RELEASES) {
    catalogue->cropReleasesByTags(std::list<std::string>(), std::list<std::string>());
    printAndSucceed(ReleasesReporter(catalogue.get(), nullptr, ReleasesReporter::LIST));
  }
  if (options.queryCommand == Options::QC_PRODUCTS) {
    catalogue->removeNotActualReleases();
    printAndSucceed(ProductsReporter(catalogue.get()));
  }
  if (options.queryCommand != Options::QC_OPERATING_SYSTEMS) {
    catalogue->removeNotActualReleases();
    catalogue->cropReleasesByTags(options.releaseTiers, options.releaseIds);
  }
  if (options.releaseSelectors.empty())
    throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("releases_no_selected");

  try {
    select_releases_from_options(catalogue.get());
    report_selected_versions(*catalogue);
  } catch (const error&) {
    passCancellation();
    // The release list helps to pick a release; an upgrade of a product that
    // is not installed has nothing to pick from and keeps its own error.
    const bool upgradeOfNothing =
        options.commandKind == Options::CK_UPGRADE && catalogue->getInstalledVersion(options.prod_id_selector).empty();
    if (options.queryCommand == Options::QC_RELEASES && !upgradeOfNothing)
      printAndSucceed(ReleasesReporter(catalogue.get(), nullptr, ReleasesReporter::LIST));
    throw;
  }
  if (options.queryCommand == Options::QC_OPERATING_SYSTEMS) printAndSucceed(OSListReporter(catalogue.get()));

  {
    ReleasesCompatibilityChecker compatibility(*catalogue, repository);
    catalogue->accept(compatibility);
    if (compatibility.isWarning()) Log(Log::LEVEL_CONSOLE, true) << "Warning: " << compatibility.warningText();
    if (compatibility.isError()) throw error(error::CLASS_USER, 1, 1, 1) << compatibility.errorText();
  }

  ComponentManager components;
  SourceManager sources(&repository);
  ParamManager params;
  MicroUpdateManager microUpdates(fetcher, &components);
  std::vector<ProductInf3FileGuardPtr> guards;
  withSelfUpgrade([&] {
    BuildLoader loader(&repository, &components, &fetcher, &sources, &params, &microUpdates, &guards);
    loader.standaloneQuillmarkSelected = catalogue->isProductSelected("quillmark");
    catalogue->accept(loader);
    loader.commit();
  });
  if (options.queryCommand == Options::QC_INSTALL_TYPES) printAndSucceed(InstallationTypesReporter(&components));
  // A name the release does not know, or a request the installed versions
  // refuse, stops the run before the package manager is configured (an
  // architecture registered, keys imported, indexes refreshed); the queries
  // below take no names and no requests.
  if (options.queryCommand != Options::QC_COMPONENTS && options.queryCommand != Options::QC_RELEASES &&
      options.queryCommand != Options::QC_CHECK_UPDATES) {
    checkNamesOfTheCommand(*catalogue, components, params);
    refuseByInstalledVersions(*catalogue, components);
  }

  sources.addExtCatalogSource(&components);
  sources.addAdditionalSources(options.additionalSources, options.target);

  auto_configurator holder(create_system_configurator(&repository, options.source, &components, &sources),
                            !options.skipCleanup);
  holder->configureSystem();
  mark_component_states(repository, components, holder.get(), microUpdates);

  if (options.queryCommand == Options::QC_COMPONENTS) {
    if (options.showOptions) params.load();
    printAndSucceed(ComponentsReporter(catalogue.get(), &components, &params));
  }
  if (options.queryCommand == Options::QC_RELEASES)
    printAndSucceed(ReleasesReporter(catalogue.get(), &microUpdates, ReleasesReporter::LIST));
  if (options.queryCommand == Options::QC_CHECK_UPDATES)
    printAndSucceed(ReleasesReporter(catalogue.get(), &microUpdates, ReleasesReporter::UPDATE_CHECK));

  // Again on the tree as this system offers it: a radio group reduced to
  // one member takes the group's name, and switches the installed member
  // does not allow are gone.
  checkNamesOfTheCommand(*catalogue, components, params);
  markBrokenForRemoval(components);
  checkNamedComponentsAvailable(components);
  for (const auto& entry : options.productRequests)  // a map: ascending product ids
    applyProductRequest(components, entry.first, entry.second);
  for (const std::string& name : options.removePackages)
    components.packageRemovers.push_back(repository.addRemoverFor(name));

  ComponentsChangeset changes;
  components.getCurrentChanges(&changes);
  {
    ComponentManager::MarkNeedForChecked needs(&components);
    components.accept(needs);
  }
  {
    LazyAddonProcessor lazy(&repository, &fetcher, &sources, holder.get());
    components.accept(lazy);
    lazy.finish();
  }

  ComponentsExamine examine(&components, &fetcher);
  if (!options.skipComponentsCheck && !examine.doPreExamineAndCheckForCriticalIssues())
    throw error(error::CLASS_PACKAGES, 1, 1, 3)
        << Messages::getMessage("examine_unpassed") << "\n"
        << ComponentsExamine::formatResults(ExamineResultFormatter(), examine.preResults);

  params.prepareLoad();
  params.load();
  ReportError::set_selection(catalogue.get(), &components);

  progress.stage(PROGRESS_RESOLV, 3);
  std::unique_ptr<Installer> installer = create_installer(&repository, &components, holder.get(), &sources);
  if (!installer) throw KW_INTERNAL_ERROR(kUnit) << " No installer for the package manager of this system.";
  components.checkRadioGroups(changes);
  named = packagesNamedForRemoval(components);
  const cpkgs_t& packages = installer->resolve();
  ReportError::set_packages(PackagesReporter(&installer->getPackages(), &repository, false));

  if (!packages.empty()) {
    microUpdates.setForceReinstall(false);
    if (!microUpdates.needsPatch("") && microUpdates.isPatchUnsafe() && !options.reinstallPatch && !options.skipPatch) {
      const std::string text =
          Messages::getMessage("warning_old_patch_is_not_reinstalled") + "\n" +
          (formatMessage("warning_old_patch_is_not_reinstalled_non_interactive") %
           (options.command.empty() ? "--reinstall-patch" : "--repatch"))
              .str();
      Reporter(1, text, "").put(std::cout);
      exit_with_error();
    }
  }

  if (options.queryCommand == Options::QC_SHOW_PACKAGES)
    printAndSucceed(PackagesReporter(&packages, &repository, Reporter::xmlOutput));

  if (packages.empty()) {
    if (install_patches_only(microUpdates, installer.get(), &repository)) return;
    if (anyReleaseCurrent(*catalogue)) {
      Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("components_allready_installed");
      return;
    }
    const std::string text = Messages::getMessage("err_no_installed_product");
    Log(Log::LEVEL_CONSOLE, true) << text;
    // The refusal needs its document like every other failure.
    Reporter(1, text, error(error::CLASS_USER, 1, 1, 2).className()).put(std::cout);
    exit_with_error();
  }
  if (options.disableMajorUpdates) {
    Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("major_updates_skipped");
    return;
  }

  installer->checkPackageSet(asVector(options.holdPackages));
  {
    std::vector<Package*> resolved;
    for (const Package* p : packages) resolved.push_back(const_cast<Package*>(p));
    const std::vector<std::string> added = components.needAlsoInstall(resolved);
    if (!added.empty()) {
      Log line(Log::LEVEL_CONSOLE, true);
      line << Messages::getMessage("added_comps_by_deps");
      for (const std::string& name : added) line << " '" << name << "'";
    }
    const std::vector<KwComponent*> removed = components.needAlsoRemove(resolved, repository);
    if (!removed.empty()) {
      std::string text;
      for (const KwComponent* c : removed) text += (text.empty() ? "" : ", ") + c->description + " (" + c->name + ")";
      Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("removed_comps_by_deps") << text;
    }
  }
  if (installer->hasKernelPackages() && !options.allowKernelInstall)
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 2) << Messages::getMessage("err_kern_inst");

  if (options.checkDiskSpace) {
    const std::map<std::string, uint64_t> required = required_disk_space(*installer, components, true);
    if (!required.empty()) checkDiskSpace(required, installer->installsPackages());
  }

  install_and_patch(*installer, *catalogue, components, repository, microUpdates, params, options.installSystemOnly);
}

}  // namespace

// A removal never ends in success while dpkg still holds a package of a
// component named for removal; a failed run names such packages too.
void work_noninteractive() {
  std::vector<std::string> named;
  try {
    runCommand(named);
  } catch (error& e) {
    const std::string left = packagesLeftInstalled(named);
    if (!left.empty()) e.lines.push_front(left);  // shown after the run's own error
    throw;
  }
  const std::string left = packagesLeftInstalled(named);
  if (!left.empty()) throw error(error::CLASS_PACKAGES, 1, 1, 3) << left;
}

}  // namespace driver
