// The work phase after each request: the catalogue loaded, releases selected, builds
// loaded and the package manager configured, installation types and component
// selections applied, the examination, and the installation job started.
#include "webui/WebUiBackend.h"

namespace driver {
namespace web_backend {

namespace {
// Passed to KW_INTERNAL_ERROR when no installer could be made, in the probes of step7 and in
// step11.
const char* kUnit = "WebUiWork.cpp";
}  // namespace

// Compares element by element, so order counts: the same selections in another order are
// different. step7 uses this to tell a resubmission of the selection already shown with its
// dependency info from a new one.
bool sameSelection(const std::vector<ComponentSelection>& a, const std::vector<ComponentSelection>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].productId != b[i].productId || a[i].installIds != b[i].installIds || a[i].removeIds != b[i].removeIds)
      return false;
  return true;
}

// The steps depend on what earlier ones made: step1 the repository, fetcher and catalogue, and
// step3 the component manager. Most later steps are skipped once failed() holds, and each step
// returns at once when its own pending flag or object is missing.
void WebUiBackend::workPhase() {
  step1();
  // A true from step2 means the request was already answered with the release list and a warning
  // or error text, so nothing later runs.
  if (!failed() && step2()) return;
  if (!failed()) step3();
  if (!failed()) step4();
  if (!failed()) step5();
  // Not guarded by failed(): step6 throws a recorded failure itself, so a pending components list
  // request still reaches its error path.
  if (componentsListPending) step6();
  // False when step7 has answered with dependency info or the reinstall question, or caught a
  // failure; the phase ends without examining.
  if (!step7()) return;
  if (failed()) return;
  step8();
  if (failed()) return;
  step9();
  if (failed()) return;
  step10();
  if (failed()) return;
  step11();
}

void WebUiBackend::step1() {
  // Once all three objects exist this returns at once. The reset below happens only before the
  // first successful load, or again after a load that left one of them missing.
  if (repository && fetcher && catalogue) return;
  // Every selection, page and manager is cleared so a retried load starts from nothing rather than
  // from a half-built earlier attempt.
  clearFailed();
  componentSelection.clear();
  componentSettings.clear();
  requestedReleases.clear();
  hiddenProducts.clear();
  pages.reset();
  Progress().stage(PROGRESS_INIT, 0);
  // The initial page is used once; clearing it keeps later reloads from jumping back to it.
  if (!initialPage.empty()) {
    pages.setCurrent(initialPage);
    initialPage.clear();
  }
  components.reset();
  sources.reset();
  params.reset();
  resetConfigurator();
  loadedBuildRecords.clear();
  microUpdates.reset();
  installer.reset();
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: create Repository and FileFetcher, source=" << maskUrlUserinfo(source);
    init_build_manager(source, target, repository, fetcher, catalogue);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: select current releases";
    selectCurrentReleases();
    const std::string page = options.webUiDefaultPage;
    // Command-line release selectors are applied once per process (selectorsApplied) and only when
    // the default page is installation-types or releases.
    if (!options.releaseSelectors.empty() && !selectorsApplied && (page == "installation-types" || page == "releases")) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: select releases based on command line options";
      std::map<std::string, ReleaseSelection> byProduct;
      for (const auto& selector : options.releaseSelectors) {
        ReleaseSelection record;
        record.releaseId = get_release_id(selector, *catalogue);
        record.productId = selector.productId;
        // A selector without a product takes the product of the catalogue release with the
        // resolved id; if several match, the last one in the catalogue wins.
        if (record.productId.empty())
          for (const auto& release : catalogue->releases)
            if (release && release->id == record.releaseId && release->prod()) record.productId = release->prod()->id;
        // Keyed by product, so a later selector for the same product replaces an earlier one. For
        // example, selectors p/r1 then p/r2 leave only p/r2, and requestedReleases come out
        // ordered by product id.
        byProduct[record.productId] = record;
      }
      requestedReleases.clear();
      for (const auto& entry : byProduct) requestedReleases.push_back(entry.second);
      selectorsApplied = true;
    }
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    // One download at a time: a running one is not replaced.
    if (!upgradeJob) startSelfUpgrade();
  } catch (const error& e) {
    // A failure caused by a termination signal is not recorded as a page failure but leaves the
    // work phase.
    if (endedBySignal(e)) throw;
    settleAnswered(e);
    // A catalogue that could not be read keeps its class (the source or its
    // files): the summary page then shows that the server cannot be reached.
    error failure = e;
    // When the catalogue exists, the failure came after it was read and is reported as internal
    // rather than as an unreachable source.
    if (catalogue) failure.errorClass = error::CLASS_INTERNAL;
    setFailed(e.text(), failure.errorClass);
    Log(Log::LEVEL_CONSOLE, true) << "Error: " << e.text();
    // The release list asked for is answered by this attempt, so that the
    // summary page's "try again" sees the source as it is now.
    if (releasesListPending) {
      releasesListPending = false;
      answer->sendError(failure);
    }
  }
}

