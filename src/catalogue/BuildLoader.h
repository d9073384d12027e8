#pragma once
// Turns the selected releases of the catalogue into the component tree of a
// run.  For each selected release it takes the build for this machine,
// fetches and reads its description, creates the components, registers every
// package the description lists, creates the build's package sources, passes
// the operating-system settings on and asks for the patch catalogues;
// add-ons attach to the first selected release they extend.  commit() groups
// the components and hands the top of the tree to the component manager.
//
// Use: construct, set standaloneQuillmarkSelected, BuildManager::accept,
// commit, destroy.  A failed visit throws ErrLoadRelease; the tree then stays
// empty, while sources, packages and settings already handed on stay.  The
// descriptions' own package sources (the loader's and those of lazy add-on
// builds) are kept by the component manager, beside the tree whose
// components list their packages.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/BuildInfFile.h"
#include "catalogue/BuildManager.h"
#include "catalogue/ProductInf3FileGuard.h"
#include "components/KwComponent.h"
#include "foundation/error.h"

class ComponentManager;
class FileFetcher;
class KwGroup;
class MicroUpdateManager;
class ParamManager;
class Repository;
class SourceConfig;
class SourceConfigLazyAddon;
class SourceManager;

class BuildLoader : public BuildManager::Visitor {
 public:
  // The error that stopped the load of a release or add-on, with the release
  // concerned (for an add-on the release it was being attached to).
  class ErrLoadRelease : public error {
   public:
    ErrLoadRelease(const error& cause, const std::weak_ptr<Release>& release) : error(cause), release(release) {}
    std::weak_ptr<Release> release;
  };

  // 0: the best build of a selected release; 1: an ordinary add-on's build;
  // 2: a lazy add-on's build (its packages under a source of its own, no
  // package sources created at load).
  enum LoadMode { LOAD_RELEASE = 0, LOAD_ADDON = 1, LOAD_LAZY_ADDON = 2 };

  struct ComponentEntry {
    KwComponentPtr component;
    bool grouped = false;
  };
  typedef std::vector<ComponentEntry> components_t;

  BuildLoader(Repository* repository, ComponentManager* componentManager, FileFetcher* fileFetcher,
              SourceManager* sourceManager, ParamManager* paramManager, MicroUpdateManager* microUpdateManager,
              std::vector<ProductInf3FileGuardPtr>* descriptionGuards);
  // Logs "Warning: BuildLoader finish with unsuccess." unless committed.
  ~BuildLoader() override;

  void visit(std::shared_ptr<Release> release) override;
  void visitAddon(const Addon* addon) override;
  void visitBuild(const Build*) override {}
  void commit();

  void loadBuild(const BuildPtr& build, LoadMode mode, SourceConfig* source);
  void loadComponents(const BuildPtr& build, LoadMode mode, SourceConfig* source);
  void applyBuildSettings(const BuildPtr& build, LoadMode mode);
  void addInstallationTypes(const BuildPtr& build);
  void setObTemplateNames(KwComponent& component, const std::vector<std::string>& names,
                          const std::string& prefix);
  // A radio group or a sub-group of the record, members taken from the list.
  std::shared_ptr<KwGroup> createGroup(const BuildInfFile::group_t& record, components_t& list,
                                       const BuildPtr& build);

  // The part of the build's config before its last "/", ending in "/"; "/" without one.
  static std::string baseDirectory(const std::string& config);

  Repository* repository;
  ComponentManager* componentManager;
  FileFetcher* fileFetcher;
  SourceManager* sourceManager;
  ParamManager* paramManager;
  MicroUpdateManager* microUpdateManager;
  std::vector<ProductInf3FileGuardPtr>* descriptionGuards;
  bool standaloneQuillmarkSelected = false;
  SourceConfig* configSource;
  // One source per lazy add-on build, by the build's creation order.
  std::map<uint64_t, SourceConfigLazyAddon*> lazySources;
  bool committed = false;
  bool feedbackAllowed = false;
  components_t components;
  std::vector<std::shared_ptr<KwGroup>> groups;
  std::set<std::string> removableNames;
  std::vector<ReleasePtr> visitedReleases;
  std::vector<BuildPtr> loadedBuilds;

 private:
  // Fetches and reads the build's description into the build.
  void readDescription(const BuildPtr& build);
  void registerPackages(BuildInfFile::packages_t& packages, SourceConfig* source,
                        std::vector<const Package*>* kept = nullptr);
};
