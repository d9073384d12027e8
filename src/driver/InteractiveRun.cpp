/*
 * Runs the text-mode installation wizard as a numbered page loop: welcome, release choice, build
 * loading, installation types, components, disk space, component settings and package list, then
 * the installation. The Wizard object holds all of the run's state. Its `prepared` level records
 * how far preparation has gone, so going back and then forward over an unchanged choice skips the
 * rebuilding, while a changed choice lowers the level and makes later pages rebuild. Each page
 * handler returns TAIL to let the loop move by the dialog result, MOVED after setting the page
 * itself, or END to stop. work_interactive builds the wizard, starts it, and reports any error
 * from the loop before passing it on.
 */
#include "driver/InteractiveRun.h"

#include <chrono>
#include <filesystem>
#include <list>
#include <set>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "catalogue/InstTypes.h"
#include "catalogue/LazyAddonProcessor.h"
#include "catalogue/Release.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/ParamManager.h"
#include "driver/CommandLineRun.h"
#include "driver/Options.h"
#include "driver/ReleaseSelection.h"
#include "driver/RunSteps.h"
#include "driver/SelfUpgrade.h"
#include "foundation/FileFetcher.h"
#include "foundation/HostInfo.h"
#include "foundation/Log.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "install/ComponentsExamine.h"
#include "install/ExamineResultFormatter.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "packages/SourceSysRPM.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "report/PackagesReporter.h"
#include "report/TimeReport.h"
#include "sysconf/ConfiguratorFactory.h"
#include "sysconf/SystemSpecificConfigurator.h"
#include "sysconf/auto_configurator.h"
#include "textui/CautionCollector.h"
#include "textui/DlgAdvSettings.h"
#include "textui/DlgComponents.h"
#include "textui/DlgDiskSpace.h"
#include "textui/DlgHello.h"
#include "textui/DlgInstTypes.h"
#include "textui/DlgMaker.h"
#include "textui/DlgMessage.h"
#include "textui/DlgOptions.h"
#include "textui/DlgPackages.h"
#include "textui/DlgReleases.h"
#include "textui/DlgYesNo.h"

namespace driver {

namespace {

const std::string& msg(const char* key) { return Messages::getMessage(key); }

// Puts a blank and the quoted name before each name, so {"a", "b"} gives " 'a' 'b'", which can
// follow a log label ending in a colon; an empty list gives an empty string.
std::string quotedList(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " '" + name + "'";
  return text;
}

// A stop the user asked for: no error report.
error userStop(int errorClass, const std::string& text) {
  error e(errorClass, 1, 1, 2);
  e << text;
  e.addFlag(error::FLAG_EXPECTED_END);
  return e;
}

// The run's state.  The members go in the reverse order of their
// declaration, which is the order the wizard's clean-up needs: the pages,
// the patches (their record saved), the installer, the examination, the
// description guards (re-checked on the server after a normal end), the
// configurator (which gives the package manager's configuration back), the
// settings (saved), the sources, the tree, the catalogue, the fetcher and
// the repository.
class Wizard {
 public:
  // The configurator starts empty and is created by loadBuilds; its second argument is
  // Options::skipCleanup inverted.
  Wizard(DlgMaker& maker, const WizardParts& parts)
      : maker(maker), parts(parts), configurator(nullptr, !Options::get().skipCleanup) {}

  void start();
  // The page loop; returns when the wizard ends normally.
  void loop();

 private:
  // TAIL leaves the move to loop, which reads result; MOVED means the handler has set page itself
  // and loop goes on at once; END stops the wizard without the install step.
  enum Step { TAIL, MOVED, END };

  Step welcome();
  Step releasesPage();
  Step loadBuilds();
  Step installationTypes();
  Step componentsPage();
  Step consequences();
  Step diskSpace();
  Step componentSettings();
  Step packageList();
  void install();
  void finishWithoutInstallation();

  void prepareReleases();
  bool catalogueFailed(const error& e);
  [[noreturn]] void selfUpgrade();
  DialogResult ask(DlgYesNo* question);
  void show(const std::string& text);

  DlgMaker& maker;
  const WizardParts& parts;