bool WebUiBackend::step2() {
  // Returns false when there is nothing to select; true only after it has answered the request
  // itself.
  if (!catalogue || requestedReleases.empty()) return false;
  try {
    shownSelection.clear();
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: select requested releases";
    // Kept so that reselecting the same release ids can be detected and the loaded components
    // kept.
    const auto before = catalogue->getSelectedReleaseIds();
    catalogue->unselectAllReleases();
    bool anyNew = false;
    for (const ReleaseSelection& r : requestedReleases) {
      catalogue->selectRelease(r.productId, r.releaseId);
      // A requested product without an installed version counts as new. With a product selection
      // pending, any new product leads to the installation-types page; otherwise the releases page
      // is shown and step4 is asked to apply the installation types. For example, two already
      // installed products give "releases" and installTypesPending.
      if (catalogue->getInstalledVersion(r.productId).empty()) anyNew = true;
    }
    if (productSelectionPending) {
      if (anyNew) {
        pages.setCurrent("installation-types");
      } else {
        pages.setCurrent("releases");
        installTypesPending = true;
      }
      productSelectionPending = false;
    } else if (!anyNew) {
      installTypesPending = true;
    }
    const auto after = catalogue->getSelectedReleaseIds();
    // Unchanged ids return here, before the component objects are released, so the components
    // loaded for this selection stay.
    if (after == before) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui:  builds selection not changed";
      return false;
    }
    {
      Log line(3, true);
      line << "DEBUG: web_ui: builds selection changed: new selection is ";
      for (const std::string& id : after) line << " '" << id << "'";
      line << ", re-create objects";
    }
    releaseComponentObjects();
    need(repository)->removeNonSystemPackages();
    ReleasesCompatibilityChecker compatibility(*catalogue, *repository);
    catalogue->accept(compatibility);
    // Each of the three outcomes answers with the release list and clears requestedReleases so
    // step4 does not apply them. Only the error case also unselects every release.
    if (compatibility.isWarning()) {
      answer->sendReleases(catalogue.get(), nullptr);
      answer->sendBestWithInfo(compatibility.bestWithProducts());
      requestedReleases.clear();
      return true;
    }
    if (compatibility.isError()) {
      requestedReleases.clear();
      catalogue->unselectAllReleases();
      answer->sendReleases(catalogue.get(), nullptr);
      answer->queueWarning(compatibility.errorText());
      return true;
    }
    WebCautionCollector cautions;
    catalogue->accept(cautions);
    if (!cautions.cautions.empty()) {
      answer->sendReleases(catalogue.get(), nullptr);
      for (const std::string& text : cautions.cautions) answer->queueWarning(text);
      requestedReleases.clear();
      return true;
    }
  } catch (const error& e) {
    if (endedBySignal(e)) throw;
    settleAnswered(e);
    // After answering the error this still returns false, so workPhase goes on and the later steps
    // check failed() themselves.
    answer->sendError(e);
  }
  return false;
}

