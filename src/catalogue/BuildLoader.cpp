/*
 * Loads each selected release's best build, and each applicable add-on build, into components,
 * registered packages and settings, then turns them into the component tree. BuildManager::accept
 * drives visit and visitAddon. Both read the description through readDescription and then call
 * loadBuild. loadBuild runs loadComponents, registers the description's package lists with the
 * given source, and hands sources and OS settings to the SourceManager. Components gather in
 * `components`, matched by name across all builds, and builds in `loadedBuilds`; commit later
 * groups both. Until commit sets `committed`, the destructor treats the load as failed and removes
 * the settings owned by the gathered components.
 */
#include "catalogue/BuildLoader.h"

#include <set>

#include <boost/algorithm/string/predicate.hpp>

#include "catalogue/Addon.h"
#include "catalogue/InstTypes.h"
#include "catalogue/UnfinishedInstallations.h"
#include "components/ComponentManager.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "components/ParamManager.h"
#include "driver/Options.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/TerminationRequest.h"
#include "foundation/xmlbind.h"
#include "install/Bootstrapper.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceConfig.h"
#include "packages/SourceConfigLazyAddon.h"
#include "packages/SourceManager.h"
#include "packages/Version.h"
#include "progress/Feedback.h"
#include "resolver/PkgManager.h"

namespace {

const char* const includeRecordName = "dummy_component_name_for_include";

// Copies each key-package record into one set, keeping record order; no records give no sets.
std::vector<Component::KeypackagesSet> keySets(const std::vector<BuildInfFile::keyset_t>& records) {
  std::vector<Component::KeypackagesSet> sets;
  for (const auto& r : records) {
    Component::KeypackagesSet set;
    set.positive = r.keypackages;
    set.negative = r.nokeypackages;
    set.keyprovide = r.keyprovides;
    sets.push_back(set);
  }
  return sets;
}

// Gives an empty id when the build has no release or the release has no product, so createGroup
// then looks for components with an empty product id.
std::string productOf(const Build& build) {
  const ReleasePtr& release = build.getRelease();
  return release && release->prod() ? release->prod()->id : std::string();
}

}  // namespace

BuildLoader::BuildLoader(Repository* repository, ComponentManager* componentManager, FileFetcher* fileFetcher,
                         SourceManager* sourceManager, ParamManager* paramManager,
                         MicroUpdateManager* microUpdateManager,
                         std::vector<ProductInf3FileGuardPtr>* descriptionGuards)
    : repository(repository),
      componentManager(componentManager),
      fileFetcher(fileFetcher),
      sourceManager(sourceManager),
      paramManager(paramManager),
      microUpdateManager(microUpdateManager),
      descriptionGuards(descriptionGuards) {
  // The component manager's list owns the source; configSource only borrows its raw pointer, which
  // stays valid while that list holds it.
  auto source = std::make_shared<SourceConfig>(repository);
  componentManager->loadedSources.push_back(source);
  configSource = source.get();
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildLoader::BuildLoader() entry";
}

BuildLoader::~BuildLoader() {
  if (committed) return;
  Log(Log::LEVEL_INFO, true) << "Warning: BuildLoader finish with unsuccess.";
  // The components of an unfinished load go with the loader: their settings
  // must not stay behind in the settings registry, which saves them later.
  std::set<const KwComponent*> dropped;
  // Only the components still in `components` count; components replaced through an include sit in
  // replacedComponents and keep their settings.
  for (const ComponentEntry& entry : components) dropped.insert(entry.component.get());
  if (dropped.empty() || !paramManager) return;
  // A setting is removed when any of its owners is one of this load's components; if getComponents
  // throws, the setting is kept.
  paramManager->params.remove_if([&](const ParamPtr& param) {
    try {
      for (const KwComponent* owner : param->getComponents())
        if (dropped.count(owner)) return true;
    } catch (...) {
    }
    return false;
  });
}

// For "p/r/b" this gives "p/r/"; for "b" it gives "/".
std::string BuildLoader::baseDirectory(const std::string& config) {
  const size_t slash = config.rfind('/');
  if (slash == std::string::npos) return "/";
  return config.substr(0, slash + 1);
}

void BuildLoader::readDescription(const BuildPtr& build) {
  auto guard = std::make_shared<ProductInf3FileGuard>(*fileFetcher, build->config);
  // Appending the guard to the caller's list keeps it alive after this call, while the description
  // is parsed from its local path.
  descriptionGuards->push_back(guard);
  build->description = std::make_shared<BuildInfFile>(guard->localPath, build->config);
}