 public:
  std::unique_ptr<Repository> repository;
  std::unique_ptr<FileFetcher> fetcher;
  std::unique_ptr<BuildManager> catalogue;
  std::unique_ptr<ComponentManager> components;
  std::unique_ptr<SourceManager> sources;
  std::unique_ptr<ParamManager> params;
  auto_configurator configurator;
  std::vector<ProductInf3FileGuardPtr> guards;
  std::unique_ptr<ComponentsExamine> examine;
  std::unique_ptr<Installer> installer;
  std::unique_ptr<MicroUpdateManager> microUpdates;

  std::unique_ptr<DlgHello> hello;
  std::unique_ptr<DlgAdvSettings> advSettings;
  std::unique_ptr<DlgReleases> releases;
  std::unique_ptr<DlgInstTypes> instTypes;
  std::unique_ptr<DlgComponents> componentsDialog;
  std::unique_ptr<DlgOptions> options;
  std::unique_ptr<DlgPackages> packages;
  std::unique_ptr<DlgDiskSpace> diskPage;

  std::string source;
  std::string target;

  // Pages run from 1 (welcome) to 8 (package list); any higher number makes loop install.
  int page = 1;
  // The last dialog answer. Pages that show no dialog leave it as it is, so loop moves past them
  // in the same direction as the move that reached them.
  DialogResult result = DIALOG_FORWARD;
  // How far preparation has come: 1 after the hostname check, 2 releases chosen, 3 builds loaded
  // and system configured, 4 installation types applied, 5 packages resolved, 6 disk space
  // accepted. A handler lowers it when its own choice changes, so the later pages rebuild.
  int prepared = 0;
  // The releases, types and component selection last acted on; the pages' new answers are compared
  // with them to decide whether the later preparation still holds.
  std::vector<std::string> releaseIds;
  DlgInstTypes::choices_t typeChoices;
  std::vector<std::string> selection;
  // Products whose components page is shown: the products not upgraded, plus any with a custom
  // installation type or whose components the user asked to list.
  std::set<std::string> productIds;
  // Set when components were listed on the last pass. Unticking the listing with the same types
  // then still counts as a change, and the types are applied again.
  bool listMemory = false;
};

DialogResult Wizard::ask(DlgYesNo* question) {
  // Takes ownership of the dialog, so it is deleted after its single run.
  std::unique_ptr<DlgYesNo> owned(question);
  return owned->run();
}

void Wizard::show(const std::string& text) {
  std::unique_ptr<DlgMessage> message(maker.makeMessage(text));
  message->run();
}

// Declared [[noreturn]], so the handlers that call it from a catch block never go on to their
// later steps.
void Wizard::selfUpgrade() {
  SelfUpgrade::get_new_version(source);
  SelfUpgrade::restart(
      SelfUpgrade::get_arguments_with_state("textUI", source, target, Downloader::proxy(), catalogue.get()));
}

void Wizard::start() {
  const Options& opts = Options::get();
  Progress().stage(PROGRESS_PREP, 10);
  Progress().step("check_system_packages", msg("check_system_packages"));
  source = opts.source.str();
  ReportError::set_source_url(source);
  target = opts.target;
  // There are three entries. A plain start shows the welcome page. A given interaction mode
  // without releases skips the welcome page and its hostname check (prepared 1). With releases, it
  // rebuilds the catalogue and goes on to build loading with the releases counted as chosen
  // (prepared 2).
  if (!opts.interactionModeGiven) {
    page = 1;
    prepared = 0;
  } else if (opts.releaseSelectors.empty()) {
    page = 2;
    prepared = 1;
    result = DIALOG_FORWARD;
  } else {
    // The program restarted after a self-upgrade, with the chosen releases.
    init_build_manager(source, target, repository, fetcher, catalogue);
    advSettings.reset(maker.makeAdvSettings(source, target, opts.proxy));
    releases.reset(maker.makeReleases(*catalogue, *repository));
    releases->advSettings = advSettings.get();
    select_releases_from_options(catalogue.get());
    page = 3;
    prepared = 2;
    result = DIALOG_FORWARD;
  }
}

void Wizard::loop() {
  for (;;) {
    Step step = TAIL;
    switch (page) {
      case 1: step = welcome(); break;
      case 2: step = releasesPage(); break;
      case 3: step = loadBuilds(); break;
      case 4: step = installationTypes(); break;
      case 5: step = componentsPage(); break;
      case 6: step = diskSpace(); break;
      case 7: step = componentSettings(); break;
      case 8: step = packageList(); break;
      // Page 9, reached by going forward from the package list, installs and ends the wizard.
      default:
        install();
        return;
    }
    if (step == END) return;
    if (step == MOVED) continue;
    // Any other result, such as a yes or no left by a question, keeps the same page for another
    // pass.
    if (result == DIALOG_FORWARD)
      ++page;
    else if (result == DIALOG_BACK)
      page = page > 1 ? page - 1 : 1;  // nothing stands before the welcome page
    else if (result == DIALOG_QUIT)
      return;
  }
}

Wizard::Step Wizard::welcome() {
  // The welcome page is made once and kept across back moves.
  if (!hello) hello.reset(maker.makeHello());
  result = hello->run();
  if (result != DIALOG_FORWARD) return TAIL;
  // The hostname check runs only on the first forward pass. If the user accepts a failure,
  // KORVU_DISABLE_HOSTNAME_CHECKING is set.
  if (prepared == 0) {
    try {
      checkHostname();
    } catch (const error& e) {
      passCancellation();
      Log(Log::LEVEL_NOTABLE, true) << "Hostname check failed: " << e.text();
      if (ask(maker.makeYesNoDefaultNo(msg("hostname_check_failed") + "\n" + msg("question_continue"))) !=
          DIALOG_YES)
        return END;
      setEnv("KORVU_DISABLE_HOSTNAME_CHECKING", "1");
    }
    prepared = 1;
  }
  page = 2;
  result = DIALOG_FORWARD;
  return MOVED;
}

void Wizard::prepareReleases() {
  advSettings.reset(maker.makeAdvSettings(source, target, Options::get().proxy));
  // The releases page was made over the old catalogue and repository, so it goes before
  // init_build_manager rebuilds them.
  releases.reset();
  init_build_manager(source, target, repository, fetcher, catalogue);
  catalogue->selectDefaultProductRelease();
  releases.reset(maker.makeReleases(*catalogue, *repository));
  releases->advSettings = advSettings.get();
}

// True when the page is to prepare again (the settings page went forward).
bool Wizard::catalogueFailed(const error& e) {
  // Quit stands if the user declines. On true, the caller returns MOVED with page still 2 and
  // prepared at most 1, so the release list is prepared again with the new settings.
  result = DIALOG_QUIT;
  if (ask(maker.makeYesNoDefaultYes(e.text() + "\n" + msg("question_show_settings"))) != DIALOG_YES) return false;
  advSettings->quitOnly = true;
  return advSettings->run() == DIALOG_FORWARD;
}

Wizard::Step Wizard::releasesPage() {
  if (prepared <= 1) {
    try {
      prepareReleases();
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
      selfUpgrade();
    } catch (const error& e) {
      passCancellation();
      if (catalogueFailed(e)) return MOVED;
      return END;
    }
  }
  // The catalogue's upgrade warnings are shown on each entry to the page, before the release list.
  for (const std::string& warning : catalogue->upgradeWarnings) show(warning);
  result = releases->run();
  if (result != DIALOG_FORWARD) return TAIL;

  const std::vector<std::string> ids = catalogue->getSelectedReleaseIds();
  // Unchanged releases with builds already prepared skip the rebuild. For example, going back from
  // page 4 and forward with the same IDs keeps prepared at 3 or more, and loadBuilds then returns
  // at once.
  if (ids == releaseIds && prepared >= 2) {
    page = 3;
    return MOVED;
  }
  // A changed choice drops prepared to 1, so the builds and all later pages are redone.
  if (ids != releaseIds) prepared = 1;
  releaseIds = ids;
  Log(Log::LEVEL_INFO, true) << "Product page: selected releases:" << quotedList(ids);
  report_selected_versions(*catalogue);
  prepared = 2;
  page = 3;
  return MOVED;
}

Wizard::Step Wizard::loadBuilds() {
  // With the builds loaded, the page passes result on: going back from page 4 crosses it to page
  // 2.
  if (prepared > 2) return TAIL;
  const Options& opts = Options::get();
  // The package manager's configuration of the old choice is given back
  // while the objects it was made for still stand; then what refers to the
  // old tree goes.
  configurator.reset(nullptr);
  packages.reset();
  diskPage.reset();
  options.reset();
  componentsDialog.reset();
  instTypes.reset();
  installer.reset();
  examine.reset();
  microUpdates.reset();

  // Fresh managers are made for the new choice. The repository keeps only the system packages, so
  // packages loaded for an earlier choice do not remain.
  components.reset(new ComponentManager);
  sources.reset(new SourceManager(repository.get()));
  params.reset(new ParamManager);
  microUpdates.reset(new MicroUpdateManager(*fetcher, components.get()));
  repository->removeNonSystemPackages();
  try {
    BuildLoader loader(repository.get(), components.get(), fetcher.get(), sources.get(), params.get(),
                       microUpdates.get(), &guards);
    loader.standaloneQuillmarkSelected = catalogue->isProductSelected("quillmark");
    catalogue->accept(loader);
    loader.commit();
  } catch (const SelfUpgrade::NeedSelfUpgrade&) {
    selfUpgrade();
  }
  {
    CautionCollector cautions(&maker);
    catalogue->accept(cautions);
  }
  sources->addExtCatalogSource(components.get());
  sources->addAdditionalSources(opts.additionalSources, opts.target);

  configurator.reset(parts.configurator(repository.get(), source, components.get(), sources.get()));
  // The earlier warning is cleared before configureSystem, so the question below concerns this
  // pass only.
  forget_sysconf_warning();
  configurator->configureSystem();
  const std::string warning = get_sysconf_warning(configurator.get());
  // Only an explicit no stops the run. The answer does not go into result, which stays forward
  // from the releases page.
  if (!warning.empty() && ask(maker.makeYesNoDefaultYes(warning + "\n" + msg("question_continue"))) == DIALOG_NO)
    throw userStop(error::CLASS_REPOSITORY, msg("err_stopped_by_user"));
  prepared = 3;
  return TAIL;
}

Wizard::Step Wizard::installationTypes() {
  // The page is rebuilt only after a new build load. An upgradable base component is required
  // before the page is made.
  if (prepared <= 3) {
    mark_component_states(*repository, *components, configurator.get(), *microUpdates);
    KwComponent* base = components->getBaseComponent("");
    if (base && base->getInstallMode() == KwComponent::UPGRADABLE) components->requireBaseComponent();
    instTypes.reset(maker.makeInstTypes(*components));
  }
  // With no choice to offer, the page is passed in the direction of travel, and only the
  // not-upgraded products go to the components page.
  if (instTypes->choices.empty()) {
    productIds = get_not_upgraded_product_ids(catalogue.get());
    return TAIL;
  }
  result = instTypes->run();
  if (result != DIALOG_FORWARD) return TAIL;

  // Unchanged types, with no listing now or last time, skip to page 5 once applied. A change, or a
  // listing now or last time, drops prepared to 3 and applies every type again.
  if (instTypes->choices == typeChoices && !instTypes->listComponents && !listMemory) {
    if (prepared >= 4) {
      page = 5;
      return MOVED;
    }
  } else {
    prepared = 3;
    listMemory = false;
  }
  typeChoices = instTypes->choices;
  productIds = get_not_upgraded_product_ids(catalogue.get());
  for (const auto& choice : typeChoices) {
    const std::string& productId = choice.first;
    Log(Log::LEVEL_INFO, true) << "Installation types page: product: " << productId
                               << ", installation type: " << choice.second;
    // Each product's top nodes are reset to REQ_LEAVE before its type selects components, so the
    // picks of an earlier type do not remain.
    components->setRequestForNodes(components->topNodes.begin(), components->topNodes.end(), REQ_LEAVE, productId,
                                   false);
    select_components_by_installation_type(components.get(), choice.second, productId);
    const InstallationType& type = components->instTypes.getProduct(productId).getInstallationType(choice.second);
    // A custom type adds the product to the components page; other types take it off unless the
    // user asked to list components.
    if (type.kind == InstallationType::CUSTOM)
      productIds.insert(productId);
    else
      productIds.erase(productId);
    if (instTypes->listComponents) {
      listMemory = true;
      productIds.insert(productId);
    }
  }
  ReportError::set_selection(catalogue.get(), components.get());
  prepared = 4;
  page = 5;
  return MOVED;
}

Wizard::Step Wizard::componentsPage() {
  // A new dialog is made whenever the types have just been applied.
  if (prepared <= 4) componentsDialog.reset(maker.makeComponents(*components, *catalogue));
  if (productIds.empty()) {
    // With no components page and packages already resolved, the page passes in the direction of
    // travel.
    if (prepared >= 5) return TAIL;
    const Step step = consequences();
    // Without the components page an answer other than forward has no page
    // to go back to here: it travels back.
    if (step == TAIL && result != DIALOG_FORWARD) result = DIALOG_BACK;
    return step;
  }
  componentsDialog->productIds = productIds;
  result = componentsDialog->run();
  if (result != DIALOG_FORWARD) return TAIL;
  // An unchanged selection with resolved packages skips resolution and goes to page 6; a changed
  // one drops prepared to 4.
  if (components->getSelection() == selection) {
    if (prepared >= 5) {
      page = 6;
      return MOVED;
    }
  } else {
    prepared = 4;
  }
  return consequences();
}

Wizard::Step Wizard::consequences() {
  const Options& opts = Options::get();
  // The selection is recorded first, so componentsPage can compare the next answer with it.
  selection = components->getSelection();
  Log(Log::LEVEL_INFO, true) << "The following components were selected:" << quotedList(selection);
  {
    LazyAddonProcessor lazy(repository.get(), fetcher.get(), sources.get(), configurator.get());
    components->accept(lazy);
    lazy.finish();
  }
  examine.reset(new ComponentsExamine(components.get(), fetcher.get()));
  // A failed pre-examination is reported whatever the answer. Only no stops the run, and a yes
  // stays in result.
  if (!opts.skipComponentsCheck && !examine->doPreExamine()) {
    const std::string results = ComponentsExamine::formatResults(ExamineResultFormatter(), examine->preResults);
    result = ask(maker.makeYesNoDefaultNo(msg("examine_unpassed") + "\n" + results + "\n" +
                                          msg("examine_skip_yesno") + "\n" + msg("question_continue")));
    ReportError::Line(-1) << msg("examine_unpassed") << "\n" << results << "\n"
                          << "User continued installation: " << (result == DIALOG_NO ? "No" : "Yes") << "\n";
    ReportError::send(msg("examine_unpassed") + "\n");
    if (result == DIALOG_NO)
      throw userStop(error::CLASS_SYSTEM, msg("err_stopped_by_user") + msg("err_examine_stopped"));
  }
  params->prepareLoad();
  params->load();
  ReportError::set_selection(catalogue.get(), components.get());

  installer = parts.installer(repository.get(), components.get(), configurator.get(), sources.get());
  if (!installer)
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "No installer for the package manager of this system.";
  const cpkgs_t& resolved = installer->resolve();
  ReportError::set_packages(PackagesReporter(&installer->getPackages(), repository.get(), false));
  // With nothing to install, only patches may be applied, and the wizard ends without pages 6 to
  // 8.
  if (resolved.empty()) {
    finishWithoutInstallation();
    return END;
  }

  // The forced reinstall is cleared on each pass, so a yes from an earlier pass does not carry
  // over.
  microUpdates->setForceReinstall(false);
  if (!microUpdates->needsPatch("") && microUpdates->isPatchUnsafe()) {
    result = ask(maker.makeYesNoDefaultNo(msg("warning_old_patch_is_not_reinstalled") + "\n" +
                                          msg("confirm_reinstallation_of_old_patch")));
    if (result == DIALOG_YES) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: old patch reinstallation is confirmed";
      microUpdates->setForceReinstall(true);
    } else {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: old patch reinstallation is cancelled";
    }
  }
  installer->checkPackageSet(std::vector<std::string>(opts.holdPackages.begin(), opts.holdPackages.end()));