void WebUiBackend::step3() {
  // Runs only with a catalogue, no component manager yet and at least one selected release.
  if (!catalogue || components || catalogue->getSelectedReleaseIds().empty()) return;
  // The releases chosen start a run: its log names unresolved requires anew.
  Repository::startRunLog();
  try {
    {
      Log line(3, true);
      line << "DEBUG: web_ui: load builds from selected releases: ";
      for (const std::string& id : catalogue->getSelectedReleaseIds()) line << " '" << id << "'";
    }
    for (const auto& release : catalogue->releases)
      if (release && release->selected && release->prod())
        ReportError::set_product_version(release->prod()->id, release->version.toString());
    components = std::make_unique<ComponentManager>();
    sources = std::make_unique<SourceManager>(repository.get());
    params = std::make_unique<ParamManager>();
    microUpdates = std::make_unique<MicroUpdateManager>(*need(fetcher), components.get());
    // A release that fails to load is removed from the catalogue and the whole load is redone with
    // a new loader. The error is rethrown when the source is the default one, the release is gone,
    // or it is not the current release.
    for (;;) {
      try {
        BuildLoader loader(repository.get(), components.get(), fetcher.get(), sources.get(), params.get(),
                           microUpdates.get(), &loadedBuildRecords);
        loader.standaloneQuillmarkSelected = catalogue->isProductSelected("quillmark");
        catalogue->accept(loader);
        loader.commit();
        break;
      } catch (const BuildLoader::ErrLoadRelease& e) {
        auto release = e.release.lock();
        if (source == Options::defaultSource() || !release || !release->isCurrent()) throw error(e);
        Log(Log::LEVEL_INFO, true) << "Info: Recover on error during working without current release in repository.\n(Error was: "
                     << e.text() << ")";
        catalogue->removeRelease(e.release);
      }
    }
    sources->addExtCatalogSource(components.get());
    sources->addAdditionalSources(options.additionalSources, target);
    // Reset first so the previous configurator is destroyed before its replacement is created.
    configurator.reset();
    configurator = std::make_unique<auto_configurator>(
        create_system_configurator(repository.get(), source, components.get(), sources.get()), !options.skipCleanup);
    (*configurator->get()).configureSystem();
    const std::string warning = get_sysconf_warning(&(*configurator->get()));
    // A warning is added only when it differs from the last one added, so repeated loads do not
    // repeat the same text.
    if (!warning.empty() && warning != lastSysconfWarning) {
      answer->addWarning(warning);
      lastSysconfWarning = warning;
    }
    repository->getBriefPackagesInfo();
    {
      ComponentManager::PreparePackagesList names;
      components->accept(names);
      (*configurator->get()).prepareAvailablePackagesList(names.names);
    }
    {
      ComponentManager::CheckInstalled check(*repository, &(*configurator->get()));
      components->accept(check);
    }
    {
      ComponentManager::ShriveledRadioGroupsRemover shrink(*components);
      components->accept(shrink);
    }
    components->requireBaseComponent();
    microUpdates->markComponentsWithMicroUpdates();
    {
      // Given an empty name list, then applied to the tree after the visit.
      ComponentManager::MarkComponentsForUpgrade upgrade{std::vector<std::string>()};
      components->accept(upgrade);
      upgrade.apply(*components);
    }
    {
      ComponentManager::MarkNeedForRequired required(components.get());
      components->accept(required);
    }
    ReportError::set_selection(catalogue.get(), components.get());
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    // The current page is stored in the environment, which a process replacing this one by exec
    // inherits, so it can reopen that page.
    requestedReleases.clear();
    setEnv("KW_WEB_UI_DEFAULT_PAGE_OVERRIDE", pages.current());
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: caught NeedSelfUpgrade - set KW_WEB_UI_DEFAULT_PAGE_OVERRIDE to "
                 << pages.current();
    if (!upgradeJob) startSelfUpgrade();
  } catch (const error& e) {
    // Errors flagged as an expected end, such as "components already installed" from step8, and
    // those after a termination are not sent as reports.
    if (!wasTerminated() && !e.flags.count(error::FLAG_EXPECTED_END)) {
      ReportError::Line(-1) << "ERROR: " << std::endl << e.report() << std::endl;
      ReportError::send(e.text());
    }
    workFailure(e, true, true);
  }
}

void WebUiBackend::step4() {
  // installTypesPending comes from step2; without requested releases there is no type to apply.
  if (!components || requestedReleases.empty() || !installTypesPending) return;
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: select components by product install types preset";
    hiddenProducts.clear();
    bool anyCustomised = false;
    for (const ReleaseSelection& r : requestedReleases) {
      if (!r.installationType.empty()) {
        // The product's top nodes are set to REQ_LEAVE first, so the preset replaces earlier
        // requests for that product instead of adding to them.
        components->setRequestForNodes(components->topNodes.begin(), components->topNodes.end(), REQ_LEAVE,
                                       r.productId, false);
        select_components_by_installation_type(components.get(), r.installationType, r.productId);
      }
      // A product neither customised nor of type "Custom" is hidden from the components tree. If
      // no product is customised, the selection is accepted here, and step8 examines in this same
      // phase because componentSelection stays empty and step7 returns at once.
      if (r.customize || r.installationType == "Custom")
        anyCustomised = true;
      else
        hiddenProducts.push_back(r.productId);
    }
    pages.setCurrent("components");
    if (!anyCustomised) {
      LazyAddonProcessor lazy(repository.get(), fetcher.get(), sources.get(), &(*configurator->get()));
      components->accept(lazy);
      lazy.finish();
      selectionAccepted = true;
    }
    ReportError::set_selection(catalogue.get(), components.get());
    answer->sendOk();
    requestedReleases.clear();
    installTypesPending = false;
  } catch (const error& e) {
    // Both are cleared on failure as well, so the same types are not reapplied on the next
    // request.
    requestedReleases.clear();
    installTypesPending = false;
    workFailure(e, true, false);
  }
}