void BuildLoader::visit(std::shared_ptr<Release> release) {
  // Unselected releases never enter visitedReleases, so no add-on can attach to them.
  if (!release->selected) return;
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildLoader: visit release " << release->id;
    visitedReleases.push_back(release);
    const Opsys os;
    BuildPtr build = release->SelectBestBuild(os);
    if (!build) {
      Log(Log::LEVEL_NOTABLE, true) << "unable to find suitable to installation build from release " << release->id;
      throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_rel_notsupp");
    }
    // This check has its own user error code (1,1,1), apart from the no-build case (1,1,2).
    if (!build->isCompatible(os)) {
      Log(Log::LEVEL_NOTABLE, true) << "This build is not compatible with current OS: Current OS is " << os
                                    << "\n but this build for " << *build;
      throw error(error::CLASS_USER, 1, 1, 1) << Messages::getMessage("err_build_incomp");
    }
    Log(Log::LEVEL_DEBUG, true) << "BuildLoader: load " << *build;
    readDescription(build);
    build->osReleaseName = build->description->os_release_name;
    build->parametersFile = build->description->parameters_file;
    // Each visit overwrites this flag, so the last visited release's description decides what
    // commit passes to Feedback.
    feedbackAllowed = build->description->send_feedback;
    // The installation types of a first installation, and of one that was
    // cut short in its package stage (its next `install` completes it).
    const bool unfinished = release->prod() && !release->installedVersion.empty() &&
                            UnfinishedInstallations::version(release->prod()->id) == release->installedVersion;
    // A complete installation being updated gets no installation types.
    if (release->getUpdateMode() == Release::INSTALL || unfinished) addInstallationTypes(build);
    loadBuild(build, LOAD_RELEASE, configSource);
    // Patches are parsed only after loadBuild has succeeded for this build.
    microUpdateManager->parseBuildPatches(build);
  } catch (const ErrLoadRelease&) {
    throw;
  } catch (const error& e) {
    passCancellation();
    throw ErrLoadRelease(e, release);
  } catch (...) {
    // Any other exception is logged and rethrown unchanged, with no release attached.
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildLoader: release visit failed (throwing an exception).";
    throw;
  }
}

void BuildLoader::visitAddon(const Addon* addon) {
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildLoader: visit addon " << *addon;
    ReleasePtr target;
    // The first visited release the add-on applies to wins, in catalogue order; with none the
    // add-on is skipped without an error.
    for (const ReleasePtr& release : visitedReleases)
      if (addon->applicableTo(*release)) {
        target = release;
        break;
      }
    if (!target) return;
    BuildList builds;
    // Copied into a BuildList so the add-on uses the same best-build choice that BuildList
    // provides.
    builds.assign(addon->builds.begin(), addon->builds.end());
    BuildPtr build = builds.getBestBuild(Opsys());
    // Having no build for this system is not an error: the add-on is just left out.
    if (!build) {
      Log(Log::LEVEL_INFO, true) << "Addon " << *addon << " have no build for current OS";
      return;
    }
    Log(Log::LEVEL_INFO, true) << "Attach addon " << *addon << " to release " << target->getDisplayName();
    build->setParent(target);
    try {
      readDescription(build);
      if (!addon->lazy) {
        loadBuild(build, LOAD_ADDON, configSource);
      } else {
        // The map lookup creates a null entry the first time. A source is made only then and owned
        // by the component manager, so builds with the same seq share one source.
        SourceConfigLazyAddon*& lazy = lazySources[build->getSeq()];
        if (!lazy) {
          auto source = std::make_shared<SourceConfigLazyAddon>(repository, build);
          componentManager->loadedSources.push_back(source);
          lazy = source.get();
        }
        loadBuild(build, LOAD_LAZY_ADDON, lazy);
      }
    } catch (const error& e) {
      passCancellation();
      throw ErrLoadRelease(e, target);
    }
  } catch (...) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildLoader: addon visit failed (throwing an exception).";
    throw;
  }
}

// Moves ownership of each parsed package out of the description into the source, optionally noting
// its raw pointer. It then clears the emptied holders, so a second call on the same list registers
// nothing.
void BuildLoader::registerPackages(BuildInfFile::packages_t& packages, SourceConfig* source,
                                   std::vector<const Package*>* kept) {
  checked_pointer<SourceConfig> checked(source);
  for (auto& p : packages) {
    Package* package = p.release();
    checked->addPackage(package);
    if (kept) kept->push_back(package);
  }
  packages.clear();
}

