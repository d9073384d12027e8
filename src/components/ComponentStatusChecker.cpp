// The installation-state check of a component (ComponentStatusChecker, local
// to KwComponent::checkInstalled) and the package lookups it makes.

#include <optional>

#include "catalogue/Build.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "packages/SourceConfigLazyAddon.h"
#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "progress/Progress.h"
#include "packages/DependencyLogical.h"
#include "packages/Repository.h"
#include "sysconf/SystemSpecificConfigurator.h"

namespace {

// Renders the flags as true/false for the debug lines.
const char* tf(bool flag) { return flag ? "true" : "false"; }

// Interns the name before the repository lookup; null means no installed package has that name.
Package* findInstalled(Repository& repository, const std::string& name) {
  return repository.findInstalledPackage(StringPool::intern(name));
}

// An absent version becomes an empty string, both in the logs and in the component's version
// fields.
std::string text(const std::optional<Version>& version) { return version ? version->toString() : std::string(); }

// Gathers the evidence for one component: whether a key-package set shows it installed, available
// and at the latest version, any installed key packages it does not list, and the highest build
// time and version on each side. KwComponent::checkInstalled turns these results into an install
// mode.
class ComponentStatusChecker {
 public:
  ComponentStatusChecker(KwComponent* component, Repository* repository, SystemSpecificConfigurator* configurator)
      : component(component), repository(repository), configurator(configurator) {}

  void check();

  bool is_comp_installed_latest = false;
  bool is_comp_installed = false;
  bool is_comp_available = false;
  std::vector<Package*> foundPackages;
  // The time and version fields on each side are running maxima raised by raise(): zero and empty
  // until a package is seen.
  int64_t avbl_time = 0;
  std::optional<Version> avail_ver;
  int64_t inst_time = 0;
  std::optional<Version> inst_ver;

 private:
  // Each test only clears flags, so a set with no entries counts as installed, available and
  // latest.
  struct SetFlags {
    bool installed = true, available = true, latest = true;
  };

  void checkKeypackages();
  void checkNegativeKeypackages(const KwComponent::KeypackagesSet& set, SetFlags& flags);
  void checkPositiveKeypackages(const KwComponent::KeypackagesSet& set, SetFlags& flags);
  void checkKeyProvides(const KwComponent::KeypackagesSet& set, SetFlags& flags);
  void checkBuildPackages();

  // Time and version are raised on their own. Packages (time 10, v2.0) and (time 20, v1.5) give
  // time 20 and version 2.0.
  static void raise(int64_t& time, std::optional<Version>& version, const Package& package) {
    if (time < package.getBuildTime()) time = package.getBuildTime();
    if (!version || *version < *package.getVersion()) version = *package.getVersion();
  }
  void raiseAvailable(const Package& p) { raise(avbl_time, avail_ver, p); }
  void raiseInstalled(const Package& p) { raise(inst_time, inst_ver, p); }
  // Compares names only, so an installed package the component already lists is not collected
  // again.
  bool hasOwnPackageNamed(const char* name) const {
    for (const Package* p : component->packages)
      if (std::string(p->getName()) == name) return true;
    return false;
  }