  std::vector<Package*> list;
  // needAlsoInstall and needAlsoRemove take non-const package pointers, so the resolved list is
  // copied with const removed.
  for (const Package* p : resolved) list.push_back(const_cast<Package*>(p));
  const std::vector<std::string> added = components->needAlsoInstall(list);
  if (!added.empty()) {
    std::string text = msg("need_also_message");
    // For example, {"a", "b"} appends "a, b" to the message.
    for (size_t i = 0; i < added.size(); ++i) text += (i ? ", " : "") + added[i];
    show(text);
  }
  bool denied = false;
  const std::vector<KwComponent*> removed = components->needAlsoRemove(list, *repository, &denied);
  if (removed.empty()) {
    prepared = 5;
    // A yes left by the examination or the patch question becomes forward, so loop moves on to
    // page 6.
    if (result == DIALOG_YES) result = DIALOG_FORWARD;
    return TAIL;
  }
  std::string names;
  for (const KwComponent* c : removed) names += (names.empty() ? "" : ", ") + c->description + " (" + c->name + ")";
  // A refused removal sets result to no. Loop then keeps page 5 and the components page is shown
  // again; with no components page, componentsPage turns this into a move back to page 4.
  if (denied) {
    show(msg("components_deny_implicit_remove") + "\n" + names);
    result = DIALOG_NO;
    return TAIL;
  }
  result = ask(maker.makeYesNoDefaultYes(msg("need_also_remove_message") + "\n" + names + "\n" +
                                         msg("question_continue")));
  // Any other answer leaves prepared below 5, so the selection is resolved again on the next pass.
  if (result == DIALOG_YES) {
    prepared = 5;
    result = DIALOG_FORWARD;
  }
  return TAIL;
}

Wizard::Step Wizard::diskSpace() {
  // Once accepted, the page is not shown again and passes forward.
  if (prepared >= 6) {
    result = DIALOG_FORWARD;
    return TAIL;
  }
  const std::map<std::string, uint64_t> required =
      required_disk_space(*installer, *components, Options::get().checkDiskSpace);
  diskPage.reset(maker.makeDiskSpace(required));
  diskPage->needsRoom = installer->installsPackages();
  // With no space requirement there is nothing to show, and the page counts as accepted.
  if (required.empty()) {
    result = DIALOG_FORWARD;
    prepared = 6;
    return TAIL;
  }
  result = diskPage->run();
  if (result == DIALOG_FORWARD) prepared = 6;
  return TAIL;
}

Wizard::Step Wizard::componentSettings() {
  // With no component parameters the page passes result on, in the direction of travel.
  if (params->countComponentsWithParams() == 0) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: Skipping the component options page because no components need to be set up";
    return TAIL;
  }
  Log(Log::LEVEL_INFO, true) << "Custom configuration page: create";
  // A fresh options page over the current parameters is made on each visit.
  options.reset(maker.makeOptions(*params, *repository));
  result = options->run();
  Log(Log::LEVEL_INFO, true) << "Custom configuration page: close";
  return TAIL;
}