void BuildLoader::loadBuild(const BuildPtr& build, LoadMode mode, SourceConfig* source) {
  // Components go first: loadComponents moves each component's packages out of the description
  // before the build-level lists below are registered.
  loadComponents(build, mode, source);
  BuildInfFile& d = *build->description;
  Bootstrapper::actions_t actions;
  // The actions are parsed under the id of the build's release, which for an add-on build is the
  // release it was attached to in visitAddon.
  if (d.bootstrapper) Bootstrapper::parseActions(*d.bootstrapper, build->getRelease()->id, actions);
  std::vector<const Package*> bootstrapperPackages;
  registerPackages(d.bootstrapper_packages, source, &bootstrapperPackages);
  build->addPackages(bootstrapperPackages, std::move(actions));
  build->gpgcheck = d.gpgcheck;
  build->gpgPublicKey = d.gpg_public_key;
  // Lazy add-on builds get no package sources from the SourceManager at load.
  if (mode != LOAD_LAZY_ADDON) sourceManager->addBuildSources(*fileFetcher, build);
  applyBuildSettings(build, mode);
  build->uninstallSupport = d.uninstall_support;
  const std::string base = baseDirectory(build->config);
  // Each record is a copy tagged with the build's directory, so the description's own records stay
  // unchanged.
  for (BuildInfFile::examine_t record : d.examines) {
    record[BuildInfFile::EXAMINE_BASE_DIR] = base;
    build->examines.push_back(record);
  }
  // These three lists go only to the source and are tied to no component or build.
  registerPackages(d.update_packages, source);
  registerPackages(d.thirdparty_packages, source);
  registerPackages(d.ext_catalog_packages, source);
}

void BuildLoader::applyBuildSettings(const BuildPtr& build, LoadMode mode) {
  const BuildInfFile& d = *build->description;
  // PkgManager's preferred set is static, so names from every loaded build accumulate there.
  for (const std::string& name : d.preferred_packages) PkgManager::preferredPackages.insert(name);
  // Removable names are only collected here; commit registers a remover for each.
  for (const std::string& name : d.removable_packages) removableNames.insert(name);
  for (const std::string& name : d.force_remove_packages) sourceManager->osSettings->addForceRemovePackage(name);
  const size_t slash = d.config.rfind('/');
  // Config "p/r/x" gives "p/r"; a config without '/' gives "".
  const std::string directory = slash == std::string::npos ? std::string() : d.config.substr(0, slash);
  const std::string firstSource = fileFetcher->sources.empty() ? fileFetcher->mainSource : fileFetcher->sources.front();
  // With first source S, directory "p/r" and updates_dir "u", the archive is "Sp/r/u/ports.tgz"
  // (no separator is added after S). Each build sets it again, so the last loaded build's path
  // stands.
  sourceManager->setPortsArchive(firstSource + directory + "/" + d.updates_dir + "/ports.tgz", "");
  for (const auto& entry : d.port_options) sourceManager->osSettings->setPortOptions(entry.first, entry.second);
  // Only a release build can turn repodata on, and once it is on no later build turns it off.
  if (mode == LOAD_RELEASE && !sourceManager->useRepodata) sourceManager->useRepodata = d.repodata;
  if (d.ob_template_suffix.empty())
    Log(Log::LEVEL_INFO, true) << "Warning: ob_template_suffix is NOT defined in  " << d.config;
  else
    sourceManager->osSettings->setOsTemplateName(d.ob_template_suffix);
  if (!d.yum_source.empty()) {
    const std::string current =
        sourceManager->yumMinimalVersion.empty() ? std::string("0.0.0") : sourceManager->yumMinimalVersion;
    // An unset minimum counts as "0.0.0". A build with "3.2" takes over, a later "3.1" does not,
    // and an equal version keeps the earlier source.
    if (Version(d.yum_minimal_version) > Version(current)) {
      sourceManager->yumMinimalVersion = d.yum_minimal_version;
      sourceManager->yumSource = d.yum_source;
    }
  }
  for (const auto& entry : d.diskspace) componentManager->addDiskSpace(entry.first, entry.second);
}