  KwComponent* component;
  Repository* repository;
  SystemSpecificConfigurator* configurator;
};

void ComponentStatusChecker::check() {
  checkKeypackages();
  // Key packages decide first. Build packages are compared only when there are no key packages, or
  // when a set showed the component available and latest. Otherwise the build packages only raise
  // the available build time, and the key-package flags stand.
  if (component->keypackages.empty() || (is_comp_available && is_comp_installed_latest)) {
    checkBuildPackages();
  } else {
    for (const Package* p : component->packages)
      if (avbl_time < p->getBuildTime()) avbl_time = p->getBuildTime();
  }
  Log(Log::LEVEL_DEBUG, true) << " KwComponent: after build packages: inst_time=" << inst_time
                              << ", avbl_time=" << avbl_time << ", inst_ver=" << text(inst_ver)
                              << ", avail_ver=" << text(avail_ver);
  Log(Log::LEVEL_DEBUG, true) << " finally check installed: is_comp_installed_latest=" << tf(is_comp_installed_latest)
                              << ", is_comp_available=" << tf(is_comp_available)
                              << ", is_comp_installed=" << tf(is_comp_installed);
}

void ComponentStatusChecker::checkKeypackages() {
  // Sets are alternatives. Installed and available are ORed over the sets, but installed-latest
  // keeps only the last set tested, and the loop stops at the first set that is installed and
  // latest. For example, set A (installed, older) then set B (not installed) give installed true
  // and latest false.
  for (const KwComponent::KeypackagesSet& set : component->keypackages) {
    SetFlags flags;
    checkNegativeKeypackages(set, flags);
    checkPositiveKeypackages(set, flags);
    checkKeyProvides(set, flags);
    if (flags.installed) is_comp_installed = true;
    if (flags.available) is_comp_available = true;
    is_comp_installed_latest = flags.installed && flags.latest;
    if (is_comp_installed_latest) break;
  }
  Log(Log::LEVEL_DEBUG, true) << " by keypackages:"
                              << " is_comp_available=" << tf(is_comp_available)
                              << ", is_comp_installed_latest=" << tf(is_comp_installed_latest)
                              << ", is_comp_installed=" << tf(is_comp_installed) << ", avbl_time=" << avbl_time
                              << ", inst_ver=" << text(inst_ver) << ", avail_ver=" << text(avail_ver);
}

void ComponentStatusChecker::checkNegativeKeypackages(const KwComponent::KeypackagesSet& set, SetFlags& flags) {
  {
    // The block limits this Log object to the heading line, ahead of the per-package lines.
    Log line(3, true);
    line << " test negative keypackages set: ";
    for (const std::string& name : set.negative) line << " '" << name << "'";
  }
  for (const std::string& name : set.negative) {
    // Once a negative package is found installed, the set is neither installed nor latest and the
    // rest are not looked up; availability is untouched.
    if (!flags.installed) break;
    const std::string packageName = KwComponent::packageNameOf(name);
    if (Package* installed = findInstalled(*repository, packageName)) {
      Log(Log::LEVEL_DEBUG, true) << "  In system installed " << *installed;
      flags.latest = flags.installed = false;
    } else {
      Log(Log::LEVEL_DEBUG, true) << "  Package " << packageName << " is not installed";
    }
  }
}

void ComponentStatusChecker::checkPositiveKeypackages(const KwComponent::KeypackagesSet& set, SetFlags& flags) {
  {
    Log line(3, true);
    line << " test positive keypackages set: ";
    for (const std::string& name : set.positive) line << " '" << name << "'";
  }
  for (const std::string& name : set.positive) {
    // Lookups continue while the set is still either installed or available.
    if (!flags.installed && !flags.available) break;
    const std::string packageName = KwComponent::packageNameOf(name);
    Package* installed = findInstalled(*repository, packageName);
    if (installed) {
      Log(Log::LEVEL_DEBUG, true) << "  In system installed " << *installed;
    } else {
      Log(Log::LEVEL_DEBUG, true) << "  Package " << packageName << " is not installed";
      // One missing positive package makes the set not installed and not latest.
      flags.latest = flags.installed = false;
    }
    // On FreeBSD with a configurator, a bare name without '/' skips everything below for that
    // entry: no availability lookup, no raised maxima, no collected package, and no change to
    // available or latest.
    if (name.find('/') == std::string::npos && configurator && component->build->osName == "FreeBSD") continue;
    // With lazy set, a package from a lazy add-on source counts only when that add-on belongs to
    // this component's lazy build.
    const Package* available = component->findLatestAvailable(name, *repository, configurator, true);
    if (available)
      Log(Log::LEVEL_DEBUG, true) << "  Following package is available: " << *available;
    else
      Log(Log::LEVEL_DEBUG, true) << "  New version of package " << name << " is not available.";
    if (installed) raiseInstalled(*installed);
    if (available) raiseAvailable(*available);
    if (installed) {
      // An installed key package missing from the component's list is collected, and
      // checkInstalled appends it afterwards.
      if (!hasOwnPackageNamed(installed->getName())) {
        Log(Log::LEVEL_DEBUG, true) << "adding missed base package " << *installed << " to component "
                                    << component->name << " " << component->description;
        foundPackages.push_back(installed);
      }
      // Only an installed version older than the best available one clears latest; an equal or
      // newer one keeps it.
      if (available && *installed->getVersion() < *available->getVersion()) flags.latest = false;
    }
    // The set becomes unavailable only when a package is neither installed nor available; an
    // installed package with no available version keeps it available.
    if (!installed && !available) flags.available = false;
  }
}

void ComponentStatusChecker::checkKeyProvides(const KwComponent::KeypackagesSet& set, SetFlags& flags) {
  {
    Log line(3, true);
    line << " test key provides set: ";
    for (const std::string& name : set.keyprovide) line << " '" << name << "'";
  }
  // Each capability needs an installed system provider; a missing one clears all three flags and
  // ends the set.
  for (const std::string& capability : set.keyprovide) {
    if (!flags.available) break;
    Package* installed = KwComponent::findLatestInstalledProvider(*repository, capability);
    if (!installed) {
      Log(Log::LEVEL_DEBUG, true) << "  No package installed in system provides " << capability;
      flags.installed = flags.available = flags.latest = false;
      break;
    }
    raiseInstalled(*installed);
    Log(Log::LEVEL_DEBUG, true) << "  In system installed " << *installed;
    // Availability is looked up by the provider's package name, not by the capability.
    const Package* available = component->findLatestAvailable(installed->getName(), *repository, configurator, true);
    if (available) {
      raiseAvailable(*available);
      Log(Log::LEVEL_DEBUG, true) << "  Following package is available: " << *available;
      if (*installed->getVersion() < *available->getVersion()) flags.latest = false;
    } else {
      Log(Log::LEVEL_DEBUG, true) << "  New version of package " << *installed << " that provides " << capability
                                  << " is not available";
      // Unlike positive key packages, a provider with no available package makes the set
      // unavailable, which ends the loop before the next capability.
      flags.available = false;
    }
  }
}

void ComponentStatusChecker::checkBuildPackages() {
  Log(Log::LEVEL_DEBUG, true) << " Iterate for build packages...";
  // With no build packages, the flags stay as the key packages left them; with no key packages
  // either, all stay false and the mode becomes ERROR.
  if (component->packages.empty()) return;
  // Any build package makes the component available; only latest can be cleared below. installed
  // is set only by a build package found installed.
  is_comp_installed_latest = is_comp_available = true;
  for (const Package* p : component->packages) {
    raiseAvailable(*p);
    Package* installed = findInstalled(*repository, p->getName());
    if (installed) {
      raiseInstalled(*installed);
      is_comp_installed = true;
      Log(Log::LEVEL_DEBUG, true) << "  Compare system " << *installed << "\n      with build " << *p;
      // An installed version older than the build's, or a build package not installed at all,
      // means the component is not latest.
      if (*installed->getVersion() < *p->getVersion()) is_comp_installed_latest = false;
      Log(Log::LEVEL_DEBUG, true) << "   currently is_comp_installed_latest=" << tf(is_comp_installed_latest);
    } else {
      Log(Log::LEVEL_DEBUG, true) << "  Package " << p->getName() << " is not installed";
      is_comp_installed_latest = false;
    }
  }
}

}  // namespace