void WebUiBackend::step5() {
  if (!releasesListPending) return;
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: cmd_get_releases, send release list.";
    // components may still be null here; the list is then sent without it.
    answer->sendReleases(need(catalogue), components.get());
    for (const std::string& text : catalogue->upgradeWarnings) answer->queueWarning(text);
    releasesListPending = false;
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    // The flag is cleared on every path so that one request gets one release answer.
    releasesListPending = false;
    if (!upgradeJob) startSelfUpgrade();
    answer->sendPrepareSelfUpgrade();
  } catch (const error& e) {
    releasesListPending = false;
    workFailure(e, true, false);
  }
}

// The components page's tree; outside an installation the user stands on that page.
void WebUiBackend::sendComponentsList() {
  answer->sendComponents(components.get(), hiddenProducts);
  // Pages are reset only outside an installation, so a running job keeps its page.
  if (!job) {
    pages.reset();
    pages.setCurrent("components");
  }
}

void WebUiBackend::step6() {
  try {
    // Cleared before anything can throw, so a failure does not leave the list pending for the next
    // request.
    componentsListPending = false;
    // A recorded failure is thrown here and answered through workFailure like any other.
    failState.throwIfFailed();
    if (!components) throw noComponents();
    sendComponentsList();
  } catch (const error& e) {
    workFailure(e, true, false);
  }
}

// False when the work phase ends here.
bool WebUiBackend::step7() {
  // Nothing to apply: the phase goes on.
  if (!components || componentSelection.empty()) return true;
  // A recorded failure that lists the components page is cleared and the selection retried; a
  // failure on another page is kept and the selection is not applied.
  const bool failedOnComponents =
      failed() && std::find(failState.pages().begin(), failState.pages().end(), "components") != failState.pages().end();
  if (failed() && !failedOnComponents) return true;
  try {
    if (failed()) clearFailed();
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: select specified components";
    for (const ComponentSelection& s : componentSelection) {
      components->setRequestForNodes(components->topNodes.begin(), components->topNodes.end(), REQ_LEAVE, s.productId,
                                     false);
      ComponentManager::MarkSpecifiedNamesComponents install(*components, s.productId, s.installIds, REQ_INSTALL);
      components->accept(install);
      ComponentManager::MarkSpecifiedNamesComponents remove(*components, s.productId, s.removeIds, REQ_REMOVE);
      components->accept(remove);
    }
    ComponentsChangeset changes;
    components->getCurrentChanges(&changes);
    components->resolveComponents(&changes);
    {
      LazyAddonProcessor lazy(repository.get(), fetcher.get(), sources.get(), &(*configurator->get()));
      components->accept(lazy);
      lazy.finish();
    }
    {
      std::unique_ptr<Installer> probe =
          webInstallerMaker(repository.get(), components.get(), &(*configurator->get()), sources.get());
      if (!probe) throw KW_INTERNAL_ERROR(kUnit) << " null pointer";
      std::vector<Package*> resolved;
      // needAlsoRemove takes mutable packages, while resolve yields const ones.
      for (const Package* p : probe->resolve()) resolved.push_back(const_cast<Package*>(p));
      for (KwComponent* c : components->needAlsoRemove(resolved, *repository)) changes.requests[c] = REQ_REMOVE;
    }
    // Dependency info is shown when something is implicitly removed, names conflict, or the
    // selection differs from the one last shown. For example, asking for X that needs Y shows the
    // info and stores [X]; sending [X] again, with no removals or conflicts, applies the
    // changeset.
    if (changes.hasImplicitChanges() || !changes.conflictingNames.empty()) {
      if (!changes.getImplicitRemoveNames().empty() || !changes.conflictingNames.empty() ||
          !sameSelection(componentSelection, shownSelection)) {
        answer->sendComponents(components.get(), hiddenProducts);
        answer->sendComponentsDependenciesInfo(components.get(), changes);
        shownSelection = componentSelection;
        componentSelection.clear();
        return false;
      }
      components->applyChangeset(changes);
    }
    componentSelection.clear();
    shownSelection.clear();
    // The reinstall question is asked only until it has been answered.
    if (!reinstallAnswered) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: pre-resolve packages to check for conflicts and whether patch is needed";
      std::unique_ptr<Installer> probe =
          webInstallerMaker(repository.get(), components.get(), &(*configurator->get()), sources.get());
      if (!probe) throw KW_INTERNAL_ERROR(kUnit) << " null pointer";
      // Asked only when the probe resolves some packages, no patch is needed and the patch is
      // unsafe; force reinstall is switched off before the check.
      if (!probe->resolve().empty()) {
        microUpdates->setForceReinstall(false);
        if (!microUpdates->needsPatch("") && microUpdates->isPatchUnsafe()) {
          // The components page shows this answer with the question (a
          // warning, not an "ok" that would send the browser on).
          answer->sendComponents(components.get(), hiddenProducts);
          answer->sendConfirmReinstallOldPatch(true);
          return false;
        }
      }
    }
    // Lets step8 examine the accepted selection in this same phase.
    selectionAccepted = true;
  } catch (const error& e) {
    workFailure(e, true, true);
    return false;
  }
  return true;
}