void BuildLoader::addInstallationTypes(const BuildPtr& build) {
  bool hasFull = false;
  // Description types are added in their order, then "Full" only if no record is named exactly
  // "Full", then "Custom" every time, last.
  for (const BuildInfFile::insttype_t& record : build->description->insttypes) {
    componentManager->instTypes.add(
        *build, InstallationType{record.name, record.description, InstallationType::FROM_DESCRIPTION, record.components});
    if (record.name == "Full") hasFull = true;
  }
  if (!hasFull)
    componentManager->instTypes.add(*build,
                                    InstallationType{"Full", "Install all components.", InstallationType::FULL, {}});
  componentManager->instTypes.add(
      *build, InstallationType{"Custom", "Custom components selection. Recommended only for experienced users.",
                               InstallationType::CUSTOM, {}});
}

void BuildLoader::setObTemplateNames(KwComponent& component, const std::vector<std::string>& names,
                                     const std::string& prefix) {
  // Names given in the record win over a generated one.
  if (!names.empty()) {
    component.obTemplateNames = names;
    return;
  }
  const std::string head = prefix.empty() ? std::string("korvu8") : prefix;
  // With prefix "p", component "base" gives "p" and component "web" gives "p-web"; an empty prefix
  // uses the built-in head instead.
  const std::string name = component.name == "base" ? head : head + "-" + component.name;
  Log(Log::LEVEL_DEBUG, true) << "OB template name for component " << component.name << " was generated: " << name;
  component.obTemplateNames = {name};
}

void BuildLoader::loadComponents(const BuildPtr& build, LoadMode mode, SourceConfig* source) {
  BuildInfFile& d = *build->description;
  Log(Log::LEVEL_DEBUG, true) << "Load components from build " << d.config;
  Log(Log::LEVEL_DEBUG, true) << "Debug: from inf " << d.components.size() << " components";
  for (const auto& record : d.components) Log(Log::LEVEL_DEBUG, true) << record->name;
  const std::string base = baseDirectory(build->config);
  for (const BuildInfFile::component_ptr& recordPtr : d.components) {
    BuildInfFile::component_t& record = *recordPtr;
    if (record.name == includeRecordName) {
      fileFetcher->getFile(record.description);
      throw error() << "  included components inside .build.inf3 temporary not supported";
    }
    // When standalone quillmark is selected, the main product's own "quillmark" component is left
    // out.
    if (standaloneQuillmarkSelected && d.product_id == defaultProductId && record.name == "quillmark") {
      Log(Log::LEVEL_DEBUG, true) << "Skip component " << record.name << " by some hack";
      continue;
    }
    auto existing = components.end();
    // The match is by name only, across every build loaded so far, not per product.
    for (auto it = components.begin(); it != components.end(); ++it)
      if (it->component->name == record.name) {
        existing = it;
        break;
      }
    // A release keeps a component it already has under that name; add-on builds replace it further
    // down.
    if (mode == LOAD_RELEASE && existing != components.end()) {
      Log(Log::LEVEL_INFO, true) << "Skip component " << record.name << " - it is already come from <include> product";
      continue;
    }
    // An environment-incompatible component is dropped before its packages are registered, so
    // those packages stay in the description and reach no source.
    auto component =
        std::make_shared<KwComponent>(build, record.name, record.description, record.environment, keySets(record.keypackages));
    if (mode == LOAD_LAZY_ADDON) component->lazyAddonBuild = build;
    if (!component->isEnvironmentCompatible()) {
      Log(Log::LEVEL_INFO, true) << "Skip component " << record.name << " because incompatible environment";
      continue;
    }
    component->hardwired_with = record.hardwired_with;
    component->requires = record.requires;
    component->conflicts = record.conflicts;
    component->legacy = record.legacy;
    component->component_1 = record.is_component_1;
    component->uninstall_support = record.uninstall_support;
    // Hidden only when the record says so and the show-hidden-components option is off.
    component->hidden = record.hidden && !Options::get().showHiddenComponents;
    component->show_installed_hidden = record.show_installed_hidden;
    // Without an ob_template_suffix, obTemplateNames keeps what the constructor gave it.
    if (!d.ob_template_suffix.empty()) setObTemplateNames(*component, record.obtemplates, d.ob_template_prefix);
    component->portOptions = record.port_options;
    std::vector<const Package*> packages;
    registerPackages(record.packages, source, &packages);
    // The source owns these packages; the component only keeps pointers to them.
    for (const Package* p : packages) component->packages.push_back(const_cast<Package*>(p));
    component->expackages = record.expackages;
    component->rmpackages = record.rmpackages;
    for (BuildInfFile::examine_t examine : record.examines) {
      examine[BuildInfFile::EXAMINE_BASE_DIR] = base;
      component->examine.push_back(examine);
    }
    component->classes.insert(record.classes.begin(), record.classes.end());
    std::vector<const Package*> bootstrapperPackages;
    registerPackages(record.bootstrapper_packages, source, &bootstrapperPackages);
    for (const Package* p : bootstrapperPackages) component->bootstrapperPackages.push_back(const_cast<Package*>(p));
    if (record.bootstrapper) Bootstrapper::parseActions(*record.bootstrapper, record.name, component->actions);
    // The settings are created with this component as owner, which is what the destructor's
    // cleanup matches on.
    if (record.settings) paramManager->createFromNode(component.get(), xmlbind::Element(record.settings.get()));
    component->deny_implicit_removal = record.deny_implicit_removal;
    // A new name is appended in load order; a replaced entry keeps its position and its grouped
    // flag.
    if (existing == components.end()) {
      components.push_back(ComponentEntry{component, false});
    } else {
      Log(Log::LEVEL_INFO, true) << "Overwrite component " << record.name << " with component from <include>";
      // Settings made for the replaced component still name it: it stays alive with the tree.
      componentManager->replacedComponents.push_back(existing->component);
      existing->component = component;
    }
  }
  Log(Log::LEVEL_DEBUG, true) << "Debug: after create KwComponent objects: " << components.size() << " components";
  for (const ComponentEntry& entry : components) Log(Log::LEVEL_DEBUG, true) << entry.component->name;
  // The build is recorded once its components are loaded, even if the rest of loadBuild then
  // throws.
  loadedBuilds.push_back(build);
}