Wizard::Step Wizard::packageList() {
  // The page is rebuilt on every visit from the resolved packages; the last argument is 1 when
  // there are kernel packages among them.
  packages.reset(maker.makePackages(installer->getPackages(), *repository, installer->hasKernelPackages() ? 1 : 0));
  result = packages->run();
  // Back skips the settings and disk pages and returns to the components page (5). Forward reaches
  // page 9, which installs.
  if (result != DIALOG_BACK) return TAIL;
  page = 5;
  return MOVED;
}

void Wizard::install() {
  install_and_patch(*installer, *catalogue, *components, *repository, *microUpdates, *params,
                    Options::get().installSystemOnly);
  // The cache is only a speed-up of the next run: a missing file is fine, and
  // a file that cannot go must not turn the installation into a failure.
  const char* const cache = SourceSysRPM::cacheFilePath();
  // Both std::exception and the program's error type are caught, each logged with its own text.
  try {
    fileops::remove(cache);
  } catch (const std::exception& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: unable to remove " << cache << ": " << e.what();
  } catch (const error& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: unable to remove " << cache << ": " << e.text();
  }
}

void Wizard::finishWithoutInstallation() {
  TimeReport patchesReport;
  const auto started = std::chrono::steady_clock::now();
  // When no patch is installed, the user is told all components are already installed; otherwise
  // the patch timings are reported and success is announced.
  if (!install_patches_only(*microUpdates, installer.get(), repository.get())) {
    Log(Log::LEVEL_CONSOLE, true) << msg("components_allready_installed");
  } else {
    patchesReport.report(*catalogue, nullptr, true);
    Log(Log::LEVEL_CONSOLE, true) << msg("install_ok");
  }
  log_installation_time(started);
}

}  // namespace

// These are the default factories: the system configurator and the installer for this system's
// package manager. work_interactive takes any WizardParts, so other factories can be handed in.
WizardParts::WizardParts()
    : configurator([](Repository* repository, const std::string& source, ComponentManager* components,
                      SourceManager* sources) {
        return create_system_configurator(repository, source, components, sources);
      }),
      installer(create_installer) {}

void work_interactive(DlgMaker& maker, const WizardParts& parts) {
  Wizard wizard(maker, parts);
  // The entry of a restarted program is outside the error handler.
  wizard.start();
  // Every error from the page loop goes to report_run_failure and is then rethrown to the caller.
  try {
    wizard.loop();
  } catch (const error& e) {
    report_run_failure(e);
    throw;
  }
}

}  // namespace driver