void WebUiBackend::step8() {
  if (!components || !selectionAccepted) return;
  try {
    // Cleared first, so a failure does not repeat the examination on the next request.
    selectionAccepted = false;
    // Nothing to do is raised as a user error flagged as an expected end, which step3-style
    // reporting skips.
    if (!components->isAnySelected()) {
      error e(error::CLASS_USER, 1, 1, 2);
      e.flags.insert(error::FLAG_EXPECTED_END);
      e << Messages::getMessage("components_allready_installed");
      throw e;
    }
    examiner = std::make_unique<ComponentsExamine>(components.get(), need(fetcher));
    pages.setCurrent("examine");
    // A failed pre-examination is reported but still answered with "ok" on the examine page;
    // preExaminePassed stays false, so step9 does not load parameters.
    if (options.skipComponentsCheck || examiner->doPreExamine()) {
      preExaminePassed = true;
    } else {
      const std::string findings = ComponentsExamine::formatResults(ExamineResultFormatter(), examiner->preResults);
      ReportError::Line(-1) << Messages::getMessage("examine_unpassed") << std::endl << findings << std::endl;
      ReportError::send(Messages::getMessage("examine_unpassed") + "\n");
    }
    answer->sendOk();
  } catch (const error& e) {
    workFailure(e, true, true);
  }
}

void WebUiBackend::step9() {
  if (!components || !preExaminePassed) return;
  try {
    preExaminePassed = false;
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: pre examine passed, go to params page.";
    need(params)->prepareLoad();
    params->load();
    // With no component asking for parameters, installation is marked pending so step11 starts it
    // in this phase.
    if (params->countComponentsWithParams() < 1) {
      installationPending = true;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: all comp params have answer, jump to installation.";
    } else {
      pages.setCurrent("params");
    }
    answer->sendOk();
  } catch (const error& e) {
    workFailure(e, true, true);
  }
}

void WebUiBackend::step11() {
  // At most one job: a running one blocks a new start. The pending flag is cleared before the try,
  // so a failed start is not retried by itself.
  if (job || !installationPending) return;
  installationPending = false;
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: start background installation job here.";
    ReportError::set_selection(catalogue.get(), components.get());
    Progress().stage(PROGRESS_RESOLV, 3);
    // The disk space check only writes the page to the console; it does not stop the installation.
    if (options.checkDiskSpace) {
      const std::map<std::string, uint64_t> required = components->requiredDiskSpaceKb();
      if (!required.empty()) {
        std::ostringstream page;
        diskSpacePage(required, page);
        Log(Log::LEVEL_CONSOLE, true) << page.str();
      }
    }
    // Applied to microUpdates before the installer is made; step7's probe had switched it off.
    if (forceReinstall) microUpdates->setForceReinstall(true);
    installer = webInstallerMaker(repository.get(), components.get(), &(*configurator->get()), sources.get());
    if (!installer) throw KW_INTERNAL_ERROR(kUnit) << " No installer for the package manager of this system.";
    job = std::make_unique<InstallationThread>(installer.get(), components.get(), microUpdates.get(),
                                               catalogue.get(), repository.get());
    job->start();
    Log(Log::LEVEL_CONSOLE, true) << "Installation started in background";
    pages.setCurrent("installation");
  } catch (const error& e) {
    if (endedBySignal(e)) throw;
    // A partly made job is dropped so that it does not block a later start.
    job.reset();
    settleAnswered(e);
    setFailed(e.text());
    Log(Log::LEVEL_CONSOLE, true) << "Error: " << e.text();
  }
}

}  // namespace web_backend
}  // namespace driver