std::shared_ptr<KwGroup> BuildLoader::createGroup(const BuildInfFile::group_t& record, components_t& list,
                                                  const BuildPtr& build) {
  const std::string product = productOf(*build);
  // Lookup by name and by the build's product id, so a group never takes a same-named component of
  // another product; the first match wins.
  auto find = [&](const std::string& name) -> ComponentEntry* {
    for (ComponentEntry& entry : list)
      if (entry.component->name == name && entry.component->getProductId() == product) return &entry;
    return nullptr;
  };
  // A radio group takes only direct components and ignores subgroups; a sub-group also recurses
  // into its subgroups.
  if (record.radio) {
    auto group = std::make_shared<KwRadioGroup>(record.name, record.description, build);
    group->defaultName = record.default_component;
    if (record.has_switch_rules) {
      group->hasSwitchRules = true;
      for (const auto& rule : record.switch_rules) group->addAllowedSwitch(rule.first, rule.second);
    }
    for (const std::string& name : record.components) {
      if (ComponentEntry* entry = find(name)) {
        group->addComponent(entry->component);
        // Marked so commit does not also put it at the top level; a component named in two groups
        // is added to both.
        entry->grouped = true;
      } else {
        Log(Log::LEVEL_DEBUG, true) << "components group warning: unable to find specified component " << name
                                    << " for group " << record.name << ", ignore";
      }
    }
    return group;
  }
  auto group = std::make_shared<KwSubGroup>(record.name, record.description, build);
  for (const std::string& name : record.components) {
    if (ComponentEntry* entry = find(name)) {
      group->children.push_back(entry->component);
      entry->grouped = true;
    } else {
      Log(Log::LEVEL_DEBUG, true) << "Components grouping warning: unable to find component with name " << name
                                  << " for group '" << record.name << "'";
    }
  }
  // Each subgroup searches the same list and marks its members there.
  for (const BuildInfFile::group_t& sub : record.subgroups) group->children.push_back(createGroup(sub, list, build));
  return group;
}

void BuildLoader::commit() {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildLoader::commit() entry";
  // Groups are built only now, after every build's components are final, so the components that
  // add-ons put in are the ones grouped.
  for (const BuildPtr& build : loadedBuilds)
    for (const BuildInfFile::group_t& record : build->description->groups)
      groups.push_back(createGroup(record, components, build));
  for (const ComponentEntry& entry : components)
    if (!entry.grouped) componentManager->topNodes.push_back(entry.component);
  for (const auto& group : groups)
    if (!group->isEmpty()) componentManager->topNodes.push_back(group);
  for (const std::string& name : removableNames) repository->addRemoverFor(name);
  if (visitedReleases.empty()) Log(Log::LEVEL_CONSOLE, true) << "Warning: no any release selected!";
  Log(Log::LEVEL_INFO, true) << "BuildLoader: " << visitedReleases.size() << " releases processed";
  Feedback::set_allowed(feedbackAllowed);
  // Set last, so a throw anywhere above leaves the loader uncommitted and the destructor still
  // removes the settings.
  committed = true;
}