bool KwComponent::IncludeFromLazyAddon::accepts(const Package& package) const {
  const auto* lazy = dynamic_cast<const SourceConfigLazyAddon*>(package.getSource());
  // Packages of other sources always pass. A lazy add-on's package passes only when the filter has
  // a build and the source's build, locked, is that same one.
  if (!lazy) return true;
  return build && lazy->getBuild().lock() == build;
}

std::string KwComponent::packageNameOf(const std::string& entry) {
  const size_t slash = entry.rfind('/');
  // Only the last slash counts: "a/b/c" gives "c", and "pkg" stays "pkg".
  return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

// The highest-version installed package that provides the capability, or
// null.  Product and update packages often provide the same capability in a
// newer version than the installed one; they say nothing about the system.
Package* KwComponent::findLatestInstalledProvider(Repository& repository, const std::string& capability) {
  const DependencyLogical wanted(capability, nullptr);
  Package* kept = nullptr;
  for (const auto& provide : repository.findProviders(&wanted)) {
    // A provide under any other name is skipped, so only exact capability names count.
    if (provide->getName() != capability) continue;
    Package* owner = provide->getOwner();
    if (!owner || owner->getType() != Package::TYPE_SYSTEM) continue;
    // Only system packages qualify; on equal versions the first one found is kept.
    if (!kept || *owner->getVersion() > *kept->getVersion()) kept = owner;
  }
  return kept;
}

Package* KwComponent::findLatestLazy(Repository& repository, const std::string& name) const {
  // An expired lazy build gives a null build, which leaves out every lazy add-on package.
  return repository.findLatestPackage(name, IncludeFromLazyAddon(lazyAddonBuild.lock()));
}

const Package* KwComponent::findLatestAvailable(const std::string& name, Repository& repository,
                                                SystemSpecificConfigurator* configurator, bool lazy) const {
  // The component's own package, the repository's latest and the configurator's package compete,
  // and the highest version wins; on a tie the earlier candidate stays. The configurator gets the
  // name as written, the others the stripped name.
  const std::string packageName = KwComponent::packageNameOf(name);
  const Package* pick = nullptr;
  auto consider = [&pick](const Package* candidate) {
    if (candidate && (!pick || *pick->getVersion() < *candidate->getVersion())) pick = candidate;
  };
  for (const Package* p : packages)
    if (packageName == p->getName()) {
      consider(p);
      break;
    }
  consider(lazy ? findLatestLazy(repository, packageName) : repository.findLatestPackage(packageName));
  if (configurator) consider(configurator->getAvailablePackage(name));
  return pick;
}

// Applies the checker's set rules without availability; a set with no entries counts as installed.
bool KwComponent::isKeypackagesSetInstalled(Repository& repository, const KeypackagesSet& set) const {
  for (const std::string& name : set.negative)
    if (findInstalled(repository, KwComponent::packageNameOf(name))) return false;
  for (const std::string& name : set.positive)
    if (!findInstalled(repository, KwComponent::packageNameOf(name))) return false;
  for (const std::string& capability : set.keyprovide)
    if (!KwComponent::findLatestInstalledProvider(repository, capability)) return false;
  return true;
}

void KwComponent::checkInstalled(Repository& repository, SystemSpecificConfigurator* configurator) {
  Log(Log::LEVEL_DEBUG, true) << "Check installation state for component " << getFullName() << ":";
  // A component already in ERROR mode keeps it, and no check runs.
  if (installMode == ERROR) return;
  ComponentStatusChecker checker(this, &repository, configurator);
  checker.check();
  // The first flag that holds decides: latest gives INSTALLED, installed gives UPGRADABLE,
  // available gives NOT_INSTALLED, and none gives ERROR.
  if (checker.is_comp_installed_latest)
    installMode = INSTALLED;
  else if (checker.is_comp_installed)
    installMode = UPGRADABLE;
  else if (checker.is_comp_available)
    installMode = NOT_INSTALLED;
  else
    installMode = ERROR;
  // Collected packages are appended in every mode. A later check does not add them twice, because
  // it finds them among the component's packages.
  packages.insert(packages.end(), checker.foundPackages.begin(), checker.foundPackages.end());
  if (installMode != ERROR) {
    availableBuildTime = checker.avbl_time;
    availableVersion = text(checker.avail_ver);
    // Installed time and version are stored only when something is installed; in the other modes
    // the earlier values stay.
    if (installMode == UPGRADABLE || installMode == INSTALLED) {
      installedBuildTime = checker.inst_time;
      installedVersion = text(checker.inst_ver);
    }
  }
  Log(Log::LEVEL_DEBUG, true) << "Component " << getFullName() << ": mode=" << static_cast<int>(installMode);
  Log(Log::LEVEL_NOTABLE, true) << "Component " << getFullName() << ": mode " << getInstallModeName() << ", "
                                << " installed_buildtime=" << installedBuildTime << ", "
                                << " available_buildtime=" << availableBuildTime;
  const std::shared_ptr<Release>& release = build->getRelease();
  // A build without a release skips this; the release hears only of UPGRADABLE and NOT_INSTALLED
  // components.
  if (!release) return;
  if (installMode == UPGRADABLE)
    release->markComponentUpdateAvailable();
  else if (installMode == NOT_INSTALLED)
    release->addNotInstalledComponent(name);
}

// The visitor that runs the check lives here with it.
ComponentManager::CheckInstalled::CheckInstalled(Repository& repository, SystemSpecificConfigurator* configurator)
    : repository(repository), configurator(configurator) {
  // Building the visitor announces the step once, to progress and the console, before the walk
  // starts.
  const std::string& title = Messages::getMessage("checking_comps_status");
  Progress().step("checking_comps_status", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
}

void ComponentManager::CheckInstalled::visitComponent(KwComponent& component) {
  component.checkInstalled(repository, configurator);
}
